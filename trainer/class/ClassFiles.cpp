// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassFiles.h"

#include "WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace trainer {

namespace {

// Version 2 adds the settings an older trainer would pass over (each student's own questions,
// the score kept for the instructor, practice, the goal per answer): a file that uses one is
// version 2, so that an older trainer refuses it in words; any other file stays version 1.
constexpr int formatVersion = 2;
// The oldest version read. checkedObject refuses a lower or fractional "version" as not one of
// ours.
constexpr int firstFormatVersion = 1;
// The "format" value of each kind of file. checkedObject reports the other kind's value as
// WrongFormat, and any other value as NotOurs.
constexpr char assignmentFormat[] = "quorb-assignment";
constexpr char resultFormat[] = "quorb-result";
// The checksum's own key. checksumOfObject removes it before hashing, so the checksum never covers
// itself.
constexpr char checksumKey[] = "checksum";
constexpr int maxSeedDigits = 20; // 2^64 - 1 has 20
// A file name's parts are cut to this many bytes, well under what any disk allows for a name.
constexpr int fileNamePartBytes = 80;

// clang-format off
// clang-format on
constexpr char perQuestion[] = "question";
constexpr char perExam[] = "exam";
constexpr char asExam[] = "exam";
constexpr char asPractice[] = "practice";

// Chooses which format string is expected and how the error sentence names the file.
enum class FileKind { Assignment, Result };

// UTC with milliseconds, so one instant always gives the same text and the same checksum.
// Fields::time reads it back in the same format.
QString timeText(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// The characters a name or a title may not hold: controls, line and paragraph separators,
// and the marks that reorder the text around them.
bool refused(char32_t c)
{
    // The general categories catch tabs, line breaks and other controls. The code points tested
    // after the switch are the reordering marks named in the comment above.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e)
            || (c >= 0x2066 && c <= 0x2069);
}

// Counts Unicode code points, not UTF-16 units, so a character outside the basic plane counts
// once. For example, "a" followed by a surrogate pair is 2 characters. A refused character
// anywhere is reported even when the text is also too long, because that test runs inside the loop
// and the length test comes after it.
NameProblem checkText(const QString &text, int most)
{
    if (text.isEmpty())
        return NameProblem::Empty;
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A high surrogate is joined with the unit after it only when that unit is a low
        // surrogate. A high surrogate at the end, or a low one on its own, falls to the next
        // branch.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c))
            return NameProblem::ControlCharacters; // half a character
        if (refused(c))
            return NameProblem::ControlCharacters;
        ++characters;
    }
    return characters > most ? NameProblem::TooLong : NameProblem::None;
}

// What was found wrong, before it is put in a sentence that names the file.
struct Fault
{
    // None means nothing is wrong yet. Fields writes only the first problem, so a later read
    // cannot hide the cause the user is told about.
    FileProblem problem = FileProblem::None;
    QString what;
};

// The object is taken by value, so removing the checksum leaves the caller's copy intact. The
// result is 64 lowercase hex digits.
QString checksumOfObject(QJsonObject object)
{
    // The canonical content: the object without its checksum, in Qt's compact form, which
    // sorts the keys and writes each value in one way.
    object.remove(QLatin1StringView(checksumKey));
    return QString::fromLatin1(
            QCryptographicHash::hash(QJsonDocument(object).toJson(QJsonDocument::Compact),
                                     QCryptographicHash::Sha256)
                    .toHex());
}

// The seed is written as decimal text, because a JSON number is a double: a 64-bit seed above 2^53
// would lose digits as a number.
QJsonObject objectOf(const Assignment &assignment)
{
    QJsonObject object{
        { "id", assignment.id },
        { "title", assignment.title },
        { "instructor", assignment.instructor },
        { "kind", codeOf(assignment.kind) },
        { "level", assignment.level },
        { "length", assignment.length },
        { "timeLimitSeconds", assignment.timeLimitSeconds },
        { "timeLimitScope",
          assignment.timeLimitScope == TimeLimitScope::WholeExam ? perExam : perQuestion },
        { "passPercent", assignment.passPercent },
        { "seed", QString::number(assignment.seed) },
    };
    // An exam in parts only: a file of one kind stays as it was.
    if (!assignment.parts.isEmpty()) {
        QJsonArray parts;
        for (const ExamPart &part : assignment.parts)
            parts.append(QJsonObject{ { "kind", codeOf(part.kind) }, { "items", part.items } });
        object.insert("parts", parts);
    }
    // The settings of version 2, only where one differs from what version 1 meant.
    if (!(assignment.mode == Assignment{}.mode && assignment.oneSetForAll && assignment.scoreShown
          && assignment.goalMillis == Assignment{}.goalMillis)) {
        object.insert("mode", assignment.mode == WorkMode::Practice ? asPractice : asExam);
        object.insert("oneSetForAll", assignment.oneSetForAll);
        object.insert("scoreShown", assignment.scoreShown);
        object.insert("goalMillis", assignment.goalMillis);
    }
    return object;
}

// The version a file needs: 2 where its assignment holds a setting of version 2.
int versionOf(const QJsonObject &assignment)
{
    // The "mode" key alone decides the version, because objectOf(Assignment) writes the four
    // version-2 keys together or not at all.
    return assignment.contains(QLatin1StringView("mode")) ? formatVersion : firstFormatVersion;
}

QJsonObject objectOf(const ResultAnswer &answer)
{
    QJsonArray choices;
    for (int choice : answer.choices)
        choices.append(choice);
    // "answered" is JSON null for an unanswered question. integerOrNull reads null back as no
    // answer rather than as a fault.
    QJsonObject object{
        { "kind", codeOf(answer.kind) },
        { "level", answer.level },
        { "asked", answer.asked },
        { "answered", answer.answered ? QJsonValue(*answer.answered) : QJsonValue() },
        { "choices", choices },
        { "sceneSeed", QString::number(answer.sceneSeed) },
        { "millis", answer.millis },
        { "at", timeText(answer.at) },
    };
    // These keys are written only for kinds that use them. answerFrom refuses them on any other
    // kind, even when their value is null.
    if (offersChoices(answer.kind) || picksInstrument(answer.kind)) {
        object.insert(QLatin1StringView("rightChoice"), answer.rightChoice);
        object.insert(QLatin1StringView("chosen"),
                      answer.chosen ? QJsonValue(*answer.chosen) : QJsonValue());
    }
    return object;
}

QJsonObject objectOf(const Result &result)
{
    QJsonArray answers;
    for (const ResultAnswer &answer : result.answers)
        answers.append(objectOf(answer));
    const ResultSummary &summary = result.summary;
    // The summary is written as stored in the result. resultFrom recomputes it from the answers
    // and refuses a file where the two differ.
    return {
        { "id", result.id },
        { "student", result.student },
        { "assignment", objectOf(result.assignment) },
        { "finished", timeText(result.finished) },
        { "answers", answers },
        { "summary",
          QJsonObject{
                  { "questions", summary.questions },
                  { "pitchRight", summary.pitchRight },
                  { "bankRight", summary.bankRight },
                  { "allRight", summary.allRight },
                  { "unanswered", summary.unanswered },
                  { "medianMillis",
                    summary.medianMillis ? QJsonValue(*summary.medianMillis) : QJsonValue() },
                  { "passed", summary.passed },
          } },
    };
}

// "format" and "version" go in before hashing, so the checksum covers them; the checksum key goes
// in last.
QJsonObject signedObject(QJsonObject object, const char *format, int version)
{
    object.insert("format", QLatin1StringView(format));
    object.insert("version", version);
    object.insert(QLatin1StringView(checksumKey), checksumOfObject(object));
    return object;
}

// Reads the values of one object, each checked against its type and range. The first fault
// is kept; later reads then return defaults.
class Fields
{
public:
    // One Fault can be shared by several Fields objects, such as one per exam part or the
    // summary's totals. The first fault among all of them is the one kept.
    Fields(const QJsonObject &object, const QString &where, Fault *fault)
        : m_object(object), m_where(where), m_fault(fault)
    {
    }

