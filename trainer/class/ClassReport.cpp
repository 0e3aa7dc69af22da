// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassReport.h"

#include "Cues.h"
#include "Questions.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

namespace trainer {

namespace {

using attitudes::attitudeCount;

// These are page units, the same as pageWidth and pageHeight; paintPage scales them to the device.
constexpr double margin = 40;
constexpr double contentWidth = ClassReport::pageWidth - 2 * margin;
// This is the lowest y a block may end at before take() moves it to a new page.
constexpr double bottom = ClassReport::pageHeight - margin;

// Text sizes in points of the page.
constexpr int titleSize = 20;
constexpr int headingSize = 13;
constexpr int textSize = 9;
constexpr int cellSize = 8;
constexpr int smallSize = 7;

constexpr double titleHeight = 30;
constexpr double nameLineHeight = 11; // a wrapped name's lines, at the text's size
// It is the height of a one-line block, and of a table row's first line.
constexpr double lineHeight = 14;
constexpr double headingHeight = 24;
constexpr double sectionGap = 16;

// The grid: a column of names, one per attitude and one for all of them.
constexpr double nameWidth = 110;
// The extra column, the last one, holds the figures over all attitudes.
constexpr int gridColumns = attitudeCount + 1;
// The width left after the name column is shared equally among the attitude columns and the "All"
// column.
constexpr double cellWidth = (contentWidth - nameWidth) / gridColumns;
constexpr double cellHeight = 28;
constexpr double gridHeaderHeight = 18;
// Each coloured fill is inset by this on every side, which leaves a thin white seam between
// neighbouring cells.
constexpr double cellGap = 1.5;
constexpr double legendStep = 20; // percent between the legend's swatches
// The legend's six swatches, for 0 to 100 in steps of 20, take 6 × 36 = 216 units, starting where
// the cells start.
constexpr double swatchWidth = 36;

// The pass table's columns, from the left.
constexpr double passStudentAt = 230;
// A column's width is the next column's start minus its own start; passTable leaves 6 units of it
// empty.
constexpr double passAttemptsAt = 360;
constexpr double passBestAt = 420;
constexpr double passVerdictAt = 470;

// The weeks: a column of kinds and levels, then a column per week.
constexpr double weekNameWidth = 150;
// Weeks beyond eight go into further bands below, each band repeating every row.
constexpr int weeksPerBand = 8;
constexpr double weekCellWidth = (contentWidth - weekNameWidth) / weeksPerBand;
constexpr double weekRowHeight = 18;

// The pixels a PDF page is drawn at: 300 per inch, for crisp edges when printed.
constexpr int pdfResolution = 300;

const QColor ink(0x20, 0x20, 0x20);
const QColor faint(0x6a, 0x6a, 0x6a);
const QColor rule(0xc8, 0xc8, 0xc8);
const QColor noAnswers(0xec, 0xec, 0xec);
const QColor passedInk(0x1b, 0x6e, 0x2a);
const QColor failedInk(0xa8, 0x1c, 0x1c);

// The hue of a cell from 0 % right (red) to 100 % (green), pale so that its text reads.
constexpr double greenHue = 1.0 / 3;
// Only the hue varies with the percent; saturation and value are fixed and pale so that ink text
// stays readable.
constexpr double cellSaturation = 0.45;
constexpr double cellValue = 0.97;

// setPixelSize gives sizes in page units. Text then scales with the painter in paintPage exactly
// as the boxes do, on screen and in the PDF alike.
QFont fontOf(int size, bool bold = false)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Seconds use the locale's decimal sign with one decimal; 2340 ms gives "2.3 s". The result is
// empty when there is no median.
QString secondsText(const std::optional<qint64> &millis)
{
    return millis ? ClassReport::tr("%1 s").arg(QLocale().toString(*millis / 1000.0, 'f', 1))
                  : QString();
}

// There are no decimals: 66.7 is shown as "67 %".
QString percentText(double percent)
{
    return ClassReport::tr("%1 %").arg(QLocale().toString(percent, 'f', 0));
}

// Places blocks down the pages and hands out the painter only on the page being painted.
class Pages
{
public:
    // The whole report is laid out on every call, and the painter is handed out only while the
    // wanted page is current. With wanted −1 nothing is painted, and the pass only counts the
    // pages.
    Pages(QPainter *painter, int wanted) : m_painter(painter), m_wanted(wanted) { }

