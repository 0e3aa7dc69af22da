// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassPageParts.h"
#include "Accessibility.h"
#include "Wording.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QLabel>
#include <QStandardPaths>

#include <algorithm>

namespace trainer {

namespace {

constexpr double headingScale = 1.4;
constexpr QRgb statusInk = 0xff1d2a1f;

} // namespace

QLabel *pageHeading(const QString &text)
{
    auto *heading = new QLabel(text);
    heading->setWordWrap(true);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * headingScale);
    big.setBold(true);
    heading->setFont(big);
    return heading;
}

void setInk(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *statusLine(const char *name)
{
    auto *line = new QLabel;
    line->setObjectName(QLatin1StringView(name));
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    line->hide();
    return line;
}

void showStatusIn(QLabel *label, const QString &text, bool failed)
{
    // A pale box of its own, in the colours of a verdict, with dark text on it in any theme.
    label->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 4px;"
                           " padding: 6px; color: %3; }")
                    .arg(failed ? QStringLiteral("#fbe9e7") : QStringLiteral("#e8f5e9"),
                         QColor::fromRgb(failed ? wrongColour : rightColour).name(),
                         QColor::fromRgb(failed ? wrongColour : statusInk).name()));
    label->setText((failed ? QStringLiteral("✗ ") : QStringLiteral("✓ ")) + text);
    label->show();
    accessibility::announce(label, text);
}

// A table as tall as its rows: the page scrolls, not the table.
QTableWidget *fittedTable(const char *name, const QString &accessibleName,
                          const QStringList &headers)
{
    auto *table = new QTableWidget(0, int(headers.size()));
    table->setObjectName(QLatin1StringView(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    table->setWordWrap(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return table;
}

void fitHeight(QTableWidget *table)
{
    // Measured from the cells, which need no width to say how tall they are: a table filled
    // while hidden has no widths yet.
    const int gridLine = table->showGrid() ? 1 : 0;
    int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < table->rowCount(); ++row) {
        int rowHeight = table->verticalHeader()->isHidden()
                ? 0
                : table->verticalHeader()->sectionSizeHint(row);
        for (int column = 0; column < table->columnCount(); ++column)
            rowHeight =
                    std::max(rowHeight,
                             table->sizeHintForIndex(table->model()->index(row, column)).height()
                                     + gridLine);
        table->setRowHeight(row, rowHeight);
        height += table->rowHeight(row); // no lower than the header's least section
    }
    if (table->horizontalScrollBar()->maximum() > 0)
        height += table->horizontalScrollBar()->sizeHint().height();
    table->setFixedHeight(height);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggested,
                    const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its ending gets it, so that the file manager knows the file.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace trainer
