// A named pipe, a folder or a device where the module's archive or today's
// log should be: the module must neither wait on it (opening a pipe waits for
// its other end, for ever when there is none) nor take it for a file. The
// archive is then as missing, the log as unwritable.
#include "KitTraining.h"
#include "NamedPipe.h"

#include "DateTime.h"
#include "FileSystem.h"
#include "QtConversion.h"

#include <filesystem>
#include <fstream>

namespace {

// The kit module with its program directory in `dir` and its clock set.
void inFolder(Module& module, const TempDir& dir) {
    module.kit()->setProgramDirectory(dir.path().c_str());
    module.kit()->useClock(kitMorning());
}

std::string todaysLog(const TempDir& dir) {
    return dir.file("Log/zol_KolvarieDremata/" + std::string(DateToStr(kitMorning()).c_str()) + ".log");
}

}  // namespace

TEST(NotRegularFiles, InPlaceOfTheArchiveAreAsMissing) {
    for (const NotAFile& c : NotFiles) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto pipe = c.make(dir.file("zol_KolvarieDremata.dat"), false);
        Module module(ZOL_TESTKIT);
        inFolder(module, dir);
        EXPECT_EQ(module.init(), -1);
        std::ifstream log(todaysLog(dir), std::ios::binary);
        std::string line;
        std::getline(log, line);
        EXPECT_EQ(ToQString(AnsiString(std::string_view(line))),
                  QString::fromUtf16(u"10:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r"));
        BoxWatcher boxes;
        EXPECT_EQ(module.library.ShowExerForm(1, 2), -1);
        EXPECT_EQ(boxes.seen.size(), 1u);
    }
}

TEST(NotRegularFiles, InPlaceOfTodaysLogAreAsUnwritable) {
    ZOL_NEEDS_ARCHIVE();
    for (const NotAFile& c : NotFiles) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::filesystem::copy_file(std::string(ProgramDirectory().c_str()) + "/zol_KolvarieDremata.dat",
                                   dir.file("zol_KolvarieDremata.dat"));
        std::filesystem::create_directories(dir.file("Log/zol_KolvarieDremata"));
        const auto pipe = c.make(todaysLog(dir), true);
        Module module(ZOL_TESTKIT);
        inFolder(module, dir);
        ASSERT_EQ(module.init(), 0);
        module.library.SetCallbackFunction(&Results::onResults);
        Results::resetCalls();
        whenShown(escEsc);
        EXPECT_EQ(module.library.ShowExerForm(1, 2), 0);
        EXPECT_EQ(Results::calls, 1);
        if (pipe) {
            EXPECT_EQ(pipe->received(), "") << "the log was written into the pipe";
        }
    }
}
