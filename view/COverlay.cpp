/*
 * Shows the rulers in a floating desktop window made of panes. Open picks where the overlay runs,
 * and LayOut computes the geometry from the display's pixel size and hands the panes to the
 * window. The window then calls back with a pane's index for drawing, presses and drags, and
 * m_panes turns that index into what the pane is. Changes that add or remove a pane go through
 * LayOut again, while moving the ray only needs a redraw.
 */
#include "view/COverlay.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/Diagonal.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Translate.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/gdi/DrawnButton.h"
#include "platform/overlay/OnTopAdvice.h"
#include "platform/registry/Registry.h"
#include "platform/window/CWinApp.h"
#include "platform/window/XwaylandOverlay.h"
#include "scales/CProtractor.h"
#include "scales/CStraightRuler.h"
#include "settings/TrueSize.h"

#include <utility>

namespace {

constexpr int kButtonMargin = 6;
// Letter keys have their capital letter's code as virtual key code, so these compare directly with
// the key received.
constexpr UINT kTurnKey = 'R';
constexpr UINT kProtractorKey = 'P';
// What fits on one line of the note, in characters of the default font.
constexpr std::size_t kNoteLineCharacters = 70;

// `text` in lines of at most `width` characters, broken between words where it can be.
std::vector<std::string> WrapWords(const std::string& text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string rest = text;
    // The search includes the character at `width`, so a word ending exactly there still fits:
    // "keep it on top" at width 7 gives "keep it" and "on top". The space at the break is dropped,
    // but a cut inside a long word loses nothing. A space at position 0 is ignored, as it would
    // give an empty line. `width` must be above 0, or the text would not get shorter.
    while (rest.size() > width) {
        const std::size_t space = rest.rfind(' ', width);
        const std::size_t end = space == std::string::npos || space == 0 ? width : space;
        lines.push_back(rest.substr(0, end));
        rest.erase(0, end == space ? end + 1 : end);
    }
    // Empty text gives no lines, and LayOut then passes a line count of 0.
    if (!rest.empty())
        lines.push_back(rest);
    return lines;
}

// Returns the untranslated text, only marked for translation; DrawBar looks it up at each paint.
const char* ControlLabel(OverlayLayout::Control control)
{
    switch (control) {
    case OverlayLayout::Control::Protractor:
        return TR_NOOP("Overlay", "Angle");
    case OverlayLayout::Control::Turn:
        return TR_NOOP("Overlay", "Turn");
    default:
        return TR_NOOP("Overlay", "Close");
    }
}

}

// The cast is made here because OverlayClient is a private base, which make_unique could not
// convert to by itself.
COverlay::COverlay(Closing closing, std::function<CSize()> deviceScreen)
    : m_closing(closing)
    , m_deviceScreen(std::move(deviceScreen))
    , m_pWindow(std::make_unique<OverlayWindow>(static_cast<OverlayClient&>(*this), Title()))
{
}

// The title a desktop's window rule matches the overlay by.
std::string COverlay::Title() { return AppIdentity::Current().title + " overlay"; }

COverlay::~COverlay() = default;

void COverlay::Open()
{
    // A window of this program on GNOME's or KDE's Wayland hands the overlay to an X11 client of
    // its own, which those desktops keep on top.
    const OverlayDesktop desktop = m_pWindow->Desktop();
    const bool keepsNoWaylandWindowOnTop
        = desktop == OverlayDesktop::GnomeWayland || desktop == OverlayDesktop::KdeWayland;
    // The tests run left to right, so the process is started only when all the others hold. If it
    // does not start, the overlay opens in this program's own window. An overlay that ends the
    // program on closing stays in this process.
    if (m_closing == Closing::KeepsProgram && keepsNoWaylandWindowOnTop && XwaylandOverlay::Preferred()
        && XwaylandOverlay::StartOwnProcess(RegistryFilePath()))
        return;
    // The advice is fetched once, so a note that was pressed away does not come back when the
    // overlay is reopened.
    if (!m_bAdvised) {
        m_noteLines = WrapWords(OnTopAdvice(m_pWindow->Desktop(), Title()), kNoteLineCharacters);
        m_bAdvised = true;
    }
    LayOut();
    m_pWindow->Show();
}

// The pixel the rulers are drawn to on this display, as the handheld's own ruler would be drawn
// there: where only a diagonal is known (stored or the default), it is the handheld screen's.
PixelLength COverlay::DisplayPixel() const
{
    // The screen size is asked for at each layout, not stored. As an example, 240 by 320 pixels
    // have a diagonal of 400, so a size of 4 inches makes a pixel a hundredth of an inch.
    const CSize screen = m_deviceScreen();
    const int width = screen.cx;
    const int height = screen.cy;
    const TrueSize size = CTrueSize::Decide(ScreenFacts { width, height, m_pWindow->Display() });
    return PixelLength::OfDiagonal(CTrueSize::Usable(size.inches), Diagonal(width, height));
}

