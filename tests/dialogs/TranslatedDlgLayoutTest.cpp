/*
 * Checks that dialogs still fit their screen once translated, by creating them in each listed
 * language and collecting their layout faults. One suite uses a 240 x 320 screen and saves a
 * picture of each dialog; another uses finger-sized controls on 360 x 720. The language is loaded
 * and the emulated screen set up before a dialog is made, so that its texts and layout come from
 * them. Language and touch size outlive a dialog and are reset after use.
 */
#include "dialogs/CAboutDlg.h"
#include "dialogs/CConfigureDlg.h"
#include "dialogs/CScreenSizeDlg.h"
#include "dialogs/ConfigureDlgIds.h"
#include "platform/automation/DialogProbe.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/EmulatedScreen.h"
#include "platform/window/Translations.h"
#include "tests/helpers/TemporaryRegistry.h"
#include "tests/helpers/TouchSize.h"

#include <QImage>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TranslatedCase {
    std::string language;
    std::string dialog;
    // A factory and not a dialog: rows are listed before any language or screen is set, and a test
    // parameter has to be copyable.
    std::function<std::unique_ptr<CDialog>()> make;
};

void PrintTo(const TranslatedCase& row, std::ostream* stream) { *stream << row.language << row.dialog; }

class TranslatedDlgLayoutTest : public testing::TestWithParam<TranslatedCase> {
protected:
    void SetUp() override
    {
        // Answers any message box at once, so that none can hold up the run.
        SetMessageBoxHandler([](const std::string&) { return IDOK; });
    }
    void TearDown() override
    {
        Translations::Unload();
        SetMessageBoxHandler({});
    }

    TemporaryRegistry m_registry;
};

// Texts grow in translation: every dialog in every shipped language still shows each of its
// controls whole on the handheld's screen, and a snapshot of each is left to look at.
TEST_P(TranslatedDlgLayoutTest, ShowsEveryControlWholeAt240x320)
{
    const TranslatedCase& row = GetParam();
    // This check and the next keep a missing translation from passing unnoticed, with the English
    // texts being measured in its place.
    ASSERT_EQ(Translations::Load({ row.language }, GRADIX_BINARY_DIR "/", "gradix"), row.language);
    ASSERT_NE(Tr("Menu", "Exit"), "Exit");
    EmulatedScreen screen(240, 320);
    auto dialog = row.make();
    ASSERT_TRUE(dialog->Create());

    EXPECT_THAT(DialogProbe::LayoutFaults(*dialog), testing::IsEmpty());
    EXPECT_TRUE(DialogProbe::ShowsWholeClient(*dialog));

    // Pictures get names such as About240x320-de.png, and a later run replaces them. The screen is
    // captured while the dialog is still open.
    const auto directory = std::filesystem::path(GRADIX_BINARY_DIR) / "dialog-snapshots";
    std::filesystem::create_directories(directory);
    const auto file = directory / (row.dialog + "240x320-" + row.language + ".png");
    EXPECT_TRUE(DeviceScreen::Instance()->Snapshot().save(QString::fromStdString(file.string()), "PNG"));
}

std::unique_ptr<CDialog> About() { return std::make_unique<CAboutDlg>(); }
std::unique_ptr<CDialog> ScreenSize() { return std::make_unique<CScreenSizeDlg>(); }
std::unique_ptr<CDialog> Configure() { return std::make_unique<CConfigureDlg>(); }

std::vector<TranslatedCase> Cases()
{
    std::vector<TranslatedCase> cases;
    // Six languages by three dialogs give 18 rows.
    for (const char* language : { "de", "fr", "es", "it", "pt_BR", "zh_CN" }) {
        cases.push_back({ language, "About", About });
        cases.push_back({ language, "ScreenSize", ScreenSize });
        cases.push_back({ language, "Configure", Configure });
    }
    return cases;
}

// GoogleTest needs unique names made of letters, digits and underscores, which pt_BRConfigure
// satisfies.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedDlgLayoutTest, testing::ValuesIn(Cases()),
    [](const auto& info) { return info.param.language + info.param.dialog; });

// The faults of a dialog laid out for a finger as on a PinePhone (controls of 37 pixels on a
// 360 x 720 screen), in `language`.
std::vector<std::string> PhoneLayoutFaults(const char* language, const std::function<std::unique_ptr<CDialog>()>& make)
{
    // Pixels to millimetres at 96 to the inch: 37 x 25.4 / 96 = 9.79 mm.
    constexpr double kPhoneControlMm = 37 * 25.4 / 96;
    Translations::Load({ language }, GRADIX_BINARY_DIR "/", "gradix");
    SetTouchSizeMm(kPhoneControlMm);
    EmulatedScreen screen(360, 720);
    auto dialog = make();
    // Stays the result when Create() fails, so that a dialog that never opened does not count as
    // one without faults.
    std::vector<std::string> faults { "not created" };
    if (dialog->Create())
        faults = DialogProbe::LayoutFaults(*dialog);
    // Reached whether or not Create() succeeded. OnAPhoneTest has no TearDown(), so an early
    // return added above would leave both settings in force for later tests.
    SetTouchSizeMm(std::nullopt);
    Translations::Unload();
    return faults;
}

struct PhoneCase {
    std::string language;
    std::string dialog;
    std::function<std::unique_ptr<CDialog>()> make;
};

void PrintTo(const PhoneCase& row, std::ostream* stream) { *stream << row.language << row.dialog; }

class OnAPhoneTest : public testing::TestWithParam<PhoneCase> {
protected:
    TemporaryRegistry m_registry;
};

// In the phone's larger print, the English words and each language's, most longer than the
// English, cut no text, list entry or caption and push no control onto another.
TEST_P(OnAPhoneTest, ShowsEveryControlWhole)
{
    EXPECT_THAT(PhoneLayoutFaults(GetParam().language.c_str(), GetParam().make), testing::IsEmpty());
}

std::vector<PhoneCase> PhoneCases()
{
    std::vector<PhoneCase> cases;
    // With "C" for the English words there are seven languages, so 21 rows.
    for (const char* language : { "C", "de", "fr", "es", "it", "pt_BR", "zh_CN" }) {
        cases.push_back({ language, "About", About });
        cases.push_back({ language, "ScreenSize", ScreenSize });
        cases.push_back({ language, "Configure", Configure });
    }
    return cases;
}

// "C" is shown as "en", giving names such as enAbout.
INSTANTIATE_TEST_SUITE_P(Languages, OnAPhoneTest, testing::ValuesIn(PhoneCases()),
    [](const auto& info) { return (info.param.language == "C" ? "en" : info.param.language) + info.param.dialog; });

// A dialog opened after the language changed shows the new language's texts.
TEST(TranslatedDialogs, FollowTheLanguageLoadedLast)
{
    TemporaryRegistry registry;
    EmulatedScreen screen(240, 320);
    const std::pair<const char*, const char*> rows[] = { { "de", "Entfernung aus Höhe berechnen" },
        { "fr", "Distance d'après la hauteur" }, { "C", "Caculate Distance from Height" } };
    // Load() is called again with no Unload() between, so each language has to replace the one
    // before. "C" comes last to check the way back from a translation to the English text.
    for (const auto& [language, method] : rows) {
        Translations::Load({ language }, GRADIX_BINARY_DIR "/", "gradix");
        CConfigureDlg dialog;
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.GetDlgItemText(IDC_DISTANCE_FROM_HEIGHT), method) << language;
    }
    Translations::Unload();
}

}