    // The top of a block of this height, on a new page when it does not fit on this one.
    double take(double height)
    {
        // A break happens only when the block overflows and the page is not already at its top. A
        // block taller than a page is therefore placed once at the top rather than pushed on
        // forever.
        broke = m_y + height > bottom && m_y > margin;
        if (broke) {
            ++m_page;
            m_y = margin;
        }
        const double top = m_y;
        m_y += height;
        return top;
    }
    // The top of a table's row; on a new page, the table's header comes first.
    double takeRow(double height, const std::function<void()> &header)
    {
        // If the row broke onto a new page, its height is given back so the header's take() lands
        // at the top margin, and the row is then taken again below the header.
        const double top = take(height);
        if (!broke)
            return top;
        m_y -= height;
        header();
        return take(height);
    }
    void skip(double height) { m_y += height; }
    // Every drawing helper accepts a null painter and does nothing with it. That lets the same
    // layout code both count the pages and paint one of them.
    QPainter *painter() const { return m_page == m_wanted ? m_painter : nullptr; }
    // Pages are numbered from 0, so the count is the current page plus one.
    int count() const { return m_page + 1; }

    bool broke = false; // the last take() began a new page

private:
    QPainter *m_painter;
    int m_wanted;
    int m_page = 0;
    double m_y = margin;
};

// Text is drawn as one line and cut at the right with an ellipsis to fit the box. With a null
// painter, this does nothing.
void text(QPainter *painter, const QRectF &box, const QString &words, const QFont &font,
          const QColor &colour, int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    if (!painter)
        return;
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawText(box, flags | Qt::TextSingleLine,
                      QFontMetricsF(font).elidedText(words, Qt::ElideRight, box.width()));
}

// Lines of words, each within the width: as many as the words need.
void lines(QPainter *painter, const QRectF &box, const QStringList &words, const QFont &font,
           const QColor &colour, double step)
{
    // The box gives the left edge, width and first line's top; each next string sits step units
    // lower.
    for (qsizetype i = 0; i < words.size(); ++i)
        text(painter, QRectF(box.left(), box.top() + i * step, box.width(), step), words[i], font,
             colour);
}

// The gap is added without a page check. If the heading then breaks to a new page, it starts at
// the top margin and the gap is lost there.
void heading(Pages &pages, const QString &words)
{
    pages.skip(sectionGap);
    const double top = pages.take(headingHeight);
    text(pages.painter(), QRectF(margin, top, contentWidth, headingHeight), words,
         fontOf(headingSize, true), ink);
}

// This is drawn above the first row, and again at the top of every page the grid runs onto,
// through takeRow.
void gridHeader(Pages &pages)
{
    const double top = pages.take(gridHeaderHeight);
    QPainter *painter = pages.painter();
    const QFont font = fontOf(smallSize, true);
    text(painter, QRectF(margin, top, nameWidth, gridHeaderHeight), ClassReport::tr("Student"),
         font, faint);
    for (int column = 0; column < gridColumns; ++column) {
        const QString name =
                column < attitudeCount ? attitudes::codeAt(column) : ClassReport::tr("All");
        text(painter,
             QRectF(margin + nameWidth + column * cellWidth, top, cellWidth, gridHeaderHeight),
             name, font, faint, Qt::AlignCenter);
    }
}

// An empty percent means no answers. Such a cell is grey with a dash; otherwise the upper half
// shows the percent in bold and the lower half the median seconds.
void cell(QPainter *painter, const QRectF &box, const AttitudeFigures &figures)
{
    if (!painter)
        return;
    const auto percent = figures.percent();
    painter->fillRect(box.adjusted(cellGap, cellGap, -cellGap, -cellGap),
                      percent ? ClassReport::colourOf(*percent) : noAnswers);
    if (!percent) {
        text(painter, box, QStringLiteral("\u2013"), fontOf(cellSize), faint, Qt::AlignCenter);
        return;
    }
    const QRectF upper(box.left(), box.top() + 2, box.width(), box.height() / 2 - 1);
    const QRectF lower(box.left(), box.center().y(), box.width(), box.height() / 2 - 2);
    text(painter, upper, percentText(*percent), fontOf(cellSize, true), ink, Qt::AlignCenter);
    text(painter, lower, secondsText(figures.medianMillis), fontOf(smallSize), ink,
         Qt::AlignCenter);
}

// A row is as tall as the student's wrapped name needs, but never shorter than a cell. The cells
// and the name are centred vertically in it.
void grid(Pages &pages, const QList<StudentFigures> &students)
{
    heading(pages, ClassReport::tr("Students by attitude"));
    double top = pages.take(lineHeight);
    text(pages.painter(), QRectF(margin, top, contentWidth, lineHeight),
         ClassReport::tr("Right on both axes, and the median time to answer. NU, NL, ND: nose up, "
                         "level, down; TL, WL, TR: turning left, wings level, turning right."),
         fontOf(smallSize), faint);
    gridHeader(pages);
    for (const StudentFigures &student : students) {
        // The name whole, on as many lines as it takes.
        const QStringList name =
                ClassReport::wrappedLines(student.student, fontOf(textSize), nameWidth - 4);
        // A name wrapped to 3 lines needs 3 × 11 + 4 = 37 units, taller than the 28 of a cell, so
        // the row grows to 37.
        const double height = std::max(cellHeight, name.size() * nameLineHeight + 4);
        top = pages.takeRow(height, [&] { gridHeader(pages); });
        QPainter *painter = pages.painter();
        // The block of name lines is centred in the row: the top is offset by half of what the
        // lines leave free.
        lines(painter,
              QRectF(margin, top + (height - name.size() * nameLineHeight) / 2, nameWidth - 4,
                     nameLineHeight),
              name, fontOf(textSize), ink, nameLineHeight);
        // Columns below attitudeCount take that attitude's figures, and the last column takes the
        // figures over all of them.
        for (int column = 0; column < gridColumns; ++column)
            cell(painter,
                 QRectF(margin + nameWidth + column * cellWidth, top + (height - cellHeight) / 2,
                        cellWidth, cellHeight),
                 column < attitudeCount ? student.attitudes[size_t(column)] : student.all);
    }
    // The colour scale, so that a printed page needs no screen.
    top = pages.take(lineHeight + 4);
    QPainter *painter = pages.painter();
    // Steps 0 to 5 give 0, 20, 40, 60, 80 and 100 %, each swatch filled with the colour colourOf
    // gives that percent.
    for (int step = 0; step * legendStep <= 100; ++step) {
        const QRectF swatch(margin + nameWidth + step * swatchWidth, top + 4, swatchWidth,
                            lineHeight);
        if (painter)
            painter->fillRect(swatch.adjusted(cellGap, 0, -cellGap, 0),
                              ClassReport::colourOf(step * legendStep));
        text(painter, swatch, percentText(step * legendStep), fontOf(smallSize), ink,
             Qt::AlignCenter);
    }
}

// Attitudes are listed in the order given, numbered from 1. An attitude without a percent is
// shown, and coloured, as 0 %.
void weakest(Pages &pages, const QList<RankedAttitude> &ranked)
{
    heading(pages, ClassReport::tr("The class's weakest attitudes"));
    if (ranked.isEmpty()) {
        const double top = pages.take(lineHeight);
        text(pages.painter(), QRectF(margin, top, contentWidth, lineHeight),
             ClassReport::tr("No answers yet."), fontOf(textSize), faint);
    }
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        const AttitudeFigures &figures = ranked[i].figures;
        const double top = pages.take(lineHeight);
        // %n picks the plural from the answer count, and %1 to %4 take the rank, the description,
        // the code and the percent in turn.
        QString line =
                ClassReport::tr("%1. %2 (%3): %4 right of %n answer(s)", nullptr, figures.answers)
                        .arg(i + 1)
                        .arg(attitudes::describe(attitudes::attitudeAt(ranked[i].attitude)),
                             attitudes::codeAt(ranked[i].attitude),
                             percentText(figures.percent().value_or(0)));
        if (figures.medianMillis)
            line += ClassReport::tr(", median %1").arg(secondsText(figures.medianMillis));
        QPainter *painter = pages.painter();
        // fillRect needs the null check that text() makes for itself.
        if (painter)
            painter->fillRect(QRectF(margin, top + 3, 8, lineHeight - 6),
                              ClassReport::colourOf(figures.percent().value_or(0)));
        text(painter, QRectF(margin + 14, top, contentWidth - 14, lineHeight), line,
             fontOf(textSize), ink);
    }
}

// The array holds six edges for five columns, the last edge being the right margin. Only the title
// and student columns wrap; the others are single lines that text() shortens if they are too wide.
void passTable(Pages &pages, const QList<PassFigures> &passes)
{
    heading(pages, ClassReport::tr("Pass or fail per assignment"));
    if (passes.isEmpty()) {
        const double top = pages.take(lineHeight);
        text(pages.painter(), QRectF(margin, top, contentWidth, lineHeight),
             ClassReport::tr("No results yet."), fontOf(textSize), faint);
        return;
    }
    const std::array<double, 6> at{ margin,     passStudentAt, passAttemptsAt,
                                    passBestAt, passVerdictAt, margin + contentWidth };
    // The title and the name whole, wrapped to their columns; the row as tall as they are.
    const auto wrapped = [&](const std::array<QString, 5> &cells, const QFont &font) {
        std::array<QStringList, 5> words;
        for (size_t i = 0; i < cells.size(); ++i)
            words[i] = i < 2 ? ClassReport::wrappedLines(cells[i], font, at[i + 1] - at[i] - 6)
                             : QStringList{ cells[i] };
        return words;
    };
    const auto draw = [&](const std::array<QStringList, 5> &cells, const QFont &font,
                          const QColor &verdictInk, const std::function<void()> &header) {
        // A row is as tall as its tallest cell: one full line, plus 11 for each further wrapped
        // line. A title in 2 lines gives 14 + 11 = 25.
        qsizetype most = 1;
        for (const QStringList &cell : cells)
            most = std::max(most, cell.size());
        const double height = lineHeight + (most - 1) * nameLineHeight;
        // The header row itself passes an empty function and is placed with a plain take(). Body
        // rows pass the header, so it is repeated at the top of any page they break onto.
        const double top = header ? pages.takeRow(height, header) : pages.take(height);
        QPainter *painter = pages.painter();
        for (size_t i = 0; i < cells.size(); ++i)
            lines(painter, QRectF(at[i], top, at[i + 1] - at[i] - 6, lineHeight), cells[i], font,
                  i + 1 == cells.size() ? verdictInk : ink, nameLineHeight);
        if (painter) {
            painter->setPen(rule);
            painter->drawLine(QPointF(margin, top + height),
                              QPointF(margin + contentWidth, top + height));
        }
    };
    const auto header = [&] {
        const QFont font = fontOf(smallSize, true);
        draw(wrapped({ ClassReport::tr("Assignment"), ClassReport::tr("Student"),
                       ClassReport::tr("Attempts"), ClassReport::tr("Best"),
                       ClassReport::tr("Result") },
                     font),
             font, faint, {});
    };
    header();
    for (const PassFigures &pass : passes) {
        // A failed row is set in bold.
        const QFont font = fontOf(textSize, !pass.passed);
        draw(wrapped({ pass.title, pass.student, QLocale().toString(pass.attempts),
                       percentText(pass.bestPercent),
                       pass.passed ? ClassReport::tr("passed") : ClassReport::tr("failed") },
                     font),
             font, pass.passed ? passedInk : failedInk, header);
    }
}

// The weeks in bands of columns across the page, a row per kind and level.
void weekTable(Pages &pages, const QList<WeekFigures> &figures)
{
    heading(pages, ClassReport::tr("Progress by week, per kind and level"));
    const WeekTable table = WeekTable::of(figures);
    double top = pages.take(lineHeight);
    text(pages.painter(), QRectF(margin, top, contentWidth, lineHeight),
         table.rows.isEmpty() ? ClassReport::tr("No answers yet.")
                              : ClassReport::tr("Right of the answers given in the week that "
                                                "begins on the day named."),
         fontOf(smallSize), faint);
    // Each band covers up to eight weeks. For example, 19 Mondays give bands of weeks 0–7, 8–15
    // and 16–18, and every band repeats every row.
    for (qsizetype first = 0; first < table.mondays.size(); first += weeksPerBand) {
        const qsizetype last = std::min(first + weeksPerBand, table.mondays.size());
        // It captures first and last by reference, so a page break inside a band redraws that
        // band's own dates.
        const auto header = [&] {
            const double at = pages.take(gridHeaderHeight);
            for (qsizetype w = first; w < last; ++w)
                text(pages.painter(),
                     QRectF(margin + weekNameWidth + (w - first) * weekCellWidth, at, weekCellWidth,
                            gridHeaderHeight),
                     QLocale().toString(table.mondays[w], QStringLiteral("d MMM")),
                     fontOf(smallSize, true), faint, Qt::AlignCenter);
        };
        // Later bands begin half a line below the one before.
        pages.skip(first > 0 ? lineHeight / 2 : 0);
        header();
        for (qsizetype row = 0; row < table.rows.size(); ++row) {
            const auto [kind, level] = table.rows[row];
            const QStringList name = ClassReport::wrappedLines(
                    ClassReport::tr("%1, level %2").arg(nameOf(kind)).arg(level), fontOf(textSize),
                    weekNameWidth - 4);
            const double height = std::max(weekRowHeight, name.size() * nameLineHeight + 4);
            top = pages.takeRow(height, header);
            QPainter *painter = pages.painter();
            lines(painter,
                  QRectF(margin, top + (height - name.size() * nameLineHeight) / 2,
                         weekNameWidth - 4, nameLineHeight),
                  name, fontOf(textSize), ink, nameLineHeight);
            for (qsizetype w = first; w < last; ++w) {
                const QRectF box(margin + weekNameWidth + (w - first) * weekCellWidth,
                                 top + (height - weekRowHeight) / 2, weekCellWidth, weekRowHeight);
                // Cells are indexed by the absolute week w, while the box's position uses w −
                // first within the band.
                const std::optional<WeekFigures> &week = table.cells[row][w];
                if (painter)
                    painter->fillRect(box.adjusted(cellGap, cellGap, -cellGap, -cellGap),
                                      week ? ClassReport::colourOf(week->percent()) : noAnswers);
                text(painter, box, week ? percentText(week->percent()) : QStringLiteral("\u2013"),
                     fontOf(cellSize, bool(week)), week ? ink : faint, Qt::AlignCenter);
            }
        }
    }
}

} // namespace

