/*
 * Turns the theme setting into palettes for ScreenStyle: none or one for a fixed theme, and for
 * the system theme a new one whenever the desktop's preference is reported.
 */
#include "platform/entry/DesktopTheme.h"

#include "platform/gdi/Palette.h"
#include "platform/session/DesktopColourScheme.h"
#include "platform/window/ScreenStyle.h"

namespace {

const Palette& PaletteFor(DesktopColourScheme::Preference preference)
{
    return preference == DesktopColourScheme::Preference::Dark ? Palette::Dark() : Palette::Light();
}

}

void FollowTheme(RunSettings::Theme theme)
{
    switch (theme) {
    case RunSettings::Theme::Light:
        return;
    case RunSettings::Theme::Dark:
        ScreenStyle::Apply(Palette::Dark());
        return;
    case RunSettings::Theme::System:
        // Read may yield no preference; the palette then stays as it is until Follow reports one.
        if (const auto preference = DesktopColourScheme::Read())
            ScreenStyle::Apply(PaletteFor(*preference));
        DesktopColourScheme::Follow(
            [](DesktopColourScheme::Preference preference) { ScreenStyle::Apply(PaletteFor(preference)); });
        return;
    }
}
