// What the two window processes of the start-up, idle and memory figures
// print: one line of NAME=VALUE fields on standard output, read by
// startup_bench and bench/run.sh.
#pragma once

#include "BenchSupport.h"

#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <map>
#include <string>

namespace probe {

// Paint events per kind of widget over the idle time, "Class:count,...".
inline std::string paintedWidgets(const std::map<const QWidget*, int>& counts) {
    std::map<std::string, int> byClass;
    for (const auto& [widget, n] : counts) byClass[widget->metaObject()->className()] += n;
    std::string text;
    for (const auto& [name, n] : byClass) text += (text.empty() ? "" : ",") + name + ":" + std::to_string(n);
    return text.empty() ? "none" : text;
}

// Processor time and paints over `seconds` of the event loop from now on,
// then `done` runs; the figures are printed as the line "idle ...".
class IdleMeter {
public:
    explicit IdleMeter(double seconds) : seconds_(seconds) {}
    template <class Done>
    void start(Done done) {
        bench::PaintClock::instance()->clearPaintCounts();
        cpu_ = bench::cpuSeconds();
        start_ = bench::nowNs();
        QTimer::singleShot(static_cast<int>(seconds_ * 1000), [this, done] {
            const double wall = static_cast<double>(bench::nowNs() - start_) * 1e-9;
            const double cpu = bench::cpuSeconds() - cpu_;
            int paints = 0;
            for (const auto& [widget, n] : bench::PaintClock::instance()->paintsByWidget()) paints += n;
            std::printf("idle seconds=%.1f cpu_percent=%.3f paints_per_s=%.2f painted=%s rss_kb=%ld\n", wall,
                        100.0 * cpu / wall, paints / wall,
                        paintedWidgets(bench::PaintClock::instance()->paintsByWidget()).c_str(), bench::rssKb());
            std::fflush(stdout);
            done();
        });
    }

private:
    double seconds_;
    double cpu_ = 0;
    std::int64_t start_ = 0;
};

// The moment of the first paint pass, and the processor time and resident
// memory by then, as the line "startup ...", with `more` fields.
inline void printFirstPaint(const std::string& more = "") {
    std::printf("startup paint_ns=%lld rss_kb=%ld cpu_ms=%.2f%s\n",
                static_cast<long long>(bench::PaintClock::instance()->passes().front().endNs), bench::rssKb(),
                bench::cpuSeconds() * 1e3, more.c_str());
    std::fflush(stdout);
}

}  // namespace probe
