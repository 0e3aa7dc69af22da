// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "HistorySchema.h"

namespace trainer {

namespace {

// Each step as it was first released, written out in full: a later change elsewhere (to the
// tallies, say) must come as a step of its own, never by changing what an older file went
// through. The tests migrate files of every version and compare them with fresh ones.
// clang-format off

QStringList toVersion1()
{
    return {
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT NOT NULL, session INTEGER NOT NULL,"
        " shown INTEGER NOT NULL, pitch INTEGER, bank INTEGER, millis INTEGER NOT NULL)",
    };
}

QStringList toVersion2()
{
    return {
        "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started TEXT NOT NULL,"
        " mode TEXT NOT NULL DEFAULT 'practice', ordering TEXT NOT NULL DEFAULT 'fresh',"
        " seed INTEGER, length INTEGER)",
        "INSERT INTO sessions (id, started) SELECT session, min(at) FROM answers GROUP BY session",
        "ALTER TABLE answers ADD COLUMN review INTEGER NOT NULL DEFAULT 0",
        "CREATE INDEX answers_session ON answers (session)",
    };
}

// Students by name; a session before names belongs to no named student. Every question
// before this version was one of the nine pictures: outside view, level 1. Then the tallies
// of the statistics (trainer/HistoryTallies.h), their trigger, and the counts of the answers
// already there: of an answer (NEW in the trigger, a in the counts) of a session s, its set
// (practice 0, exam 1, review 2), what it was taken for (9: unanswered), its time to the
// hundredth of a second, and whether each axis was right, as the plain road counts them.
QStringList toVersion3()
{
    return {
        "CREATE TABLE students (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
        " added TEXT NOT NULL)",
        "ALTER TABLE sessions ADD COLUMN student INTEGER REFERENCES students (id)",
        "ALTER TABLE sessions ADD COLUMN kind INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE sessions ADD COLUMN level INTEGER NOT NULL DEFAULT 1",
        "ALTER TABLE sessions ADD COLUMN mastery INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE sessions ADD COLUMN assignment TEXT",
        "ALTER TABLE sessions ADD COLUMN time_limit INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE answers ADD COLUMN kind INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE answers ADD COLUMN level INTEGER NOT NULL DEFAULT 1",
        "ALTER TABLE answers ADD COLUMN seed TEXT",
        "ALTER TABLE answers ADD COLUMN scene TEXT",
        "ALTER TABLE answers ADD COLUMN choices TEXT",
        "ALTER TABLE answers ADD COLUMN right_choice INTEGER",
        "ALTER TABLE answers ADD COLUMN chosen INTEGER",
        "CREATE INDEX sessions_student ON sessions (student)",
        "CREATE TABLE tally_cells (student INTEGER NOT NULL, answer_set INTEGER NOT NULL,"
        " kind INTEGER NOT NULL, shown INTEGER NOT NULL, taken INTEGER NOT NULL, n INTEGER"
        " NOT NULL, PRIMARY KEY (student, answer_set, kind, shown, taken)) WITHOUT ROWID",
        "CREATE TABLE tally_times (student INTEGER NOT NULL, answer_set INTEGER NOT NULL,"
        " kind INTEGER NOT NULL, shown INTEGER NOT NULL, millis INTEGER NOT NULL, n INTEGER"
        " NOT NULL, PRIMARY KEY (student, answer_set, kind, shown, millis)) WITHOUT ROWID",
        "CREATE TABLE tally_sessions (session INTEGER NOT NULL, answer_set INTEGER NOT NULL,"
        " kind INTEGER NOT NULL, n INTEGER NOT NULL, pitch_right INTEGER NOT NULL, bank_right"
        " INTEGER NOT NULL, PRIMARY KEY (session, answer_set, kind)) WITHOUT ROWID",
        "CREATE TRIGGER answers_tallied AFTER INSERT ON answers WHEN NEW.shown BETWEEN 0 AND"
        " 8 BEGIN INSERT INTO tally_cells (student, answer_set, kind, shown, taken, n) SELECT"
        " coalesce(s.student, 0), CASE WHEN NEW.review <> 0 THEN 2 WHEN s.mode = 'exam' THEN"
        " 1 ELSE 0 END, NEW.kind, NEW.shown, CASE WHEN (NEW.pitch BETWEEN 0 AND 2 AND"
        " NEW.bank BETWEEN 0 AND 2) THEN NEW.pitch * 3 + NEW.bank ELSE 9 END, 1 FROM sessions"
        " s WHERE s.id = NEW.session ON CONFLICT (student, answer_set, kind, shown, taken) DO"
        " UPDATE SET n = n + 1; INSERT INTO tally_times (student, answer_set, kind, shown,"
        " millis, n) SELECT coalesce(s.student, 0), CASE WHEN NEW.review <> 0 THEN 2 WHEN"
        " s.mode = 'exam' THEN 1 ELSE 0 END, NEW.kind, NEW.shown, (max(NEW.millis, 0) + 5) /"
        " 10 * 10, 1 FROM sessions s WHERE s.id = NEW.session AND (NEW.pitch BETWEEN 0 AND 2"
        " AND NEW.bank BETWEEN 0 AND 2) ON CONFLICT (student, answer_set, kind, shown,"
        " millis) DO UPDATE SET n = n + 1; INSERT INTO tally_sessions (session, answer_set,"
        " kind, n, pitch_right, bank_right) SELECT NEW.session, CASE WHEN NEW.review <> 0"
        " THEN 2 WHEN s.mode = 'exam' THEN 1 ELSE 0 END, NEW.kind, 1, CASE WHEN (NEW.pitch"
        " BETWEEN 0 AND 2 AND NEW.bank BETWEEN 0 AND 2) AND NEW.pitch = NEW.shown / 3 THEN 1"
        " ELSE 0 END, CASE WHEN (NEW.pitch BETWEEN 0 AND 2 AND NEW.bank BETWEEN 0 AND 2) AND"
        " NEW.bank = NEW.shown % 3 THEN 1 ELSE 0 END FROM sessions s WHERE s.id = NEW.session"
        " ON CONFLICT (session, answer_set, kind) DO UPDATE SET n = n + 1, pitch_right ="
        " pitch_right + excluded.pitch_right, bank_right = bank_right + excluded.bank_right;"
        " END",
        "INSERT INTO tally_cells SELECT coalesce(s.student, 0), CASE WHEN a.review <> 0 THEN"
        " 2 WHEN s.mode = 'exam' THEN 1 ELSE 0 END, a.kind, a.shown, CASE WHEN (a.pitch"
        " BETWEEN 0 AND 2 AND a.bank BETWEEN 0 AND 2) THEN a.pitch * 3 + a.bank ELSE 9 END,"
        " count(*) FROM answers a JOIN sessions s ON s.id = a.session WHERE a.shown BETWEEN 0"
        " AND 8 GROUP BY 1, 2, 3, 4, 5",
        "INSERT INTO tally_times SELECT coalesce(s.student, 0), CASE WHEN a.review <> 0 THEN"
        " 2 WHEN s.mode = 'exam' THEN 1 ELSE 0 END, a.kind, a.shown, (max(a.millis, 0) + 5) /"
        " 10 * 10, count(*) FROM answers a JOIN sessions s ON s.id = a.session WHERE a.shown"
        " BETWEEN 0 AND 8 AND (a.pitch BETWEEN 0 AND 2 AND a.bank BETWEEN 0 AND 2) GROUP BY"
        " 1, 2, 3, 4, 5",
        "INSERT INTO tally_sessions SELECT a.session, CASE WHEN a.review <> 0 THEN 2 WHEN"
        " s.mode = 'exam' THEN 1 ELSE 0 END, a.kind, count(*), sum(CASE WHEN (a.pitch BETWEEN"
        " 0 AND 2 AND a.bank BETWEEN 0 AND 2) AND a.pitch = a.shown / 3 THEN 1 ELSE 0 END),"
        " sum(CASE WHEN (a.pitch BETWEEN 0 AND 2 AND a.bank BETWEEN 0 AND 2) AND a.bank ="
        " a.shown % 3 THEN 1 ELSE 0 END) FROM answers a JOIN sessions s ON s.id = a.session"
        " WHERE a.shown BETWEEN 0 AND 8 GROUP BY 1, 2, 3",
    };
}

// The instrument that disagrees (kind 9) is answered by picking an instrument, which is no
// attitude: its answers keep no pitch or bank, their pick in chosen and the failed
// instrument in right_choice, in the panel's order. The tallies count attitudes read and
// leave it out; no file before this version holds one.
QStringList toVersion4()
{
    return {
        "DROP TRIGGER answers_tallied",
        "CREATE TRIGGER answers_tallied AFTER INSERT ON answers WHEN NEW.shown BETWEEN 0 AND"
        " 8 AND NEW.kind <> 9 BEGIN INSERT INTO tally_cells (student, answer_set, kind, shown,"
        " taken, n) SELECT coalesce(s.student, 0), CASE WHEN NEW.review <> 0 THEN 2 WHEN"
        " s.mode = 'exam' THEN 1 ELSE 0 END, NEW.kind, NEW.shown, CASE WHEN (NEW.pitch BETWEEN"
        " 0 AND 2 AND NEW.bank BETWEEN 0 AND 2) THEN NEW.pitch * 3 + NEW.bank ELSE 9 END, 1"
        " FROM sessions s WHERE s.id = NEW.session ON CONFLICT (student, answer_set, kind,"
        " shown, taken) DO UPDATE SET n = n + 1; INSERT INTO tally_times (student, answer_set,"
        " kind, shown, millis, n) SELECT coalesce(s.student, 0), CASE WHEN NEW.review <> 0"
        " THEN 2 WHEN s.mode = 'exam' THEN 1 ELSE 0 END, NEW.kind, NEW.shown, (max(NEW.millis,"
        " 0) + 5) / 10 * 10, 1 FROM sessions s WHERE s.id = NEW.session AND (NEW.pitch BETWEEN"
        " 0 AND 2 AND NEW.bank BETWEEN 0 AND 2) ON CONFLICT (student, answer_set, kind, shown,"
        " millis) DO UPDATE SET n = n + 1; INSERT INTO tally_sessions (session, answer_set,"
        " kind, n, pitch_right, bank_right) SELECT NEW.session, CASE WHEN NEW.review <> 0 THEN"
        " 2 WHEN s.mode = 'exam' THEN 1 ELSE 0 END, NEW.kind, 1, CASE WHEN (NEW.pitch BETWEEN"
        " 0 AND 2 AND NEW.bank BETWEEN 0 AND 2) AND NEW.pitch = NEW.shown / 3 THEN 1 ELSE 0"
        " END, CASE WHEN (NEW.pitch BETWEEN 0 AND 2 AND NEW.bank BETWEEN 0 AND 2) AND NEW.bank"
        " = NEW.shown % 3 THEN 1 ELSE 0 END FROM sessions s WHERE s.id = NEW.session ON"
        " CONFLICT (session, answer_set, kind) DO UPDATE SET n = n + 1, pitch_right ="
        " pitch_right + excluded.pitch_right, bank_right = bank_right + excluded.bank_right;"
        " END",
    };
}

// clang-format on

} // namespace

QList<QStringList> historySteps()
{
    return { toVersion1(), toVersion2(), toVersion3(), toVersion4() };
}

} // namespace trainer
