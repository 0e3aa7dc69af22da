// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "FeedbackWording.h"
#include "QuestionMaker.h"
#include "Session.h"

#include <QWidget>

class QAbstractButton;
class QLayout;
class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace picture {
class TImage;
}

namespace trainer {

// What every question page holds, whatever answers it: the question's number, its clock
// and the score above; the cue panel, the level learnt and the keys below the answers;
// "End session", the answer's time, "Final Answer" and "Next". A page grades nothing: it
// says what was chosen, and shows what it is told. The pages below it lay out what is asked
// and how it is answered.
class QuestionPage : public QWidget
{
    Q_OBJECT
public:
    // A new question on show, nothing chosen and no feedback; a time limit of 0 is none.
    void showQuestion(const QString &progress, const QString &score, bool scoreShown,
                      qint64 timeLimitMillis, const Shown &shown);
    // The question's picture could not be shown: nothing to answer, Next goes on.
    void showLeftOut(const QString &why);
    void showTimeLeft(qint64 millis);
    // The answer is taken: the choices lock.
    void lockAnswers();
    // The verdict, the cues of what was missed marked where they show, and the answer's time
    // against the target.
    void showFeedback(const Answer &answer, const QString &score, qint64 targetMillis);
    // The answer learnt a level of the path; the session goes on at goesOnAt (the same level
    // where there is no further one).
    void showLevelLearnt(int level, int goesOnAt);
    // The picture of the attitude answered, once it is drawn; a null picture where it could
    // not be shown.
    virtual void showAnswered(const QImage &picture, const CueMarks &cues, const Angles &angles);
    // Lays the page out for a kind of question, so that the sizes below are those shown.
    virtual void prepareFor(QuestionKind kind) = 0;
    // The size the question's own picture is shown at, in device pixels.
    virtual QSize pictureSize() const = 0;
    // The question's pictures drawn again at the size now shown.
    void showRedrawn(const Shown &shown);
    const Shown &shown() const { return m_shown; }
    // Whether a picture on show is drawn at another size than the one it is shown at.
    bool drawnAtAnotherSize() const;

signals:
    void answered(attitudes::Attitude answer);
    void chose(int place);
    void nextRequested();
    void endRequested();
    // The pictures are shown at another size than they were drawn at.
    void resized();

protected:
    explicit QuestionPage(QWidget *parent);
    // The page laid out: what is asked (its stretch takes the room), what answers it below.
    void lay(QWidget *stage, const QList<QWidget *> &answers);

    // What the pages below show and answer.
    virtual void showAsked(const Shown &shown) = 0;
    // The same question's pictures, drawn again: shown in place, marks and all.
    virtual void replacePictures(const Shown &shown) = 0;
    virtual Said feedbackOn(const Answer &answer) = 0;
    virtual void clearAnswers() = 0;
    virtual QList<QAbstractButton *> answerButtons() const = 0;
    virtual bool answerComplete() const = 0;
    virtual void giveAnswer() = 0;
    // Where an answer starts, and where what is said is announced from.
    virtual QWidget *firstAnswer() const = 0;
    virtual QLabel *announcer() const = 0;
    // Nothing to answer from: the picture cleared.
    virtual void showNothing() { }
    // The caption heard after the feedback; empty where there is none.
    virtual QString contrastHeard() const { return {}; }

    // Chooses a button of a group as a click does, while an answer is awaited.
    void choose(QButtonGroup *group, int value);
    void choiceMade();
    bool answering() const { return m_answering; }
    QLabel *keysHelp() const { return m_keysHelp; }
    QFont boldFont() const;
    // A verdict in words and colour.
    static void setVerdict(QLabel *label, const QString &text, bool right);
    // Keeps the room a widget takes while it is hidden, so that nothing moves when it shows.
    static void keepRoom(QWidget *widget);
    // A picture drawn for its label: once a resize has settled and the label shows it at
    // another size, the page asks for its pictures drawn again.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void watchSize(picture::TImage *picture);

private:
    QLayout *buildTop();
    QWidget *buildCues();
    QLayout *buildButtons();
    void showCues(const QStringList &cues);
    void finalAnswer();

    QLabel *m_progress = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_countdown = nullptr;
    QProgressBar *m_countdownBar = nullptr;
    QLabel *m_cues = nullptr;
    QLabel *m_keysHelp = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_levelLearnt = nullptr;
    QPushButton *m_finalAnswer = nullptr;
    QPushButton *m_next = nullptr;
    QTimer *m_redraw = nullptr;
    QList<picture::TImage *> m_watched;
    bool m_answering = false;
    Shown m_shown;
};

} // namespace trainer
