#!/bin/sh
# Makes the three measurement sounds in res/: short, distinct tones, 16-bit mono WAV at 22050 Hz.
#   right.wav  an accepted tap: a bright rising two-tone chirp
#   wrong.wav  a refused tap or an undo: two soft, low, falling tones
#   End.wav    the measurement complete: a rising three-note arpeggio
# Needs sox. Run from anywhere: tools/make_sounds.sh
set -eu

res="$(cd "$(dirname "$0")/../res" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# tone FILE SECONDS WAVE FREQUENCY VOLUME: one note with a short attack and a gentle release.
tone() {
    sox -D -n -r 22050 -b 16 -c 1 "$1" synth "$2" "$3" "$4" vol "$5" fade q 0.008 "$2" 0.05
}

tone "$work/r1.wav" 0.07 sine 1319 0.5
tone "$work/r2.wav" 0.11 sine 1976 0.5
sox -D "$work/r1.wav" "$work/r2.wav" "$res/right.wav"

tone "$work/w1.wav" 0.14 triangle 311 0.6
tone "$work/w2.wav" 0.18 triangle 233 0.6
sox -D "$work/w1.wav" "$work/w2.wav" "$res/wrong.wav" lowpass 1500

tone "$work/e1.wav" 0.09 sine 1047 0.45
tone "$work/e2.wav" 0.09 sine 1319 0.45
tone "$work/e3.wav" 0.18 sine 1568 0.45
sox -D "$work/e1.wav" "$work/e2.wav" "$work/e3.wav" "$res/End.wav"
