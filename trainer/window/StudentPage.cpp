// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "StudentPage.h"
#include "ClassPageParts.h"
#include "ClassReport.h"
#include "Wording.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace trainer {

namespace {

// One gap is shared by the vertical stack of sections and the side-by-side pair, so both spacings
// stay equal.
constexpr int sectionGap = 12;
// A fixed dark ink for coloured percent cells, so the text reads against the background from
// ClassReport::colourOf whatever the palette's own text colour is.
const QColor cellInk(0x20, 0x20, 0x20);

// Rounds to a whole number in the user's locale, so 66.67 gives "67 %". The translated pattern
// lets a language place the sign differently.
QString percentText(double percent)
{
    return StudentPage::tr("%1 %").arg(QLocale().toString(percent, 'f', 0));
}

// Vertical centring is always added to the horizontal alignment the caller asks for. The item has
// no owner until setItem hands it to a table.
QTableWidgetItem *item(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    return cell;
}

// Right-aligned, with a background picked from the percent and the fixed ink on top. fillResults
// later replaces the text but keeps the colours.
QTableWidgetItem *percentItem(double percent)
{
    auto *cell = item(percentText(percent), Qt::AlignRight);
    cell->setBackground(ClassReport::colourOf(percent));
    cell->setForeground(cellInk);
    return cell;
}

// With a vertical policy of Maximum, a box never grows past its size hint.
QGroupBox *section(const QString &title, QWidget *content)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(content);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum); // the page's spare below
    return box;
}

// Row numbers are hidden. Columns take their content's width, the last takes what is left, and a
// horizontal scroll bar appears only when the columns are wider than the view.
QTableWidget *recordTable(const char *name, const QString &accessibleName,
                          const QStringList &headers)
{
    QTableWidget *table = fittedTable(name, accessibleName, headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return table;
}

QString dayText(const QDate &day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
}

} // namespace

StudentPage::StudentPage(QWidget *parent) : QWidget(parent)
{
    setObjectName("studentPage");
    m_name = pageHeading({});
    m_name->setObjectName("studentName");
    m_summary = new QLabel;
    m_summary->setObjectName("studentSummary");
    m_summary->setWordWrap(true);

    m_results =
            recordTable("studentResults", tr("Each result, oldest first"),
                        { tr("Finished"), tr("Assignment"), tr("Kind"), tr("Level"), tr("Attempt"),
                          tr("Right"), tr("Time taken"), tr("Median"), tr("Result") });
    // In the results table the title column takes the spare width instead, so the Result column
    // keeps the width of its verdict.
    m_results->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_results->horizontalHeader()->setStretchLastSection(false);
    m_kinds = recordTable("studentKinds", tr("Answers by kind and level"),
                          { tr("Kind"), tr("Level"), tr("Answers"), tr("Right"), tr("Median") });
    m_weeks = recordTable("studentWeeks", tr("Progress by week, per kind and level"),
                          { tr("Week of"), tr("Kind"), tr("Level"), tr("Answers"), tr("Right") });

    auto *content = new QWidget;
    auto *sections = new QVBoxLayout(content);
    sections->setContentsMargins(QMargins());
    sections->setSpacing(sectionGap);
    sections->addWidget(section(tr("Results"), m_results));
    auto *pair = new QHBoxLayout;
    pair->setSpacing(sectionGap);
    // Both tables get equal stretch and are aligned to the top, so the shorter one is not pulled
    // down to match the taller one.
    pair->addWidget(section(tr("By kind and level"), m_kinds), 1, Qt::AlignTop);
    pair->addWidget(section(tr("By week"), m_weeks), 1, Qt::AlignTop);
    sections->addLayout(pair);
    // When the sections are shorter than the scroll area, this stretch takes up the rest of the
    // height below them.
    sections->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName("studentScroll");
    scroll->setWidget(content);
    // Resizable, so the content follows the viewport's width and only scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *back = new QPushButton(tr("Back to the c&lass"));
    back->setObjectName("studentBack");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_summary);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // The Back button and Escape only emit closed; hiding the page is left to whoever listens.
    connect(back, &QPushButton::clicked, this, &StudentPage::closed);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &StudentPage::closed);
}