    bool failed() const { return m_fault->problem != FileProblem::None; }

    // Always returns false. It records the problem only while no earlier fault is held.
    bool fail(FileProblem problem, const QString &what)
    {
        if (!failed())
            *m_fault = { problem, what };
        return false;
    }

    // The value's name in a message: “level”, or “level” of answer 3.
    QString label(const char *key) const
    {
        const QString quoted = QStringLiteral("\u201c%1\u201d").arg(QLatin1StringView(key));
        return m_where.isEmpty() ? quoted : ClassFiles::tr("%1 of %2").arg(quoted, m_where);
    }

    QJsonValue value(const char *key) const { return m_object.value(QLatin1StringView(key)); }

    // JSON null yields nullopt with no fault. A missing key is not null: it reads as no number and
    // becomes a fault. A fraction such as 2.5 fails the floor test. Out of range, for example 9
    // with the range 0 to 8, gives "is 9, outside 0 to 8". Each fault returns least.
    std::optional<qint64> integerOrNull(const char *key, qint64 least, qint64 most)
    {
        const QJsonValue v = value(key);
        if (v.isNull())
            return std::nullopt;
        const double number = v.toDouble();
        if (!v.isDouble() || !std::isfinite(number) || number != std::floor(number)) {
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is missing or is not a whole number").arg(label(key)));
            return least;
        }
        if (number < double(least) || number > double(most)) {
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is %2, outside %3 to %4")
                         .arg(label(key), QString::number(number))
                         .arg(least)
                         .arg(most));
            return least;
        }
        return qint64(number);
    }

    // Refuses null first, because integerOrNull would accept it as "no value".
    qint64 integer(const char *key, qint64 least, qint64 most)
    {
        if (value(key).isNull()) {
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is missing or is not a whole number").arg(label(key)));
            return least;
        }
        return integerOrNull(key, least, most).value_or(least);
    }

