// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "QuestionPage.h"
#include "Accessibility.h"
#include "TImage.h"
#include "Wording.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace trainer {

namespace {

// A resize settles before the pictures are drawn again: a window dragged to a new size
// draws them once, not at every step.
constexpr int redrawAfterMillis = 120;

} // namespace

// A single-shot timer that each resize of a watched picture restarts, so it fires 120 ms after the
// last one; it emits resized only if some picture still shows at another size than it was drawn
// at.
QuestionPage::QuestionPage(QWidget *parent) : QWidget(parent), m_redraw(new QTimer(this))
{
    m_redraw->setSingleShot(true);
    m_redraw->setInterval(redrawAfterMillis);
    connect(m_redraw, &QTimer::timeout, this, [this] {
        if (drawnAtAnotherSize())
            emit resized();
    });
}

// The stage takes all spare height (stretch 1); answers, the cue panel, the level learnt, the keys
// help and the buttons stack below it in that order.
void QuestionPage::lay(QWidget *stage, const QList<QWidget *> &answers)
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildTop());
    layout->addWidget(stage, 1);
    for (QWidget *answer : answers)
        layout->addWidget(answer);
    layout->addWidget(buildCues());
    // m_levelLearnt and m_keysHelp are created inside buildCues, so they can be added only after
    // that call.
    layout->addWidget(m_levelLearnt);
    layout->addWidget(m_keysHelp);
    layout->addLayout(buildButtons());
}

// The question's number, its clock and the score.
QLayout *QuestionPage::buildTop()
{
    m_progress = new QLabel;
    m_progress->setObjectName("progress");
    m_score = new QLabel;
    m_score->setObjectName("score");
    m_countdown = new QLabel;
    m_countdown->setObjectName("countdown");
    m_countdownBar = new QProgressBar;
    m_countdownBar->setObjectName("countdownBar");
    m_countdownBar->setTextVisible(false);
    m_countdownBar->setAccessibleName(tr("Time left"));
    auto *row = new QHBoxLayout;
    row->addWidget(m_progress);
    row->addStretch();
    row->addWidget(m_countdown);
    row->addWidget(m_countdownBar);
    row->addStretch();
    row->addWidget(m_score);
    return row;
}

// What shows the attitude, set apart in a panel of its own, its room kept; the level learnt
// and the keys.
QWidget *QuestionPage::buildCues()
{
    const QFont bold = boldFont(); // the verdicts and the cues stand out
    m_cues = new QLabel;
    m_cues->setObjectName("cues");
    m_cues->setWordWrap(true);
    m_cues->setFrameShape(QFrame::StyledPanel);
    m_cues->setMargin(6);
    m_cues->setAutoFillBackground(true);
    m_cues->setBackgroundRole(QPalette::AlternateBase);
    m_cues->setFont(bold);
    // Two cue lines, each of which may wrap once at a narrow width.
    m_cues->setMinimumHeight(4 * QFontMetrics(bold).lineSpacing() + 2 * 6 + 4);
    // Shown only with a cue to read; its room stays, so that nothing moves.
    keepRoom(m_cues);
    m_cues->hide();

    m_levelLearnt = new QLabel;
    m_levelLearnt->setObjectName("levelLearnt");
    m_levelLearnt->setFont(bold);
    m_levelLearnt->setWordWrap(true);
    m_levelLearnt->hide();
    m_keysHelp = new QLabel;
    m_keysHelp->setObjectName("keysHelp");
    m_keysHelp->setWordWrap(true);
    // Only the cue panel is returned; lay adds the other two labels itself.
    return m_cues;
}

QLayout *QuestionPage::buildButtons()
{
    m_time = new QLabel;
    m_time->setObjectName("answerTime");
    m_finalAnswer = new QPushButton(tr("&Final Answer"));
    m_finalAnswer->setObjectName("finalAnswer");
    m_next = new QPushButton(tr("&Next"));
    m_next->setObjectName("next");
    auto *end = new QPushButton(tr("&End session"));
    end->setObjectName("end");
    connect(m_finalAnswer, &QPushButton::clicked, this, &QuestionPage::finalAnswer);
    connect(m_next, &QPushButton::clicked, this, &QuestionPage::nextRequested);
    connect(end, &QPushButton::clicked, this, &QuestionPage::endRequested);
    // Return and keypad Enter do the same thing: one key gives the answer while Final Answer is
    // enabled, and then moves on once Next is.
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }) {
        auto *enter = new QShortcut(key, this);
        connect(enter, &QShortcut::activated, this, [this] {
            if (m_finalAnswer->isEnabled())
                m_finalAnswer->click();
            else if (m_next->isEnabled())
                m_next->click();
        });
    }
    auto *row = new QHBoxLayout;
    row->addWidget(end);
    row->addStretch();
    row->addWidget(m_time);
    row->addWidget(m_finalAnswer);
    row->addWidget(m_next);
    return row;
}

QFont QuestionPage::boldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

void QuestionPage::setVerdict(QLabel *label, const QString &text, bool right)
{
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(right ? rightColour : wrongColour));
    label->setPalette(palette);
}

void QuestionPage::keepRoom(QWidget *widget)
{
    QSizePolicy kept = widget->sizePolicy();
    // A hidden widget normally gives up its space; keeping it stops the layout from moving when
    // the widget shows again.
    kept.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(kept);
}

void QuestionPage::watchSize(picture::TImage *picture)
{
    // Pictures stay watched for the page's lifetime; each one's resize events reach eventFilter.
    m_watched << picture;
    picture->installEventFilter(this);
}

