// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Attitudes.h"
#include "PanelFaults.h"
#include "SplitMix64.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The kinds of question the trainer poses, the four choices of the kinds that offer them,
// their grading and the roll reversal. Plain values and functions, no widgets: the window
// turns a question into pictures and instruments, the session keeps the answers.
namespace trainer {

enum class QuestionKind : quint8 {
    OutsideView, // the outside picture alone, answered with the nine answers
    ReadInstrument, // the attitude indicator alone, answered with the nine answers
    InstrumentsToView, // both instruments; four outside pictures seen from a fixed observer
    ViewToInstrument, // one outside picture; four attitude indicators
    SeatView, // the view from the pilot's seat alone, answered with the nine answers
    SeatToInstrument, // one view from the seat; four attitude indicators
    InstrumentToSeat, // the attitude indicator; four views from the seat
    // The spatial-apperception format: the view from the seat over a coast, the sea to the
    // north; five outside views seen by an observer looking north.
    SeatToView,
    // The panel's other five instruments, the attitude indicator covered; the nine answers.
    PartialPanel,
    // The six instruments, one of them failed; the student picks the one that disagrees.
    OddInstrument = 9,
    // The instrument-comprehension format: the six instruments of the panel; five outside
    // views seen by an observer looking north.
    PanelToView = 10,
    // Its first half: the attitude and heading indicators alone; five outside views.
    TwoInstrumentsToView = 11,
};
// In the order of their numbers, which the history keeps: a new kind goes at the end.
inline constexpr std::array<QuestionKind, 12> questionKinds{
    QuestionKind::OutsideView,       QuestionKind::ReadInstrument,
    QuestionKind::InstrumentsToView, QuestionKind::ViewToInstrument,
    QuestionKind::SeatView,          QuestionKind::SeatToInstrument,
    QuestionKind::InstrumentToSeat,  QuestionKind::SeatToView,
    QuestionKind::PartialPanel,      QuestionKind::OddInstrument,
    QuestionKind::PanelToView,       QuestionKind::TwoInstrumentsToView,
};

inline constexpr int questionKindCount = int(questionKinds.size());
// Kind numbers lie below this; a number below it is a kind only if questionKinds holds it.
inline constexpr int kindNumbersBelow = int(QuestionKind::TwoInstrumentsToView) + 1;
// The kind a number stands for in the history and on the path; empty for none.
std::optional<QuestionKind> questionKindOfNumber(int number);

bool offersChoices(QuestionKind kind);
// The kinds answered by picking one of the panel's six instruments, not an attitude: the
// instrument that disagrees. Its answers are right or wrong whole and name no attitude.
bool picksInstrument(QuestionKind kind);
// The kinds whose answers read the bank, and so can reverse it.
bool readsBank(QuestionKind kind);
// The kinds whose pictures are seen from the pilot's seat.
bool fromTheSeat(QuestionKind kind);
// The kind's name for the student: "Outside view", "Read the instrument" ...
QString nameOf(QuestionKind kind);
// The kind's code for the history and for files, never translated: "outside-view",
// "read-instrument", "instruments-to-view", "view-to-instrument", "seat-view",
// "seat-to-instrument", "instrument-to-seat", "seat-to-view", "partial-panel",
// "odd-instrument", "panel-to-view", "two-instruments-to-view".
QString codeOf(QuestionKind kind);
std::optional<QuestionKind> questionKindFrom(QStringView code);

inline constexpr int choiceCount = 4;
// The spatial-apperception format offers five; room is kept for as many.
inline constexpr int mostChoices = 5;
// How many choices a kind offers: none, four, or five for seat to view and the two kinds of
// the instrument-comprehension format.
int choiceCountOf(QuestionKind kind);
// The instrument that disagrees is picked among the panel's six, in the panel's order.
inline constexpr int panelPicks = instruments::panelInstrumentCount;

// How a choice differs from the right one.
enum class Difference : quint8 {
    None, // it is the right one
    MirroredBank, // the same attitude banked the other way
    ReversedPitch, // the same attitude with the nose the other way
    TurnedHeading, // the same attitude, the heading turned by 90, 180 or 270 degrees
    OtherAttitude, // another of the nine attitudes
    OtherInstrument, // another of the panel's six than the one that failed
};

// The headings a choice can be turned by, clockwise from the question's heading.
inline constexpr std::array<int, 3> headingOffsets{ 90, 180, 270 };

struct Choice
{
    attitudes::Attitude attitude;
    int headingOffsetDegrees = 0; // clockwise from the question's heading: 0, 90, 180, 270
    Difference difference = Difference::None;

    bool operator==(const Choice &) const = default;
};

// What separates a choice from the right attitude. A turned heading counts only where the
// attitude is the same; a heading offset is taken modulo 360.
Difference differenceOf(attitudes::Attitude right, attitudes::Attitude shown,
                        int headingOffsetDegrees);

struct Question
{
    QuestionKind kind = QuestionKind::OutsideView;
    attitudes::Attitude attitude; // the attitude asked; the right choice shows it
    // The aircraft's heading in whole degrees, for the kinds with a fixed observer (looking
    // north) and a heading indicator; 0 for the others.
    int headingDegrees = 0;
    QList<Choice> choices; // four for the kinds that offer choices, none for the others
    int rightChoice = -1; // the right one's place among the choices; -1 without choices
    quint64 seed = 0;
    // The instrument that disagrees: the fault set (rightChoice is then the failed
    // instrument's place in the panel's order) and, for a stuck attitude indicator, the
    // attitude its gyro stopped at, its pitch another than the one flown.
    std::optional<instruments::Fault> fault;
    std::optional<attitudes::Attitude> stuckAt;

