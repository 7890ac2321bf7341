#include "dialogs/ScreenSizeDlgIds.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/DialogCaption.h"
#include "platform/dialogs/DialogFingerLayout.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/MessageBoxWidget.h"
#include "platform/window/CurrentDisplay.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/HostDriver.h"
#include "platform/window/TouchTarget.h"
#include "res/resource.h"
#include "tests/ShellFixture.h"
#include "tests/helpers/DialogCancelling.h"
#include "tests/helpers/TouchSize.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>

// Every control a finger uses, measured in millimetres from the widgets' geometry. Offscreen
// there is no display to tell its size, so the tests ask for 7 mm as --touch-size 7 does. A
// compositor test runs them on a phone's display (GRADIX_TEST_DISPLAY=screen, TEST_DISPLAY_MM),
// where the display alone decides; with GRADIX_TEST_SHOTS=DIR it keeps screenshots there.
namespace {

constexpr int kScreenWidth = 360;
constexpr int kScreenHeight = 720;
constexpr double kSlackMm = 1e-9;
// A picture takes most of its 7 mm button.
constexpr double kPictureMm = 5.0;

bool OnOffscreenDisplay() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// Lets the compositor show what changed before a screenshot.
void Settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Shoot(const std::string& name)
{
    const char* folder = std::getenv("GRADIX_TEST_SHOTS");
    if (!folder || OnOffscreenDisplay())
        return;
    Settle(500);
    const std::string command = "grim '" + std::string(folder) + "/" + name + ".png'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

double Millimetres(int pixels) { return pixels * TouchTarget::DevicePixelMm(CurrentDisplayFacts()); }

void ExpectFingerSized(const std::string& what, QSize size)
{
    const double shorter = Millimetres(std::min(size.width(), size.height()));
    std::cout << std::fixed << std::setprecision(1) << "  " << what << ": " << size.width() << " x " << size.height()
              << " px, shorter side " << shorter << " mm\n";
    EXPECT_GE(shorter + kSlackMm, TouchTarget::kPhoneMm) << what;
}

std::string Name(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty() ? button->toolTip().toStdString() : button->text().toStdString();
    return widget->metaObject()->className();
}

void ExpectComboListFingerSized(QComboBox* combo)
{
    combo->showPopup();
    QApplication::processEvents();
    for (int row = 0; row < combo->count(); ++row) {
        const QRect rect = combo->view()->visualRect(combo->model()->index(row, 0));
        ExpectFingerSized("list row " + combo->itemText(row).toStdString(), rect.size());
    }
    combo->hidePopup();
}

// The dialog's finger controls never overlap: the layout grew around them.
void ExpectApart(const DialogWidget& window)
{
    const auto& items = window.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (!IsFingerControl(items[i].control.kind) || !IsFingerControl(items[j].control.kind))
                continue;
            EXPECT_FALSE(items[i].widget->geometry().intersects(items[j].widget->geometry()))
                << Name(items[i].widget) << " overlaps " << Name(items[j].widget);
        }
    }
}

void ExpectDialogFingerSized(const DialogWidget& window)
{
    for (const auto& item : window.Items()) {
        if (!IsFingerControl(item.control.kind))
            continue;
        ExpectFingerSized(Name(item.widget) + " (" + std::to_string(item.control.id) + ")", item.widget->size());
        if (auto* combo = qobject_cast<QComboBox*>(item.widget))
            ExpectComboListFingerSized(combo);
    }
    if (window.Caption()) {
        for (QToolButton* button : window.Caption()->findChildren<QToolButton*>())
            ExpectFingerSized("caption " + Name(button), button->size());
    }
    ExpectApart(window);
}

// Measures each dialog where the program would wait for the user, then cancels it.
class MeasuringDriver : public CancellingDriver {
public:
    std::string shot;

    bool RunModal(CWnd& window, const std::function<bool()>& done) override
    {
        QApplication::processEvents();
        if (auto* dialog = dynamic_cast<CDialog*>(&window)) {
            ExpectDialogFingerSized(*dialog->Window());
            if (!shot.empty())
                Shoot(shot);
        }
        return CancellingDriver::RunModal(window, done);
    }
};

