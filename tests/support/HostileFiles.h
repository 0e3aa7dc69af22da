// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace fixture {

// A picture file a user or an attacker may leave where the quiz looks for its pictures.
struct HostileFile
{
    QString name;
    QString kind; // "bytes", "missing", "directory", "fifo", "link", "sparse"
    QByteArray content; // the bytes, or for a link its target
    QString message; // what the loader raises; %1 stands for the file name
};

std::vector<HostileFile> hostileFiles();

// Puts the file at path, replacing whatever stood there.
void plant(const HostileFile &file, const QString &path);

} // namespace fixture
