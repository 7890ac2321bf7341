#include "platform/entry/AfxWinMain.h"

#include "platform/automation/Automation.h"
#include "platform/automation/RunOptions.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/MessageSink.h"
#include "platform/core/RunSettings.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/entry/DesktopTheme.h"
#include "platform/sound/Sound.h"
#include "platform/window/CWinApp.h"
#include "platform/window/EmulatedScreen.h"
#include "platform/window/PlatformSession.h"
#include "platform/window/Translations.h"
#include "platform/window/WindowFit.h"
#include "platform/window/WindowIdentity.h"
#include "platform/window/XwaylandOverlay.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <utility>

namespace {

std::unique_ptr<EmulatedScreen> ShowDeviceScreen(const RunOptions& options)
{
    QSize size(options.screenWidth, options.screenHeight);
    if (options.nativeScreen && QGuiApplication::primaryScreen())
        size = QGuiApplication::primaryScreen()->geometry().size();
    const auto showing = options.overlay ? EmulatedScreen::Showing::Hidden
        : options.nativeScreen           ? EmulatedScreen::Showing::FullScreen
                                         : EmulatedScreen::Showing::Window;
    return std::make_unique<EmulatedScreen>(size.width(), size.height(), showing);
}

// The room the display gives a window, in pixels at zoom 1. The zoom is Qt's scale factor
// by now, so Qt measures the display in zoomed pixels: a zoom-times-smaller display.
std::optional<PixelSize> DisplayRoomAtZoomOne(int zoom)
{
    const QScreen* display = QGuiApplication::primaryScreen();
    if (!display)
        return std::nullopt;
    const QSize room = display->availableGeometry().size() * zoom;
    return PixelSize { room.width(), room.height() };
}

// A window larger than the display cannot be shown whole; Qt would even try to allocate it.
bool WindowTooLargeForDisplay(const RunOptions& options)
{
    if (options.headless || options.nativeScreen)
        return false;
    const auto display = DisplayRoomAtZoomOne(options.zoom);
    if (!display)
        return false;
    const auto refusal = RefuseOversizedWindow(AppIdentity::Current().name,
        PixelSize { options.screenWidth, options.screenHeight }, options.zoom, *display, RunOptions::kMaxZoom);
    if (refusal)
        WriteToStandardError(*refusal + '\n');
    return refusal.has_value();
}

// The native screen fills the display pixel for pixel, so it never zooms.
bool Zooms(const RunOptions& options) { return options.zoom > 1 && !options.nativeScreen; }

// --lang's language over the environment's; headless runs keep the texts as written unless a
// language is asked for, so their traces hold.
void ChooseLanguages(RunSettings& settings, const LanguageOptions& found)
{
    settings.languageAsked = !found.language.empty();
    if (settings.languageAsked)
        settings.languages = { found.language };
    else if (found.headless)
        settings.languages.clear();
}

RunSettings SettingsOf(const RunOptions& options)
{
    RunSettings settings = RunSettings::FromEnvironment(WriteToStandardError);
    if (Zooms(options))
        settings.zoom = options.zoom;
    settings.nativeScreen = options.nativeScreen;
    // Drawing records its operations only for a trace that will be written.
    settings.recordDrawing = !options.trace.empty();
    settings.touchSizeMm = options.touchSizeMm;
    // Headless runs stay light unless told, so that their traces and pictures stay as they are.
    settings.theme = options.theme.value_or(options.headless ? RunSettings::Theme::Light : RunSettings::Theme::System);
    settings.registryFile = options.registry;
    if (!options.iioRoot.empty())
        settings.iioRoot = options.iioRoot;
    // Headless runs never play aloud: without a log they log to nowhere.
    if (options.headless)
        settings.soundLog = options.soundLog.empty() ? "/dev/null" : options.soundLog;
    ChooseLanguages(settings, { options.language, options.headless });
    return settings;
}

// Before the command line is parsed, so that its errors, too, speak the run's language.
void LoadLanguage(const LanguageOptions& found, const AppIdentity& identity)
{
    RunSettings settings;
    settings.languages = RunSettings::EnvironmentLanguages();
    ChooseLanguages(settings, found);
    RunSettings::Set(std::move(settings));
    Translations::LoadForRun(identity.name, WriteToStandardError);
}

void ApplyPlatformOptions(const RunOptions& options)
{
    RunSettings::Set(SettingsOf(options));
    StartSoundLog();
    if (options.overlay && !options.headless && XwaylandOverlay::Preferred())
        XwaylandOverlay::UseX11();
    // Qt zooms the windows by its scale factor.
    if (Zooms(options))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(options.zoom));
}

}

int AfxWinMain(CWinApp& app, const AppIdentity& identity, int argc, char** argv)
{
    AppIdentity::Set(identity);
    LoadLanguage(FindLanguageOptions(argc, argv), identity);
    const auto parsed = ParseRunOptions(argc, argv, WriteToStandardOutput, WriteToStandardError);
    const RunOptions& options = parsed.options;
    if (parsed.helpAsked)
        WriteUsage(WriteToStandardOutput);
    if (parsed.exitCode)
        return *parsed.exitCode;
    if (!options.headless && !RunSettings::EnvironmentHasDisplay()) {
        WriteToStandardError(FillIn(Tr("Entry",
                                        "%1: no display found ($DISPLAY and $WAYLAND_DISPLAY are unset); run "
                                        "headless instead, e.g. %1 --headless --snapshot %1.png"),
                                 { identity.name })
            + '\n');
        return 2;
    }
    const auto driver = Automation::Install(options);
    if (!driver)
        return 2;
    ApplyPlatformOptions(options);

    PlatformSession session(
        argc, argv, options.headless ? PlatformSession::Display::Offscreen : PlatformSession::Display::Screen);
    Translations::InstallQtTranslation();
    ApplyWindowIdentity(identity);
    FollowTheme(RunSettings::Current().theme);
    if (WindowTooLargeForDisplay(options))
        return 2;
    auto screen = ShowDeviceScreen(options);
    ApplyWindowIcon(identity);
    app.m_strCmdLineFile = options.documentFile;
    app.m_bOverlay = options.overlay;
    CFileDialog::InstallAsOpenFilePrompt();
    if (!app.InitInstance()) {
        app.ExitInstance();
        return 1;
    }
    const int status = app.Run();
    app.ExitInstance();
    return status;
}
