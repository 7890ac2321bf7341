#!/bin/sh
# Runs lupdate over the sources into the .ts files named: the texts of Tr(CONTEXT, TEXT) and
# TR_NOOP(CONTEXT, TEXT), without source locations, dropping texts the sources no longer have.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# lupdate's parser warns of every class defined out of its header; it says nothing of the texts.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$lupdate" -silent -locations none -no-obsolete -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TR_NOOP \
    app view dialogs scales measure settings platform -ts "$@" 2>"$log" || { cat "$log" >&2; exit 1; }
grep -v 'Ignoring definition of undeclared qualified class' "$log" >&2 || true
