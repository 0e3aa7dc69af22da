#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""The two programs as a user meets them: a real X server and window manager, real
mouse clicks and key presses, and the accessibility tree that screen readers read.

Usage: real_window.py BIN_DIR OUTPUT_DIR PICTURES_DIR
Screenshots of both programs, with the drawn pictures, land in OUTPUT_DIR.
Runs itself inside its own D-Bus session; every process it starts it stops by its id.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import traceback

if "QUORB_E2E_SESSION" not in os.environ:
    os.environ["QUORB_E2E_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

import pyatspi  # noqa: E402  (needs the session bus set up above)

BIN_DIR, OUTPUT_DIR, PICTURES_DIR = (os.path.abspath(a) for a in sys.argv[1:4])
CODES = ["NUTL", "NUWL", "NUTR", "NLTL", "NLWL", "NLTR", "NDTL", "NDWL", "NDTR"]
# One colour per picture, far apart, so that a screenshot tells which one is shown.
COLOURS = {code: c for code, c in zip(CODES, [
    (200, 30, 30), (30, 160, 40), (40, 60, 200), (220, 200, 20), (150, 40, 170),
    (20, 190, 190), (240, 120, 20), (110, 70, 30), (90, 90, 90)])}

LAYOUTS = {
    "Quorb": dict(outer=(561, 505), title="Quorb", Image1=(120, 8, 289, 289),
                  laPitch=(56, 376, 153, 25), laBank=(312, 376, 153, 25),
                  buQuit=(440, 16, 75, 25), buFinalAnswer=(224, 320, 75, 25),
                  buNext=(224, 352, 75, 25), buCredits=(440, 136, 75, 25),
                  meCredits=(176, 24, 177, 241), buHideCredits=(232, 232, 75, 25),
                  pa1=(56, 306), pa2=(312, 306)),
    "QuorbLarge": dict(outer=(860, 719), title="Quorblarge", Image1=(152, 16, 529, 497),
                       laPitch=(216, 600, 153, 25), laBank=(472, 600, 153, 25),
                       buQuit=(744, 32, 75, 25), buFinalAnswer=(384, 544, 75, 25),
                       buNext=(384, 576, 75, 25), buCredits=(744, 152, 75, 25),
                       meCredits=(320, 96, 177, 241), buHideCredits=(376, 296, 75, 25),
                       pa1=(216, 530), pa2=(472, 530)),
}
RADIOS = {"rbNU": ("pa1", 16, 8), "rbNL": ("pa1", 16, 24), "rbND": ("pa1", 16, 40),
          "rbTL": ("pa2", 24, 8), "rbWL": ("pa2", 24, 24), "rbTR": ("pa2", 24, 40)}
CAPTIONS = {"rbNU": "Nose pitched up", "rbNL": "No pitch", "rbND": "Nose pitched down",
            "rbTL": "Turning Left", "rbWL": "No bank", "rbTR": "Turning Right"}

started = []  # every process this suite starts, stopped by its id at the end


def start(args, **kwargs):
    """Starts a process with its output in OUTPUT_DIR/logs, one file per program."""
    os.makedirs(os.path.join(OUTPUT_DIR, "logs"), exist_ok=True)
    log = open(os.path.join(OUTPUT_DIR, "logs", os.path.basename(args[0]) + ".log"), "ab")
    process = subprocess.Popen(args, stdout=log, stderr=log, **kwargs)
    log.close()
    started.append(process)
    return process


def stop(process):
    if process.poll() is None:
        os.kill(process.pid, 15)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.kill(process.pid, 9)
            process.wait()


def wait_for(what, test, seconds=10.0):
    deadline = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def x(*args):
    return subprocess.run(list(args), capture_output=True, text=True, env=ENV, timeout=20).stdout


def write_bmp(path, size, colour):
    width, height = size
    row = bytes((colour[2], colour[1], colour[0])) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def picture_folder(missing=(), replaced=None):
    folder = tempfile.mkdtemp(prefix="quorb-e2e-")
    for code in CODES:
        if code not in missing:
            write_bmp(os.path.join(folder, code + ".bmp"), (20, 10), COLOURS[code])
    for name, content in (replaced or {}).items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)
    return folder


