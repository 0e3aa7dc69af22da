// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"
#include "TImage.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

constexpr char hiddenProperty[] = "quorbHiddenFromAssistiveTechnology";

bool isHidden(const QObject *object)
{
    return object->property(hiddenProperty).toBool();
}

QList<QWidget *> listedChildren(const QWidget *widget)
{
    QList<QWidget *> children;
    for (QObject *child : widget->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && !isHidden(control))
            children << control;
    }
    return children;
}

// A container whose hidden-from-assistive-technology children are left out.
class FilteredContainer : public QAccessibleWidget
{
public:
    explicit FilteredContainer(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) { }

    int childCount() const override { return int(listedChildren(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = listedChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(listedChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<TImage *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    for (const QObject *child : widget->children())
        if (isHidden(child))
            return new FilteredContainer(widget);
    return nullptr;
}

} // namespace

void hideFromAssistiveTechnology(QWidget *control)
{
    control->setProperty(hiddenProperty, true);
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace platform
