#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""A private desktop session: Xvfb on a display it picks itself, a D-Bus session bus, a
window manager chosen by name and, when asked, the AT-SPI bus. Every process
the session starts it stops again by its id, and each one is told to end should the
process that started it die first.

As a program it runs one command inside a fresh session and always cleans up:
    xsession.py [--wm NAME] [--screen WxH] [--atspi] -- COMMAND [ARG...]
The command's exit code is the program's.
"""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# How each window manager starts without a desktop session around it.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    # xfwm4 composites by default; the test screenshots read the plain frame buffer.
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "icewm": ["icewm"],
    "fluxbox": ["fluxbox"],
}

_PR_SET_PDEATHSIG = 1


def _end_with_parent():
    """Runs in the child before it starts: end on SIGTERM when the starting process dies."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


def wait_for(what, test, seconds=10.0, step=0.05):
    """Polls test() until it returns something true, which it returns; fails after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(step)


class XSession:
    """Use as a context manager; env is the environment for programs inside the session."""

    def __init__(self, wm="openbox", screen="2000x1600", atspi=False, log_dir=None):
        if wm not in WINDOW_MANAGERS:
            raise ValueError("unknown window manager %r (known: %s)" % (wm, ", ".join(WINDOW_MANAGERS)))
        self.wm = wm
        self.screen = screen
        self.atspi = atspi
        self.log_dir = log_dir
        self.started = []
        self.home = None
        self.display = None
        self.env = None

    # --- processes ---------------------------------------------------------------

    def start(self, args, env=None, **kwargs):
        """Starts a process, its output in log_dir (one file per program) or discarded."""
        if self.log_dir:
            os.makedirs(self.log_dir, exist_ok=True)
            log = open(os.path.join(self.log_dir, os.path.basename(args[0]) + ".log"), "ab")
        else:
            log = open(os.devnull, "wb")
        try:
            process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                       env=self.env if env is None else env,
                                       preexec_fn=_end_with_parent, **kwargs)
        finally:
            log.close()
        self.started.append(process)
        return process

    @staticmethod
    def stop(process):
        if process.poll() is None:
            os.kill(process.pid, signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.kill(process.pid, signal.SIGKILL)
                process.wait()

    def stop_since(self, count):
        """Stops every process started after the first count, the latest first."""
        for process in reversed(self.started[count:]):
            self.stop(process)
        del self.started[count:]

    # --- the session -------------------------------------------------------------

    def __enter__(self):
        try:
            self._begin()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        self.stop_since(0)
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)
            self.home = None
        return False

    def _begin(self):
        # Settings, caches and the runtime folder of everything inside live in one
        # private folder, so that no window manager reads or writes the user's own.
        self.home = tempfile.mkdtemp(prefix="quorb-xsession-")
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"), HOME=self.home)
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                         "QT_SCALE_FACTOR", "SESSION_MANAGER", "XDG_SESSION_TYPE"):
            env.pop(variable, None)
        self.env = env

        # Xvfb picks a free display itself and writes its number once it takes clients.
        # No reset when a client leaves: a resetting server refuses the next one for a moment.
        read_end, write_end = os.pipe()
        try:
            self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen + "x24",
                        "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        env["DISPLAY"] = self.display

        # A session bus, which some window managers read their settings through.
        read_end, write_end = os.pipe()
        try:
            self.start(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
                       pass_fds=(write_end,))
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        # The window manager stays off the accessibility bus, which is the programs' own.
        wm = self.start(WINDOW_MANAGERS[self.wm], env=dict(env, NO_AT_BRIDGE="1"))

        def managed():
            if wm.poll() is not None:
                raise RuntimeError("%s ended with %s" % (self.wm, wm.returncode))
            return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root")
        wait_for("the window manager", managed, 30)

        if self.atspi:
            self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
            wait_for("the AT-SPI bus", lambda: "=" in self.run("xprop", "-root", "AT_SPI_BUS"))

    def run(self, *args):
        """Runs a short X client inside the session and returns its output."""
        return subprocess.run(list(args), capture_output=True, text=True, env=self.env, timeout=20).stdout


def main():
    parser = argparse.ArgumentParser(description="Runs a command inside a fresh X session.")
    parser.add_argument("--wm", default="openbox", choices=sorted(WINDOW_MANAGERS))
    parser.add_argument("--screen", default="1280x1024", help="screen size, WxH")
    parser.add_argument("--atspi", action="store_true", help="start the AT-SPI bus as well")
    parser.add_argument("command", nargs="+")
    arguments = parser.parse_args()

    # A signal ends the command and the session the same way its own end does.
    def interrupted(number, _frame):
        raise SystemExit(128 + number)
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, interrupted)

    with XSession(arguments.wm, arguments.screen, arguments.atspi) as session:
        command = subprocess.Popen(arguments.command, env=session.env, preexec_fn=_end_with_parent)
        try:
            return command.wait()
        finally:
            session.stop(command)


if __name__ == "__main__":
    sys.exit(main())
