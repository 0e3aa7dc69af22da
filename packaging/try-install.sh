#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
#
# Installs the .deb on this machine with apt-get, starts both programs the way their
# desktop entries do, then removes the package and checks that nothing stays.
# Usage: try-install.sh FILE.deb  (as root)
set -euo pipefail
deb=$(realpath "$1")
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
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
for path in /usr/bin/Quorb /usr/bin/QuorbLarge /usr/share/quorb /usr/share/applications/org.example.Quorb.desktop; do
    [ ! -e "$path" ] || { echo "left behind: $path"; exit 1; }
done
echo "install check: passed"
