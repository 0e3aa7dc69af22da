// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// What runs inside the process, each beside its floor: one "Next" against reading and
// decoding its picture file, at four picture sizes and in both windows; the form's start
// against a bare widget's; the pictures' build; memory over 10,000 questions.

#include "CompactLayout.h"
#include "EnlargedLayout.h"
#include "Figures.h"
#include "PictureFile.h"
#include "Quorbu1.h"
#include "ResidentMemory.h"
#include "Stretch.h"
#include "TButton.h"
#include "TImage.h"
#include "TRadioButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <string_view>

namespace {

const FormLayout *const layouts[] = { &compactLayout(), &enlargedLayout() };
const char *const layoutNames[] = { "compact", "enlarged" };

// The compact window's picture area, the enlarged one's (the benchmark's own files), the
// pictures the build ships, and twice those.
constexpr std::array<QSize, 4> pictureSizes{ QSize(289, 289), QSize(529, 497), QSize(1058, 994),
                                             QSize(2116, 1988) };
constexpr int shippedSize = 2;

// The nine pictures at each size: the shipped files themselves, and the others made from
// them, saved as the build saves its own (24 bits, uncompressed).
class PictureFolders
{
public:
    PictureFolders()
    {
        const QDir shipped(QStringLiteral(QUORB_PICTURES_DIR));
        for (size_t s = 0; s < pictureSizes.size(); ++s) {
            if (int(s) == shippedSize) {
                m_paths[s] = shipped.path();
                continue;
            }
            m_paths[s] = m_dir.filePath(QString::number(s));
            QDir().mkpath(m_paths[s]);
            for (int i = 0; i < attitudes::attitudeCount; ++i) {
                const QString file = attitudes::pictureFileOf(attitudes::attitudeAt(i));
                const QImage picture(shipped.filePath(file));
                if (picture.isNull())
                    qFatal("bench_quiz: no picture %s in %s", qPrintable(file), QUORB_PICTURES_DIR);
                picture.scaled(pictureSizes[s], Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .save(QDir(m_paths[s]).filePath(file), "BMP");
            }
        }
    }
    QString path(size_t size) const { return m_paths[size]; }

private:
    QTemporaryDir m_dir;
    std::array<QString, pictureSizes.size()> m_paths;
};

const PictureFolders &folders()
{
    static const PictureFolders made;
    return made;
}

// Shows a window and waits until it can paint.
void showExposed(QWidget &window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void answer(TZindlef1 &form)
{
    form.rbNL->click();
    form.rbWL->click();
    form.buFinalAnswer->click();
    QCoreApplication::sendPostedEvents();
}

// Everything a click leaves to do: the controls it changed are repainted and shown.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The roads a Next can take: the one the program takes, and each with one speed trick left
// out, to show what the trick buys.
enum Road { Shipped, PlainStretch, FileReadWhole };
const char *const roadNames[] = { "as shipped", "plain stretch loops", "file read whole" };

// Takes a road for as long as it lives.
class OnRoad
{
public:
    explicit OnRoad(int road)
    {
        picture::setVectorisedStretch(road != PlainStretch);
        picture::setStreamedReading(road != FileReadWhole);
    }
    ~OnRoad()
    {
        picture::setVectorisedStretch(true);
        picture::setStreamedReading(true);
    }
};

// One Next, from the click to the changed controls painted: the picture read, decoded,
// stretched and drawn, the answers cleared and enabled, the verdicts cleared. Beside it,
// in the same loop so that the machine's changing pace weighs on both alike, its floor:
// reading a picture file of the same size whole and decoding it with QImage, keeping the
// last picture as a program that shows it does. The counters give the floor's time and
// Next's time over it.
void BM_Next(benchmark::State &state)
{
    const OnRoad road(int(state.range(2)));
    const QDir folder(folders().path(size_t(state.range(1))));
    QDir::setCurrent(folder.path());
    RandomSeed = 0;
    TZindlef1 form(*layouts[state.range(0)]);
    showExposed(form);
    QImage shown;
    double floorSeconds = 0, nextSeconds = 0;
    int file = 0;
    for (auto _ : state) {
        answer(form);
        Clock::time_point start = Clock::now();
        {
            QFile picture(folder.filePath(attitudes::pictureFileOf(attitudes::attitudeAt(file))));
            file = (file + 1) % attitudes::attitudeCount;
            picture.open(QIODevice::ReadOnly);
            QImage image;
            image.loadFromData(picture.readAll(), "BMP");
            shown = image;
            benchmark::DoNotOptimize(shown.constBits());
        }
        floorSeconds += secondsSince(start);
        start = Clock::now();
        form.buNext->click();
        settle();
        const double next = secondsSince(start);
        nextSeconds += next;
        state.SetIterationTime(next);
    }
    state.counters["floor_ms"] = 1e3 * floorSeconds / double(state.iterations());
    state.counters["ratio"] = nextSeconds / floorSeconds;
}

void BM_FormStart(benchmark::State &state)
{
    QDir::setCurrent(folders().path(shippedSize));
    for (auto _ : state) {
        RandomSeed = 0;
        TZindlef1 form(*layouts[state.range(0)]);
        showExposed(form);
        state.PauseTiming();
        form.hide();
        state.ResumeTiming();
    }
}

void BM_BareWidget(benchmark::State &state)
{
    const QSize size = layouts[state.range(0)]->outerSize;
    for (auto _ : state) {
        QWidget widget;
        widget.resize(size);
        showExposed(widget);
        state.PauseTiming();
        widget.hide();
        state.ResumeTiming();
    }
}

// Every size as shipped; the bench's and the shipped size with each trick left out too.
void layoutsAndSizes(benchmark::internal::Benchmark *benchmark)
{
    for (int layout = 0; layout < 2; ++layout)
        for (int size = 0; size < int(pictureSizes.size()); ++size)
            for (int road : { Shipped, PlainStretch, FileReadWhole })
                if (road == Shipped || size == 1 || size == shippedSize)
                    benchmark->Args({ layout, size, road });
}

std::string nextName(int layout, int size, int road)
{
    return "BM_Next/" + std::to_string(layout) + "/" + std::to_string(size) + "/"
            + std::to_string(road) + "/manual_time";
}

BENCHMARK(BM_Next)->Apply(layoutsAndSizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWidget)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pictures' build as the build runs it: the nine pictures and the contact sheet.
Figure picturesBuild(int runs)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        QProcess build;
        build.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        build.start(QStringLiteral(QUORB_PICTURES_PROGRAM),
                    { QStringLiteral("--sheet"), dir.filePath(QStringLiteral("sheet.png")),
                      dir.filePath(QStringLiteral("pictures")) });
        if (!build.waitForFinished(-1) || build.exitCode() != 0)
            qFatal("bench_quiz: the pictures' build failed");
        seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    return { seconds[seconds.size() / 2], seconds.back() - seconds.front() };
}

} // namespace

int main(int argc, char *argv[])
{
    steadyAllocator();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    folders();
    Collector collector;
    if (!runBenchmarks(argc, argv, collector))
        return 0;

    const auto line = [](const std::string &what, Figure figure, Figure floor, Figure ratio,
                         const char *goal) {
        std::printf("%-44s %8.2f ms (sd %5.2f)  floor %7.2f ms (sd %5.2f)  ratio %5.2f (sd %4.2f)  "
                    "%s\n",
                    what.c_str(), figure.median, figure.spread, floor.median, floor.spread,
                    ratio.median, ratio.spread, goal);
    };
    std::printf(
            "\nOne Next against reading and decoding a file of its size with Qt, side by side\n");
    for (int layout = 0; layout < 2; ++layout)
        for (int size = 0; size < int(pictureSizes.size()); ++size) {
            const QSize picture = pictureSizes[size_t(size)];
            const std::string what = std::string("  ") + layoutNames[layout] + ", picture "
                    + std::to_string(picture.width()) + " x " + std::to_string(picture.height())
                    + (size == 1                     ? " (bench)"
                               : size == shippedSize ? " (shipped)"
                                                     : "");
            Figures &next = collector.figures[nextName(layout, size, Shipped)];
            // A Next of 1.5 times its floor is about 1.5 ms at the bench's size: nobody
            // feels it, and it leaves the form's controls drawn by Qt's own style.
            line(what, next.time, next.counters["floor_ms"], next.counters["ratio"], "goal <= 1.5");
        }
    std::printf("What each speed trick buys: Next with it left out, and the share of Next it "
                "saves (it stays at a tenth or more)\n");
    for (int layout = 0; layout < 2; ++layout)
        for (int size : { 1, shippedSize }) {
            const QSize picture = pictureSizes[size_t(size)];
            const Figure shipped = collector.figures[nextName(layout, size, Shipped)].time;
            for (int road : { PlainStretch, FileReadWhole }) {
                const Figure without = collector.figures[nextName(layout, size, road)].time;
                const std::string what = std::string("  ") + layoutNames[layout] + ", "
                        + std::to_string(picture.width()) + " x " + std::to_string(picture.height())
                        + ", " + roadNames[road];
                std::printf("%-44s %8.2f ms (sd %5.2f)  with it %5.2f ms  saves %5.2f ms, "
                            "%3.0f %% of Next\n",
                            what.c_str(), without.median, without.spread, shipped.median,
                            without.median - shipped.median,
                            100 * (without.median - shipped.median) / without.median);
            }
        }
    std::printf("The form's start against a bare widget's (what our code adds)\n");
    for (int layout = 0; layout < 2; ++layout) {
        const Figure start = collector.figures["BM_FormStart/" + std::to_string(layout)].time;
        const Figure bare = collector.figures["BM_BareWidget/" + std::to_string(layout)].time;
        std::printf("  %-42s %8.2f ms (sd %5.2f)  floor %7.2f ms (sd %5.2f)  ratio %5.2f\n",
                    layoutNames[layout], start.median, start.spread, bare.median, bare.spread,
                    start.median / bare.median);
    }

    const Figure build = picturesBuild(3);
    std::printf("%-44s %8.2f s  (spread %5.2f, 3 runs)                         goal < 60 s\n",
                "The pictures' build (nine and the sheet)", build.median, build.spread);

    // Memory over 10,000 questions with the shipped pictures, after a warm-up.
    QDir::setCurrent(folders().path(shippedSize));
    RandomSeed = 0;
    TZindlef1 form(enlargedLayout());
    showExposed(form);
    const auto questions = [&](int n) {
        for (int i = 0; i < n; ++i) {
            answer(form);
            form.buNext->click();
            settle();
        }
    };
    questions(200);
    const long before = residentKiB();
    questions(10000);
    std::printf("%-44s %8ld KiB (from %ld KiB)                                  goal <= 256 KiB\n",
                "Memory growth over 10,000 questions", residentKiB() - before, before);
    return 0;
}
