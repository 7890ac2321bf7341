#pragma once

#include <QDBusConnection>

#include <functional>
#include <optional>

// The desktop's preference of a light or a dark style, as the XDG desktop portal's settings
// (org.freedesktop.appearance color-scheme) give it on the session bus. The portal is never
// started for it: where none runs, or there is no bus, there is no answer and nothing is said.
namespace DesktopColourScheme {

enum class Preference { None, Dark, Light };

// The portal's value: 1 prefers dark, 2 light, anything else states no preference.
Preference FromValue(unsigned value);

// What the portal answers now (its ReadOne, else the older Read); nullopt without a portal.
std::optional<Preference> Read(const QDBusConnection& bus = QDBusConnection::sessionBus());

// From now on, calls `changed` from the event loop with each preference the portal announces.
void Follow(std::function<void(Preference)> changed, const QDBusConnection& bus = QDBusConnection::sessionBus());

}
