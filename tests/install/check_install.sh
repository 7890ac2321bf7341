#!/bin/sh
# Checks of the installed tree: the desktop entry, the AppStream data and the manuals pass their
# validators without a remark, and an install into a scratch DESTDIR holds exactly the expected
# files and runs from its link with its data found.
#   sh check_install.sh desktop FILE | metainfo FILE | manual FILE | translated_manual FILE
#   sh check_install.sh install BUILD_DIR DESTDIR
#   sh check_install.sh tree DESTDIR EXPECTED_LIST
#   sh check_install.sh picture DESTDIR BUILT_PROGRAM
#   sh check_install.sh translated_picture DESTDIR
set -eu

prefix=/usr/local

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing; 'sh tools/gradix.sh test' installs it"
}

# Runs a validator that must exit 0 and say nothing but "passed"-style lines.
quiet_validator() { # pattern-of-allowed-lines command...
    allowed=$1
    shift
    need "$1"
    status=0
    output=$("$@" 2>&1) || status=$?
    remarks=$(printf '%s\n' "$output" | grep -Ev "$allowed" || true)
    [ "$status" -eq 0 ] && [ -z "$remarks" ] || fail "$* (status $status):
$output"
}

snapshot() { # program picture [option...]
    program=$1 picture=$2
    shift 2
    "$program" --headless --registry "$work/registry.reg" --snapshot "$picture" "$@" ||
        fail "$program --headless --snapshot $picture $* exited $?"
}

command=$1
shift
case "$command" in
desktop)
    quiet_validator '^$' desktop-file-validate "$1"
    ;;
metainfo)
    # Pedantic remarks and infos are advice; errors and warnings fail.
    quiet_validator '^$|^[IP]: |^ |Validation was successful' appstreamcli validate --no-net "$1"
    ;;
manual)
    quiet_validator '^$' mandoc -Tlint "$1"
    ;;
translated_manual)
    # po4a lays out the translated paragraphs itself, so the style remarks on a generated file's
    # line lengths and blanks are left out; every warning and error fails as for the English page.
    quiet_validator '^$' mandoc -Tlint -W warning "$1"
    ! grep -n '@[A-Za-z_]*@' "$1" || fail "$1 keeps a placeholder the build should have filled in"
    # groff, as man runs it, breaks every line: in Chinese only where the build marked it.
    need preconv
    need groff
    remarks=$(preconv "$1" | groff -man -Tutf8 -z 2>&1) && [ -z "$remarks" ] || fail "groff on $1:
$remarks"
    ;;
install)
    rm -rf "$2"
    DESTDIR="$2" cmake --install "$1" --prefix "$prefix" >/dev/null
    ;;
tree)
    destdir=$1
    actual=$(cd "$destdir" && find . \( -type f -o -type l \) | sed "s|^\./${prefix#/}/||" | LC_ALL=C sort)
    expected=$(grep -v '^#' "$2" | LC_ALL=C sort)
    [ "$actual" = "$expected" ] || fail "installed files differ from $2:
$(printf '%s\n' "$expected" >"$destdir.expected"; printf '%s\n' "$actual" | diff "$destdir.expected" - || true)"
    link=$(readlink "$destdir$prefix/bin/gradix")
    [ "$link" = ../lib/gradix/gradix ] || fail "bin/gradix links to '$link', not ../lib/gradix/gradix"
    ;;
picture)
    destdir=$1 built=$2
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    snapshot "$destdir$prefix/bin/gradix" "$work/installed.png"
    snapshot "$built" "$work/built.png"
    cmp -s "$work/installed.png" "$work/built.png" ||
        fail "the installed program's start screen differs from the built program's"
    # Without its data beside it the program shows a white start screen, so the match above
    # means the link led the installed program to its picture.
    mkdir "$work/alone"
    cp "$destdir$prefix/lib/gradix/gradix" "$work/alone/"
    snapshot "$work/alone/gradix" "$work/alone.png"
    ! cmp -s "$work/alone.png" "$work/installed.png" ||
        fail "a program without images.jpg draws the same start screen; the check proves nothing"
    # The translations lie beside the program too: through the link it finds its German.
    "$destdir$prefix/bin/gradix" --help --lang de | grep -q '^Aufruf: gradix' ||
        fail "the installed program found no German translation beside it"
    ;;
translated_picture)
    # A German run shows images-de.jpg from beside the program; a copy of the program whose
    # folder holds the German translation but no picture of its own shows images.jpg instead.
    lib=$1$prefix/lib/gradix
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    snapshot "$1$prefix/bin/gradix" "$work/english.png"
    snapshot "$1$prefix/bin/gradix" "$work/german.png" --lang de
    ! cmp -s "$work/german.png" "$work/english.png" || fail "the German start screen is the English one"
    mkdir "$work/alone"
    cp "$lib/gradix" "$lib/gradix_de.qm" "$lib/images.jpg" "$work/alone/"
    snapshot "$work/alone/gradix" "$work/fallback.png" --lang de
    ! cmp -s "$work/fallback.png" "$work/german.png" ||
        fail "German without images-de.jpg draws what German with it draws; the check proves nothing"
    cp "$lib/images-de.jpg" "$work/alone/images.jpg"
    snapshot "$work/alone/gradix" "$work/fallback-german.png" --lang de
    cmp -s "$work/fallback-german.png" "$work/german.png" ||
        fail "German without images-de.jpg does not show images.jpg, or German with it shows another picture"
    ;;
*)
    fail "unknown check '$command'"
    ;;
esac
