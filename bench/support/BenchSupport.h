// What the benchmarks share: a Qt application that notes when each paint
// pass ends (the moment a change is on the screen), the offscreen screen
// they run on, per-sample statistics and the process's own costs.
//
// A paint pass is one delivery of an Expose, UpdateRequest or Paint event
// that is not inside another one: Qt paints every dirty widget of a window
// into its backing store inside it and flushes the store to the screen
// before it returns, so its end is when the user could first see a change.
#pragma once

#include <QApplication>
#include <QRect>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process of the
// machine, so a child's moment can be set against its parent's.
std::int64_t nowNs();

struct PaintPass {
    std::int64_t endNs = 0;
    // What was painted, in the coordinates of each top-level window.
    std::map<const QWidget*, QRegion> regions;
    int paints = 0;
};

class PaintClock : public QApplication {
public:
    PaintClock(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Every pass since the last clear, oldest first.
    const std::vector<PaintPass>& passes() const { return passes_; }
    void clearPasses() { passes_.clear(); }
    // Paint events each widget received since the last clear.
    const std::map<const QWidget*, int>& paintsByWidget() const { return byWidget_; }
    void clearPaintCounts() { byWidget_.clear(); }

    // Runs the event loop until a pass has painted `rect` of `window`
    // (window coordinates) or `timeoutMs` has gone by; the pass's end, or
    // -1 at the timeout.
    std::int64_t waitForPaint(const QWidget* window, const QRect& rect, int timeoutMs = 2000);

    // Runs once, from the event loop, after the process's first paint pass.
    std::function<void()> onFirstPass;

    static PaintClock* instance() { return static_cast<PaintClock*>(QCoreApplication::instance()); }

private:
    std::vector<PaintPass> passes_;
    std::map<const QWidget*, int> byWidget_;
    PaintPass current_;
    bool inPass_ = false;
    bool firstPassSeen_ = false;
};

// The platform for a benchmark program, set before the application exists:
// offscreen (with a screen of `width` x `height`, a frameless window and
// synchronous window events, as the tests have it) unless QT_QPA_PLATFORM
// names another; sounds to SDL's dummy driver. The screen size comes from
// ZOL_BENCH_SCREEN=WIDTHxHEIGHT, 1024x768 without it. Returns the size.
QSize setUpPlatform();

// Median, 99th percentile and maximum of per-iteration samples, reported as
// counters in milliseconds beside Google Benchmark's own mean.
class Samples {
public:
    void reserve(std::size_t n) { ns_.reserve(n); }
    void add(std::int64_t ns) { ns_.push_back(ns); }
    std::size_t size() const { return ns_.size(); }
    double percentileMs(double p) const;
    // As counters `prefix`median_ms, `prefix`p99_ms and `prefix`max_ms.
    void report(benchmark::State& state, const std::string& prefix) const;

private:
    std::vector<std::int64_t> ns_;
};

// Seconds of processor time the process used, user and system.
double cpuSeconds();
// Resident memory of the process in kilobytes.
long rssKb();

}  // namespace bench
