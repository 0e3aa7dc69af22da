// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// The trainer's history on disk and in time: the bytes a session of 50 answers costs, and
// how long the statistics view takes to open over 100,000 recorded answers.
// bench_trainer [ANSWERS]

#include "StatisticsView.h"
#include "Store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace trainer;

namespace {

qint64 bytesOf(const QString &path)
{
    qint64 total = 0;
    for (const char *suffix : { "", "-wal", "-shm" })
        total += QFileInfo(path + suffix).size();
    return total;
}

Answer someAnswer(int i)
{
    Answer answer;
    answer.asked = i % attitudes::attitudeCount;
    answer.answered = attitudes::attitudeAt((i * 7) % attitudes::attitudeCount);
    answer.verdict = attitudes::grade(attitudes::attitudeAt(answer.asked), *answer.answered);
    answer.millis = 800 + (i * 37) % 4000;
    return answer;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int many = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100'000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();

    const QString none = dir.filePath("empty.sqlite");
    {
        Store store(none);
    }
    out << "empty history, closed: " << bytesOf(none) << " bytes\n";

    // One session of 50 answers, each in its own transaction, as the trainer writes them.
    const QString small = dir.filePath("small.sqlite");
    qint64 empty = 0;
    {
        Store store(small);
        empty = bytesOf(small);
        QElapsedTimer timer;
        timer.start();
        const qint64 session = store.beginSession({ 50, Order::Fresh, Mode::Practice, 0, 1 }, now);
        for (int i = 0; i < 50; ++i)
            store.record(session, someAnswer(i), now);
        out << "50 answers written in " << timer.elapsed()
            << " ms; on disk while open: " << bytesOf(small) << " bytes (empty history " << empty
            << ")\n";
    }
    out << "50 answers, closed: " << bytesOf(small) << " bytes\n";

    // A long history, filled in one transaction; then the view opened from a cold store.
    const QString large = dir.filePath("large.sqlite");
    {
        Store store(large);
        const qint64 session = store.beginSession({}, now);
        QSqlDatabase db = QSqlDatabase::database(store.connectionName());
        db.transaction();
        QSqlQuery query(db);
        query.prepare("INSERT INTO answers (at, session, shown, pitch, bank, millis, review) "
                      "VALUES (?, ?, ?, ?, ?, ?, 0)");
        for (int i = 0; i < many; ++i) {
            const Answer answer = someAnswer(i);
            // Sessions of 50 answers each.
            query.addBindValue(now.toString(Qt::ISODateWithMs));
            query.addBindValue(session + i / 50);
            query.addBindValue(answer.asked);
            query.addBindValue(int(answer.answered->pitch));
            query.addBindValue(int(answer.answered->bank));
            query.addBindValue(answer.millis);
            query.exec();
        }
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO sessions (id, started) SELECT DISTINCT "
                                          "session, '%1' FROM answers WHERE session > %2")
                                   .arg(now.toString(Qt::ISODateWithMs))
                                   .arg(session));
        db.commit();
    }
    out << many << " answers: " << bytesOf(large) << " bytes\n";
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        Store store(large);
        const qint64 opened = timer.elapsed();
        const Statistics statistics = store.statistics();
        const qint64 queried = timer.elapsed();
        StatisticsView view(&store, nullptr);
        view.resize(1000, 760);
        view.refresh();
        view.show();
        QApplication::processEvents();
        view.grab();
        out << "statistics view over " << statistics.answers << " answers in "
            << statistics.sessions.size() << " sessions: store open (with its check) " << opened
            << " ms, queries " << queried - opened << " ms, view shown and painted "
            << timer.elapsed() << " ms in all\n";
    }
    return 0;
}
