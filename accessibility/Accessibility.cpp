// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

namespace accessibility {

namespace {

constexpr char hiddenProperty[] = "quorbHiddenFromAssistiveTechnology";
constexpr char groupProperty[] = "quorbReadAsGroup";

bool isHidden(const QObject *object)
{
    return object->property(hiddenProperty).toBool();
}

// What a screen reader is told at once. Screen readers speak an object of the
// notification role when it shows. It is no widget, and the window owns it, so that the
// controls' parent holds the controls alone; screen readers find it in that parent.
class Announcement : public QObject
{
    Q_OBJECT
public:
    explicit Announcement(QWidget *holder) : QObject(holder->window()), holder(holder) { }
    QWidget *const holder;
    QString message;
    bool created = false; // made since it was last told
    bool telling = false; // its telling is waiting for the event loop
};

class AnnouncementInterface : public QAccessibleObject
{
public:
    explicit AnnouncementInterface(Announcement *announcement) : QAccessibleObject(announcement) { }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    // Nothing of it is drawn: a reader that reviews the screen passes it by.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? message() : QString();
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcement()->holder);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QRect rect() const override
    {
        return QRect(announcement()->holder->mapToGlobal(QPoint(0, 0)), QSize());
    }

private:
    const Announcement *announcement() const { return static_cast<const Announcement *>(object()); }
    QString message() const { return announcement()->message; }
};

Announcement *announcementOf(const QWidget *widget)
{
    for (Announcement *announcement :
         widget->window()->findChildren<Announcement *>(QString(), Qt::FindDirectChildrenOnly))
        if (announcement->holder == widget)
            return announcement;
    return nullptr;
}

QList<QObject *> listedChildren(const QWidget *widget)
{
    QList<QObject *> children;
    for (QObject *child : widget->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && !isHidden(control))
            children << control;
    }
    if (Announcement *announcement = announcementOf(widget))
        children << announcement;
    return children;
}

// A container that leaves out its hidden-from-assistive-technology children and lists
// its announcement last.
class FilteredContainer : public QAccessibleWidget
{
public:
    explicit FilteredContainer(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) { }

    int childCount() const override { return int(listedChildren(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> children = listedChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(listedChildren(widget()).indexOf(child->object()));
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AnnouncementInterface(announcement);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A panel is a group of controls, not a window: screen readers name the group
    // when the focus enters it.
    if (widget->property(groupProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (announcementOf(widget))
        return new FilteredContainer(widget);
    for (const QObject *child : widget->children())
        if (isHidden(child))
            return new FilteredContainer(widget);
    return nullptr;
}

} // namespace

void setName(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void hideFromAssistiveTechnology(QWidget *control)
{
    control->setProperty(hiddenProperty, true);
}

void readAsGroup(QWidget *container)
{
    container->setProperty(groupProperty, true);
}

void announce(QWidget *control, const QString &message)
{
    QWidget *holder = control->parentWidget();
    Announcement *announcement = announcementOf(holder);
    const bool made = !announcement;
    if (made) {
        announcement = new Announcement(holder);
        // An interface made for the holder before it held an announcement does not list it:
        // let the next query make one that does.
        QAccessibleInterface *listing = QAccessible::queryAccessibleInterface(holder);
        if (listing->indexOfChild(QAccessible::queryAccessibleInterface(announcement)) < 0)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(listing));
    }
    announcement->message = message;
    announcement->created = announcement->created || made;
    // Told once the event that led to it has been handled: where a handler moves the focus,
    // the control it moves to is spoken first and the message last, uncut. Messages that
    // come before then are told once, the last of them.
    if (announcement->telling)
        return;
    announcement->telling = true;
    QTimer::singleShot(0, announcement, [announcement] {
        announcement->telling = false;
        if (announcement->created) {
            announcement->created = false;
            QAccessibleEvent added(announcement, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&added);
        }
        QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessibility

#include "Accessibility.moc"
