// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassRecords.h"

#include "HistoryReading.h"
#include "LocalTimeText.h"
#include "Mastery.h"
#include "WholeFile.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <tuple>

namespace trainer {

namespace {

// An invalid QDateTime comes back when the stored text is null or is not ISO text with
// milliseconds.
QDateTime timeOf(const QVariant &text)
{
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// Only the results counted: standing 0.
QString counted(const QString &student)
{
    // The clause goes into every query's WHERE. The :student placeholder appears only when a
    // student is named, and run() binds it under the same condition, so the two must be changed
    // together.
    return student.isEmpty() ? QStringLiteral("r.standing = 0")
                             : QStringLiteral("r.standing = 0 AND r.student = :student");
}

// QString::number ignores the locale, so the CSV always has a point for decimals; for example,
// 1234 ms gives "1.234".
QString secondsCell(qint64 millis)
{
    return QString::number(millis / 1000.0, 'f', 3);
}

// One decimal, locale-free: 2 right of 3 gives 66.666…, written "66.7".
QString percentCell(double percent)
{
    return QString::number(percent, 'f', 1);
}

} // namespace

// This is the gate every reader goes through. It fails early, taking the store's own words, when
// the file cannot be read. On success it clears m_error, so error() always describes the latest
// read. A failed read and an empty history both give an empty list, and only error() tells them
// apart.
bool ClassRecords::run(QSqlQuery &query, const QString &statement, const QString &student)
{
    const SqliteFile &file = m_store.file();
    // Qt wants forward-only set before the statement is prepared; the readers only step forward
    // with next().
    query.setForwardOnly(true);
    if (!file.readable()) {
        m_error = file.error();
        return false;
    }
    query.prepare(statement);
    if (!student.isEmpty())
        query.bindValue(QStringLiteral(":student"), student);
    // The message gives the file's path with the platform's separators and SQLite's own words for
    // the failure.
    if (!query.exec()) {
        m_error = tr("The class history %1 could not be read (%2).")
                          .arg(QDir::toNativeSeparators(file.path()),
                               sqlErrorText(query.lastError()));
        return false;
    }
    m_error.clear();
    return true;
}

QList<ResultRecord> ClassRecords::results(const QString &student)
{
    QSqlQuery query(m_store.file().database());
    // The last column is a correlated sum of the result's answer times; coalesce makes it 0 for a
    // result with no answer rows. Rows come in the order of r.finished as stored, with r.id
    // breaking ties, so that attempts can be numbered as they are read.
    if (!run(query,
             QStringLiteral("SELECT r.result, r.student, r.assignment, r.title, r.instructor,"
                            " r.kind, r.level, r.length, r.pass_percent, r.finished, r.questions,"
                            " r.pitch_right, r.bank_right, r.all_right, r.unanswered,"
                            " r.median_millis, r.passed, (SELECT coalesce(sum(a.millis), 0) FROM"
                            " answers a WHERE a.result = r.id) FROM results r WHERE %1"
                            " ORDER BY r.finished, r.id")
                     .arg(counted(student)),
             student))
        return {};
    QList<ResultRecord> records;
    // Each (student, assignment) pair is counted as rows arrive in finish order, so the nth result
    // of a pair becomes attempt n. Filtering by one student leaves the numbers unchanged, because
    // the key already holds the student.
    QHash<QString, int> attempts; // by student and assignment
    while (query.next()) {
        ResultRecord record;
        record.resultId = query.value(0).toString();
        record.student = query.value(1).toString();
        record.assignmentId = query.value(2).toString();
        record.title = query.value(3).toString();
        record.instructor = query.value(4).toString();
        // An unknown kind number becomes OutsideView here rather than dropping the result.
        // byKindAndLevel() and weeks() skip such rows instead.
        record.kind =
                questionKindOfNumber(query.value(5).toInt()).value_or(QuestionKind::OutsideView);
        record.level = query.value(6).toInt();
        record.length = query.value(7).toInt();
        record.passPercent = query.value(8).toInt();
        record.finished = timeOf(query.value(9));
        record.questions = query.value(10).toInt();
        record.pitchRight = query.value(11).toInt();
        record.bankRight = query.value(12).toInt();
        record.allRight = query.value(13).toInt();
        record.unanswered = query.value(14).toInt();
        // A NULL median (no question answered) stays an empty optional, and the CSV shows an empty
        // cell for it.
        if (!query.value(15).isNull())
            record.medianMillis = query.value(15).toLongLong();
        record.passed = query.value(16).toInt() != 0;
        record.answeringMillis = query.value(17).toLongLong();
        // A separator no name holds: names have no control characters.
        record.attempt = ++attempts[record.student + u'\x1f' + record.assignmentId];
        records << record;
    }
    return records;
}

// One row comes per answer of a counted result. Column 2 is true when either the attitude or a
// choice was given. A timed-out question counts in answers, with its right flag, but its time
// stays out of the median.
QList<KindLevelFigures> ClassRecords::byKindAndLevel(const QString &student)
{
    QSqlQuery query(m_store.file().database());
    if (!run(query,
             QStringLiteral("SELECT a.kind, a.level, a.answered IS NOT NULL OR a.chosen IS NOT"
                            " NULL, a.millis, a.all_right FROM answers a JOIN results r ON r.id ="
                            " a.result WHERE %1")
                     .arg(counted(student)),
             student))
        return {};
    struct Tally
    {
        AttitudeFigures figures;
        QList<qint64> times;
    };
    // The QMap is keyed by (kind number, level), so the list comes out ordered by kind number,
    // then level.
    QMap<std::pair<int, int>, Tally> tallies;
    while (query.next()) {
        Tally &tally = tallies[{ query.value(0).toInt(), query.value(1).toInt() }];
        ++tally.figures.answers;
        tally.figures.right += query.value(4).toInt() != 0;
        if (query.value(2).toBool())
            tally.times << query.value(3).toLongLong();
    }
    QList<KindLevelFigures> list;
    for (auto it = tallies.begin(); it != tallies.end(); ++it) {
        const std::optional<QuestionKind> kind = questionKindOfNumber(it.key().first);
        // Unknown kind numbers are dropped from the figures altogether.
        if (!kind)
            continue;
        it->figures.medianMillis = medianOf(std::move(it->times));
        list << KindLevelFigures{ *kind, it.key().second, it->figures };
    }
    return list;
}

// Qt numbers Monday as 1 and Sunday as 7, so subtracting dayOfWeek − 1 days lands on Monday. A
// Sunday goes back 6 days; a Monday stays put. The date is the local one.
QDate ClassRecords::weekOf(const QDateTime &at)
{
    const QDate day = at.toLocalTime().date();
    return day.addDays(1 - day.dayOfWeek());
}

// Each answer row carries its result's finish time. Every answer of a result therefore falls in
// the week the result was finished, whenever it was given.
QList<WeekFigures> ClassRecords::weeks(const QString &student)
{
    QSqlQuery query(m_store.file().database());
    if (!run(query,
             QStringLiteral("SELECT r.finished, r.student, r.id, a.kind, a.level, a.all_right"
                            " FROM answers a JOIN results r ON r.id = a.result WHERE %1")
                     .arg(counted(student)),
             student))
        return {};
    struct Bucket
    {
        WeekFigures figures;
        QSet<QString> students;
        QSet<qint64> results;
    };
    // The tuple key orders the buckets by Monday, then kind number, then level. This is the order
    // the header promises.
    QMap<std::tuple<QDate, int, int>, Bucket> buckets;
    while (query.next()) {
        const std::optional<QuestionKind> kind = questionKindOfNumber(query.value(3).toInt());
        if (!kind)
            continue;
        const QDate monday = weekOf(timeOf(query.value(0)));
        const int level = query.value(4).toInt();
        Bucket &bucket = buckets[{ monday, int(*kind), level }];
        bucket.figures.monday = monday;
        bucket.figures.kind = *kind;
        bucket.figures.level = level;
        ++bucket.figures.answers;
        bucket.figures.right += query.value(5).toInt() != 0;
        // The sets count distinct students and distinct results per bucket, since each result adds
        // one row per answer.
        bucket.students.insert(query.value(1).toString());
        bucket.results.insert(query.value(2).toLongLong());
    }
    QList<WeekFigures> list;
    // Iteration follows the map's key order, so the list keeps the week, kind, level order.
    for (Bucket &bucket : buckets) {
        bucket.figures.students = int(bucket.students.size());
        bucket.figures.results = int(bucket.results.size());
        list << bucket.figures;
    }
    return list;
}

// Distinct Mondays and distinct (kind, level) pairs become the columns and the rows. Every cell
// starts empty, and each figure is then placed by looking up its row and column. Two weeks with
// figures only for the first row leave the second row's cells empty. The keys from weeks() are
// unique, so no cell is written twice.
WeekTable WeekTable::of(const QList<WeekFigures> &weeks)
{
    WeekTable table;
    for (const WeekFigures &week : weeks) {
        if (!table.mondays.contains(week.monday))
            table.mondays << week.monday;
        const std::pair<QuestionKind, int> row{ week.kind, week.level };
        if (!table.rows.contains(row))
            table.rows << row;
    }
    std::sort(table.mondays.begin(), table.mondays.end());
    // Rows are sorted by the kind's number, then by level, the same order byKindAndLevel() gives.
    std::sort(table.rows.begin(), table.rows.end(), [](const auto &a, const auto &b) {
        return std::pair(int(a.first), a.second) < std::pair(int(b.first), b.second);
    });
    // fill() sizes the outer list to the rows, each row holding one empty optional per Monday.
    table.cells.fill(QList<std::optional<WeekFigures>>(table.mondays.size()), table.rows.size());
    for (const WeekFigures &week : weeks)
        table.cells[table.rows.indexOf(std::pair(week.kind, week.level))]
                   [table.mondays.indexOf(week.monday)] = week;
    return table;
}

// There are twenty names, which must stay in the same order as the cells csvOf() writes for each
// record.
QStringList ClassRecords::csvHeader()
{
    return {
        "result",        "student",        "assignment",        "title",        "instructor",
        "kind",          "level",          "finished",          "attempt",      "questions set",
        "questions",     "pitch right",    "bank right",        "right",        "unanswered",
        "percent right", "median seconds", "seconds answering", "pass percent", "passed"
    };
}

// Text is UTF-8 with '\n' line ends, and each cell goes through csvField(). The percent is of the
// questions set, not of those reached: 7 right of a length of 10 gives "70.0" even when only 8
// questions were answered. A missing median gives an empty cell.
QByteArray ClassRecords::csvOf(const QList<ResultRecord> &results)
{
    QByteArray text;
    const auto line = [&text](const QStringList &cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += ',';
            text += csvField(cells[i]).toUtf8();
        }
        text += '\n';
    };
    line(csvHeader());
    for (const ResultRecord &r : results)
        line({ r.resultId,
               r.student,
               r.assignmentId,
               r.title,
               r.instructor,
               codeOf(r.kind),
               QString::number(r.level),
               localTimeText(r.finished),
               QString::number(r.attempt),
               QString::number(r.length),
               QString::number(r.questions),
               QString::number(r.pitchRight),
               QString::number(r.bankRight),
               QString::number(r.allRight),
               QString::number(r.unanswered),
               percentCell(r.percent()),
               r.medianMillis ? secondsCell(*r.medianMillis) : QString(),
               secondsCell(r.answeringMillis),
               QString::number(r.passPercent),
               r.passed ? QStringLiteral("yes") : QStringLiteral("no") });
    return text;
}

// results() with no student reads every counted result. Its m_error is checked because a failed
// read also returns an empty list, which would otherwise be written out as a file holding only the
// header.
bool ClassRecords::writeCsv(const QString &path, QString *error)
{
    const QList<ResultRecord> records = results();
    if (!m_error.isEmpty()) {
        *error = m_error;
        return false;
    }
    return writeWholeFile(path, csvOf(records), error);
}

} // namespace trainer
