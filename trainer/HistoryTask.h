// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "HistoryReading.h"
#include "Store.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

// Long work on the history off the GUI thread: the statistics, the export as CSV, a deletion.
// Qt SQL connections belong to the thread that made them, so the worker opens one of its own
// to the file the store has checked, for reading only but to delete. It says how far it is, can be cancelled, and
// signals once when it is done, failed or cancelled; deleting it cancels it and waits.
namespace trainer {

class HistoryTask : public QObject
{
    Q_OBJECT

public:
    static HistoryTask *statistics(const ReaderPlace &place, const StatisticsFilter &filter,
                                   QObject *parent = nullptr);
    static HistoryTask *exportCsv(const ReaderPlace &place, const QString &fileName,
                                  const StatisticsFilter &filter, QObject *parent = nullptr);
    // Deletes a student's answers (everyStudent: everything); it cannot be cancelled. The store
    // is told with Store::historyDeleted() once it succeeded.
    static HistoryTask *deleteHistory(const ReaderPlace &place, qint64 student,
                                      QObject *parent = nullptr);
    ~HistoryTask() override;

    void cancel();
    bool wasCancelled() const { return m_done && m_cancelled && !m_succeeded; }
    bool succeeded() const { return m_succeeded; }
    // Why it failed, in words.
    const QString &error() const { return m_error; }
    const Statistics &statisticsResult() const { return m_statistics; }
    qint64 written() const { return m_written; }
    const QString &fileName() const { return m_fileName; }

signals:
    // At most every few tens of milliseconds; total is an estimate, done never passes it.
    void progressed(qint64 done, qint64 total);
    void finished();

private:
    enum class Work : quint8 { Statistics, Export, Delete };
    HistoryTask(Work work, const ReaderPlace &place, const StatisticsFilter &filter,
                const QString &fileName, QObject *parent);
    void start();
    void run();
    void report(qint64 done, qint64 total);

    Work m_work;
    ReaderPlace m_place;
    StatisticsFilter m_filter;
    QString m_fileName; // the export's
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_cancelled{ false };
    qint64 m_lastReport = 0;
    // Written by the worker before it hands finished() to this object's thread.
    bool m_succeeded = false;
    bool m_done = false;
    QString m_error;
    Statistics m_statistics;
    qint64 m_written = 0;
};

} // namespace trainer
