// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "QuestionMaker.h"
#include "Session.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QShortcut;
class QStackedWidget;

namespace instruments {
class InstrumentView;
class PanelView;
} // namespace instruments

namespace trainer {

class AttitudeView;

// One question of any kind: what it shows (an outside picture, the attitude indicator, or
// the instruments and four views to choose among, or a view and four indicators), the
// answers with their keys, "Final Answer" and "Next"; after an answer, the verdict, the
// cues missed marked where they show, the instrument beside the picture, the picture of the
// answer given and the time taken. It grades nothing: it says what was chosen, and shows
// what it is told.
class QuestionPage : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionPage(QWidget *parent = nullptr);

    // A new question on show, nothing chosen and no feedback; a time limit of 0 is none.
    void showQuestion(const QString &progress, const QString &score, bool scoreShown,
                      qint64 timeLimitMillis, const Shown &shown);
    // The question's picture could not be shown: nothing to answer, Next goes on.
    void showLeftOut(const QString &why);
    void showTimeLeft(qint64 millis);
    // The answer is taken: the choices lock.
    void lockAnswers();
    // The verdict, the cues of what was missed marked where they show, the instrument
    // beside the picture and the answer's time against the target.
    void showFeedback(const Answer &answer, const QString &score, qint64 targetMillis);
    // The answer learnt a level of the path; the session goes on at goesOnAt (the same level
    // where there is no further one).
    void showLevelLearnt(int level, int goesOnAt);
    // The picture of the attitude answered, once it is drawn; a null picture where it could
    // not be shown.
    void showAnswered(const QImage &picture, const CueMarks &cues, const Angles &angles);
    // Lays the page out for a kind of question, so that the sizes below are those shown.
    void prepareFor(QuestionKind kind);
    // The size the pictures are drawn at, in device pixels: the question's and a choice's.
    QSize pictureSize() const;
    QSize choiceSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void answered(attitudes::Attitude answer);
    void chose(int place);
    void nextRequested();
    void endRequested();

private:
    QLayout *buildTop();
    void buildNineStage();
    void buildChoiceStage();
    void buildPicks();
    void buildAnswers(const QStringList &pitchKeys, const QStringList &bankKeys);
    void buildCues(const QStringList &pitchKeys, const QStringList &bankKeys);
    QLayout *buildButtons();
    // What the feedback says about an answer: shown as the cue lines, and heard.
    struct Said
    {
        QStringList heard;
        QStringList cues;
    };
    QString choiceVerdictOf(const Answer &answer) const;
    Said showChoiceFeedback(const Answer &answer);
    Said showNineFeedback(const Answer &answer);
    QStringList showPanelFeedback(bool pitchMissed, bool bankMissed);
    QStringList showPanelViewFeedback(bool pitchMissed, bool bankMissed, bool headingMissed);
    Said showPickFeedback(const Answer &answer);
    void showContrast(const Answer &answer, bool pitchMissed, bool bankMissed);
    // The cues of the answer, shown in their panel; none hides it.
    void showCues(const QStringList &cues);
    void choose(QButtonGroup *group, int value);
    void chooseView(int place);
    bool chooseByArrow(QObject *watched, QKeyEvent *event);
    void choiceMade();
    void finalAnswer();
    void useKeysFor(QuestionKind kind);
    void resetFeedback();

    QLabel *m_progress = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_countdown = nullptr;
    QProgressBar *m_countdownBar = nullptr;
    QStackedWidget *m_stage = nullptr;
    // The kinds answered with the nine answers.
    QWidget *m_nineStage = nullptr;
    AttitudeView *m_asked = nullptr;
    instruments::PanelView *m_panel = nullptr;
    QLabel *m_askedCaption = nullptr;
    QWidget *m_contrast = nullptr;
    AttitudeView *m_answeredView = nullptr;
    QLabel *m_contrastCaption = nullptr;
    QWidget *m_answers = nullptr;
    QButtonGroup *m_pitchGroup = nullptr;
    QButtonGroup *m_bankGroup = nullptr;
    QLabel *m_pitchVerdict = nullptr;
    QLabel *m_bankVerdict = nullptr;
    QList<QShortcut *> m_nineKeys;
    // The kinds answered by choosing one of four.
    QWidget *m_choiceStage = nullptr;
    QLabel *m_choicePrompt = nullptr;
    AttitudeView *m_given = nullptr;
    instruments::InstrumentView *m_givenAttitude = nullptr;
    instruments::InstrumentView *m_givenHeading = nullptr;
    instruments::PanelView *m_givenPanel = nullptr;
    std::array<AttitudeView *, mostChoices> m_choices{};
    QButtonGroup *m_choiceGroup = nullptr;
    QHBoxLayout *m_choiceRow = nullptr;
    QLabel *m_choiceVerdict = nullptr;
    QList<QShortcut *> m_choiceKeys;
    // The instrument that disagrees: the six to pick from, in the panel's order.
    QWidget *m_picks = nullptr;
    QButtonGroup *m_pickGroup = nullptr;
    QLabel *m_pickVerdict = nullptr;
    QList<QShortcut *> m_pickKeys;

    QLabel *m_cues = nullptr;
    QLabel *m_keysHelp = nullptr;
    QString m_nineKeysHelp;
    QLabel *m_time = nullptr;
    QLabel *m_levelLearnt = nullptr;
    QPushButton *m_finalAnswer = nullptr;
    QPushButton *m_next = nullptr;
    bool m_answering = false;
    Shown m_shown;
    std::optional<attitudes::Attitude> m_answeredAttitude;
    bool m_pitchMissed = false;
    bool m_bankMissed = false;
};

} // namespace trainer
