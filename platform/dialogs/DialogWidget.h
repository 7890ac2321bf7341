#pragma once

#include "platform/dialogs/DialogTemplate.h"
#include "platform/dialogs/DialogUnits.h"

#include "platform/dialogs/FramedWidget.h"

#include <functional>
#include <utility>
#include <vector>

class DialogCaption;
class QRadioButton;
class QScrollArea;

// The window of a dialog on the device screen: a caption bar over a client area holding
// the template's controls, which scrolls where the screen is too small for it (a
// landscape screen). Clicks on buttons, the caption's buttons, Enter and Escape become
// commands (control ids; IDOK and IDCANCEL for the standard ones).
class DialogWidget : public FramedWidget {
public:
    struct Item {
        DialogControl control;
        QWidget* widget;
    };

    DialogWidget(const DialogTemplate& dialogTemplate, std::function<void(int)> command, QWidget* screen);
    ~DialogWidget() override;

    // Covers the device screen's work area, or takes the template's size at the template's
    // position from `ownerOrigin`, the top-left corner of the owner's client area.
    void Place(bool fullScreen, QPoint ownerOrigin);
    // Moves the window so that its centre is the centre of `area`, kept inside the work area.
    void CenterOver(const QRect& area);

    // Widens each control whose text or longest entry it cannot show, into the free room
    // beside it; again once the dialog has filled its lists.
    void WidenToTexts();

    QWidget* Control(int id) const;
    // The id of the control that `widget` belongs to; IDC_STATIC when none.
    int ControlId(const QWidget* widget) const;
    // The radio buttons of the group that starts at control `firstId`, in template order.
    std::vector<QRadioButton*> RadioGroup(int firstId) const;
    QWidget* FirstTabStop() const;
    // Where a finger works the screen, a tap into control `disabledId` while it is disabled
    // clicks button `enablerId` first (its handler runs as for a tap on it); a control that
    // the click enabled then takes the tap, the focus and, an edit, the keyboard.
    void TapEnables(int disabledId, int enablerId);

    const std::vector<Item>& Items() const { return m_items; }
    const DialogUnits& Units() const { return m_units; }
    QWidget* Client() const { return m_pClient; }
    DialogCaption* Caption() const { return m_pCaption; }
    bool IsFullScreen() const { return !IsFramed(); }
    // Whether the whole client area is in view without scrolling.
    bool ShowsWholeClient() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildCaption(const DialogTemplate& dialogTemplate);
    void BuildControls(const DialogTemplate& dialogTemplate);
    void LayOutParts();
    // Where a finger works a screen too small for the client (a phone with its keyboard up),
    // OK and Cancel leave the scrolled client for a strip along the bottom, always in sight.
    bool PinsButtons(int scrollerHeight) const;
    int PinButtons(bool pin);
    void ScrollToFocus();
    QRect KeptInWorkArea(QRect rect) const;
    int FrameWidth() const;
    int CaptionHeight() const;
    int IndexOf(int id) const;
    int GroupStart(int index) const;
    std::vector<QRadioButton*> RadioGroupFrom(int start) const;
    void OnRadioClicked(int index);
    std::vector<QWidget*> TabStops() const;
    int DefaultButtonId() const;

    std::function<void(int)> m_command;
    DialogUnits m_units;
    QSize m_clientSize;
    QPoint m_templateOffset;
    DialogCaption* m_pCaption { nullptr };
    QScrollArea* m_pScroller;
    QWidget* m_pClient;
    std::vector<Item> m_items;
    // OK and Cancel with their places in the client, while they stand in the bottom strip.
    std::vector<std::pair<QWidget*, QPoint>> m_pinned;
};
