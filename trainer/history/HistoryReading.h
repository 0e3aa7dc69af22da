// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Questions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// What the history holds, read back: the statistics, the answers as CSV, a student's answers
// for the mastery path, one past question. Each read runs on a connection it is handed, so that
// the GUI thread's store and a worker thread's connection of its own read alike; every schema
// version is read, so that an older file on a read-only disk is read as it is.
namespace trainer {

// Whose answers: everyone's, those of no named student (and of the time before names), or a
// student's by id.
inline constexpr qint64 everyStudent = -1;
inline constexpr qint64 noNamedStudent = 0;

struct StatisticsFilter
{
    qint64 student = everyStudent;
    std::optional<QuestionKind> kind; // every kind when empty
    std::optional<int> level; // every level when empty; the nine classic pictures have none

    bool operator==(const StatisticsFilter &) const = default;
};

// Practice, exam and review answers are counted apart, never mixed.
enum class AnswerSet : quint8 { Practice, Exam, Review };
inline constexpr int answerSetCount = 3;

struct SessionAccuracy
{
    qint64 session = 0;
    QDateTime started;
    int questions = 0;
    double pitchPercent = 0;
    double bankPercent = 0;
};

// One set of answers at a glance: the grid and the chart count the same answers.
struct Tally
{
    qint64 answers = 0;
    // taken[shown][answered]: how often an attitude was taken for which; the tenth column
    // counts the questions left unanswered.
    std::array<std::array<int, attitudes::attitudeCount + 1>, attitudes::attitudeCount> taken{};
    QList<SessionAccuracy> sessions; // oldest first, those with answers in this set
    // Over all sessions of the set, the answered questions only, their times to the
    // hundredth of a second.
    std::array<std::optional<qint64>, attitudes::attitudeCount> medianMillis{};
};

// The roll reversals in a tally: the answered questions with a banked attitude, and those in
// which the bank was read the wrong way round.
struct RollFigures
{
    int chances = 0;
    int reversals = 0;
};
RollFigures rollReversalsOf(const Tally &tally);

// The practice and exam answers together (reviews left out) in the Tally itself; each set
// apart in sets. An answer whose session is not in the history counts nowhere.
struct Statistics : Tally
{
    std::array<Tally, answerSetCount> sets{};
    const Tally &of(AnswerSet set) const { return sets[size_t(set)]; }
};

struct Student
{
    qint64 id = 0;
    QString name;
    QDateTime added;
};

// One answer as the mastery path replays it.
struct PathAnswer
{
    qint64 answer = 0; // its id
    QDateTime at;
    QuestionKind kind = QuestionKind::OutsideView;
    int level = 1;
    int attitude = 0; // the one asked, 0..8
    bool right = false; // both axes, or the right choice
    bool timedOut = false;
    qint64 millis = 0;
    bool review = false;
    bool masteryPath = false; // its session was on the mastery path
};

// Everything kept of a past question, to pose it again.
struct PastQuestion
{
    qint64 answer = 0;
    qint64 session = 0;
    QDateTime at;
    QuestionKind kind = QuestionKind::OutsideView;
    int level = 1;
    int attitude = 0; // the one asked
    std::optional<attitudes::Attitude> answered; // empty when the time ran out
    std::optional<quint64> seed; // the scene's; empty for the nine pictures
    QString scene; // its parameters as compact JSON, as the window handed them
    QList<int> choices; // the attitudes offered, for the kinds that offer choices
    int rightChoice = -1;
    std::optional<int> chosen;
    qint64 millis = 0;
};

// The nine classic pictures are outside views without a scene's seed, as are the answers of a
// history from before the kinds of question came; they have no level.
inline bool isClassicPicture(QuestionKind kind, bool seeded)
{
    return kind == QuestionKind::OutsideView && !seeded;
}

// How a long read says how far it is, and learns that it is no longer wanted.
struct Progress
{
    std::function<void(qint64 done, qint64 total)> report;
    std::function<bool()> cancelled;

    bool isCancelled() const { return cancelled && cancelled(); }
};

// A CSV cell: always quoted, quotes doubled, and a cell that a spreadsheet would read as a
// formula (starting with = + - @, a tab or a carriage return) prefixed with an apostrophe.
QString csvField(const QString &value);

// The reads themselves, on a connection of the calling thread to a history of the given
// schema version. Each returns nothing, with *error in words, when the file cannot be read;
// a cancelled read returns nothing with *error empty.
class HistoryReading
{
    Q_DECLARE_TR_FUNCTIONS(trainer::HistoryReading)

public:
    HistoryReading(QSqlDatabase db, int version) : m_db(std::move(db)), m_version(version) { }

    std::optional<qint64> answerCount(QString *error) const;
    // From the tallies where the file keeps them and no level is asked for (they are read at
    // once: no progress, no cancel), else answer by answer.
    std::optional<Statistics> statistics(const StatisticsFilter &filter, const Progress &progress,
                                         QString *error) const;
    // Answer by answer, whatever the file keeps: the plain road, for the tests.
    std::optional<Statistics> plainStatistics(const StatisticsFilter &filter,
                                              const Progress &progress, QString *error) const;
    // Writes the answers of the filter's student (every kind) to fileName, whole or not at
    // all: the number written.
    std::optional<qint64> exportCsv(const QString &fileName, const StatisticsFilter &filter,
                                    const Progress &progress, QString *error) const;
    std::optional<QList<Student>> students(QString *error) const;
    std::optional<QList<PathAnswer>> answersOf(qint64 student, QString *error) const;
    // Empty with *error empty where there is no such answer.
    std::optional<PastQuestion> pastQuestion(qint64 answer, QString *error) const;
    // The answers in one cell of the grid, newest first: an attitude shown and what it was
    // taken for (attitudeCount for unanswered).
    std::optional<QList<qint64>> answersIn(int shown, int takenFor, AnswerSet set,
                                           const StatisticsFilter &filter, int limit,
                                           QString *error) const;

    // The CSV's columns, in order.
    static QStringList csvHeader();

private:
    QSqlDatabase m_db;
    int m_version;
};

} // namespace trainer
