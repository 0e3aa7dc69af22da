// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassStore.h"

#include <QCollator>
#include "ResultCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>

namespace trainer {

namespace {

// clang-format off
const QList<QStringList> steps{
    {
        "CREATE TABLE results (id INTEGER PRIMARY KEY, result TEXT NOT NULL UNIQUE,"
        " checksum TEXT NOT NULL, student TEXT NOT NULL, assignment TEXT NOT NULL,"
        " title TEXT NOT NULL, instructor TEXT NOT NULL, kind INTEGER NOT NULL,"
        " level INTEGER NOT NULL, length INTEGER NOT NULL, time_limit INTEGER NOT NULL,"
        " time_scope INTEGER NOT NULL, pass_percent INTEGER NOT NULL, seed TEXT NOT NULL,"
        " finished TEXT NOT NULL, questions INTEGER NOT NULL, pitch_right INTEGER NOT NULL,"
        " bank_right INTEGER NOT NULL, all_right INTEGER NOT NULL, unanswered INTEGER NOT NULL,"
        " median_millis INTEGER, passed INTEGER NOT NULL, imported TEXT NOT NULL,"
        " source TEXT NOT NULL)",
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, result INTEGER NOT NULL REFERENCES results (id),"
        " position INTEGER NOT NULL, kind INTEGER NOT NULL, level INTEGER NOT NULL,"
        " asked INTEGER NOT NULL, answered INTEGER, choices TEXT NOT NULL,"
        " right_choice INTEGER, chosen INTEGER, all_right INTEGER NOT NULL,"
        " scene_seed TEXT NOT NULL, millis INTEGER NOT NULL, at TEXT NOT NULL)",
        "CREATE INDEX answers_result ON answers (result)",
        "CREATE INDEX results_student ON results (student)",
    },
    {
        // The work set, from this computer or imported with its file, to check results by.
        "CREATE TABLE assignments (id INTEGER PRIMARY KEY, assignment TEXT NOT NULL UNIQUE,"
        " title TEXT NOT NULL, instructor TEXT NOT NULL, kind TEXT NOT NULL,"
        " level INTEGER NOT NULL, length INTEGER NOT NULL, time_limit INTEGER NOT NULL,"
        " time_scope INTEGER NOT NULL, pass_percent INTEGER NOT NULL, seed TEXT NOT NULL,"
        " set_at TEXT NOT NULL, set_here INTEGER NOT NULL, recorded TEXT NOT NULL,"
        " source TEXT NOT NULL, parts TEXT NOT NULL DEFAULT '')",
        // Results kept before there were assignments stay counted, as they were.
        "ALTER TABLE results ADD COLUMN standing INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE results ADD COLUMN reason TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE results ADD COLUMN fingerprint TEXT NOT NULL DEFAULT ''",
        "CREATE INDEX results_fingerprint ON results (fingerprint)",
    },
    {
        // How the work is taken; an assignment kept before was set as the defaults say.
        "ALTER TABLE assignments ADD COLUMN mode INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE assignments ADD COLUMN one_set_for_all INTEGER NOT NULL DEFAULT 1",
        "ALTER TABLE assignments ADD COLUMN score_shown INTEGER NOT NULL DEFAULT 1",
        "ALTER TABLE assignments ADD COLUMN goal_millis INTEGER NOT NULL DEFAULT 3000",
    },
    {
        // One student under two names, merged by the instructor: each name merged, the one
        // its results count under, and the name each result was written with.
        "CREATE TABLE merges (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
        " into_name TEXT NOT NULL, merged TEXT NOT NULL)",
        "ALTER TABLE results ADD COLUMN written_student TEXT NOT NULL DEFAULT ''",
        "UPDATE results SET written_student = student",
    },
};
// clang-format on
static_assert(ClassStore::schemaVersion == 4);

// Where a result stands: counted, or kept apart with its reason.
// An exam's parts in a column: "two-instruments-to-view 30,panel-to-view 30"; empty for
// work of one kind.
QString partsText(const QList<ExamPart> &parts)
{
    // Each part is written as its kind's code, a space and its item count, and the parts are
    // joined by commas. An empty list gives QStringLiteral(""), which is empty but not a null
    // QString, so the bound value is an empty text rather than SQL NULL.
    QStringList text;
    for (const ExamPart &part : parts)
        text << codeOf(part.kind) + u' ' + QString::number(part.items);
    return text.isEmpty() ? QStringLiteral("") : text.join(u','); // never null: NOT NULL
}

// Reverses partsText. Empty text is read as an empty list, which is work of one kind. A part that
// fails to parse stops the whole read with nullopt, and assignmentOf reports that as an assignment
// it cannot read. A part fails if it does not split into exactly two words, if its first word is
// not a known kind code, or if its count is not a number or is zero or below. For example, "code
// 0" or a part with no space gives nullopt.
std::optional<QList<ExamPart>> partsFromText(const QString &text)
{
    QList<ExamPart> parts;
    if (text.isEmpty())
        return parts;
    for (const QString &part : text.split(u',')) {
        const QStringList words = part.split(u' ');
        bool read = false;
        // The size check comes before the index, so a part with one or three words reads as
        // unreadable instead of indexing past its end.
        const int items = words.size() == 2 ? words[1].toInt(&read) : 0;
        const std::optional<QuestionKind> kind =
                words.size() == 2 ? questionKindFrom(words[0]) : std::nullopt;
        if (!kind || !read || items <= 0)
            return std::nullopt;
        parts.append({ *kind, items });
    }
    return parts;
}

// Times are stored as UTC text in ISO form with milliseconds. Every stored time then has the same
// shape and offset, so sorting or comparing the text gives time order. The ORDER BY on finished
// and imported relies on this, and so does max(finished) in passes.
QString timeText(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// Text that does not parse gives an invalid QDateTime, not an error; callers pass it on as it is.
QDateTime timeOf(const QVariant &text)
{
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// An empty optional becomes a null QVariant typed as qint64, so median_millis is written as SQL
// NULL rather than 0 when there is no median.
QVariant nullable(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<qint64>());
}

// Names in the user's language's order, numbers by their value: "Pilot 2" before "Pilot 10".
class NameOrder
{
public:
    // Numeric mode makes the collator compare runs of digits by their value.
    NameOrder() { m_collator.setNumericMode(true); }
    bool operator()(const QString &a, const QString &b) const
    {
        const int order = m_collator.compare(a, b);
        // When the collator finds two different strings equal, plain QString order breaks the tie.
        // This keeps the comparison a strict order, so std::sort gets a consistent answer for
        // every pair.
        return order != 0 ? order < 0 : a < b;
    }

private:
    QCollator m_collator;
};

// Works for any figures type with a student field: StudentFigures and StudentProgress here.
template <typename Figures>
void sortByStudent(QList<Figures> &list)
{
    const NameOrder byName;
    std::sort(list.begin(), list.end(),
              [&](const Figures &a, const Figures &b) { return byName(a.student, b.student); });
}

// Writes a result and its answers; the error of the statement that failed, if one did.
std::optional<QSqlError> insert(const QSqlDatabase &db, const Result &result,
                                const QString &checksum, const QString &source,
                                const QDateTime &now, Standing standing, const QString &reason,
                                const QString &fingerprint, const QString &filedAs)
{
    // Writes one results row and then one answers row per answer. Each answers row points at the
    // new row's id. This function neither begins nor ends a transaction; keep wraps it in one and
    // rolls back when an error is returned. The 27 values below are bound in the order of the
    // column list, so a column added to one must be added to the other at the same place. The
    // student column gets filedAs, the name it counts under; written_student gets the name in the
    // file.
    const Assignment &set = result.assignment;
    const ResultSummary &summary = result.summary;
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
            "INSERT INTO results (result, checksum, student, assignment, title, instructor, kind,"
            " level, length, time_limit, time_scope, pass_percent, seed, finished, questions,"
            " pitch_right, bank_right, all_right, unanswered, median_millis, passed, imported,"
            " source, standing, reason, fingerprint, written_student) VALUES (?, ?, ?, ?, ?, ?,"
            " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value : { QVariant(result.id),
                                   QVariant(checksum),
                                   QVariant(filedAs),
                                   QVariant(set.id),
                                   QVariant(set.title),
                                   QVariant(set.instructor),
                                   QVariant(int(set.kind)),
                                   QVariant(set.level),
                                   QVariant(set.length),
                                   QVariant(set.timeLimitSeconds),
                                   QVariant(int(set.timeLimitScope)),
                                   QVariant(set.passPercent),
                                   QVariant(QString::number(set.seed)),
                                   QVariant(timeText(result.finished)),
                                   QVariant(summary.questions),
                                   QVariant(summary.pitchRight),
                                   QVariant(summary.bankRight),
                                   QVariant(summary.allRight),
                                   QVariant(summary.unanswered),
                                   nullable(summary.medianMillis),
                                   QVariant(summary.passed ? 1 : 0),
                                   QVariant(timeText(now)),
                                   QVariant(source),
                                   QVariant(int(standing)),
                                   QVariant(reason.isEmpty() ? QStringLiteral("") : reason),
                                   QVariant(fingerprint),
                                   QVariant(result.student) })
        query.addBindValue(value);
    if (!query.exec())
        return query.lastError();
    // The id SQLite gave the results row is the foreign key for each answer written below.
    const qint64 row = query.lastInsertId().toLongLong();

