// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <array>
#include <memory>

// The trainer's history: every answer in an SQLite file through Qt SQL, one transaction per
// answer. A store that cannot open or write its file says why in words and turns itself off;
// the trainer then goes on without history.
namespace trainer {

struct SessionAccuracy
{
    qint64 session = 0;
    QDateTime started;
    int questions = 0;
    double pitchPercent = 0;
    double bankPercent = 0;
};

struct Statistics
{
    qint64 answers = 0;
    // taken[shown][answered]: how often an attitude was taken for which; the tenth column
    // counts the questions left unanswered.
    std::array<std::array<int, attitudes::attitudeCount + 1>, attitudes::attitudeCount> taken{};
    QList<SessionAccuracy> sessions; // oldest first, reviews left out
    std::array<std::optional<qint64>, attitudes::attitudeCount> medianMillis{};
};

// A CSV cell: always quoted, quotes doubled, and a cell that a spreadsheet would read as a
// formula (starting with = + - @, a tab or a carriage return) prefixed with an apostrophe.
QString csvField(const QString &value);

class Store
{
    Q_DECLARE_TR_FUNCTIONS(trainer::Store)

public:
    static constexpr int schemaVersion = 2;

    // Opens (and makes, or brings up to date) the history file at path.
    explicit Store(const QString &path);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // The file the trainer uses: history.sqlite in the user's data folder.
    static QString defaultPath();

    bool available() const { return m_available; }
    // Why the store is off, in words for the user; empty while it works.
    const QString &error() const { return m_error; }
    const QString &path() const { return m_path; }
    const QString &connectionName() const { return m_connection; }

    // Starts a session's record; 0 when the store is off or the write failed.
    qint64 beginSession(const Options &options, const QDateTime &started);
    // Writes one answer in its own transaction. False (and the store off) when it failed.
    bool record(qint64 session, const Answer &answer, const QDateTime &at);

    qint64 answerCount();
    Statistics statistics();
    // Writes every answer to a CSV file; false with error() saying why.
    bool exportCsv(const QString &fileName);
    // Deletes every answer and session and gives the space back.
    bool deleteHistory();

private:
    bool open();
    bool migrate(int from);
    bool exec(const QString &statement);
    bool fail(const QString &what, const QString &why);

    QString m_path;
    QString m_connection;
    std::unique_ptr<QLockFile> m_lock;
    bool m_available = false;
    QString m_error;
};

} // namespace trainer