// The text is split into tokens, each a run of letters followed by its spaces or hyphens, so
// "Anne-Marie Smith" gives "Anne-", "Marie " and "Smith". Tokens are added while the trimmed line
// fits. When one overflows, the line is flushed and the token starts the next.
QStringList ClassReport::wrappedLines(const QString &text, const QFont &font, double width)
{
    // Broken after a space or a hyphen where the words allow, within a word where one alone
    // is wider than the line.
    const QFontMetricsF metrics(font);
    const auto fits = [&](const QString &line) {
        return metrics.horizontalAdvance(line.trimmed()) <= width;
    };
    QStringList lines;
    QString line;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u' ' && text[end] != u'-')
            ++end;
        while (end < text.size() && (text[end] == u' ' || text[end] == u'-'))
            ++end;
        const QString word = text.mid(start, end - start);
        start = end;
        if (fits(line + word)) {
            line += word;
            continue;
        }
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
        line = word;
        // A token wider than the width alone is cut at the longest prefix that fits, piece by
        // piece, until the rest fits.
        while (!fits(line)) {
            qsizetype cut = 1;
            // The cut starts at one character. Each piece therefore takes at least one, even when
            // a single character is wider than the width, and the loop always ends.
            while (cut < line.size() && fits(line.left(cut + 1)))
                ++cut;
            lines << line.left(cut);
            line = line.mid(cut);
        }
    }
    // Empty or all-space text still gives one empty line, so callers can size rows by at least one
    // line.
    if (!line.trimmed().isEmpty() || lines.isEmpty())
        lines << line.trimmed();
    return lines;
}

