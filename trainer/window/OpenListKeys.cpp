// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "OpenListKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

namespace trainer {

namespace {

bool isEnter(const QKeySequence &key)
{
    return key == QKeySequence(Qt::Key_Return) || key == QKeySequence(Qt::Key_Enter);
}

// The open list picks its item as Qt offers Enter to it, before any shortcut, but leaves the
// key to the shortcuts all the same; the page's own are off until the key has gone by.
class EnterStaysInTheList : public QObject
{
public:
    explicit EnterStaysInTheList(QWidget *page) : QObject(page), m_page(page) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride
            && isEnter(QKeySequence(static_cast<QKeyEvent *>(event)->key()))) {
            for (QShortcut *shortcut : m_page->findChildren<QShortcut *>()) {
                if (!shortcut->isEnabled() || !isEnter(shortcut->key()))
                    continue;
                shortcut->setEnabled(false);
                QTimer::singleShot(0, shortcut, [shortcut] { shortcut->setEnabled(true); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_page;
};

} // namespace

void openListsKeepEnter(QWidget *page)
{
    auto *filter = new EnterStaysInTheList(page);
    for (QComboBox *box : page->findChildren<QComboBox *>())
        box->view()->installEventFilter(filter);
}

} // namespace trainer
