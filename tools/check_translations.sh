#!/bin/sh
# The translation files hold every text the sources mark, and no shown text is left unmarked:
# 1. lupdate, run over the sources into a copy of each i18n/*.ts, changes nothing in it;
# 2. the po files hold the desktop entry's, the AppStream data's, the manual page's and the start
#    picture's texts, and each language of po/LINGUAS has its start picture;
# 3. no literal reaches a drawing, a control, a menu, a message or standard error without Tr or TR_NOOP.
#   sh tools/check_translations.sh [SOURCE_DIR]
set -eu
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

cp "$root"/i18n/gradix_*.ts "$work/"
sh "$root/tools/extract_texts.sh" "$work"/gradix_*.ts 2>"$work/lupdate.log" || { cat "$work/lupdate.log" >&2; exit 1; }
for shipped in "$root"/i18n/gradix_*.ts; do
    if ! cmp -s "$shipped" "$work/$(basename "$shipped")"; then
        echo "${shipped#"$root"/}: not what lupdate makes of the sources; run sh tools/update_translations.sh" >&2
        diff "$shipped" "$work/$(basename "$shipped")" | head -20 >&2
        status=1
    fi
done

# The desktop entry's and the AppStream data's texts: po/gradix.pot as xgettext makes it, and
# every po/CODE.po with the same texts.
xgettext --from-code=UTF-8 --package-name=gradix --no-location -o "$work/gradix.pot" \
    "$root/packaging/org.orlenby.Gradix.desktop" "$root/packaging/org.orlenby.Gradix.metainfo.xml"
if ! diff -I 'POT-Creation-Date' "$root/po/gradix.pot" "$work/gradix.pot" >&2; then
    echo "po/gradix.pot: not what xgettext makes of the packaging; run sh tools/update_po.sh" >&2
    status=1
fi
for code in $(cat "$root/po/LINGUAS"); do
    msgcmp --use-untranslated "$root/po/$code.po" "$root/po/gradix.pot" || status=1
done

