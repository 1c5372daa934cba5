// Process start to first paint, as whole processes: the exercise window
// through the host path (module_window --startup) and the plain Qt window
// (qt_empty_window --startup, and --startup-label with a line of text),
// each started afresh per iteration on the platform this program runs on,
// the three in turn (interleaved), and the module's time against each
// baseline's of the same turn.
// The clock starts just before the spawn and stops at the end of the
// child's first paint pass, which the child reads from the same monotonic
// clock and prints; its exit is not counted. Also the resident memory and
// processor time of each at that paint, and the phases the module's host
// times: load, InitializeScriptForms, and ShowExerForm to the first paint,
// the first in a process.
//   startup_bench [--runs N] [Google Benchmark options]
#include "BenchSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The NAME=VALUE fields of the child's "startup" line: paint_ns, the end of
// its first paint; the others in milliseconds (rss_kb in kilobytes).
using ChildFigures = std::map<std::string, double>;

std::string besideExecutable(const std::string& name) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(".");
    return dir.substr(0, dir.find_last_of('/') + 1) + name;
}

// Starts `program arg`, reads its "startup" line, waits for its exit.
ChildFigures runOnce(const std::string& program, std::string arg, std::int64_t& started) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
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
        const auto at = text.find("startup ");
        std::istringstream line(at == std::string::npos ? std::string() : text.substr(at + 8));
        for (std::string field; line >> field;)
            if (const auto eq = field.find('='); eq != std::string::npos)
                figures[field.substr(0, eq)] = std::strtod(field.c_str() + eq + 1, nullptr);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) figures.clear();
    }
    close(out[0]);
    return figures;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One start of a child: the time from the spawn to its first paint, in
// nanoseconds, and its other figures; empty when it failed.
struct Start {
    std::int64_t elapsed = 0;
    ChildFigures figures;
};

struct Child {
    const char* name;
    const char* program;
    const char* arg;
};
constexpr Child Children[] = {
    {"qt_empty_window", "qt_empty_window", "--startup"},
    {"qt_label_window", "qt_empty_window", "--startup-label"},
    {"module_window", "module_window", "--startup"},
};
constexpr std::size_t ChildCount = std::size(Children);
constexpr std::size_t Module = 2;

// The runs of every child, interleaved: round r starts the children one
// after another, beginning with child r mod 3, so that a change in the
// machine's load falls on all of them alike and each module start has its
// two baselines beside it.
std::vector<std::array<Start, ChildCount>> runRounds(int rounds) {
    std::vector<std::array<Start, ChildCount>> done(static_cast<std::size_t>(rounds));
    for (std::size_t r = 0; r < done.size(); ++r)
        for (std::size_t k = 0; k < ChildCount; ++k) {
            const std::size_t c = (r + k) % ChildCount;
            std::int64_t started = 0;
            Start& start = done[r][c];
            start.figures = runOnce(besideExecutable(Children[c].program), Children[c].arg, started);
            if (start.figures.count("paint_ns"))
                start.elapsed = static_cast<std::int64_t>(start.figures.at("paint_ns")) - started;
            else
                start.figures.clear();
        }
    return done;
}

// Reports child c's starts as one iteration each. The module's also carry
// the medians, over the rounds, of its time divided by each baseline's in
// the same round: ratio_empty_x and ratio_label_x, and cpu_ratio_empty_x
// and cpu_ratio_label_x of the processor time.
void StartToFirstPaint(benchmark::State& state, const std::vector<std::array<Start, ChildCount>>& rounds,
                       std::size_t c) {
    bench::Samples samples;
    std::map<std::string, std::vector<double>> fields;
    std::size_t r = 0;
    for (auto _ : state) {
        const Start& start = rounds[r++ % rounds.size()][c];
        if (start.figures.empty()) {
            state.SkipWithError((std::string(Children[c].name) + " failed").c_str());
            return;
        }
        samples.add(start.elapsed);
        for (const auto& [name, value] : start.figures) fields[name].push_back(value);
        state.SetIterationTime(static_cast<double>(start.elapsed) * 1e-9);
    }
    samples.report(state, "");
    // Besides the time on the clock, the processor time the process spent
    // by its first paint (cpu_ms), less at the mercy of a busy machine, and
    // whatever phases the child timed, each as its median.
    for (const auto& [name, values] : fields) {
        if (name == "rss_kb")
            state.counters["rss_MB"] = median(values) / 1024.0;
        else if (name != "paint_ns")
            state.counters[name.substr(0, name.size() - 3) + "_median_ms"] = median(values);
    }
    if (c != Module) return;
    const struct {
        const char* name;
        std::size_t base;
    } pairs[] = {{"empty", 0}, {"label", 1}};
    for (const auto& pair : pairs) {
        std::vector<double> times, cpu;
        for (const auto& round : rounds) {
            const Start &module = round[Module], &base = round[pair.base];
            if (module.figures.empty() || base.figures.empty() || base.elapsed <= 0) continue;
            times.push_back(static_cast<double>(module.elapsed) / static_cast<double>(base.elapsed));
            if (base.figures.at("cpu_ms") > 0) cpu.push_back(module.figures.at("cpu_ms") / base.figures.at("cpu_ms"));
        }
        if (!times.empty()) state.counters[std::string("ratio_") + pair.name + "_x"] = median(times);
        if (!cpu.empty()) state.counters[std::string("cpu_ratio_") + pair.name + "_x"] = median(cpu);
    }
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
    benchmark::Initialize(&count, rest.data());
    const auto rounds = runRounds(runs);
    for (std::size_t c = 0; c < ChildCount; ++c)
        benchmark::RegisterBenchmark((std::string("StartToFirstPaint/") + Children[c].name).c_str(),
                                     [&rounds, c](benchmark::State& s) { StartToFirstPaint(s, rounds, c); })
            ->UseManualTime()
            ->Iterations(runs)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
