// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Questions.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace trainer {

using attitudes::Attitude;
using attitudes::Bank;
using attitudes::Pitch;

namespace {

// The rates as Landman et al. (2020, Perception 49(2), 155-168) give them for pilots in
// fixed-base simulators, from Beringer, Williges & Roscoe (1975) and Müller, Sadovitch &
// Manzey (2018). A roll reversal error there is a roll input towards the wrong side after
// reading the bank on a moving-horizon attitude indicator.
const char *const publishedRollReversalText = QT_TRANSLATE_NOOP(
        "Questions",
        "Pilots in fixed-base simulators made roll reversal errors (rolling the wrong way "
        "after reading the bank on the attitude indicator) at rates of 3.9 % to 8.7 % "
        "(Beringer, Williges & Roscoe 1975; Müller, Sadovitch & Manzey 2018; reviewed by "
        "Landman et al. 2020).");

constexpr int fullTurn = 360;
constexpr std::array<int, 4> headingOffsetsWithNone{ 0, 90, 180, 270 };

// The other way on an axis: nose up for nose down, left for right; level stays level.
// Both axes list their values in that order, the level one in the middle.
template <typename AxisValue>
AxisValue opposite(AxisValue value)
{
    return AxisValue(attitudes::axisValueCount - 1 - int(value));
}

int turn(int degrees)
{
    return ((degrees % fullTurn) + fullTurn) % fullTurn;
}

Choice choiceOf(Attitude right, Attitude shown, int headingOffset)
{
    return { shown, turn(headingOffset), differenceOf(right, shown, headingOffset) };
}

template <typename T>
void shuffle(QList<T> &list, SplitMix64 &draw)
{
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, draw.below(quint32(i + 1)));
}

// The choices are drawn so that the four, seen without the picture they answer, tell nothing
// of which one is right: every set of choices is one of a family in which each attitude (and,
// for outside pictures, each attitude at each heading) lies in sets of the same total weight,
// and a set is drawn with its weight among those that hold the right one. Then each of the
// four is the right one equally often, whatever pattern the set shows. Every set holds the
// mirrored bank of each banked choice in it, so the distractor a roll reversal picks is
// always offered, around the right one and around the distractors alike.

// The mirrored pair of banked attitudes with a pitch.
QList<Attitude> bankedPair(Pitch pitch)
{
    return { { pitch, Bank::Left }, { pitch, Bank::Right } };
}

// The wings-level attitudes but the one with this pitch.
QList<Attitude> wingsLevelBut(Pitch skip)
{
    QList<Attitude> level;
    for (Pitch pitch : attitudes::pitches)
        if (pitch != skip)
            level.append({ pitch, Bank::WingsLevel });
    return level;
}

Pitch anyPitch(SplitMix64 &draw)
{
    return attitudes::pitches[draw.below(attitudes::axisValueCount)];
}

// Four attitudes, one of them the right one: two mirrored pairs (weight 3), or one mirrored
// pair with two of the three wings-level attitudes (weight 2). A banked attitude lies in two
// sets of the first kind and three of the second, one with wings level in six of the second:
// 12 each.
QList<Attitude> attitudeSetFor(Attitude right, SplitMix64 &draw)
{
    if (right.bank == Bank::WingsLevel) {
        QList<Attitude> set = bankedPair(anyPitch(draw));
        set.append(right);
        set.append(wingsLevelBut(right.pitch).at(qsizetype(draw.below(2))));
        return set;
    }
    QList<Attitude> set = bankedPair(right.pitch);
    if (draw.below(2) == 0) {
        Pitch other;
        do {
            other = anyPitch(draw);
        } while (other == right.pitch);
        set.append(bankedPair(other));
    } else {
        set.append(wingsLevelBut(anyPitch(draw)));
    }
    return set;
}

