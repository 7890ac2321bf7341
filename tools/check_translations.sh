#!/bin/sh
# The translation files hold every text the sources mark, and no shown text is left unmarked:
# 1. lupdate, run over the sources into a copy of each i18n/*.ts, changes nothing in it;
# 2. the po files hold the desktop entry's and the AppStream data's texts;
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
[ $status -eq 0 ] && echo "translations: every marked text in each i18n/*.ts, no shown literal unmarked"
exit $status
