// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "MistakesDialog.h"
#include "AttitudeView.h"
#include "Cues.h"
#include "PanelView.h"
#include "PastQuestionView.h"
#include "QuestionMaker.h"
#include "Renderer.h"
#include "SceneJson.h"
#include "Scenes.h"
#include "TImage.h"
#include "Wording.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

namespace trainer {

namespace {

constexpr int columns = 3;
constexpr QSize thumbnail(300, 282);

// The scene a past question showed: as kept, or drawn again from its seed.
std::optional<pictures::Scene> sceneOf(const PastQuestion &question)
{
    if (std::optional<pictures::Scene> kept = scenes::sceneFromJson(question.scene))
        return kept;
    const attitudes::Attitude attitude = attitudes::attitudeAt(question.attitude);
    if (!question.seed)
        return scenes::classicScene(attitude);
    if (fromTheSeat(question.kind))
        return scenes::drawSeatScene(question.level, attitude, *question.seed);
    return scenes::drawScene(question.level, attitude, *question.seed);
}

// A past question as it was posed: a choice with its choices, the covered panel, or the
// picture or the instrument, with the cues of the axes missed marked.
QWidget *posedAgain(const PastQuestion &question, const pictures::Scene &scene)
{
    if (offersChoices(question.kind)) {
        auto *choices = new PastQuestionView(question);
        if (choices->posedAgain())
            return choices;
        delete choices;
    }
    if (question.kind == QuestionKind::PartialPanel && question.seed) {
        // The panel as it was posed, its attitude indicator covered.
        auto *panel = new instruments::PanelView;
        panel->setFlightState(
                panelStateOf(poseQuestion(question.kind, attitudes::attitudeAt(question.attitude),
                                          *question.seed),
                             scene));
        panel->setCovered(instruments::InstrumentView::Instrument::Attitude, true);
        panel->setAccessibleName(MistakesDialog::tr("The question as it was posed"));
        return panel;
    }
    auto *view = new AttitudeView;
    view->setMinimumSize(thumbnail / 2);
    if (question.kind == QuestionKind::ReadInstrument)
        view->showInstrument(scene.pitchDegrees, scene.bankDegrees);
    else
        view->showPicture(pictures::render(scene, thumbnail),
                          scene.camera.kind == pictures::CameraKind::Cockpit ? seatMarksOf(scene)
                                                                             : cueMarksOf(scene));
    // The cues of the axes the answer missed, as the feedback marked them.
    if (question.answered) {
        const attitudes::Attitude asked = attitudes::attitudeAt(question.attitude);
        view->markCues(question.answered->pitch != asked.pitch,
                       question.answered->bank != asked.bank);
    }
    view->picture()->image()->setAccessibleName(MistakesDialog::tr("The question as it was posed"));
    return view;
}

} // namespace

MistakesDialog::MistakesDialog(int shown, const QList<PastQuestion> &mistakes, QWidget *parent)
    : QDialog(parent)
{
    const QString attitude = attitudes::describe(attitudes::attitudeAt(shown));
    setWindowTitle(tr("Mistaken: %1").arg(attitude));
    auto *heading = new QLabel(
            mistakes.isEmpty() ? tr("%1 was never mistaken.").arg(capitalised(attitude))
                               : tr("The questions in which %1 was mistaken, the newest first.")
                                         .arg(attitude));
    heading->setObjectName("mistakesHeading");
    heading->setWordWrap(true);
    auto *grid = new QGridLayout;
    int row = 0, column = 0;
    const QLocale locale;
    for (const PastQuestion &question : mistakes) {
        const std::optional<pictures::Scene> scene = sceneOf(question);
        if (!scene)
            continue;
        QWidget *posed = posedAgain(question, *scene);
        const bool wide = qobject_cast<PastQuestionView *>(posed) != nullptr;
        posed->setObjectName(QStringLiteral("mistake%1").arg(m_drawn));
        const QString taken = question.answered
                ? tr("Taken for %1").arg(attitudes::describe(*question.answered))
                : tr("Unanswered: the time ran out");
        const QString when = locale.toString(question.at.toLocalTime(), QLocale::ShortFormat);
        auto *caption =
                new QLabel(isClassicPicture(question.kind, question.seed.has_value())
                                   ? tr("%1, %2 (the nine classic pictures)").arg(taken, when)
                                   : tr("%1, %2 (level %3)").arg(taken, when).arg(question.level));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        auto *cell = new QVBoxLayout;
        cell->addWidget(posed, 1);
        cell->addWidget(caption);
        // A choice posed again, the given above its row of choices, takes a row of its own.
        if (wide && column > 0) {
            ++row;
            column = 0;
        }
        grid->addLayout(cell, row, column, 1, wide ? columns : 1);
        column = wide ? columns : column + 1;
        if (column == columns) {
            ++row;
            column = 0;
        }
        ++m_drawn;
    }
    auto *inner = new QWidget;
    inner->setLayout(grid);
    auto *scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setVisible(m_drawn > 0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    resize(1000, row > 0 ? 720 : m_drawn > 0 ? 420 : 120);
}

} // namespace trainer