// Outside pictures from a fixed observer: half the time four attitudes at the question's
// heading as above; half the time the right attitude and its partner (its mirrored bank, or
// its reversed pitch where the wings are level) each at the heading and at one turned by 90,
// 180 or 270 degrees, or, for level flight, the right attitude at all four headings. Each
// attitude at each heading lies in three sets of the second half, of weight 1 each, or in the
// one of level flight, of weight 3.
QList<Choice> viewSetFor(Attitude right, SplitMix64 &draw)
{
    QList<Choice> set;
    if (draw.below(2) == 0) {
        for (const Attitude &shown : attitudeSetFor(right, draw))
            set.append(choiceOf(right, shown, 0));
        return set;
    }
    if (right == Attitude{ Pitch::Level, Bank::WingsLevel }) {
        set.append(choiceOf(right, right, 0));
        for (int offset : headingOffsets)
            set.append(choiceOf(right, right, offset));
        return set;
    }
    const Attitude partner = right.bank == Bank::WingsLevel
            ? Attitude{ opposite(right.pitch), right.bank }
            : Attitude{ right.pitch, opposite(right.bank) };
    const int turned = headingOffsets[draw.below(quint32(headingOffsets.size()))];
    for (int offset : { 0, turned })
        for (const Attitude &shown : { right, partner })
            set.append(choiceOf(right, shown, offset));
    return set;
}

// Seat to view: four others drawn evenly from the 35 other attitudes at the four headings,
// without repeats. Every set of five holding the right one is then equally likely, and the
// right one is equally likely any of its five: the set tells nothing of which it is.
QList<Choice> seatViewSetFor(Attitude right, SplitMix64 &draw)
{
    QList<Choice> others;
    for (int index = 0; index < attitudes::attitudeCount; ++index)
        for (int offset : { 0, 90, 180, 270 })
            if (!(attitudes::attitudeAt(index) == right) || offset != 0)
                others.append(choiceOf(right, attitudes::attitudeAt(index), offset));
    shuffle(others, draw);
    return others.mid(0, mostChoices - 1);
}

// The instrument-comprehension format's five outside views, from the same kind of family:
// half the time five attitudes at the question's heading, half the time views at any of the
// four headings. In both a mirrored pair shares its heading, and a set of five holds one or
// two pairs and wings-level views to make five.
//
// At one heading: two pairs and one of the three wings-level attitudes (weight 2), or one pair
// and all three (weight 3). A banked attitude lies in six sets of the first kind and one of
// the second, a wings-level one in three of each: 15 each.
QList<Attitude> fiveAttitudesFor(Attitude right, SplitMix64 &draw)
{
    QList<Attitude> set;
    if (right.bank != Bank::WingsLevel) {
        set = bankedPair(right.pitch);
        if (draw.below(5) == 0) { // 3 of 15
            for (Pitch pitch : attitudes::pitches)
                set.append({ pitch, Bank::WingsLevel });
            return set;
        }
        Pitch other;
        do {
            other = anyPitch(draw);
        } while (other == right.pitch);
        set.append(bankedPair(other));
        set.append({ anyPitch(draw), Bank::WingsLevel });
        return set;
    }
    set.append(right);
    if (draw.below(5) < 2) { // 6 of 15: the pairs of two of the three pitches
        const Pitch skip = anyPitch(draw);
        for (Pitch pitch : attitudes::pitches)
            if (pitch != skip)
                set.append(bankedPair(pitch));
        return set;
    }
    set.append(bankedPair(anyPitch(draw)));
    set.append(wingsLevelBut(right.pitch));
    return set;
}

// At any heading: a slot is a pitch at one of the four headings, holding either its mirrored
// pair or its wings-level view. Two pairs and a wings-level view (weight 20), or one pair and
// three wings-level views (weight 3): a banked view lies in 132 sets of the first kind and 220
// of the second, a wings-level one in 66 and 660, 3,300 each.
QList<Choice> fiveAroundFor(Attitude right, SplitMix64 &draw)
{
    constexpr int slotCount = attitudes::axisValueCount * 4;
    const auto pitchOf = [](int slot) { return attitudes::pitches[size_t(slot % 3)]; };
    const auto offsetOf = [](int slot) { return headingOffsetsWithNone[size_t(slot / 3)]; };
    const int rightSlot = int(right.pitch); // at the heading itself
    // Distinct slots drawn evenly, none of those given.
    const auto drawSlots = [&](int count, QList<int> taken) {
        QList<int> drawn;
        while (drawn.size() < count) {
            const int slot = int(draw.below(slotCount));
            if (!taken.contains(slot) && !drawn.contains(slot)) {
                drawn.append(slot);
                taken.append(slot);
            }
        }
        return drawn;
    };
    QList<int> pairs, level;
    if (right.bank != Bank::WingsLevel) {
        pairs.append(rightSlot);
        if (draw.below(5) == 0) { // 660 of 3,300
            level = drawSlots(3, {});
        } else {
            pairs.append(drawSlots(1, pairs));
            level = drawSlots(1, {});
        }
    } else {
        level.append(rightSlot);
        if (draw.below(5) < 2) { // 1,320 of 3,300
            pairs = drawSlots(2, {});
        } else {
            pairs = drawSlots(1, {});
            level.append(drawSlots(2, level));
        }
    }
    QList<Choice> set;
    for (int slot : pairs)
        for (const Attitude &shown : bankedPair(pitchOf(slot)))
            set.append(choiceOf(right, shown, offsetOf(slot)));
    for (int slot : level)
        set.append(choiceOf(right, { pitchOf(slot), Bank::WingsLevel }, offsetOf(slot)));
    return set;
}

