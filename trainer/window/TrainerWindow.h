// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassFiles.h"
#include "HistoryReading.h"
#include "Mastery.h"
#include "QuestionMaker.h"
#include "Session.h"

#include <QFuture>
#include <QWidget>

#include <memory>

class QStackedWidget;
class QTimer;

namespace trainer {

class ClassPage;
class InstructorPage;
class PathPage;
class QuestionPage;
class StartPage;
class StatisticsView;
class Store;
class SummaryPage;

// The trainer's window: it moves between its pages (the path, the options of a session,
// the question, the summary, the statistics) and carries a session from the one to the
// next. It grades nothing itself: the session does, the store keeps what the session
// returns, the path learns from it. It draws the next question's pictures off the GUI
// thread while the student answers the one on show.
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
    qint64 student() const { return m_student; }
    // Where a finished assignment's result was written, or why not.
    const Session *session() const { return m_session.get(); }
    const Mastery &path() const { return m_path; }
    // What the question on show shows.
    const Shown &shown() const { return m_shown; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startSession();
    void continuePath(int level, int kind);
    void begin(const Options &options, bool onPath);
    void showPath();
    void nextQuestion();
    void showQuestion();
    void answered(attitudes::Attitude answer);
    void chose(int place);
    void prepareUpcoming();
    Shown shownOf(const Question &question);
    void drawAnswered(const Answer &answer);
    void tick();
    void afterAnswer(const Answer &answer);
    void endSession();
    void showSummary();
    void startReview();
    void showStatistics();
    void reportStoreError();
    void chooseStudent(qint64 student);
    void listStudents();
    void addStudent();
    void replayPath();
    void openFileDialog();
    void startAssignment(const Assignment &assignment);
    void writeResult();
    void showMistakes(int shown, AnswerSet set, const StatisticsFilter &filter);
    void showClass();
    void leaveOut(const QString &why);
    QString scoreText() const;
    // The picture of an attitude from the pictures' folder, or why there is none.
    struct Picture
    {
        QImage image;
        QString why;
    };
    Picture pictureOf(int attitude) const;
    // A message box, the question's clock stopped while it is open.
    void warn(const QString &message);

    Store *m_store;
    Clock m_clock;
    std::unique_ptr<Session> m_session;
    Mastery m_path;
    qint64 m_student = noNamedStudent;
    std::optional<Assignment> m_assignment; // the work the session on show was set
    QDateTime m_sessionStarted;
    QList<QDateTime> m_answeredAt; // when each of the session's own questions was answered
    bool m_onPath = false;
    Shown m_shown;
    QFuture<Shown> m_upcoming; // the next question's pictures, drawn while this one is on show
    int m_answeredSerial = 0; // which answer a picture of the answer given belongs to
    qint64 m_sessionId = 0;
    bool m_recording = false;
    bool m_storeErrorShown = false;
    bool m_roomAsked = false; // the box about a full disk has been shown
    bool m_studentsListed = false; // the students are the history's, not the one remembered

    QStackedWidget *m_pages = nullptr;
    PathPage *m_pathPage = nullptr;
    StartPage *m_startPage = nullptr;
    QuestionPage *m_questionPage = nullptr;
    SummaryPage *m_summaryPage = nullptr;
    StatisticsView *m_statistics = nullptr;
    InstructorPage *m_instructorPage = nullptr;
    ClassPage *m_classPage = nullptr;
    QWidget *m_statisticsFrom = nullptr; // the page Back returns to
    QTimer *m_timer = nullptr;
};

} // namespace trainer
