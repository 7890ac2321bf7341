#!/bin/sh
# Brings every i18n/gradix_*.ts up to date with the texts marked in the sources (Tr and TR_NOOP),
# keeping their translations. A new language: sh tools/update_translations.sh CODE (nl, pt_PT).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
for code in "$@"; do
    [ -e "i18n/gradix_$code.ts" ] ||
        printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' \
            "$code" >"i18n/gradix_$code.ts"
done
sh tools/extract_texts.sh i18n/gradix_*.ts