    // On a fault the returned text is empty, so later checks see an empty value and leave the
    // recorded fault as it is.
    QString text(const char *key)
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is missing or is not text").arg(label(key)));
        return v.toString();
    }

    // Leading and trailing spaces are dropped before the check, and the trimmed text is what gets
    // kept. Its length is counted in code points by checkText.
    QString title(const char *key)
    {
        const QString raw = text(key);
        const QString trimmed = raw.trimmed();
        if (!failed() && checkText(trimmed, maxTitleLength) != NameProblem::None)
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is empty, longer than %2 characters or holds control "
                                "characters")
                         .arg(label(key))
                         .arg(maxTitleLength));
        return trimmed;
    }

    // Goes through checkStudentName, so the stored name is trimmed and normalized the same way as
    // a typed one. If the value is not text, the result is empty.
    QString name(const char *key)
    {
        const NameCheck check = checkStudentName(text(key));
        if (failed())
            return {};
        switch (check.problem) {
        case NameProblem::None:
            break;
        case NameProblem::Empty:
            fail(FileProblem::BadName, ClassFiles::tr("the name in %1 is empty").arg(label(key)));
            break;
        case NameProblem::TooLong:
            fail(FileProblem::BadName,
                 ClassFiles::tr("the name in %1 is longer than %2 characters")
                         .arg(label(key))
                         .arg(maxNameLength));
            break;
        case NameProblem::ControlCharacters:
            fail(FileProblem::BadName,
                 ClassFiles::tr("the name in %1 holds control characters").arg(label(key)));
            break;
        case NameProblem::Invisible:
            fail(FileProblem::BadName,
                 ClassFiles::tr("the name in %1 holds an invisible character").arg(label(key)));
            break;
        }
        return check.name;
    }

    // The id must come back unchanged after a round trip through QUuid. Braces, upper-case hex
    // digits or any other spelling that QUuid writes differently are refused.
    QString id(const char *key)
    {
        const QString raw = text(key);
        const QUuid uuid = QUuid::fromString(raw);
        if (!failed() && (uuid.isNull() || uuid.toString(QUuid::WithoutBraces) != raw))
            fail(FileProblem::BadValue, ClassFiles::tr("%1 is not a valid id").arg(label(key)));
        return raw;
    }

    // The value must be 1 to 20 ASCII digits, so signs, spaces and empty text fail. The digit test
    // alone passes a 20-digit value above the 64-bit maximum, such as 18446744073709551616;
    // toULongLong then clears ok, and the value is refused.
    quint64 seed(const char *key)
    {
        const QString raw = text(key);
        bool ok = !raw.isEmpty() && raw.size() <= maxSeedDigits
                && std::all_of(raw.cbegin(), raw.cend(),
                               [](QChar c) { return c >= u'0' && c <= u'9'; });
        const quint64 seed = ok ? raw.toULongLong(&ok) : 0;
        if (!failed() && !ok)
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is not a whole number from 0 to 18446744073709551615")
                         .arg(label(key)));
        return seed;
    }

    // The parsed time is converted to UTC, so every time read from a file uses one zone, matching
    // what timeText writes.
    QDateTime time(const char *key)
    {
        const QDateTime at = QDateTime::fromString(text(key), Qt::ISODateWithMs);
        if (!failed() && !at.isValid())
            fail(FileProblem::BadValue, ClassFiles::tr("%1 is not a valid time").arg(label(key)));
        return at.toUTC();
    }

    bool boolean(const char *key)
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is missing or is not true or false").arg(label(key)));
        return v.toBool();
    }

    QJsonObject object(const char *key)
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is missing or is not a set of values").arg(label(key)));
        return v.toObject();
    }

    QJsonArray array(const char *key)
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is missing or is not a list").arg(label(key)));
        return v.toArray();
    }

    // An unknown name is kept as the fault's text, so the sentence can quote it. OutsideView is
    // returned only to fill the field; the fault makes the whole read fail.
    QuestionKind kind(const char *key)
    {
        const QString name = text(key);
        if (const std::optional<QuestionKind> kind = questionKindFrom(name))
            return *kind;
        if (!failed())
            fail(FileProblem::UnknownKind, name);
        return QuestionKind::OutsideView;
    }

    // Any value other than perExam is read as PerQuestion, with a fault unless it is exactly
    // perQuestion.
    TimeLimitScope scope(const char *key)
    {
        const QString name = text(key);
        if (name == QLatin1StringView(perExam))
            return TimeLimitScope::WholeExam;
        if (!failed() && name != QLatin1StringView(perQuestion))
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is neither \u201c%2\u201d nor \u201c%3\u201d")
                         .arg(label(key), QLatin1StringView(perQuestion),
                              QLatin1StringView(perExam)));
        return TimeLimitScope::PerQuestion;
    }

    // Attitudes, each 0 to 8, at most as many as a question offers.
    QList<int> attitudeList(const char *key)
    {
        QList<int> list;
        const QJsonArray values = array(key);
        // The count is limited to mostChoices. An empty list passes, and answerFrom then decides
        // whether its kind allows it.
        if (values.size() > mostChoices) {
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 holds more than %2 attitudes")
                         .arg(label(key))
                         .arg(mostChoices));
            return {};
        }
        for (const QJsonValue &v : values) {
            // A value that is not a number becomes -1 and fails the range test. Casting to int and
            // comparing with the original refuses fractions: 2.5 becomes 2, which no longer equals
            // 2.5.
            const double number = v.toDouble(-1);
            const int attitude = int(number);
            if (!v.isDouble() || number != attitude || attitude < 0
                || attitude >= attitudes::attitudeCount) {
                fail(FileProblem::BadValue,
                     ClassFiles::tr("%1 holds a value that is not an attitude from 0 to 8")
                             .arg(label(key)));
                return {};
            }
            list << attitude;
        }
        return list;
    }

    // Tells an absent key from one set to null. The version-2 readers and answerFrom use this
    // difference.
    bool has(const char *key) const { return m_object.contains(QLatin1StringView(key)); }

    // A value of version 2: the default where the file has none.
    bool booleanOr(const char *key, bool absent) { return has(key) ? boolean(key) : absent; }
    // An absent key gives the version-1 default. A present key must hold a valid value; null
    // counts as present and fails.
    qint64 integerOr(const char *key, qint64 least, qint64 most, qint64 absent)
    {
        return has(key) ? integer(key, least, most) : absent;
    }
    // Absent means the default. "practice" gives Practice. "exam" gives Exam without a fault, and
    // any other text gives Exam with a fault.
    WorkMode modeOr(const char *key, WorkMode absent)
    {
        if (!has(key))
            return absent;
        const QString name = text(key);
        if (name == QLatin1StringView(asPractice))
            return WorkMode::Practice;
        if (!failed() && name != QLatin1StringView(asExam))
            fail(FileProblem::BadValue,
                 ClassFiles::tr("%1 is neither \u201c%2\u201d nor \u201c%3\u201d")
                         .arg(label(key), QLatin1StringView(asExam),
                              QLatin1StringView(asPractice)));
        return WorkMode::Exam;
    }

