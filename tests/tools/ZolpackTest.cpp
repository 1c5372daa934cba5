/*
 * Runs the packer in-process through runZolpack, with string streams for its output and real files
 * in a folder of each test's own. The tests tell three exit statuses apart: 0 for success, 1 for
 * input that is refused, 2 for a wrong command line.
 */
#include "ArchiveDirectory.h"
#include "SourceFolder.h"
#include "Zolpack.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome zolpack(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runZolpack(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(Zolpack, PacksAndListsTheDirectory) {
    SourceFolder dir;
    dir.write("a.txt", "abc");
    dir.write("b.wav", "RIFF");
    const std::string manifest = dir.write("m", "first.txt\ta.txt\nstd\\second.wav\tb.wav\n");
    const std::string archive = dir.file("out.dat");

    const Outcome pack = zolpack({"-o", archive, manifest});
    // Stops here on failure and prints the packer's message, since listing needs the archive.
    ASSERT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(pack.err, "");

    const Outcome list = zolpack({"-l", archive});
    ASSERT_EQ(list.status, 0) << list.err;
    // File data starts right behind the directory: 4 bytes, then each name's length plus 17. That
    // gives 4 + 26 + 31 = 61, so the second file, after the 3 bytes of "abc", starts at 64.
    const std::size_t directory = 4 + (9 + 17) + (14 + 17);
    std::ostringstream expected;
    expected << "2 entries in " << archive << "\n"
             << "    offset       size type  name\n"
             << "        " << directory << "          3    1  first.txt\n"
             << "        " << directory + 3 << "          4    3  std\\second.wav\n";
    EXPECT_EQ(list.out, expected.str());
}

TEST(Zolpack, RefusesWithAMessageAndLeavesTheArchiveAlone) {
    SourceFolder dir;
    dir.write("a.txt", "abc");
    std::string longNames;
    // The names alone exceed the limit, 1100 * 240 = 264000 bytes, and the number in each keeps
    // them from being refused as duplicates.
    for (int i = 0; i < 1100; ++i) longNames += std::string(240, 'n') + std::to_string(i) + ".txt\ta.txt\n";
    const struct {
        const char* what;
        std::string manifest;
        std::string expected;
    } cases[] = {
        {"duplicate", "Kot.txt\ta.txt\nKOT.txt\ta.txt\n", "ignoring case"},
        {"over-long directory", longNames, "more than the 262144 bytes"},
        {"missing input", "a.txt\tmissing.txt\n", "missing.txt: no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, so the byte comparison below doesn't depend on the case
        // before.
        const std::string archive = dir.write("out.dat", "previous");
        const Outcome run = zolpack({"-o", archive, dir.write("m", c.manifest)});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind("zolpack: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_EQ(readFileBytes(archive), Bytes({'p', 'r', 'e', 'v', 'i', 'o', 'u', 's'}));
    }
}

TEST(Zolpack, WrongCommandLineShowsUsage) {
    // In turn: no arguments, no manifest after the archive, no archive to list, and an unknown
    // option.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"-o", "x"}, {"-l"}, {"-x", "a", "b"}}) {
        const Outcome run = zolpack(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: zolpack"), std::string::npos);
    }
}
