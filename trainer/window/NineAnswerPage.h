// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "QuestionPage.h"

#include <optional>

class QButtonGroup;
class QKeyEvent;
class QShortcut;

namespace instruments {
class PanelView;
} // namespace instruments

namespace trainer {

class AttitudeView;

// The kinds that show one thing to read, large: the outside view, the attitude indicator,
// the view from the seat or the panel. They are answered with the nine answers, the two
// groups of pitch and bank, or on the panel with one of its six instruments, the one that
// disagrees. After a wrong answer the picture of the answer given stands beside the
// question, in room kept for it.
class NineAnswerPage : public QuestionPage
{
    Q_OBJECT
public:
    explicit NineAnswerPage(QWidget *parent = nullptr);

    void prepareFor(QuestionKind kind) override;
    QSize pictureSize() const override;
    void showAnswered(const QImage &picture, const CueMarks &cues, const Angles &angles) override;

protected:
    void showAsked(const Shown &shown) override;
    void replacePictures(const Shown &shown) override;
    Said feedbackOn(const Answer &answer) override;
    void clearAnswers() override;
    QList<QAbstractButton *> answerButtons() const override;
    bool answerComplete() const override;
    void giveAnswer() override;
    QWidget *firstAnswer() const override;
    QLabel *announcer() const override;
    void showNothing() override;
    QString contrastHeard() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildStage();
    QWidget *buildContrast();
    QWidget *buildAnswers(const QStringList &pitchKeys, const QStringList &bankKeys);
    QWidget *buildPicks();
    void useKeysFor(QuestionKind kind);
    bool chooseByArrow(QObject *watched, QKeyEvent *event);
    void markPanel(bool pitchMissed, bool bankMissed);
    void markPick();
    void showContrast(const Answer &answer, bool pitchMissed, bool bankMissed);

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
    QString m_nineKeysHelp;
    // The instrument that disagrees: the six to pick from, in the panel's order.
    QWidget *m_picks = nullptr;
    QButtonGroup *m_pickGroup = nullptr;
    QLabel *m_pickVerdict = nullptr;
    QList<QShortcut *> m_pickKeys;

    std::optional<attitudes::Attitude> m_answeredAttitude;
    bool m_pitchMissed = false;
    bool m_bankMissed = false;
};

} // namespace trainer
