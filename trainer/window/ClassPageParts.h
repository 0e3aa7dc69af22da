// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QLabel;
class QTableWidget;
class QWidget;

// What the instructor's pages (setting work, the class) share: their heading, their words in
// colour, the line that says where a file went, and the dialog that asks where to save.
namespace trainer {

QLabel *pageHeading(const QString &text);
// The text of a label in a colour of its own.
void setInk(QLabel *label, const QColor &colour);
// The line where a page says what became of its last action; hidden until it has news.
QLabel *statusLine(const char *name);
// Shows a line of news in the label and has screen readers speak it; a failure in red.
void showStatusIn(QLabel *label, const QString &text, bool failed);
// A table as tall as its rows, read only: the page scrolls, not the table.
QTableWidget *fittedTable(const char *name, const QString &accessibleName,
                          const QStringList &headers);
// Sets the rows' heights from their cells and the table's height to hold them all.
void fitHeight(QTableWidget *table);
// The user's documents folder, where the dialogs start.
QString documentsFolder();
// Asks where to save a file of the suffix, from suggested (a folder and a file name);
// empty when the user cancels.
QString askSavePath(QWidget *parent, const QString &caption, const QString &suggested,
                    const QString &filter, const QString &suffix);

} // namespace trainer
