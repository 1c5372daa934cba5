// Archive files that are not archives: whatever the file holds, the scenario
// is made, the material does not load, and the log says so in its one line.
#include "NamedPipe.h"
#include "ScenarioFixture.h"

#include <filesystem>
#include <random>

namespace {

class HostileArchive : public ScenarioTest {
protected:
    // The scenario over a file of exactly these bytes.
    CThisScenario& openBytes(const std::string& bytes) {
        std::ofstream(dir.file(CThisScenario::ArchiveName), std::ios::binary) << bytes;
        scenario = std::make_unique<CThisScenario>();
        return *scenario;
    }
    void expectRefused(const std::string& bytes) {
        std::filesystem::remove_all(dir.file("Log"));
        CThisScenario& s = openBytes(bytes);
        EXPECT_FALSE(s.loadResources());
        EXPECT_TRUE(s.levels.empty());
        const std::string log = todaysLog();
        const std::string refused = "Wystąpił błąd przy ładowaniu zasobów.\r\n";
        ASSERT_GE(log.size(), refused.size());
        EXPECT_EQ(log.substr(log.size() - refused.size()), refused);
    }
};

}  // namespace

TEST_F(HostileArchive, EmptyOrGarbage) {
    std::mt19937 random(5);
    std::string garbage(64 * 1024, '\0');
    for (char& b : garbage) b = static_cast<char>(random());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", garbage},
        {"a text file", std::string(5000, 'x')},
        {"a huge count and nothing else", std::string("\xff\xff\xff\x7f", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(c.bytes);
    }
}

// What is no regular file is refused as an archive that failed to open,
// without waiting on it: reading from a pipe or a device, or a folder's
// nothing, would give an archive of no entries that counts as open.
TEST_F(HostileArchive, NotARegularFile) {
    const std::string path = dir.file(CThisScenario::ArchiveName);
    for (const NotAFile& c : NotFiles) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.file("Log"));
        auto pipe = c.make(path, false);
        scenario = std::make_unique<CThisScenario>();
        EXPECT_EQ(scenario->resDat.error, -1);
        EXPECT_FALSE(scenario->loadResources());
        EXPECT_EQ(todaysLog(), "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n");
        scenario.reset();
        pipe.reset();
        std::filesystem::remove(path);
    }
}

// A copy cut short anywhere in its directory holds no whole material entry.
TEST_F(HostileArchive, CutAtEveryDirectoryByte) {
    ArchiveWriter archive =
        material("POZIOM 1\nDzień jest jasny, / a noc jest ciemna.\n", "POZIOM 1\nkrowa - muczy / owca - beczy\n");
    archive.add("_ping_dobrze.wav", std::string(100, 'w'));
    const std::string whole = archive.bytes();
    const std::size_t directory = archive.directorySize();
    for (std::size_t length = 0; length <= directory; ++length) {
        SCOPED_TRACE(length);
        expectRefused(whole.substr(0, length));
    }
    // The whole file loads, so the cuts are what refused it.
    CThisScenario& s = openBytes(whole);
    EXPECT_TRUE(s.loadResources());
}
