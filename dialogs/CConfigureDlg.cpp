/*
 * Runs the measurement set-up dialog from stored settings to confirmed ones. OnInitDialog loads
 * the settings into the members and lists, then UpdateData copies the members to the controls;
 * OnOK goes the other way, saves, and keeps a copy that Ask returns. The unit lists bypass the
 * member exchange and are read and set directly by entry number. The radio button handlers decide
 * which fields are enabled, and OnInitDialog calls them too, so the dialog opens in a matching
 * state.
 */
#include "dialogs/CConfigureDlg.h"

#include "dialogs/ConfigureDlgIds.h"
#include "dialogs/SaveFailure.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/CDataExchange.h"
#include "platform/gdi/CBitmap.h"
#include "settings/CSettingsStore.h"

#include <array>
#include <memory>
#include <span>

namespace {

constexpr double kLowestAngle = -90.0;
constexpr double kHighestAngle = 90.0;

// The unit lists' entries; an entry's position is its LengthUnit number.
constexpr std::array<const char*, 6> kUnitNames { TR_NOOP("Configure", "CM"), TR_NOOP("Configure", "METER"),
    TR_NOOP("Configure", "KM"), TR_NOOP("Configure", "INCH"), TR_NOOP("Configure", "FEET"),
    TR_NOOP("Configure", "MILE") };
constexpr int kUnitCount = static_cast<int>(kUnitNames.size());

// A unit's entry in the lists is its number. Units of 6 or more leave the list without a
// selection; a negative one is passed on and selects nothing either.
void SelectUnit(CComboBox& list, LengthUnit unit)
{
    const int entry = static_cast<int>(unit);
    if (entry < kUnitCount)
        list.SetCurSel(entry);
}

// The list's unit; a list without a selection counts as centimetres.
LengthUnit SelectedUnit(const CComboBox& list)
{
    const int entry = list.GetCurSel();
    return entry == CB_ERR ? LengthUnit::Centimetre : static_cast<LengthUnit>(entry);
}

}

CConfigureDlg::CConfigureDlg(CWnd* parent)
    : CAdaptiveDialog(IDD_CONFIGURE, parent)
{
}

CConfigureDlg::~CConfigureDlg() = default;

std::span<const CommandEntry<CConfigureDlg>> CConfigureDlg::CommandMap()
{
    // Static, since the span returned below refers to this table and does not copy it.
    static constexpr CommandEntry<CConfigureDlg> map[] = {
        { IDC_DISTANCE_FROM_HEIGHT, &CConfigureDlg::OnDistanceFromHeight },
        { IDC_HEIGHT_FROM_DISTANCE, &CConfigureDlg::OnHeightFromDistance },
        { IDC_AUTO_ANGLE, &CConfigureDlg::OnAutoAngle },
        { IDC_MANUAL_ANGLE, &CConfigureDlg::OnManualAngle },
    };
    return map;
}

BOOL CConfigureDlg::OnCmdMsg(UINT id)
{
    return DispatchCommand(this, CommandMap(), id) || CAdaptiveDialog::OnCmdMsg(id);
}

// Runs in both directions: UpdateData(FALSE) fills the controls from the members, UpdateData(TRUE)
// reads them back.
void CConfigureDlg::DoDataExchange(CDataExchange* pDX)
{
    CAdaptiveDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESULT_UNIT, m_cbResultUnit);
    DDX_Control(pDX, IDC_DISTANCE_UNIT, m_cbDistanceUnit);
    DDX_Control(pDX, IDC_HEIGHT_UNIT, m_cbHeightUnit);
    DDX_Control(pDX, IDC_METHOD_PICTURE, m_picMethod);
    DDX_Text(pDX, IDC_INPUT_DISTANCE, m_dInputDistance);
    DDX_Text(pDX, IDC_INPUT_HEIGHT, m_dInputHeight);
    // Named by the first button of its group; the member holds the checked button's position
    // counted from 0, or -1 for none.
    DDX_Radio(pDX, IDC_DISTANCE_FROM_HEIGHT, m_nMethod);
    DDX_Radio(pDX, IDC_AUTO_ANGLE, m_nAngleMethod);
    DDX_Text(pDX, IDC_ANGLE_BOTTOM, m_dAngleBottom);
    // The range check follows its own DDX_Text directly because, as in MFC, a failed check returns
    // the user to the edit exchanged last. -90 and 90 themselves are accepted. The check does not
    // look at the angle method, so it also covers angles whose edits are disabled.
    DDV_MinMaxDouble(pDX, m_dAngleBottom, kLowestAngle, kHighestAngle);
    DDX_Text(pDX, IDC_ANGLE_TOP, m_dAngleTop);
    DDV_MinMaxDouble(pDX, m_dAngleTop, kLowestAngle, kHighestAngle);
}

