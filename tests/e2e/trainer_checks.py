# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""The trainer in a real window, all by keyboard, read back through the AT-SPI tree: the path
on the first page, a session of the nine classic pictures with a wrong answer, its review and
the statistics, each kind of question with fresh scenes, the aptitude-test exam, the kinds
from the pilot's seat and the partial panel with the feedback of a wrong answer, the
spatial-apperception exam, and an instructor's exam taken by two students and read back on
the class page; the README's screenshots of the trainer are taken here."""

import glob
import os
import re

import pyatspi

from quiz import application, check, scratch_folder
from xsession import wait_for
from xwindow import Screen, near, save_screenshot

TITLE = "Quorb Trainer"


class Trainer:
    def __init__(self, suite, program, data=None, arguments=()):
        self.suite = suite
        self.d = suite.display
        self.program = program
        # A history and settings of its own, never the user's; a folder given is one computer
        # that several runs share.
        self.data = data or scratch_folder("trainer-")
        env = dict(suite.session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=self.data,
                   XDG_CONFIG_HOME=os.path.join(self.data, "config"), LANGUAGE="en", LANG="C.UTF-8")
        env.pop("QT_SCALE_FACTOR", None)
        self.process = suite.session.start([os.path.join(suite.bin_dir, program), *arguments],
                                           cwd=suite.pictures_dir, env=env)
        self.window = wait_for("the trainer window", self.find_window, 20)

    def find_window(self):
        out = self.d.run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid))
        for w in out.split():
            if self.d.title(int(w)) == '"%s"' % TITLE:
                return int(w)
        return None

    def app(self):
        return application(self.program)

    def texts(self):
        found = set()

        def walk(node, depth):
            if node is None or depth > 14:
                return
            if node.getRoleName() in ("label", "push button", "table cell", "table row header") and node.name:
                showing = pyatspi.STATE_SHOWING in node.getState().getStates()
                if showing:
                    found.add(node.name)
            for child in node:
                walk(child, depth + 1)
        walk(self.app(), 0)
        return found

    def shows(self, what, test, seconds=10):
        return wait_for(what, lambda: any(test(t) for t in self.texts()), seconds)

    def showing(self, role, name=None):
        """The showing nodes of a role, by their names: a name given keeps only those."""
        found = []

        def walk(node, depth):
            if node is None or depth > 16:
                return
            if (node.getRoleName() == role and (name is None or node.name == name)
                    and pyatspi.STATE_SHOWING in node.getState().getStates()):
                found.append(node)
            for child in node:
                walk(child, depth + 1)
        walk(self.app(), 0)
        return found

    def text(self, what, test, seconds=10):
        """The showing text that passes test, once there is one."""
        return wait_for(what, lambda: next((t for t in self.texts() if test(t)), None), seconds)

    def click(self, role, name):
        """A mouse click in the middle of a showing control, found by its role and name."""
        node = wait_for("%s %r" % (role, name), lambda: (self.showing(role, name) or [None])[0])
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.d.click(e.x + e.width // 2, e.y + e.height // 2)

    def key(self, *keys):
        self.d.key(*keys)

    def type(self, text):
        self.d.run("xdotool", "type", "--delay", "12", text)

    def file_dialog(self, path):
        """Names a file or a folder in the file dialog that comes up, and takes it. On a loaded
        machine the keys can come before the name field has the focus: the name is typed
        again until the field holds it, so that the dialog never takes another folder."""
        self.shows("the file dialog", lambda t: t == "Look in:")
        for _ in range(3):
            self.key("ctrl+a")
            self.type(path)
            try:
                wait_for("the name in the file dialog", lambda: self.holds(path), 3)
                break
            except AssertionError:
                continue
        self.key("Return")

    def holds(self, text):
        """Whether a showing text field holds exactly text."""
        for node in self.showing("text"):
            try:
                if node.queryText().getText(0, -1) == text:
                    return True
            except NotImplementedError:
                continue
        return False

    def shot(self, name):
        save_screenshot(self.d, os.path.join(self.suite.output_dir, name), self.d.frame(self.window))

    def options(self, pictures=0, kind=0, mode=0, order=0, seed=None):
        """From the path to the options, each choice asked for moved down from the first by
        keys; the others stay as a first run has them."""
        self.shows("the path", lambda t: t.startswith("Continue: level"))
        self.key("alt+o")
        self.shows("the options", lambda t: t == "Start")
        for access, downs in (("alt+p", pictures), ("alt+q", kind), ("alt+o", order),
                              ("alt+m", mode)):
            if downs:
                self.key(access, "Home", *(["Down"] * downs))
        if seed is not None:  # the replay seed: the same session, question for question
            self.key("alt+e", "ctrl+a")
            self.type(str(seed))

    def ends(self):
        self.key("alt+F4")
        code = self.process.wait(10)
        check(code == 0, "exit code %d" % code)


def path_on_the_first_page(suite, program):
    trainer = Trainer(suite, program)
    trainer.shows("the path's introduction of the cues", lambda t: "Two cues tell the attitude" in t)
    trainer.shows("its next step", lambda t: t == "Level 1: all nine attitudes to learn.")
    trainer.shot("trainer-path-first-run.png")
    trainer.key("Return")  # continue along the path
    trainer.shows("the path's first question", lambda t: t == "Question 1 of 20")
    trainer.key("2", "w", "Return")
    trainer.shows("the feedback, with the answer's time", lambda t: t.startswith("Answered in "))
    trainer.key("Return")
    trainer.shows("the second question", lambda t: t == "Question 2 of 20")
    trainer.key("alt+e")
    trainer.shows("the summary", lambda t: t.startswith("Pitch: "))
    trainer.key("alt+s")  # back to the path
    trainer.shows("the path again", lambda t: t.startswith("Continue: level 1"))
    trainer.shows("an attitude being learnt", lambda t: "answer" in t and "s ·" in t)
    trainer.ends()


def session_with_a_wrong_answer_and_its_review(suite, program):
    trainer = Trainer(suite, program)
    # The nine classic pictures in the quiz's fixed order: the first is nose up, turning left.
    trainer.options(pictures=1, order=1)
    trainer.key("alt+s")
    trainer.shows("the first question", lambda t: t == "Question 1 of 10")
    trainer.key("3", "r", "Return")  # nose down, turning right: wrong on both axes
    trainer.shows("the verdicts", lambda t: t == "✗ Wrong about pitch")
    trainer.shows("the contrast picture's caption",
                  lambda t: t == "You answered: nose pitched down, turning right. It looks like this.")
    trainer.shows("the cue", lambda t: "The nose is above the horizon" in t)
    trainer.shot("trainer-wrong-answer.png")
    trainer.key("Return")  # the next question of the fixed order: nose down, wings level
    trainer.shows("the second question", lambda t: t == "Question 2 of 10")
    trainer.key("3", "w", "Return")
    trainer.shows("a right answer confirmed in words", lambda t: t == "✓ Right about pitch")
    trainer.key("alt+e")  # end the session: its summary
    trainer.shows("the summary", lambda t: t.startswith("Pitch: 50% right (1 of 2)."))
    trainer.key("alt+r")  # review the mistake: the first attitude again
    trainer.shows("the review's question", lambda t: t.startswith("Review"))
    trainer.key("1", "l", "Return")
    trainer.shows("the review's answer right", lambda t: t == "✓ Right about bank")
    trainer.key("Return")
    trainer.shows("the review done",
                  lambda t: "Review done: every missed attitude was answered right." in t)
    trainer.key("alt+a")
    trainer.shows("the statistics", lambda t: t.startswith("Practice: 2 answers in 1 session"))
    trainer.shot("trainer-statistics.png")
    trainer.ends()
    check(any(f.endswith(".sqlite") for _, _, fs in os.walk(trainer.data) for f in fs),
          "the history was kept in the data folder")


def kinds_of_question(suite, program):
    """Each kind of question with fresh scenes, answered by keys: the nine answers for the
    instrument alone, the keys 1 to 4 for the choices."""
    for kind, shot, answer, feedback in (
            (1, "trainer-read-instrument.png", ("1", "l", "Return"), "about pitch"),
            (2, "trainer-instruments-to-view.png", ("2", "Return"), "is the one"),
            (3, "trainer-view-to-instrument.png", ("3", "Return"), "is the one")):
        trainer = Trainer(suite, program)
        trainer.options(kind=kind)
        trainer.key("alt+s")
        trainer.shows("the first question", lambda t: t == "Question 1 of 10")
        if kind > 1:
            trainer.shows("the prompt", lambda t: t.startswith("Which "))
        trainer.key(*answer)
        trainer.shows("the feedback", lambda t: feedback in t)
        trainer.shot(shot)
        trainer.ends()


def aptitude_test_exam(suite, program):
    trainer = Trainer(suite, program)
    trainer.options(mode=2)
    trainer.key("alt+s")
    trainer.shows("the exam's first item", lambda t: t == "Question 1 of 25")
    trainer.shows("one clock for the whole exam", lambda t: t.endswith("s left") and t.startswith("2"))
    trainer.key("1", "Return")
    trainer.shows("the next item at once, no feedback", lambda t: t == "Question 2 of 25")
    trainer.key("4", "Return")
    trainer.key("alt+e")
    trainer.shows("the summary of whole answers", lambda t: t.endswith("of 2 right"))
    trainer.ends()


def exam_set_taken_by_two_students_and_read_back(suite, program):
    """One computer of a flying club: the instructor sets an exam, two students take it under
    their names (one opens it from the trainer, one hands it over as a file manager does), and
    the instructor imports both results, sees both on the class page and saves its report."""
    computer = scratch_folder("club-")
    work = os.path.join(computer, "work")
    os.makedirs(work)
    exam = os.path.join(work, "exam-1.quorb-assignment")

    instructor = Trainer(suite, program, computer)
    instructor.shows("the path", lambda t: t.startswith("Continue: level"))
    instructor.key("alt+w")  # set work
    instructor.shows("the instructor's page", lambda t: t == "Save assignment…")
    instructor.key("alt+t")
    instructor.type("Exam 1: the outside view")
    instructor.key("alt+n")
    instructor.type("Ms Berg")
    instructor.key("alt+g", "ctrl+a")
    instructor.type("3")
    instructor.key("Tab")
    instructor.shows("the exam in words", lambda t: "3 questions of the kind" in t)
    instructor.shot("trainer-instructor.png")
    instructor.key("alt+s")
    instructor.file_dialog(exam)
    wait_for("the assignment file", lambda: os.path.exists(exam))
    instructor.ends()

    for student, opened_by_hand in (("Anna Lind", True), ("Ben Okafor", False)):
        trainer = Trainer(suite, program, computer)
        trainer.shows("the path", lambda t: t.startswith("Continue: level"))
        trainer.key("alt+d")  # add a student
        trainer.shows("the name asked for", lambda t: t.startswith("The student's name"))
        trainer.type(student)
        trainer.key("Return")
        if opened_by_hand:
            trainer.key("alt+e")
            trainer.file_dialog(exam)
        else:
            # The trainer remembers who trains; the file comes as the file manager gives it.
            trainer.ends()
            trainer = Trainer(suite, program, computer, arguments=[exam])
        trainer.shows("the exam offered to the student by name",
                      lambda t: t.startswith("Exam 1: the outside view, set by Ms Berg: 3 questions")
                      and t.endswith("Start it now, as %s?" % student))
        trainer.key("Return")
        for number in (1, 2, 3):
            trainer.shows("question %d" % number, lambda t: t == "Question %d of 3" % number)
            trainer.key("1", "l", "Return")
        trainer.file_dialog(work)
        trainer.shows("where the result went",
                      lambda t: t.startswith("Your result is written to") and "Ms Berg" in t)
        if opened_by_hand:
            trainer.shot("trainer-result-written.png")
        trainer.key("Return")
        trainer.ends()

    results = sorted(glob.glob(os.path.join(work, "*.quorb-result")))
    check(len(results) == 2, "two result files, found %s" % results)
    instructor = Trainer(suite, program, computer)
    instructor.shows("the path", lambda t: t.startswith("Continue: level"))
    instructor.key("alt+l")  # the class
    instructor.shows("the class page", lambda t: t == "Import results…")
    instructor.key("alt+i")
    instructor.file_dialog(" ".join('"%s"' % r for r in results))
    instructor.shows("both imported", lambda t: t.startswith("2 results imported"), 20)
    for student in ("Anna Lind", "Ben Okafor"):
        instructor.shows("%s on the class page" % student, lambda t: t == student)
    instructor.shot("trainer-class.png")
    report = os.path.join(work, "class.pdf")
    instructor.key("alt+p")
    instructor.file_dialog(report)
    instructor.shows("the report saved", lambda t: "The report is saved as" in t, 20)
    with open(report, "rb") as pdf:
        check(pdf.read(5) == b"%PDF-", "the report is a PDF")
    instructor.ends()


# The kinds from the seat and the partial panel, by their place among the options' kinds.
SEAT_VIEW, SEAT_TO_INSTRUMENT, INSTRUMENT_TO_SEAT, SEAT_TO_VIEW, PARTIAL_PANEL = range(4, 9)
PANEL = {"Airspeed indicator", "Attitude indicator (covered)", "Altimeter", "Turn coordinator",
         "Heading indicator", "Vertical speed indicator"}


def count_of(trainer, what, role, name, count):
    wait_for("%s: %d" % (what, count), lambda: len(trainer.showing(role, name)) == count)


def nine_answers_from_the_seat_and_the_partial_panel(suite, program):
    """From the seat and the partial panel, in the quiz's fixed order (nose up, turning left
    first): a wrong answer by keys, a right one by mouse, a third by keys, and the summary.
    Before an answer nothing shows what the attitude is but the seat or the panel."""
    for kind, shot in ((SEAT_VIEW, "trainer-e2e-seat-view.png"),
                       (PARTIAL_PANEL, "trainer-e2e-partial-panel.png")):
        trainer = Trainer(suite, program)
        trainer.options(kind=kind, order=1)
        trainer.key("alt+s")
        trainer.shows("the first question", lambda t: t == "Question 1 of 10")
        for answer in ("Nose pitched up   [1]", "Wings level   [W]", "Turning right   [R]"):
            count_of(trainer, answer, "radio button", answer, 1)
        if kind == SEAT_VIEW:
            count_of(trainer, "the view from the seat", "image", "Attitude picture", 1)
            count_of(trainer, "no instrument before the answer", "filler", "Attitude indicator", 0)
        else:
            count_of(trainer, "no picture", "image", None, 0)
            wait_for("the six instruments by name, the attitude indicator covered",
                     lambda: {n.name for n in trainer.showing("filler")} >= PANEL)
            count_of(trainer, "the panel", "filler", "Instrument panel", 1)
        trainer.key("3", "r", "Return")  # nose down, turning right: wrong on both axes
        trainer.shows("the pitch verdict", lambda t: t == "✗ Wrong about pitch")
        trainer.shows("the bank verdict", lambda t: t == "✗ Wrong about bank")
        trainer.shows("what it was", lambda t: t == "This is: nose pitched up, turning left.")
        if kind == SEAT_VIEW:
            # Three views of one attitude: the seat's, its instrument, the outside picture.
            count_of(trainer, "the seat's view", "image", "Attitude picture", 1)
            count_of(trainer, "its instrument", "filler", "Attitude indicator", 1)
            count_of(trainer, "the outside picture", "image", "The outside view", 1)
            trainer.shows("the outside picture's caption", lambda t: t == (
                "Seen from outside, nose pitched up, turning left looks like this."))
            trainer.shows("the cue", lambda t: t.startswith("From the seat the horizon"))
        else:
            count_of(trainer, "the attitude indicator uncovered", "filler", "Attitude indicator", 1)
            count_of(trainer, "no cover left", "filler", "Attitude indicator (covered)", 0)
            trainer.shows("the cues on the vertical speed indicator and the turn coordinator",
                          lambda t: t.startswith("The vertical speed indicator")
                          and "\nThe turn coordinator's aircraft" in t)
        trainer.shot(shot)
        trainer.key("Return")  # the fixed order's second: nose down, wings level
        trainer.shows("the second question", lambda t: t == "Question 2 of 10")
        for answer in ("Nose pitched down   [3]", "Wings level   [W]"):
            trainer.click("radio button", answer)
        trainer.click("push button", "Final Answer")
        trainer.shows("the pitch right", lambda t: t == "✓ Right about pitch")
        trainer.shows("the bank right", lambda t: t == "✓ Right about bank")
        trainer.key("Return")
        trainer.shows("the third question", lambda t: t == "Question 3 of 10")
        trainer.key("2", "w", "Return")
        trainer.shows("its verdict", lambda t: t.endswith("about bank"))
        trainer.key("alt+e")
        trainer.shows("the summary", lambda t: re.match(r"Pitch: \d+% right \([12] of 3\)\.", t))
        trainer.ends()


RIGHT, WRONG = (0x1b, 0x7d, 0x2c), (0xb3, 0x26, 0x1e)  # the frames of the right and the taken


def frame_colour(trainer, name, place):
    """The colour on the left edge of a choice's view: the view stands before its button."""
    button = trainer.showing("radio button", "%s %d" % (name, place))[0]
    view = button.parent[button.getIndexInParent() - 1]
    e = view.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Screen(trainer.d).pixel(e.x + 1, e.y + e.height // 2)


def framed(trainer, name, offered, taken, right):
    for place in range(1, offered + 1):
        want = RIGHT if place == right else WRONG if place == taken else None
        wait_for("%s %d framed %s" % (name, place, want), lambda: (
            near(frame_colour(trainer, name, place), want) if want else
            not any(near(frame_colour(trainer, name, place), c) for c in (RIGHT, WRONG))), 5)


def right_place(verdict):
    return int(re.search(r"(\d) is the one\.$", verdict).group(1))


def choices_from_the_seat(suite, program):
    """Seat to instrument, instrument to seat and seat to view: the choices by name, a wrong
    answer by keys and its feedback, one by mouse, one more by keys, and the summary. The
    replay seed poses the same first question again where the first answer was right."""
    # The given view and the choices' pictures before the answer, and after a wrong one: from
    # the seat, the attitude seen from outside comes too, as an inset beside the seat's view in
    # seat to instrument, in the right view from the seat in instrument to seat. Every picture
    # has a name.
    seat, outside = ("image", "The view from the seat"), ("image", "The outside view")
    unnamed = ("image", "")
    for kind, name, offered, prompt, given, after in (
            (SEAT_TO_INSTRUMENT, "Indicator", 4,
             "Which attitude indicator matches the view from the seat?",
             {seat: 1, outside: 0, unnamed: 0, ("filler", "Attitude indicator"): 4},
             {seat: 1, outside: 1, unnamed: 0, ("filler", "Attitude indicator"): 4}),
            (INSTRUMENT_TO_SEAT, "View", 4,
             "Which view from the seat matches the attitude indicator?",
             {("filler", "Attitude indicator"): 1, ("image", "View 1 from the seat"): 1,
              ("image", "View 4 from the seat"): 1, outside: 0, unnamed: 0},
             {("filler", "Attitude indicator"): 1, ("image", "View 4 from the seat"): 1,
              outside: 1, unnamed: 0}),
            (SEAT_TO_VIEW, "View", 5,
             "The sea lies to the north. Which view, seen by an observer looking north,",
             {seat: 1, ("image", "Outside view 1"): 1, ("image", "Outside view 5"): 1, unnamed: 0},
             {seat: 1, ("image", "Outside view 5"): 1, unnamed: 0})):
        computer = scratch_folder("seat-")
        trainer = Trainer(suite, program, computer)
        trainer.options(kind=kind, seed=4242)
        trainer.key("alt+s")
        trainer.shows("the first question", lambda t: t == "Question 1 of 10")
        trainer.shows("the prompt", lambda t: t.startswith(prompt))
        for place in range(1, 6):
            count_of(trainer, "choice %d" % place, "radio button", "%s %d" % (name, place),
                     1 if place <= offered else 0)
        for (role, named), count in given.items():
            count_of(trainer, "%s %r" % (role, named), role, named, count)
        trainer.key("1", "Return")
        verdict = trainer.text("the verdict", lambda t: t.endswith(" is the one."))
        taken = 1
        if verdict.startswith("✓"):
            taken = 2
            trainer.ends()
            trainer = Trainer(suite, program, computer)
            trainer.options(kind=kind, seed=4242)
            trainer.key("alt+s")
            trainer.shows("the first question again", lambda t: t == "Question 1 of 10")
            trainer.shows("the prompt", lambda t: t.startswith(prompt))
            trainer.key("2", "Return")
            verdict = trainer.text("the verdict", lambda t: t.endswith(" is the one."))
        check(verdict.startswith("✗ %s " % name) and right_place(verdict) in range(1, offered + 1),
              "a wrong answer's verdict names the right one: %r" % verdict)
        framed(trainer, name, offered, taken, right_place(verdict))
        trainer.shows("the cue", lambda t: t != verdict and ("horizon" in t or "heading" in t))
        for (role, named), count in after.items():
            count_of(trainer, "%s %r after the answer" % (role, named), role, named, count)
        trainer.shot("trainer-e2e-kind-%d-wrong.png" % kind)
        trainer.key("Return")
        trainer.shows("the second question", lambda t: t == "Question 2 of 10")
        trainer.click("radio button", "%s 2" % name)
        trainer.click("push button", "Final Answer")
        trainer.shows("the verdict of a choice by mouse", lambda t: t.endswith(" is the one."))
        trainer.key("Return")
        trainer.shows("the third question", lambda t: t == "Question 3 of 10")
        trainer.key(str(offered), "Return")
        trainer.shows("the verdict of the last choice", lambda t: t.endswith(" is the one."))
        trainer.key("alt+e")
        trainer.shows("the summary", lambda t: re.fullmatch(r"[0-2] of 3 right", t))
        trainer.ends()


def spatial_apperception_exam(suite, program):
    """The ready-made exam from the options: five views to choose from, one clock of ten
    minutes, no verdict between items, the summary."""
    trainer = Trainer(suite, program)
    trainer.options(mode=3)
    trainer.key("alt+s")
    trainer.shows("the exam's first item", lambda t: t == "Question 1 of 25")
    trainer.shows("ten minutes for the whole exam", lambda t: re.fullmatch(
        r"(59\d|600)\.\d s left", t))
    for place in range(1, 6):
        count_of(trainer, "view %d" % place, "radio button", "View %d" % place, 1)
    count_of(trainer, "the view from the seat", "image", "The view from the seat", 1)
    trainer.key("5", "Return")
    trainer.shows("the next item at once", lambda t: t == "Question 2 of 25")
    check(not any(t.endswith(" is the one.") for t in trainer.texts()), "no verdict in an exam")
    trainer.key("3", "Return")
    trainer.shows("the third item", lambda t: t == "Question 3 of 25")
    trainer.key("alt+e")
    trainer.shows("the summary of whole answers", lambda t: re.fullmatch(r"[0-2] of 2 right", t))
    trainer.ends()


# In three shares of about the same length (some two minutes each), each run in a session of
# its own beside the others.
SHARES = [
    [choices_from_the_seat],
    [exam_set_taken_by_two_students_and_read_back,
     nine_answers_from_the_seat_and_the_partial_panel],
    [path_on_the_first_page, aptitude_test_exam, spatial_apperception_exam,
     session_with_a_wrong_answer_and_its_review, kinds_of_question],
]
CHECKS = [check for share in SHARES for check in share]
