// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassFiles.h"
#include "HistoryReading.h"
#include "TrainingController.h"

#include <QWidget>

class QScrollArea;
class QStackedWidget;

namespace trainer {

class ChoicePage;
class ClassPage;
class InstructorPage;
class NineAnswerPage;
class PathPage;
class QuestionPage;
class StartPage;
class StatisticsView;
class Store;
class SummaryPage;

// The trainer's window: it moves between its pages (the path, the options of a session,
// the question, the summary, the statistics) and shows what its controller says. It grades
// nothing and writes nothing itself: the controller's session does, and its store keeps
// what the session returns.
class TrainerWindow : public QWidget
{
    Q_OBJECT
public:
    TrainerWindow(Store *store, Clock clock, QWidget *parent = nullptr);
    ~TrainerWindow() override;

    // The folder the pictures are read from; empty is the working folder.
    void setPictureFolder(const QString &folder);
    // Opens an assignment (its session runs with exactly its settings) or a result file (it
    // goes into the class history), as File > Open and the file manager do.
    void openFile(const QString &path);
    qint64 student() const { return m_controller->student(); }
    const Session *session() const { return m_controller->session(); }
    const Mastery &path() const { return m_controller->path(); }
    // What the question on show shows.
    const Shown &shown() const { return m_controller->shown(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectPaths();
    void connectQuestions();
    void connectQuestionPage(QuestionPage *page);
    // The page that shows a kind of question, and the one on show (the nine answers' when
    // no question page is).
    QuestionPage *pageFor(QuestionKind kind) const;
    QuestionPage *pageOnShow() const;
    QuestionPage *shownPage() const { return pageFor(shown().question.kind); }
    void showPageFor(QuestionKind kind);
    // The session's first question on its page, laid out before it is drawn.
    void openQuestions();
    void startSession();
    void begin(const Options &options, bool onPath);
    void continuePath(int level, int kind);
    void showPath();
    void showQuestion(const QString &progress, const QString &score, bool feedback,
                      qint64 millisLeft);
    void showFeedback(const Answer &answer, const QString &score, qint64 targetMillis);
    void showSummary();
    void startReview();
    void showStatistics();
    void reportStoreError();
    void chooseStudent(qint64 student);
    void listStudents();
    void addStudent();
    void openFileDialog();
    void startAssignment(const Assignment &assignment);
    void writeResult();
    // Writes a result where the student says; kept at `keptPath` until then.
    void handIn(const Result &result, const QString &keptPath, const QString &keptWhy);
    // Hands in a kept result: the one of this id, the only one, or one the student picks.
    void handInKept(const QString &id);
    void showKeptResults();
    void showMistakes(int shown, AnswerSet set, const StatisticsFilter &filter);
    void showClass();
    // Asks whether to close with answers the history has not taken yet.
    bool closeLosingAnswers();
    // A message box, the question's clock stopped while it is open.
    void warn(const QString &message);

    Store *m_store;
    TrainingController *m_controller = nullptr;
    bool m_storeErrorShown = false;
    bool m_roomAsked = false; // the box about a full disk has been shown
    QString m_summaryResult; // the id of the kept result the summary on show can write again

    QStackedWidget *m_pages = nullptr;
    PathPage *m_pathPage = nullptr;
    StartPage *m_startPage = nullptr;
    QScrollArea *m_startFrame = nullptr; // the start page, scrolling where the screen is small
    NineAnswerPage *m_ninePage = nullptr;
    ChoicePage *m_choicePage = nullptr;
    SummaryPage *m_summaryPage = nullptr;
    StatisticsView *m_statistics = nullptr;
    InstructorPage *m_instructorPage = nullptr;
    ClassPage *m_classPage = nullptr;
    QWidget *m_statisticsFrom = nullptr; // the page Back returns to
};

} // namespace trainer
