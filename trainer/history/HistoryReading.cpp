// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "HistoryReading.h"
#include "HistoryTallies.h"
#include "LocalTimeText.h"
#include "SqliteFile.h"
#include "StatisticsBuilder.h"
#include "WholeFile.h"

#include <QCollator>
#include <QDir>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace trainer {

namespace {

// How many rows a long read takes between two looks at its progress and its cancellation.
constexpr int rowsPerStep = 8192;
// The CSV is handed to the file in pieces of about this size.
constexpr qsizetype csvChunkBytes = 1 << 20;
constexpr int unanswered = attitudes::attitudeCount;

const std::array<const char *, attitudes::axisValueCount> pitchWords{ "up", "level", "down" };
const std::array<const char *, attitudes::axisValueCount> bankWords{ "left", "level", "right" };
// The kind of the nine classic pictures in the CSV, which have no level.
constexpr QByteArrayView classicCode = "classic-pictures";

// Null means no answer was given on that axis. A stored value outside 0 to axisValueCount - 1 is
// also rejected, so a damaged cell counts as unanswered and never indexes pitchWords or bankWords.
bool validAxis(const QVariant &value)
{
    return !value.isNull() && value.toInt() >= 0 && value.toInt() < attitudes::axisValueCount;
}

// Shown attitudes, taken attitudes and choices are indices into the attitude list. Any index
// outside it is skipped or refused by the readers below.
bool validAttitude(int index)
{
    return index >= 0 && index < attitudes::attitudeCount;
}

// Times are stored as ISO text with milliseconds. Text that does not parse gives an invalid
// QDateTime, not an error.
QDateTime timeOf(const QVariant &text)
{
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// Empty where questionKindOfNumber knows no kind for the stored number. Callers then skip the row,
// write an empty kind cell or refuse the answer.
std::optional<QuestionKind> kindOf(int number)
{
    return questionKindOfNumber(number);
}

// Whether an answer was given at the level: the nine classic pictures have none.
bool atLevel(const QVariant &kind, const QVariant &level, const QVariant &seed, int wanted)
{
    // A kind this trainer does not know falls through to the level comparison instead of being
    // treated as a classic picture.
    const std::optional<QuestionKind> known = kindOf(kind.toInt());
    if (known && isClassicPicture(*known, !seed.isNull()))
        return false;
    // Before version 3, Dialect gives kind 0, level 1 and a NULL seed, so those rows are judged by
    // the same rule.
    return level.toInt() == wanted;
}

// The columns a version lacks read as the values they stood for before they came.
class Dialect
{
public:
    // The version is the history file's schema version. Every method compares against it, so one
    // Dialect serves all the queries of one read.
    explicit Dialect(int version) : m_version(version) { }

    // An answer's column, "a." prefixed, or its value from before the column came.
    QString answer(const char *column) const
    {
        const QLatin1StringView name(column);
        // These columns all arrived together with the third version.
        const bool third = name == QLatin1StringView("kind") || name == QLatin1StringView("level")
                || name == QLatin1StringView("seed") || name == QLatin1StringView("scene")
                || name == QLatin1StringView("choices") || name == QLatin1StringView("right_choice")
                || name == QLatin1StringView("chosen");
        // Before version 3, every answer reads as kind 0 at level 1. The other new columns read as
        // NULL, so seeds, scenes and choices look absent.
        if (third && m_version < 3) {
            if (name == QLatin1StringView("kind"))
                return QStringLiteral("0");
            if (name == QLatin1StringView("level"))
                return QStringLiteral("1");
            return QStringLiteral("NULL");
        }
        // Answers from before version 2 were never reviews.
        if (name == QLatin1StringView("review") && m_version < 2)
            return QStringLiteral("0");
        // Otherwise the real column, qualified with the alias a that every query here gives the
        // answers table.
        return QStringLiteral("a.") + name;
    }

    // The sessions as a table s with id, started, mode, student and mastery.
    QString sessions() const
    {
        // Version 1 has no sessions table. One is built from the answers: each session starts at
        // its earliest answer and is practice, with no student and not on the mastery path.
        if (m_version < 2)
            return QStringLiteral("(SELECT session AS id, min(at) AS started, 'practice' AS mode, "
                                  "NULL AS student, 0 AS mastery FROM answers GROUP BY session)");
        // Version 2 has sessions but no student or mastery column, so both read as nobody and off
        // the path.
        if (m_version < 3)
            return QStringLiteral("(SELECT id, started, mode, NULL AS student, 0 AS mastery "
                                  "FROM sessions)");
        return QStringLiteral("sessions");
    }

    // Students were first stored with version 3. Queries asked for a named student on an older
    // file return nothing instead of failing.
    bool hasStudents() const { return m_version >= 3; }

private:
    int m_version;
};

// The condition on s.student for a filter's student; empty for every student.
QString studentCondition(qint64 student)
{
    // The id is a qint64 formatted as a number, so no text from outside reaches the SQL.
    if (student == everyStudent)
        return {};
    if (student == noNamedStudent)
        return QStringLiteral("s.student IS NULL");
    return QStringLiteral("s.student = %1").arg(student);
}

// Every cell is quoted, whatever it holds.
void appendCsv(QByteArray &line, QByteArrayView value)
{
    line += '"';
    // A value starting with one of these characters gets a leading apostrophe, so a spreadsheet
    // does not read the cell as a formula.
    if (!value.isEmpty() && QByteArrayView("=+-@\t\r").contains(value.front()))
        line += '\'';
    // Each embedded quote is copied and doubled. For a"b the loop finds the quote at 1, appends
    // a"", then moves on to b, and the cell ends as "a""b".
    for (qsizetype quote; (quote = value.indexOf('"')) >= 0; value = value.sliced(quote + 1))
        line.append(value.first(quote + 1)).append('"');
    line += value;
    line += '"';
}

} // namespace

// Gives callers outside this file the export's own quoting, through a UTF-8 round trip.
QString csvField(const QString &value)
{
    QByteArray cell;
    appendCsv(cell, value.toUtf8());
    return QString::fromUtf8(cell);
}

// The order must match the cells appendAnswerRow writes. Both have sixteen columns, from time to
// the right choice's instrument.
QStringList HistoryReading::csvHeader()
{
    return { "time",
             "student",
             "session",
             "mode",
             "kind",
             "level",
             "review",
             "pitch shown",
             "bank shown",
             "pitch answer",
             "bank answer",
             "pitch right",
             "bank right",
             "seconds",
             "instrument picked",
             "instrument failed" };
}

// On a failed query or no row, the error text is set and nothing is returned. The error pointer is
// written to, so it must not be null.
std::optional<qint64> HistoryReading::answerCount(QString *error) const
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM answers")) || !query.next()) {
        *error = sqlErrorText(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

// Tallies answer faster, but only from talliedFromVersion on and only without a level filter.
// Every other case walks the answers one by one.
std::optional<Statistics> HistoryReading::statistics(const StatisticsFilter &filter,
                                                     const Progress &progress, QString *error) const
{
    // The tallies keep no level: a level's figures are counted from its answers.
    if (m_version >= talliedFromVersion && !filter.level)
        return talliedStatistics(m_db, filter, error);
    return plainStatistics(filter, progress, error);
}

std::optional<Statistics> HistoryReading::plainStatistics(const StatisticsFilter &filter,
                                                          const Progress &progress,
                                                          QString *error) const
{
    // Cleared first, so a caller can tell a cancellation (empty result, empty error) from a
    // failure (empty result, error set).
    error->clear();
    const Dialect dialect(m_version);
    StatisticsBuilder builder;
    // The builder reads the sessions first, already filtered by student. The answer loop uses its
    // placeOf to drop answers of every other session.
    if (!builder.readSessions(m_db, dialect.sessions(), filter.student, error))
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const auto failed = [&] {
        *error = sqlErrorText(query.lastError());
        return std::nullopt;
    };
    // The rows to come, for the progress: ids are given in order, and only a deletion of
    // everything leaves gaps.
    if (!query.exec(QStringLiteral("SELECT coalesce(max(id) - min(id) + 1, 0) FROM answers"))
        || !query.next())
        return failed();
    // For example, ids 5 to 104 give 100. An empty table gives 0 through coalesce.
    const qint64 total = query.value(0).toLongLong();
    // Column indices used below: 0 session, 1 shown, 2 pitch, 3 bank, 4 millis, 5 review, 6 kind,
    // 7 level, 8 seed.
    if (!query.exec(QStringLiteral("SELECT a.session, a.shown, a.pitch, a.bank, a.millis, %1, %2, "
                                   "%3, %4 FROM answers a")
                            .arg(dialect.answer("review"), dialect.answer("kind"),
                                 dialect.answer("level"), dialect.answer("seed"))))
        return failed();
    qint64 done = 0;
    while (query.next()) {
        // Cancellation and progress are looked at only once per rowsPerStep rows, to keep the loop
        // cheap. The first report comes at row 8192.
        if (++done % rowsPerStep == 0) {
            if (progress.isCancelled())
                return std::nullopt;
            if (progress.report)
                progress.report(done, total);
        }
        const qsizetype at = builder.placeOf(query.value(0).toLongLong());
        // The session was not read by the builder, for example because it belongs to another
        // student.
        if (at < 0)
            continue;
        if (filter.kind && query.value(6).toInt() != int(*filter.kind))
            continue;
        // An instrument picked is no attitude read: the tallies leave it out.
        if (query.value(6).toInt() == int(QuestionKind::OddInstrument))
            continue;
        // The row's kind, level and seed go to atLevel. Classic pictures never match a level
        // filter.
        if (filter.level && !atLevel(query.value(6), query.value(7), query.value(8), *filter.level))
            continue;
        const int shown = query.value(1).toInt();
        if (!validAttitude(shown))
            continue;
        const QVariant pitchValue = query.value(2), bankValue = query.value(3);
        const bool answered = validAxis(pitchValue) && validAxis(bankValue);
        const int pitch = pitchValue.toInt(), bank = bankValue.toInt();
        // A review answer counts toward the Review set whatever its session was. Other answers
        // take the set of their session.
        const AnswerSet set =
                query.value(5).toInt() != 0 ? AnswerSet::Review : builder.session(at).set;
        // The taken column is pitch times axisValueCount plus bank. With three values per axis,
        // pitch 1 and bank 2 give 5. A missing axis is counted under unanswered.
        builder.count(set, shown, answered ? pitch * attitudes::axisValueCount + bank : unanswered);
        // Only answered questions add to the times, so timeouts do not pull the averages.
        if (answered)
            builder.time(set, shown, query.value(4).toLongLong());
        const attitudes::Attitude asked = attitudes::attitudeAt(shown);
        // One question for this session, plus whether each axis was right. An unanswered question
        // is wrong on both.
        builder.sessionFigures(at, set, 1, answered && pitch == int(asked.pitch),
                               answered && bank == int(asked.bank));
    }
    // next() also returns false on a read error. Checking lastError keeps a broken read from
    // passing as a complete one.
    if (query.lastError().isValid())
        return failed();
    // A last report of the full total, since the loop reports only every rowsPerStep rows.
    if (progress.report)
        progress.report(total, total);
    return builder.finish();
}

namespace {

// The columns of the export's statement, each found by its name once.
struct ExportColumns
{
    // Each index is looked up once, by the alias exportStatement gives the column. A name the
    // record lacks gives -1.
    explicit ExportColumns(const QSqlRecord &record)
        : at(record.indexOf("at")),
          student(record.indexOf("student")),
          session(record.indexOf("session")),
          mode(record.indexOf("mode")),
          kind(record.indexOf("kind")),
          level(record.indexOf("level")),
          review(record.indexOf("review")),
          shown(record.indexOf("shown")),
          pitch(record.indexOf("pitch")),
          bank(record.indexOf("bank")),
          millis(record.indexOf("millis")),
          seeded(record.indexOf("seeded")),
          chosen(record.indexOf("chosen")),
          rightChoice(record.indexOf("right_choice"))
    {
    }
    int at, student, session, mode, kind, level, review, shown, pitch, bank, millis, seeded;
    int chosen, rightChoice;
};

using KindCodes = std::array<QByteArray, kindNumbersBelow>;

// The panel's instruments in files, in the panel's order, never translated.
constexpr std::array<const char *, panelPicks> instrumentCodes{ "airspeed",  "attitude",
                                                                "altimeter", "turn-coordinator",
                                                                "heading",   "vertical-speed" };

// An empty cell for no choice or for a place outside the panel. A stored number never indexes
// instrumentCodes out of range.
QByteArrayView instrumentCode(const QVariant &place)
{
    const int at = place.toInt();
    return place.isNull() || at < 0 || at >= panelPicks ? QByteArrayView()
                                                        : QByteArrayView(instrumentCodes[at]);
}

// One answer of the export as a line of CSV.
void appendAnswerRow(QByteArray &text, const QSqlQuery &query, const ExportColumns &columns,
                     LocalTimeTexts &times, const KindCodes &kindCodes)
{
    // Writes one quoted cell and ends it with a comma, or with a newline for the row's last cell.
    const auto cell = [&text](QByteArrayView value, bool last = false) {
        appendCsv(text, value);
        text += last ? '\n' : ',';
    };
    const int shown = query.value(columns.shown).toInt();
    const bool known = validAttitude(shown);
    // An unknown shown index reads as attitude 0, but every cell that uses asked checks known
    // first.
    const attitudes::Attitude asked = attitudes::attitudeAt(known ? shown : 0);
    const bool answered =
            validAxis(query.value(columns.pitch)) && validAxis(query.value(columns.bank));
    const int pitch = query.value(columns.pitch).toInt(), bank = query.value(columns.bank).toInt();
    const std::optional<QuestionKind> kind = kindOf(query.value(columns.kind).toInt());
    // The same times object is kept across all rows of one export.
    cell(times.text(query.value(columns.at).toString()));
    cell(query.value(columns.student).toString().toUtf8());
    cell(QByteArray::number(query.value(columns.session).toLongLong()));
    cell(query.value(columns.mode).toString().toUtf8());
    // A classic picture writes classicCode as its kind and leaves the level cell empty, as it has
    // no level.
    if (kind && isClassicPicture(*kind, query.value(columns.seeded).toBool())) {
        cell(classicCode);
        cell({});
    } else {
        // An unknown kind gives an empty kind cell but still writes the stored level.
        cell(kind ? kindCodes[size_t(*kind)] : QByteArray());
        cell(QByteArray::number(query.value(columns.level).toInt()));
    }
    cell(query.value(columns.review).toInt() != 0 ? "yes" : "no");
    cell(known ? pitchWords[size_t(asked.pitch)] : "");
    cell(known ? bankWords[size_t(asked.bank)] : "");
    cell(answered ? pitchWords[size_t(pitch)] : "");
    cell(answered ? bankWords[size_t(bank)] : "");
    // An instrument picked reads neither axis: right or wrong on an axis says nothing of it.
    const bool picks = kind && picksInstrument(*kind);
    // An instrument pick leaves both right cells empty. Otherwise an axis is yes only when the
    // shown attitude is known, the question was answered and that axis matches.
    cell(picks ? "" : known && answered && pitch == int(asked.pitch) ? "yes" : "no");
    cell(picks ? "" : known && answered && bank == int(asked.bank) ? "yes" : "no");
    // A question never shown (millis below 0) has no time.
    const qint64 millis = query.value(columns.millis).toLongLong();
    // Seconds with three decimals: 1234 milliseconds become 1.234.
    cell(millis < 0 ? QByteArray() : QByteArray::number(millis / 1000.0, 'f', 3));
    // The last two cells are filled only for instrument picks: the place chosen, then the right
    // place.
    cell(picks ? instrumentCode(query.value(columns.chosen)) : QByteArrayView());
    cell(picks ? instrumentCode(query.value(columns.rightChoice)) : QByteArrayView(), true);
}

// Every answer the export writes, by the names its columns are read by, oldest first.
QString exportStatement(const Dialect &dialect, const QString &where)
{
    // The LEFT JOIN keeps an answer whose session row is missing, with empty mode and student.
    // Ordering by id writes the answers oldest first.
    return QStringLiteral("SELECT a.at AS at, %1 AS student, a.session AS session, s.mode AS "
                          "mode, %2 AS kind, %3 AS level, %4 AS review, a.shown AS shown, "
                          "a.pitch AS pitch, a.bank AS bank, a.millis AS millis, %8 IS NOT NULL "
                          "AS seeded, %9 AS chosen, %10 AS right_choice FROM answers a LEFT "
                          "JOIN %5 s ON s.id = a.session%6%7 ORDER BY a.id")
            .arg(dialect.hasStudents() ? QStringLiteral("st.name") : QStringLiteral("NULL"),
                 dialect.answer("kind"), dialect.answer("level"), dialect.answer("review"),
                 dialect.sessions(),
                 dialect.hasStudents()
                         ? QStringLiteral(" LEFT JOIN students st ON st.id = s.student")
                         : QString(),
                 where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where,
                 dialect.answer("seed"), dialect.answer("chosen"), dialect.answer("right_choice"));
}

} // namespace

std::optional<qint64> HistoryReading::exportCsv(const QString &fileName,
                                                const StatisticsFilter &filter,
                                                const Progress &progress, QString *error) const
{
    error->clear();
    const Dialect dialect(m_version);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A failed count leaves total at 0. Only the progress figures depend on it, not the export.
    qint64 total = 0;
    if (query.exec(QStringLiteral("SELECT count(*) FROM answers")) && query.next())
        total = query.value(0).toLongLong();
    QString where = studentCondition(filter.student);
    // A named student on a file without names becomes the condition 0, which matches no row. The
    // file then holds only the header.
    if (filter.student > 0 && !dialect.hasStudents())
        where = QStringLiteral("0"); // no names before the third version
    const QString statement = exportStatement(dialect, where);
    if (!query.exec(statement)) {
        *error = tr("The history could not be read (%1).").arg(sqlErrorText(query.lastError()));
        return std::nullopt;
    }

    // From here on every failure or cancellation calls out.cancel() or returns through
    // cannotWrite, and only the success path calls commit.
    WholeFile out(fileName);
    const auto cannotWrite = [&] {
        *error = out.error();
        return std::nullopt;
    };
    if (!out.open())
        return cannotWrite();
    QByteArray text;
    // Room for a chunk plus a quarter, so the row that crosses the flush threshold rarely makes
    // the buffer grow.
    text.reserve(csvChunkBytes + csvChunkBytes / 4);
    const QStringList header = csvHeader();
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (i > 0)
            text += ',';
        appendCsv(text, header[i].toUtf8());
    }
    text += '\n';
    LocalTimeTexts times;
    KindCodes kindCodes;
    // Kind codes are converted to Latin-1 once, not once per row.
    for (QuestionKind kind : questionKinds)
        kindCodes[size_t(kind)] = codeOf(kind).toLatin1();
    qint64 written = 0;
    const ExportColumns columns(query.record());
    while (query.next()) {
        if (++written % rowsPerStep == 0) {
            if (progress.isCancelled()) {
                out.cancel();
                return std::nullopt;
            }
            if (progress.report)
                progress.report(written, total);
        }
        appendAnswerRow(text, query, columns, times, kindCodes);
        // The buffer is written whenever it reaches a chunk, so memory stays bounded however many
        // answers there are.
        if (text.size() >= csvChunkBytes) {
            if (!out.write(text))
                return cannotWrite();
            text.clear();
        }
    }
    if (query.lastError().isValid()) {
        *error = tr("The history could not be read (%1).").arg(sqlErrorText(query.lastError()));
        out.cancel();
        return std::nullopt;
    }
    // A cancellation that comes after the last step check still discards the file.
    if (progress.isCancelled()) {
        out.cancel();
        return std::nullopt;
    }
    // The remainder is written first, then the file is committed. Either failure reports out's
    // error.
    if (!out.write(text) || !out.commit())
        return cannotWrite();
    // The final report uses the rows actually written, as the earlier count may differ.
    if (progress.report)
        progress.report(written, written);
    // Rows of answers written, without the header.
    return written;
}

std::optional<QList<Student>> HistoryReading::students(QString *error) const
{
    error->clear();
    QList<Student> result;
    // A file without students gives an empty list, not an error.
    if (!Dialect(m_version).hasStudents())
        return result;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT id, name, added FROM students"))) {
        *error = sqlErrorText(query.lastError());
        return std::nullopt;
    }
    while (query.next())
        result.append(
                { query.value(0).toLongLong(), query.value(1).toString(), timeOf(query.value(2)) });
    // In the user's language's order, numbers by their value: "Pilot 2" before "Pilot 10".
    QCollator collator;
    // Numeric mode compares digit runs by value. stable_sort keeps the table's order for names the
    // collator finds equal.
    collator.setNumericMode(true);
    std::stable_sort(result.begin(), result.end(), [&collator](const Student &a, const Student &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return result;
}

std::optional<QList<PathAnswer>> HistoryReading::answersOf(qint64 student, QString *error) const
{
    error->clear();
    const Dialect dialect(m_version);
    QList<PathAnswer> result;
    // A named student on a file without names has no answers: the result is empty.
    if (student > 0 && !dialect.hasStudents())
        return result;
    const QString where = studentCondition(student);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // An inner join, so answers whose session row is missing are left out. Column indices: 0 id, 1
    // at, 2 kind, 3 level, 4 shown, 5 pitch, 6 bank, 7 chosen, 8 right choice, 9 millis, 10
    // review, 11 mastery.
    if (!query.exec(
                QStringLiteral("SELECT a.id, a.at, %1, %2, a.shown, a.pitch, a.bank, %3, %4, "
                               "a.millis, %5, s.mastery FROM answers a JOIN %6 s ON s.id = "
                               "a.session%7 ORDER BY a.id")
                        .arg(dialect.answer("kind"), dialect.answer("level"),
                             dialect.answer("chosen"), dialect.answer("right_choice"),
                             dialect.answer("review"), dialect.sessions(),
                             where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))) {
        *error = sqlErrorText(query.lastError());
        return std::nullopt;
    }
    while (query.next()) {
        const std::optional<QuestionKind> kind = kindOf(query.value(2).toInt());
        const int shown = query.value(4).toInt();
        // Rows with an unknown kind or shown index are skipped, so the path never sees them.
        if (!kind || !validAttitude(shown))
            continue;
        PathAnswer answer;
        answer.answer = query.value(0).toLongLong();
        answer.at = timeOf(query.value(1));
        answer.kind = *kind;
        answer.level = query.value(3).toInt();
        answer.attitude = shown;
        const bool answered = validAxis(query.value(5)) && validAxis(query.value(6));
        // Choice and instrument questions are graded by place. A NULL chosen is a timeout, and
        // otherwise chosen must equal the right choice.
        if (offersChoices(*kind) || picksInstrument(*kind)) {
            answer.timedOut = query.value(7).isNull();
            answer.right = !answer.timedOut && query.value(7).toInt() == query.value(8).toInt();
        } else {
            const attitudes::Attitude asked = attitudes::attitudeAt(shown);
            // Other kinds are graded by the axes. Both must be valid, and both must match the
            // shown attitude.
            answer.timedOut = !answered;
            answer.right = answered && query.value(5).toInt() == int(asked.pitch)
                    && query.value(6).toInt() == int(asked.bank);
        }
        answer.millis = query.value(9).toLongLong();
        answer.review = query.value(10).toInt() != 0;
        answer.masteryPath = query.value(11).toInt() != 0;
        result.append(answer);
    }
    return result;
}

std::optional<PastQuestion> HistoryReading::pastQuestion(qint64 answer, QString *error) const
{
    error->clear();
    const Dialect dialect(m_version);
    QSqlQuery query(m_db);
    // The answer's id is bound as a value, not formatted into the text. Column indices run from 0
    // session to 12 millis, in the order selected.
    query.prepare(QStringLiteral("SELECT a.session, a.at, %1, %2, a.shown, a.pitch, a.bank, %3, "
                                 "%4, %5, %6, %7, a.millis FROM answers a WHERE a.id = ?")
                          .arg(dialect.answer("kind"), dialect.answer("level"),
                               dialect.answer("seed"), dialect.answer("scene"),
                               dialect.answer("choices"), dialect.answer("right_choice"),
                               dialect.answer("chosen")));
    query.addBindValue(answer);
    if (!query.exec()) {
        *error = sqlErrorText(query.lastError());
        return std::nullopt;
    }
    // No such answer returns nothing with the error left empty. A failed query sets the error.
    if (!query.next())
        return std::nullopt;
    const std::optional<QuestionKind> kind = kindOf(query.value(2).toInt());
    const int shown = query.value(4).toInt();
    // Here the error is set, so the caller can tell an unusable row from a missing one.
    if (!kind || !validAttitude(shown)) {
        *error = tr("the answer %1 names no question this trainer can pose").arg(answer);
        return std::nullopt;
    }
    PastQuestion past;
    past.answer = answer;
    past.session = query.value(0).toLongLong();
    past.at = timeOf(query.value(1));
    past.kind = *kind;
    past.level = query.value(3).toInt();
    past.attitude = shown;
    // The answer given is set only when both axes are valid, and stays empty otherwise.
    if (validAxis(query.value(5)) && validAxis(query.value(6)))
        past.answered = attitudes::Attitude{ attitudes::Pitch(query.value(5).toInt()),
                                             attitudes::Bank(query.value(6).toInt()) };
    bool ok = false;
    // The seed is read as stored text into an unsigned 64-bit value. Text that does not parse,
    // including NULL, leaves the seed unset.
    const quint64 seed = query.value(7).toString().toULongLong(&ok);
    if (ok)
        past.seed = seed;
    past.scene = query.value(8).toString();
    const QString choices = query.value(9).toString();
    // Choices are comma-separated indices. A single bad item empties the whole list: "3,x,5" gives
    // no choices, not a partial list.
    for (QStringView item : QStringView(choices).split(u',', Qt::SkipEmptyParts)) {
        const int choice = item.toInt(&ok);
        if (!ok || !validAttitude(choice)) {
            past.choices.clear();
            break;
        }
        past.choices.append(choice);
    }
    // -1 means no right choice was stored.
    past.rightChoice = query.value(10).isNull() ? -1 : query.value(10).toInt();
    if (!query.value(11).isNull())
        past.chosen = query.value(11).toInt();
    past.millis = query.value(12).toLongLong();
    return past;
}

std::optional<QList<qint64>> HistoryReading::answersIn(int shown, int takenFor, AnswerSet set,
                                                       const StatisticsFilter &filter, int limit,
                                                       QString *error) const
{
    error->clear();
    const Dialect dialect(m_version);
    QList<qint64> result;
    // takenFor may be any attitude or unanswered itself. An invalid cell, or a named student on a
    // file without names, gives an empty list and no error.
    if (!validAttitude(shown) || takenFor < 0 || takenFor > unanswered
        || (filter.student > 0 && !dialect.hasStudents()))
        return result;
    QStringList where{ QStringLiteral("a.shown = %1").arg(shown) };
    // Answers count as unanswered here when either axis is NULL.
    if (takenFor == unanswered) {
        where << QStringLiteral("(a.pitch IS NULL OR a.bank IS NULL)");
    } else {
        const attitudes::Attitude taken = attitudes::attitudeAt(takenFor);
        where << QStringLiteral("a.pitch = %1 AND a.bank = %2")
                         .arg(int(taken.pitch))
                         .arg(int(taken.bank));
    }
    const QString review = dialect.answer("review");
    // The sets split the same way as in plainStatistics: any review first, then exam sessions,
    // then everything else as practice.
    switch (set) {
    case AnswerSet::Review:
        where << review + QStringLiteral(" <> 0");
        break;
    case AnswerSet::Exam:
        where << review + QStringLiteral(" = 0 AND s.mode = 'exam'");
        break;
    case AnswerSet::Practice:
        where << review + QStringLiteral(" = 0 AND s.mode <> 'exam'");
        break;
    }
    if (const QString student = studentCondition(filter.student); !student.isEmpty())
        where << student;
    if (filter.kind)
        where << dialect.answer("kind") + QStringLiteral(" = %1").arg(int(*filter.kind));
    // The level filter also leaves out answers of kind OutsideView with no seed, which have no
    // level.
    if (filter.level)
        where << QStringLiteral("%1 = %2 AND NOT (%3 = %4 AND %5 IS NULL)")
                         .arg(dialect.answer("level"))
                         .arg(*filter.level)
                         .arg(dialect.answer("kind"))
                         .arg(int(QuestionKind::OutsideView))
                         .arg(dialect.answer("seed"));
    // The grid counts attitudes read; an instrument picked is in none of its cells.
    where << dialect.answer("kind")
                    + QStringLiteral(" <> %1").arg(int(QuestionKind::OddInstrument));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Newest first, at most limit ids. Together with the filters above, these are the wrong
    // answers of one cell.
    if (!query.exec(QStringLiteral("SELECT a.id FROM answers a JOIN %1 s ON s.id = a.session "
                                   "WHERE %2 ORDER BY a.id DESC LIMIT %3")
                            .arg(dialect.sessions(), where.join(QStringLiteral(" AND ")))
                            .arg(limit))) {
        *error = sqlErrorText(query.lastError());
        return std::nullopt;
    }
    while (query.next())
        result.append(query.value(0).toLongLong());
    return result;
}

// Only shown attitudes that bank count. Every answer to one is a chance, and a reversal where
// rollReversed finds the taken bank reversed. Answers counted under unanswered are not looked at.
RollFigures rollReversalsOf(const Tally &tally)
{
    RollFigures figures;
    for (int shown = 0; shown < attitudes::attitudeCount; ++shown) {
        const attitudes::Bank asked = attitudes::attitudeAt(shown).bank;
        if (asked == attitudes::Bank::WingsLevel)
            continue;
        for (int taken = 0; taken < attitudes::attitudeCount; ++taken) {
            const int count = tally.taken[size_t(shown)][size_t(taken)];
            figures.chances += count;
            if (rollReversed(asked, attitudes::attitudeAt(taken).bank))
                figures.reversals += count;
        }
    }
    return figures;
}

} // namespace trainer