    QSqlQuery answers(db);
    answers.prepare(QStringLiteral(
            "INSERT INTO answers (result, position, kind, level, asked, answered, choices,"
            " right_choice, chosen, all_right, scene_seed, millis, at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The answer's index is stored as its position, which keeps the order the questions were asked
    // in.
    for (qsizetype i = 0; i < result.answers.size(); ++i) {
        const ResultAnswer &answer = result.answers[i];
        QStringList choices;
        for (int choice : answer.choices)
            choices << QString::number(choice);
        // The one prepared statement is rebound by index for each answer, so each of the 13 values
        // must be set every time round.
        answers.bindValue(0, row);
        answers.bindValue(1, qint64(i));
        answers.bindValue(2, int(answer.kind));
        answers.bindValue(3, answer.level);
        answers.bindValue(4, answer.asked);
        // A null int QVariant binds SQL NULL; an unanswered question gets NULL in answered.
        const QVariant noInt(QMetaType::fromType<int>());
        answers.bindValue(5, answer.answered ? QVariant(*answer.answered) : noInt);
        // Empty, not null, for the kinds without choices.
        answers.bindValue(6, choices.isEmpty() ? QStringLiteral("") : choices.join(u','));
        // right_choice and chosen are filled only for kinds that offer choices or pick an
        // instrument; other kinds get NULL. chosen is also NULL when nothing was picked.
        const bool offers = offersChoices(answer.kind) || picksInstrument(answer.kind);
        answers.bindValue(7, offers ? QVariant(answer.rightChoice) : noInt);
        answers.bindValue(8, offers && answer.chosen ? QVariant(*answer.chosen) : noInt);
        answers.bindValue(9, answer.right());
        answers.bindValue(10, QString::number(answer.sceneSeed));
        answers.bindValue(11, answer.millis);
        answers.bindValue(12, timeText(answer.at));
        // The error goes back to keep, which rolls back, so no answers are kept without their
        // result.
        if (!answers.exec())
            return answers.lastError();
    }
    return std::nullopt;
}

// Gathers answers into an attitude's figures, the median once all are in.
struct Tally
{
    // Counts the answers and the right ones, and keeps the times for the median.
    AttitudeFigures figures;
    QList<qint64> times;

    // Every answer counts toward figures.answers, but only an answered one adds its time. An
    // unanswered question makes the share right go down without giving a time of 0 ms to the
    // median.
    void add(bool answered, bool right, qint64 millis)
    {
        ++figures.answers;
        figures.right += right;
        if (answered)
            times << millis;
    }
    // The times are moved out, so done is meant to be called once per tally; a second call would
    // find no times left.
    AttitudeFigures done()
    {
        figures.medianMillis = medianOf(std::move(times));
        return figures;
    }
};

} // namespace

// The four step lists above are passed with the class-history kind. The static_assert keeps
// schemaVersion tied to that count, so a new step needs both changed.
SqliteSchema ClassStore::schema()
{
    return { SqliteKind::ClassHistory, steps, 0 };
}

// The file is opened with the schema and the access given. m_checking decides whether judge checks
// results against their assignments or only grades them.
ClassStore::ClassStore(const QString &path, SqliteFile::Access access, Checking checking)
    : m_file(std::make_unique<SqliteFile>(path, schema(), access)), m_checking(checking)
{
}

// The history file sits in the platform's per-application data folder.
QString ClassStore::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("class-history.sqlite"));
}

