#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""The two programs as a user meets them: a real X server and window manager, real
mouse clicks and key presses, and the accessibility tree that screen readers read.

Usage: real_window.py [--wm NAME] [--part PART] [--only TEXT] BIN_DIR OUTPUT_DIR PICTURES_DIR
Runs every check on the programs inside one fresh session with the window manager
NAME (openbox); screenshots, and a screenshot of every failure, land in OUTPUT_DIR.
PART keeps one share of the checks, so that the shares can run side by side each in a
session of its own: "quiz" (both quiz programs), "trainer-1" to "trainer-3" (the
trainer's three shares), or "all" (the default). QUORB_E2E_ONLY, or --only, keeps the
checks whose "Program:check" contains TEXT.
"""

import argparse
import os
import sys
import time
import traceback

sys.dont_write_bytecode = True  # the suite's modules are read from the source tree; it stays clean

from expected import TITLE_BAR_BOXES  # noqa: E402
from xsession import XSession  # noqa: E402
from xwindow import Display, save_screenshot  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    # The window managers whose title bars the suite knows.
    parser.add_argument("--wm", default="openbox", choices=sorted(TITLE_BAR_BOXES))
    parser.add_argument("--part", default="all", choices=["all", "quiz", "trainer-1", "trainer-2", "trainer-3"])
    parser.add_argument("--only", default=os.environ.get("QUORB_E2E_ONLY", ""))
    parser.add_argument("bin_dir")
    parser.add_argument("output_dir")
    parser.add_argument("pictures_dir")
    arguments = parser.parse_args()
    output_dir = os.path.abspath(arguments.output_dir)
    os.makedirs(output_dir, exist_ok=True)

    with XSession(arguments.wm, atspi=True, log_dir=os.path.join(output_dir, "logs")) as session:
        # The accessibility tree is read through the session's own bus.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        import checks
        import trainer_checks
        import window_checks
        from quiz import Suite

        display = Display(session.env)
        suite = Suite(session, display, os.path.abspath(arguments.bin_dir), output_dir,
                      os.path.abspath(arguments.pictures_dir))
        session_processes = len(session.started)
        passed = failed = 0
        part = arguments.part
        runs = []
        if part in ("all", "quiz"):
            runs += [(program, check) for program in ("Quorb", "QuorbLarge")
                     for check in checks.CHECKS + window_checks.CHECKS]
        trainer = trainer_checks.CHECKS if part == "all" else []
        if part.startswith("trainer-"):
            trainer = trainer_checks.SHARES[int(part[len("trainer-"):]) - 1]
        runs += [("QuorbTrainer", check) for check in trainer]
        for program, check in runs:
            if arguments.only not in "%s:%s" % (program, check.__name__):
                continue
            name = "%s: %s (%s)" % (program, check.__name__, arguments.wm)
            began = time.monotonic()
            try:
                check(suite, program)
                passed += 1
                print("PASS   %s %.1f s" % (name, time.monotonic() - began), flush=True)
            except Exception:
                failed += 1
                print("FAIL!  %s" % name, flush=True)
                traceback.print_exc()
                save_screenshot(display, os.path.join(
                    output_dir, "failed-%s-%s.png" % (program, check.__name__)))
            session.stop_since(session_processes)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
