#pragma once

#include "platform/window/CWnd.h"

#include <string>

constexpr int CB_ERR = -1;

// A combo box control of a dialog, bound with DDX_Control. Indexes count from 0.
class CComboBox : public CWnd {
public:
    // Appends `text` to the list; its index, CB_ERR without a control.
    int AddString(const std::string& text);
    // CB_INSERTSTRING (0x14A): puts `text` at `index` (-1: at the end); its index, CB_ERR when
    // `index` lies beyond the end. The selection stays on the entry it was on, or on none.
    int InsertString(int index, const std::string& text);
    // CB_SETCURSEL (0x14E): selects entry `index`; -1 or an index beyond the list clears the
    // selection (and a typed-in field) and gives CB_ERR.
    int SetCurSel(int index);
    // CB_GETCURSEL (0x147): the selected entry, CB_ERR when none is.
    int GetCurSel() const;
    int GetCount() const;
};
