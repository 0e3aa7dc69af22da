# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""The window as a desktop window: framed at 10, 10 with the layout's outer size, it
maximises, minimises, goes full screen and comes back as the window manager does it for
any window, and a size the user gives it stands."""

import time

from quiz import Quiz, check, picture_folder
from xsession import wait_for


def opened_in_place(quiz):
    """The frame at 10, 10 with the layout's outer size: where every restore must return."""
    frame, expected = quiz.frame(), (10, 10) + quiz.layout["outer"]
    check(frame == expected, "frame %r, expected %r" % (frame, expected))
    return frame


def controls_in_place(quiz):
    """Nothing inside the window moved: Quit and Next where the layout puts them."""
    cx, cy, _, _ = quiz.client()
    for name, control in (("Quit", "buQuit"), ("Next", "buNext")):
        ex, ey, ew, eh = quiz.extents(quiz.node("push button", name))
        place = (ex - cx, ey - cy, ew, eh)
        check(place == quiz.layout[control], "%s at %r" % (name, place))


def holds(what, test, seconds=0.6):
    """test() stays true for a while: the window manager and the program have settled."""
    wait_for(what, test)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        check(test(), what + " did not hold")
        time.sleep(0.1)


def maximised(quiz):
    d = quiz.d
    if not {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"} <= d.states(quiz.window):
        return False
    # The client fills the work area, less whatever frame the window manager keeps.
    ax, ay, aw, ah = d.work_area()
    cx, cy, cw, ch = quiz.client()
    left, right, top, bottom = quiz.frame_extents()
    inside = ax <= cx and ay <= cy and cx + cw <= ax + aw and cy + ch <= ay + ah
    return inside and cw >= aw - left - right and ch >= ah - top - bottom


def restored_to(quiz, frame):
    return not quiz.d.states(quiz.window) & {"MAXIMIZED_VERT", "MAXIMIZED_HORZ", "FULLSCREEN", "HIDDEN"} \
        and quiz.frame() == frame


def title_bar(quiz):
    fx, fy, fw, _ = quiz.frame()
    return fx + fw // 3, fy + max(quiz.frame_extents()[2] // 2, 3)


def maximise_and_restore(suite, program):
    quiz = Quiz(suite, program, picture_folder())
    quiz.wait_main_window()
    normal = opened_in_place(quiz)
    # Twice, by both ways a user has: the box, then a double click on the title bar.
    for maximise, restore in (("box", "title bar"), ("title bar", "box")):
        if maximise == "box":
            quiz.press_title_bar_box("maximise")
        else:
            quiz.d.click(*title_bar(quiz), repeat=2)
        holds("maximised by the %s" % maximise, lambda: maximised(quiz))
        check(not quiz.showing_scroll_bars(), "no scroll bars when maximised")
        controls_in_place(quiz)
        if restore == "box":
            quiz.press_title_bar_box("maximise")
        else:
            quiz.d.click(*title_bar(quiz), repeat=2)
        holds("restored by the %s" % restore, lambda: restored_to(quiz, normal))
    controls_in_place(quiz)
    quiz.click("buQuit")
    quiz.ends()


def minimise_and_restore(suite, program):
    quiz = Quiz(suite, program, picture_folder())
    quiz.wait_main_window()
    normal = opened_in_place(quiz)
    quiz.press_title_bar_box("minimise")
    holds("minimised", lambda: quiz.d.iconic(quiz.window) and not quiz.d.viewable(quiz.window))
    # Brought back the way a taskbar does it.
    quiz.d.activate(quiz.window)
    holds("restored", lambda: quiz.d.viewable(quiz.window) and restored_to(quiz, normal))
    controls_in_place(quiz)
    quiz.click("rbNU")
    wait_for("a click after the restore", lambda: "checked" in quiz.states("radio button", "Nose pitched up"))
    quiz.click("buQuit")
    quiz.ends()


def user_resize_stands(suite, program):
    quiz = Quiz(suite, program, picture_folder())
    quiz.wait_main_window()
    opened_in_place(quiz)
    _, _, width, height = quiz.client()
    # The bottom-right corner of the frame, dragged outwards.
    fx, fy, fw, fh = quiz.frame()
    _, right, _, bottom = quiz.frame_extents()
    corner = (fx + fw - 1 - right // 2, fy + fh - 1 - bottom // 2)
    quiz.d.drag(corner, (corner[0] + 80, corner[1] + 60))
    wait_for("the window made larger",
             lambda: quiz.client()[2] >= width + 40 and quiz.client()[3] >= height + 30)
    chosen = quiz.client()[2:]
    holds("the size the user chose", lambda: quiz.client()[2:] == chosen, 1.0)
    # Moved by its title bar: the size still stands, the window goes where it was put.
    start = title_bar(quiz)
    quiz.d.drag(start, (start[0] + 50, start[1] + 40))
    holds("moved with its size", lambda: quiz.client()[2:] == chosen and quiz.frame()[:2] == (60, 50), 1.0)
    placed = quiz.frame()
    quiz.d.request_state(quiz.window, True, "MAXIMIZED_VERT", "MAXIMIZED_HORZ")
    wait_for("maximised", lambda: maximised(quiz))
    quiz.d.request_state(quiz.window, False, "MAXIMIZED_VERT", "MAXIMIZED_HORZ")
    holds("back to the user's size and place", lambda: restored_to(quiz, placed))
    controls_in_place(quiz)
    quiz.shot(program + "-resized.png")
    quiz.click("buQuit")
    quiz.ends()


def full_screen_and_back(suite, program):
    quiz = Quiz(suite, program, picture_folder())
    quiz.wait_main_window()
    normal = opened_in_place(quiz)
    check(quiz.d.supported("FULLSCREEN"), "%s offers full screen" % suite.wm)
    width, height = quiz.d.screen_size()
    # As a keyboard shortcut or a pager asks for it: the program has no command of its own.
    quiz.d.request_state(quiz.window, True, "FULLSCREEN")
    holds("full screen", lambda: "FULLSCREEN" in quiz.d.states(quiz.window)
          and quiz.client() == (0, 0, width, height))
    controls_in_place(quiz)
    check(not quiz.showing_scroll_bars(), "no scroll bars at full screen")
    quiz.d.request_state(quiz.window, False, "FULLSCREEN")
    holds("back from full screen", lambda: restored_to(quiz, normal))
    controls_in_place(quiz)
    quiz.click("buQuit")
    quiz.ends()


CHECKS = [maximise_and_restore, minimise_and_restore, user_resize_stands, full_screen_and_back]