void COverlay::LayOut()
{
    m_layout = OverlayLayout::For(
        DisplayPixel(), m_pWindow->AvailableHeight(), m_bProtractor, static_cast<int>(m_noteLines.size()));
    // Both lists must grow in the same order, since the window names a pane only by its index.
    // With the protractor off the note is pane 2, with it on pane 3.
    std::vector<OverlayPane> panes { { m_layout.ruler }, { m_layout.bar } };
    m_panes = { Pane::Ruler, Pane::Bar };
    if (m_layout.protractor) {
        panes.push_back({ *m_layout.protractor, PaneInput::LeftHalfDisc, PaneBackground::Clear });
        m_panes.push_back(Pane::Protractor);
    }
    if (m_layout.note) {
        panes.push_back({ *m_layout.note });
        m_panes.push_back(Pane::Note);
    }
    m_pWindow->SetPanes(std::move(panes));
}

void COverlay::DrawPane(std::size_t pane, CDC& dc)
{
    // An index outside the current list makes at() throw instead of reading past its end.
    switch (m_panes.at(pane)) {
    case Pane::Ruler:
        CStraightRuler::Draw(dc, m_layout.ruler.Width(), m_layout.ruler.Height(), m_layout.pixel);
        break;
    case Pane::Bar:
        DrawBar(dc);
        break;
    case Pane::Protractor:
        DrawProtractor(dc);
        break;
    case Pane::Note:
        DrawNote(dc);
        break;
    }
}

void COverlay::DrawNote(CDC& dc) const
{
    int top = OverlayLayout::kNoteMargin;
    for (const std::string& line : m_noteLines) {
        CRect rect { OverlayLayout::kNoteMargin, top, OverlayLayout::kNoteWidth, top + OverlayLayout::kNoteLineHeight };
        dc.DrawText(line, &rect, DT_SINGLELINE);
        top += OverlayLayout::kNoteLineHeight;
    }
}

void COverlay::DrawBar(CDC& dc) const
{
    for (const auto control :
        { OverlayLayout::Control::Protractor, OverlayLayout::Control::Turn, OverlayLayout::Control::Close })
        DrawnButton::Draw(dc, OverlayLayout::ControlRect(control), Tr("Overlay", ControlLabel(control)), kButtonMargin);
}

// The disc is left unfilled, so the desktop shows through it.
void COverlay::DrawProtractor(CDC& dc) const
{
    // The inner block ends the selection before the brush is deleted, because GDI objects must not
    // be deleted while selected into a device context.
    CBrush seeThrough(kUndrawnColor);
    {
        CObjectSelection selection(dc);
        selection.Select(seeThrough);
        CProtractor::Draw(dc, m_layout.protractor->Width(), m_layout.Radius(), m_ptRay);
    }
    seeThrough.DeleteObject();
}

bool COverlay::OnPanePress(std::size_t pane, CPoint point, OverlayButton button)
{
    // A right press turns the overlay on whichever pane it lands, so it is handled before the pane
    // is looked up.
    if (button == OverlayButton::Right) {
        m_pWindow->Turn();
        return false;
    }
    switch (m_panes.at(pane)) {
    case Pane::Protractor:
        // The press itself already aims the ray, without waiting for a move.
        OnPaneDrag(pane, point);
        return false;
    case Pane::Bar:
        // True is returned for presses that nothing here used: those on the ruler and on the bar
        // beside its controls.
        return !RunControl(OverlayLayout::ControlAt(point));
    case Pane::Note:
        // With no lines left the new layout has no note to show.
        m_noteLines.clear();
        LayOut();
        return false;
    case Pane::Ruler:
        break;
    }
    return true;
}

void COverlay::OnPaneDrag(std::size_t pane, CPoint point)
{
    if (m_panes.at(pane) != Pane::Protractor)
        return;
    m_ptRay = point;
    m_pWindow->Redraw();
}

bool COverlay::RunControl(OverlayLayout::Control control)
{
    switch (control) {
    case OverlayLayout::Control::Protractor:
        ToggleProtractor();
        return true;
    case OverlayLayout::Control::Turn:
        m_pWindow->Turn();
        return true;
    case OverlayLayout::Control::Close:
        m_pWindow->Close();
        return true;
    default:
        return false;
    }
}

void COverlay::ToggleProtractor()
{
    // Each toggle also resets the ray, so an angle aimed earlier is not kept; a radius of 200 puts
    // it at (100, 100).
    m_bProtractor = !m_bProtractor;
    // The ray starts at 45 degrees above the base line, halfway out.
    m_ptRay = { m_layout.Radius() / 2, m_layout.Radius() / 2 };
    LayOut();
}

void COverlay::OnOverlayKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_ESCAPE:
        m_pWindow->Close();
        break;
    case kTurnKey:
        m_pWindow->Turn();
        break;
    case kProtractorKey:
        ToggleProtractor();
        break;
    case VK_LEFT:
        m_pWindow->Nudge(-1, 0);
        break;
    case VK_RIGHT:
        m_pWindow->Nudge(1, 0);
        break;
    case VK_UP:
        // Up is negative because y grows downwards.
        m_pWindow->Nudge(0, -1);
        break;
    case VK_DOWN:
        m_pWindow->Nudge(0, 1);
        break;
    default:
        break;
    }
}

// A new display may differ in pixel size and available height, and LayOut reads both afresh.
void COverlay::OnOverlayDisplayChanged() { LayOut(); }

void COverlay::OnOverlayClosed()
{
    // The window object is kept after closing, so Open can show it again; the quit message is only
    // queued and ends the message loop later.
    if (m_closing == Closing::EndsProgram)
        PostQuitMessage(0);
}
