#pragma once

#include "platform/core/DisplayFacts.h"
#include "platform/overlay/OverlayPane.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OverlayWidget;

// What keeps the overlay above other windows and lets clicks through, by desktop.
enum class OverlayDesktop {
    // No desktop: an offscreen run.
    None,
    X11,
    KdeWayland,
    GnomeWayland,
    SwayWayland,
    OtherWayland,
};

// A frameless window that stays above the others: its panes' drawings are opaque, what they
// leave undrawn is see-through where a compositor blends windows, and presses outside the
// panes' input areas reach the windows below. The whole picture turns by quarter turns.
class OverlayWindow {
public:
    OverlayWindow(OverlayClient& client, const std::string& title);
    ~OverlayWindow();
    OverlayWindow(const OverlayWindow&) = delete;
    OverlayWindow& operator=(const OverlayWindow&) = delete;

    // Lays the window out anew around `panes` and draws them; the window's centre stays put.
    void SetPanes(std::vector<OverlayPane> panes);
    // A quarter turn clockwise about the window's centre.
    void Turn();
    int QuarterTurns() const;
    // Without a display (a headless run) the window is shown offscreen, and one line on stderr
    // says that the overlay needs a display.
    void Show();
    void Redraw();
    // Moves the window by whole pixels where the desktop lets a window place itself.
    void Nudge(int dx, int dy);
    void Close();

    // The display the window is on; nullopt before it has one.
    std::optional<DisplayFacts> Display() const;
    // The height of the display's part that windows may use, in the window's pixels.
    int AvailableHeight() const;
    // Whether undrawn pixels are see-through: always on Wayland, on X11 with a compositor.
    bool SeeThrough() const;
    OverlayDesktop Desktop() const;

private:
    std::unique_ptr<OverlayWidget> m_pWidget;
    // Placed once; shown again, it comes back where it was left.
    bool m_bShown { false };
};
