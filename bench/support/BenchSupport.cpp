/*
 * Measures paint passes, sample percentiles and process figures for the benchmarks. setUpPlatform
 * has to run before PaintClock is constructed, because Qt reads the platform variables while the
 * application object is built. After that, events pass through PaintClock::notify, which gathers
 * paints into passes stamped by nowNs; waitForPaint searches those passes while it runs the event
 * loop.
 */
#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace bench {

// CLOCK_MONOTONIC has one origin for the whole machine, so startup_bench can subtract its own
// spawn time from the paint_ns a child prints.
std::int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

PaintClock::PaintClock(int& argc, char** argv) : QApplication(argc, argv) {}

// A pass is the outermost Expose, UpdateRequest or Paint event with all paints delivered inside
// it. Its end is read after that event returns, so the time covers the nested painting too.
bool PaintClock::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool passEvent = type == QEvent::Expose || type == QEvent::UpdateRequest || type == QEvent::Paint;
    if (type == QEvent::Paint) {
        if (auto* widget = qobject_cast<QWidget*>(receiver)) {
            const QWidget* window = widget->window();
            const QPoint origin = widget->mapTo(window, QPoint(0, 0));
            // Regions are kept in window coordinates, so that paints of different child widgets
            // add up and can be compared with a rectangle of the window.
            current_.regions[window] += static_cast<QPaintEvent*>(event)->region().translated(origin);
            ++current_.paints;
            ++byWidget_[widget];
        }
    }
    // A nested paint has already been added to current_ above; only the outermost event may close
    // the pass.
    if (!passEvent || inPass_) return QApplication::notify(receiver, event);
    inPass_ = true;
    const bool result = QApplication::notify(receiver, event);
    inPass_ = false;
    if (current_.paints > 0) {
        current_.endNs = nowNs();
        passes_.push_back(std::move(current_));
        if (!firstPassSeen_) {
            firstPassSeen_ = true;
            // Deferred to the event loop, so the callback runs outside this delivery and finds the
            // pass already in passes_.
            if (onFirstPass) QTimer::singleShot(0, this, [this] { onFirstPass(); });
        }
    }
    // Also resets the moved-from pass, so the next one starts from zero paints.
    current_ = PaintPass();
    return result;
}

// Passes recorded before the call count as well. One pass must cover the whole rect by itself: two
// passes painting half each do not match. Returns -1 on timeout.
std::int64_t PaintClock::waitForPaint(const QWidget* window, const QRect& rect, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    std::size_t seen = 0;
    while (waited.elapsed() < timeoutMs) {
        for (; seen < passes_.size(); ++seen) {
            auto it = passes_[seen].regions.find(window);
            if (it != passes_[seen].regions.end() && (QRegion(rect) - it->second).isEmpty()) return passes_[seen].endNs;
        }
        processEvents(QEventLoop::AllEvents);
    }
    return -1;
}

namespace {

std::string runtimeDir;

void removeRuntimeDir() {
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir, ignored);
}

// Qt's runtime folder, private to the process as Qt requires.
void makeRuntimeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zol-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    runtimeDir = pattern;
    // Registered after runtimeDir is constructed, so the handler runs before that string is
    // destroyed.
    std::atexit(removeRuntimeDir);
}

std::string writeOffscreenConfig(QSize size) {
    std::string path = runtimeDir + "/offscreen.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false,
        "screens": [{"name": "bench", "x": 0, "y": 0, "width": )"
                        << size.width() << R"(, "height": )" << size.height() << R"(,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return path;
}

}  // namespace

// An unset or empty ZOL_BENCH_SCREEN gives 1024x768; "1920" alone yields one number and exits with
// 2. On a platform other than offscreen the size is returned but not applied.
QSize setUpPlatform() {
    QSize size(1024, 768);
    if (const char* text = std::getenv("ZOL_BENCH_SCREEN"); text && *text) {
        int w = 0, h = 0;
        if (std::sscanf(text, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "ZOL_BENCH_SCREEN=%s is no WIDTHxHEIGHT size.\n", text);
            std::exit(2);
        }
        size = QSize(w, h);
    }
    // The final 0 keeps a driver the caller has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    makeRuntimeDir();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + writeOffscreenConfig(size).c_str());
    return size;
}

double Samples::percentileMs(double p) const {
    if (ns_.empty()) return 0;
    std::vector<std::int64_t> sorted = ns_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest sample with at least p of them at or below.
    const std::size_t rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    // With 20 samples, p = 0.99 gives ceil(19.8) = 20, index 19, the largest; p = 0.5 gives index
    // 9. The clamp keeps p = 0 on the first sample.
    return static_cast<double>(sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1]) * 1e-6;
}

void Samples::report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "median_ms"] = percentileMs(0.5);
    state.counters[prefix + "p99_ms"] = percentileMs(0.99);
    state.counters[prefix + "max_ms"] = percentileMs(1.0);
}

// User plus system time of all threads since the process started, so an interval needs the
// difference of two calls.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The value is in kB; stol skips the leading blanks and stops at the unit. Gives 0 when no VmRSS
// line is found.
long rssKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

}  // namespace bench
