# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""The trainer in a real window: one short session with a wrong answer, its review and
the statistics, all by keyboard, read back through the AT-SPI tree; the README's
screenshots of the trainer are taken here."""

import os

import pyatspi

from quiz import application, check, scratch_folder
from xsession import wait_for
from xwindow import save_screenshot

TITLE = "Quorb Trainer"


class Trainer:
    def __init__(self, suite, program):
        self.suite = suite
        self.d = suite.display
        self.program = program
        # A history of its own, never the user's.
        self.data = scratch_folder("trainer-")
        env = dict(suite.session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=self.data, LANGUAGE="en", LANG="C.UTF-8")
        env.pop("QT_SCALE_FACTOR", None)
        self.process = suite.session.start([os.path.join(suite.bin_dir, program)],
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
            if node.getRoleName() in ("label", "push button") and node.name:
                showing = pyatspi.STATE_SHOWING in node.getState().getStates()
                if showing:
                    found.add(node.name)
            for child in node:
                walk(child, depth + 1)
        walk(self.app(), 0)
        return found

    def shows(self, what, test, seconds=10):
        return wait_for(what, lambda: any(test(t) for t in self.texts()), seconds)

    def key(self, *keys):
        self.d.key(*keys)

    def shot(self, name):
        save_screenshot(self.d, os.path.join(self.suite.output_dir, name), self.d.frame(self.window))


def session_with_a_wrong_answer_and_its_review(suite, program):
    trainer = Trainer(suite, program)
    trainer.shows("the start page", lambda t: t == "Start")
    # The quiz's fixed order, so that the first question is nose up, turning left.
    trainer.key("alt+o", "Down", "alt+s")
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
    trainer.shows("the statistics", lambda t: t.startswith("3 answer"))
    trainer.shot("trainer-statistics.png")
    trainer.key("alt+F4")
    code = trainer.process.wait(10)
    check(code == 0, "exit code %d" % code)
    check(any(f.endswith(".sqlite") for _, _, fs in os.walk(trainer.data) for f in fs),
          "the history was kept in the data folder")


CHECKS = [session_with_a_wrong_answer_and_its_review]
