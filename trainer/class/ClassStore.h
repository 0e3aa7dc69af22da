// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassFiles.h"
#include "SqliteFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// The instructor's class history: the result files of the students, imported into an SQLite
// file of its own (marked as a class history), and the figures of the class page and its
// report. Each file is imported in one transaction, whole or not at all; a result imported
// twice counts once. Knows nothing of widgets.
namespace trainer {

// How an imported result stands in the class history: counted, kept apart for a reason, or
// kept apart until the assignment it answers is here.
enum class Standing : int { Counted = 0, Apart = 1, SetElsewhere = 2 };

struct ImportOutcome
{
    enum class Status : quint8 {
        Imported,
        AlreadyImported, // the same result, imported before: counted once
        KeptApart, // kept, but not counted: it does not match its assignment, or it was set
        // elsewhere, or it is a copy of one counted

        Refused, // the file, or the class history, could not take it; nothing was written
    };
    QString path;
    Status status = Status::Refused;
    FileProblem fileProblem = FileProblem::None; // when the file itself was refused
    QString message; // in words
    QString reason; // why it is kept apart, in words
};

// An assignment in the class history, and when it was set.
struct RecordedAssignment
{
    Assignment assignment;
    QDateTime setAt;
    bool setHere = false; // set on this computer, not imported with its file
};

// A result kept apart: shown to the instructor, never counted.
struct ApartResult
{
    QString student;
    QString title;
    QDateTime finished;
    QString reason; // in words
    bool setElsewhere = false;
    QString source; // the file it came from
};

// Answers to one attitude: how many, how many right on both axes, the median time.
struct AttitudeFigures
{
    int answers = 0;
    int right = 0;
    std::optional<qint64> medianMillis; // over the answered ones
    // Right on both axes, in percent; empty without answers.
    std::optional<double> percent() const
    {
        return answers > 0 ? std::optional<double>(100.0 * right / answers) : std::nullopt;
    }
};

struct StudentFigures
{
    QString student;
    std::array<AttitudeFigures, attitudes::attitudeCount> attitudes{};
    AttitudeFigures all;
};

struct RankedAttitude
{
    int attitude = 0; // index 0..8
    AttitudeFigures figures;
};

struct ProgressPoint
{
    QDate day; // local date of the result, or of the day
    QDateTime finished; // the result's; the day's last
    QString title; // the assignment's, for a point per result; empty per day
    int questions = 0;
    int allRight = 0;
    double percent() const { return questions > 0 ? 100.0 * allRight / questions : 0; }
};

struct StudentProgress
{
    QString student;
    QList<ProgressPoint> points; // oldest first
};

struct PassFigures
{
    QString assignmentId;
    QString title;
    QString student;
    int attempts = 0;
    bool passed = false; // in any attempt
    double bestPercent = 0; // right on both axes, of the assignment's questions
    QDateTime last;
};

// A student's name merged into another's: the results of both count under `into`.
struct NameMerge
{
    QString name;
    QString into;
    QDateTime merged;

    bool operator==(const NameMerge &) const = default;
};

// What the class page and the report show, gathered in one go.
struct ClassFigures
{
    qint64 results = 0;
    qint64 answers = 0;
    QList<StudentFigures> students; // by name
    QList<RankedAttitude> weakest; // weakest first; attitudes never asked left out
    QList<PassFigures> passes; // by assignment title, then student
    QList<ApartResult> apart; // in the order imported; none of them in the figures above
};

class ClassStore
{
    Q_DECLARE_TR_FUNCTIONS(trainer::ClassStore)

public:
    static constexpr int schemaVersion = 4;
    static SqliteSchema schema();

    // Whether a result is matched to its assignment and checked against it. Off takes every
    // result as it comes, for the figures' own tests, whose results are written by hand.
    enum class Checking : quint8 { AgainstAssignments, Off };

    explicit ClassStore(const QString &path,
                        SqliteFile::Access access = SqliteFile::Access::ReadWrite,
                        Checking checking = Checking::AgainstAssignments);
    ClassStore(const ClassStore &) = delete;
    ClassStore &operator=(const ClassStore &) = delete;