private:
    QJsonObject m_object;
    QString m_where;
    // Not owned: it points at the caller's Fault, which outlives every Fields object that reads
    // into it.
    Fault *m_fault;
};

// An exam's parts: each a kind and its questions, together the assignment's length.
QList<ExamPart> partsFrom(Fields &fields, int length, Fault *fault)
{
    // Each part is read with its own Fields object that shares the fault, and labelled "part 1",
    // "part 2" and so on. The item counts must add up to the length. For example, length 10 with
    // parts of 4 and 5 gives "hold 9 questions, not the length of 10". An empty list is refused as
    // well.
    const QJsonArray values = fields.array("parts");
    QList<ExamPart> parts;
    int items = 0;
    for (qsizetype i = 0; i < values.size() && !fields.failed(); ++i) {
        const QString where = ClassFiles::tr("part %1").arg(i + 1);
        // The part is built before the object test. toObject on a value that is not an object
        // gives an empty object, and the fault is recorded before anything is read from it.
        Fields part(values.at(i).toObject(), where, fault);
        if (!values.at(i).isObject()) {
            part.fail(FileProblem::BadValue,
                      ClassFiles::tr("%1 is not a set of values").arg(where));
            return {};
        }
        const QuestionKind kind = part.kind("kind");
        const int count = int(part.integer("items", 1, maxAssignmentLength));
        if (part.failed())
            return {};
        parts.append({ kind, count });
        items += count;
    }
    if (!fields.failed() && (parts.isEmpty() || items != length))
        fields.fail(FileProblem::BadValue,
                    ClassFiles::tr("%1 hold %2 questions, not the length of %3")
                            .arg(fields.label("parts"))
                            .arg(items)
                            .arg(length));
    return parts;
}

// Every field is read even after a fault, because each read past the first fault returns a default
// without replacing it, so only the earliest problem is reported. The scope is read before the
// time limit because the limit's upper bound depends on it. Parts are read only when the key is
// present and nothing has failed yet.
std::optional<Assignment> assignmentFrom(const QJsonObject &object, const QString &where,
                                         Fault *fault)
{
    Fields fields(object, where, fault);
    Assignment assignment;
    assignment.kind = fields.kind("kind");
    assignment.id = fields.id("id");
    assignment.title = fields.title("title");
    assignment.instructor = fields.name("instructor");
    assignment.level = int(fields.integer("level", minLevel, maxLevel));
    assignment.length = int(fields.integer("length", 1, maxAssignmentLength));
    assignment.timeLimitScope = fields.scope("timeLimitScope");
    assignment.timeLimitSeconds = int(fields.integer(
            "timeLimitSeconds", 0,
            assignment.timeLimitScope == TimeLimitScope::WholeExam ? maxSecondsPerExam
                                                                   : maxSecondsPerQuestion));
    assignment.passPercent = int(fields.integer("passPercent", 0, 100));
    assignment.seed = fields.seed("seed");
    if (!fields.failed() && fields.has("parts"))
        assignment.parts = partsFrom(fields, assignment.length, fault);
    // A file of version 1 has none of these: it was set as their defaults say.
    const Assignment before;
    assignment.mode = fields.modeOr("mode", before.mode);
    assignment.oneSetForAll = fields.booleanOr("oneSetForAll", before.oneSetForAll);
    assignment.scoreShown = fields.booleanOr("scoreShown", before.scoreShown);
    assignment.goalMillis = fields.integerOr("goalMillis", fluencyGoalAtLeast, fluencyGoalAtMost,
                                             before.goalMillis);
    if (fields.failed())
        return std::nullopt;
    return assignment;
}

