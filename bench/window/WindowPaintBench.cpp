// The exercise window's costs where a patient feels them, on the real
// archive and the host's automatic-patient settings: putting up a task, a
// letter key to its painted cell, the one-second tick, and each 15 ms step
// of the time-over clock run-down, each to the end of the paint that shows
// it. Beside them, a plain Qt window's own costs on the same screen: a key
// to its painted label, and one whole repaint.
//
// The window is built as the module builds it, ticked by hand on a test
// clock; only the paint passes run in the event loop.
#include "BenchSupport.h"
#include "CClock.h"
#include "CThisScenario.h"
#include "DateTime.h"
#include "ExtCtrls.h"
#include "FileSystem.h"
#include "Patient.h"
#include "Random.h"
#include "SettingsDialog.h"
#include "StdCtrls.h"
#include "TKolvarieDremataMainForm.h"
#include "TKolvarieDremataPanelForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using TaskState = TKolvarieDremataMainForm::TaskState;

void noResults(TRN_RESULTS&) {}

// The host program's folder for one window: the archive beside the
// executable, linked, and the log folder the window writes.
class ProgramFolder {
public:
    ProgramFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zol-bench-program-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::perror("mkdtemp");
        path_ = pattern;
        std::filesystem::create_symlink(std::string(ProgramDirectory().c_str()) + "/" + CThisScenario::ArchiveName,
                                        path_ / CThisScenario::ArchiveName);
        SetProgramDirectory(path_.c_str());
    }
    ~ProgramFolder() {
        SetProgramDirectory("");
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

// One exercise window with a task up, waiting for the patient's answer.
class WindowRig {
public:
    // `settings`: NAME=VALUE pairs over the automatic patient's settings.
    explicit WindowRig(std::initializer_list<std::pair<const char*, const char*>> settings = {}) {
        TTimer::SetManualTicks(true);
        SetClock(EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0));
        crt::srand(1);
        KolvarieDremataPanelForm = new TKolvarieDremataPanelForm(&host_);
        window = new TKolvarieDremataMainForm(&module_);
        KolvarieDremataMainForm = window;
        TWinControl* panel = KolvarieDremataPanelForm->Panel_KolvarieDremata;
        std::string error;
        ok_ = applyPatientSettings(panel, error);
        for (const auto& [name, value] : settings) ok_ = ok_ && applySetting(panel, name, value, error);
        if (!ok_) std::fprintf(stderr, "settings: %s\n", error.c_str());
        window->scenario.settingsPanel = KolvarieDremataPanelForm->Panel_KolvarieDremata;
        window->callback = &noResults;
        window->Show();
        toAnswering();
        settle();
    }
    ~WindowRig() {
        window->Free();
        KolvarieDremataMainForm = nullptr;
        delete KolvarieDremataPanelForm;
        KolvarieDremataPanelForm = nullptr;
        TTimer::SetManualTicks(false);
        UseSystemClock();
    }

    // False, with the benchmark skipped, when the window cannot run a task.
    bool ready(benchmark::State& state) {
        if (ok_ && state_() == TKolvarieDremataMainForm::tsAnswering) return true;
        state.SkipWithError("no task came up in the exercise window");
        return false;
    }

    int state_() const { return window->scenario.exercise.state; }
    void tick() {
        AdvanceClock(1.0 / SecsPerDay);
        window->TimerSec->Tick();
    }
    // Ticks until a task waits for its answer; false when none comes.
    bool toAnswering(int limit = 200) {
        for (int n = 0; n < limit && window->Visible; ++n) {
            if (state_() == TKolvarieDremataMainForm::tsAnswering) return true;
            tick();
        }
        return state_() == TKolvarieDremataMainForm::tsAnswering;
    }
    // Lets every pending paint run.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QWidget* screen() const { return window->Widget()->window(); }
    // A control's bounds in the window's coordinates.
    QRect boundsOf(TControl* control) const {
        QWidget* parent = control->GetParent()->Widget();
        return QRect(parent->mapTo(screen(), QPoint(control->Left, control->Top)),
                     QSize(control->Width, control->Height));
    }
    // The end of the last paint pass since `clock` was cleared, or -1.
    static std::int64_t lastPaint() {
        const auto& passes = bench::PaintClock::instance()->passes();
        return passes.empty() ? -1 : passes.back().endNs;
    }

    TKolvarieDremataMainForm* window = nullptr;

private:
    ProgramFolder folder_;
    TComponent host_{nullptr};
    TApplication module_{nullptr};
    bool ok_ = false;
};