bool QuestionPage::eventFilter(QObject *watched, QEvent *event)
{
    // Restarting a running timer puts its timeout back to the full interval, so a drag resize
    // waits until it stops.
    if (event->type() == QEvent::Resize && m_watched.contains(watched))
        m_redraw->start();
    return QWidget::eventFilter(watched, event);
}

bool QuestionPage::drawnAtAnotherSize() const
{
    return std::any_of(m_watched.begin(), m_watched.end(), [](const picture::TImage *image) {
        // The label's size in device pixels: 400 × 376 at a ratio of 1.5 gives 600 × 564, which is
        // compared with the picture's pixel size. Hidden labels and labels without a picture never
        // count.
        const QSize shown = (QSizeF(image->size()) * image->devicePixelRatioF()).toSize();
        return image->isVisible() && !image->picture().isNull() && image->picture().size() != shown;
    });
}

void QuestionPage::showRedrawn(const Shown &shown)
{
    // A redraw that arrives after another question is on show belongs to the old one and is
    // dropped.
    if (!(shown.question == m_shown.question))
        return;
    m_shown = shown;
    replacePictures(shown);
}

void QuestionPage::showQuestion(const QString &progress, const QString &score, bool scoreShown,
                                qint64 timeLimitMillis, const Shown &shown)
{
    // m_shown is set before the subclass hooks run. prepareFor lays out the page before showAsked,
    // so pictureSize reports the sizes actually shown.
    m_shown = shown;
    clearAnswers();
    showCues({});
    m_time->clear();
    m_levelLearnt->clear();
    m_levelLearnt->hide();
    prepareFor(shown.question.kind);
    showAsked(shown);
    // Final Answer waits for a complete choice (choiceMade), and Next waits for feedback or
    // showLeftOut.
    m_finalAnswer->setEnabled(false);
    m_next->setEnabled(false);
    m_progress->setText(progress);
    m_score->setText(score);
    m_score->setVisible(scoreShown);
    const bool timed = timeLimitMillis > 0;
    m_countdown->setVisible(timed);
    m_countdownBar->setVisible(timed);
    if (timed)
        m_countdownBar->setRange(0, int(timeLimitMillis));
    m_answering = true;
    firstAnswer()->setFocus();
}

void QuestionPage::showCues(const QStringList &cues)
{
    m_cues->setText(cues.join(u'\n'));
    m_cues->setVisible(!cues.isEmpty());
}

void QuestionPage::showLeftOut(const QString &why)
{
    // With nothing to answer, the choices lock and Next is the only way on.
    lockAnswers();
    showNothing();
    showCues({ why });
    m_next->setEnabled(true);
    m_next->setFocus();
    accessibility::announce(announcer(), why);
}

void QuestionPage::showTimeLeft(qint64 millis)
{
    m_countdown->setText(tr("%1 left").arg(secondsLeft(millis)));
    // The bar moves a pixel at a time: every change is an event for a screen reader as well,
    // ten a second on a long exam's clock otherwise.
    const int step = std::max(1, m_countdownBar->maximum() / std::max(1, m_countdownBar->width()));
    const int shown = int(millis) + step - 1;
    m_countdownBar->setValue(std::min(m_countdownBar->maximum(), shown - shown % step));
}

void QuestionPage::choose(QButtonGroup *group, int value)
{
    // Keys are ignored while the page is hidden or after the answer is taken, and a disabled
    // button cannot be chosen.
    if (!isVisible() || !m_answering)
        return;
    QAbstractButton *button = group->button(value);
    if (!button->isEnabled())
        return;
    button->setChecked(true);
    button->setFocus();
    choiceMade();
}

void QuestionPage::choiceMade()
{
    // Called after every change of choice, so Final Answer is enabled exactly while a complete
    // answer is awaited.
    m_finalAnswer->setEnabled(m_answering && answerComplete());
}

void QuestionPage::finalAnswer()
{
    // Rechecked here because the shortcut and the button both lead to this point.
    if (m_answering && answerComplete())
        giveAnswer();
}

void QuestionPage::lockAnswers()
{
    // Clearing m_answering first makes choose, choiceMade and finalAnswer ignore anything that
    // arrives after this.
    m_answering = false;
    m_finalAnswer->setEnabled(false);
    for (QAbstractButton *button : answerButtons())
        button->setEnabled(false);
}

void QuestionPage::showLevelLearnt(int level, int goesOnAt)
{
    // When goesOnAt equals level there is no further level, and only the short message is shown.
    m_levelLearnt->setText(goesOnAt != level
                                   ? tr("Level %1 learnt! The session goes on at level %2.")
                                             .arg(level)
                                             .arg(goesOnAt)
                                   : tr("Level %1 learnt!").arg(level));
    m_levelLearnt->show();
    accessibility::announce(m_levelLearnt, m_levelLearnt->text());
}

// Pages that show no picture of the answer keep this empty default.
void QuestionPage::showAnswered(const QImage &, const CueMarks &, const Angles &) { }

void QuestionPage::showFeedback(const Answer &answer, const QString &score, qint64 targetMillis)
{
    m_score->setText(score);
    // A timed-out answer has no time to show, so the previous text, cleared in showQuestion, stays
    // empty.
    if (!answer.timedOut())
        m_time->setText(answerTimeOf(answer.millis, targetMillis));
    Said said = feedbackOn(answer);
    showCues(said.cues);
    // The spoken text is the verdict words, then the cues, then any contrast caption, joined by
    // spaces.
    said.heard << said.cues;
    const QString contrast = contrastHeard();
    if (!contrast.isEmpty())
        said.heard << contrast;
    m_next->setEnabled(true);
    m_next->setFocus();
    // Spoken after the focus has moved, in words rather than marks.
    accessibility::announce(announcer(), said.heard.join(u' '));
}

} // namespace trainer
