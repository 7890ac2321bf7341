/*
 * Turns a dialog template into a live widget: a caption bar, a scrollable client and one child
 * widget per template control, with button and radio clicks reported as control ids through one
 * command callback. m_items keeps the controls in template order, and the id lookup, the radio
 * groups and the tab order all read it. Place sizes the dialog within the work area, then
 * LayOutParts divides the height between caption, scroller and, on a touch screen too short for
 * the client, a strip of pinned OK and Cancel buttons.
 */
#include "platform/dialogs/DialogWidget.h"

#include "platform/dialogs/DialogCaption.h"
#include "platform/dialogs/DialogControlFactory.h"
#include "platform/dialogs/DialogControlKinds.h"
#include "platform/dialogs/DialogFingerLayout.h"
#include "platform/dialogs/DialogTextRoom.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/ScreenStyle.h"
#include "platform/window/TouchChrome.h"
#include "platform/window/TouchTarget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace {

// A tap lands on a disabled control before the control answers it: the filter clicks the
// enabling button, and the control, enabled by then, goes on to take the press.
class EnablingTap : public QObject {
public:
    // The filter is a child of the control it watches, so it is deleted along with it.
    EnablingTap(QWidget* control, QAbstractButton* enabler)
        : QObject(control)
        , m_pEnabler(enabler)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && !control->isEnabled() && TouchTargetPixels() > 0) {
            m_pEnabler->click();
            // click() runs the enabler's handlers before it returns, so the control's state can be
            // tested at once. A disabled enabler ignores click(), and the control then stays
            // disabled.
            if (control->isEnabled())
                control->setFocus(Qt::MouseFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* m_pEnabler;
};

}

namespace {
constexpr int kFrameWidth = 1;
constexpr int kPinnedMargin = 2;
}

// Members are initialised in the order the class declares them: m_units has to be declared before
// m_clientSize and m_templateOffset, which are computed from it.
DialogWidget::DialogWidget(const DialogTemplate& dialogTemplate, std::function<void(int)> command, QWidget* screen)
    : FramedWidget(screen)
    , m_command(std::move(command))
    , m_units(FingerDialogUnits(dialogTemplate, TouchTargetPixels()))
    , m_clientSize(m_units.ToPixelsX(dialogTemplate.cx), m_units.ToPixelsY(dialogTemplate.cy))
    , m_templateOffset(m_units.ToPixelsX(dialogTemplate.x), m_units.ToPixelsY(dialogTemplate.y))
    , m_pScroller(new QScrollArea(this))
    , m_pClient(new QWidget)
{
    setFont(FingerDialogFont(dialogTemplate, TouchTargetPixels()));
    setAutoFillBackground(true);
    ScreenStyle::UseGround(this);
    setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    m_pScroller->setFrameShape(QFrame::NoFrame);
    // The client follows the viewport's size but stops at its minimum size, set below to the
    // template's, so scrolling starts only when the viewport is smaller than that.
    m_pScroller->setWidgetResizable(true);
    TouchChrome::FitScrollBars(m_pScroller);
    m_pClient->setMinimumSize(m_clientSize);
    // The scroll area takes ownership of the client, which was created without a parent.
    m_pScroller->setWidget(m_pClient);
    BuildCaption(dialogTemplate);
    BuildControls(dialogTemplate);
    connect(qApp, &QApplication::focusChanged, this, [this] { ScrollToFocus(); });
}

// The focus moves while the base class tears the controls down; by then this is no dialog.
DialogWidget::~DialogWidget() { disconnect(qApp, nullptr, this, nullptr); }

void DialogWidget::BuildCaption(const DialogTemplate& dialogTemplate)
{
    if ((dialogTemplate.style & WS_CAPTION) == 0)
        return;
    m_pCaption = new DialogCaption(QString::fromStdString(dialogTemplate.caption), this);
    if (dialogTemplate.exStyle & WS_EX_CAPTIONOKBTN)
        m_pCaption->AddOkButton([this] { m_command(IDOK); });
    if (dialogTemplate.style & WS_SYSMENU)
        m_pCaption->AddCloseButton([this] { m_command(IDCANCEL); });
}

void DialogWidget::BuildControls(const DialogTemplate& dialogTemplate)
{
    for (const DialogControl& control : dialogTemplate.controls) {
        QWidget* widget = CreateDialogControl(control, m_units, m_pClient);
        // The radio handler captures the index, not the id, because a radio's group is found from
        // its place in m_items. Items must therefore keep their positions once connected.
        const int index = static_cast<int>(m_items.size());
        m_items.push_back(Item { control, widget });
        if (control.kind == DialogControlKind::AutoRadioButton)
            connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked, this,
                [this, index] { OnRadioClicked(index); });
        else if (IsDialogButton(control.kind))
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                [this, id = control.id] { m_command(id); });
    }
    WidenToTexts();
    // Group boxes only frame the others: keep them underneath.
    for (const Item& item : m_items) {
        if (item.control.kind == DialogControlKind::GroupBox)
            item.widget->lower();
    }
}

void DialogWidget::WidenToTexts() { WidenControlsToTheirTexts(m_items, m_clientSize.width()); }

