// Process start to first paint, as whole processes: the exercise window
// through the host path (module_window --startup) and the plain Qt window
// (qt_empty_window --startup, and --startup-label with a line of text),
// each started afresh per iteration on the platform this program runs on.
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
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

void StartToFirstPaint(benchmark::State& state, const std::string& program, const std::string& arg) {
    bench::Samples samples;
    std::map<std::string, std::vector<double>> fields;
    for (auto _ : state) {
        std::int64_t started = 0;
        const ChildFigures figures = runOnce(program, arg, started);
        if (!figures.count("paint_ns")) {
            state.SkipWithError((program + " " + arg + " failed").c_str());
            return;
        }
        const auto elapsed = static_cast<std::int64_t>(figures.at("paint_ns")) - started;
        samples.add(elapsed);
        for (const auto& [name, value] : figures) fields[name].push_back(value);
        state.SetIterationTime(static_cast<double>(elapsed) * 1e-9);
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
    const struct {
        const char* name;
        const char* program;
        const char* arg;
    } children[] = {
        {"qt_empty_window", "qt_empty_window", "--startup"},
        {"qt_label_window", "qt_empty_window", "--startup-label"},
        {"module_window", "module_window", "--startup"},
    };
    for (const auto& child : children) {
        const std::string program = besideExecutable(child.program), arg = child.arg;
        benchmark::RegisterBenchmark((std::string("StartToFirstPaint/") + child.name).c_str(),
                                     [program, arg](benchmark::State& s) { StartToFirstPaint(s, program, arg); })
            ->UseManualTime()
            ->Iterations(runs)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