// The file is chosen by its suffix: assignment files are recorded as assignments, anything else is
// read as a result. A result file that cannot be read gives an outcome with the file's problem and
// message; nothing is written.
ImportOutcome ClassStore::importFile(const QString &path, const QDateTime &now)
{
    if (path.endsWith(u'.' + QLatin1StringView(assignmentSuffix)))
        return importAssignmentFile(path, now);
    FileError error;
    const std::optional<Result> result = ClassFiles::readResult(path, &error);
    if (!result) {
        ImportOutcome outcome;
        outcome.path = path;
        outcome.fileProblem = error.problem;
        outcome.message = error.message;
        return outcome;
    }
    return importResult(*result, path, now);
}

// Assignments are imported before results. A result whose assignment comes in the same batch is
// then judged against it instead of being kept as set elsewhere.
QList<ImportOutcome> ClassStore::importFiles(const QStringList &paths, const QDateTime &now)
{
    QList<ImportOutcome> outcomes;
    for (const QString &path : assignmentsFirst(paths))
        outcomes << importFile(path, now);
    return outcomes;
}

// A stable partition keeps the order the caller gave within each group. For example, [r1, a1, r2,
// a2] becomes [a1, a2, r1, r2].
QStringList ClassStore::assignmentsFirst(QStringList paths)
{
    const QString suffix = u'.' + QLatin1StringView(assignmentSuffix);
    std::stable_partition(paths.begin(), paths.end(),
                          [&](const QString &path) { return path.endsWith(suffix); });
    return paths;
}

// The file's modification time stands in for the time it was set. A time that is invalid or later
// than now is replaced by now; a file stamped tomorrow is recorded as set now.
ImportOutcome ClassStore::importAssignmentFile(const QString &path, const QDateTime &now)
{
    FileError error;
    const std::optional<Assignment> assignment = ClassFiles::readAssignment(path, &error);
    if (!assignment) {
        ImportOutcome outcome;
        outcome.path = path;
        outcome.fileProblem = error.problem;
        outcome.message = error.message;
        return outcome;
    }
    // The file carries no date of its own: it was set when it was last written.
    const QDateTime written = QFileInfo(path).lastModified().toUTC();
    const QDateTime setAt = written.isValid() && written < now ? written : now;
    return recordAssignment(*assignment, false, setAt, path, now);
}

// The file's own error is used when it has one; otherwise the file is taken as open read-only.
QString ClassStore::whyNotWritable() const
{
    return m_file->error().isEmpty() ? tr("the class history is open for reading only.")
                                     : m_file->error();
}

