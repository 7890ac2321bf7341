/*
 * Runs a template dialog from the creation of its window to its result. DoModal and Create share
 * CreateWindowFromTemplate and InitialiseWindow; DoModal then waits and destroys the window, while
 * Create leaves it open. Clicks arrive in ExecuteCommand, which tries the command map before OnOK
 * and OnCancel, and OnOK ends the dialog only if UpdateData accepted the values. Controls are
 * reached through window objects, either bound by the dialog or made on demand, and DestroyWindow
 * drops both kinds along with the window.
 */
#include "platform/dialogs/CDialog.h"

#include "platform/dialogs/CDataExchange.h"
#include "platform/dialogs/DialogItemText.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DeviceScreen.h"

#include <QAbstractButton>

namespace {
constexpr int kNoWindow = -1;
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId)
    , m_pParentWnd(parent)
{
}

CDialog::~CDialog() { DestroyWindow(); }

// The cast holds because CreateWindowFromTemplate attaches nothing but a DialogWidget.
DialogWidget* CDialog::Window() const { return static_cast<DialogWidget*>(Widget()); }

BOOL CDialog::CreateWindowFromTemplate()
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
    DeviceScreen* screen = DeviceScreen::Instance();
    // A dialog has one window at a time: creating a second while the first exists fails.
    if (!dialogTemplate || !screen || Window())
        return FALSE;
    auto* window = new DialogWidget(
        *dialogTemplate, [this](int id) { ExecuteCommand(id); }, screen);
    AttachWidget(window);
    window->Place(m_bFullScreen, OwnerClientOrigin());
    // The callback holds `this`, so DestroyWindow has to unsubscribe before the dialog goes. It
    // calls the virtual OnSettingChange, which lets a derived dialog choose m_bFullScreen again
    // first.
    m_nScreenSubscription = screen->Subscribe([this](DeviceScreen::Change change) {
        if (change == DeviceScreen::Change::Resized)
            OnSettingChange(SETTINGCHANGE_RESET, nullptr);
    });
    return TRUE;
}

void CDialog::OnSettingChange(UINT uFlags, const char*)
{
    if (uFlags != SETTINGCHANGE_RESET || !Window())
        return;
    Window()->Place(m_bFullScreen, OwnerClientOrigin());
    // Comes after Place, which would otherwise put the window back at its template position.
    if (m_bCentred)
        CenterWindow(m_pCentreOwner);
}

// A template's position counts from the owner's client area: the parent, else the main
// window; without either, from the work area.
QPoint CDialog::OwnerClientOrigin() const
{
    const CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    // A parent without a widget leads straight to the work area; the main window is tried only
    // when there is no parent at all.
    if (!owner || !owner->Widget())
        return DeviceScreen::Instance()->WorkArea().topLeft();
    CRect client;
    owner->GetWindowRect(&client);
    return QPoint(client.left, client.top);
}

void CDialog::InitialiseWindow()
{
    // Marked open before OnInitDialog runs, so that a dialog ended in there is noticed below and
    // is never shown.
    MarkOpen(0);
    const BOOL focusFirstControl = OnInitDialog();
    DialogWidget* window = Window();
    if (!window || !IsOpen())
        return;
    // Comes after OnInitDialog, so that texts set there count towards the width.
    window->WidenToTexts();
    window->show();
    window->raise();
    QWidget* first = window->FirstTabStop();
    if (focusFirstControl && first)
        first->setFocus(Qt::OtherFocusReason);
    // A dialog without a control to focus takes the keys itself, so Enter and Escape end it.
    else if (!first)
        window->setFocus(Qt::OtherFocusReason);
}

int CDialog::DoModal()
{
    if (!CreateWindowFromTemplate())
        return kNoWindow;
    RunModal(Window(), [this] { InitialiseWindow(); });
    // The result is read after the window is gone, so it has to live in this object and not in the
    // widget.
    DestroyWindow();
    return GetResult();
}

BOOL CDialog::Create()
{
    if (!CreateWindowFromTemplate())
        return FALSE;
    InitialiseWindow();
    return TRUE;
}

