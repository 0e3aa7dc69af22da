// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The files that carry work between an instructor and students: an assignment the instructor
// writes and a student opens, and the result the student's trainer writes when it is done.
// Both are JSON with a format name, a version and a SHA-256 checksum against accidental damage
// (not against a student who edits the file: only a shared server could stop that). A file
// read is hostile input: every value is checked, and a file that fails is refused whole with
// a message in words. Plain values and functions; no widgets, no storage.
namespace trainer {

enum class TimeLimitScope : quint8 {
    PerQuestion,
    WholeExam, // the aptitude exam: one limit for all its questions
};

// How set work is taken: as an exam, which says nothing until its end, or as practice, which
// gives the feedback after each answer.
enum class WorkMode : quint8 { Exam, Practice };

// The limits a file is held to, named for the window's fields and the tests.
inline constexpr int minLevel = 1;
inline constexpr int maxLevel = 5;
inline constexpr int maxAssignmentLength = 500; // questions
inline constexpr int maxSecondsPerQuestion = 120;
inline constexpr int maxSecondsPerExam = 4 * 60 * 60;
inline constexpr int maxNameLength = 64; // characters, after trimming
inline constexpr int maxTitleLength = 120;
inline constexpr qint64 maxAnswerMillis = 24 * 60 * 60 * 1000;
inline constexpr qint64 maxClassFileBytes = 4 * 1024 * 1024;
inline constexpr int choicesAtLeast = 2;

// The files' suffixes, as the MIME types and the file dialogs know them.
inline constexpr char assignmentSuffix[] = "quorb-assignment";
inline constexpr char resultSuffix[] = "quorb-result";

struct Assignment
{
    QString id; // a UUID, without braces
    QString title;
    QString instructor;
    QuestionKind kind = QuestionKind::OutsideView;
    int level = minLevel;
    int length = 10; // questions
    int timeLimitSeconds = 0; // 0 for none
    TimeLimitScope timeLimitScope = TimeLimitScope::PerQuestion;
    int passPercent = 80; // of its questions right on both axes
    quint64 seed = 0; // the fixed start of its questions; the window never shows it
    // An exam in parts (the instrument-comprehension format): each part's kind in turn; empty
    // for kind throughout. Their questions add up to length.
    QList<ExamPart> parts{};
    // The defaults below are what a file written before these settings was set as.
    WorkMode mode = WorkMode::Exam;
    // One set of questions for every student (an exam whose results are compared); else each
    // student's own, from the seed and the student's name, of the same kind and level.
    bool oneSetForAll = true;
    // The student's summary shows the score and the attitudes missed; else it says the result
    // is for the instructor.
    bool scoreShown = true;
    // The time an answer is to be within, as on the path.
    qint64 goalMillis = MasteryRules{}.targetMillis;

    bool operator==(const Assignment &) const = default;
};

struct ResultAnswer
{
    QuestionKind kind = QuestionKind::OutsideView;
    int level = minLevel;
    int asked = 0; // attitude index 0..8
    std::optional<int> answered; // attitude index 0..8; empty when the time ran out
    // For the kinds that offer choices: the attitudes offered (one can show twice, at another
    // heading), the right one's place and the place taken, empty when the time ran out.
    QList<int> choices;
    int rightChoice = -1;
    std::optional<int> chosen;
    quint64 sceneSeed = 0;
    qint64 millis = 0; // from the question on show to the answer
    QDateTime at; // when it was answered

    // Right as a whole: both axes, or the right one of the choices.
    bool right() const;

    bool operator==(const ResultAnswer &) const = default;
};

struct ResultSummary
{
    int questions = 0; // answered or timed out; fewer than the assignment's when ended early
    int pitchRight = 0;
    int bankRight = 0;
    int allRight = 0;
    int unanswered = 0;
    std::optional<qint64> medianMillis; // over the answered questions
    bool passed = false;

    bool operator==(const ResultSummary &) const = default;
};

struct Result
{
    QString id; // a UUID: a result imported twice counts once
    QString student;
    Assignment assignment;
    QDateTime finished;
    QList<ResultAnswer> answers;
    ResultSummary summary;

    bool operator==(const Result &) const = default;
};

// The summary of a result's answers. Passed: right on both axes in at least the pass mark of
// the assignment's questions, so that ending early never helps.
ResultSummary summarize(const QList<ResultAnswer> &answers, const Assignment &assignment);

// One of the session's answers as a result keeps it, its choices posed again from its seed.
ResultAnswer resultAnswerOf(const Answer &answer, int level, quint64 sceneSeed,
                            const QDateTime &at);

// A fresh id for an assignment or a result, and a fresh seed for an assignment.
QString newFileId();
quint64 newSeed();

// A person's name as the trainer keeps it: trimmed, in Unicode's composed form (NFC), 1 to 64
// characters, no control characters (nor line separators, lone surrogates or the marks that
// reorder text) and no invisible or formatting ones (a zero-width space, a byte-order mark, a
// soft hyphen), which would make one name two. The window and the files' reader both decide
// with this.
enum class NameProblem : quint8 { None, Empty, TooLong, ControlCharacters, Invisible };
struct NameCheck
{
    QString name; // trimmed
    NameProblem problem = NameProblem::None;
    bool ok() const { return problem == NameProblem::None; }
    QString message() const; // in words; empty when ok
};
NameCheck checkStudentName(const QString &typed);

// Why a file is refused, beside its words, so that the window can offer the right action.
enum class FileProblem : quint8 {
    None,
    CannotOpen, // missing, unreadable, a folder
    TooLarge, // refused before it is read
    Empty,
    NotJson,
    Truncated, // JSON cut short
    TooDeep, // nested deeper than any file of ours
    NotOurs, // JSON, but no file of ours
    WrongFormat, // an assignment where a result is expected, or the reverse
    NewerVersion, // written by a newer trainer
    BadChecksum, // damaged: its content does not match its checksum
    UnknownKind, // a kind of question this trainer does not know
    BadName, // a person's name that cannot be used
    BadValue, // a value missing, of the wrong type or out of range
};

struct FileError
{
    FileProblem problem = FileProblem::None;
    QString message; // in words, naming the file
    bool ok() const { return problem == FileProblem::None; }
};

class ClassFiles
{
    Q_DECLARE_TR_FUNCTIONS(trainer::ClassFiles)

public:
    static std::optional<Assignment> readAssignment(const QString &path, FileError *error);
    static std::optional<Result> readResult(const QString &path, FileError *error);
    // The same from bytes in memory; name stands for the file in the messages.
    static std::optional<Assignment> parseAssignment(const QByteArray &bytes, const QString &name,
                                                     FileError *error);
    static std::optional<Result> parseResult(const QByteArray &bytes, const QString &name,
                                             FileError *error);

    // A file's whole text, checksum included. Values are not checked: write() does.
    static QByteArray toJson(const Assignment &assignment);
    static QByteArray toJson(const Result &result);
    // Checks the values as a reader would, then writes the file whole or not at all.
    static bool write(const QString &path, const Assignment &assignment, QString *error);
    static bool write(const QString &path, const Result &result, QString *error);

    // The checksum that a result's file carries: the same result gives the same text.
    static QString checksumOf(const Result &result);
    // A file name for a result, from the student, the title and the date, safe on any disk.
    static QString suggestedFileName(const Result &result);
};

} // namespace trainer
