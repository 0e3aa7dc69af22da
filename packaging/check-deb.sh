#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
#
# Checks a built quorb .deb: lintian finds nothing in it or in its debug symbols' package,
# its metadata files validate, its contents and dependencies are as they should be, its
# programs are stripped with their symbols beside it, and it installs into a fresh dpkg root
# and removes cleanly.
# Usage: check-deb.sh FILE.deb  (quorb-dbgsym_*.ddeb beside it)
set -euo pipefail
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

version=$(dpkg-deb -f "$deb" Version)
architecture=$(dpkg-deb -f "$deb" Architecture)
ddeb="$(dirname "$deb")/quorb-dbgsym_${version}_${architecture}.ddeb"
[ -s "$ddeb" ] || { echo "no debug symbols' package beside it: $ddeb"; exit 1; }

# Debian's own checker: any error or warning fails (an override needs its reason beside it).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" "$ddeb"

dpkg-deb -x "$deb" "$work/contents"
dpkg-deb -x "$ddeb" "$work/debug"
desktop-file-validate "$work"/contents/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/contents/usr/share/metainfo/org.example.Quorb.metainfo.xml

expect=(
    usr/bin/Quorb usr/bin/QuorbLarge usr/bin/QuorbTrainer
    usr/share/applications/org.example.Quorb.desktop usr/share/applications/org.example.QuorbLarge.desktop
    usr/share/applications/org.example.QuorbTrainer.desktop
    usr/share/icons/hicolor/32x32/apps/org.example.QuorbTrainer.png
    usr/share/icons/hicolor/256x256/apps/org.example.QuorbTrainer.png
    usr/share/metainfo/org.example.Quorb.metainfo.xml
    usr/share/mime/packages/org.example.QuorbTrainer.xml
    usr/share/icons/hicolor/32x32/apps/org.example.Quorb.png
    usr/share/icons/hicolor/256x256/apps/org.example.Quorb.png
    usr/share/doc/quorb/copyright usr/share/doc/quorb/changelog.gz
    usr/share/man/man1/Quorb.1.gz usr/share/man/man1/QuorbLarge.1.gz usr/share/man/man1/QuorbTrainer.1.gz
)
for code in NUTL NUWL NUTR NLTL NLWL NLTR NDTL NDWL NDTR; do
    expect+=("usr/share/quorb/pictures/$code.bmp")
done
for file in "${expect[@]}"; do
    [ -s "$work/contents/$file" ] || { echo "missing from the package: $file"; exit 1; }
done

# Each program stripped, its symbols in the debug package under its build ID.
for program in Quorb QuorbLarge QuorbTrainer; do
    binary="$work/contents/usr/bin/$program"
    if readelf -S --wide "$binary" | grep -qE ' \.(symtab|debug_[a-z]+) '; then
        echo "$program is not stripped"
        exit 1
    fi
    id=$(readelf -n "$binary" | sed -n 's/^ *Build ID: *//p')
    [ -n "$id" ] || { echo "$program has no build ID"; exit 1; }
    symbols="$work/debug/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
    readelf -S --wide "$symbols" 2>/dev/null | grep -q ' \.debug_info ' ||
        { echo "no debug symbols for $program (build ID $id) in $(basename "$ddeb")"; exit 1; }
done
grep -qx "Depends: quorb (= $version)" <(dpkg-deb -f "$ddeb")
# A crash report can be read: with the debug package, gdb finds each program's main() in
# its source.
mkdir -p "$work/both"
dpkg-deb -x "$deb" "$work/both" && dpkg-deb -x "$ddeb" "$work/both"
for program in Quorb QuorbLarge QuorbTrainer; do
    where=$(gdb -nx -batch -ex "set debug-file-directory $work/both/usr/lib/debug" \
        -ex "file $work/both/usr/bin/$program" -ex 'info line main' 2>/dev/null)
    grep -qE '^Line [0-9]+ of ".*/main\.cpp"' <<<"$where" ||
        { echo "gdb cannot place main() of $program with the debug symbols: $where"; exit 1; }
done

# The changelog's newest entry is the package's version; every licence text ships.
logged=$(zcat "$work/contents/usr/share/doc/quorb/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || { echo "the changelog is at $logged, the package at $version"; exit 1; }
for text in "$(dirname "$0")"/../LICENSES/*.txt; do
    licence=$(basename "$text" .txt)
    grep -qx "License: $licence" "$work/contents/usr/share/doc/quorb/copyright" ||
        { echo "the copyright file has no paragraph for $licence"; exit 1; }
done

# Each manual page renders without a complaint and names its program for whatis.
for program in Quorb QuorbLarge QuorbTrainer; do
    page="$work/contents/usr/share/man/man1/$program.1.gz"
    complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$complaints" ] || { echo "the manual page of $program: $complaints"; exit 1; }
    lexgrog "$page" | grep -q "\"$program - " || { echo "no whatis line in $program.1"; exit 1; }
done

grep -qx 'Path=/usr/share/quorb/pictures' "$work/contents/usr/share/applications/org.example.Quorb.desktop"
grep -qx 'Path=/usr/share/quorb/pictures' "$work/contents/usr/share/applications/org.example.QuorbTrainer.desktop"

# The trainer opens its assignment and result files: its entry names their types and takes a
# file, and a MIME database built from the package's types knows both suffixes.
trainer_entry="$work/contents/usr/share/applications/org.example.QuorbTrainer.desktop"
grep -qx 'Exec=QuorbTrainer %f' "$trainer_entry"
grep -qx 'MimeType=application/x-quorb-assignment;application/x-quorb-result;' "$trainer_entry"
xmllint --noout "$work/contents/usr/share/mime/packages/org.example.QuorbTrainer.xml"
mkdir -p "$work/mime/packages"
cp "$work/contents/usr/share/mime/packages/org.example.QuorbTrainer.xml" "$work/mime/packages/"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime"
for kind in assignment result; do
    grep -q "^[0-9]*:application/x-quorb-$kind:\*\.quorb-$kind\$" "$work/mime/globs2" ||
        { echo "the MIME database does not know *.quorb-$kind"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6sql6 libqt6sql6-sqlite libqt6charts6 libstdc++6 libc6; do
    grep -q "$library" <<<"$depends" || { echo "no dependency on $library"; exit 1; }
done

# Install into an empty dpkg root (its dependencies are the host's business), then remove.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >/dev/null 2>&1
for file in "${expect[@]}"; do
    [ -e "$root/$file" ] || { echo "not installed: $file"; exit 1; }
done
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null --purge quorb >/dev/null 2>&1
left=""
[ ! -d "$root/usr" ] || left=$(find "$root/usr" -type f | head -5)
[ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; exit 1; }
echo "1 passed, 0 failed"