QList<Choice> panelViewSetFor(Attitude right, SplitMix64 &draw)
{
    if (draw.below(2) == 0)
        return fiveAroundFor(right, draw);
    QList<Choice> set;
    for (const Attitude &shown : fiveAttitudesFor(right, draw))
        set.append(choiceOf(right, shown, 0));
    return set;
}

// Three distractors for the right attitude, in an even order. The views from the seat, like
// the indicators, differ in their attitude alone: the frame flies with the aircraft, so a
// turned heading shows only as other land.
QList<Choice> distractorsFor(QuestionKind kind, Attitude right, SplitMix64 &draw)
{
    QList<Choice> set;
    if (kind == QuestionKind::SeatToView)
        return seatViewSetFor(right, draw);
    if (kind == QuestionKind::PanelToView || kind == QuestionKind::TwoInstrumentsToView) {
        set = panelViewSetFor(right, draw);
    } else if (kind == QuestionKind::InstrumentsToView) {
        set = viewSetFor(right, draw);
    } else {
        for (const Attitude &shown : attitudeSetFor(right, draw))
            set.append(choiceOf(right, shown, 0));
    }
    set.removeOne(Choice{ right, 0, Difference::None });
    shuffle(set, draw);
    return set;
}

// The fault of the instrument that disagrees, drawn evenly among those that show in the flight
// asked: a blocked static port stops the vertical speed indicator, which shows only in a
// climb or a descent. A stuck attitude indicator stopped at an attitude of another pitch,
// any bank, drawn evenly among the six.
void poseFault(Question &question)
{
    using instruments::Fault;
    SplitMix64 draw(question.seed);
    QList<Fault> shows{ Fault::StuckAttitudeIndicator, Fault::BlockedPitot };
    if (question.attitude.pitch != Pitch::Level)
        shows.append(Fault::BlockedStaticPort);
    const Fault fault = shows.at(qsizetype(draw.below(quint32(shows.size()))));
    question.fault = fault;
    question.rightChoice = int(instruments::faultyInstrumentOf(fault));
    if (fault != Fault::StuckAttitudeIndicator)
        return;
    QList<Attitude> stuck;
    for (Pitch pitch : attitudes::pitches)
        for (Bank bank : attitudes::banks)
            if (pitch != question.attitude.pitch)
                stuck.append({ pitch, bank });
    question.stuckAt = stuck.at(qsizetype(draw.below(quint32(stuck.size()))));
}

} // namespace

bool offersChoices(QuestionKind kind)
{
    return kind == QuestionKind::InstrumentsToView || kind == QuestionKind::ViewToInstrument
            || kind == QuestionKind::SeatToInstrument || kind == QuestionKind::InstrumentToSeat
            || kind == QuestionKind::SeatToView || kind == QuestionKind::PanelToView
            || kind == QuestionKind::TwoInstrumentsToView;
}

bool picksInstrument(QuestionKind kind)
{
    return kind == QuestionKind::OddInstrument;
}

bool readsBank(QuestionKind kind)
{
    return !picksInstrument(kind);
}

bool fromTheSeat(QuestionKind kind)
{
    return kind == QuestionKind::SeatView || kind == QuestionKind::SeatToInstrument
            || kind == QuestionKind::InstrumentToSeat || kind == QuestionKind::SeatToView;
}

int choiceCountOf(QuestionKind kind)
{
    if (kind == QuestionKind::SeatToView || kind == QuestionKind::PanelToView
        || kind == QuestionKind::TwoInstrumentsToView)
        return mostChoices;
    return offersChoices(kind) ? choiceCount : 0;
}