void StudentPage::showStudent(const QString &student, const QList<ResultRecord> &results,
                              const QList<KindLevelFigures> &kinds, const QList<WeekFigures> &weeks)
{
    // Polishing first gives the widget its style and font before fitHeight sizes the filled
    // tables.
    ensurePolished();
    m_student = student;
    m_name->setText(student);
    // The summary's percent pools every question set rather than averaging each result's percent.
    // For example, 8 of 10 and 2 of 30 give 10 of 40, which is 25 %, not the mean of 80 % and 7 %.
    int right = 0, set = 0;
    for (const ResultRecord &result : results) {
        right += result.allRight;
        set += result.length;
    }
    QString summary = tr("%n result(s)", nullptr, int(results.size()));
    // The date range takes the first and last results as they are passed, so it runs oldest to
    // newest only when the caller orders them that way. The set > 0 test shows 0 % instead of
    // dividing by zero when every length is 0.
    if (!results.isEmpty())
        summary += QStringLiteral(" · ")
                + tr("%1 right on both axes of the questions set, from %2 to %3")
                          .arg(percentText(set > 0 ? 100.0 * right / set : 0),
                               dayText(results.front().finished.toLocalTime().date()),
                               dayText(results.back().finished.toLocalTime().date()));
    m_summary->setText(summary);
    fillResults(results);
    fillKinds(kinds);
    fillWeeks(weeks);
}

void StudentPage::fillResults(const QList<ResultRecord> &results)
{
    // Setting the row count drops the rows left by a previous student, and setItem replaces the
    // items in the rows that remain.
    m_results->setRowCount(int(results.size()));
    for (int row = 0; row < results.size(); ++row) {
        const ResultRecord &result = results[row];
        m_results->setItem(
                row, 0,
                item(QLocale().toString(result.finished.toLocalTime(), QLocale::ShortFormat)));
        m_results->setItem(row, 1, item(result.title));
        m_results->setItem(row, 2, item(nameOf(result.kind)));
        m_results->setItem(row, 3, item(QLocale().toString(result.level), Qt::AlignRight));
        m_results->setItem(row, 4, item(QLocale().toString(result.attempt), Qt::AlignRight));
        // The score keeps percentItem's colour, but its text becomes, for example, "7 of 10 · 70
        // %".
        auto *score = percentItem(result.percent());
        score->setText(tr("%1 of %2 · %3")
                               .arg(QLocale().toString(result.allRight),
                                    QLocale().toString(result.length),
                                    percentText(result.percent())));
        m_results->setItem(row, 5, score);
        m_results->setItem(row, 6, item(seconds(result.answeringMillis), Qt::AlignRight));
        // A result with no median shows a dash rather than a time.
        m_results->setItem(
                row, 7,
                item(result.medianMillis ? seconds(*result.medianMillis) : QStringLiteral("–"),
                     Qt::AlignRight));
        // The ✓ and ✗ carry the verdict alongside the colour, so it is not told by colour alone.
        auto *verdict = item(result.passed ? tr("✓ passed") : tr("✗ failed"));
        verdict->setForeground(QColor::fromRgb(result.passed ? rightColour : wrongColour));
        m_results->setItem(row, 8, verdict);
    }
    // The height is fitted only after every row is filled.
    fitHeight(m_results);
}

void StudentPage::fillKinds(const QList<KindLevelFigures> &kinds)
{
    m_kinds->setRowCount(int(kinds.size()));
    for (int row = 0; row < kinds.size(); ++row) {
        const KindLevelFigures &kind = kinds[row];
        m_kinds->setItem(row, 0, item(nameOf(kind.kind)));
        m_kinds->setItem(row, 1, item(QLocale().toString(kind.level), Qt::AlignRight));
        m_kinds->setItem(row, 2, item(QLocale().toString(kind.figures.answers), Qt::AlignRight));
        // Figures without a percent show 0 % and take the colour for 0.
        m_kinds->setItem(row, 3, percentItem(kind.figures.percent().value_or(0)));
        m_kinds->setItem(row, 4,
                         item(kind.figures.medianMillis ? seconds(*kind.figures.medianMillis)
                                                        : QStringLiteral("–"),
                              Qt::AlignRight));
    }
    fitHeight(m_kinds);
}

void StudentPage::fillWeeks(const QList<WeekFigures> &weeks)
{
    m_weeks->setRowCount(int(weeks.size()));
    for (int row = 0; row < weeks.size(); ++row) {
        const WeekFigures &week = weeks[row];
        // Each week is labelled with the date of its Monday, in the locale's short format.
        m_weeks->setItem(row, 0, item(dayText(week.monday)));
        m_weeks->setItem(row, 1, item(nameOf(week.kind)));
        m_weeks->setItem(row, 2, item(QLocale().toString(week.level), Qt::AlignRight));
        m_weeks->setItem(row, 3, item(QLocale().toString(week.answers), Qt::AlignRight));
        m_weeks->setItem(row, 4, percentItem(week.percent()));
    }
    fitHeight(m_weeks);
}

} // namespace trainer
