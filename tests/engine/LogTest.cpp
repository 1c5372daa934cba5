/*
 * Checks the log functions against real files in a temporary folder, under a clock the tests set
 * and move themselves. createLogDir has to come before writeLog for a line to be stored, and the
 * clock then decides both the file's name and the time in front of the line. The fixture changes
 * the global program directory and clock, and puts both back after each test.
 */
#include "DateTime.h"
#include "FileSystem.h"
#include "Log.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

const AnsiString Module = "zol_KolvarieDremata";

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramDirectory(dir.path().c_str());
        // The half second shows that times are cut and not rounded: the lines read 14:07:09.
        SetClock(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 500));
    }
    // Both settings are global and would otherwise carry over into tests of other fixtures that
    // run in the same process.
    void TearDown() override {
        SetProgramDirectory("");
        UseSystemClock();
    }
    std::string folder() const { return dir.file("Log/zol_KolvarieDremata"); }
    std::string read(const std::string& name) const {
        std::ifstream f(folder() + "/" + name, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Needs the module folder to exist already. The unnamed stream closes at the end of its
    // statement, so the date is set after the last write and is not overwritten by it.
    void touch(const std::string& name, TDateTime written) const {
        std::ofstream(folder() + "/" + name) << "x";
        ASSERT_TRUE(FileSetDate((folder() + "/" + name).c_str(), written));
    }

    TempDir dir;
};

// Logging makes no folders itself, neither the root nor, when the root is there, the module's own.
TEST_F(LogTest, WithoutTheModuleFolderNothingIsWritten) {
    writeLog(Module, "Rozpoczęcie ładowania zasobów.");
    EXPECT_FALSE(DirectoryExists(dir.file("Log").c_str()));
    CreateDir(dir.file("Log").c_str());
    writeLog(Module, "Rozpoczęcie ładowania zasobów.");
    EXPECT_FALSE(DirectoryExists(folder().c_str()));
}

TEST_F(LogTest, CreateLogDirMakesTheRootAndTheModuleFolder) {
    createLogDir(Module);
    EXPECT_TRUE(DirectoryExists(folder().c_str()));
    createLogDir(Module);  // both there already
    EXPECT_TRUE(DirectoryExists(folder().c_str()));
}

TEST_F(LogTest, LinesAreAppendedWithTimeAndCrLf) {
    createLogDir(Module);
    writeLog(Module, "Rozpoczęcie ładowania zasobów.");
    AdvanceClock(EncodeTime(0, 0, 3, 0));
    writeLog(Module, "Ładowanie zasobów zakończone pomyślnie.");
    EXPECT_EQ(read("2024-03-05.log"),
              "14:07:09 > Rozpoczęcie ładowania zasobów.\r\n"
              "14:07:12 > Ładowanie zasobów zakończone pomyślnie.\r\n");
}

// The part of the module name after its underscore is removed from the message in any letter case,
// and "; " becomes ";". In "KolvarieDremataKolvarieDremata;  x" both names go, and of the two
// blanks one stays, giving "; x". The modules "zol_" and "ab" have no such part, so only the
// blanks change.
TEST_F(LogTest, MessagesAreRewritten) {
    const struct {
        const char* module;
        const char* message;
        const char* written;
    } cases[] = {
        {"zol_KolvarieDremata", "Właściwości: Poziom=1; PozMaterial=1; ", "Właściwości: Poziom=1;PozMaterial=1;"},
        {"zol_KolvarieDremata", "Błąd.\nzol_KolvarieDremata:CThisScenario:propertiesFromForm.",
         "Błąd.\nzol_:CThisScenario:propertiesFromForm."},
        {"zol_KolvarieDremata", "zol_kolvariedremata i KOLVARIEDREMATA", "zol_ i "},
        {"zol_KolvarieDremata", "KolvarieDremataKolvarieDremata;  x", "; x"},
        {"zol_KolvarieDremata", "Kolvarie Dremata", "Kolvarie Dremata"},
        {"zol_", "zol_ zol_; ", "zol_ zol_;"},
        {"ab", "ab; ab", "ab;ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TempDir own;
        SetProgramDirectory(own.path().c_str());
        createLogDir(c.module);
        writeLog(c.module, c.message);
        std::ifstream f(own.path() + "/Log/" + c.module + "/2024-03-05.log", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        EXPECT_EQ(s.str(), std::string("14:07:09 > ") + c.written + "\r\n");
    }
}

// The file is picked anew for each line: two seconds after 23:59:59 the day, month and year have
// all changed.
TEST_F(LogTest, LinesAroundMidnightGoToTwoFiles) {
    createLogDir(Module);
    SetClock(EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59, 0));
    writeLog(Module, "przed");
    AdvanceClock(EncodeTime(0, 0, 2, 0));
    writeLog(Module, "po");
    EXPECT_EQ(read("2024-12-31.log"), "23:59:59 > przed\r\n");
    EXPECT_EQ(read("2025-01-01.log"), "00:00:01 > po\r\n");
}

// exactly92.log shows that the limit counts from midnight: counted from the clock's 14:07 it would
// be more than 92 days old and would go. The two 400-day-old files stay because their names do not
// end in .log.
TEST_F(LogTest, PurgeDeletesLogsOlderThan92DaysFromTodaysMidnight) {
    createLogDir(Module);
    const TDateTime midnight = Date();
    const TDateTime minute = EncodeTime(0, 1, 0, 0);
    const struct {
        const char* name;
        TDateTime written;
        bool kept;
    } cases[] = {
        {"exactly92.log", midnight - 92.0, true},
        {"minuteOlder.log", midnight - 92.0 - minute, false},
        {"93daysAt10.log", midnight - 93.0 + EncodeTime(10, 0, 0, 0), false},
        {"92daysAt23.log", midnight - 92.0 + EncodeTime(23, 0, 0, 0), true},
        {"today.log", midnight + EncodeTime(9, 0, 0, 0), true},
        {"old.txt", midnight - 400.0, true},
        {"old.log.bak", midnight - 400.0, true},
    };
    // All files are in place before the single purge, so it has to choose among them.
    for (const auto& c : cases) touch(c.name, c.written);
    purgeOldLogs(Module);
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists((folder() + "/" + c.name).c_str()), c.kept) << c.name;
    }
    EXPECT_TRUE(DirectoryExists(dir.file("Log").c_str()));
}

TEST_F(LogTest, PurgeWithoutTheFolderDoesNothing) {
    purgeOldLogs(Module);
    EXPECT_FALSE(DirectoryExists(dir.file("Log").c_str()));
}

}  // namespace
