// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace trainer {

// Enter on the open list of a drop-down of the page picks the item and does no more: the
// page's own Enter (start, go on, save) waits until the list is closed. Qt would otherwise
// match the page's shortcut first and do both.
void openListsKeepEnter(QWidget *page);

} // namespace trainer
