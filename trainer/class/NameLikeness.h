// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Names a person can tell apart. A name is kept as checkStudentName() keeps it (NFC, no
// invisible characters); on top of that, a name that mixes scripts, or that looks like another
// once look-alike letters are folded, is flagged for the instructor, who may merge the two.
// The look-alikes are a small part of Unicode's confusables: the Cyrillic and Greek letters
// drawn as Latin ones, and the Latin l, I and 1, O and 0. Plain functions; no storage.
namespace trainer {

// A name's letters with the look-alikes folded to one of them, the case folded and the runs
// of spaces made one: two names with the same fold read alike.
QString lookAlikeFold(const QString &name);

// Whether a name mixes scripts a reader may take for one another: more than one script,
// except Latin beside one script that is neither Cyrillic nor Greek, and Han beside the
// Japanese kana, Hangul or Bopomofo. Digits, spaces and marks belong to no script.
bool mixesScripts(const QString &name);

struct NameFlag
{
    enum class Kind : quint8 { MixedScripts, LooksLike };
    Kind kind = Kind::MixedScripts;
    QString name;
    QString other; // the name it looks like, for LooksLike
    QString message() const; // in words
};

class NameLikeness
{
    Q_DECLARE_TR_FUNCTIONS(trainer::NameLikeness)

public:
    // The flags of a list of names, in their order: each name that mixes scripts, and each
    // pair that reads alike, once.
    static QList<NameFlag> flagsOf(const QStringList &names);
};

} // namespace trainer
