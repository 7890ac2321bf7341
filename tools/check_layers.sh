#!/bin/sh
# Fails on an include that runs up a layer or sideways between folders of one layer, and on
# Qt or system headers outside platform/. The build's include paths stop most of these; this
# check also catches the ones a relative path or a test's wider include path would let by.
#   sh tools/check_layers.sh [ROOT]
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The folders each folder may include, besides itself (the CMake link lists, flattened).
allowed() {
    case $1 in
    platform/core) echo "" ;;
    platform/gdi | platform/files | platform/sound | platform/sensor | platform/session) echo "platform/core" ;;
    platform/registry) echo "platform/core platform/files" ;;
    platform/window) echo "platform/core platform/gdi" ;;
    platform/overlay) echo "platform/core platform/gdi platform/window" ;;
    platform/dialogs) echo "platform/core platform/gdi platform/window" ;;
    platform/automation) echo "platform/core platform/gdi platform/window platform/dialogs" ;;
    platform/entry) echo "platform/core platform/gdi platform/window platform/dialogs platform/automation
        platform/registry platform/files platform/sound platform/sensor platform/session" ;;
    settings) echo "platform/core platform/registry platform/files" ;;
    dialogs) echo "settings res platform/core platform/gdi platform/registry platform/files platform/window platform/dialogs" ;;
    measure) echo "settings res platform/core platform/gdi platform/registry platform/files platform/sound platform/sensor" ;;
    scales) echo "settings res platform/core platform/gdi platform/registry platform/files" ;;
    view) echo "scales measure dialogs settings res platform/core platform/gdi platform/registry platform/files platform/sound
        platform/window platform/dialogs platform/sensor platform/overlay platform/session" ;;
    app) echo "view scales measure dialogs settings res platform/core platform/gdi platform/registry platform/files platform/sound
        platform/window platform/dialogs platform/sensor platform/overlay platform/session platform/automation platform/entry" ;;
    res) echo "" ;;
    *) echo "?" ;;
    esac
}

# The folder an included path names: platform/X for the platform, else the first component.
folder_of() {
    case $1 in
    platform/*/*) echo "$1" | cut -d/ -f1-2 ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
    esac
}

status=0
for source in $(find app view scales measure dialogs settings platform res -name '*.h' -o -name '*.cpp' | sort); do
    own=$(folder_of "$source")
    permitted=$(allowed "$own")
    if [ "$permitted" = "?" ]; then
        echo "$source: the folder $own has no place in the layers" >&2
        status=1
        continue
    fi
    grep -n '^#include' "$source" | while IFS= read -r line; do
        number=${line%%:*}
        target=$(echo "$line" | sed -n 's/.*#include *"\([^"]*\)".*/\1/p')
        system=$(echo "$line" | sed -n 's/.*#include *<\([^>]*\)>.*/\1/p')
        if [ -n "$system" ]; then
            case $own:$system in
            platform/*) ;;
            *:Q* | *:sndfile* | *:alsa/* | *:unistd.h | *:sys/* | *:fcntl.h)
                echo "$source:$number: <$system> belongs in platform/ only" ;;
            esac
            continue
        fi
        to=$(folder_of "$target")
        [ -z "$to" ] && { echo "$source:$number: \"$target\" names no folder"; continue; }
        [ "$to" = "$own" ] && continue
        case " $(echo $permitted) " in
        *" $to "*) ;;
        *) echo "$source:$number: $own may not include $target" ;;
        esac
    done
done >"${TMPDIR:-/tmp}/gradix-layers.$$"
if [ -s "${TMPDIR:-/tmp}/gradix-layers.$$" ]; then
    cat "${TMPDIR:-/tmp}/gradix-layers.$$" >&2
    status=1
fi
rm -f "${TMPDIR:-/tmp}/gradix-layers.$$"
# The platform serves any application: the application's name reaches it only at start-up.
if grep -ril gradix platform; then
    echo "platform/ names the application (above); pass it in through AppIdentity" >&2
    status=1
fi
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
