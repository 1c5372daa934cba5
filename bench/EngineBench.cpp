// The engine's costs on the real archive "zol_KolvarieDremata.dat" in the
// executable's directory: opening it with both material files loaded, one
// lookup by name, one task drawn.
#include "CThisScenario.h"
#include "FileSystem.h"
#include "Random.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

bool archivePresent(benchmark::State& state) {
    if (FileExists(ProgramDirectory() + "/" + CThisScenario::ArchiveName)) return true;
    state.SkipWithError("no zol_KolvarieDremata.dat beside the executable");
    return false;
}

void OpenAndLoadMaterial(benchmark::State& state) {
    if (!archivePresent(state)) return;
    for (auto _ : state) {
        CThisScenario scenario;
        benchmark::DoNotOptimize(scenario.loadResources());
    }
}
BENCHMARK(OpenAndLoadMaterial)->Unit(benchmark::kMicrosecond);

void FindEntry(benchmark::State& state) {
    if (!archivePresent(state)) return;
    RESDATFILE reader(ProgramDirectory() + "/" + CThisScenario::ArchiveName);
    // Keys as callers write them, mixed case and all, over the whole directory.
    std::vector<AnsiString> keys;
    for (const FILEENTRY& e : reader.entries) keys.push_back(e.name.UpperCase());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.findEntry(keys[i]));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(FindEntry);

void NextTask(benchmark::State& state) {
    if (!archivePresent(state)) return;
    CThisScenario scenario;
    if (!scenario.loadResources()) {
        state.SkipWithError("the material did not load");
        return;
    }
    crt::srand(1);
    scenario.beginTraining();
    int n = 0;
    for (auto _ : state) {
        if (!scenario.nextTask()) {
            state.PauseTiming();
            scenario.closeLevel();
            scenario.closeTraining();
            scenario.properties.level = 0;
            scenario.beginTraining();
            state.ResumeTiming();
            continue;
        }
        CWyniki result;
        result.correct = n++ % 5 != 0;
        result.level = scenario.properties.level + 1;
        scenario.addTaskResult(result);
    }
}
BENCHMARK(NextTask);

}  // namespace
