// A host process that shows the exercise window through the module's
// exports, as the stand-in host's automatic patient does: load, initialise,
// the settings dialog with the patient's settings, ShowExerForm.
//   module_window --startup         the window's first paint (the
//                                   instruction), then Esc Esc; shipped module
//   module_window --memory          resident memory with the first task up
//   module_window --idle SECONDS    processor time and paints while a task
//                                   waits for an answer that never comes
//   module_window --trainings N     N trainings of one task each, with the
//                                   process's widgets, files, heap and
//                                   resident memory after the 10th and the Nth
// All but --startup run the test kit build, whose state they read; only
// --memory and --trainings tick its timers by hand.
#include "KeySender.h"
#include "ModuleLibrary.h"
#include "Patient.h"
#include "ProbeReport.h"
#include "ProcessStats.h"
#include "SettingsDialog.h"
#include "ZolTestKit.h"

#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void noResults(TRN_RESULTS&) {}

void escEsc() {
    KeySender::press(Qt::Key_Escape);
    KeySender::press(Qt::Key_Escape);
}

int usage() {
    std::fprintf(stderr, "usage: module_window --startup | --memory | --idle SECONDS | --trainings N\n");
    return 3;
}

std::string besideExecutable(const char* name) {
    const std::string shipped = ModuleLibrary::defaultPath();
    return shipped.substr(0, shipped.find_last_of('/') + 1) + name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    const bool withValue = mode == "--idle" || mode == "--trainings";
    if ((withValue && argc != 3) || (!withValue && (argc != 2 || (mode != "--startup" && mode != "--memory"))))
        return usage();
    bench::setUpPlatform();
    bench::PaintClock app(argc, argv);

    // The phases of the start-up, in milliseconds by the same clock.
    auto since = [](std::int64_t from) { return static_cast<double>(bench::nowNs() - from) * 1e-6; };
    const std::int64_t loading = bench::nowNs();
    ModuleLibrary library;
    std::string error;
    const std::string path =
        mode == "--startup" ? ModuleLibrary::defaultPath() : besideExecutable("zol_KolvarieDremata_testkit.so");
    if (!library.open(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const ZolTestKit* kit = library.testKit();
    if (mode != "--startup" && !kit) {
        std::fprintf(stderr, "%s has no test kit\n", path.c_str());
        return 2;
    }
    const double loadMs = since(loading);
    const std::int64_t initialising = bench::nowNs();
    if (library.InitializeScriptForms(Forms::Application, Forms::Screen) != 0) {
        std::fprintf(stderr, "InitializeScriptForms failed\n");
        return 2;
    }
    const double initMs = since(initialising);
    library.SetCallbackFunction(&noResults);
    auto settings = new SettingsDialog(library.GetPanelAddress());
    if (!applyPatientSettings(settings->panel(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    int result = 0;
    if (mode == "--startup") {
        std::int64_t showing = 0;
        app.onFirstPass = [&] {
            const double showMs = static_cast<double>(app.passes().front().endNs - showing) * 1e-6;
            char phases[128];
            std::snprintf(phases, sizeof phases, " load_ms=%.2f init_ms=%.2f show_ms=%.2f", loadMs, initMs, showMs);
            probe::printFirstPaint(phases);
            escEsc();
        };
        showing = bench::nowNs();
        library.ShowExerForm(1, 1);
    } else if (mode == "--idle") {
        // The reaction time stays off: nothing ends the task but the patient.
        applySetting(settings->panel(), "CkCzasReakcji", "0", error);
        probe::IdleMeter meter(std::atof(argv[2]));
        QTimer waitForTask;
        QObject::connect(&waitForTask, &QTimer::timeout, [&] {
            if (kit->taskState() != 0) return;
            waitForTask.stop();
            meter.start(escEsc);
        });
        waitForTask.start(50);
        library.ShowExerForm(1, 1);
    } else {
        // Each training: ticks until the first task is up and painted, then
        // Esc Esc.
        kit->manualTicks(1);
        const int trainings = mode == "--memory" ? 1 : std::atoi(argv[2]);
        QTimer step;
        QObject::connect(&step, &QTimer::timeout, [&] {
            if (kit->taskState() != 0) {
                kit->tick();
                return;
            }
            QCoreApplication::processEvents();
            if (mode == "--memory")
                std::printf("memory task_rss_mb=%.1f\n", static_cast<double>(bench::rssKb()) / 1024.0);
            escEsc();
        });
        ProcessStats settled;
        for (int n = 1; n <= trainings && result == 0; ++n) {
            step.start(0);
            if (library.ShowExerForm(n, 1) != 0) result = 1;
            step.stop();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (n == 10) settled = ProcessStats::now();
        }
        if (mode == "--trainings") {
            const ProcessStats end = ProcessStats::now();
            std::printf(
                "trainings n=%d widgets_10=%d widgets_n=%d fds_10=%d fds_n=%d heap_kb_10=%zu heap_kb_n=%zu "
                "rss_kb_10=%zu rss_kb_n=%zu\n",
                trainings, settled.widgets, end.widgets, settled.fds, end.fds, settled.heap / 1024, end.heap / 1024,
                settled.rss / 1024, end.rss / 1024);
        }
    }
    std::fflush(stdout);
    library.FinalizeScriptForms();
    settings->Free();
    library.close();
    return result;
}
