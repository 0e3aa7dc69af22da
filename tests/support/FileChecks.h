// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QStringList>

// What a file looks like on the disk, to show that something left it as it was.

// The file's SHA-256; empty where it cannot be read.
inline QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The files SQLite keeps beside a database while it is open: its log, the log's index and
// its rollback journal.
inline QStringList companionsOf(const QString &path)
{
    QStringList found;
    for (const char *companion : { "-wal", "-shm", "-journal" })
        if (QFile::exists(path + companion))
            found << companion;
    return found;
}
