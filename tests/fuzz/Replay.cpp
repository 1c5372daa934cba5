// Runs a fuzz target over every file of the folders (or files) named on the
// command line, in name order, as a fuzzer would have run them. A fault
// aborts the run, as it aborted the fuzzer's; the last name printed is the
// input that showed it.
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsOf(const fs::path& place) {
    std::vector<fs::path> inputs;
    if (fs::is_regular_file(place)) return {place};
    for (const fs::directory_entry& entry : fs::directory_iterator(place)) {
        // A dot file (.gitkeep, holding a folder without inputs) is no input.
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.') inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::fprintf(stderr, "No such folder or file: %s\n", argv[i]);
            return 2;
        }
        for (const fs::path& input : inputsOf(argv[i])) {
            std::printf("%s\n", input.c_str());
            std::fflush(stdout);
            std::ifstream in(input, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
