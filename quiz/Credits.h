// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// Who made the program and its artwork; every notice and the credits memo read from here.
namespace credits {

inline const QString artist = QStringLiteral("Varlo");
inline const QString bookTitle = QStringLiteral("Flying by the Picture");
inline const QString bookIsbn = QStringLiteral("0-000-00000-0");
inline const QString artistWebAddress = QStringLiteral("www.example.org");
inline const QString author = QStringLiteral("A. N. Author");
inline const QString release = QStringLiteral("December 2026");
inline const QString makerWebAddress = QStringLiteral("www.example.com");

// The credits memo, line by line; a line with text is led by two spaces.
inline QStringList memoLines()
{
    const QString indent = QStringLiteral("  ");
    return {
        QString(),
        indent + QStringLiteral("Artwork ©, courtesy of"),
        indent + artist + QStringLiteral(", from his"),
        indent + QStringLiteral("very helpful book:"),
        QString(),
        indent + bookTitle + u',',
        QString(),
        indent + QStringLiteral("ISBN ") + bookIsbn,
        QString(),
        indent + artistWebAddress,
        QString(),
        indent + QStringLiteral("Program written by and ©"),
        indent + author + QStringLiteral(", ") + release,
        indent + makerWebAddress,
    };
}

inline QString copyrightNotice()
{
    return QStringLiteral("Enjoy! Please visit    https://") + makerWebAddress
            + QStringLiteral("/   for more.");
}

inline QString artistNotice()
{
    return QStringLiteral("With thanks to ") + artist + QStringLiteral(" for the artwork.");
}

inline const QString authorNotice = QStringLiteral("© 2026 ") + author;
inline const QString rightsNotice = QStringLiteral("All rights");
inline const QString reservedNotice = QStringLiteral("reserved.");

} // namespace credits
