#include "dialogs/CScreenSizeDlg.h"

#include "dialogs/SaveFailure.h"
#include "dialogs/ScreenSizeDlgIds.h"
#include "platform/core/NumberText.h"
#include "platform/core/Translate.h"
#include "platform/core/Truncate.h"
#include "platform/dialogs/CDataExchange.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/TouchTarget.h"
#include "settings/TrueSize.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

namespace {

// The diagonals of the standard buttons, by their index in the size group.
constexpr std::array<float, 4> kStandardInches { 3.5f, 3.7f, 3.8f, 4.0f };
constexpr int kCustomChoice = 4;
constexpr int kMinimumInches = 2;
constexpr int kMaximumInches = 15;
// A standard size further than this from the display's own is more likely a slip of the finger
// than a choice: it would make the rulers and every control a finger uses the wrong size.
constexpr double kAskBeyondShare = 0.10;

// The diagonal the display reports of itself, where it reports a plausible size.
std::optional<double> ReportedInches(const ScreenFacts& screen)
{
    if (!screen.display || !screen.display->reportedPitch)
        return std::nullopt;
    return screen.display->DiagonalPixels() * *screen.display->reportedPitch / kMmPerInch;
}

std::string Question(double reported, float chosen)
{
    char reportedText[32];
    std::snprintf(reportedText, sizeof reportedText, "%.2f", reported);
    return FillIn(Tr("Screen Set", "This display reports %1 inches. Draw the rulers for %2 inches?"),
        { reportedText, FormatNumber(chosen) });
}

}

CScreenSizeDlg::CScreenSizeDlg(CWnd* parent, ScreenFacts screen, std::optional<TrueSize> inUse)
    : CAdaptiveDialog(IDD_SCREEN_SIZE, parent)
    , m_screen(std::move(screen))
    , m_inUse(inUse)
{
}

CScreenSizeDlg::~CScreenSizeDlg() = default;

std::span<const CommandEntry<CScreenSizeDlg>> CScreenSizeDlg::CommandMap()
{
    static constexpr CommandEntry<CScreenSizeDlg> map[] = {
        { IDC_CUSTOM_SIZE, &CScreenSizeDlg::OnCustomSize },
        { IDC_STANDARD_35, &CScreenSizeDlg::OnStandardSize },
        { IDC_STANDARD_37, &CScreenSizeDlg::OnStandardSize },
        { IDC_STANDARD_40, &CScreenSizeDlg::OnStandardSize },
        { IDC_STANDARD_38, &CScreenSizeDlg::OnStandardSize },
    };
    return map;
}

BOOL CScreenSizeDlg::OnCmdMsg(UINT id)
{
    return DispatchCommand(this, CommandMap(), id) || CAdaptiveDialog::OnCmdMsg(id);
}

void CScreenSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    CAdaptiveDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_STANDARD_35, m_nSizeChoice);
    DDX_Text(pDX, IDC_CUSTOM_INCHES, m_fCustomInches);
    // The limits apply to the size cut to whole inches: 1.9 becomes 1 and is refused, while 15.9
    // becomes 15 and passes.
    DDV_MinMaxInt(pDX, Trunc(m_fCustomInches), kMinimumInches, kMaximumInches);
}

BOOL CScreenSizeDlg::OnInitDialog()
{
    CAdaptiveDialog::OnInitDialog();
    LoadSizeInUse();
    UpdateData(FALSE);
    // "Custom size" opens checked with its edit disabled; a finger goes for the edit.
    TapEnables(IDC_CUSTOM_INCHES, IDC_CUSTOM_SIZE);
    return TRUE;
}

// What confirming unchanged stores is what the rulers already show.
void CScreenSizeDlg::LoadSizeInUse()
{
    // OnOK dereferences m_inUse as well, so it has to be filled by the time the dialog is open.
    if (!m_inUse)
        m_inUse = CTrueSize::Load();
    ChooseSize(static_cast<float>(CTrueSize::StatedInches(*m_inUse, m_screen)));
}

void CScreenSizeDlg::ChooseSize(float inches)
{
    m_nSizeChoice = kCustomChoice;
    for (size_t index = 0; index < kStandardInches.size(); ++index) {
        // An exact comparison works because both sides are floats: a stated 3.7 narrowed to float
        // equals 3.7f and selects index 1. A size of 4.2 matches nothing and leaves the custom
        // choice.
        if (inches == kStandardInches[index]) {
            m_nSizeChoice = static_cast<int>(index);
            break;
        }
    }
    // Filled in for a standard size too, because the exchange checks this field whichever button
    // is chosen.
    m_fCustomInches = inches;
}

float CScreenSizeDlg::ChosenDiagonal() const
{
    // Both -1, when no button is chosen, and 4, the custom button, fall outside the table and give
    // the typed size.
    const bool standard = m_nSizeChoice >= 0 && m_nSizeChoice < static_cast<int>(kStandardInches.size());
    return standard ? kStandardInches[m_nSizeChoice] : m_fCustomInches;
}

// Where a finger works the screen, a standard size far from the display's own is asked about
// before it is drawn; a change of mind leaves the dialog open.
bool CScreenSizeDlg::StandardSizeMeant(float inches) const
{
    const bool standard = m_nSizeChoice >= 0 && m_nSizeChoice < static_cast<int>(kStandardInches.size());
    const std::optional<double> reported = ReportedInches(m_screen);
    if (!standard || !reported || TouchTargetPixels() == 0
        || inches == static_cast<float>(CTrueSize::StatedInches(*m_inUse, m_screen)))
        return true;
    if (std::abs(inches / *reported - 1.0) <= kAskBeyondShare)
        return true;
    return AfxMessageBox(Question(*reported, inches), MB_OKCANCEL) == IDOK;
}

void CScreenSizeDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const float inches = ChosenDiagonal();
    if (!StandardSizeMeant(inches))
        return;
    m_stored = CTrueSize::StoreScreenSet(inches, m_screen, *m_inUse);
    if (!m_stored) {
        SaveFailure::Report();
        return;
    }
    m_fScreenInches = inches;
    CAdaptiveDialog::OnOK();
}

std::optional<TrueSize> CScreenSizeDlg::Ask()
{
    if (DoModal() != IDOK)
        return std::nullopt;
    return m_stored;
}

void CScreenSizeDlg::OnCancel() { CAdaptiveDialog::OnCancel(); }

void CScreenSizeDlg::OnCustomSize()
{
    if (CWnd* edit = GetDlgItem(IDC_CUSTOM_INCHES))
        edit->EnableWindow(TRUE);
}

// One handler serves the four standard buttons, since the size is taken from the radio group on OK
// and not here.
void CScreenSizeDlg::OnStandardSize()
{
    if (CWnd* edit = GetDlgItem(IDC_CUSTOM_INCHES))
        edit->EnableWindow(FALSE);
}
