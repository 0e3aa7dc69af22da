// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "HistoryReading.h"
#include "QuestionMaker.h"

#include <QWidget>

class QLayout;

namespace trainer {

// A past question of a kind that offers choices, drawn again as it was posed: what was given
// above, the choices below in their places, the right one framed green, the one taken red,
// and the cues of the axes missed marked on the right one.
class PastQuestionView : public QWidget
{
    Q_OBJECT
public:
    explicit PastQuestionView(const PastQuestion &question, QWidget *parent = nullptr);

    // Whether the question could be posed again as it was: the choices drawn from its seed
    // are those the history kept. Without it nothing is shown.
    bool posedAgain() const { return m_posedAgain; }

private:
    // The axes the answer missed, whose cues are marked.
    struct Missed
    {
        bool pitch = false, bank = false;
    };
    QLayout *buildGiven(QuestionKind kind, const Shown &shown, Missed missed);
    QLayout *buildChoices(const PastQuestion &past, const Shown &shown, Missed missed);

    bool m_posedAgain = false;
};

} // namespace trainer
