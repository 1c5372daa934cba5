#!/usr/bin/env bash
# Makes the module's sounds: 16-bit mono PCM WAV at 22,050 Hz, plain RIFF.
# The spoken ones say their own name in Polish (espeak-ng), trimmed of
# silence and levelled with sox; the two pings are tones made with sox, a
# bright rising one for a right answer and a low falling one for a wrong one.
# Each stays shorter than the wait before the next sound cuts it: the
# instruction at most 2.5 s, the pings at most 1 s, the rest at most 1.8 s.
#
# The WAVs are committed, so the build needs neither tool; rerun this only to
# change a sound (apt-get install espeak-ng sox).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

format=(-r 22050 -c 1 -b 16 -e signed-integer)

speak() {  # text, file, longest seconds
    espeak-ng -v pl -s 165 -w "$tmp/raw.wav" "$1"
    sox -D "$tmp/raw.wav" "${format[@]}" "$2" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
        pad 0.05 0.05 norm -1
    check "$2" "$3"
}

tone() {  # file, longest seconds, then "kind frequency seconds" per note
    local file=$1 longest=$2
    shift 2
    local notes=()
    while (($#)); do
        local note="$tmp/note${#notes[@]}.wav"
        sox -D -n "${format[@]}" "$note" synth "$3" "$1" "$2" fade q 0.005 "$3" "$(awk "BEGIN { print $3 * 0.7 }")"
        notes+=("$note")
        shift 3
    done
    sox -D "${notes[@]}" "${format[@]}" "$file" norm -3
    check "$file" "$longest"
}

check() {  # file, longest seconds
    local seconds
    seconds=$(soxi -D "$1")
    if awk "BEGIN { exit !($seconds > $2) }"; then
        echo "$1 lasts $seconds s, more than $2 s" >&2
        exit 1
    fi
    echo "$1: $seconds s"
}

speak "Proszę wpisać brakujące litery." "Proszę wpisać brakujące litery.wav" 2.5
speak "Proszę poprawić." "proszę poprawić.wav" 1.8
speak "Prawidłowe wykonanie." "prawidłowe wykonanie.wav" 1.8
speak "Minął czas." "minął czas.wav" 1.8
tone "_ping_dobrze.wav" 1.0 sine 1318.5 0.12 sine 1760 0.35
tone "_ping_zle.wav" 1.0 triangle 247 0.18 triangle 185 0.40
