/*
 * Switching palettes runs in a fixed order: the program's current palette is set, then Qt's
 * application palette, then each registered widget's restyle function is called, and last the
 * widgets are asked to repaint. The colour functions read the current palette at each call and
 * keep nothing, so a widget that takes a colour from them must take it again through Follow to
 * keep up with a change.
 */
#include "platform/window/ScreenStyle.h"

#include "platform/gdi/Palette.h"
#include "platform/window/ShellColours.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace {

// The guarded pointer turns null when the widget is destroyed, which marks the entry as dead; dead
// entries are removed at the next Follow or change of palette.
struct Follower {
    QPointer<QWidget> widget;
    std::function<void()> restyle;
};

std::vector<Follower>& Followers()
{
    static std::vector<Follower> s_followers;
    return s_followers;
}

QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// Qt's palette as the program started, put back when the light palette returns.
std::optional<QPalette>& StartPalette()
{
    static std::optional<QPalette> s_palette;
    return s_palette;
}

QPalette DarkPalette()
{
    const Palette& dark = Palette::Dark();
    const QColor ground = ToQColor(dark.ground);
    const QColor text = ToQColor(dark.ink);
    const QColor raised(0x34, 0x34, 0x34);
    const QColor muted(0x80, 0x80, 0x80);
    QPalette palette(raised, ground);
    // Fusion outlines a control in a shade darker than the window, which a dark ground hides: the
    // fields and indicators show as raised grey instead.
    for (auto role : { QPalette::Window, QPalette::ToolTipBase })
        palette.setColor(role, ground);
    for (auto role : { QPalette::Base, QPalette::AlternateBase, QPalette::Button })
        palette.setColor(role, raised);
    for (auto role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText })
        palette.setColor(role, text);
    palette.setColor(QPalette::Light, QColor(0x5a, 0x5a, 0x5a));
    palette.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x46));
    palette.setColor(QPalette::Mid, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8f, 0xb4, 0xff));
    palette.setColor(QPalette::PlaceholderText, muted);
    // Setting a role without a group sets it for every group, so the disabled greys must come
    // after the general text colours or they would be overwritten.
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, muted);
    return palette;
}

void SetApplicationPalette(const Palette& palette)
{
    if (!qApp)
        return;
    if (!palette.IsDark()) {
        if (StartPalette())
            QApplication::setPalette(*StartPalette());
        return;
    }
    // Saved only before the first dark palette is set; on a later switch to dark, Qt's palette
    // could already be the dark one.
    if (!StartPalette())
        StartPalette() = QApplication::palette();
    QApplication::setPalette(DarkPalette());
}

}

namespace ScreenStyle {

QPalette GroundPalette() { return Palette::Current().IsDark() ? DarkPalette() : QPalette(Qt::white); }

CommandBarColours BarColours()
{
    if (Palette::Current().IsDark())
        return { QColor(0x2a, 0x2a, 0x2a), QColor(0x5a, 0x5a, 0x5a), QColor(0xd8, 0xd8, 0xd8), QColor(0x8f, 0xa8, 0xd8),
            QColor(Qt::black) };
    const QColor ground(0xe4, 0xe4, 0xe4);
    return { ground, QColor(0x80, 0x80, 0x80), ground, QColor(0xb8, 0xc8, 0xe8), QColor() };
}

QString CommandBarMenuSheet()
{
    // The colours are written into the sheet as text, #e4e4e4 and #808080 in the light palette, so
    // a sheet already set does not change by itself.
    const CommandBarColours colours = BarColours();
    return QStringLiteral("QWidget { background: %1; border-bottom: 1px solid %2; }")
        .arg(colours.ground.name(), colours.line.name());
}

QColor CaptionColour() { return Palette::Current().IsDark() ? QColor(0x8f, 0xb4, 0xff) : kShellBlue; }

void Follow(QWidget* widget, std::function<void()> restyle)
{
    restyle();
    std::erase_if(Followers(), [](const Follower& follower) { return follower.widget.isNull(); });
    Followers().push_back({ widget, std::move(restyle) });
}

void UseGround(QWidget* widget)
{
    Follow(widget, [widget] { widget->setPalette(GroundPalette()); });
}

void Apply(const Palette& palette)
{
    if (&Palette::Current() == &palette)
        return;
    // This must come before the restyle calls, which read Palette::Current().
    Palette::Use(palette);
    SetApplicationPalette(palette);
    std::erase_if(Followers(), [](const Follower& follower) { return follower.widget.isNull(); });
    // Works on a copy, since a restyle that calls Follow changes the list and would invalidate the
    // iteration; the check in the loop skips widgets destroyed by an earlier restyle.
    const std::vector<Follower> followers = Followers();
    for (const Follower& follower : followers)
        if (follower.widget)
            follower.restyle();
    if (qApp)
        for (QWidget* widget : QApplication::allWidgets())
            widget->update();
}

}
