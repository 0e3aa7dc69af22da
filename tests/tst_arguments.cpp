// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// The two programs started with command-line arguments, each run read from the inside by
// the window probe: no argument changes the caption, the layout, the direction or the look
// of the window, while Qt's environment variables still apply.

#include "QuizFixture.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

namespace {

struct Run
{
    int exitCode = -1;
    QStringList facts;
};

Run runProgram(const QString &program, const QStringList &arguments,
               const QStringList &environment = {})
{
    const QTemporaryDir output;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORB_WINDOW_PROBE));
    env.insert(QStringLiteral("QUORB_PROBE_OUTPUT"), output.filePath(QStringLiteral("facts")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), output.path());
    // Under AddressSanitizer the probe is loaded ahead of its run-time library.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"))
                       + QStringLiteral(":verify_asan_link_order=0"));
    for (const QString &variable : environment)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QFile facts(output.filePath(QStringLiteral("facts")));
    if (facts.open(QIODevice::ReadOnly))
        run.facts = QString::fromUtf8(facts.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

QString programPath(const QString &name)
{
    return name == QStringLiteral("Quorb") ? QStringLiteral(QUORB_PROGRAM)
                                           : QStringLiteral(QUORB_LARGE_PROGRAM);
}

} // namespace

class tst_Arguments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutArguments_data();
    void withoutArguments();
    void noArgumentChangesTheWindow_data();
    void noArgumentChangesTheWindow();
    void environmentStillApplies_data();
    void environmentStillApplies();

private:
    QTemporaryDir m_files;
    std::unique_ptr<PictureFolder> m_pictures;
};

void tst_Arguments::initTestCase()
{
    m_pictures = std::make_unique<PictureFolder>();
    QImage icon(48, 48, QImage::Format_RGB32);
    icon.fill(Qt::red);
    QVERIFY(icon.save(m_files.filePath(QStringLiteral("icon.png"))));
    QFile sheet(m_files.filePath(QStringLiteral("big.qss")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("* { font-size: 30px; }\n");
}

void tst_Arguments::withoutArguments_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("frame");
    QTest::addRow("Quorb") << "Quorb"
                           << "10,10 561x505";
    QTest::addRow("QuorbLarge") << "QuorbLarge"
                                << "10,10 860x719";
}

// What the probe reads of a run without arguments, so that the comparisons below compare
// the facts that matter.
void tst_Arguments::withoutArguments()
{
    QFETCH(QString, program);
    QFETCH(QString, frame);
    const Run run = runProgram(programPath(program), {});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.facts.contains(QStringLiteral("window \"     Quorb\"")));
    QVERIFY(run.facts.contains(QStringLiteral("  title bar \"     Quorb\"")));
    QVERIFY(run.facts.contains(QStringLiteral("  icon 32x32")));
    QVERIFY(run.facts.contains(QStringLiteral("  frame ") + frame));
    QVERIFY(run.facts.contains(QStringLiteral("application direction left-to-right")));
    QVERIFY(run.facts.contains(QStringLiteral("icon 32x32")));
    QVERIFY(run.facts.contains(QStringLiteral("style sheet 0")));
    const QStringList radios = run.facts.filter(QStringLiteral("  rb"));
    QCOMPARE(radios.size(), 6);
    for (const QString &radio : radios)
        QVERIFY2(radio.contains(QStringLiteral(" left-to-right 11px shown")), qPrintable(radio));
}

void tst_Arguments::noArgumentChangesTheWindow_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString icon = m_files.filePath(QStringLiteral("icon.png"));
    const QString sheet = m_files.filePath(QStringLiteral("big.qss"));
    for (const QString &program : { QStringLiteral("Quorb"), QStringLiteral("QuorbLarge") }) {
        const QByteArray p = program.toUtf8();
        QTest::addRow("%s -reverse", p.data()) << program << QStringList{ "-reverse" };
        QTest::addRow("%s -qwindowtitle", p.data())
                << program << QStringList{ "-qwindowtitle", "Hello" };
        QTest::addRow("%s -qwindowgeometry", p.data())
                << program << QStringList{ "-qwindowgeometry", "300x200+50+60" };
        QTest::addRow("%s -qwindowicon", p.data())
                << program << QStringList{ "-qwindowicon", icon };
        QTest::addRow("%s -style", p.data()) << program << QStringList{ "-style", "windows" };
        QTest::addRow("%s -stylesheet", p.data()) << program << QStringList{ "-stylesheet", sheet };
        // Honoured, this one would leave the offscreen platform for a display there is not.
        QTest::addRow("%s -platform", p.data()) << program << QStringList{ "-platform", "xcb" };
        QTest::addRow("%s all at once", p.data())
                << program << QStringList{ "-reverse", "-qwindowtitle", "Hello",  "-style",
                                           "windows",  "plain",         "--large" };
    }
}

void tst_Arguments::noArgumentChangesTheWindow()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const Run plain = runProgram(programPath(program), {});
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(plain.facts.size() > 20);
    const Run run = runProgram(programPath(program), arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.facts, plain.facts);
}

void tst_Arguments::environmentStillApplies_data()
{
    QTest::addColumn<QString>("program");
    QTest::addRow("Quorb") << "Quorb";
    QTest::addRow("QuorbLarge") << "QuorbLarge";
}

void tst_Arguments::environmentStillApplies()
{
    QFETCH(QString, program);
    const Run run = runProgram(programPath(program), { "-reverse" }, { "QT_SCALE_FACTOR=2" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.facts.contains(QStringLiteral("  pixel ratio 2")));
    QVERIFY(run.facts.contains(QStringLiteral("application direction left-to-right")));
}

QTEST_MAIN(tst_Arguments)
#include "tst_arguments.moc"
