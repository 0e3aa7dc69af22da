// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Session.h"

#include <QWidget>

#include <memory>

// Declared only: the header holds nothing but pointers to these widgets, so their full types are
// needed only where the window uses them.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTimer;

namespace platform {
class TImage;
}

namespace trainer {

// The window holds Store and StatisticsView only by pointer, so a declaration is enough here.
class Store;
class StatisticsView;

// The trainer's window: a start page with the session's options, the question with its
// feedback and contrast picture, the summary, and the statistics. It grades nothing itself:
// the session does, the store keeps what the session returns.
class TrainerWindow : public QWidget
{
    Q_OBJECT
public:
    TrainerWindow(Store *store, Clock clock, QWidget *parent = nullptr);
    ~TrainerWindow() override;

    // The folder the pictures are read from; empty is the working folder.
    void setPictureFolder(const QString &folder);
    // Lends the session without passing ownership. The pointer is null whenever m_session holds
    // none. It goes stale once m_session is reset or replaced.
    const Session *session() const { return m_session.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeStartPage();
    QWidget *makeQuestionPage();
    QWidget *makeSummaryPage();

    void startSession();
    void showQuestion();
    // The group is passed in, so one method serves both the pitch buttons and the bank buttons.
    void choose(QButtonGroup *group, int value);
    void choiceMade();
    void finalAnswer();
    void timeUp();
    void tick();
    void afterAnswer(const Answer &answer);
    void nextQuestion();
    void endSession();
    void showSummary();
    void startReview();
    void showStatistics();
    void chooseFolder();
    void reportStoreError();
    void clearChoices();
    // The target image is passed in, so one method can draw into either m_picture or
    // m_contrastPicture.
    void showPicture(platform::TImage *image, int attitude);

    Store *m_store;
    Clock m_clock;
    // The only owner of the running session; session() hands out its raw pointer.
    std::unique_ptr<Session> m_session;
    qint64 m_sessionId = 0;
    QString m_folder;
    bool m_storeErrorShown = false;

    // Every widget pointer below starts as null, so none may be used before it has been set.
    QStackedWidget *m_pages = nullptr;
    // start page
    QWidget *m_startPage = nullptr;
    QComboBox *m_mode = nullptr;
    QComboBox *m_length = nullptr;
    QComboBox *m_order = nullptr;
    QCheckBox *m_timeLimitOn = nullptr;
    QSpinBox *m_timeLimit = nullptr;
    QLineEdit *m_seed = nullptr;
    QLabel *m_folderLabel = nullptr;
    QPushButton *m_chooseFolder = nullptr;
    QCheckBox *m_recording = nullptr;
    QLabel *m_storeStatus = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_statisticsFromStart = nullptr;
    // question page
    QWidget *m_questionPage = nullptr;
    QLabel *m_progress = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_countdown = nullptr;
    QProgressBar *m_countdownBar = nullptr;
    platform::TImage *m_picture = nullptr;
    QLabel *m_askedCaption = nullptr;
    QWidget *m_contrast = nullptr;
    QLabel *m_contrastCaption = nullptr;
    platform::TImage *m_contrastPicture = nullptr;
    QButtonGroup *m_pitchGroup = nullptr;
    QButtonGroup *m_bankGroup = nullptr;
    // These lists hold the buttons of m_pitchGroup and m_bankGroup again, in a list's fixed order,
    // so a button can be reached by its position.
    QList<QRadioButton *> m_pitchButtons;
    QList<QRadioButton *> m_bankButtons;
    QLabel *m_pitchVerdict = nullptr;
    QLabel *m_bankVerdict = nullptr;
    QLabel *m_cues = nullptr;
    QLabel *m_keysHelp = nullptr;
    QPushButton *m_finalAnswer = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_end = nullptr;
    QTimer *m_timer = nullptr;
    // summary page
    QWidget *m_summaryPage = nullptr;
    QLabel *m_summaryText = nullptr;
    QTableWidget *m_summaryTable = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_newSession = nullptr;
    QPushButton *m_statisticsFromSummary = nullptr;
    // statistics page
    StatisticsView *m_statistics = nullptr;
};

} // namespace trainer