QString nameOf(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::OutsideView:
        return QCoreApplication::translate("Questions", "Outside view");
    case QuestionKind::ReadInstrument:
        return QCoreApplication::translate("Questions", "Read the instrument");
    case QuestionKind::InstrumentsToView:
        return QCoreApplication::translate("Questions", "Instruments to view");
    case QuestionKind::ViewToInstrument:
        return QCoreApplication::translate("Questions", "View to instrument");
    case QuestionKind::SeatView:
        return QCoreApplication::translate("Questions", "From the seat");
    case QuestionKind::SeatToInstrument:
        return QCoreApplication::translate("Questions", "Seat to instrument");
    case QuestionKind::InstrumentToSeat:
        return QCoreApplication::translate("Questions", "Instrument to seat");
    case QuestionKind::SeatToView:
        return QCoreApplication::translate("Questions", "Seat to view");
    case QuestionKind::PartialPanel:
        return QCoreApplication::translate("Questions", "Partial panel");
    case QuestionKind::OddInstrument:
        return QCoreApplication::translate("Questions", "The instrument that disagrees");
    case QuestionKind::PanelToView:
        return QCoreApplication::translate("Questions", "Panel to view");
    case QuestionKind::TwoInstrumentsToView:
        return QCoreApplication::translate("Questions", "Two instruments to view");
    }
    return {};
}

QString codeOf(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::OutsideView:
        return QStringLiteral("outside-view");
    case QuestionKind::ReadInstrument:
        return QStringLiteral("read-instrument");
    case QuestionKind::InstrumentsToView:
        return QStringLiteral("instruments-to-view");
    case QuestionKind::ViewToInstrument:
        return QStringLiteral("view-to-instrument");
    case QuestionKind::SeatView:
        return QStringLiteral("seat-view");
    case QuestionKind::SeatToInstrument:
        return QStringLiteral("seat-to-instrument");
    case QuestionKind::InstrumentToSeat:
        return QStringLiteral("instrument-to-seat");
    case QuestionKind::SeatToView:
        return QStringLiteral("seat-to-view");
    case QuestionKind::PartialPanel:
        return QStringLiteral("partial-panel");
    case QuestionKind::OddInstrument:
        return QStringLiteral("odd-instrument");
    case QuestionKind::PanelToView:
        return QStringLiteral("panel-to-view");
    case QuestionKind::TwoInstrumentsToView:
        return QStringLiteral("two-instruments-to-view");
    }
    return {};
}

std::optional<QuestionKind> questionKindFrom(QStringView code)
{
    for (QuestionKind kind : questionKinds)
        if (code == codeOf(kind))
            return kind;
    return std::nullopt;
}

std::optional<QuestionKind> questionKindOfNumber(int number)
{
    for (QuestionKind kind : questionKinds)
        if (int(kind) == number)
            return kind;
    return std::nullopt;
}

Difference differenceOf(Attitude right, Attitude shown, int headingOffsetDegrees)
{
    if (shown == right)
        return turn(headingOffsetDegrees) == 0 ? Difference::None : Difference::TurnedHeading;
    if (shown.pitch == right.pitch && shown.bank == opposite(right.bank))
        return Difference::MirroredBank;
    if (shown.bank == right.bank && shown.pitch == opposite(right.pitch))
        return Difference::ReversedPitch;
    return Difference::OtherAttitude;
}

Question poseQuestion(QuestionKind kind, Attitude attitude, quint64 seed)
{
    Question question;
    question.kind = kind;
    question.attitude = attitude;
    question.seed = seed;
    if (picksInstrument(kind)) {
        poseFault(question);
        return question;
    }
    if (!offersChoices(kind))
        return question;

    SplitMix64 draw(seed);
    question.headingDegrees = int(draw.below(fullTurn / headingStepDegrees)) * headingStepDegrees;
    question.choices = distractorsFor(kind, attitude, draw);
    question.rightChoice = int(draw.below(quint32(choiceCountOf(kind))));
    question.choices.insert(question.rightChoice, Choice{ attitude, 0, Difference::None });
    return question;
}

