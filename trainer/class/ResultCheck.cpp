// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ResultCheck.h"

#include <QCryptographicHash>

namespace trainer {

quint64 questionSeedOf(const Assignment &assignment, const QString &student)
{
    if (assignment.oneSetForAll)
        return assignment.seed;
    // A hash, not a sum: two names that differ in a letter get unrelated questions.
    const QByteArray text = QByteArray::number(assignment.seed) + '\n'
            + student.trimmed().normalized(QString::NormalizationForm_C).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    quint64 seed = 0;
    for (int i = 0; i < 8; ++i)
        seed = (seed << 8) | quint8(hash[i]);
    return seed;
}

Options sessionOptionsOf(const Assignment &assignment, const QString &student)
{
    Options options;
    options.mode = assignment.mode == WorkMode::Practice ? Mode::Practice : Mode::Exam;
    options.order = Order::Fresh;
    options.length = assignment.length;
    options.kind = int(assignment.kind);
    options.parts = assignment.parts;
    options.goalMillis = assignment.goalMillis;
    options.level = assignment.level;
    const quint64 seed = questionSeedOf(assignment, student);
    options.seed = quint32(seed ^ (seed >> 32));
    if (assignment.timeLimitScope == TimeLimitScope::WholeExam)
        options.secondsInAll = assignment.timeLimitSeconds;
    else
        options.secondsPerQuestion = assignment.timeLimitSeconds;
    return options;
}

QList<Question> questionsOf(const Assignment &assignment, const QString &student, int count)
{
    // The student's own session, each question put aside unanswered: the order of a fresh
    // session never depends on the answers.
    Session session(sessionOptionsOf(assignment, student), [] { return qint64(0); });
    QList<Question> questions;
    while (questions.size() < count && session.next()) {
        questions << session.question();
        session.skip();
    }
    return questions;
}

namespace {

constexpr int panelPlaces = 6; // the instruments of the panel, airspeed first

bool matches(const ResultAnswer &answer, const Question &question)
{
    if (answer.kind != question.kind || answer.asked != attitudes::indexOf(question.attitude)
        || answer.sceneSeed != question.seed)
        return false;
    // The instrument that failed is the right one of six places that are no attitudes.
    if (picksInstrument(question.kind))
        return answer.choices.isEmpty() && answer.rightChoice == question.rightChoice;
    if (!offersChoices(question.kind))
        return answer.choices.isEmpty() && answer.rightChoice < 0;
    QList<int> offered;
    for (const Choice &choice : question.choices)
        offered << attitudes::indexOf(choice.attitude);
    return answer.choices == offered && answer.rightChoice == question.rightChoice;
}

// The answer taken is one the question offered: a choice's attitude is the one shown.
bool answerable(const ResultAnswer &answer, const Question &question)
{
    if (picksInstrument(question.kind))
        return !answer.answered
                && (!answer.chosen || (*answer.chosen >= 0 && *answer.chosen < panelPlaces));
    if (!answer.answered)
        return !answer.chosen;
    if (!offersChoices(question.kind))
        return !answer.chosen;
    if (!answer.chosen || *answer.chosen < 0)
        return false;
    if (question.choices.isEmpty()) // a kind whose places are not attitudes
        return *answer.chosen < choiceCountOf(question.kind);
    return *answer.chosen < question.choices.size()
            && *answer.answered == attitudes::indexOf(question.choices[*answer.chosen].attitude);
}

// How the result's copy of the assignment differs from the one set, in words; empty where
// it does not.
QString differenceOf(const Assignment &claimed, const Assignment &set)
{
    if (claimed.kind != set.kind)
        return ResultChecking::tr("the result is of another kind of question than the assignment");
    if (claimed.level != set.level)
        return ResultChecking::tr("the result is of another level than the assignment");
    if (claimed.length != set.length)
        return ResultChecking::tr("the result has another number of questions than the assignment");
    if (claimed.timeLimitSeconds != set.timeLimitSeconds
        || claimed.timeLimitScope != set.timeLimitScope)
        return ResultChecking::tr("the result has other time limits than the assignment");
    if (claimed.passPercent != set.passPercent)
        return ResultChecking::tr("the result has another pass mark than the assignment");
    if (claimed.mode != set.mode)
        return ResultChecking::tr(
                "the result was taken as practice or exam where the assignment set "
                "the other");
    if (claimed.oneSetForAll != set.oneSetForAll)
        return ResultChecking::tr("the result has another choice of questions than the assignment");
    if (claimed.scoreShown != set.scoreShown)
        return ResultChecking::tr(
                "the result shows its score where the assignment does not, or the "
                "reverse");
    if (claimed.goalMillis != set.goalMillis)
        return ResultChecking::tr("the result has another goal per answer than the assignment");
    if (claimed != set)
        return ResultChecking::tr("the result's copy of the assignment differs from the one set");
    return {};
}

} // namespace

ResultCheck ResultChecking::check(const Result &result, const Assignment &set,
                                  const QDateTime &setAt, const QDateTime &now)
{
    ResultCheck check;
    const Assignment &claimed = result.assignment;
    const auto refuse = [&](const QString &reason) {
        check.reason = reason;
        return check;
    };
    if (const QString difference = differenceOf(claimed, set); !difference.isEmpty())
        return refuse(difference);

    const qint64 allowance = clockAllowanceSeconds;
    if (!result.finished.isValid() || result.finished < setAt.addSecs(-allowance))
        return refuse(tr("finished before the work was set"));
    if (result.finished > now.addSecs(allowance))
        return refuse(tr("finished in the future"));
    if (result.answers.size() > set.length)
        return refuse(tr("the result has more answers than the assignment has questions"));

    const QList<Question> questions =
            questionsOf(set, result.student, int(result.answers.size()) + questionsSkippedAtMost);
    const qint64 perQuestion = set.timeLimitScope == TimeLimitScope::PerQuestion
            ? qint64(set.timeLimitSeconds) * 1000
            : 0;
    const qint64 inAll = set.timeLimitScope == TimeLimitScope::WholeExam
            ? qint64(set.timeLimitSeconds) * 1000
            : 0;
    qint64 spent = 0;
    qsizetype next = 0;
    QList<QuestionKind> kinds{ set.kind };
    for (const ExamPart &part : set.parts)
        kinds << part.kind;
    for (qsizetype place = 0; place < result.answers.size(); ++place) {
        const ResultAnswer &answer = result.answers[place];
        if (!kinds.contains(answer.kind))
            return refuse(tr("an answer is of another kind of question than the assignment"));
        if (answer.level != set.level)
            return refuse(tr("an answer is of another level than the assignment"));
        // An exam in parts asks each answer in its part's kind: a question put aside leaves
        // the part where it was.
        const QuestionKind kind = kindAt(set.parts, int(&answer - result.answers.data()), set.kind);
        const auto posedAs = [&](const Question &question) {
            return question.kind == kind ? question
                                         : poseQuestion(kind, question.attitude, question.seed);
        };
        while (next < questions.size() && !matches(answer, posedAs(questions[next])))
            ++next;
        if (next == questions.size())
            return refuse(tr("the answers do not match the questions of the assignment"));
        const Question question = posedAs(questions[next++]);
        if (!answerable(answer, question))
            return refuse(tr("an answer is not one its question offered"));
        if (answer.answered) {
            spent += answer.millis;
            if ((perQuestion > 0 && answer.millis > perQuestion) || (inAll > 0 && spent > inAll))
                return refuse(tr("an answer was given after its time limit"));
        }
        if (!answer.at.isValid() || answer.at < setAt.addSecs(-allowance)
            || answer.at > result.finished.addSecs(allowance))
            return refuse(tr("an answer was given outside the life of the assignment"));
    }
    // Graded here, from the questions posed again and the choices taken.
    check.graded = result;
    check.graded.summary = summarize(result.answers, set);
    return check;
}

} // namespace trainer