ClassReport::ClassReport(ClassFigures figures, QString title, QDateTime made)
    : m_figures(std::move(figures)), m_title(std::move(title)), m_made(std::move(made))
{
}

// The percent is clamped to 0..100 and mapped to a hue from red to green: 0 % gives hue 0 (red),
// 50 % gives 1/6 (yellow) and 100 % gives 1/3 (green).
QColor ClassReport::colourOf(double percent)
{
    const double share = std::clamp(percent / 100.0, 0.0, 1.0);
    return QColor::fromHsvF(float(share * greenHue), float(cellSaturation), float(cellValue));
}

// The sections are always laid out in the same order and sizes, so the page count from pageCount()
// matches the pages paintPage() draws. Only the page asked for receives paint.
int ClassReport::layOut(QPainter *painter, int page) const
{
    Pages pages(painter, page);
    double top = pages.take(titleHeight);
    text(pages.painter(), QRectF(margin, top, contentWidth, titleHeight), m_title,
         fontOf(titleSize, true), ink);
    top = pages.take(lineHeight);
    // The time the report was made is shown in local time.
    const QDateTime made = m_made.toLocalTime();
    text(pages.painter(), QRectF(margin, top, contentWidth, lineHeight),
         tr("Made on %1 at %2")
                         .arg(QLocale().toString(made.date(), QLocale::LongFormat),
                              QLocale().toString(made.time(), QLocale::ShortFormat))
                 + QStringLiteral(" \u00b7 ")
                 + tr("%n student(s)", nullptr, int(m_figures.students.size()))
                 + QStringLiteral(" \u00b7 ") + tr("%n result(s)", nullptr, int(m_figures.results))
                 + QStringLiteral(" \u00b7 ") + tr("%n answer(s)", nullptr, int(m_figures.answers)),
         fontOf(textSize), faint);
    grid(pages, m_figures.students);
    weakest(pages, m_figures.weakest);
    weekTable(pages, m_weeks);
    passTable(pages, m_figures.passes);
    return pages.count();
}

