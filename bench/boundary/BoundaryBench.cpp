// The module's costs as a host meets them, on the shipped library and the
// real archive beside the executable: InitializeScriptForms (archive open,
// material load, both forms built) and ShowExerForm up to the first paint of
// the exercise window (the instruction). Offscreen, so that it runs anywhere.
#include "KeySender.h"
#include "ModuleLibrary.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

ModuleLibrary* module = nullptr;

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void InitializeScriptForms(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(module->InitializeScriptForms(Forms::Application, Forms::Screen));
        state.PauseTiming();
        module->FinalizeScriptForms();
        flushDeletes();
        state.ResumeTiming();
    }
}
BENCHMARK(InitializeScriptForms)->Unit(benchmark::kMillisecond);

// Notes the first paint of any widget of the modal window, then ends the
// training with Esc Esc.
class FirstPaint : public QObject {
public:
    QElapsedTimer clock;
    qint64 nanoseconds = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && nanoseconds < 0) {
            auto widget = qobject_cast<QWidget*>(object);
            QWidget* modal = QApplication::activeModalWidget();
            if (widget && modal && widget->window() == modal) {
                nanoseconds = clock.nsecsElapsed();
                QTimer::singleShot(0, [] {
                    KeySender::press(Qt::Key_Escape);
                    KeySender::press(Qt::Key_Escape);
                });
            }
        }
        return false;
    }
};

void ShowToFirstPaint(benchmark::State& state) {
    if (module->InitializeScriptForms(Forms::Application, Forms::Screen) != 0) {
        state.SkipWithError("the module did not initialise");
        return;
    }
    FirstPaint watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        watch.nanoseconds = -1;
        watch.clock.start();
        module->ShowExerForm(1, 1);
        if (watch.nanoseconds < 0) {
            state.SkipWithError("the window was never painted");
            break;
        }
        state.SetIterationTime(static_cast<double>(watch.nanoseconds) * 1e-9);
    }
    qApp->removeEventFilter(&watch);
    module->FinalizeScriptForms();
    flushDeletes();
}
BENCHMARK(ShowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ModuleLibrary library;
    std::string error;
    if (!library.open(ModuleLibrary::defaultPath(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    module = &library;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    library.FinalizeScriptForms();
    library.close();
    return 0;
}
