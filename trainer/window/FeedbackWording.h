// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "QuestionMaker.h"
#include "Session.h"

#include <QString>
#include <QStringList>

// What the question pages say, shown and spoken, chosen from what the question showed (its
// scenes, their cues and angles) and the answer given; no widget in sight, so that a test
// can hold every sentence against its picture.
namespace trainer {

// What the feedback says about an answer: the verdict shown, the words heard, and the cue
// lines shown in the cue panel (and heard after the verdict).
struct Said
{
    QString verdict; // one line: "✗ View 2 banks the other way ..."
    QString bankVerdict; // the nine answers give one a group; empty elsewhere
    bool right = false;
    QStringList heard;
    QStringList cues;
};

// A picture or an instrument to choose: "View 2", "Indicator 3".
QString choiceName(QuestionKind kind, int place);
// A choice's picture for a screen reader: which view it is, beside its button's name.
QString choicePictureName(QuestionKind kind, int place);
// The instrument's button among the six to pick from, by its place in the panel's order, with
// an access key of its own on the page.
QString instrumentButton(int place);
// The eight points of the compass a heading is nearest: "north-east".
QString compassWord(double degrees);
// What the choice page asks for a kind, with its keys.
QString choicePromptOf(QuestionKind kind);

// The verdict on a choice and its cue lines: what the choice taken differs in, the cues of
// the axes missed, what tells a turned heading apart and, for the six instruments, what they
// show. The panel's lines are for the axes and the heading given.
Said choiceFeedbackOf(const Shown &shown, const Answer &answer);
QString choiceVerdictOf(const Shown &shown, const Answer &answer);
// Whether the choice taken flies another heading than the one asked.
bool headingMissedIn(const Shown &shown, const Answer &answer);

// The nine answers' verdicts, a group each, and the cue lines of the axes missed.
Said nineFeedbackOf(const Shown &shown, const Answer &answer);
// The caption under the attitude asked once it is answered: "This is: ...".
QString askedCaptionOf(const Answer &answer);
// The caption beside it after a wrong answer: the answer given, or from the seat the
// attitude asked seen from outside.
QString contrastCaptionOf(QuestionKind kind, const Answer &answer);
QString contrastLeftOutOf(const Answer &answer);

// The instrument that disagrees: the verdict and the line that says how the others give it
// away.
Said pickFeedbackOf(const Shown &shown, const Answer &answer);

// The answer's time against the fluency target.
QString answerTimeOf(qint64 millis, qint64 targetMillis);

} // namespace trainer