// The number counts from 1, only so that messages read "answer 3".
std::optional<ResultAnswer> answerFrom(const QJsonValue &value, int number, Fault *fault)
{
    const QString where = ClassFiles::tr("answer %1").arg(number);
    Fields fields(value.toObject(), where, fault);
    if (!value.isObject()) {
        fields.fail(FileProblem::BadValue, ClassFiles::tr("%1 is not a set of values").arg(where));
        return std::nullopt;
    }
    ResultAnswer answer;
    answer.kind = fields.kind("kind");
    answer.level = int(fields.integer("level", minLevel, maxLevel));
    answer.asked = int(fields.integer("asked", 0, attitudes::attitudeCount - 1));
    // Null means the question went unanswered.
    const auto answered = fields.integerOrNull("answered", 0, attitudes::attitudeCount - 1);
    if (answered)
        answer.answered = int(*answered);
    answer.choices = fields.attitudeList("choices");
    answer.sceneSeed = fields.seed("sceneSeed");
    answer.millis = fields.integer("millis", 0, maxAnswerMillis);
    answer.at = fields.time("at");
    if (fields.failed())
        return std::nullopt;
    if (picksInstrument(answer.kind)) {
        // An instrument picked, in the panel's order: no attitude answered, no choices, and
        // the failed one one of those a fault leaves disagreeing.
        answer.rightChoice = int(fields.integer("rightChoice", 0, panelPicks - 1));
        // A null "chosen" means no instrument was picked. rightChoice must be an instrument that
        // some fault in instruments::faults can disable.
        const auto chosen = fields.integerOrNull("chosen", 0, panelPicks - 1);
        if (chosen)
            answer.chosen = int(*chosen);
        if (fields.failed())
            return std::nullopt;
        const bool failable = std::any_of(
                instruments::faults.begin(), instruments::faults.end(), [&](instruments::Fault f) {
                    return int(instruments::faultyInstrumentOf(f)) == answer.rightChoice;
                });
        if (answer.answered || !answer.choices.isEmpty() || !failable) {
            fields.fail(FileProblem::BadValue,
                        ClassFiles::tr("%1 picks an instrument but names an attitude, choices or "
                                       "an instrument that cannot fail")
                                .arg(where));
            return std::nullopt;
        }
        return answer;
    }
    if (offersChoices(answer.kind)) {
        // qMax keeps the range valid when the list is empty: 0 to 0 instead of 0 to -1. The
        // choicesAtLeast test below then refuses the empty list.
        const int last = int(answer.choices.size()) - 1;
        answer.rightChoice = int(fields.integer("rightChoice", 0, qMax(0, last)));
        const auto chosen = fields.integerOrNull("chosen", 0, qMax(0, last));
        if (chosen)
            answer.chosen = int(*chosen);
        if (fields.failed())
            return std::nullopt;
        // The right choice shows the attitude asked, the one taken the attitude answered.
        if (answer.choices.size() < choicesAtLeast
            || answer.choices[answer.rightChoice] != answer.asked
            || answer.chosen.has_value() != answer.answered.has_value()
            || (answer.chosen && answer.choices[*answer.chosen] != *answer.answered)) {
            // The size test runs first, so the lookups after it never index an empty list. Both
            // indices were already checked against the list's last position. chosen and answered
            // must be present together, and the chosen attitude must be the one answered.
            fields.fail(FileProblem::BadValue,
                        ClassFiles::tr("the choices of %1 do not hold both the attitude asked "
                                       "and the one answered")
                                .arg(where));
            return std::nullopt;
        }
    } else if (!answer.choices.isEmpty() || fields.has("chosen") || fields.has("rightChoice")) {
        // For other kinds, even a null "chosen" or "rightChoice" is refused, because the test asks
        // whether the key exists, not what it holds.
        fields.fail(FileProblem::BadValue,
                    ClassFiles::tr("%1 offers choices, which its kind of question does not")
                            .arg(where));
        return std::nullopt;
    }
    return answer;
}

// The order is: top-level fields, the embedded assignment, the answer count, each answer, the
// summary's totals, and finally the summary compared with one recomputed from the answers. Fewer
// answers than questions is allowed.
std::optional<Result> resultFrom(const QJsonObject &object, Fault *fault)
{
    Fields fields(object, {}, fault);
    Result result;
    result.id = fields.id("id");
    result.student = fields.name("student");
    const QJsonObject assignment = fields.object("assignment");
    result.finished = fields.time("finished");
    const QJsonArray answers = fields.array("answers");
    const QJsonObject summary = fields.object("summary");
    if (fields.failed())
        return std::nullopt;
    const auto set = assignmentFrom(assignment, ClassFiles::tr("the assignment"), fault);
    if (!set)
        return std::nullopt;
    result.assignment = *set;
    // More answers than the assignment has questions is refused before any answer is read.
    if (answers.size() > set->length) {
        fields.fail(FileProblem::BadValue,
                    ClassFiles::tr("it holds %1 answers, more than the %2 questions of its "
                                   "assignment")
                            .arg(answers.size())
                            .arg(set->length));
        return std::nullopt;
    }
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const auto answer = answerFrom(answers[i], int(i + 1), fault);
        if (!answer)
            return std::nullopt;
        result.answers << *answer;
    }
    Fields totals(summary, ClassFiles::tr("the summary"), fault);
    const int most = maxAssignmentLength;
    ResultSummary &read = result.summary;
    read.questions = int(totals.integer("questions", 0, most));
    read.pitchRight = int(totals.integer("pitchRight", 0, most));
    read.bankRight = int(totals.integer("bankRight", 0, most));
    read.allRight = int(totals.integer("allRight", 0, most));
    read.unanswered = int(totals.integer("unanswered", 0, most));
    read.medianMillis = totals.integerOrNull("medianMillis", 0, maxAnswerMillis);
    read.passed = totals.boolean("passed");
    if (totals.failed())
        return std::nullopt;
    // The summary is derived data. A file whose stored totals differ from summarize's is refused,
    // even when every value is in range.
    if (read != summarize(result.answers, result.assignment)) {
        totals.fail(FileProblem::BadValue,
                    ClassFiles::tr("its summary does not match its answers"));
        return std::nullopt;
    }
    return result;
}