// The pixels the paint passes since the last clear repainted.
std::int64_t repaintedPixels() {
    std::int64_t pixels = 0;
    for (const bench::PaintPass& pass : bench::PaintClock::instance()->passes())
        for (const auto& [window, region] : pass.regions)
            for (const QRect& r : region) pixels += static_cast<std::int64_t>(r.width()) * r.height();
    return pixels;
}

void ShowNextTask(benchmark::State& state) {
    auto rig = std::make_unique<WindowRig>();
    if (!rig->ready(state)) return;
    bench::PaintClock& app = *bench::PaintClock::instance();
    bench::Samples call, painted;
    for (auto _ : state) {
        app.clearPasses();
        const std::int64_t start = bench::nowNs();
        const bool shown = rig->window->showNextTask();
        const std::int64_t end = bench::nowNs();
        rig->settle();
        if (!shown) {
            // The material is used up: a fresh training, not timed.
            state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
            rig.reset();
            rig = std::make_unique<WindowRig>();
            if (!rig->ready(state)) return;
            continue;
        }
        call.add(end - start);
        if (WindowRig::lastPaint() > 0) painted.add(WindowRig::lastPaint() - start);
        state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
    }
    call.report(state, "");
    painted.report(state, "painted_");
}
BENCHMARK(ShowNextTask)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// A letter key posted to the window, as the system's key would come, to the
// end of the paint pass that shows it in the cell under the cursor. A new
// task is put up, not timed, when no open cell is left.
void KeyToPaintedCell(benchmark::State& state) {
    auto rig = std::make_unique<WindowRig>();
    if (!rig->ready(state)) return;
    bench::PaintClock& app = *bench::PaintClock::instance();
    bench::Samples samples;
    for (auto _ : state) {
        TLabel* cell = nullptr;
        for (int tries = 0; tries < 3 && !cell; ++tries) {
            CThisCwiczenie& e = rig->window->scenario.exercise;
            const int row = e.getActiveRow(), at = e.activeLetter;
            if (at >= 0 && at < rig->window->letterCount(row) && !e.isGivenCell(row, at) &&
                rig->window->cellLabel(row, at)->Caption().IsEmpty()) {
                cell = rig->window->cellLabel(row, at);
            } else if (rig->window->showNextTask()) {
                rig->settle();
            } else {
                // The material is used up: a fresh training.
                rig.reset();
                rig = std::make_unique<WindowRig>();
                if (!rig->ready(state)) return;
            }
        }
        if (!cell) {
            state.SkipWithError("no open cell to type into");
            return;
        }
        const QRect where = rig->boundsOf(cell);
        app.clearPasses();
        const std::int64_t start = bench::nowNs();
        QCoreApplication::postEvent(
            rig->screen(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf16(u"a")));
        const std::int64_t end = app.waitForPaint(rig->screen(), where);
        if (end < 0 || cell->Caption().IsEmpty()) {
            state.SkipWithError("the letter was never painted");
            return;
        }
        samples.add(end - start);
        state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
        QCoreApplication::postEvent(
            rig->screen(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString::fromUtf16(u"a")));
        rig->settle();
    }
    samples.report(state, "");
}
BENCHMARK(KeyToPaintedCell)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// The one-second tick while the patient thinks, with the reaction time's
// clock on the bar: the handler alone, and to the end of its paint.
void TickWhileAnswering(benchmark::State& state) {
    WindowRig rig({{"CkCzasReakcji", "1"}, {"ECzasReakcji", "5"}, {"CkCzasTreningu", "1"}, {"ECzasTreningu", "60"}});
    if (!rig.ready(state)) return;
    bench::PaintClock& app = *bench::PaintClock::instance();
    bench::Samples handler, painted;
    int ticks = 0;
    std::int64_t passes = 0, pixels = 0;
    for (auto _ : state) {
        // Well inside the five minutes of reaction time.
        if (++ticks % 200 == 0) {
            if (!rig.window->showNextTask()) {
                state.SkipWithError("the material ran out");
                return;
            }
            rig.settle();
        }
        app.clearPasses();
        const std::int64_t start = bench::nowNs();
        rig.tick();
        const std::int64_t end = bench::nowNs();
        rig.settle();
        handler.add(end - start);
        if (WindowRig::lastPaint() > 0) painted.add(WindowRig::lastPaint() - start);
        passes += static_cast<std::int64_t>(app.passes().size());
        pixels += repaintedPixels();
        state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
        if (rig.state_() != TKolvarieDremataMainForm::tsAnswering) {
            state.SkipWithError("the task left the answering state");
            return;
        }
    }
    handler.report(state, "");
    painted.report(state, "painted_");
    state.counters["paint_passes_per_tick"] = static_cast<double>(passes) / static_cast<double>(ticks);
    const QSize size = rig.screen()->size();
    state.counters["repainted_share"] =
        static_cast<double>(pixels) / static_cast<double>(ticks) / (static_cast<double>(size.width()) * size.height());
}
BENCHMARK(TickWhileAnswering)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

