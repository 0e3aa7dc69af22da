// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassRecords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QString>

class QPainter;

// The class's report to print or send: a title and the date, the grid of students by
// attitudes coloured by accuracy with the median times, the weakest attitudes, the progress
// by week per kind and level, and pass or fail per assignment, from the class history's
// figures, every name whole. Painted with QPainter on A4 pages: to a PDF through Qt's own
// QPdfWriter, or to an image for a preview. No widgets.
namespace trainer {

class ClassReport
{
    Q_DECLARE_TR_FUNCTIONS(trainer::ClassReport)

public:
    // The page in the report's own units, points of an A4 page; the painter is scaled to it.
    static constexpr double pageWidth = 595;
    static constexpr double pageHeight = 842;

    ClassReport(ClassFigures figures, QString title, QDateTime made);

    // The class's progress by week per kind and level, for its section.
    void setWeeks(QList<WeekFigures> weeks) { m_weeks = std::move(weeks); }

    int pageCount() const;
    // Paints one page, from 0, on a painter whose device shows the page at pixels wide.
    void paintPage(QPainter &painter, int page, double pixelsWide) const;
    QImage pageImage(int page, int pixelsWide) const;
    // Writes the whole report; false with error saying why.
    bool writePdf(const QString &path, QString *error) const;

    // A cell's colour for its percent right on both axes: red, through amber, to green.
    static QColor colourOf(double percent);
    // The text in lines no wider than width in the font: broken after spaces and hyphens, and
    // within a word only where the word alone is wider. Nothing is left out.
    static QStringList wrappedLines(const QString &text, const QFont &font, double width);

private:
    int layOut(QPainter *painter, int page) const;

    ClassFigures m_figures;
    QList<WeekFigures> m_weeks;
    QString m_title;
    QDateTime m_made;
};

} // namespace trainer