// The file's object once its size, its JSON, its format, its version and its checksum are
// found good.
std::optional<QJsonObject> checkedObject(const QByteArray &bytes, FileKind kind, Fault *fault)
{
    // Unlike Fields::fail, this overwrites the fault. Each check below returns on its first
    // failure, so only one problem is ever written.
    const auto fail = [fault](FileProblem problem, const QString &what = {}) {
        *fault = { problem, what };
        return std::nullopt;
    };
    // Size is tested before parsing, so an oversized file is never handed to the parser.
    if (bytes.isEmpty())
        return fail(FileProblem::Empty);
    if (bytes.size() > maxClassFileBytes)
        return fail(FileProblem::TooLarge, QLocale().formattedDataSize(bytes.size()));
    // Qt's parser refuses a document nested deeper than 1024 by itself, at once and without
    // recursing further; our files are four deep.
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    switch (parsed.error) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::DeepNesting:
        return fail(FileProblem::TooDeep);
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::TerminationByNumber:
        return fail(FileProblem::Truncated);
    default:
        // Any other parse error at or past the last byte means the input ran out, so it is
        // reported as cut short. An error earlier in the file is reported as not JSON, with its
        // offset.
        if (parsed.offset >= bytes.size())
            return fail(FileProblem::Truncated);
        return fail(FileProblem::NotJson,
                    ClassFiles::tr("%1 at byte %2").arg(parsed.errorString()).arg(parsed.offset));
    }
    if (!document.isObject())
        return fail(FileProblem::NotOurs);
    const QJsonObject object = document.object();
    const QString format = object.value("format").toString();
    const bool assignment = kind == FileKind::Assignment;
    // Checking the other kind's format first lets a result opened as an assignment, or the
    // reverse, get its own message instead of "not a Quorb file".
    if (format == QLatin1StringView(assignment ? resultFormat : assignmentFormat))
        return fail(FileProblem::WrongFormat);
    if (format != QLatin1StringView(assignment ? assignmentFormat : resultFormat))
        return fail(FileProblem::NotOurs);
    const QJsonValue version = object.value("version");
    // The version must be a whole number of at least 1. For example, 1.5 is BadValue, and 3 is
    // NewerVersion with "3" as its text. The checksum is tested after the version, so a newer file
    // is reported as newer rather than as damaged.
    if (!version.isDouble() || version.toDouble() < firstFormatVersion
        || version.toDouble() != std::floor(version.toDouble()))
        return fail(FileProblem::BadValue, ClassFiles::tr("its version is not one of ours"));
    if (version.toDouble() > formatVersion)
        return fail(FileProblem::NewerVersion, QString::number(version.toDouble()));
    // A missing checksum reads as empty text, which never equals a hash, so it is reported as
    // damage.
    if (object.value(QLatin1StringView(checksumKey)).toString() != checksumOfObject(object))
        return fail(FileProblem::BadChecksum);
    return object;
}

// Returns empty text for None, so a successful parse leaves an empty message. WrongFormat names
// the file without the "assignment file" or "result file" subject, since that subject would
// contradict the message.
QString sentenceFor(FileKind kind, const QString &name, const Fault &fault)
{
    const bool assignment = kind == FileKind::Assignment;
    const QString file = QDir::toNativeSeparators(name);
    const QString subject = assignment ? ClassFiles::tr("The assignment file %1").arg(file)
                                       : ClassFiles::tr("The result file %1").arg(file);
    switch (fault.problem) {
    case FileProblem::None:
        return {};
    case FileProblem::CannotOpen:
        return ClassFiles::tr("%1 could not be opened (%2).").arg(subject, fault.what);
    case FileProblem::TooLarge:
        return ClassFiles::tr("%1 is too large (%2) to be a Quorb file: it is refused unread.")
                .arg(subject, fault.what);
    case FileProblem::Empty:
        return ClassFiles::tr("%1 is empty.").arg(subject);
    case FileProblem::NotJson:
        return ClassFiles::tr("%1 is not a Quorb file: it is not JSON (%2).")
                .arg(subject, fault.what);
    case FileProblem::Truncated:
        return ClassFiles::tr("%1 is cut short: it ends before its last value, so it may not "
                              "have been copied whole.")
                .arg(subject);
    case FileProblem::TooDeep:
        return ClassFiles::tr("%1 is nested too deeply to be a Quorb file.").arg(subject);
    case FileProblem::NotOurs:
        return assignment ? ClassFiles::tr("%1 is not a Quorb assignment.").arg(subject)
                          : ClassFiles::tr("%1 is not a Quorb result.").arg(subject);
    case FileProblem::WrongFormat:
        return assignment ? ClassFiles::tr("The file %1 is a result, not an assignment.").arg(file)
                          : ClassFiles::tr("The file %1 is an assignment, not a result.").arg(file);
    case FileProblem::NewerVersion:
        return ClassFiles::tr("%1 was written by a newer Quorb Trainer (format version %2; this "
                              "one reads version %3).")
                .arg(subject, fault.what)
                .arg(formatVersion);
    case FileProblem::BadChecksum:
        return ClassFiles::tr("%1 is damaged: its content does not match its checksum.")
                .arg(subject);
    case FileProblem::UnknownKind:
        return ClassFiles::tr("%1 sets a kind of question this trainer does not know "
                              "(\u201c%2\u201d); it may come from a newer Quorb Trainer.")
                .arg(subject, fault.what);
    case FileProblem::BadName:
    case FileProblem::BadValue:
        return ClassFiles::tr("%1 cannot be used: %2.").arg(subject, fault.what);
    }
    return {};
}

// A file's bytes, refused unread when it is larger than any file of ours.
std::optional<QByteArray> readBounded(const QString &path, Fault *fault)
{
    // A folder, a device or a pipe is no file of ours, and a pipe would wait for a writer.
    const QFileInfo info(path);
    // A path that does not exist passes this test and fails in open() below, with the system's
    // error text.
    if (info.exists() && !info.isFile()) {
        *fault = { FileProblem::CannotOpen, ClassFiles::tr("it is not a file") };
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *fault = { FileProblem::CannotOpen, file.errorString() };
        return std::nullopt;
    }
    // A sequential device reports no size, so only a regular file is refused by size here. A pipe
    // is bounded by the read below instead.
    if (!file.isSequential() && file.size() > maxClassFileBytes) {
        *fault = { FileProblem::TooLarge, QLocale().formattedDataSize(file.size()) };
        return std::nullopt;
    }
    // One byte more than allowed tells a device or a pipe that goes on from one that ends.
    QByteArray bytes = file.read(maxClassFileBytes + 1);
    // A read error is reported like a failed open, with Qt's error text. A pipe that ran past the
    // limit returns maxClassFileBytes + 1 bytes, which checkedObject then refuses as too large.
    if (file.error() != QFileDevice::NoError) {
        *fault = { FileProblem::CannotOpen, file.errorString() };
        return std::nullopt;
    }
    return bytes;
}