void DialogWidget::Place(bool fullScreen, QPoint ownerOrigin)
{
    auto* screen = DeviceScreen::Instance();
    // Set before any layout, since FrameWidth depends on it.
    SetFramed(!fullScreen);
    if (fullScreen) {
        setGeometry(screen->WorkArea());
    } else {
        // A client of 200 x 100 under an 18-pixel caption asks for 202 x 120, the frame adding one
        // pixel on each side.
        QSize size = m_clientSize + QSize(2 * kFrameWidth, 2 * kFrameWidth + CaptionHeight());
        // A finger's scroll bar is wide: a dialog that will scroll makes room for it beside the client.
        if (TouchTargetPixels() > 0 && size.height() > screen->WorkArea().height())
            size.rwidth() += m_pScroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pScroller);
        const QRect rect(ownerOrigin + m_templateOffset, size.boundedTo(screen->WorkArea().size()));
        setGeometry(KeptInWorkArea(rect));
    }
    // Called outright because a hidden widget gets its resize event only when it is shown, and an
    // unchanged size brings none.
    LayOutParts();
}

void DialogWidget::CenterOver(const QRect& area)
{
    QRect rect = geometry();
    rect.moveCenter(area.center());
    setGeometry(KeptInWorkArea(rect));
}

// Clamps to the right and bottom edges first and to the left and top last, so a rectangle larger
// than the work area keeps its top-left corner in view. In a work area 240 wide starting at 0, a
// rectangle 100 wide at 180 moves to 140.
QRect DialogWidget::KeptInWorkArea(QRect rect) const
{
    const QRect work = DeviceScreen::Instance()->WorkArea();
    rect.moveLeft(std::max(work.left(), std::min(rect.left(), work.right() + 1 - rect.width())));
    rect.moveTop(std::max(work.top(), std::min(rect.top(), work.bottom() + 1 - rect.height())));
    return rect;
}

int DialogWidget::FrameWidth() const { return IsFramed() ? kFrameWidth : 0; }

int DialogWidget::CaptionHeight() const { return m_pCaption ? DialogCaption::Height() : 0; }

void DialogWidget::LayOutParts()
{
    const int frame = FrameWidth();
    const int inner = width() - 2 * frame;
    if (m_pCaption)
        m_pCaption->setGeometry(frame, frame, inner, CaptionHeight());
    const int scrollerHeight = height() - 2 * frame - CaptionHeight();
    // Whether to pin is decided on the height before the strip is taken off, so the strip cannot
    // change the answer. For a 300-pixel client and 250 pixels of room, a 40-pixel OK button makes
    // a strip of 40 + 4 = 44 and leaves the scroller 206.
    const int strip = PinButtons(PinsButtons(scrollerHeight));
    m_pScroller->setGeometry(frame, frame + CaptionHeight(), inner, scrollerHeight - strip);
    for (int index = 0, left = frame + kPinnedMargin; index < static_cast<int>(m_pinned.size()); ++index) {
        QWidget* button = m_pinned[index].first;
        button->move(left, height() - frame - strip + kPinnedMargin);
        left += button->width() + kPinnedMargin;
    }
    ScrollToFocus();
}

bool DialogWidget::PinsButtons(int scrollerHeight) const
{
    return TouchTargetPixels() > 0 && scrollerHeight < m_clientSize.height();
}

// Returns the strip's height: 0 when the buttons stay in the client.
int DialogWidget::PinButtons(bool pin)
{
    if (!pin) {
        for (const auto& [button, place] : m_pinned) {
            button->setParent(m_pClient);
            button->move(place);
            // Qt hides a widget when its parent changes, so it has to be shown again.
            button->show();
        }
        m_pinned.clear();
        return 0;
    }
    // Filled only when pinning begins. Recording again on a later layout would store the positions
    // in the strip and lose the places in the client that unpinning restores.
    if (m_pinned.empty()) {
        for (const Item& item : m_items) {
            if (IsDialogButton(item.control.kind) && (item.control.id == IDOK || item.control.id == IDCANCEL))
                m_pinned.emplace_back(item.widget, item.widget->pos());
        }
        for (const auto& pinned : m_pinned) {
            pinned.first->setParent(this);
            pinned.first->show();
        }
    }
    int tallest = 0;
    for (const auto& pinned : m_pinned)
        tallest = std::max(tallest, pinned.first->height());
    return m_pinned.empty() ? 0 : tallest + 2 * kPinnedMargin;
}

// Where a finger works the screen, the edit being typed into stays in view above the keyboard.
void DialogWidget::ScrollToFocus()
{
    QWidget* focused = QApplication::focusWidget();
    // A pinned button is no descendant of the client, so focusing it scrolls nothing.
    if (TouchTargetPixels() > 0 && focused && m_pClient->isAncestorOf(focused))
        m_pScroller->ensureWidgetVisible(focused);
}

// Compares sizes only: how far the client is scrolled at the moment plays no part.
bool DialogWidget::ShowsWholeClient() const
{
    return m_pScroller->viewport()->rect().contains(QRect(QPoint(0, 0), m_clientSize));
}

