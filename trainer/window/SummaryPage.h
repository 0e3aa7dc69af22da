// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace trainer {

class Session;
struct Summary;

// A session's end: the percentage right per axis, each question right or wrong, the median
// time, the seed to pose it again; on to a review of the mistakes or a new session.
class SummaryPage : public QWidget
{
    Q_OBJECT
public:
    explicit SummaryPage(QWidget *parent = nullptr);

    // Without the seed for set work, whose questions must not be practised beforehand.
    void showSummary(const Session &session, bool seedShown = true);
    // Set work: its summary, without the seed, where the instructor lets the student see the
    // score and the mistakes; else only that the result is the instructor's.
    void showSetWorkSummary(const Session &session, bool scoreShown, const QString &instructor);
    // Set work whose result is kept but not yet written where it is handed in.
    void showResultToWrite(bool shown);

signals:
    void reviewRequested();
    void newSessionRequested();
    void statisticsRequested();
    void writeResultRequested();

private:
    QStringList scoreLines(const Session &session, const Summary &summary);
    QStringList pathLines(const Session &session, const Summary &summary) const;
    void fillTable(const Summary &summary);

    QLabel *m_headline = nullptr;
    QLabel *m_text = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_newSession = nullptr;
    QPushButton *m_writeResult = nullptr;
};

} // namespace trainer
