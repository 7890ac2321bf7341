#include "dialogs/CScreenSizeDlg.h"

#include "platform/dialogs/CDataExchange.h"
#include "platform/registry/Registry.h"
#include "platform/core/Truncate.h"
#include "dialogs/DialogTemplates.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace {

constexpr const char* kRegistryKey = "Software\\Orlenby\\Gradix";
constexpr const char* kScreenSizeValue = "ScreenSize";
constexpr const char* kRegistryFailure = "创建注册表失败";

constexpr int IDC_STANDARD_35 = 1000;
constexpr int IDC_STANDARD_37 = 1001;
constexpr int IDC_STANDARD_40 = 1002;
constexpr int IDC_CUSTOM_SIZE = 1003;
constexpr int IDC_CUSTOM_INCHES = 1004;
constexpr int IDC_STANDARD_38 = 1005;

// The diagonals of the standard buttons, by their index in the size group.
constexpr std::array<float, 4> kStandardInches { 3.5f, 3.7f, 3.8f, 4.0f };
constexpr int kDefaultChoice = 1;
constexpr int kCustomChoice = 4;
constexpr int kMinimumInches = 2;
constexpr int kMaximumInches = 15;

constexpr DWORD kFloatSize = sizeof(float);
using FloatBytes = std::array<BYTE, kFloatSize>;

float FromLittleEndian(const FloatBytes& bytes)
{
    std::uint32_t bits = 0;
    for (size_t index = 0; index < bytes.size(); ++index)
        bits |= static_cast<std::uint32_t>(bytes[index]) << (8 * index);
    return std::bit_cast<float>(bits);
}

FloatBytes ToLittleEndian(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    FloatBytes bytes {};
    for (size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<BYTE>(bits >> (8 * index));
    return bytes;
}

}

CScreenSizeDlg::CScreenSizeDlg(CWnd* parent)
    : CAdaptiveDialog(IDD_SCREEN_SIZE, parent)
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
    DDV_MinMaxInt(pDX, Trunc(m_fCustomInches), kMinimumInches, kMaximumInches);
}

BOOL CScreenSizeDlg::OnInitDialog()
{
    CAdaptiveDialog::OnInitDialog();
    LoadStoredSize();
    UpdateData(FALSE);
    return TRUE;
}

void CScreenSizeDlg::LoadStoredSize()
{
    HKEY key = nullptr;
    FloatBytes bytes {};
    DWORD size = kFloatSize;
    const bool opened = RegOpenKeyEx(HKEY_CURRENT_USER, kRegistryKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS;
    if (opened && RegQueryValueEx(key, kScreenSizeValue, nullptr, bytes.data(), &size) == ERROR_SUCCESS
        && size == kFloatSize)
        ChooseSize(FromLittleEndian(bytes));
    else
        ChooseSize(kStandardInches[kDefaultChoice]);
    if (opened)
        RegCloseKey(key);
}

void CScreenSizeDlg::ChooseSize(float inches)
{
    m_nSizeChoice = kCustomChoice;
    for (size_t index = 0; index < kStandardInches.size(); ++index) {
        if (inches == kStandardInches[index]) {
            m_nSizeChoice = static_cast<int>(index);
            break;
        }
    }
    m_fCustomInches = inches;
}

float CScreenSizeDlg::ChosenDiagonal() const
{
    const bool standard = m_nSizeChoice >= 0 && m_nSizeChoice < static_cast<int>(kStandardInches.size());
    return standard ? kStandardInches[m_nSizeChoice] : m_fCustomInches;
}

void CScreenSizeDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kRegistryKey, &key) != ERROR_SUCCESS) {
        AfxMessageBox(kRegistryFailure, MB_OK);
        return;
    }
    m_fScreenInches = ChosenDiagonal();
    const FloatBytes bytes = ToLittleEndian(m_fScreenInches);
    RegSetValueEx(key, kScreenSizeValue, REG_BINARY, bytes.data(), kFloatSize);
    RegCloseKey(key);
    CAdaptiveDialog::OnOK();
}

void CScreenSizeDlg::OnCancel() { CAdaptiveDialog::OnCancel(); }

void CScreenSizeDlg::OnCustomSize()
{
    if (CWnd* edit = GetDlgItem(IDC_CUSTOM_INCHES))
        edit->EnableWindow(TRUE);
}

void CScreenSizeDlg::OnStandardSize()
{
    if (CWnd* edit = GetDlgItem(IDC_CUSTOM_INCHES))
        edit->EnableWindow(FALSE);
}
