// The exercise window's costs per task and per key, on the real archive
// beside the executable, in a 1920 x 1080 window on the offscreen platform:
// putting a task up (the draw, the layout, the cells, the keyboard), a
// letter key until its cell is painted, and the one-second tick while the
// patient thinks. Timers tick only when the benchmark ticks them.
#include "TKolvarieDremataMainForm.h"
#include "TKolvarieDremataPanelForm.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

TKolvarieDremataMainForm* window = nullptr;

void press(WORD key) {
    WORD down = key, up = key;
    window->KeyDown(down, TShiftState());
    window->KeyUp(up, TShiftState());
}

// The first task of the working level, drawn afresh each time.
void nextTaskOfLevelOne() {
    std::fill(std::begin(window->scenario.usedItems), std::end(window->scenario.usedItems), false);
    window->scenario.properties.level = 0;
    window->showNextTask();
    window->PCenter->Visible = true;
}

void ShowNextTask(benchmark::State& state) {
    for (auto _ : state) nextTaskOfLevelOne();
}
BENCHMARK(ShowNextTask)->Unit(benchmark::kMicrosecond);

// A letter into the cursor cell and the task panel's repaint of that cell.
void LetterToPaintedCell(benchmark::State& state) {
    nextTaskOfLevelOne();
    QWidget* panel = window->PCenter->Widget();
    const TLabel* cell = window->cellLabel(0, 0);
    for (auto _ : state) {
        press('A');
        panel->repaint(cell->Left, cell->Top, cell->Width, cell->Height);
        state.PauseTiming();
        press(VK_BACK);
        press(VK_DELETE);
        state.ResumeTiming();
    }
}
BENCHMARK(LetterToPaintedCell)->Unit(benchmark::kMicrosecond);

// The same with the whole task panel repainted: an upper bound.
void LetterToPaintedPanel(benchmark::State& state) {
    nextTaskOfLevelOne();
    QWidget* panel = window->PCenter->Widget();
    for (auto _ : state) {
        press('A');
        panel->repaint();
        state.PauseTiming();
        press(VK_BACK);
        press(VK_DELETE);
        state.ResumeTiming();
    }
}
BENCHMARK(LetterToPaintedPanel)->Unit(benchmark::kMicrosecond);

// A tick of the answering state: the reaction-time watch and the status rows.
void AnsweringTick(benchmark::State& state) {
    nextTaskOfLevelOne();
    for (auto _ : state) window->TimerSec->Tick();
}
BENCHMARK(AnsweringTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    TTimer::SetManualTicks(true);
    TComponent host(nullptr);
    TApplication module(nullptr);
    KolvarieDremataPanelForm = new TKolvarieDremataPanelForm(&host);
    window = new TKolvarieDremataMainForm(&module);
    KolvarieDremataMainForm = window;
    if (window->initFailed) return 1;
    window->scenario.settingsPanel = KolvarieDremataPanelForm->Panel_KolvarieDremata;
    window->Show();
    window->SetBounds(0, 0, 1920, 1080);
    nextTaskOfLevelOne();
    if (window->scenario.exercise.state != TKolvarieDremataMainForm::tsAnswering || window->Width != 1920) return 1;
    // The window is exposed, and paints, once its events have been handled.
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    window->Free();
    delete KolvarieDremataPanelForm;
    return 0;
}
