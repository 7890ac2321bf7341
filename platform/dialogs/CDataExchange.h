#pragma once

#include "platform/core/Types.h"

#include <string>

class CDialog;
class CWnd;

// One run of a dialog's data exchange: into the controls, or out of them with validation.
// Once a check fails, the exchange and check calls that follow do nothing.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL bSaveAndValidate);

    // Shows the platform's validation message, gives the control exchanged last the focus
    // and marks the exchange failed.
    void Fail(const std::string& message);
    // Whether an exchange or check call should act: not after a failure.
    bool Proceeds() const { return !failed; }

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_idLastControl;
    bool failed { false };
};

// Binds `control` to dialog control `id`, so that its operations act on that control.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// The radio group starting at `firstId`: the index of its checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
// An edit's text as a number in the platform's standard text form; text that is not a
// number fails with "Enter a number.".
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
// Range checks of the value just exchanged, bounds included; only when taking values.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
