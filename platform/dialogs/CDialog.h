#pragma once

#include "platform/dialogs/CModalWindow.h"
#include "platform/dialogs/MessageBox.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDataExchange;
class DialogWidget;
class QPoint;

// A dialog built from a dialog template (DialogTemplate.h): a window on the device
// screen with the template's controls. Button clicks reach the command map (OnCmdMsg)
// by control id; OK and Cancel, when no entry takes them, run OnOK and OnCancel.
class CDialog : public CModalWindow {
public:
    CDialog(UINT templateId, CWnd* parent);
    ~CDialog() override;

    // Creates the window, runs OnInitDialog and waits, the rest of the program blocked,
    // until EndDialog; destroys the window and returns the EndDialog result (IDOK, IDCANCEL),
    // -1 when the window cannot be created. An installed host driver may act
    // on it in the person's place.
    virtual int DoModal();
    // Creates and shows the window and runs OnInitDialog without waiting: the dialog stays
    // open until EndDialog, the window until DestroyWindow or the destructor.
    BOOL Create();
    void DestroyWindow();

    // Moves the members into the controls (FALSE) or takes them back with validation
    // (TRUE); 0 when a check failed, after its message.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // A control's command as a click on it gives: the command map's handler, else OK or Cancel.
    void ExecuteCommand(int id);

    // The window object of control `id`, null when there is none; valid while the window lives.
    CWnd* GetDlgItem(int id);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    UINT IsDlgButtonChecked(int id) const;
    // Centres the dialog over `alternateOwner`, else its parent, else the main window.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // Where a finger works the screen, a tap into control `disabledId` while it is disabled
    // clicks button `enablerId` first; the control, if that enabled it, takes the tap.
    void TapEnables(int disabledId, int enablerId);
    // Makes `control` the window object of control `id` (DDX_Control).
    void BindControl(int id, CWnd& control);

    // Dialogs on this platform have no command bar of their own: hiding it only records it.
    void HideCommandBar() { m_bCommandBarHidden = TRUE; }
    BOOL IsCommandBarHidden() const { return m_bCommandBarHidden; }

    // The platform's widget of the window; null while there is none.
    DialogWidget* Window() const;

    // After the screen's size changed (SETTINGCHANGE_RESET), places the window as its creation
    // did, by m_bFullScreen at that moment: a dialog that decides m_bFullScreen by the screen
    // decides again first, then calls this.
    void OnSettingChange(UINT uFlags, const char* lpszSection) override;

    // Read when the window is created: a full-screen dialog covers the work area below the
    // task bar, any other takes its template size at its template position.
    BOOL m_bFullScreen { TRUE };

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    BOOL CreateWindowFromTemplate();
    QPoint OwnerClientOrigin() const;
    void InitialiseWindow();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    BOOL m_bCommandBarHidden { FALSE };
    std::map<int, CWnd*> m_boundControls;
    std::map<int, std::unique_ptr<CWnd>> m_items;
    int m_nScreenSubscription { 0 };
    // Set by CenterWindow, so that a new screen size centres the window again.
    bool m_bCentred { false };
    CWnd* m_pCentreOwner { nullptr };
};