Angles anglesOf(const Choice &choice, Attitude right, const Angles &rightAngles,
                const Angles &magnitudes)
{
    // +1, 0 or -1 for an axis value: nose up and right bank are positive.
    const auto signOfPitch = [](Pitch pitch) {
        return pitch == Pitch::NoseUp ? 1 : pitch == Pitch::NoseDown ? -1 : 0;
    };
    const auto signOfBank = [](Bank bank) {
        return bank == Bank::Right ? 1 : bank == Bank::Left ? -1 : 0;
    };
    const auto axis = [](int rightSign, int shownSign, double rightDegrees, double magnitude) {
        if (shownSign == 0)
            return rightSign == 0 ? rightDegrees : 0.0;
        if (rightSign == 0)
            return shownSign * std::abs(magnitude);
        return rightSign == shownSign ? rightDegrees : -rightDegrees;
    };
    Angles angles;
    angles.pitchDegrees = axis(signOfPitch(right.pitch), signOfPitch(choice.attitude.pitch),
                               rightAngles.pitchDegrees, magnitudes.pitchDegrees);
    angles.bankDegrees = axis(signOfBank(right.bank), signOfBank(choice.attitude.bank),
                              rightAngles.bankDegrees, magnitudes.bankDegrees);
    angles.headingDegrees =
            std::fmod(rightAngles.headingDegrees + choice.headingOffsetDegrees, double(fullTurn));
    if (angles.headingDegrees < 0)
        angles.headingDegrees += fullTurn;
    return angles;
}

ChoiceVerdict gradeChoice(const Question &question, int chosen)
{
    if (picksInstrument(question.kind))
        return { question.fault.has_value() && chosen == question.rightChoice, false };
    if (chosen < 0 || chosen >= question.choices.size())
        return {};
    const Choice &choice = question.choices.at(chosen);
    const Difference difference =
            differenceOf(question.attitude, choice.attitude, choice.headingOffsetDegrees);
    return { difference == Difference::None, difference == Difference::MirroredBank };
}

bool rollReversed(Bank asked, Bank answered)
{
    return asked != Bank::WingsLevel && answered == opposite(asked);
}

bool rollReversed(const Question &question, Attitude answered)
{
    if (!readsBank(question.kind))
        return false;
    return rollReversed(question.attitude.bank, answered.bank);
}

bool rollReversed(const Question &question, int chosen)
{
    if (!readsBank(question.kind) || chosen < 0 || chosen >= question.choices.size())
        return false;
    return rollReversed(question.attitude.bank, question.choices.at(chosen).attitude.bank);
}

bool canReverseRoll(const Question &question)
{
    return readsBank(question.kind) && question.attitude.bank != Bank::WingsLevel;
}

QString publishedRollReversal()
{
    return QCoreApplication::translate("Questions", publishedRollReversalText);
}

QString rollReversalInWords(int reversals, int chances)
{
    const double rate = chances > 0 ? 100.0 * reversals / chances : 0.0;
    return QCoreApplication::translate("Questions",
                                       "Bank read the wrong way round (a roll reversal): %1 of "
                                       "%n banked attitude(s), %2%.",
                                       nullptr, chances)
            .arg(reversals)
            .arg(QLocale().toString(rate, 'f', 0));
}

AptitudeExam aptitudeExam(int items, int totalSeconds)
{
    AptitudeExam exam;
    exam.items = std::clamp(items, examItemsAtLeast, examItemsAtMost);
    exam.totalSeconds = std::clamp(totalSeconds, examSecondsAtLeast, examSecondsAtMost);
    return exam;
}

QList<ExamPart> AptitudeExam::partsInOrder() const
{
    return parts.isEmpty() ? QList<ExamPart>{ { kind, items } } : parts;
}

QuestionKind kindAt(const QList<ExamPart> &parts, int place, QuestionKind otherwise)
{
    int first = 0;
    for (const ExamPart &part : parts) {
        if (place < first + part.items)
            return part.kind;
        first += part.items;
    }
    return parts.isEmpty() ? otherwise : parts.constLast().kind;
}

QList<Question> poseExam(const AptitudeExam &exam, quint64 seed)
{
    SplitMix64 draw(seed);
    QList<Question> items;
    const int count = std::clamp(exam.items, examItemsAtLeast, examItemsAtMost);
    items.reserve(count);
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        int index;
        do {
            index = int(draw.below(attitudes::attitudeCount));
        } while (index == previous);
        previous = index;
        items.append(poseQuestion(kindAt(exam.parts, i, exam.kind), attitudes::attitudeAt(index),
                                  draw.next()));
    }
    return items;
}

} // namespace trainer
