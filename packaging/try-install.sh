#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
#
# Installs the .deb on this machine with apt-get, starts both programs the way their
# desktop entries do, reads each manual page with man, then removes the package and checks
# that nothing stays.
# Usage: try-install.sh FILE.deb  (as root)
set -euo pipefail
deb=$(realpath "$1")
command -v man >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends man-db
# Minimal images tell dpkg to leave /usr/share/man out (path-exclude in /etc/dpkg/dpkg.cfg.d/),
# which would drop our pages too: say so, and take ours in for this install.
options=()
if grep -qsE '^path-exclude[= ]/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
    echo "dpkg on this machine leaves /usr/share/man out; installing with quorb's manual pages"
    # The folder as well as the pages: an excluded folder is not made for what it holds.
    options=(-o 'DPkg::Options::=--path-include=/usr/share/man/man1'
        -o 'DPkg::Options::=--path-include=/usr/share/man/man1/Quorb*')
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${options[@]}" "$deb"
for program in Quorb QuorbLarge QuorbTrainer; do
    page=$(MANWIDTH=80 man "$program" 2>&1) || { echo "man $program: $page"; exit 1; }
    grep -qE "^ *$program +- " <<<"$page" || { echo "man $program does not show its page"; exit 1; }
done
grep -q 'history.sqlite' <<<"$(MANWIDTH=80 man QuorbTrainer)" || { echo "man QuorbTrainer names no history"; exit 1; }
for entry in /usr/share/applications/org.example.Quorb.desktop /usr/share/applications/org.example.QuorbLarge.desktop; do
    program=$(sed -n 's/^Exec=//p' "$entry")
    folder=$(sed -n 's/^Path=//p' "$entry")
    [ -s "$folder/NUTL.bmp" ] || { echo "no pictures in $folder"; exit 1; }
    # Still running after two seconds: it started.
    status=0
    (cd "$folder" && QT_QPA_PLATFORM=offscreen timeout 2 "$program") || status=$?
    [ "$status" -eq 124 ] || { echo "$program from $folder ended with $status"; exit 1; }
done
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q quorb
for path in /usr/bin/Quorb /usr/bin/QuorbLarge /usr/share/quorb /usr/share/applications/org.example.Quorb.desktop \
    /usr/share/man/man1/QuorbTrainer.1.gz /usr/share/doc/quorb; do
    [ ! -e "$path" ] || { echo "left behind: $path"; exit 1; }
done
echo "install check: passed"