BOOL CConfigureDlg::OnInitDialog()
{
    // The base goes first: its initial data exchange attaches the list and picture members to
    // their controls, which the filling and selecting below rely on.
    CAdaptiveDialog::OnInitDialog();
    CSettingsStore store;
    MountainSettings settings;
    store.LoadMountainSettings(settings);
    FillUnitLists();
    m_dInputHeight = settings.MountainHeight;
    m_dInputDistance = settings.MountainDistance;
    // The radio buttons stand in the order of the enumerations' numbers.
    m_nMethod = static_cast<int>(settings.MountainMethod);
    m_nAngleMethod = static_cast<int>(settings.AngleMethod);
    m_dAngleBottom = settings.AngleBottom;
    m_dAngleTop = settings.AngleTop;
    SelectUnit(m_cbDistanceUnit, settings.UnitDistance);
    SelectUnit(m_cbResultUnit, settings.UnitResult);
    SelectUnit(m_cbHeightUnit, settings.UnitHeight);
    // Called directly because checking a radio button through the data exchange sends no click
    // command. Any stored value other than Automatic opens as manual, and below, any value other
    // than Height opens with the distance as the known length.
    if (settings.AngleMethod != AngleSource::Automatic)
        OnManualAngle();
    else
        OnAutoAngle();
    if (settings.MountainMethod != KnownLength::Height)
        OnHeightFromDistance();
    else
        OnDistanceFromHeight();
    // A second exchange, since the one in the base ran before the stored values reached the
    // members.
    UpdateData(FALSE);
    return TRUE;
}

// InsertString puts each name at the given position without sorting, which keeps the entry number
// equal to the unit number: INCH lands at 3 in all three lists. SelectUnit and SelectedUnit depend
// on this, so the lists must be filled before a unit is selected.
void CConfigureDlg::FillUnitLists()
{
    for (CComboBox* list : { &m_cbHeightUnit, &m_cbDistanceUnit, &m_cbResultUnit }) {
        for (int unit = 0; unit < kUnitCount; ++unit)
            list->InsertString(unit, Tr("Configure", kUnitNames[unit]));
    }
}

void CConfigureDlg::OnOK()
{
    // Fails when a field cannot be read or an angle is out of range; the dialog then stays open
    // and nothing is stored.
    if (!UpdateData(TRUE))
        return;
    MountainSettings settings;
    // A stored unit without an entry, say 7, opened with no selection; unless the user picks one,
    // confirming stores centimetres in its place.
    settings.UnitHeight = SelectedUnit(m_cbHeightUnit);
    settings.UnitDistance = SelectedUnit(m_cbDistanceUnit);
    settings.UnitResult = SelectedUnit(m_cbResultUnit);
    // Both lengths and both angles are stored whatever the methods, so values in disabled fields
    // are there again when the dialog next opens.
    settings.MountainHeight = m_dInputHeight;
    settings.MountainDistance = m_dInputDistance;
    settings.MountainMethod = Known();
    settings.AngleMethod = static_cast<AngleSource>(m_nAngleMethod);
    settings.AngleTop = m_dAngleTop;
    settings.AngleBottom = m_dAngleBottom;
    CSettingsStore store;
    // Closing with OK would start a measurement from settings that were never stored.
    if (!store.SaveMountainSettings(settings)) {
        SaveFailure::Report();
        return;
    }
    // Set only after the save has succeeded and before the base closes the dialog, so a result of
    // IDOK means that Ask has stored settings to return.
    m_confirmed = settings;
    CAdaptiveDialog::OnOK();
}

std::optional<MountainSettings> CConfigureDlg::Ask()
{
    if (DoModal() != IDOK)
        return std::nullopt;
    return m_confirmed;
}

void CConfigureDlg::OnCancel() { CAdaptiveDialog::OnCancel(); }

// Height is the known length, so its edit and unit list are enabled and those of the distance
// disabled. The focus moves last because a disabled edit cannot take it.
void CConfigureDlg::OnDistanceFromHeight()
{
    EnableItem(IDC_INPUT_HEIGHT, TRUE);
    EnableItem(IDC_HEIGHT_UNIT, TRUE);
    EnableItem(IDC_INPUT_DISTANCE, FALSE);
    EnableItem(IDC_DISTANCE_UNIT, FALSE);
    ShowDiagram(IDB_HEIGHT_KNOWN);
    if (CWnd* edit = GetDlgItem(IDC_INPUT_HEIGHT))
        edit->SetFocus();
}

// The mirror image of OnDistanceFromHeight; the two must switch the same four controls, or one
// would keep its state from the other method.
void CConfigureDlg::OnHeightFromDistance()
{
    EnableItem(IDC_INPUT_HEIGHT, FALSE);
    EnableItem(IDC_HEIGHT_UNIT, FALSE);
    EnableItem(IDC_INPUT_DISTANCE, TRUE);
    EnableItem(IDC_DISTANCE_UNIT, TRUE);
    ShowDiagram(IDB_DISTANCE_KNOWN);
    if (CWnd* edit = GetDlgItem(IDC_INPUT_DISTANCE))
        edit->SetFocus();
}

// Only disables the edits: the angles typed so far stay in them and are still read on OK.
void CConfigureDlg::OnAutoAngle()
{
    EnableItem(IDC_ANGLE_TOP, FALSE);
    EnableItem(IDC_ANGLE_BOTTOM, FALSE);
}

void CConfigureDlg::OnManualAngle()
{
    EnableItem(IDC_ANGLE_TOP, TRUE);
    EnableItem(IDC_ANGLE_BOTTOM, TRUE);
}

void CConfigureDlg::EnableItem(int id, BOOL enable)
{
    if (CWnd* item = GetDlgItem(id))
        item->EnableWindow(enable);
}

void CConfigureDlg::ShowDiagram(UINT bitmapId)
{
    // Loaded into a new bitmap first, so if loading fails the picture on show stays. On success,
    // ownership passes to the picture control.
    auto diagram = std::make_unique<CBitmap>();
    if (!diagram->LoadBitmap(bitmapId))
        return;
    // The diagram shown before comes back and is released here.
    m_picMethod.SetBitmap(std::move(diagram));
}