// Each 15 ms step of the clock run-down after the reaction time ran out,
// to the end of its paint, and how much of the window each step repaints.
// The window keeps its clock hidden through the run-down; `shown` shows it,
// to see what a visible clock's step would cost and repaint.
void ClockRunDown(benchmark::State& state, bool shown) {
    WindowRig rig({{"CkCzasReakcji", "1"}, {"ECzasReakcji", "1"}, {"CkCzasTreningu", "1"}, {"ECzasTreningu", "60"}});
    if (!rig.ready(state)) return;
    bench::PaintClock& app = *bench::PaintClock::instance();
    bench::Samples painted;
    std::int64_t pixels = 0, steps = 0;
    for (auto _ : state) {
        while (!rig.window->TimerOpoznienie->Enabled || rig.state_() != TKolvarieDremataMainForm::tsTimeOver) {
            rig.toAnswering();
            for (int n = 0; n < 100 && rig.state_() == TKolvarieDremataMainForm::tsAnswering; ++n) rig.tick();
            if (rig.state_() != TKolvarieDremataMainForm::tsTimeOver) {
                state.SkipWithError("the reaction time never ran out");
                return;
            }
            if (shown) rig.window->timeOverClock()->Visible = true;
            rig.settle();
        }
        app.clearPasses();
        const std::int64_t start = bench::nowNs();
        rig.window->TimerOpoznienie->Tick();
        rig.settle();
        const std::int64_t end = WindowRig::lastPaint() > 0 ? WindowRig::lastPaint() : bench::nowNs();
        pixels += repaintedPixels();
        ++steps;
        painted.add(end - start);
        state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
    }
    painted.report(state, "");
    const double perStep = static_cast<double>(pixels) / static_cast<double>(steps);
    const QSize size = rig.screen()->size();
    state.counters["repainted_share"] = perStep / (static_cast<double>(size.width()) * size.height());
    const QRect clock = rig.boundsOf(rig.window->timeOverClock());
    state.counters["repainted_share_of_clock"] = perStep / (static_cast<double>(clock.width()) * clock.height());
}
void ClockRunDownStep(benchmark::State& state) { ClockRunDown(state, false); }
void ShownClockRunDownStep(benchmark::State& state) { ClockRunDown(state, true); }
BENCHMARK(ClockRunDownStep)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(ShownClockRunDownStep)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// A plain Qt window the size of the screen with one large label that shows
// the last key typed.
class PlainWindow : public QWidget {
public:
    PlainWindow() {
        auto* layout = new QVBoxLayout(this);
        label = new QLabel(this);
        QFont font(QString::fromUtf16(u"Arial"));
        font.setPointSize(38);
        font.setBold(true);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        showMaximized();
        QCoreApplication::processEvents();
        whole = rect();
    }
    QLabel* label;
    QRect whole;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        label->setText(label->text() == event->text() ? event->text().toUpper() : event->text());
    }
};

// What `change` does to the plain window, to the end of the paint pass that
// shows `rect` of it, per iteration.
template <class Change>
void plainWindowToPaint(benchmark::State& state, Change change, QRect PlainWindow::*rect = nullptr) {
    PlainWindow window;
    bench::PaintClock& app = *bench::PaintClock::instance();
    bench::Samples samples;
    const QRect painted = window.label->geometry();
    for (auto _ : state) {
        app.clearPasses();
        const std::int64_t start = bench::nowNs();
        change(window);
        const std::int64_t end = app.waitForPaint(&window, rect ? window.*rect : painted);
        if (end < 0) {
            state.SkipWithError("the plain window was never painted");
            return;
        }
        samples.add(end - start);
        state.SetIterationTime(static_cast<double>(end - start) * 1e-9);
    }
    samples.report(state, "");
}

void QtKeyToPaintedLabel(benchmark::State& state) {
    plainWindowToPaint(state, [](PlainWindow& window) {
        QCoreApplication::postEvent(
            &window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf16(u"a")));
    });
}
BENCHMARK(QtKeyToPaintedLabel)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// One whole repaint of the plain window: a frame of Qt's own at this size.
void QtWholeRepaint(benchmark::State& state) {
    plainWindowToPaint(
        state, [](PlainWindow& window) { window.update(); }, &PlainWindow::whole);
}
BENCHMARK(QtWholeRepaint)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::setUpPlatform();
    bench::PaintClock app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!FileExists(ProgramDirectory() + "/" + CThisScenario::ArchiveName)) {
        std::fprintf(stderr, "no %s beside the executable\n", CThisScenario::ArchiveName);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
