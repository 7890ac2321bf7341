#!/bin/sh
# Brings po/gradix.pot and every po/CODE.po up to date with the desktop entry and the AppStream
# data, po/man/gradix.pot and every po/man/CODE.po with the manual page, and
# po/picture/gradix-picture.pot and every po/picture/CODE.po with the start picture's texts,
# keeping their translations. A new language: add its code to po/LINGUAS, then run this; once
# po/picture/CODE.po is translated, sh tools/make_start_picture.sh CODE draws res/images-CODE.jpg.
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

# The start picture's texts, looked up by tools/make_start_picture.sh; the pot says UTF-8, so
# that a new language's file starts in it.
sh tools/extract_picture_texts.sh po/picture/gradix-picture.pot
for code in $(cat po/LINGUAS); do
    if [ -e "po/picture/$code.po" ]; then
        msgmerge --quiet --update --no-fuzzy-matching --backup=none "po/picture/$code.po" po/picture/gradix-picture.pot
    else
        msginit --no-translator --locale="$code.UTF-8" --input=po/picture/gradix-picture.pot \
            --output-file="po/picture/$code.po"
    fi
done
