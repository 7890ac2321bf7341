/*
 * Turns the kind of desktop into a sentence telling the user how to keep the overlay on top, or
 * into an empty string where no advice is due. The KDE case also writes a rule file on each call,
 * and its sentence names that file, or gives the manual steps when writing failed.
 */
#include "platform/overlay/OnTopAdvice.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/Translate.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A rule as KWin's Window Rules export one: force "keep above" on the window of this
// application id and exact title.
std::string KWinRule(const std::string& title)
{
    const std::string& appId = AppIdentity::Current().desktopFileId;
    // The title serves as group name, description and match: "Ruler" gives [Ruler], "Ruler stays
    // on top" and title=Ruler.
    return "[" + title + "]\nDescription=" + title + " stays on top\nabove=true\naboverule=2\n" + "title=" + title
        + "\ntitlematch=1\nwmclass=" + appId + "\nwmclassmatch=1\n";
}

// The rule file's path, or empty when it could not be written.
std::string WriteKWinRule(const std::string& title)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/"
        + QString::fromStdString(AppIdentity::Current().configFolder);
    const QString path = folder + "/overlay.kwinrule";
    QSaveFile file(path);
    // The folder must exist before the open, since QSaveFile puts its temporary file there.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray::fromStdString(KWinRule(title)));
    // Errors from the write surface here, and a failed commit leaves an earlier rule file as it
    // was.
    return file.commit() ? path.toStdString() : std::string();
}

std::string KdeAdvice(const std::string& title)
{
    const std::string path = WriteKWinRule(title);
    if (path.empty())
        return FillIn(Tr("Overlay",
                          "To keep it on top: System Settings > Window Management > Window Rules > Add New, "
                          "title \"%1\", Keep above: Force."),
            { title });
    return FillIn(
        Tr("Overlay", "To keep it on top: System Settings > Window Management > Window Rules > Import, and choose %1."),
        { path });
}

}

std::string OnTopAdvice(OverlayDesktop desktop, const std::string& title)
{
    switch (desktop) {
    case OverlayDesktop::None:
    case OverlayDesktop::X11:
        return {};
    case OverlayDesktop::KdeWayland:
        return KdeAdvice(title);
    case OverlayDesktop::GnomeWayland:
        return Tr("Overlay", "To keep it on top: press Alt+Space on it and choose Always on Top.");
    case OverlayDesktop::SwayWayland:
        // The config line stays outside Tr so that no translation alters it; ^ and $ make sway
        // match the whole title.
        return Tr("Overlay", "To keep it above tiled windows, add to sway's config: ") + "for_window [app_id=\""
            + AppIdentity::Current().desktopFileId + "\" title=\"^" + title + "$\"] floating enable, sticky enable";
    case OverlayDesktop::OtherWayland:
        break;
    }
    return Tr("Overlay", "This desktop decides what stays on top; it may cover the overlay.");
}
