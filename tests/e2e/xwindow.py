# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""Top-level windows seen and handled the way a user and a taskbar do: their geometry,
frame and state as the window manager reports them, mouse and keys through xdotool,
state requests as a pager sends them, and screenshots of the display."""

import ctypes
import subprocess
import time


class Display:
    """One X display, reached through the environment of a session."""

    def __init__(self, env):
        self.env = env

    def run(self, *args):
        return subprocess.run(list(args), capture_output=True, text=True, env=self.env, timeout=20).stdout

    # --- what the window manager reports -----------------------------------------

    def property(self, window, name):
        """A window's property as xprop prints its value, or None where it is not set."""
        where = ["-root"] if window == "root" else ["-id", str(window)]
        out = self.run("xprop", *where, name).strip()
        if "=" not in out:
            return None
        return out.split("=", 1)[1].strip()

    def title(self, window):
        return self.property(window, "_NET_WM_NAME")

    def frame_extents(self, window):
        """The frame's left, right, top and bottom widths; zeros while there is none."""
        value = self.property(window, "_NET_FRAME_EXTENTS")
        return tuple(int(v) for v in value.split(",")) if value else (0, 0, 0, 0)

    def client(self, window):
        """The client area's place on the screen and its size."""
        values = {}
        for line in self.run("xwininfo", "-id", str(window)).splitlines():
            key, _, value = line.strip().partition(":")
            if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def frame(self, window):
        """The outer rectangle, frame and title bar included."""
        left, right, top, bottom = self.frame_extents(window)
        cx, cy, cw, ch = self.client(window)
        return (cx - left, cy - top, cw + left + right, ch + top + bottom)

    def states(self, window):
        """The window's _NET_WM_STATE atoms, without their prefix: MAXIMIZED_VERT, HIDDEN ..."""
        value = self.property(window, "_NET_WM_STATE") or ""
        return {s.strip().replace("_NET_WM_STATE_", "") for s in value.split(",") if s.strip()}

    def iconic(self, window):
        """True while the window is minimised (ICCCM IconicState)."""
        return "Iconic" in (self.run("xprop", "-id", str(window), "WM_STATE") or "")

    def viewable(self, window):
        return "IsViewable" in self.run("xwininfo", "-id", str(window))

    def screen_size(self):
        for line in self.run("xwininfo", "-root").splitlines():
            if line.strip().startswith("-geometry"):
                size = line.split()[1].split("+")[0]
                width, height = size.split("x")
                return int(width), int(height)
        raise AssertionError("no screen size")

    def work_area(self):
        value = self.property("root", "_NET_WORKAREA")
        if not value:
            width, height = self.screen_size()
            return (0, 0, width, height)
        return tuple(int(v) for v in value.split(",")[:4])

    def supported(self, state):
        return ("_NET_WM_STATE_" + state) in (self.property("root", "_NET_SUPPORTED") or "")

    # --- what a user does ---------------------------------------------------------

    def click(self, px, py, repeat=1):
        self.run("xdotool", "mousemove", str(px), str(py), "click", "--repeat", str(repeat),
                 "--delay", "80", "1")
        time.sleep(0.15)

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "60", *keys)
        time.sleep(0.2)

    def drag(self, start, end):
        """Presses the left button at start, moves in steps to end and lets go."""
        self.run("xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1")
        steps = 8
        for step in range(1, steps + 1):
            px = start[0] + (end[0] - start[0]) * step // steps
            py = start[1] + (end[1] - start[1]) * step // steps
            self.run("xdotool", "mousemove", str(px), str(py))
            time.sleep(0.03)
        self.run("xdotool", "mouseup", "1")
        time.sleep(0.15)

    def resize(self, window, width, height):
        self.run("xdotool", "windowsize", str(window), str(width), str(height))

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", str(window))

    def minimise(self, window):
        self.run("xdotool", "windowminimize", "--sync", str(window))

    def request_state(self, window, add, *states):
        """Asks the window manager to add or remove _NET_WM_STATE atoms, as a taskbar does."""
        with _XConnection(self.env["DISPLAY"]) as x:
            atoms = [x.atom("_NET_WM_STATE_" + s) for s in states] + [0, 0]
            x.send_to_root(window, "_NET_WM_STATE", [1 if add else 0, atoms[0], atoms[1], 2, 0])


class Screen:
    """A screenshot of the whole display, read pixel by pixel."""

    def __init__(self, display):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              capture_output=True, env=display.env, timeout=20).stdout
        magic, width, height, maxval = data.split(maxsplit=4)[:4]
        if magic != b"P6" or maxval != b"255":
            raise AssertionError("not an 8-bit screenshot")
        self.width, self.height = int(width), int(height)
        self.pixels = data[len(data) - 3 * self.width * self.height:]

    def pixel(self, px, py):
        at = 3 * (py * self.width + px)
        return tuple(self.pixels[at:at + 3])


def save_screenshot(display, path, rect=None):
    args = ["import", "-window", "root"]
    if rect:
        args += ["-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1])]
    subprocess.run(args + [path], env=display.env, timeout=20, check=True)


def near(colour, target, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


# --- a client message to the root window, through libX11 ----------------------------

class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _XConnection:
    _CLIENT_MESSAGE = 33
    _SUBSTRUCTURE_NOTIFY = 1 << 19
    _SUBSTRUCTURE_REDIRECT = 1 << 20

    def __init__(self, display_name):
        self.lib = ctypes.CDLL("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                        ctypes.POINTER(_XEvent)]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.lib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise AssertionError("cannot open display " + display_name)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.lib.XCloseDisplay(self.display)
        return False

    def atom(self, name):
        return self.lib.XInternAtom(self.display, name.encode(), 0)

    def send_to_root(self, window, message, data):
        event = _XEvent()
        event.xclient.type = self._CLIENT_MESSAGE
        event.xclient.send_event = 1
        event.xclient.display = self.display
        event.xclient.window = int(window)
        event.xclient.message_type = self.atom(message)
        event.xclient.format = 32
        for index, value in enumerate(data):
            event.xclient.data[index] = value
        root = self.lib.XDefaultRootWindow(self.display)
        self.lib.XSendEvent(self.display, root, 0, self._SUBSTRUCTURE_NOTIFY | self._SUBSTRUCTURE_REDIRECT,
                            ctypes.byref(event))
        self.lib.XFlush(self.display)
