// Process start to first paint, as whole processes: the exercise window
// through the host path (module_window --startup) and the plain Qt window
// (qt_empty_window --startup), each started afresh per iteration on the
// platform this program runs on. The clock starts just before the spawn
// and stops at the end of the child's first paint pass, which the child
// reads from the same monotonic clock and prints; its exit is not counted.
// Also the resident memory of each at that paint.
//   startup_bench [--runs N] [Google Benchmark options]
#include "BenchSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildFigures {
    std::int64_t paintNs = -1;
    long rssKb = 0;
    double cpuMs = 0;
};

std::string besideExecutable(const std::string& name) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(".");
    return dir.substr(0, dir.find_last_of('/') + 1) + name;
}

// Starts `program --startup`, reads its "startup" line, waits for its exit.
ChildFigures runOnce(const std::string& program, std::int64_t& started) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string arg = "--startup";
    char* argv[] = {const_cast<char*>(program.c_str()), arg.data(), nullptr};
    pid_t pid = 0;
    started = bench::nowNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ChildFigures figures;
    if (spawned == 0) {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        long long paint = -1;
        long rss = 0;
        double cpu = 0;
        const auto at = text.find("startup ");
        if (at != std::string::npos &&
            std::sscanf(text.c_str() + at, "startup paint_ns=%lld rss_kb=%ld cpu_ms=%lf", &paint, &rss, &cpu) == 3) {
            figures.paintNs = paint;
            figures.rssKb = rss;
            figures.cpuMs = cpu;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) figures.paintNs = -1;
    }
    close(out[0]);
    return figures;
}

void StartToFirstPaint(benchmark::State& state, const std::string& program) {
    bench::Samples samples;
    std::vector<long> rss;
    std::vector<double> cpu;
    for (auto _ : state) {
        std::int64_t started = 0;
        const ChildFigures figures = runOnce(program, started);
        if (figures.paintNs < 0) {
            state.SkipWithError((program + " --startup failed").c_str());
            return;
        }
        samples.add(figures.paintNs - started);
        rss.push_back(figures.rssKb);
        cpu.push_back(figures.cpuMs);
        state.SetIterationTime(static_cast<double>(figures.paintNs - started) * 1e-9);
    }
    samples.report(state, "");
    std::sort(rss.begin(), rss.end());
    state.counters["rss_MB"] = static_cast<double>(rss[rss.size() / 2]) / 1024.0;
    // Processor time to the first paint: what the process itself spent,
    // less at the mercy of a busy machine than the time on the clock.
    std::sort(cpu.begin(), cpu.end());
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    for (const char* name : {"qt_empty_window", "module_window"}) {
        const std::string program = besideExecutable(name);
        benchmark::RegisterBenchmark((std::string("StartToFirstPaint/") + name).c_str(),
                                     [program](benchmark::State& s) { StartToFirstPaint(s, program); })
            ->UseManualTime()
            ->Iterations(runs)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