    // class-history.sqlite in the user's data folder, beside the student histories.
    static QString defaultPath();

    // The file: whether it is ours and writable, what is wrong with it, and putting a damaged
    // one aside for a new one.
    const SqliteFile &file() const { return *m_file; }
    SqliteFile &file() { return *m_file; }
    // The last failure to read, in words; empty while reading works.
    const QString &error() const { return m_error; }

    ImportOutcome importFile(const QString &path,
                             const QDateTime &now = QDateTime::currentDateTimeUtc());
    // Each file in a transaction of its own: one refused leaves the others imported.
    QList<ImportOutcome> importFiles(const QStringList &paths,
                                     const QDateTime &now = QDateTime::currentDateTimeUtc());
    // An assignment file, kept so that its results can be checked; an assignment file among
    // the paths is also taken by importFile and, before the results, by importFiles.
    ImportOutcome importAssignmentFile(const QString &path,
                                       const QDateTime &now = QDateTime::currentDateTimeUtc());
    // Work set: on this computer (setHere) or from its file.
    ImportOutcome recordAssignment(const Assignment &assignment, bool setHere,
                                   const QDateTime &setAt, const QString &from,
                                   const QDateTime &now = QDateTime::currentDateTimeUtc());
    // The assignment of that id, if it is here; error is set only when the history fails.
    std::optional<RecordedAssignment> assignmentOf(const QString &id, QString *error = nullptr);
    qint64 assignmentCount();
    // The paths with the assignment files first, so that their results find them.
    static QStringList assignmentsFirst(QStringList paths);
    // A result read already, matched to its assignment and checked against it; from names
    // where it came from.
    ImportOutcome importResult(const Result &result, const QString &from,
                               const QDateTime &now = QDateTime::currentDateTimeUtc());

    // The results counted: those kept apart are left out of these and of every figure.
    qint64 resultCount();
    qint64 answerCount();
    // Each student, by name, with each attitude's figures; the attitudes read, an instrument
    // picked left out.
    QList<StudentFigures> students();
    // The class's attitudes, weakest first: least right, then slowest.
    QList<RankedAttitude> weakestAttitudes();
    enum class ProgressBy : quint8 { Result, Day };
    QList<StudentProgress> progress(ProgressBy by);
    // Pass or fail per assignment and student.
    QList<PassFigures> passes();
    ClassFigures figures();
    // The results kept apart, with their reasons.
    QList<ApartResult> apart();

    // Merges one student's name into another's, for a student who came in under two names:
    // their results, and every result imported later under `name`, count under `into`. The
    // names the results were written with are kept. False, with why in words, when the
    // names cannot be merged or the class history cannot take it.
    bool mergeStudents(const QString &name, const QString &into, QString *why,
                       const QDateTime &now = QDateTime::currentDateTimeUtc());
    // The merges, oldest first.
    QList<NameMerge> merges();

private:
    // Why nothing can be written to the class history, in words.
    QString whyNotWritable() const;
    // A result imported: graded and counted, or kept apart and why.
    struct Judgement
    {
        Result graded;
        Standing standing = Standing::Counted;
        QString reason;
    };
    std::optional<ImportOutcome> importedBefore(const Result &result, const QString &file,
                                                const QString &checksum, bool assignmentHere,
                                                qint64 *recheck, QSqlError *error);
    Judgement judge(const Result &result, const std::optional<RecordedAssignment> &set,
                    const QString &fingerprint, const QDateTime &now, QSqlError *error);
    std::optional<QSqlError> keep(const Judgement &judged, const QString &checksum,
                                  const QString &from, const QDateTime &now,
                                  const QString &fingerprint, qint64 recheck);
    struct Copy
    {
        QString student;
        QString assignment;
        QList<ResultAnswer> answers;
    };
    static QString fingerprintOf(const Copy &copy);
    bool read(class QSqlQuery &query, const QString &statement);

    std::unique_ptr<SqliteFile> m_file;
    QString m_error;
    Checking m_checking = Checking::AgainstAssignments;
};

} // namespace trainer
