// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTranslator>

// English plurals for the pages' texts until the trainer's catalogue holds their forms: "%n
// file(s)" reads "1 file" and "2 files".
class EnglishPlurals : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int n) const override
    {
        const QString text = QString::fromUtf8(source);
        if (n < 0 || !text.contains("%n"))
            return {};
        return QString(text).replace("(s)", n == 1 ? "" : "s");
    }
};
