// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "SummaryPage.h"
#include "Accessibility.h"
#include "Cues.h"
#include "PathPage.h"
#include "Questions.h"
#include "Session.h"
#include "Wording.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trainer {

SummaryPage::SummaryPage(QWidget *parent) : QWidget(parent)
{
    m_headline = new QLabel;
    m_headline->setObjectName("summaryHeadline");
    // The headline is 1.4 times the normal size and bold, so 10 pt becomes 14 pt.
    QFont big = m_headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_headline->setFont(big);
    m_text = new QLabel;
    m_text->setObjectName("summaryText");
    m_text->setWordWrap(true);
    // The summary text can be selected with the mouse, for instance to copy the replay seed.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The five columns match the indexes 0 to 4 that fillTable writes.
    m_table = new QTableWidget(0, 5);
    m_table->setObjectName("summaryTable");
    m_table->setHorizontalHeaderLabels(
            { tr("Attitude shown"), tr("Your answer"), tr("Pitch"), tr("Bank"), tr("Time") });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every column as wide as its text; what is left over lies beyond the last.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Rows take the height of their content.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_review = new QPushButton(tr("&Review my mistakes"));
    m_review->setObjectName("review");
    m_newSession = new QPushButton(tr("New &session"));
    m_newSession->setObjectName("newSession");
    auto *statistics = new QPushButton(tr("St&atistics"));
    // This button stays hidden until showResultToWrite(true) is called.
    m_writeResult = new QPushButton(tr("&Write the result again…"));
    m_writeResult->setObjectName("writeResult");
    m_writeResult->hide();
    connect(m_writeResult, &QPushButton::clicked, this, &SummaryPage::writeResultRequested);
    connect(m_review, &QPushButton::clicked, this, &SummaryPage::reviewRequested);
    connect(m_newSession, &QPushButton::clicked, this, &SummaryPage::newSessionRequested);
    connect(statistics, &QPushButton::clicked, this, &SummaryPage::statisticsRequested);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(statistics);
    buttons->addWidget(m_writeResult);
    buttons->addStretch();
    buttons->addWidget(m_newSession);
    buttons->addWidget(m_review);
    // Enter takes the default: the review where there is one, else a new session.
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) })
        connect(new QShortcut(key, this), &QShortcut::activated, this,
                [this] { (m_review->isDefault() ? m_review : m_newSession)->click(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_headline);
    layout->addWidget(m_text);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
}

void SummaryPage::showSummary(const Session &session, bool seedShown)
{
    const Summary summary = session.summary();
    QStringList lines;
    // The review's own line, whether finished or not, comes before the score.
    if (session.inReview()) {
        lines << (session.reviewFinished()
                          ? tr("Review done: every missed attitude was answered right.")
                          : tr("Review ended with %n attitude(s) still to get right.", nullptr,
                               session.reviewLeft()));
    }
    // Besides returning the score lines, scoreLines sets the headline.
    lines << scoreLines(session, summary);
    // Set work's goal per answer, off the path.
    if (const qint64 goal = session.options().goalMillis; goal > 0 && summary.withTarget > 0)
        lines << tr("Right within the goal of %1: %2 of %n.", nullptr, summary.withTarget)
                         .arg(seconds(goal))
                         .arg(summary.withinTarget);
    // The bank read the wrong way, beside what pilots do, where an instrument was read.
    const QuestionKind kind = session.options().questionKind();
    // The roll-reversal lines are left out for outside-view questions and when no answer gave a
    // chance to reverse the bank.
    if (kind != QuestionKind::OutsideView && summary.rollChances > 0)
        lines << rollReversalInWords(summary.rollReversals, summary.rollChances)
              << publishedRollReversal();
    // A session of length 20 ended after 7 answers reads "after 7 of its 20 questions".
    if (summary.endedEarly)
        lines << tr("The session was ended after %1 of its %n questions.", nullptr,
                    session.options().length)
                         .arg(summary.questions);
    if (summary.skipped > 0)
        lines << tr("%n question(s) left out: their picture could not be shown.", nullptr,
                    summary.skipped);
    lines << pathLines(session, summary);
    // A fixed order has no seed worth replaying. The seed appears only when the caller passes
    // seedShown, and showSetWorkSummary passes false.
    if (session.options().order == Order::Fixed)
        lines << tr("Order: the quiz's fixed order.");
    else if (seedShown)
        lines << tr("Seed %1: enter it as the replay seed to pose this session again.")
                         .arg(summary.seed);
    m_text->setText(lines.join(u'\n'));
    fillTable(summary);

    // Review is offered only when something was missed and the review has not yet been finished.
    const bool missed = !session.missed().isEmpty();
    m_review->setEnabled(missed && !session.reviewFinished());
    m_review->setText(session.inReview() && !session.reviewFinished() ? tr("Go on with the &review")
                                                                      : tr("&Review my mistakes"));
    // Focus and the default flag go to the same button, which is the one the Enter shortcut
    // presses.
    QPushButton *onEnter = m_review->isEnabled() ? m_review : m_newSession;
    onEnter->setFocus();
    m_review->setDefault(onEnter == m_review);
    m_newSession->setDefault(onEnter == m_newSession);
    // The headline and text are announced together to assistive technology.
    accessibility::announce(m_text, m_headline->text() + u'\n' + m_text->text());
}

void SummaryPage::showSetWorkSummary(const Session &session, bool scoreShown,
                                     const QString &instructor)
{
    // With the score shown, this is the ordinary summary without the seed.
    if (scoreShown) {
        showSummary(session, false);
        return;
    }
    // Nothing of the score, nor of the attitudes asked: a student could pass them on.
    m_headline->setText(tr("Your answers are in"));
    m_text->setText(tr("Your result goes to %1, who sees your score and your mistakes: this work "
                       "does not show them here.")
                            .arg(instructor));
    // The table is emptied and hidden. Because fillTable sets the table's visibility from the
    // answers again, a later showSummary brings it back.
    m_table->setRowCount(0);
    m_table->hide();
    // Review is disabled and its label reset, and New session becomes the default and takes focus
    // for Enter.
    m_review->setEnabled(false);
    m_review->setText(tr("&Review my mistakes"));
    m_review->setDefault(false);
    m_newSession->setDefault(true);
    m_newSession->setFocus();
    accessibility::announce(m_text, m_headline->text() + u'\n' + m_text->text());
}

// The headline, and the lines of the score under it.
QStringList SummaryPage::scoreLines(const Session &session, const Summary &summary)
{
    const QLocale locale;
    QStringList lines;
    // With no answers, no median or axis lines follow the headline.
    if (summary.questions == 0) {
        m_headline->setText(tr("No question was answered."));
        lines << tr("The session ended before its first answer.");
    } else if (summary.choices) {
        m_headline->setText(tr("%1 of %n right", nullptr, summary.questions).arg(summary.allRight));
        if (summary.medianMillis)
            lines << tr("Median time to answer: %1.").arg(seconds(*summary.medianMillis));
        if (summary.unanswered > 0)
            lines << tr("%n question(s) unanswered: the time ran out.", nullptr,
                        summary.unanswered);
    } else {
        m_headline->setText(tr("%1 of %n right on both axes", nullptr, summary.questions)
                                    .arg(summary.allRight));
        // Each axis is rounded separately, so 2 of 3 reads "67% right (2 of 3)".
        lines << tr("Pitch: %1% right (%2 of %3).")
                         .arg(locale.toString(summary.pitchPercent, 'f', 0))
                         .arg(summary.pitchRight)
                         .arg(summary.questions);
        lines << tr("Bank: %1% right (%2 of %3).")
                         .arg(locale.toString(summary.bankPercent, 'f', 0))
                         .arg(summary.bankRight)
                         .arg(summary.questions);
        if (summary.medianMillis)
            lines << tr("Median time to answer: %1.").arg(seconds(*summary.medianMillis));
        else if (session.options().secondsPerQuestion > 0)
            lines << tr("No question was answered in time.");
        if (summary.unanswered > 0)
            lines << tr("%n question(s) unanswered: the time ran out.", nullptr,
                        summary.unanswered);
    }
    return lines;
}

// On the path: how far each attitude asked is from learnt, and why not yet.
QStringList SummaryPage::pathLines(const Session &session, const Summary &summary) const
{
    QStringList lines;
    // Path progress is shown only in adaptive order, and only when the session has a path.
    if (const Mastery *path = session.path(); path && session.options().order == Order::Adaptive) {
        // A list, not a set, keeps each level and attitude pair in the order it was first asked.
        // The contains check leaves out repeats.
        QList<std::pair<int, int>> asked; // level and attitude, in the order first asked
        for (const Answer &answer : summary.answers)
            if (!asked.contains(std::pair{ answer.level, answer.asked }))
                asked.append({ answer.level, answer.asked });
        for (const auto &[level, attitude] : asked) {
            const CategoryFigures category =
                    path->figures(level, session.options().kind).categories[size_t(attitude)];
            const QString name = capitalised(attitudes::describe(attitudes::attitudeAt(attitude)));
            // A mastered category is simply "learnt". Any other state is put into words by
            // progressInWords, using the path's retireAfter rule.
            lines << (category.state == CategoryState::Mastered
                              ? tr("Level %1, %2: learnt.").arg(level).arg(name)
                              : tr("Level %1, %2: %3.")
                                        .arg(level)
                                        .arg(name,
                                             progressInWords(category, path->rules().retireAfter)));
        }
    }
    return lines;
}

// A row per answer: the attitude shown, the answer given, each axis, the time.
void SummaryPage::fillTable(const Summary &summary)
{
    m_table->setRowCount(int(summary.answers.size()));
    for (int row = 0; row < summary.answers.size(); ++row) {
        const Answer &answer = summary.answers[row];
        // Colour is set only when a verdict is passed; an empty optional leaves the default ink.
        const auto cell = [&](int column, const QString &text, std::optional<bool> right = {}) {
            auto *item = new QTableWidgetItem(text);
            if (right)
                item->setForeground(QColor::fromRgb(*right ? rightColour : wrongColour));
            m_table->setItem(row, column, item);
        };
        cell(0, capitalised(attitudes::describe(attitudes::attitudeAt(answer.asked))));
        // With no attitude given, the time ran out, and that text stands in for the answer.
        QString given = answer.answered ? capitalised(attitudes::describe(*answer.answered))
                                        : tr("◷ unanswered: the time ran out");
        // Here chosen names the instrument picked. Both axis columns show a dash, and the time is
        // filled before moving to the next row.
        if (picksInstrument(answer.kind)) {
            // An instrument picked reads neither axis: right or wrong whole.
            if (answer.chosen)
                cell(1,
                     (answer.right() ? tr("✓ %1") : tr("✗ %1"))
                             .arg(capitalised(instrumentName(*answer.chosen))),
                     answer.right());
            else
                cell(1, given);
            cell(2, tr("—"));
            cell(3, tr("—"));
            cell(4, answer.timedOut() ? tr("time up") : seconds(answer.millis));
            continue;
        }
        // chosen is zero-based and shown from 1, so 0 reads "choice 1: …".
        if (answer.chosen)
            given = tr("choice %1: %2").arg(*answer.chosen + 1).arg(given);
        if (answer.rollReversed)
            given += tr(" (bank reversed)");
        cell(1, given);
        cell(2, answer.verdict.pitchRight ? tr("✓ right") : tr("✗ wrong"),
             answer.verdict.pitchRight);
        cell(3, answer.verdict.bankRight ? tr("✓ right") : tr("✗ wrong"), answer.verdict.bankRight);
        cell(4, answer.timedOut() ? tr("time up") : seconds(answer.millis));
    }
    // With no answers the table is hidden; with answers it is shown again.
    m_table->setVisible(!summary.answers.isEmpty());
}

void SummaryPage::showResultToWrite(bool shown)
{
    // Only the button's visibility changes; its click was connected once in the constructor.
    m_writeResult->setVisible(shown);
}

} // namespace trainer
