#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
#
# The quiz writes nothing: started in a read-only copy of its picture folder and traced,
# it opens no file for writing and creates, renames or removes none.
# Usage: writes_nothing.sh PROGRAM PICTURE_FOLDER
set -euo pipefail
program=$1
pictures=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cp "$pictures"/*.bmp "$work"/
mkdir -m 700 "$work/runtime"
chmod a-w "$work"
cd "$work"

# Two seconds: the window opens and shows its first picture; then the trace ends it.
# One trace file per thread: calls of threads running side by side would otherwise be
# split over two lines, and a call's result would stand apart from it.
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    strace -ff -qq -o "$work/runtime/trace" \
    -e trace=open,openat,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,truncate,ftruncate,link,linkat,symlink,symlinkat \
    timeout -s TERM 2 "$program" || [ $? -eq 124 ]

traces=("$work"/runtime/trace.*)
grep -q 'NUTL.bmp", O_RDONLY' "${traces[@]}" || { echo "the first picture was not read"; exit 1; }
# Calls that failed (= -1) changed nothing; every other writing call is a fault.
writes=$(grep -hvE '= -1 ' "${traces[@]}" |
    grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|rename|unlink|mkdir|truncate|link\(|linkat\(|symlink' || true)
if [ -n "$writes" ]; then
    echo "the program wrote:"
    echo "$writes"
    exit 1
fi
echo "1 passed, 0 failed"