// T chooses the wording for a read failure. parse is the public parse function of the same kind
// and writes *error itself.
template <typename T, typename Parse>
std::optional<T> readFile(const QString &path, FileError *error, Parse parse)
{
    Fault fault;
    const auto bytes = readBounded(path, &fault);
    if (!bytes) {
        *error = { fault.problem,
                   sentenceFor(std::is_same_v<T, Assignment> ? FileKind::Assignment
                                                             : FileKind::Result,
                               path, fault) };
        return std::nullopt;
    }
    return parse(*bytes, path, error);
}

// *error is always written, also on success, when its problem is None and its message is empty.
// value stays empty unless checkedObject succeeded and the fields were read without a fault.
template <typename T>
std::optional<T> parseFile(const QByteArray &bytes, const QString &name, FileError *error)
{
    constexpr bool assignment = std::is_same_v<T, Assignment>;
    const FileKind kind = assignment ? FileKind::Assignment : FileKind::Result;
    Fault fault;
    std::optional<T> value;
    if (const auto object = checkedObject(bytes, kind, &fault)) {
        if constexpr (assignment)
            value = assignmentFrom(*object, {}, &fault);
        else
            value = resultFrom(*object, &fault);
    }
    *error = { fault.problem, sentenceFor(kind, name, fault) };
    return value;
}

template <typename T>
bool writeFile(const QString &path, const T &value, QString *error)
{
    // The bytes are parsed back with the reader's own checks before anything is written, so a
    // value that could not be read again is never written, and the reader's message is returned.
    // For example, a title longer than maxTitleLength is caught here.
    const QByteArray json = ClassFiles::toJson(value);
    FileError check;
    if (!parseFile<T>(json, path, &check)) {
        *error = check.message;
        return false;
    }
    return writeWholeFile(path, json, error);
}

// A part of a file name: no character that a disk or a shell makes special, and short.
QString fileNamePart(const QString &text)
{
    QString part;
    // The test runs on UTF-16 units. Each half of a surrogate pair is not a letter, so a character
    // outside the basic plane becomes two underscores. For example, "Ana/Bo" becomes "Ana_Bo".
    for (QChar c : text)
        part += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : u'_';
    // Drops one UTF-16 unit at a time until the UTF-8 form fits in 80 bytes. Trimming comes last,
    // so the part can end up empty.
    while (part.toUtf8().size() > fileNamePartBytes)
        part.chop(1);
    return part.trimmed();
}

} // namespace

// The pass mark is measured against the assignment's length, not the number of answers, so missing
// and unanswered questions count as wrong. For example, length 20 and 75% needs allRight * 100 >=
// 1500, that is 15 right. A length of 0 never passes. The median uses the times of answered
// questions only.
ResultSummary summarize(const QList<ResultAnswer> &answers, const Assignment &assignment)
{
    ResultSummary summary;
    summary.questions = int(answers.size());
    QList<qint64> times;
    for (const ResultAnswer &answer : answers) {
        // An instrument picked is right or wrong whole; it reads no axis.
        if (picksInstrument(answer.kind)) {
            if (!answer.chosen) {
                ++summary.unanswered;
                continue;
            }
            summary.allRight += answer.right();
            times << answer.millis;
            continue;
        }
        // An answer with an attitude index outside 0 to attitudeCount - 1 counts as unanswered
        // here, rather than being passed to attitudeAt.
        if (!answer.answered || *answer.answered < 0 || *answer.answered >= attitudes::attitudeCount
            || answer.asked < 0 || answer.asked >= attitudes::attitudeCount) {
            ++summary.unanswered;
            continue;
        }
        const attitudes::Verdict verdict = attitudes::grade(
                attitudes::attitudeAt(answer.asked), attitudes::attitudeAt(*answer.answered));
        summary.pitchRight += verdict.pitchRight;
        summary.bankRight += verdict.bankRight;
        summary.allRight += answer.right();
        times << answer.millis;
    }
    summary.medianMillis = medianOf(std::move(times));
    // Both sides are widened to qint64 before multiplying, so the product cannot overflow int.
    summary.passed = assignment.length > 0
            && qint64(summary.allRight) * 100 >= qint64(assignment.passPercent) * assignment.length;
    return summary;
}

// For a choice question the chosen slot decides the outcome, but it counts only when an attitude
// was also answered. Free answers compare the two indices directly.
bool ResultAnswer::right() const
{
    if (picksInstrument(kind))
        return chosen && *chosen == rightChoice;
    if (!answered)
        return false;
    if (offersChoices(kind))
        return chosen && *chosen == rightChoice;
    return *answered == asked; // an attitude's index is its pitch and bank together
}

