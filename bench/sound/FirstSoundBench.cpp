// The first sound of a process: from the call that plays the instruction
// from the resource archive, as the exercise window plays it, to the audio
// callback's first frames of it, handed to the device. The first sound loads
// SDL and opens the device, so each run is a process of its own: the
// program starts itself afresh per run (--child), on SDL's dummy driver and
// on the machine's default one, and prints one line per driver:
//   dummy first_frames_ms=MEDIAN call_ms=MEDIAN first_frames_min_ms=...
//         first_frames_max_ms=... runs=N
// where call_ms is the play call's own time (loading SDL and opening the
// device), or "DRIVER unavailable=1" when no device opens.
//   first_sound_bench [--runs N]
#include "FileSystem.h"
#include "MMSystem.h"
#include "RESDATFILE.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One first sound: "first_frames_ms=... call_ms=..." on standard output, or
// exit code 4 without a device.
int child() {
    RESDATFILE archive(ProgramDirectory() + "/zol_KolvarieDremata.dat");
    if (archive.error) {
        std::fprintf(stderr, "no resource archive beside the program\n");
        return 2;
    }
    const Clock::time_point start = Clock::now();
    const int played = archive.playSound("Proszę wpisać brakujące litery.wav", SND_ASYNC, false);
    const Clock::time_point returned = Clock::now();
    if (played <= 0) return 4;
    SoundDelivery delivered;
    while ((delivered = DeliveredSound()).frames == 0 && Clock::now() - start < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (delivered.frames == 0) return 4;
    std::printf("first_frames_ms=%.3f call_ms=%.3f\n", msBetween(start, delivered.firstFrames),
                msBetween(start, returned));
    return 0;
}

// Runs this program with --child; false when it found no device.
bool runChild(const char* driver, double& firstFrames, double& call) {
    if (driver)
        setenv("SDL_AUDIODRIVER", driver, 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char self[] = "/proc/self/exe", mode[] = "--child";
    char* argv[] = {self, mode, nullptr};
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; spawned && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (!spawned || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    return std::sscanf(text.c_str(), "first_frames_ms=%lf call_ms=%lf", &firstFrames, &call) == 2;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return child();
    int runs = 9;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: first_sound_bench [--runs N]\n");
        return 3;
    }
    const struct {
        const char* name;
        const char* driver;  // null: SDL's choice
    } drivers[] = {{"dummy", "dummy"}, {"default", nullptr}};
    for (const auto& d : drivers) {
        std::vector<double> firstFrames, calls;
        for (int i = 0; i < runs; ++i) {
            double frames = 0, call = 0;
            if (!runChild(d.driver, frames, call)) break;
            firstFrames.push_back(frames);
            calls.push_back(call);
        }
        if (firstFrames.size() < static_cast<std::size_t>(runs))
            std::printf("%s unavailable=1\n", d.name);
        else
            std::printf(
                "%s first_frames_ms=%.3f call_ms=%.3f first_frames_min_ms=%.3f first_frames_max_ms=%.3f runs=%d\n",
                d.name, median(firstFrames), median(calls), *std::min_element(firstFrames.begin(), firstFrames.end()),
                *std::max_element(firstFrames.begin(), firstFrames.end()), runs);
    }
    return 0;
}
