// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassRecords.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace trainer {

// One student's record in the class history: each result with its date, its attempt and the
// time taken, their answers by kind and level, and their progress by week. Shown from the
// class page, which hands it the figures.
class StudentPage : public QWidget
{
    Q_OBJECT
public:
    explicit StudentPage(QWidget *parent = nullptr);

    void showStudent(const QString &student, const QList<ResultRecord> &results,
                     const QList<KindLevelFigures> &kinds, const QList<WeekFigures> &weeks);
    const QString &student() const { return m_student; }

signals:
    void closed();

private:
    void fillResults(const QList<ResultRecord> &results);
    void fillKinds(const QList<KindLevelFigures> &kinds);
    void fillWeeks(const QList<WeekFigures> &weeks);

    QString m_student;
    QLabel *m_name = nullptr;
    QLabel *m_summary = nullptr;
    QTableWidget *m_results = nullptr;
    QTableWidget *m_kinds = nullptr;
    QTableWidget *m_weeks = nullptr;
};

} // namespace trainer