void CDialog::DestroyWindow()
{
    // The screen may be gone before the dialog, and 0 means there is no subscription, so a
    // repeated call skips this.
    if (auto* screen = DeviceScreen::Instance(); screen && m_nScreenSubscription)
        screen->Unsubscribe(m_nScreenSubscription);
    m_nScreenSubscription = 0;
    MarkClosed();
    delete Window();
    // Bound objects belong to whoever declared them and are only forgotten here; those in m_items
    // are owned and destroyed.
    m_boundControls.clear();
    m_items.clear();
}

void CDialog::TapEnables(int disabledId, int enablerId)
{
    if (DialogWidget* window = Window())
        window->TapEnables(disabledId, enablerId);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (!Window())
        return FALSE;
    // The exchange stores values as it goes and takes nothing back. If the second of three numbers
    // cannot be parsed, the first member already has its new value and the third keeps its old
    // one.
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return exchange.failed ? FALSE : TRUE;
}

void CDialog::ExecuteCommand(int id)
{
    // Clicks that arrive after the dialog has ended are dropped. A command map entry for IDOK or
    // IDCANCEL replaces OnOK or OnCancel.
    if (!IsOpen() || OnCmdMsg(static_cast<UINT>(id)))
        return;
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// With nothing to exchange nothing can fail, so OK closes a dialog that does not override this.
void CDialog::DoDataExchange(CDataExchange*) { }

CWnd* CDialog::GetDlgItem(int id)
{
    QWidget* widget = Window() ? Window()->Control(id) : nullptr;
    if (!widget)
        return nullptr;
    // A bound object counts only while it still wraps this very widget, not one from an earlier
    // window.
    if (auto bound = m_boundControls.find(id); bound != m_boundControls.end() && bound->second->Widget() == widget)
        return bound->second;
    auto& item = m_items[id];
    // Made at the first request and reused, so repeated calls for one id give the same object
    // while its widget stays the same.
    if (!item || item->Widget() != widget) {
        item = std::make_unique<CWnd>();
        item->AttachWidget(widget);
    }
    return item.get();
}

void CDialog::BindControl(int id, CWnd& control)
{
    QWidget* widget = Window() ? Window()->Control(id) : nullptr;
    // Binding again is a no-op, which lets DDX_Control run at each UpdateData.
    if (!widget || control.Widget() == widget)
        return;
    // A control has one window object: the bound one takes over from a temporary one.
    if (auto item = m_items.find(id); item != m_items.end()) {
        item->second->DetachWidget();
        m_items.erase(item);
    }
    control.AttachWidget(widget);
    m_boundControls[id] = &control;
}

std::string CDialog::GetDlgItemText(int id) const
{
    QWidget* widget = Window() ? Window()->Control(id) : nullptr;
    return widget ? DialogItemText(widget).toStdString() : std::string();
}

void CDialog::SetDlgItemText(int id, const std::string& text)
{
    if (QWidget* widget = Window() ? Window()->Control(id) : nullptr)
        SetDialogItemText(widget, QString::fromStdString(text));
}

UINT CDialog::IsDlgButtonChecked(int id) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(Window() ? Window()->Control(id) : nullptr);
    // The cast gives null both for a missing control and for one that is not a button, so both
    // read as unchecked.
    return button && button->isChecked() ? 1 : 0;
}

void CDialog::CenterWindow(CWnd* alternateOwner)
{
    DialogWidget* window = Window();
    if (!window)
        return;
    // Remembered for OnSettingChange, which centres again with the same owner; that owner
    // therefore has to live as long as this window.
    m_bCentred = true;
    m_pCentreOwner = alternateOwner;
    CWnd* owner = alternateOwner ? alternateOwner : (m_pParentWnd ? m_pParentWnd : AfxGetMainWnd());
    CRect ownerRect;
    if (owner && owner->Widget())
        owner->GetWindowRect(&ownerRect);
    // An owner without a widget leaves the rectangle empty, and its width of 0 selects the work
    // area.
    const QRect area = ownerRect.Width() > 0
        ? QRect(ownerRect.left, ownerRect.top, ownerRect.Width(), ownerRect.Height())
        : DeviceScreen::Instance()->WorkArea();
    window->CenterOver(area);
}