// The steps run in order. The history must be writable. Then the id is looked up: the same content
// is reported as already imported, while different content under the same id is refused. A failed
// read gives its message. Only then is a row inserted. The message says "kept" for work set here
// and "imported" for work from a file.
ImportOutcome ClassStore::recordAssignment(const Assignment &assignment, bool setHere,
                                           const QDateTime &setAt, const QString &from,
                                           const QDateTime &now)
{
    ImportOutcome outcome;
    outcome.path = from;
    const QString file = QDir::toNativeSeparators(from);
    if (!m_file->writable()) {
        outcome.message = tr("The assignment %1 could not be kept in the class history: %2")
                                  .arg(file, whyNotWritable());
        return outcome;
    }
    const auto refuse = [&](const QSqlError &error) {
        outcome.message = tr("The assignment %1 could not be kept in the class history (%2); "
                             "the class history is unchanged.")
                                  .arg(file, sqlErrorText(error));
        return outcome;
    };
    QSqlDatabase db = m_file->database();
    QString error;
    // assignmentOf gives a value only when a row with this id was read in full; the whole
    // Assignment is then compared with the one offered.
    if (const std::optional<RecordedAssignment> known = assignmentOf(assignment.id, &error)) {
        if (known->assignment == assignment) {
            outcome.status = ImportOutcome::Status::AlreadyImported;
            outcome.message = tr("The assignment \u201c%1\u201d in %2 is in the class history "
                                 "already.")
                                      .arg(assignment.title, file);
        } else {
            outcome.message = tr("The assignment file %1 carries the id of the assignment "
                                 "\u201c%2\u201d, but not its content; it is left out.")
                                      .arg(file, known->assignment.title);
        }
        return outcome;
    }
    // An empty error after an empty lookup means there is no such assignment, which is the case
    // that goes on to the insert.
    if (!error.isEmpty()) {
        outcome.message = error;
        return outcome;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
            "INSERT INTO assignments (assignment, title, instructor, kind, level, length,"
            " time_limit, time_scope, pass_percent, seed, set_at, set_here, recorded, source,"
            " parts, mode, one_set_for_all, score_shown, goal_millis)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The 19 values follow the column list in order. The kind is stored here as its code text,
    // while results store it as an int, and assignmentOf reads it back with questionKindFrom.
    for (const QVariant &value :
         { QVariant(assignment.id), QVariant(assignment.title), QVariant(assignment.instructor),
           QVariant(codeOf(assignment.kind)), QVariant(assignment.level),
           QVariant(assignment.length), QVariant(assignment.timeLimitSeconds),
           QVariant(int(assignment.timeLimitScope)), QVariant(assignment.passPercent),
           QVariant(QString::number(assignment.seed)), QVariant(timeText(setAt)),
           QVariant(setHere ? 1 : 0), QVariant(timeText(now)), QVariant(from),
           QVariant(partsText(assignment.parts)), QVariant(int(assignment.mode)),
           QVariant(assignment.oneSetForAll ? 1 : 0), QVariant(assignment.scoreShown ? 1 : 0),
           QVariant(assignment.goalMillis) })
        query.addBindValue(value);
    if (!query.exec())
        return refuse(query.lastError());
    outcome.status = ImportOutcome::Status::Imported;
    outcome.message = setHere
            ? tr("The assignment \u201c%1\u201d is kept in the class history.")
                      .arg(assignment.title)
            : tr("The assignment \u201c%1\u201d is imported from %2.").arg(assignment.title, file);
    return outcome;
}

// There are three ways to get nullopt. The history may be unreadable or the query may fail, with
// *error set. There may be no row, with *error left as it was. The row may not be readable, with
// *error set. Callers pass an empty string and check it afterwards to tell "not there" from
// "failed".
std::optional<RecordedAssignment> ClassStore::assignmentOf(const QString &id, QString *error)
{
    QSqlQuery query(m_file->database());
    query.prepare(QStringLiteral(
            "SELECT assignment, title, instructor, kind, level, length, time_limit, time_scope,"
            " pass_percent, seed, set_at, set_here, parts, mode, one_set_for_all, score_shown,"
            " goal_millis FROM assignments WHERE assignment = ?"));
    query.addBindValue(id);
    // When the file is not readable, the file's own error is reported instead of the query's,
    // since the query may not have run.
    if (!m_file->readable() || !query.exec()) {
        if (error)
            *error = m_file->readable() ? tr("The class history %1 could not be read (%2).")
                                                  .arg(QDir::toNativeSeparators(m_file->path()),
                                                       sqlErrorText(query.lastError()))
                                        : m_file->error();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    RecordedAssignment recorded;
    Assignment &set = recorded.assignment;
    set.id = query.value(0).toString();
    set.title = query.value(1).toString();
    set.instructor = query.value(2).toString();
    const std::optional<QuestionKind> kind = questionKindFrom(query.value(3).toString());
    bool seedRead = false;
    // The seed is stored as decimal text and read back as an unsigned 64-bit number; text that
    // does not parse makes the row unreadable.
    set.seed = query.value(9).toString().toULongLong(&seedRead);
    const std::optional<QList<ExamPart>> parts = partsFromText(query.value(12).toString());
    if (!kind || !seedRead || !parts) {
        if (error)
            *error = tr("The class history %1 holds an assignment it cannot read.")
                             .arg(QDir::toNativeSeparators(m_file->path()));
        return std::nullopt;
    }
    set.kind = *kind;
    set.level = query.value(4).toInt();
    set.length = query.value(5).toInt();
    set.timeLimitSeconds = query.value(6).toInt();
    set.timeLimitScope = TimeLimitScope(query.value(7).toInt());
    set.passPercent = query.value(8).toInt();
    set.parts = *parts;
    // Any stored mode other than Practice is read as Exam.
    set.mode = query.value(13).toInt() == int(WorkMode::Practice) ? WorkMode::Practice
                                                                  : WorkMode::Exam;
    set.oneSetForAll = query.value(14).toInt() != 0;
    set.scoreShown = query.value(15).toInt() != 0;
    set.goalMillis = query.value(16).toLongLong();
    recorded.setAt = timeOf(query.value(10));
    recorded.setHere = query.value(11).toInt() != 0;
    return recorded;
}

// The steps run in order. The history must be writable and the assignment lookup must not fail.
// Then comes the checksum, then the check against an earlier import of this id, then the
// fingerprint, then judge, and last keep in one transaction. Each failure returns before anything
// is written.
ImportOutcome ClassStore::importResult(const Result &result, const QString &from,
                                       const QDateTime &now)
{
    ImportOutcome outcome;
    outcome.path = from;
    const QString file = QDir::toNativeSeparators(from);
    if (!m_file->writable()) {
        outcome.message =
                tr("The result file %1 could not be imported: %2").arg(file, whyNotWritable());
        return outcome;
    }
    const auto refuse = [&](const QSqlError &error) {
        outcome.message = tr("The result file %1 could not be imported (%2); the class history "
                             "is unchanged.")
                                  .arg(file, sqlErrorText(error));
        return outcome;
    };
    QString readError;
    const std::optional<RecordedAssignment> set = assignmentOf(result.assignment.id, &readError);
    if (!readError.isEmpty()) {
        outcome.message = readError;
        return outcome;
    }
    const QString checksum = ClassFiles::checksumOf(result);
    // A result kept as set elsewhere is looked at again once its assignment is here.
    qint64 recheck = 0;
    QSqlError error;
    // A returned outcome ends the import. nullopt means the result is new, is to be judged again,
    // or hit an error, and error.isValid tells the last case apart.
    if (std::optional<ImportOutcome> known =
                importedBefore(result, file, checksum, set.has_value(), &recheck, &error)) {
        known->path = from;
        return *known;
    }
    if (error.isValid())
        return refuse(error);
    // The fingerprint covers only the student, the assignment id and the answers. The same work
    // sent again under another result id therefore gets the same fingerprint.
    Copy copy;
    copy.student = result.student;
    copy.assignment = result.assignment.id;
    copy.answers = result.answers;
    const QString fingerprint = fingerprintOf(copy);
    const Judgement judged = judge(result, set, fingerprint, now, &error);
    if (error.isValid())
        return refuse(error);
    if (const auto failed = keep(judged, checksum, from, now, fingerprint, recheck))
        return refuse(*failed);
    // Results set elsewhere and results kept apart after a failed check are both reported as
    // KeptApart, with the reason from judge.
    if (judged.standing != Standing::Counted) {
        outcome.status = ImportOutcome::Status::KeptApart;
        outcome.reason = judged.reason;
        outcome.message =
                tr("The result of %1 for \u201c%2\u201d in %3 is kept apart and not "
                   "counted: %4.")
                        .arg(result.student, result.assignment.title, file, judged.reason);
        return outcome;
    }
    outcome.status = ImportOutcome::Status::Imported;
    outcome.message = tr("The result of %1 for \u201c%2\u201d is imported from %3.")
                              .arg(result.student, result.assignment.title, file);
    return outcome;
}

// What the class history says of a result imported before under the same id: counted once,
// kept apart, another content under its id, or (set elsewhere, its assignment now here) to
// be looked at again. Nothing when it is new or to be looked at again, or on an error.
std::optional<ImportOutcome> ClassStore::importedBefore(const Result &result, const QString &file,
                                                        const QString &checksum,
                                                        bool assignmentHere, qint64 *recheck,
                                                        QSqlError *error)
{
    // Looks up the row with the same result id. There is no row for a new result. If the checksum
    // and the row's standing match and the assignment is now here, the row's id goes to *recheck
    // and nullopt asks for judging again. If only the checksum matches, the result is already
    // imported, counted or kept apart with its stored reason. If the checksum differs, the file is
    // refused and the outcome is left with no status set here.
    QSqlQuery seen(m_file->database());
    seen.prepare(QStringLiteral(
            "SELECT checksum, imported, standing, id, reason FROM results WHERE result = ?"));
    seen.addBindValue(result.id);
    if (!seen.exec()) {
        *error = seen.lastError();
        return std::nullopt;
    }
    if (!seen.next())
        return std::nullopt;
    // The earlier import time is shown in the user's local time and short locale format.
    const QString when =
            QLocale().toString(timeOf(seen.value(1)).toLocalTime(), QLocale::ShortFormat);
    const bool same = seen.value(0).toString() == checksum;
    const int standing = seen.value(2).toInt();
    ImportOutcome outcome;
    if (same && assignmentHere && standing == int(Standing::SetElsewhere)) {
        *recheck = seen.value(3).toLongLong();
        return std::nullopt;
    }
    if (same) {
        outcome.status = ImportOutcome::Status::AlreadyImported;
        outcome.message = standing != int(Standing::Counted)
                ? tr("The result of %1 for \u201c%2\u201d in %3 was imported already on %4 "
                     "and is kept apart: %5.")
                          .arg(result.student, result.assignment.title, file, when,
                               seen.value(4).toString())
                : tr("The result of %1 for \u201c%2\u201d in %3 was imported already on %4; "
                     "it is counted once.")
                          .arg(result.student, result.assignment.title, file, when);
        return outcome;
    }
    outcome.message = tr("The result file %1 carries the id of a result imported on %2, but "
                         "not its content; it is left out.")
                              .arg(file, when);
    return outcome;
}

// Graded here: matched to the work set, its questions posed again, its grades worked out
// from the choices taken. The file's own summary is never counted.
ClassStore::Judgement ClassStore::judge(const Result &result,
                                        const std::optional<RecordedAssignment> &set,
                                        const QString &fingerprint, const QDateTime &now,
                                        QSqlError *error)
{
    // Starts out counted with the file's result. With checking off, the grades are worked out
    // again from the answers by summarize, not taken from the file.
    Judgement judged{ result, Standing::Counted, {} };
    if (m_checking == Checking::Off) {
        judged.graded.summary = summarize(result.answers, result.assignment);
        return judged;
    }
    // No assignment means no check can be made. The result is kept as SetElsewhere so that
    // importedBefore can send it back for judging once the assignment is imported.
    if (!set) {
        judged.standing = Standing::SetElsewhere;
        judged.reason = tr("set elsewhere: the assignment was neither set on this computer nor "
                           "imported into this class history");
        return judged;
    }
    // A failed check keeps the result apart with the check's reason; a passed check replaces the
    // result with the graded one.
    const ResultCheck check = ResultChecking::check(result, set->assignment, set->setAt, now);
    if (!check.ok()) {
        judged.standing = Standing::Apart;
        judged.reason = check.reason;
        return judged;
    }
    judged.graded = check.graded;
    // Only counted rows (standing 0) are searched. A row being replaced on a recheck is
    // SetElsewhere, so it cannot match itself. A query error sets *error and returns; importResult
    // checks it before writing.
    QSqlQuery twin(m_file->database());
    twin.prepare(QStringLiteral("SELECT imported FROM results WHERE fingerprint = ?"
                                " AND standing = 0 LIMIT 1"));
    twin.addBindValue(fingerprint);
    if (!twin.exec()) {
        *error = twin.lastError();
        return judged;
    }
    if (twin.next()) {
        judged.standing = Standing::Apart;
        judged.reason = tr("a copy of a result imported on %1 under another id: it is "
                           "counted once")
                                .arg(QLocale().toString(timeOf(twin.value(0)).toLocalTime(),
                                                        QLocale::ShortFormat));
    }
    return judged;
}

// The graded result written in one transaction, in place of the one looked at again if any,
// filed under the name it was merged into, if it was; checked under the name it carries.
std::optional<QSqlError> ClassStore::keep(const Judgement &judged, const QString &checksum,
                                          const QString &from, const QDateTime &now,
                                          const QString &fingerprint, qint64 recheck)
{
    // Answers are deleted before their result row because they reference it. Every step runs
    // inside the transaction, so a failure at any point leaves the history as it was.
    QSqlDatabase db = m_file->database();
    if (!db.transaction())
        return db.lastError();
    const auto rollBack = [&db](const QSqlError &error) {
        db.rollback();
        return error;
    };
    if (recheck > 0) {
        QSqlQuery drop(db);
        for (const QString &statement : { QStringLiteral("DELETE FROM answers WHERE result = ?"),
                                          QStringLiteral("DELETE FROM results WHERE id = ?") }) {
            drop.prepare(statement);
            drop.addBindValue(recheck);
            if (!drop.exec())
                return rollBack(drop.lastError());
        }
    }
    QSqlQuery merged(db);
    merged.prepare(QStringLiteral("SELECT into_name FROM merges WHERE name = ?"));
    merged.addBindValue(judged.graded.student);
    if (!merged.exec())
        return rollBack(merged.lastError());
    // One lookup is enough, because mergeStudents keeps each into_name pointing at the final name.
    // A student not merged is filed under their own name.
    const QString filedAs = merged.next() ? merged.value(0).toString() : judged.graded.student;
    if (const auto failed = insert(db, judged.graded, checksum, from, now, judged.standing,
                                   judged.reason, fingerprint, filedAs))
        return rollBack(*failed);
    if (!db.commit())
        return rollBack(db.lastError());
    return std::nullopt;
}

// The bare result carries only these three fields, so the checksum does not depend on the id, the
// summary or any other field of the file.
QString ClassStore::fingerprintOf(const Copy &copy)
{
    // The same student, the same work and the same answers: the same result, whatever its id.
    Result bare;
    bare.student = copy.student;
    bare.assignment.id = copy.assignment;
    bare.answers = copy.answers;
    return ClassFiles::checksumOf(bare);
}

// Lists results that are not counted, in the order they were imported. setElsewhere marks those
// that a later import of their assignment can recheck. A failed read gives an empty list, with
// m_error set.
QList<ApartResult> ClassStore::apart()
{
    QSqlQuery query(m_file->database());
    if (!read(query,
              QStringLiteral("SELECT student, title, finished, reason, standing, source FROM "
                             "results WHERE standing <> 0 ORDER BY imported, id")))
        return {};
    QList<ApartResult> list;
    while (query.next()) {
        ApartResult apart;
        apart.student = query.value(0).toString();
        apart.title = query.value(1).toString();
        apart.finished = timeOf(query.value(2));
        apart.reason = query.value(3).toString();
        apart.setElsewhere = query.value(4).toInt() == int(Standing::SetElsewhere);
        apart.source = query.value(5).toString();
        list << apart;
    }
    return list;
}

// Gives 0 both for an empty table and for a failed read; m_error tells them apart.
qint64 ClassStore::assignmentCount()
{
    QSqlQuery query(m_file->database());
    return read(query, QStringLiteral("SELECT count(*) FROM assignments")) && query.next()
            ? query.value(0).toLongLong()
            : 0;
}

// Every read goes through here, and each call sets or clears m_error. After several reads, m_error
// describes only the last one.
bool ClassStore::read(QSqlQuery &query, const QString &statement)
{
    query.setForwardOnly(true);
    if (m_file->readable() && query.exec(statement)) {
        m_error.clear();
        return true;
    }
    m_error = m_file->readable() ? tr("The class history %1 could not be read (%2).")
                                           .arg(QDir::toNativeSeparators(m_file->path()),
                                                sqlErrorText(query.lastError()))
                                 : m_file->error();
    return false;
}

// Only counted results, standing 0, are counted.
qint64 ClassStore::resultCount()
{
    QSqlQuery query(m_file->database());
    return read(query, QStringLiteral("SELECT count(*) FROM results WHERE standing = 0"))
                    && query.next()
            ? query.value(0).toLongLong()
            : 0;
}

// Counts the answers of counted results only.
qint64 ClassStore::answerCount()
{
    QSqlQuery query(m_file->database());
    return read(query,
                QStringLiteral("SELECT count(*) FROM answers a JOIN results r ON r.id = a.result"
                               " WHERE r.standing = 0"))
                    && query.next()
            ? query.value(0).toLongLong()
            : 0;
}

// Tallies each student's answers by attitude asked, plus one tally over all of them. Answers of
// the OddInstrument kind are left out. An asked value outside the attitude range is skipped. The
// name is the filed-as one, so merged names are tallied together.
QList<StudentFigures> ClassStore::students()
{
    QSqlQuery query(m_file->database());
    if (!read(query,
              QStringLiteral("SELECT r.student, a.asked, a.answered, a.millis, a.all_right FROM "
                             "answers a JOIN results r ON r.id = a.result WHERE r.standing = 0 "
                             "AND a.kind <> %1")
                      .arg(int(QuestionKind::OddInstrument))))
        return {};
    struct Tallies
    {
        std::array<Tally, attitudes::attitudeCount> attitudes;
        Tally all;
    };
    QMap<QString, Tallies> tallies;
    while (query.next()) {
        const int asked = query.value(1).toInt();
        if (asked < 0 || asked >= attitudes::attitudeCount)
            continue;
        // A question counts as answered when its answered column is not NULL; all_right counts
        // only for answered questions.
        const bool answered = !query.value(2).isNull();
        const bool right = answered && query.value(4).toBool();
        const qint64 millis = query.value(3).toLongLong();
        Tallies &student = tallies[query.value(0).toString()];
        student.attitudes[size_t(asked)].add(answered, right, millis);
        student.all.add(answered, right, millis);
    }
    QList<StudentFigures> figures;
    // done is called once per tally. The QMap's order follows QString comparison, so the list is
    // sorted again by NameOrder.
    for (auto it = tallies.begin(); it != tallies.end(); ++it) {
        StudentFigures student;
        student.student = it.key();
        for (size_t attitude = 0; attitude < student.attitudes.size(); ++attitude)
            student.attitudes[attitude] = it->attitudes[attitude].done();
        student.all = it->all.done();
        figures << student;
    }
    sortByStudent(figures);
    return figures;
}

// Tallies the whole class's answers by attitude, with the same exclusions as students. Attitudes
// with no answers are dropped.
QList<RankedAttitude> ClassStore::weakestAttitudes()
{
    QSqlQuery query(m_file->database());
    // By attitude, the attitudes read: an instrument picked is none.
    if (!read(query,
              QStringLiteral("SELECT a.asked, a.answered, a.millis, a.all_right FROM answers a"
                             " JOIN results r ON r.id = a.result WHERE r.standing = 0"
                             " AND a.kind <> %1")
                      .arg(int(QuestionKind::OddInstrument))))
        return {};
    std::array<Tally, attitudes::attitudeCount> tallies;
    while (query.next()) {
        const int asked = query.value(0).toInt();
        if (asked < 0 || asked >= attitudes::attitudeCount)
            continue;
        const bool answered = !query.value(1).isNull();
        tallies[size_t(asked)].add(answered, answered && query.value(3).toBool(),
                                   query.value(2).toLongLong());
    }
    QList<RankedAttitude> ranked;
    for (int attitude = 0; attitude < attitudes::attitudeCount; ++attitude) {
        const AttitudeFigures figures = tallies[size_t(attitude)].done();
        if (figures.answers > 0)
            ranked << RankedAttitude{ attitude, figures };
    }
    // Least right first; between equals the slower, then the quiz's order.
    std::stable_sort(
            ranked.begin(), ranked.end(), [](const RankedAttitude &a, const RankedAttitude &b) {
                // percent is dereferenced only for attitudes kept above, each of which has at
                // least one answer.
                const double left = *a.figures.percent(), right = *b.figures.percent();
                if (left != right)
                    return left < right;
                // A larger median sorts first, and a missing median counts as 0. The list was
                // built in attitude order and the sort is stable, so full ties keep that order.
                // For example, A at 50% and 4000 ms, B at 50% and 2500 ms, and C at 40% sort as C,
                // A, B.
                return a.figures.medianMillis.value_or(0) > b.figures.medianMillis.value_or(0);
            });
    return ranked;
}

// The rows come ordered by finish time. In Result mode each counted result is one point with its
// title. Otherwise, a result finished on the same local day as the student's previous point is
// added into that point. For example, 10 questions with 7 right and then 10 with 9 right on one
// day become one point of 20 with 16 right, timed at the later finish.
QList<StudentProgress> ClassStore::progress(ProgressBy by)
{
    QSqlQuery query(m_file->database());
    if (!read(query,
              QStringLiteral("SELECT student, finished, title, questions, all_right FROM "
                             "results WHERE standing = 0 ORDER BY finished, id")))
        return {};
    QMap<QString, StudentProgress> students;
    while (query.next()) {
        // The key and the field hold the same name; the field is set on every row, so a new entry
        // gets it too.
        StudentProgress &student = students[query.value(0).toString()];
        student.student = query.value(0).toString();
        ProgressPoint point;
        point.finished = timeOf(query.value(1));
        point.day = point.finished.toLocalTime().date();
        point.questions = query.value(3).toInt();
        point.allRight = query.value(4).toInt();
        if (by == ProgressBy::Result) {
            point.title = query.value(2).toString();
            student.points << point;
        } else if (!student.points.isEmpty() && student.points.back().day == point.day) {
            ProgressPoint &day = student.points.back();
            day.questions += point.questions;
            day.allRight += point.allRight;
            day.finished = point.finished;
        } else {
            student.points << point;
        }
    }
    // values() comes in QMap key order, so it is sorted again by NameOrder.
    QList<StudentProgress> progress = students.values();
    sortByStudent(progress);
    return progress;
}

// One row per assignment and student. The attempts are the counted results. The pair passed if any
// result passed. The best percent is the highest all_right over length; 100.0 makes the division
// real, so 7 of 10 gives 70.0. The last time is the greatest finished text, which is time order
// given the stored format.
QList<PassFigures> ClassStore::passes()
{
    QSqlQuery query(m_file->database());
    if (!read(query,
              QStringLiteral("SELECT assignment, min(title), student, count(*), max(passed),"
                             " max(100.0 * all_right / length), max(finished) FROM results"
                             " WHERE standing = 0 GROUP BY assignment, student")))
        return {};
    QList<PassFigures> passes;
    while (query.next()) {
        PassFigures pass;
        pass.assignmentId = query.value(0).toString();
        pass.title = query.value(1).toString();
        pass.student = query.value(2).toString();
        pass.attempts = query.value(3).toInt();
        pass.passed = query.value(4).toInt() != 0;
        pass.bestPercent = query.value(5).toDouble();
        pass.last = timeOf(query.value(6));
        passes << pass;
    }
    const NameOrder byName;
    // Sorted by title, then by assignment id so that two assignments with one title stay apart,
    // then by student.
    std::sort(passes.begin(), passes.end(), [&](const PassFigures &a, const PassFigures &b) {
        if (a.title != b.title)
            return byName(a.title, b.title);
        if (a.assignmentId != b.assignmentId)
            return a.assignmentId < b.assignmentId;
        return byName(a.student, b.student);
    });
    return passes;
}

// Each part is read separately. A failed read leaves that part empty or zero and the rest still
// filled, and m_error holds the error of the last read made.
ClassFigures ClassStore::figures()
{
    ClassFigures figures;
    figures.results = resultCount();
    figures.answers = answerCount();
    figures.students = students();
    figures.weakest = weakestAttitudes();
    figures.passes = passes();
    figures.apart = apart();
    return figures;
}

// Merges one name into another in a single transaction. The two names must differ and neither may
// be empty, and the history must be writable. The target is into's own target if into was merged
// before. A merge that would make a loop is refused. For example, with B merged into A, merging C
// into B files C under A, while merging A into B is refused because B already counts under A.
bool ClassStore::mergeStudents(const QString &name, const QString &into, QString *why,
                               const QDateTime &now)
{
    if (name == into || name.isEmpty() || into.isEmpty()) {
        *why = tr("Two different names are needed to merge.");
        return false;
    }
    if (!m_file->writable()) {
        *why = tr("The names could not be merged: %1").arg(whyNotWritable());
        return false;
    }
    QSqlDatabase db = m_file->database();
    const auto fail = [&](const QSqlError &error) {
        db.rollback();
        *why = tr("The names could not be merged (%1); the class history is unchanged.")
                       .arg(sqlErrorText(error));
        return false;
    };
    if (!db.transaction())
        return fail(db.lastError());
    QSqlQuery query(db);
    // A name merged before stays merged: into one merged already means into its own.
    query.prepare(QStringLiteral("SELECT into_name FROM merges WHERE name = ?"));
    query.addBindValue(into);
    if (!query.exec())
        return fail(query.lastError());
    const QString target = query.next() ? query.value(0).toString() : into;
    if (target == name) {
        db.rollback();
        *why = tr("\u201c%1\u201d is merged into \u201c%2\u201d already.").arg(into, name);
        return false;
    }
    // These run in order. Earlier merges into name are pointed at target, which keeps every chain
    // one step long. The new merge is recorded; the UNIQUE on name makes a second merge of one
    // name fail and roll back. Then the counted name of name's results is changed, while
    // written_student keeps the name each result was written with.
    const QList<std::pair<QString, QVariantList>> statements{
        { QStringLiteral("UPDATE merges SET into_name = ? WHERE into_name = ?"), { target, name } },
        { QStringLiteral("INSERT INTO merges (name, into_name, merged) VALUES (?, ?, ?)"),
          { name, target, timeText(now) } },
        { QStringLiteral("UPDATE results SET student = ? WHERE student = ?"), { target, name } },
    };
    for (const auto &[statement, values] : statements) {
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            return fail(query.lastError());
    }
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

// The merges in the order they were made; a failed read gives an empty list, with m_error set.
QList<NameMerge> ClassStore::merges()
{
    QList<NameMerge> list;
    QSqlQuery query(m_file->database());
    if (!read(query, QStringLiteral("SELECT name, into_name, merged FROM merges ORDER BY id")))
        return list;
    while (query.next())
        list.append(
                { query.value(0).toString(), query.value(1).toString(), timeOf(query.value(2)) });
    return list;
}

} // namespace trainer
