/*
 * Moves values between a dialog's members and its controls, in the direction that
 * m_bSaveAndValidate gives. A dialog's DoDataExchange calls the DDX and DDV functions in turn with
 * one shared CDataExchange. Each DDX value call notes its control in m_idLastControl, and a failed
 * check uses that note to put the focus back. The failure also stops the calls after it, so one
 * run shows at most one message.
 */
#include "platform/dialogs/CDataExchange.h"

#include "platform/core/NumberText.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/DialogTemplate.h"
#include "platform/dialogs/DialogWidget.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// Stored untranslated; Tr looks it up when the check fails, by which time a translator may have
// been installed.
constexpr const char* kNotANumber = TR_NOOP("Dialog", "Enter a number.");

std::string RangeMessage(const std::string& minimum, const std::string& maximum)
{
    return FillIn(Tr("Dialog", "Enter a number between %1 and %2."), { minimum, maximum });
}

template<typename Number> void ExchangeNumber(CDataExchange* pDX, int id, Number& value)
{
    if (!pDX->Proceeds())
        return;
    // Noted before parsing, so that Fail focuses this control and not the one before it.
    pDX->m_idLastControl = id;
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(id, FormatNumber(value));
        return;
    }
    if (!ParseNumber(pDX->m_pDlgWnd->GetDlgItemText(id), value))
        pDX->Fail(Tr("Dialog", kNotANumber));
}

}

CDataExchange::CDataExchange(CDialog* dialog, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate)
    , m_pDlgWnd(dialog)
    , m_idLastControl(IDC_STATIC)
{
}

void CDataExchange::Fail(const std::string& message)
{
    AfxMessageBox(message, MB_OK);
    failed = true;
    DialogWidget* window = m_pDlgWnd->Window();
    QWidget* control = window ? window->Control(m_idLastControl) : nullptr;
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the next key typed replaces the rejected entry.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    // Acts in both directions, so it runs again at each exchange; BindControl returns early once
    // the control is bound.
    if (pDX->Proceeds())
        pDX->m_pDlgWnd->BindControl(id, control);
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value)
{
    DialogWidget* window = pDX->m_pDlgWnd->Window();
    if (!pDX->Proceeds() || !window)
        return;
    pDX->m_idLastControl = firstId;
    const auto group = window->RadioGroup(firstId);
    const int count = static_cast<int>(group.size());
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 if no button is checked. With the second of three checked, the loop stores 1
        // and stops.
        value = -1;
        for (int index = 0; index < count && value < 0; ++index) {
            if (group[index]->isChecked())
                value = index;
        }
        return;
    }
    for (int index = 0; index < count; ++index)
        group[index]->setChecked(index == value);
}

void DDX_Text(CDataExchange* pDX, int id, float& value) { ExchangeNumber(pDX, id, value); }

void DDX_Text(CDataExchange* pDX, int id, double& value) { ExchangeNumber(pDX, id, value); }

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum)
{
    // Has to follow the DDX call of the same value directly, since Fail focuses the control
    // exchanged last. The value is already in the member by then, even when it is out of range.
    if (pDX->m_bSaveAndValidate && pDX->Proceeds() && (value < minimum || value > maximum))
        pDX->Fail(RangeMessage(FormatNumber(minimum), FormatNumber(maximum)));
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum)
{
    if (pDX->m_bSaveAndValidate && pDX->Proceeds() && (value < minimum || value > maximum))
        pDX->Fail(RangeMessage(std::to_string(minimum), std::to_string(maximum)));
}
