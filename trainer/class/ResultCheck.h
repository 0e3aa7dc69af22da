// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassFiles.h"
#include "Session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A result checked against the assignment it claims: its copy of the assignment, each
// question posed again from the assignment's seed, and every grade worked out again from the
// choices the student took. A checksum only stops damage; this stops a result edited and
// signed again. Plain functions; no storage, no widgets.
namespace trainer {

// The seed of a student's questions: the assignment's own where it sets one set for all, else
// one worked out from it and the student's name (trimmed, NFC), the same on every computer.
quint64 questionSeedOf(const Assignment &assignment, const QString &student);

// The session options a student's trainer takes the work with.
Options sessionOptionsOf(const Assignment &assignment, const QString &student);

// The questions the work poses to a student, in order, as many as asked for.
QList<Question> questionsOf(const Assignment &assignment, const QString &student, int count);

// How far a student's clock may run ahead of the instructor's.
inline constexpr qint64 clockAllowanceSeconds = 60 * 60;
// Questions that could not be shown and were put again; each leaves a gap in the seeds.
inline constexpr int questionsSkippedAtMost = 5;

struct ResultCheck
{
    bool ok() const { return reason.isEmpty(); }
    QString reason; // why the result does not match, in words; empty when it does
    Result graded; // the result as graded here: its summary worked out from its answers
};

class ResultChecking
{
    Q_DECLARE_TR_FUNCTIONS(trainer::ResultChecking)

public:
    // setAt: when the work was set; now: the instructor's clock at the import.
    static ResultCheck check(const Result &result, const Assignment &set, const QDateTime &setAt,
                             const QDateTime &now);
};

} // namespace trainer