// A tap that lands at `point` of the widget, as the stylus's press and lift.
void Tap(QWidget* widget, QPoint point)
{
    const QPointF local(point);
    QMouseEvent press(
        QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Taps the Screen size dialog's radio button far below its text, where only a finger-sized
// button takes the tap.
class RadioTappingDriver : public CancellingDriver {
public:
    bool tookTap { false };

    bool RunModal(CWnd& window, const std::function<bool()>& done) override
    {
        QApplication::processEvents();
        if (auto* dialog = dynamic_cast<CDialog*>(&window)) {
            auto* radio = qobject_cast<QRadioButton*>(dialog->Window()->Control(IDC_STANDARD_40));
            if (radio) {
                Tap(radio, QPoint(radio->width() - 2, radio->height() - 2));
                tookTap = radio->isChecked();
            }
        }
        return CancellingDriver::RunModal(window, done);
    }
};

class FingerSizeTest : public ShellFixture {
protected:
    void SetUp() override
    {
        if (OnOffscreenDisplay())
            SetTouchSizeMm(TouchTarget::kPhoneMm);
        HostDriver::Install(&m_driver);
        StartProgram(kScreenWidth, kScreenHeight);
        QApplication::processEvents();
        ASSERT_GT(TouchTargetPixels(), 0) << "the display is no phone: set TEST_DISPLAY_MM";
    }

    void TearDown() override
    {
        ShellFixture::TearDown();
        HostDriver::Install(nullptr);
        SetTouchSizeMm(std::nullopt);
    }

    QWidget* Bar() { return Frame().CommandBar().Widget(); }

    MeasuringDriver m_driver;
};

TEST_F(FingerSizeTest, CommandBarAndTaskBarLeaveTheViewTheRest)
{
    for (QToolButton* button : Bar()->findChildren<QToolButton*>())
        ExpectFingerSized("command bar " + Name(button), button->size());
    const QRect work = DeviceScreen::Instance()->WorkArea();
    EXPECT_GE(work.top(), TouchTargetPixels());
    CRect client;
    View().GetClientRect(&client);
    EXPECT_EQ(client.Height(), work.height() - Bar()->height());
    EXPECT_EQ(client.Width(), work.width());
    Shoot("command_bar");
}

// The tool pictures grow with their buttons, and are drawn at the size shown rather than left
// at 16 pixels: the icon gives a pixmap of the whole size, at the display's own pixels.
TEST_F(FingerSizeTest, ToolPicturesGrowWithTheButtons)
{
    for (QToolButton* button : Bar()->findChildren<QToolButton*>()) {
        if (button->icon().isNull())
            continue;
        const QSize shown = button->iconSize();
        std::cout << "  picture: " << shown.width() << " x " << shown.height() << " px, " << Millimetres(shown.width())
                  << " mm\n";
        EXPECT_GE(Millimetres(shown.width()) + kSlackMm, kPictureMm) << Name(button);
        const qreal ratio = button->devicePixelRatioF();
        EXPECT_EQ(button->icon().pixmap(shown, ratio).size(), shown * ratio) << Name(button);
    }
}

// The menu opens as a tap on Options opens it, and is measured and closed while it is open.
TEST_F(FingerSizeTest, OptionsMenuItems)
{
    auto* options = Bar()->findChildren<QToolButton*>().value(0);
    ASSERT_TRUE(options && options->menu());
    QMenu* menu = options->menu();
    QTimer::singleShot(0, [menu] {
        EXPECT_TRUE(menu->isVisible());
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                ExpectFingerSized("menu " + action->text().toStdString(), menu->actionGeometry(action).size());
        }
        Shoot("options_menu");
        menu->hide();
    });
    options->showMenu();
}

TEST_F(FingerSizeTest, RadioButtonTakesATapAnywhereOnIt)
{
    RadioTappingDriver driver;
    HostDriver::Install(&driver);
    EXPECT_TRUE(Command(IDM_SCREEN_SET));
    HostDriver::Install(&m_driver);
    EXPECT_TRUE(driver.tookTap);
}

struct DialogCase {
    const char* name;
    UINT command;
};

void PrintTo(const DialogCase& row, std::ostream* out) { *out << row.name; }

class FingerSizeDialogTest : public FingerSizeTest, public testing::WithParamInterface<DialogCase> { };

TEST_P(FingerSizeDialogTest, EveryControlAndTheCaptionButtons)
{
    m_driver.shot = std::string("dialog_") + GetParam().name;
    EXPECT_TRUE(Command(GetParam().command));
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, FingerSizeDialogTest,
    testing::Values(DialogCase { "About", ID_APP_ABOUT }, DialogCase { "ScreenSize", IDM_SCREEN_SET },
        DialogCase { "Configure", IDM_MEASURE }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FingerSizeTest, MessageBoxButton)
{
    QTimer::singleShot(0, [] {
        auto* box = OpenMessageBox();
        ASSERT_NE(box, nullptr);
        ExpectFingerSized("message box OK", box->OkButton()->size());
        box->OkButton()->click();
    });
    AfxMessageBox("Nothing to measure yet.", 0);
}

// The text is read at arm's length, as the instruments' numbers: its digits 2.5 mm tall, whole
// inside the box above the buttons.
TEST_F(FingerSizeTest, MessageBoxTextInArmsLengthPrint)
{
    const QString text = QStringLiteral("This display reports 5.99 inches. Draw the rulers for 3.7 inches?");
    QTimer::singleShot(0, [text] {
        auto* box = OpenMessageBox();
        ASSERT_NE(box, nullptr);
        QLabel* label = nullptr;
        for (QLabel* child : box->findChildren<QLabel*>())
            label = child->text() == text ? child : label;
        ASSERT_NE(label, nullptr);
        const int digits = QFontMetrics(label->font()).tightBoundingRect(QStringLiteral("0123456789")).height();
        EXPECT_GE(digits, TouchPixelsForMm(TouchTarget::kArmsLengthDigitMm));
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_LE(label->geometry().right(), box->width());
        EXPECT_LT(label->geometry().bottom(), box->OkButton()->geometry().top());
        box->CancelButton()->click();
    });
    AfxMessageBox(text.toStdString(), MB_OKCANCEL);
}

// A question's OK and Cancel are both finger-sized, side by side, and each gives its answer.
TEST_F(FingerSizeTest, QuestionButtons)
{
    for (const int answer : { IDOK, IDCANCEL }) {
        QTimer::singleShot(0, [answer] {
            auto* box = OpenMessageBox();
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->CancelButton(), nullptr);
            ExpectFingerSized("question OK", box->OkButton()->size());
            ExpectFingerSized("question Cancel", box->CancelButton()->size());
            EXPECT_FALSE(box->OkButton()->geometry().intersects(box->CancelButton()->geometry()));
            EXPECT_LE(box->CancelButton()->geometry().right(), box->width());
            (answer == IDOK ? box->OkButton() : box->CancelButton())->click();
        });
        EXPECT_EQ(AfxMessageBox("Draw the rulers for 3.7 inches?", MB_OKCANCEL), answer);
    }
}

}
