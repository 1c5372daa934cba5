// The packed archive as the module itself reads it: the engine's own reader
// and material loader, on a copy of the archive in a folder standing for the
// host program's directory.
#include "CThisScenario.h"
#include "ClockFaceTable.h"
#include "FileSystem.h"
#include "RealArchive.h"
#include "TempDir.h"
#include "TextCoding.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives each test its own folder with a copy of the archive, and a scenario constructed while that
// folder is the program directory.
class ModuleReadsArchive : public ::testing::Test {
protected:
    void SetUp() override {
        // RealArchive::path() is built from the program directory, so it must be read before the
        // next line changes that directory. The copy is in place before the scenario is
        // constructed.
        std::filesystem::copy_file(RealArchive::path(), dir.file(CThisScenario::ArchiveName));
        SetProgramDirectory(dir.path().c_str());
        scenario = std::make_unique<CThisScenario>();
    }
    void TearDown() override {
        // The scenario goes first, while its folder and the directory setting still stand.
        scenario.reset();
        SetProgramDirectory("");
    }

    // Declared before the scenario, so it is destroyed after it.
    TempDir dir;
    std::unique_ptr<CThisScenario> scenario;
};

// What the on-screen keyboard can type, letter case aside.
bool keyboardLetter(char c) {
    static const AnsiString letters = "abcdefghijklmnoprstuwyząćęłńóśźż";
    // Pos counts from 1 and gives 0 for a letter not in the list; a capital passes when its
    // lower-case form is listed.
    return letters.Pos(AnsiString(c).LowerCase()) > 0;
}

}  // namespace

TEST_F(ModuleReadsArchive, LoadsEveryLevelWithAnswersTheKeyboardCanType) {
    ASSERT_EQ(scenario->resDat.error, 0);
    ASSERT_TRUE(scenario->loadResources());
    EXPECT_EQ(scenario->levelCount(1), 6);
    EXPECT_EQ(scenario->levelCount(2), 6);
    // Both materials share one list of levels, 6 + 6, so the loop below covers the two together.
    ASSERT_EQ(scenario->levels.size(), 12u);
    for (std::size_t level = 0; level < scenario->levels.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto& items = scenario->levels[level].items;
        EXPECT_GE(items.size(), 1u);
        EXPECT_LE(items.size(), static_cast<std::size_t>(CThisScenario::MaxItems));
        for (const CCwKolvarieDremata& item : items) {
            SCOPED_TRACE(cp1250ToUtf8((item.firstPart + " /" + item.secondPart).view()));
            // Stops the test here, because answer(0) below needs an answer to exist.
            ASSERT_EQ(item.answerCount(), 1);
            const AnsiString answer = item.answer(0);
            EXPECT_GE(answer.Length(), 1);
            EXPECT_LE(answer.Length(), 16);
            // AnsiString characters are numbered from 1 to Length() inclusive, not from 0.
            for (int i = 1; i <= answer.Length(); ++i) EXPECT_TRUE(keyboardLetter(answer[i])) << answer.c_str();
            EXPECT_FALSE(item.firstPart.IsEmpty());
            EXPECT_FALSE(item.secondPart.IsEmpty());
        }
    }
}

TEST_F(ModuleReadsArchive, FindsEveryNameItAsksForWhateverTheLetterCase) {
    const RESDATFILE& reader = scenario->resDat;
    const char* names[] = {
        "Proszę wpisać brakujące litery.wav",
        "proszę wpisać brakujące litery.wav",
        "PROSZĘ WPISAĆ BRAKUJĄCE LITERY.WAV",
        "_ping_dobrze.wav",
        "_PING_ZLE.WAV",
        "proszę poprawić.wav",
        "Prawidłowe wykonanie.wav",
        "MINĄŁ CZAS.wav",
        "std\\_głośnik.bmp",
        "STD\\_GŁOŚNIK.BMP",
    };
    // findEntry gives an index, and 0 is a valid hit: the first entry. Only a negative result
    // means the name was not found.
    for (const char* name : names) EXPECT_GE(reader.findEntry(name), 0) << cp1250ToUtf8(name);
    // Goes through each pair of frame and tile, so a tile missing for a single frame shows up with
    // its name.
    for (int frame = 0; frame < clockface::FrameCount; ++frame) {
        for (int tile = 0; tile < clockface::TileCount; ++tile) {
            const std::string name = clockface::tileEntryName(tile, frame);
            EXPECT_GE(reader.findEntry(name.c_str()), 0) << name;
        }
    }
}