// Choices and the right choice are not taken from the answer. They are rebuilt by posing the
// question again from the same kind, asked attitude and seed, so they match what was shown only if
// poseQuestion gives the same question for the same inputs.
ResultAnswer resultAnswerOf(const Answer &answer, int level, quint64 sceneSeed, const QDateTime &at)
{
    ResultAnswer kept;
    kept.kind = answer.kind;
    kept.level = level;
    kept.asked = answer.asked;
    // The answered attitude is stored as its index, the same form in which asked is kept and in
    // which files write them.
    if (answer.answered)
        kept.answered = attitudes::indexOf(*answer.answered);
    if (offersChoices(answer.kind)) {
        const Question question =
                poseQuestion(answer.kind, attitudes::attitudeAt(answer.asked), answer.seed);
        for (const Choice &choice : question.choices)
            kept.choices << attitudes::indexOf(choice.attitude);
        kept.rightChoice = question.rightChoice;
        kept.chosen = answer.chosen;
    }
    if (picksInstrument(answer.kind)) {
        kept.rightChoice =
                poseQuestion(answer.kind, attitudes::attitudeAt(answer.asked), answer.seed)
                        .rightChoice;
        kept.chosen = answer.chosen;
    }
    kept.sceneSeed = sceneSeed;
    kept.millis = answer.millis;
    // Stored in UTC, matching what timeText writes and what Fields::time reads back.
    kept.at = at.toUTC();
    return kept;
}

// The braceless form is the only spelling Fields::id accepts.
QString newFileId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The full 64 bits are used. objectOf writes the value as decimal text so that no digits are lost.
quint64 newSeed()
{
    return QRandomGenerator::system()->generate64();
}

NameCheck checkStudentName(const QString &typed)
{
    NameCheck check;
    // One spelling for one name: a name typed with a combining accent is the same person as
    // the one typed with the accented letter.
    check.name = typed.trimmed().normalized(QString::NormalizationForm_C);
    // Because the name is normalized first, an accented letter typed with a combining mark counts
    // as one character here.
    check.problem = checkText(check.name, maxNameLength);
    // The invisible-character test runs only on a name that has passed checkText, so a name that
    // is both too long and invisible is reported as too long.
    if (check.problem == NameProblem::None) {
        // Converted to UCS-4 so that a format character outside the basic plane is tested whole,
        // not as two surrogate halves.
        const QList<uint> characters = check.name.toUcs4();
        if (std::any_of(characters.begin(), characters.end(),
                        [](uint c) { return QChar::category(char32_t(c)) == QChar::Other_Format; }))
            check.problem = NameProblem::Invisible;
    }
    return check;
}

QString NameCheck::message() const
{
    switch (problem) {
    case NameProblem::None:
        return {};
    case NameProblem::Empty:
        return ClassFiles::tr("A name needs at least one character besides spaces.");
    case NameProblem::TooLong:
        return ClassFiles::tr("A name has at most %1 characters.").arg(maxNameLength);
    case NameProblem::ControlCharacters:
        return ClassFiles::tr("A name cannot hold control characters, such as a tab or a line "
                              "break.");
    case NameProblem::Invisible:
        return ClassFiles::tr("A name cannot hold invisible characters, such as a zero-width "
                              "space, a byte-order mark or a soft hyphen: they would make it "
                              "another name that looks the same.");
    }
    return {};
}

std::optional<Assignment> ClassFiles::readAssignment(const QString &path, FileError *error)
{
    // Reading is bounded by readBounded before any parsing, so the same checks apply whether the
    // bytes come from a path or from parseAssignment.
    return readFile<Assignment>(path, error, &parseAssignment);
}

std::optional<Result> ClassFiles::readResult(const QString &path, FileError *error)
{
    return readFile<Result>(path, error, &parseResult);
}

std::optional<Assignment> ClassFiles::parseAssignment(const QByteArray &bytes, const QString &name,
                                                      FileError *error)
{
    return parseFile<Assignment>(bytes, name, error);
}

std::optional<Result> ClassFiles::parseResult(const QByteArray &bytes, const QString &name,
                                              FileError *error)
{
    return parseFile<Result>(bytes, name, error);
}

// The file is written indented, but the checksum covers the compact form of the same object, so
// whitespace added or lost in copying does not affect verification.
QByteArray ClassFiles::toJson(const Assignment &assignment)
{
    const QJsonObject object = objectOf(assignment);
    return QJsonDocument(signedObject(object, assignmentFormat, versionOf(object))).toJson();
}

QByteArray ClassFiles::toJson(const Result &result)
{
    // A result's version follows its embedded assignment, because the "mode" key that marks
    // version 2 lives there.
    const QJsonObject object = objectOf(result);
    return QJsonDocument(signedObject(object, resultFormat,
                                      versionOf(object.value("assignment").toObject())))
            .toJson();
}

bool ClassFiles::write(const QString &path, const Assignment &assignment, QString *error)
{
    return writeFile(path, assignment, error);
}

bool ClassFiles::write(const QString &path, const Result &result, QString *error)
{
    return writeFile(path, result, error);
}

// Gives the same checksum that toJson would write into the file, without building the whole
// document.
QString ClassFiles::checksumOf(const Result &result)
{
    const QJsonObject object = objectOf(result);
    return checksumOfObject(
            signedObject(object, resultFormat, versionOf(object.value("assignment").toObject())));
}

QString ClassFiles::suggestedFileName(const Result &result)
{
    // The form is "student - title - date time.suffix", with the finish time in local time. The
    // time is written with a dot, such as 14.05, so the name holds no colon. Each part is passed
    // through fileNamePart.
    return QStringLiteral("%1 - %2 - %3.%4")
            .arg(fileNamePart(result.student), fileNamePart(result.assignment.title),
                 result.finished.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH.mm")),
                 QLatin1StringView(resultSuffix));
}

} // namespace trainer
