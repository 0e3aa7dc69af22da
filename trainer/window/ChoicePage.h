// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "QuestionPage.h"

#include <array>

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QShortcut;

namespace instruments {
class InstrumentView;
class PanelView;
} // namespace instruments

namespace trainer {

class AttitudeView;

// The kinds answered by choosing one of several pictures or indicators: what is given (the
// instruments, the six of the panel, an outside view or the view from the seat) and the
// four or five to choose from, each with its key and a click on it. After an answer the
// right one and the one taken are framed, and the cues missed marked on both sides.
class ChoicePage : public QuestionPage
{
    Q_OBJECT
public:
    explicit ChoicePage(QWidget *parent = nullptr);

    void prepareFor(QuestionKind kind) override;
    // The given picture's size, and a choice's, in device pixels.
    QSize pictureSize() const override;
    QSize choiceSize() const;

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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The choices at one size, the smallest their cells give: drawn once for all.
    void sizeChoicesAlike();
    QLayout *buildGiven();
    QLayout *buildChoices();
    void placeChoices(int offered);
    int m_columns = 0; // of the grid as placed
    void showGiven(const Shown &shown);
    void markGiven(const Answer &answer, bool pitchMissed, bool bankMissed);

    QLabel *m_choicePrompt = nullptr;
    AttitudeView *m_given = nullptr;
    instruments::InstrumentView *m_givenAttitude = nullptr;
    instruments::InstrumentView *m_givenHeading = nullptr;
    instruments::PanelView *m_givenPanel = nullptr;
    // Each held at its proportions.
    QWidget *m_givenAttitudeBox = nullptr;
    QWidget *m_givenHeadingBox = nullptr;
    QWidget *m_givenPanelBox = nullptr;
    std::array<AttitudeView *, mostChoices> m_choices{};
    std::array<QWidget *, mostChoices> m_cells{};
    QButtonGroup *m_choiceGroup = nullptr;
    QBoxLayout *m_stageRow = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_choiceVerdict = nullptr;
    QList<QShortcut *> m_choiceKeys;
};

} // namespace trainer
