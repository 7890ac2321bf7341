#!/bin/sh
# Brings po/gradix.pot and every po/CODE.po up to date with the desktop entry and the AppStream
# data, and po/man/gradix.pot and every po/man/CODE.po with the manual page, keeping their
# translations. A new language: add its code to po/LINGUAS, then run this.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
xgettext --from-code=UTF-8 --package-name=gradix --no-location -o po/gradix.pot \
    packaging/org.orlenby.Gradix.desktop packaging/org.orlenby.Gradix.metainfo.xml
for code in $(cat po/LINGUAS); do
    if [ -e "po/$code.po" ]; then
        msgmerge --quiet --update --no-fuzzy-matching --backup=none "po/$code.po" po/gradix.pot
    else
        msginit --no-translator --locale="$code.UTF-8" --input=po/gradix.pot --output-file="po/$code.po"
    fi
done

# The manual page: po4a finds the languages by their files in po/man, so a new one starts there.
po4a --quiet --no-translations po/man/po4a.cfg
for code in $(cat po/LINGUAS); do
    [ -e "po/man/$code.po" ] ||
        msginit --no-translator --locale="$code.UTF-8" --input=po/man/gradix.pot --output-file="po/man/$code.po"
done
po4a --quiet --no-translations po/man/po4a.cfg
