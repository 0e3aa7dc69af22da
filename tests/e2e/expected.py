# SPDX-FileCopyrightText: 2026 Quorb developers
# SPDX-License-Identifier: MIT
"""What the suite expects to see, written down here on its own so that it checks the
programs against an independent record: the numbers of the two layouts, the captions,
the nine picture codes in the order the quiz's table holds them, and where each window
manager's default theme puts the boxes of its title bar."""

# The picture codes in table order, kept here on purpose rather than read from the
# folder of drawn pictures: the suite's own record of the sequence the quiz shows.
CODES = ["NUTL", "NUWL", "NUTR", "NLTL", "NLWL", "NLTR", "NDTL", "NDWL", "NDTR"]

# One colour per picture, far apart, so that a screenshot tells which one is shown.
COLOURS = {code: c for code, c in zip(CODES, [
    (200, 30, 30), (30, 160, 40), (40, 60, 200), (220, 200, 20), (150, 40, 170),
    (20, 190, 190), (240, 120, 20), (110, 70, 30), (90, 90, 90)])}

CAPTION = "     Quorb"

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

# The middle of each title bar box, measured from the frame's top-right corner
# (leftwards, downwards), in each window manager's default theme.
TITLE_BAR_BOXES = {
    "openbox": {"minimise": (43, 10), "maximise": (27, 10), "close": (11, 10)},
    "xfwm4": {"minimise": (62, 15), "maximise": (39, 15), "close": (16, 15)},
}
