// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The class history read result by result: one student's record, the class's progress by
// week per kind and level, and every result as CSV. Only the results counted; those kept
// apart are left out, as from every other figure. No widgets.
namespace trainer {

// One result as the class history keeps it, graded here.
struct ResultRecord
{
    QString resultId;
    QString student;
    QString assignmentId;
    QString title;
    QString instructor;
    QuestionKind kind = QuestionKind::OutsideView;
    int level = minLevel;
    int length = 0; // the questions set
    int passPercent = 0;
    QDateTime finished;
    int attempt = 1; // the student's at this assignment, from 1, in the order finished
    int questions = 0; // answered or timed out
    int pitchRight = 0;
    int bankRight = 0;
    int allRight = 0;
    int unanswered = 0;
    std::optional<qint64> medianMillis;
    qint64 answeringMillis = 0; // the questions' times added up
    bool passed = false;
    // Right on both axes, of the questions set: ending early never helps.
    double percent() const { return length > 0 ? 100.0 * allRight / length : 0; }
};

// Answers of one kind at one level.
struct KindLevelFigures
{
    QuestionKind kind = QuestionKind::OutsideView;
    int level = minLevel;
    AttitudeFigures figures;
};

// The answers of one kind at one level in the results finished in one week.
struct WeekFigures
{
    QDate monday; // the week's first day, local
    QuestionKind kind = QuestionKind::OutsideView;
    int level = minLevel;
    int answers = 0;
    int right = 0; // on both axes, or the right instrument
    int results = 0;
    int students = 0;
    double percent() const { return answers > 0 ? 100.0 * right / answers : 0; }
};

// The weeks as a table: a row per kind and level, a column per week that has answers, oldest
// first; a cell without answers is empty.
struct WeekTable
{
    QList<QDate> mondays;
    QList<std::pair<QuestionKind, int>> rows; // kind and level, in the kinds' order
    QList<QList<std::optional<WeekFigures>>> cells; // [row][column]

    static WeekTable of(const QList<WeekFigures> &weeks);
};

class ClassRecords
{
    Q_DECLARE_TR_FUNCTIONS(trainer::ClassRecords)

public:
    explicit ClassRecords(ClassStore &store) : m_store(store) { }

    // Every result counted, oldest first; a student's alone when one is named.
    QList<ResultRecord> results(const QString &student = {});
    // A student's answers by kind, then level.
    QList<KindLevelFigures> byKindAndLevel(const QString &student);
    // By week, then kind, then level; a student's alone when one is named.
    QList<WeekFigures> weeks(const QString &student = {});
    // The last failure to read, in words; empty while reading works.
    const QString &error() const { return m_error; }

    // The local Monday of the week a time falls in.
    static QDate weekOf(const QDateTime &at);

    // A row per result under a row of column names; every cell quoted, and a cell that a
    // spreadsheet would take for a formula written as text.
    static QStringList csvHeader();
    static QByteArray csvOf(const QList<ResultRecord> &results);
    // Every result counted, to a file written whole; false with error in words.
    bool writeCsv(const QString &path, QString *error);

private:
    bool run(class QSqlQuery &query, const QString &statement, const QString &student);

    ClassStore &m_store;
    QString m_error;
};

} // namespace trainer
