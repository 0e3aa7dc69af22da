// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "HistoryReading.h"
#include "Mastery.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QPushButton;
class QTabBar;

namespace trainer {

// The trainer's first page: where the student stands on the path from the first level to the
// hardest, for each kind of question. Per level the nine attitudes, not yet seen, being
// learnt or mastered, each with its median response time and the answers spent on it; the
// time a level took to master; the next step in words, and one default button to go on.
// Exams and free practice lie behind Options.
class PathPage : public QWidget
{
    Q_OBJECT
public:
    explicit PathPage(QWidget *parent = nullptr);

    // Shows the path as it stands at `now` (milliseconds since the epoch), what is due for
    // review then; `firstRun` adds the introduction of the two cues.
    void showPath(const Mastery &path, bool firstRun, qint64 now);
    int kind() const;
    void focusContinue();
    // Why the history is not kept, or empty; where it can be, a new one offered.
    void showStoreStatus(const QString &error, bool canStartNew = false);
    // The students by name on this computer, and who trains now.
    void setStudents(const QList<Student> &students, qint64 current);
    // Results of set work kept but not yet written where they are handed in.
    void showResultsToHandIn(int count);
    qint64 student() const;
    QString studentName() const;

signals:
    void continueRequested(int level, int kind);
    void optionsRequested();
    void statisticsRequested();
    void studentChosen(qint64 student);
    void addStudentRequested();
    void openRequested();
    void setWorkRequested();
    void classRequested();
    void startNewHistoryRequested();
    void handInRequested();

private:
    QLayout *buildWho();
    QWidget *buildLevels();
    QLayout *buildStoreStatus();
    QLayout *buildButtons();
    static QString introFor(QuestionKind kind, qint64 goalMillis);
    void refresh();
    QString levelStatus(int level, const LevelFigures &figures) const;
    void showCell(QLabel *cell, int attitude, const LevelFigures &figures) const;
    void showNextStep(int kind);

    const Mastery *m_path = nullptr;
    qint64 m_now = 0;
    QTabBar *m_kinds = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_nextStep = nullptr;
    QLabel *m_storeStatus = nullptr;
    QPushButton *m_startNew = nullptr;
    QComboBox *m_students = nullptr;
    QPushButton *m_continue = nullptr;
    struct LevelView
    {
        QLabel *title = nullptr;
        QLabel *status = nullptr;
        std::array<QLabel *, categoryCount> cells{};
    };
    std::array<LevelView, levelCount> m_levels;
    int m_continueLevel = firstLevel;
    QPushButton *m_handIn = nullptr;
};

// The words for a level of a kind: "Level 3: pitch 10°, bank 20 to 30°, views, aircraft and
// skies varied"; the views from the seat take their angles from the seat's own ladder.
QString levelDescription(QuestionKind kind, int level);

// How far an attitude is from learnt, against the target it is at now: "right 3 times, 1 of
// 3 within 3.0 s; your median 3.8 s"; empty for one never asked.
QString progressInWords(const CategoryFigures &category, int retireAfter);
// The short form for a cell of the path: "1 of 3 within 3.0 s".
QString runInWords(const CategoryFigures &category, int retireAfter);

} // namespace trainer
