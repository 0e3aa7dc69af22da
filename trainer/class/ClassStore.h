// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassFiles.h"
#include "SqliteFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// The instructor's class history: the result files of the students, imported into an SQLite
// file of its own (marked as a class history), and the figures of the class page and its
// report. Each file is imported in one transaction, whole or not at all; a result imported
// twice counts once. Knows nothing of widgets.
namespace trainer {

struct ImportOutcome
{
    enum class Status : quint8 {
        Imported,
        AlreadyImported, // the same result, imported before: counted once
        Refused, // the file, or the class history, could not take it; nothing was written
    };
    QString path;
    Status status = Status::Refused;
    FileProblem fileProblem = FileProblem::None; // when the file itself was refused
    QString message; // in words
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

// What the class page and the report show, gathered in one go.
struct ClassFigures
{
    qint64 results = 0;
    qint64 answers = 0;
    QList<StudentFigures> students; // by name
    QList<RankedAttitude> weakest; // weakest first; attitudes never asked left out
    QList<PassFigures> passes; // by assignment title, then student
};

class ClassStore
{
    Q_DECLARE_TR_FUNCTIONS(trainer::ClassStore)

public:
    static constexpr int schemaVersion = 1;
    static SqliteSchema schema();

    explicit ClassStore(const QString &path,
                        SqliteFile::Access access = SqliteFile::Access::ReadWrite);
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
    // A result read already; from names where it came from.
    ImportOutcome importResult(const Result &result, const QString &from,
                               const QDateTime &now = QDateTime::currentDateTimeUtc());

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

private:
    bool read(class QSqlQuery &query, const QString &statement);

    std::unique_ptr<SqliteFile> m_file;
    QString m_error;
};

} // namespace trainer