int ClassReport::pageCount() const
{
    // Page −1 matches no page, so this pass only measures.
    return layOut(nullptr, -1);
}

void ClassReport::paintPage(QPainter &painter, int page, double pixelsWide) const
{
    // save() and restore() leave the caller's painter as it was, scale included.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A single factor from the width serves both axes, so the page keeps its shape; the device is
    // expected to have the page's proportions.
    painter.scale(pixelsWide / pageWidth, pixelsWide / pageWidth);
    layOut(&painter, page);
    painter.restore();
}

QImage ClassReport::pageImage(int page, int pixelsWide) const
{
    // The height keeps the page's ratio: pixelsWide × pageHeight / pageWidth, rounded. The white
    // fill is the page itself, since the layout paints no background.
    QImage image(pixelsWide, qRound(pixelsWide * pageHeight / pageWidth), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, pixelsWide);
    return image;
}

bool ClassReport::writePdf(const QString &path, QString *error) const
{
    // QPdfWriter writes straight to its device and tells of no failure: the report is made in
    // memory first and written whole.
    QBuffer pdf;
    // Opening the buffer write-only makes it the memory the writer's PDF goes into.
    pdf.open(QIODevice::WriteOnly);
    {
        // The block ends the painter and the writer before the buffer's bytes are taken.
        QPdfWriter writer(&pdf);
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Quorb Trainer"));
        writer.setResolution(pdfResolution);
        // With no margins, the painted area is the whole A4 page; the layout keeps its own margin.
        writer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            *error = tr("The report %1 could not be made.").arg(QDir::toNativeSeparators(path));
            return false;
        }
        // The pages are counted first, and each page then lays out the whole report again,
        // painting only that page.
        const int pages = pageCount();
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            // writer.width() is the page's width in device pixels at 300 per inch, and paintPage
            // scales the page units to it.
            paintPage(painter, page, writer.width());
        }
        if (!painter.end()) {
            *error = tr("The report %1 could not be made.").arg(QDir::toNativeSeparators(path));
            return false;
        }
    }
    // The file is written only after the whole PDF exists in memory, and any error goes back
    // through error.
    return writeWholeFile(path, pdf.data(), error);
}

} // namespace trainer