void DialogWidget::resizeEvent(QResizeEvent*) { LayOutParts(); }

int DialogWidget::IndexOf(int id) const
{
    // Static controls may share this id, so it identifies none of them. For any other id used
    // twice, the first control in template order is found.
    if (id == IDC_STATIC)
        return -1;
    auto found = std::find_if(m_items.begin(), m_items.end(), [id](const Item& item) { return item.control.id == id; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

QWidget* DialogWidget::Control(int id) const
{
    const int index = IndexOf(id);
    return index < 0 ? nullptr : m_items[index].widget;
}

// A pinned button's parent is the dialog, not the client: the control is found by itself.
int DialogWidget::ControlId(const QWidget* widget) const
{
    // Climbs from an inner widget, such as the line edit of an editable combo box, to the template
    // control that contains it. A null widget, or one outside the dialog, ends as IDC_STATIC.
    for (; widget && widget != this; widget = widget->parentWidget()) {
        for (const Item& item : m_items) {
            if (item.widget == widget)
                return item.control.id;
        }
    }
    return IDC_STATIC;
}

// Walks back to the nearest control marked WS_GROUP, the given one included; when none is marked
// the group starts at the first item.
int DialogWidget::GroupStart(int index) const
{
    while (index > 0 && (m_items[index].control.style & WS_GROUP) == 0)
        --index;
    return index;
}

// The mark on the starting control does not end the group, only one after it does. With marks on
// items 2 and 6, a click on item 4 gives start 2 and the radio buttons among items 2 to 5.
std::vector<QRadioButton*> DialogWidget::RadioGroupFrom(int start) const
{
    std::vector<QRadioButton*> group;
    for (int index = start; index < static_cast<int>(m_items.size()); ++index) {
        if (index > start && (m_items[index].control.style & WS_GROUP))
            break;
        if (m_items[index].control.kind == DialogControlKind::AutoRadioButton)
            group.push_back(static_cast<QRadioButton*>(m_items[index].widget));
    }
    return group;
}

// Takes the given control as the start without walking back, so an id from the middle of a group
// yields only the radio buttons from there on. An unknown id gives an empty list.
std::vector<QRadioButton*> DialogWidget::RadioGroup(int firstId) const
{
    const int start = IndexOf(firstId);
    return start < 0 ? std::vector<QRadioButton*> {} : RadioGroupFrom(start);
}

void DialogWidget::OnRadioClicked(int index)
{
    auto* clicked = static_cast<QRadioButton*>(m_items[index].widget);
    // The whole group is set before the command goes out, so its handler sees the finished choice.
    // setChecked emits no clicked signal, so this handler is not entered again.
    for (QRadioButton* button : RadioGroupFrom(GroupStart(index)))
        button->setChecked(button == clicked);
    m_command(m_items[index].control.id);
}

std::vector<QWidget*> DialogWidget::TabStops() const
{
    std::vector<QWidget*> stops;
    for (const Item& item : m_items) {
        // isHidden reports the control's own state, unlike isVisible, so stops are found even
        // before the dialog is shown.
        if ((item.control.style & WS_TABSTOP) && item.widget->isEnabled() && !item.widget->isHidden())
            stops.push_back(item.widget);
    }
    return stops;
}

QWidget* DialogWidget::FirstTabStop() const
{
    const auto stops = TabStops();
    return stops.empty() ? nullptr : stops.front();
}

// Replaces Qt's own focus chain with the template order, wrapping at both ends. It returns true
// even without a stop to go to, which tells Qt that the move has been dealt with.
bool DialogWidget::focusNextPrevChild(bool next)
{
    const auto stops = TabStops();
    if (stops.empty())
        return true;
    const QWidget* current = Control(ControlId(focusWidget()));
    auto found = std::find(stops.begin(), stops.end(), current);
    const int count = static_cast<int>(stops.size());
    // With the focus on no stop, the index starts just outside the list. For three stops, forward
    // goes from -1 to 0 and backward from 3 to (3 + 2) % 3 = 2, the last one.
    int index = found == stops.end() ? (next ? -1 : count) : static_cast<int>(found - stops.begin());
    index = (index + (next ? 1 : count - 1)) % count;
    stops[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// A disabled default button gives IDC_STATIC, which makes Enter do nothing. A template without a
// default button falls back to IDOK, even if it has no control with that id.
int DialogWidget::DefaultButtonId() const
{
    for (const Item& item : m_items) {
        if (item.control.kind == DialogControlKind::DefaultPushButton)
            return item.widget->isEnabled() ? item.control.id : IDC_STATIC;
    }
    return IDOK;
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const int id = DefaultButtonId(); id != IDC_STATIC)
            m_command(id);
        return;
    case Qt::Key_Escape:
        m_command(IDCANCEL);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Has no effect when either id is unknown or the enabler is not a button.
void DialogWidget::TapEnables(int disabledId, int enablerId)
{
    QWidget* control = Control(disabledId);
    auto* enabler = qobject_cast<QAbstractButton*>(Control(enablerId));
    if (control && enabler)
        control->installEventFilter(new EnablingTap(control, enabler));
}
