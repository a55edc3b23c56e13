// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks inside a QApplication on the offscreen platform, then prints two ratios
// measured in the same run: the full redraw against the floor, and our star pass against the same
// stars drawn with QPainter. The medians of repeated runs are used where there are repetitions.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Keeps the real time per iteration of every run, by name; a median replaces single runs.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            Figures& figures = median ? m_median[name] : m_single[name];
            figures.time = run.GetAdjustedRealTime() * Scale(run.time_unit);
            for (const auto& [counter, value] : run.counters)
                figures.counters[counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median real time of the named benchmark in nanoseconds, or that of its single run; 0
    // when it did not run.
    double Time(const std::string& name) const {
        const Figures* f = Find(name);
        return f ? f->time : 0.0;
    }
    // The median of one of its counters, likewise.
    double Counter(const std::string& name, const std::string& counter) const {
        const Figures* f = Find(name);
        if (!f)
            return 0.0;
        const auto it = f->counters.find(counter);
        return it == f->counters.end() ? 0.0 : it->second;
    }

private:
    struct Figures {
        double time = 0.0;
        std::map<std::string, double> counters;
    };

    const Figures* Find(const std::string& name) const {
        if (auto it = m_median.find(name); it != m_median.end())
            return &it->second;
        if (auto it = m_single.find(name); it != m_single.end())
            return &it->second;
        return nullptr;
    }

    static double Scale(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kNanosecond:
            break;
        }
        return 1.0;
    }

    std::map<std::string, Figures> m_median;
    std::map<std::string, Figures> m_single;
};

void PrintRatio(const CRatioReporter& reporter, const char* label, const std::string& top,
                const std::string& bottom) {
    const double a = reporter.Time(top);
    const double b = reporter.Time(bottom);
    if (a > 0.0 && b > 0.0)
        std::printf("%-44s %8.2f   (%s / %s)\n", label, a / b, top.c_str(), bottom.c_str());
    else
        std::printf("%-44s      n/a   (%s or %s did not run)\n", label, top.c_str(),
                    bottom.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios of this run (real time, medians where repeated):\n");
    PrintRatio(reporter, "full redraw, default view / floor", "FullRedraw/default_view",
               "BM_Floor");
    PrintRatio(reporter, "full redraw, wide view / floor", "FullRedraw/wide_view", "BM_Floor");
    PrintRatio(reporter, "QPainter star pass / our star pass, default",
               "QPainterStarPass/default_view", "StarPass/default_view");
    PrintRatio(reporter, "QPainter star pass / our star pass, wide", "QPainterStarPass/wide_view",
               "StarPass/wide_view");
    const double perStep = reporter.Counter("BM_AnimationStep", "per_step");
    if (perStep > 0.0)
        std::printf("%-44s %8.1f us\n", "one animation step (erase, draw, present)", perStep * 1e6);
    return 0;
}
