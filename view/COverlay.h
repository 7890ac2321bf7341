#pragma once

#include "platform/core/CSize.h"
#include "platform/overlay/OverlayWindow.h"
#include "view/OverlayLayout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The desktop overlay: the straight ruler at true size on a see-through strip that floats
// above other windows, and the protractor's half disc beside it on demand. It is dragged,
// nudged with the arrows, turned with R or a right click and ended with Escape or Close.
class COverlay : private OverlayClient {
public:
    // What closing the overlay does besides: nothing, or end the program it alone was showing.
    enum class Closing { KeepsProgram, EndsProgram };

    // `deviceScreen` gives the device screen's size in pixels whenever the overlay lays out.
    COverlay(Closing closing, std::function<CSize()> deviceScreen);
    ~COverlay() override;

    // Shows the overlay, laid out for the display it is on; again after it was closed.
    void Open();

private:
    enum class Pane { Ruler, Bar, Protractor, Note };

    void DrawPane(std::size_t pane, CDC& dc) override;
    bool OnPanePress(std::size_t pane, CPoint point, OverlayButton button) override;
    void OnPaneDrag(std::size_t pane, CPoint point) override;
    void OnOverlayKey(UINT virtualKey) override;
    void OnOverlayDisplayChanged() override;
    void OnOverlayClosed() override;

    static std::string Title();
    void LayOut();
    PixelLength DisplayPixel() const;
    void DrawBar(CDC& dc) const;
    void DrawProtractor(CDC& dc) const;
    void DrawNote(CDC& dc) const;
    void ToggleProtractor();
    bool RunControl(OverlayLayout::Control control);

    Closing m_closing;
    std::function<CSize()> m_deviceScreen;
    std::unique_ptr<OverlayWindow> m_pWindow;
    OverlayLayout m_layout;
    bool m_bProtractor { false };
    // Where the protractor's ray points, in the protractor pane's coordinates.
    CPoint m_ptRay;
    // The panes in the window's order.
    std::vector<Pane> m_panes;
    // How to keep the overlay on top where the desktop leaves it to the user: shown until pressed.
    std::vector<std::string> m_noteLines;
    bool m_bAdvised { false };
};
