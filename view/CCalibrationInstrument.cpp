#include "view/CCalibrationInstrument.h"

#include "dialogs/SaveFailure.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Translate.h"
#include "scales/CCalibrationScreen.h"
#include "view/ArmsLengthPrint.h"

namespace {

// In the display's own pixels, as the card keeps its edge.
constexpr int kFineStep = 1;
constexpr int kCoarseStep = 10;

const char* SourceName(TrueSizeSource source)
{
    switch (source) {
    case TrueSizeSource::DisplayCalibration:
        return TR_NOOP("Calibration", "calibration");
    case TrueSizeSource::DisplayScreenSet:
        return TR_NOOP("Calibration", "Screen Set");
    case TrueSizeSource::Display:
        return TR_NOOP("Calibration", "the display");
    case TrueSizeSource::Stored:
        return TR_NOOP("Calibration", "Screen Set");
    case TrueSizeSource::Default:
        break;
    }
    return TR_NOOP("Calibration", "default");
}

bool IsDisplayRecord(TrueSizeSource source)
{
    return source == TrueSizeSource::DisplayCalibration || source == TrueSizeSource::DisplayScreenSet;
}

}

void CCalibrationInstrument::OnEnter(int previousMode)
{
    m_bDragging = false;
    if (previousMode != ModeCalibrate)
        m_nReturnMode = previousMode;
    PlaceCard();
}

// A new screen size starts the fitting over: the card returns to where the size in use puts it.
void CCalibrationInstrument::OnResize()
{
    if (m_card)
        PlaceCard();
}

void CCalibrationInstrument::PlaceCard()
{
    const InstrumentArea area = Host().Area();
    m_card.emplace(
        area.screen.cx, area.screen.cy, area.client.Width(), Host().ScreenTrueSize().inches, area.devicePixelRatio);
}

void CCalibrationInstrument::Draw(CDC& dc)
{
    if (!m_card)
        return;
    const CRect client = Host().Area().client;
    const ScreenFacts screen = Host().Screen();
    // Without a display (headless) the size can only be the stored one or the default.
    const std::string source = screen.display ? Tr("Calibration", SourceName(Host().ScreenTrueSize().source)) : "";
    CCalibrationScreen::Draw(dc, *m_card, screen.width, screen.height, client.Width(), client.Height(),
        source.empty() ? nullptr : source.c_str(), OffersDisplaySize(), Host().FingerPixels(),
        ArmsLengthPixelSize(Host()));
}

// Where a record outranks the size the display reports plausibly, a tap goes back to that size.
bool CCalibrationInstrument::OffersDisplaySize() const
{
    const ScreenFacts screen = Host().Screen();
    return screen.display && screen.display->reportedPitch && IsDisplayRecord(Host().ScreenTrueSize().source);
}

bool CCalibrationInstrument::OnTap(CPoint point)
{
    if (!m_card)
        return false;
    const CRect client = Host().Area().client;
    switch (CCalibrationScreen::ControlAt(
        point, client.Width(), client.Height(), OffersDisplaySize(), Host().FingerPixels())) {
    case CCalibrationScreen::Control::Ok:
        Confirm();
        break;
    case CCalibrationScreen::Control::DisplaySize:
        UseDisplaySize();
        break;
    case CCalibrationScreen::Control::Cancel:
        End();
        break;
    case CCalibrationScreen::Control::None:
        m_bDragging = true;
        OnDrag(point);
        break;
    }
    return true;
}

void CCalibrationInstrument::OnDrag(CPoint point)
{
    if (!m_card || !m_bDragging)
        return;
    m_card->SetCardWidth(Host().DevicePoint(point).x);
    Host().Repaint(false);
}

bool CCalibrationInstrument::OnKeyDown(UINT key)
{
    if (!m_card)
        return false;
    switch (key) {
    case VK_RIGHT:
        m_card->Nudge(kFineStep);
        return true;
    case VK_LEFT:
        m_card->Nudge(-kFineStep);
        return true;
    case VK_UP:
        m_card->Nudge(kCoarseStep);
        return true;
    case VK_DOWN:
        m_card->Nudge(-kCoarseStep);
        return true;
    case VK_RETURN:
        Confirm();
        return true;
    case VK_ESCAPE:
        End();
        return true;
    default:
        return false;
    }
}

// The direction keys act on their press, so their releases do not leave full screen.
bool CCalibrationInstrument::OnKeyUp(UINT key) { return IsDirectionKey(key); }

// Stored as the Screen size dialog stores its value, then used as the stored float reads back.
void CCalibrationInstrument::Confirm()
{
    Adopt(CTrueSize::StoreCalibration(m_card->StoredDiagonal(), Host().Screen()));
}

void CCalibrationInstrument::UseDisplaySize() { Adopt(CTrueSize::ForgetDisplay(Host().Screen())); }

void CCalibrationInstrument::Adopt(const std::optional<TrueSize>& stored)
{
    if (!stored) {
        SaveFailure::Report();
        return;
    }
    Host().SetScreenTrueSize(*stored);
    End();
}

void CCalibrationInstrument::End()
{
    Host().SwitchTo(m_nReturnMode);
    Host().Repaint(true);
}
