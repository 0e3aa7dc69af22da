// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace platform {

// Keeps a control out of what screen readers read: its parent lists it among no children.
void hideFromAssistiveTechnology(QWidget *control);

// Makes pictures read as graphics and honours hideFromAssistiveTechnology(); idempotent.
void installAccessibility();

} // namespace platform
