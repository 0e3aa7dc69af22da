// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace accessibility {

// Names a control for screen readers, and tells them only when the name changes: a page that
// names its controls again for every question would otherwise flood a screen reader with
// events it reads late, while the student waits.
void setName(QWidget *control, const QString &name);

// Keeps a control out of what screen readers read: its parent lists it among no children.
void hideFromAssistiveTechnology(QWidget *control);

// Has screen readers read a container as a group of controls, named when the focus enters
// it, not as a window.
void readAsGroup(QWidget *container);

// Has screen readers speak a message as soon as the event being handled is done, wherever
// the focus is: a notification beside the control (a sibling in its parent) that shows
// with the message as its name.
void announce(QWidget *control, const QString &message);

// Honours readAsGroup() and hideFromAssistiveTechnology() and carries announce();
// idempotent.
void installAccessibility();

} // namespace accessibility