class Screen:
    """A screenshot of the whole display, read pixel by pixel."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              capture_output=True, env=ENV, timeout=20).stdout
        magic, width, height, maxval = data.split(maxsplit=4)[:4]
        check(magic == b"P6" and maxval == b"255", "an 8-bit screenshot")
        self.width, self.height = int(width), int(height)
        self.pixels = data[len(data) - 3 * self.width * self.height:]

    def pixel(self, px, py):
        at = 3 * (py * self.width + px)
        return tuple(self.pixels[at:at + 3])


def near(colour, target, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


class Quiz:
    """One running program, its window seen through X and through AT-SPI."""

    def __init__(self, program, folder, scale=1):
        self.program = program
        self.layout = LAYOUTS[program]
        self.scale = scale
        env = dict(ENV, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_SCALE_FACTOR=str(scale))
        self.process = start([os.path.join(BIN_DIR, program)], cwd=folder, env=env)
        self.window = None

    def windows(self, title):
        """The program's mapped windows whose title is exactly the given one."""
        out = x("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid))
        found = []
        for window in out.split():
            name = x("xprop", "-id", window, "_NET_WM_NAME").split("=", 1)
            if len(name) == 2 and name[1].strip() == '"%s"' % title:
                found.append(int(window))
        return found

    def wait_main_window(self):
        self.window = wait_for("the quiz window", lambda: (self.windows("     Quorb") or [None])[0])
        wait_for("the frame", lambda: self.frame_extents() != (0, 0, 0, 0))
        # At a scale factor the one-pixel frame is half a pixel of the window's: allow for rounding.
        wait_for("the window in place", lambda: all(
            abs(v - 10 * self.scale) <= self.scale - 1 for v in self.frame()[:2]), 5)
        self.app()
        return self.window

    def frame_extents(self, window=None):
        out = x("xprop", "-id", str(window or self.window), "_NET_FRAME_EXTENTS")
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=")[1].split(","))

    def client(self, window=None):
        info = x("xwininfo", "-id", str(window or self.window))
        values = {}
        for line in info.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    values[key] = int(line.split(":")[1])
        return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                values["Width"], values["Height"])

    def frame(self, window=None):
        left, right, top, bottom = self.frame_extents(window)
        cx, cy, cw, ch = self.client(window)
        return (cx - left, cy - top, cw + left + right, ch + top + bottom)

    def at(self, control, dx=None, dy=None):
        """Screen point inside a control of the window, by its layout place."""
        cx, cy, _, _ = self.client()
        if control in RADIOS:
            panel, left, top = RADIOS[control]
            px, py = self.layout[panel]
            return (cx + px + left + 8, cy + py + top + 8)
        left, top, width, height = self.layout[control]
        return (cx + left + (width // 2 if dx is None else dx), cy + top + (height // 2 if dy is None else dy))

    def click(self, control):
        px, py = self.at(control)
        x("xdotool", "mousemove", str(px), str(py), "click", "1")
        time.sleep(0.15)

    def key(self, *keys):
        x("xdotool", "key", "--delay", "60", *keys)
        time.sleep(0.2)

    def app(self):
        def find():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == self.program and app.childCount > 0:
                    return app
            return None
        return wait_for("the program in the accessibility tree", find)

    def nodes(self, role=None, name=None):
        found = []

        def walk(node, depth):
            if node is None or depth > 12:
                return
            if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
                found.append(node)
            for child in node:
                walk(child, depth + 1)
        walk(self.app(), 0)
        return found

    def node(self, role, name):
        found = wait_for("%s %r" % (role, name), lambda: self.nodes(role, name))
        return found[0]

    def states(self, role, name):
        return {pyatspi.stateToString(s) for s in self.node(role, name).getState().getStates()}

    def extents(self, node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def label_texts(self):
        return {n.name for n in self.nodes("label")}

    def shown(self):
        """The colour in the middle of the picture area."""
        px, py = self.at("Image1")
        return Screen().pixel(px, py)

    def shows(self, code):
        wait_for("picture " + code, lambda: near(self.shown(), COLOURS[code]), 5)

    def shot(self, name, window=None):
        fx, fy, fw, fh = self.frame(window)
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (fw, fh, fx, fy),
                        os.path.join(OUTPUT_DIR, name)], env=ENV, timeout=20, check=True)

    def ends(self):
        code = self.process.wait(10)
        check(code == 0, "exit code %d" % code)


# --- the checks -------------------------------------------------------------------


def window_opens(program):
    quiz = Quiz(program, picture_folder())
    quiz.wait_main_window()
    layout = quiz.layout
    fx, fy, fw, fh = quiz.frame()
    check((fx, fy) == (10, 10), "frame at %d,%d" % (fx, fy))
    check((fw, fh) == layout["outer"], "outer size %dx%d" % (fw, fh))
    title = x("xprop", "-id", str(quiz.window), "_NET_WM_NAME").split("=", 1)[1].strip()
    check(title == '"     Quorb"', "title " + title)

    cx, cy, _, _ = quiz.client()
    for name, control in (("Quit", "buQuit"), ("Final Answer", "buFinalAnswer"),
                          ("Next", "buNext"), ("Credits", "buCredits")):
        ex, ey, ew, eh = quiz.extents(quiz.node("push button", name))
        left, top, width, height = layout[control]
        check((ex - cx, ey - cy, ew, eh) == (left, top, width, height), "%s at %r" % (name, (ex, ey, ew, eh)))
    check("sensitive" in quiz.states("push button", "Quit"), "Quit enabled")
    check("focused" in quiz.states("push button", "Quit"), "the focus on Quit")
    check("sensitive" not in quiz.states("push button", "Final Answer"), "Final Answer disabled")
    check("sensitive" not in quiz.states("push button", "Next"), "Next disabled")
    for radio, caption in CAPTIONS.items():
        states = quiz.states("radio button", caption)
        check("sensitive" in states and "showing" in states and "checked" not in states, caption)
        panel, left, top = RADIOS[radio]
        ex, ey, _, _ = quiz.extents(quiz.node("radio button", caption))
        check((ex - cx, ey - cy) == (layout[panel][0] + left, layout[panel][1] + top), caption + " placed")
    check("showing" not in quiz.states("push button", "OK"), "credits closed")
    texts = quiz.label_texts()
    check("Right about pitch" not in texts and "Wrong about pitch" not in texts, "no verdict yet")

    # The first picture stretched over the whole picture area, edge to edge.
    screen = Screen()
    left, top, width, height = layout["Image1"]
    for dx, dy in ((1, 1), (width - 2, 1), (1, height - 2), (width - 2, height - 2), (width // 2, height // 2)):
        check(near(screen.pixel(cx + left + dx, cy + top + dy), COLOURS["NUTL"]), "NUTL stretched")
    check(not near(screen.pixel(cx + left - 3, cy + top + 5), COLOURS["NUTL"]), "the picture stops at its edge")

    # The close box ends the program like "&Quit", without a question.
    px, py = fx + fw - 12, fy + quiz.frame_extents()[2] // 2
    x("xdotool", "mousemove", str(px), str(py), "click", "1")
    quiz.ends()


def round_by_mouse(program):
    quiz = Quiz(program, picture_folder())
    quiz.wait_main_window()
    quiz.click("rbNU")
    check("sensitive" not in quiz.states("push button", "Final Answer"), "one axis is not enough")
    quiz.click("rbTL")
    wait_for("Final Answer enabled", lambda: "sensitive" in quiz.states("push button", "Final Answer"))
    quiz.click("buFinalAnswer")
    wait_for("the verdicts", lambda: {"Right about pitch", "Right about bank"} <= quiz.label_texts())
    check("sensitive" not in quiz.states("radio button", "Nose pitched up"), "answer frozen")
    check("checked" in quiz.states("radio button", "Nose pitched up"), "answer still shown")
    verdict_colour(quiz, "laPitch", (0, 128, 0))
    quiz.shot(program + "-graded.png")
    quiz.click("buNext")
    quiz.shows("NDWL")
    quiz.click("rbNU")
    quiz.click("rbTR")
    quiz.click("buFinalAnswer")
    wait_for("wrong verdicts", lambda: {"Wrong about pitch", "Wrong about bank"} <= quiz.label_texts())
    verdict_colour(quiz, "laPitch", (255, 0, 0))
    verdict_colour(quiz, "laBank", (255, 0, 0))
    quiz.click("buNext")
    quiz.shows("NUWL")
    quiz.click("buQuit")
    quiz.ends()


def verdict_colour(quiz, label, ink):
    """The label's text drawn in its ink on white: its darkest pixel close to the ink."""
    screen = Screen()
    cx, cy, _, _ = quiz.client()
    left, top, width, height = quiz.layout[label]
    pixels = [screen.pixel(cx + left + dx, cy + top + dy) for dx in range(width) for dy in range(height)]
    check(sum(1 for p in pixels if p == (255, 255, 255)) > len(pixels) // 2, label + " on white")
    marks = [p for p in pixels if p != (255, 255, 255)]
    check(len(marks) > 40, label + " shows text")
    strongest = min(marks, key=lambda p: sum(p))
    check(near(strongest, ink, 60), "%s ink %r, expected %r" % (label, strongest, ink))


def round_by_keyboard(program):
    quiz = Quiz(program, picture_folder())
    quiz.wait_main_window()
    x("xdotool", "windowactivate", "--sync", str(quiz.window))
    wait_for("focus on Quit", lambda: "focused" in quiz.states("push button", "Quit"))
    quiz.key("Up")  # to "Turning Right", which becomes checked
    check("checked" in quiz.states("radio button", "Turning Right"), "Up checks Turning Right")
    quiz.key("Down")  # "Turning Left"
    quiz.key("Tab", "Down", "Down")  # "&Quit", past the disabled buttons to "&Credits", then "Nose pitched up"
    check("checked" in quiz.states("radio button", "Nose pitched up"), "Down reaches Nose pitched up")
    check("sensitive" in quiz.states("push button", "Final Answer"), "both axes chosen")
    quiz.key("Tab", "Tab", "Tab", "space")  # the bank choice, "&Quit", "Final Answer"
    wait_for("the verdicts", lambda: {"Right about pitch", "Right about bank"} <= quiz.label_texts())
    for _ in range(12):
        if "focused" in quiz.states("push button", "Next"):
            break
        quiz.key("Tab")
    quiz.key("space")
    quiz.shows("NDWL")
    quiz.key("alt+c")
    wait_for("the credits", lambda: "showing" in quiz.states("push button", "OK"))
    quiz.shot(program + "-credits.png")
    quiz.key("alt+q")
    quiz.ends()


def credits_over_the_picture(program):
    quiz = Quiz(program, picture_folder())
    quiz.wait_main_window()
    quiz.click("buCredits")
    wait_for("the credits", lambda: "showing" in quiz.states("push button", "OK"))
    memo = quiz.nodes("text")[0]
    mx, my, mw, mh = quiz.extents(memo)
    cx, cy, _, _ = quiz.client()
    left, top, width, height = quiz.layout["Image1"]
    check(cx + left <= mx and mx + mw <= cx + left + width and cy + top <= my and my + mh <= cy + top + height,
          "the memo lies inside the picture area")
    screen = Screen()
    check(not near(screen.pixel(mx + mw // 2, my + mh // 2), COLOURS["NUTL"]), "the memo covers the picture")
    check(near(screen.pixel(cx + left + 3, cy + top + 3), COLOURS["NUTL"]), "the picture around it")
    quiz.click("buHideCredits")
    wait_for("the credits closed", lambda: "showing" not in quiz.states("push button", "OK"))
    check(near(Screen().pixel(mx + mw // 2, my + mh // 2), COLOURS["NUTL"]), "the picture again")
    quiz.click("buQuit")
    quiz.ends()


def scroll_bars_when_smaller(program):
    quiz = Quiz(program, picture_folder())
    quiz.wait_main_window()
    quit_before = quiz.extents(quiz.node("push button", "Quit"))
    cx, cy, _, _ = quiz.client()

    def showing_scroll_bars():
        return [n for n in quiz.nodes("scroll bar")
                if "showing" in {pyatspi.stateToString(s) for s in n.getState().getStates()}]
    check(not showing_scroll_bars(), "no scroll bars at full size")
    x("xdotool", "windowsize", str(quiz.window), "300", "200")
    wait_for("two scroll bars", lambda: len(showing_scroll_bars()) == 2)
    check(quiz.client()[:2] == (cx, cy), "the window stays put")
    check(quiz.extents(quiz.node("push button", "Quit")) == quit_before, "nothing moves")
    quiz.shot(program + "-small.png")
    x("xdotool", "key", "alt+q")
    quiz.ends()


def error_box_before_the_window(program):
    quiz = Quiz(program, picture_folder(missing=("NUTL",)))
    title = quiz.layout["title"]
    box = wait_for("the error box", lambda: (quiz.windows(title) or [None])[0])
    check(not quiz.windows("     Quorb"), "the box comes before the window")
    wait_for("the message", lambda: quiz.nodes("label", "Cannot open file NUTL.bmp."))
    wait_for("the box framed", lambda: quiz.frame_extents(box) != (0, 0, 0, 0))
    quiz.shot(program + "-error.png", box)
    x("xdotool", "windowactivate", "--sync", str(box))
    x("xdotool", "key", "Return")
    quiz.wait_main_window()
    wait_for("Final Answer usable", lambda: "sensitive" in quiz.states("push button", "Final Answer"))
    shown = quiz.shown()
    check(not any(near(shown, c) for c in COLOURS.values()), "no picture")
    quiz.click("buFinalAnswer")
    wait_for("both right", lambda: {"Right about pitch", "Right about bank"} <= quiz.label_texts())
    quiz.click("buNext")
    quiz.shows("NDWL")
    quiz.click("buQuit")
    quiz.ends()


def bad_bitmap_at_the_second_question(program):
    quiz = Quiz(program, picture_folder(replaced={"NDWL.bmp": b"\x89PNG\r\n\x1a\n" + b"\0" * 64}))
    quiz.wait_main_window()
    quiz.click("rbNU")
    quiz.click("rbTL")
    quiz.click("buFinalAnswer")
    quiz.click("buNext")
    title = quiz.layout["title"]
    box = wait_for("the error box", lambda: (quiz.windows(title) or [None])[0])
    wait_for("the message", lambda: quiz.nodes("label", "Bitmap image is not valid."))
    x("xdotool", "windowactivate", "--sync", str(box))
    x("xdotool", "key", "Return")
    wait_for("the box closed", lambda: not quiz.windows(title))
    quiz.shows("NUTL")
    check("sensitive" in quiz.states("push button", "Next"), "Next goes on")
    quiz.click("buNext")
    quiz.shows("NUWL")
    quiz.click("buQuit")
    quiz.ends()


def showcase(program):
    """The drawn pictures, answered once: the screenshot the README shows."""
    quiz = Quiz(program, PICTURES_DIR)
    quiz.wait_main_window()
    cx, cy, _, _ = quiz.client()
    left, top, _, _ = quiz.layout["Image1"]
    sky = Screen().pixel(cx + left + 4, cy + top + 4)
    check(sky[2] > 150 and sky[2] > sky[0] + 60, "the sky of the first picture, got %r" % (sky,))
    quiz.click("rbNU")
    quiz.click("rbTR")
    quiz.click("buFinalAnswer")
    wait_for("the verdicts", lambda: {"Right about pitch", "Wrong about bank"} <= quiz.label_texts())
    quiz.shot(program + ".png")
    quiz.click("buQuit")
    quiz.ends()


def screen_reader(program):
    """What AT-SPI gives a screen reader: roles, names and states, and no answer."""
    quiz = Quiz(program, picture_folder())
    quiz.wait_main_window()
    picture = quiz.node("image", "Attitude picture")
    check(quiz.extents(picture)[2:] == quiz.layout["Image1"][2:], "the picture's place")
    names = {n.name for n in quiz.nodes()}
    check(not names & set(CODES) and "0" not in names, "no node gives the question away")
    check(quiz.node("frame", "Pitch") and quiz.node("frame", "Bank"), "the groups are named")
    for caption in CAPTIONS.values():
        check({"showing", "sensitive", "checkable"} & quiz.states("radio button", caption)
              >= {"showing", "sensitive"}, caption)
    check("showing" not in quiz.states("text", "Credits"), "the credits memo hidden")
    quiz.click("rbNL")
    quiz.click("rbWL")
    check("checked" in quiz.states("radio button", "No pitch"), "checked is read")
    quiz.click("buFinalAnswer")
    wait_for("the verdicts as text", lambda: {"Wrong about pitch", "Wrong about bank"} <= quiz.label_texts())
    check("sensitive" not in quiz.states("radio button", "No pitch"), "disabled is read")
    quiz.click("buCredits")
    wait_for("the memo", lambda: "showing" in quiz.states("text", "Credits"))
    quiz.click("buQuit")
    quiz.ends()


def high_density(program):
    """At QT_SCALE_FACTOR=2 every control doubles, in place, with the picture sharp."""
    quiz = Quiz(program, PICTURES_DIR, scale=2)
    quiz.wait_main_window()
    cx, cy, cw, ch = quiz.client()
    left, right, top, bottom = quiz.frame_extents()
    ow, oh = quiz.layout["outer"]
    # The outer size holds in the window's own pixels, the frame counted at half its size.
    check(abs(cw - (2 * ow - left - right)) <= 4 and abs(ch - (2 * oh - top - bottom)) <= 4,
          "client %dx%d, frame %r" % (cw, ch, (left, right, top, bottom)))
    # Qt gives AT-SPI the places in device-independent pixels.
    for name, control in (("Quit", "buQuit"), ("Credits", "buCredits"), ("Next", "buNext")):
        ex, ey, ew, eh = (2 * v for v in quiz.extents(quiz.node("push button", name)))
        l, t, w, h = quiz.layout[control]
        check((ex - cx, ey - cy, ew, eh) == (2 * l, 2 * t, 2 * w, 2 * h),
              "%s doubled: %r" % (name, (ex - cx, ey - cy, ew, eh)))
    px, py = cx + 2 * (quiz.layout["pa1"][0] + 24), cy + 2 * (quiz.layout["pa1"][1] + 16)
    x("xdotool", "mousemove", str(px), str(py), "click", "1")
    wait_for("a click at the doubled place", lambda: "checked" in quiz.states("radio button", "Nose pitched up"))
    quiz.shot(program + "-scale2.png")
    quiz.key("alt+q")
    quiz.ends()


CHECKS = [showcase, screen_reader, high_density, window_opens, round_by_mouse, round_by_keyboard, credits_over_the_picture,
          scroll_bars_when_smaller, error_box_before_the_window, bad_bitmap_at_the_second_question]


def main():
    global ENV
    os.makedirs(OUTPUT_DIR, exist_ok=True)
    display = next(str(n) for n in range(90, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n)
                   and not os.path.exists("/tmp/.X%d-lock" % n))
    # No reset when a client leaves: a server resetting refuses the next client for a moment.
    start(["Xvfb", ":" + display, "-screen", "0", "2000x1600x24", "-nolisten", "tcp", "-noreset"])
    wait_for("the X server", lambda: os.path.exists("/tmp/.X11-unix/X" + display))
    runtime = tempfile.mkdtemp(prefix="quorb-e2e-runtime-")
    ENV = dict(os.environ, DISPLAY=":" + display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
    ENV.pop("QT_SCALE_FACTOR", None)
    wait_for("the X server to answer", lambda: x("xwininfo", "-root").strip())
    openbox = start(["openbox"], env=ENV)

    def window_manager():
        check(openbox.poll() is None, "openbox ended with %s" % openbox.returncode)
        return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in x("xprop", "-root")
    wait_for("the window manager", window_manager, 30)
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=ENV)
    time.sleep(0.5)

    passed = failed = 0
    only = os.environ.get("QUORB_E2E_ONLY", "")
    for program in ("Quorb", "QuorbLarge"):
        for check_ in CHECKS:
            if only and only not in "%s:%s" % (program, check_.__name__):
                continue
            name = "%s: %s" % (program, check_.__name__)
            began = time.monotonic()
            try:
                check_(program)
                passed += 1
                print("PASS   %s (%.1f s)" % (name, time.monotonic() - began), flush=True)
            except Exception:
                failed += 1
                print("FAIL!  %s" % name, flush=True)
                traceback.print_exc()
                subprocess.run(["import", "-window", "root", os.path.join(
                    OUTPUT_DIR, "failed-%s-%s.png" % (program, check_.__name__))], env=ENV, timeout=20)
            for process in started[3:]:
                stop(process)
            del started[3:]
    for process in reversed(started):
        stop(process)
    shutil.rmtree(runtime, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


ENV = None
try:
    status = main()
finally:
    for leftover in reversed(started):
        stop(leftover)
sys.exit(status)
