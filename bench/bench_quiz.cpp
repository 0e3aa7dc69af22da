// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// What runs inside the process, each beside its floor: one "Next" against reading and
// decoding its picture file, the form's start against a bare widget's, the pictures'
// drawing, and memory over 10,000 questions.

#include "Scene.h"
#include "CompactLayout.h"
#include "EnlargedLayout.h"
#include "Quorbu1.h"
#include "ResidentMemory.h"
#include "TButton.h"
#include "TImage.h"
#include "TRadioButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <map>
#include <unistd.h>

namespace {

const FormLayout *const layouts[] = { &compactLayout(), &enlargedLayout() };

// The nine pictures as files of the enlarged picture's size at 24 bits.
class Pictures
{
public:
    Pictures()
    {
        for (int i = 0; i < attitudes::attitudeCount; ++i) {
            QImage picture = pictures::draw(attitudes::attitudeAt(i), QSize(529, 497));
            picture.save(m_dir.filePath(attitudes::pictureFileOf(attitudes::attitudeAt(i))), "BMP");
        }
        QDir::setCurrent(m_dir.path());
    }
    QString path(const QString &code) const { return m_dir.filePath(code + ".bmp"); }

private:
    QTemporaryDir m_dir;
};

const Pictures &pictures()
{
    static const Pictures made;
    return made;
}

// Shows a window and waits until it can paint.
void showExposed(QWidget &window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
}

void answer(TZindlef1 &form)
{
    form.rbNL->click();
    form.rbWL->click();
    form.buFinalAnswer->click();
}

// The floor: read the file whole and decode it with QImage, keeping the last picture
// as a program that shows it does (freeing each one at once costs the allocator dearly).
void BM_ReadAndDecode(benchmark::State &state)
{
    const QString path = pictures().path("NDWL");
    QImage shown;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QImage image;
        image.loadFromData(file.readAll(), "BMP");
        shown = image;
        benchmark::DoNotOptimize(shown.constBits());
    }
}

void BM_Next(benchmark::State &state)
{
    pictures();
    RandomSeed = 0;
    TZindlef1 form(*layouts[state.range(0)]);
    showExposed(form);
    for (auto _ : state) {
        state.PauseTiming();
        answer(form);
        state.ResumeTiming();
        form.buNext->click();
        form.Image1->repaint();
    }
}

void BM_FormStart(benchmark::State &state)
{
    pictures();
    for (auto _ : state) {
        RandomSeed = 0;
        TZindlef1 form(*layouts[state.range(0)]);
        showExposed(form);
        form.client()->repaint();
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
        widget.repaint();
        state.PauseTiming();
        widget.hide();
        state.ResumeTiming();
    }
}

void BM_DrawNinePicturesAtBothSizes(benchmark::State &state)
{
    for (auto _ : state)
        for (QSize size : { QSize(289, 289), QSize(529, 497) })
            for (int i = 0; i < 9; ++i)
                benchmark::DoNotOptimize(
                        pictures::draw(attitudes::attitudeAt(i), size).constBits());
}

BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Next)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWidget)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawNinePicturesAtBothSizes)->Unit(benchmark::kMillisecond);

// Keeps the median and the spread of every benchmark for the summary.
class Collector : public benchmark::ConsoleReporter
{
public:
    struct Figure
    {
        double median = 0, stddev = 0;
    };
    std::map<std::string, Figure> figures;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            Figure &figure = figures[run.run_name.str()];
            if (run.aggregate_name == "median")
                figure.median = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "stddev")
                figure.stddev = run.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // One allocator policy for every figure: without it, whether a megabyte buffer comes
    // from mmap or the heap flips from run to run and swamps what is measured.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<char *> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=10";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    arguments.push_back(repetitions);
    arguments.push_back(aggregates);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    const auto line = [&](const char *what, const std::string &name, const std::string &floorName,
                          const char *goal) {
        const auto figure = collector.figures[name];
        const auto floor = collector.figures[floorName];
        std::printf("%-44s %10.2f ms (sd %5.2f)  floor %8.2f ms (sd %5.2f)  ratio %5.2f  %s\n",
                    what, figure.median, figure.stddev, floor.median, floor.stddev,
                    figure.median / floor.median, goal);
    };
    std::printf("\n");
    line("One Next, compact (picture 289 x 289)", "BM_Next/0", "BM_ReadAndDecode", "goal <= 1.50");
    line("One Next, enlarged (picture 529 x 497)", "BM_Next/1", "BM_ReadAndDecode", "goal <= 1.50");
    line("The form's start, compact", "BM_FormStart/0", "BM_BareWidget/0", "(what our code adds)");
    line("The form's start, enlarged", "BM_FormStart/1", "BM_BareWidget/1", "(what our code adds)");
    const auto drawing = collector.figures["BM_DrawNinePicturesAtBothSizes"];
    std::printf("%-44s %10.2f ms (sd %5.2f)  goal < 1000 ms\n",
                "Drawing nine pictures at both sizes", drawing.median, drawing.stddev);

    // Memory over 10,000 questions, after a warm-up.
    RandomSeed = 0;
    TZindlef1 form(enlargedLayout());
    showExposed(form);
    for (int i = 0; i < 200; ++i) {
        answer(form);
        form.buNext->click();
        form.Image1->repaint();
    }
    const long before = residentKiB();
    for (int i = 0; i < 10000; ++i) {
        answer(form);
        form.buNext->click();
        form.Image1->repaint();
    }
    std::printf(
            "%-44s %10ld KiB (from %ld KiB)                                      goal <= 256 KiB\n",
            "Memory growth over 10,000 questions", residentKiB() - before, before);
    return 0;
}
