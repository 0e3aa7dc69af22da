// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "LinesView.h"

#include <QResizeEvent>

#include <algorithm>

namespace trainer {

LinesView::LinesView(int linesShown, QWidget *parent)
    : QListWidget(parent), m_linesShown(linesShown)
{
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LinesView::addLine(const QString &shown, const QString &spoken, const QColor &ink)
{
    auto *line = new QListWidgetItem(shown, this);
    line->setData(Qt::AccessibleTextRole, spoken);
    line->setFlags(Qt::ItemIsEnabled);
    if (ink.isValid())
        line->setForeground(ink);
    // A scroll bar that came and went would wrap the lines anew under the height it set.
    setVerticalScrollBarPolicy(count() > m_linesShown ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

QSize LinesView::sizeHint() const
{
    // The rows as laid out at the width the view has now: they wrap to it.
    const int shown = std::min(count(), m_linesShown);
    int height = fontMetrics().height();
    if (shown > 0) {
        const_cast<LinesView *>(this)->executeDelayedItemsLayout();
        height = visualItemRect(item(shown - 1)).bottom() - visualItemRect(item(0)).top() + 1;
    }
    return { QListWidget::sizeHint().width(), height + 2 * frameWidth() };
}

void LinesView::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        updateGeometry(); // the lines wrap anew: so does the height
}

} // namespace trainer