    bool operator==(const Question &) const = default;
};

// Headings are drawn in steps of the heading indicator's marks.
inline constexpr int headingStepDegrees = 5;

// Poses a question: a pure function of its arguments, so that the kind, the attitude and
// the seed are all it takes to pose a past question again, choice for choice. The right
// choice's place is uniform over the four; the distractors differ from it and from each
// other in what the choices show (for four attitude indicators, in their attitude alone).
// Every banked choice has its mirrored bank among the four, the right one's included. The
// four, seen without the picture or the instruments they answer, tell nothing of which one
// is right: each of them is the right one equally often.
Question poseQuestion(QuestionKind kind, attitudes::Attitude attitude, quint64 seed);

// Angles in degrees: nose up, right wing down and clockwise from north are positive.
struct Angles
{
    double pitchDegrees = 0;
    double bankDegrees = 0;
    double headingDegrees = 0;

    bool operator==(const Angles &) const = default;
};

// The angles to draw a choice with, from those the right attitude is drawn with: an axis
// the choice shares keeps its angle, an axis turned the other way is mirrored, an axis that
// is level in the choice is 0, and where the right attitude is level on an axis the choice
// is not, that axis takes the magnitude given. The heading is turned by the choice's
// offset, within 0 to 360.
Angles anglesOf(const Choice &choice, attitudes::Attitude right, const Angles &rightAngles,
                const Angles &magnitudes);

// Grading a choice: right or wrong as a whole, and whether the one chosen is the right one
// banked the other way.
struct ChoiceVerdict
{
    bool right = false;
    bool mirroredBank = false;

    bool operator==(const ChoiceVerdict &) const = default;
};
// A place outside the choices is a wrong answer. For the instrument that disagrees, right
// when the failed one is picked.
ChoiceVerdict gradeChoice(const Question &question, int chosen);

// Roll reversal: the bank read the wrong way, left taken for right or right for left.
// Wings level taken for a bank, or a bank for wings level, is a wrong bank but no reversal.
bool rollReversed(attitudes::Bank asked, attitudes::Bank answered);
// The nine-answer kinds.
bool rollReversed(const Question &question, attitudes::Attitude answered);
// The choice kinds: the choice shows the bank opposite to the one asked. A place outside
// the choices is no reversal.
bool rollReversed(const Question &question, int chosen);
// Whether a question can be answered with a roll reversal at all (the attitude asked is
// banked): the questions that count towards a student's rate.
bool canReverseRoll(const Question &question);

// The published rates of roll reversal for pilots, shown beside the student's own, with
// their sources (context "Questions").
QString publishedRollReversal();
// A student's rate in words: of the banked attitudes answered, how many had their bank read
// the wrong way round.
QString rollReversalInWords(int reversals, int chances);

// A run of an exam's items of one kind.
struct ExamPart
{
    QuestionKind kind = QuestionKind::InstrumentsToView;
    int items = 0;

    bool operator==(const ExamPart &) const = default;
};

// An aptitude-test exam: items against one clock for the whole exam, as the pilot-aptitude
// tests set them (25 items of instruments to view in 5 minutes). Most are of one kind; an
// exam in parts poses each part's items in turn, kind then the last part's kind.
struct AptitudeExam
{
    QuestionKind kind = QuestionKind::InstrumentsToView; // of an exam in parts, its last part's
    int items = 25; // in all
    int totalSeconds = 300;
    // In order; empty for one part of kind. Their items add up to items.
    QList<ExamPart> parts{};

    bool operator==(const AptitudeExam &) const = default;
    // The spatial-apperception format: 25 items of seat to view in 10 minutes.
    static AptitudeExam spatialApperception() { return { QuestionKind::SeatToView, 25, 600 }; }
    // The instrument-comprehension format: 60 items in 18 minutes, the first 30 with the
    // attitude and heading indicators alone, the last 30 with the six instruments.
    static AptitudeExam instrumentComprehension()
    {
        return { QuestionKind::PanelToView,
                 60,
                 1080,
                 { { QuestionKind::TwoInstrumentsToView, 30 },
                   { QuestionKind::PanelToView, 30 } } };
    }
    // The time an item has on average: 12 seconds for 25 items in 5 minutes.
    qint64 millisPerItem() const { return qint64(totalSeconds) * 1000 / items; }
    // The parts in order, a one-part exam's as one.
    QList<ExamPart> partsInOrder() const;
};
// The kind of the item at a place (from 0) in an exam of these parts; the last part's kind
// beyond their end.
QuestionKind kindAt(const QList<ExamPart> &parts, int place, QuestionKind otherwise);
inline constexpr int examItemsAtLeast = 1;
inline constexpr int examItemsAtMost = 200;
inline constexpr int examSecondsAtLeast = 10;
inline constexpr int examSecondsAtMost = 3600;

// The exam with its length and its time held within the bounds above.
AptitudeExam aptitudeExam(int items = 25, int totalSeconds = 300);
// The exam's items: attitudes drawn evenly from the nine, never the same twice in a row,
// each posed as poseQuestion(its part's kind, attitude, seed) with the seed kept in the
// question.
QList<Question> poseExam(const AptitudeExam &exam, quint64 seed);

} // namespace trainer
