#!/bin/sh
# Writes the start picture's texts, as tools/make_start_picture.sh marks them with gettext, to
# the pot file named, with their notes to translators and in UTF-8.
#   sh tools/extract_picture_texts.sh OUTPUT.pot
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
xgettext --language=Shell --from-code=UTF-8 --package-name=gradix --no-location --add-comments=TRANSLATORS: \
    -o "$1" "$root/tools/make_start_picture.sh"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$1"
