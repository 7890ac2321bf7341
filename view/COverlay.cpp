#include "view/COverlay.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/KeyCodes.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CObjectSelection.h"
#include "platform/gdi/DrawnButton.h"
#include "platform/window/CWinApp.h"
#include "platform/window/SystemMetrics.h"
#include "scales/CProtractor.h"
#include "scales/CStraightRuler.h"
#include "settings/TrueSize.h"
#include "view/ScreenFactsOf.h"

#include <cmath>

namespace {

constexpr int kButtonMargin = 6;
constexpr UINT kTurnKey = 'R';
constexpr UINT kProtractorKey = 'P';

const char* ControlLabel(OverlayLayout::Control control)
{
    switch (control) {
    case OverlayLayout::Control::Protractor:
        return "Angle";
    case OverlayLayout::Control::Turn:
        return "Turn";
    default:
        return "Close";
    }
}

}

COverlay::COverlay(Closing closing)
    : m_closing(closing)
    , m_pWindow(std::make_unique<OverlayWindow>(
          static_cast<OverlayClient&>(*this), AppIdentity::Current().title + " overlay"))
{
}

COverlay::~COverlay() = default;

void COverlay::Open()
{
    LayOut();
    m_pWindow->Show();
    m_bOpen = true;
}

// The pitch of the rulers on this display, as the handheld's own ruler would be drawn there:
// where only a diagonal is known (stored or the default), it is the handheld screen's.
double COverlay::PixelsPerInch() const
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const TrueSize size = CTrueSize::Decide(ScreenFactsOf(width, height, m_pWindow->Display()));
    return std::hypot(static_cast<double>(width), static_cast<double>(height)) / CTrueSize::Usable(size.inches);
}

void COverlay::LayOut()
{
    m_layout = OverlayLayout::For(PixelsPerInch(), m_pWindow->AvailableHeight(), m_bProtractor);
    std::vector<OverlayPane> panes { { m_layout.ruler }, { m_layout.bar } };
    if (m_layout.protractor)
        panes.push_back({ *m_layout.protractor, PaneInput::LeftHalfDisc, PaneBackground::Clear });
    m_pWindow->SetPanes(std::move(panes));
}

void COverlay::DrawPane(std::size_t pane, CDC& dc)
{
    switch (pane) {
    case RulerPane:
        CStraightRuler::Draw(dc, m_layout.ruler.Width(), m_layout.ruler.Height(), m_layout.rulerDiagonalInches);
        break;
    case BarPane:
        DrawBar(dc);
        break;
    default:
        DrawProtractor(dc);
        break;
    }
}

void COverlay::DrawBar(CDC& dc) const
{
    for (const auto control :
        { OverlayLayout::Control::Protractor, OverlayLayout::Control::Turn, OverlayLayout::Control::Close })
        DrawnButton::Draw(dc, OverlayLayout::ControlRect(control), ControlLabel(control), kButtonMargin);
}

// The disc is left unfilled, so the desktop shows through it.
void COverlay::DrawProtractor(CDC& dc) const
{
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
    if (button == OverlayButton::Right) {
        m_pWindow->Turn();
        return false;
    }
    if (pane == ProtractorPane) {
        OnPaneDrag(pane, point);
        return false;
    }
    if (pane == BarPane)
        return !RunControl(OverlayLayout::ControlAt(point));
    return true;
}

void COverlay::OnPaneDrag(std::size_t pane, CPoint point)
{
    if (pane != ProtractorPane)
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
        m_pWindow->Nudge(0, -1);
        break;
    case VK_DOWN:
        m_pWindow->Nudge(0, 1);
        break;
    default:
        break;
    }
}

void COverlay::OnOverlayDisplayChanged() { LayOut(); }

void COverlay::OnOverlayClosed()
{
    m_bOpen = false;
    if (m_closing == Closing::EndsProgram)
        PostQuitMessage(0);
}
