// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "NameLikeness.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace trainer {

namespace {

// Letters drawn like a Latin one, after the case is folded: the Cyrillic and Greek capitals
// and small letters that a keyboard of another language gives for the same key, and the
// digits read as letters. From Unicode's confusables, cut to the scripts a class mixes.
// clang-format off
constexpr std::pair<char16_t, char16_t> lookAlikes[] = {
    // Cyrillic
    { u'\u0430', u'a' }, { u'\u0432', u'b' }, { u'\u0435', u'e' }, { u'\u043a', u'k' },
    { u'\u043c', u'm' }, { u'\u043d', u'h' }, { u'\u043e', u'o' }, { u'\u0440', u'p' },
    { u'\u0441', u'c' }, { u'\u0442', u't' }, { u'\u0443', u'y' }, { u'\u0445', u'x' },
    { u'\u0455', u's' }, { u'\u0456', u'i' }, { u'\u0458', u'j' }, { u'\u04bb', u'h' },
    { u'\u04cf', u'l' }, { u'\u0501', u'd' }, { u'\u051b', u'q' }, { u'\u051d', u'w' },
    // Greek
    { u'\u03b1', u'a' }, { u'\u03b2', u'b' }, { u'\u03b5', u'e' }, { u'\u03b6', u'z' },
    { u'\u03b7', u'h' }, { u'\u03b9', u'i' }, { u'\u03ba', u'k' }, { u'\u03bc', u'm' },
    { u'\u03bd', u'n' }, { u'\u03bf', u'o' }, { u'\u03c1', u'p' }, { u'\u03c4', u't' },
    { u'\u03c5', u'y' }, { u'\u03c7', u'x' },
    // Latin and digits
    { u'\u0131', u'i' }, { u'0', u'o' }, { u'1', u'l' },
};
// clang-format on

char16_t folded(char16_t c)
{
    for (const auto &[from, to] : lookAlikes)
        if (from == c)
            return to;
    return c;
}

} // namespace

QString lookAlikeFold(const QString &name)
{
    // Decomposed, so that a Cyrillic ё folds as e with its diaeresis, as the Latin ë does.
    QString text = name.normalized(QString::NormalizationForm_D).toCaseFolded();
    for (QChar &c : text)
        c = QChar(folded(c.unicode()));
    return text.normalized(QString::NormalizationForm_C).simplified();
}

bool mixesScripts(const QString &name)
{
    QSet<int> scripts;
    for (const uint c : name.toUcs4()) {
        const QChar::Script script = QChar::script(char32_t(c));
        if (script != QChar::Script_Common && script != QChar::Script_Inherited
            && script != QChar::Script_Unknown)
            scripts.insert(script == QChar::Script_Katakana ? QChar::Script_Hiragana : script);
    }
    // Han is written beside the kana, Hangul and Bopomofo in one name.
    for (const QChar::Script with :
         { QChar::Script_Hiragana, QChar::Script_Hangul, QChar::Script_Bopomofo })
        if (scripts.contains(with))
            scripts.remove(QChar::Script_Han);
    if (scripts.size() <= 1)
        return false;
    if (scripts.size() > 2 || !scripts.contains(QChar::Script_Latin))
        return true;
    return scripts.contains(QChar::Script_Cyrillic) || scripts.contains(QChar::Script_Greek);
}

QString NameFlag::message() const
{
    if (kind == Kind::MixedScripts)
        return NameLikeness::tr("\u201c%1\u201d mixes the letters of more than one script, as a "
                                "name typed on two keyboards does: it may be another student's "
                                "name that looks the same.")
                .arg(name);
    return NameLikeness::tr("\u201c%1\u201d looks like \u201c%2\u201d: if they are one student, "
                            "merge them.")
            .arg(name, other);
}

QList<NameFlag> NameLikeness::flagsOf(const QStringList &names)
{
    QList<NameFlag> flags;
    QHash<QString, QString> firstByFold;
    for (const QString &name : names) {
        if (mixesScripts(name))
            flags.append({ NameFlag::Kind::MixedScripts, name, {} });
        const QString fold = lookAlikeFold(name);
        const auto first = firstByFold.constFind(fold);
        if (first == firstByFold.constEnd())
            firstByFold.insert(fold, name);
        else if (*first != name && mixesScripts(*first) && !mixesScripts(name))
            flags.append({ NameFlag::Kind::LooksLike, *first, name }); // the mixed one is suspect
        else if (*first != name)
            flags.append({ NameFlag::Kind::LooksLike, name, *first });
    }
    return flags;
}

} // namespace trainer