# The manual page's texts: po/man/gradix.pot and every po/man/CODE.po as po4a makes them of the
# page, one for each code in po/LINGUAS, and each @NAME@ the build fills in kept in its translation.
mkdir -p "$work/man/po/man" "$work/man/packaging"
cp "$root"/po/man/* "$work/man/po/man/"
cp "$root/packaging/gradix.1.in" "$work/man/packaging/"
(cd "$work/man" && po4a --quiet --no-translations po/man/po4a.cfg) || status=1
for file in "$root"/po/man/gradix.pot "$root"/po/man/*.po; do
    if ! diff -I 'POT-Creation-Date' "$file" "$work/man/po/man/$(basename "$file")" >&2; then
        echo "${file#"$root"/}: not what po4a makes of packaging/gradix.1.in; run sh tools/update_po.sh" >&2
        status=1
    fi
done
# A page whose texts are all untranslated reads as the English one: the page's markup survives
# po4a's round trip, so no translation starts from a text the English page does not show.
(cd "$work/man" && po4a-translate --format man --master packaging/gradix.1.in --po po/man/gradix.pot \
    --localized "$work/untranslated.1" --keep 0 --master-charset UTF-8 --localized-charset UTF-8 >/dev/null 2>&1) ||
    status=1
sed 's/@[A-Z_]*@/2000-01-01/g' "$root/packaging/gradix.1.in" | mandoc -Tutf8 >"$work/english.txt" || status=1
sed 's/@[A-Z_]*@/2000-01-01/g' "$work/untranslated.1" | mandoc -Tutf8 >"$work/untranslated.txt" || status=1
if ! diff "$work/english.txt" "$work/untranslated.txt" >&2; then
    echo "packaging/gradix.1.in: po4a changes what the page shows; write the markup it keeps" >&2
    status=1
fi
for code in $(cat "$root/po/LINGUAS"); do
    [ -e "$root/po/man/$code.po" ] || { echo "po/man/$code.po is missing; run sh tools/update_po.sh" >&2; status=1; }
done
for po in "$root"/po/man/*.po; do
    code=$(basename "$po" .po)
    grep -qx "$code" "$root/po/LINGUAS" || { echo "po/man/$code.po: $code is not in po/LINGUAS" >&2; status=1; }
    msgcmp --use-untranslated "$po" "$root/po/man/gradix.pot" || status=1
    # shellcheck disable=SC2016 # the variables belong to the inner shell
    msggrep --msgid -E -e '@[A-Z_]+@' "$po" | msgexec sh -c '
        places() { grep -o "@[A-Z_]*@" | sort; }
        translation=$(cat)
        [ -z "$translation" ] || [ "$(printf %s "$translation" | places)" = "$(printf %s "$MSGEXEC_MSGID" | places)" ] ||
            { echo "'"${po#"$root"/}"': \"$translation\" does not keep the @NAME@ of \"$MSGEXEC_MSGID\"" >&2; exit 1; }' ||
        status=1
done

# The start picture's texts: po/picture/gradix-picture.pot as the script's gettext calls make it,
# every language of po/LINGUAS with its po file and its picture, and the menu's words in the
# picture as the program's menu shows them.
lconvert=${LCONVERT:-/usr/lib/qt6/bin/lconvert}
# A text's translation in a po file, the header left out.
translation_of() { # po-file msgid
    # shellcheck disable=SC2016 # the variable belongs to msgexec's shell
    msggrep --msgid -E -e "^$2\$" "$1" | msgexec sh -c '[ -z "$MSGEXEC_MSGID" ] || cat'
}
sh "$root/tools/extract_picture_texts.sh" "$work/gradix-picture.pot"
if ! diff -I 'POT-Creation-Date' "$root/po/picture/gradix-picture.pot" "$work/gradix-picture.pot" >&2; then
    echo "po/picture/gradix-picture.pot: not what xgettext makes of tools/make_start_picture.sh; run sh tools/update_po.sh" >&2
    status=1
fi
for code in $(cat "$root/po/LINGUAS"); do
    po="$root/po/picture/$code.po"
    [ -e "$po" ] || { echo "po/picture/$code.po is missing; run sh tools/update_po.sh" >&2; status=1; continue; }
    msgcmp --use-untranslated "$po" "$root/po/picture/gradix-picture.pot" || status=1
    [ -e "$root/res/images-$code.jpg" ] ||
        { echo "res/images-$code.jpg is missing; run sh tools/make_start_picture.sh $code" >&2; status=1; }
    "$lconvert" -i "$root/i18n/gradix_$code.ts" -o "$work/program-$code.po" || { status=1; continue; }
    msggrep --msgctxt -E -e "^Menu[|]\$" "$work/program-$code.po" >"$work/menu-$code.po"
    for word in Options Calibrate; do
        menu=$(translation_of "$work/menu-$code.po" "$word")
        picture=$(translation_of "$po" "$word")
        [ "$picture" = "$menu" ] || {
            echo "po/picture/$code.po: \"$word\" is \"$picture\", the menu's is \"$menu\"; translate it so and redraw the picture" >&2
            status=1
        }
    done
done
for po in "$root"/po/picture/*.po; do
    code=$(basename "$po" .po)
    grep -qx "$code" "$root/po/LINGUAS" || { echo "po/picture/$code.po: $code is not in po/LINGUAS" >&2; status=1; }
done

# The calls that show a text given as a literal; a line that marks it passes.
shown='DrawText\("|DrawnButton::Draw\(.*, "|ShowMessage\("|AfxMessageBox\("|AddString\([A-Z_]+, "|KeepAwake::Hold\("'
shown="$shown"'|(QPushButton|DialogCaption|AddButton|setText|setNameFilter|setWindowTitle|setPlaceholderText)\(QStringLiteral\("[A-Za-z]'
shown="$shown"'|\{ Kind::[A-Za-z]+, [A-Z_0-9]+, "[^"]|\{ IDM_[A-Z_]+, "|\{ "[A-Z][a-z]+( [a-z]+)*", *\{'
# A drawn control's label, where the call is broken over lines: the literal before its margin.
shown="$shown"'|"[^"]+", (DrawnButton::)?k[A-Za-z]*Margin\)'
# What standard error and the command line say (a one-line diagnostic, an option's error, a
# failed step or a reason inside one): a literal with a word in it.
shown="$shown"'|(std::cerr|fprintf\(stderr,|Fail\(err,|FailLine\([a-zA-Z]+,|error = |Say(Once)?\(|Complain\(|Refuse\([a-z]+,|Failed(With)?\()[^"]*"[^"]*[A-Za-z]{3,}'
cd "$root"
grep -rnE "$shown" app view dialogs scales measure settings platform --include='*.cpp' --include='*.h' |
    grep -vE 'Tr\(|TR_NOOP\(' |
    # The document template's names are no words to translate.
    grep -vE 'AddString\(IDR_MAINFRAME, "Gradix' >"$work/unmarked" || true
if [ -s "$work/unmarked" ]; then
    echo "shown without Tr or TR_NOOP:" >&2
    cat "$work/unmarked" >&2
    status=1
fi
[ $status -eq 0 ] && echo "translations: every marked text in each i18n/*.ts and each po file, a start picture for each language, no shown literal unmarked"
exit $status
