/*
 * Runs the file functions on real files in a temporary folder and checks the results through the
 * functions themselves and through plain streams. The failures tried here come back as false or an
 * empty list, not as exceptions. The last test overrides the program directory, which outlives the
 * call, and has to restore it before it ends.
 */
#include "FileSystem.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The temporary stream closes at the end of the statement, so the file is complete on return. The
// folder must exist, since a failed open goes unreported.
void touch(const std::string& path) { std::ofstream(path) << "x"; }

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileSystem, FindFilesListsPlainFilesOfTheExtensionOnly) {
    TempDir dir;
    // The near misses differ in one way each: a leading dot, the extension in the middle, the
    // extension's letters without a dot.
    for (const char* name : {"2024-01-01.log", "b.log", ".hidden.log", "notes.txt", "x.log.bak", "log"}) {
        touch(dir.file(name));
    }
    ASSERT_TRUE(CreateDir(dir.file("folder.log").c_str()));

    std::vector<TSearchRec> found = FindFiles(dir.path().c_str(), ".log");
    std::vector<std::string> names;
    for (const TSearchRec& f : found) names.push_back(f.Name.c_str());
    // A folder listing has no promised order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"2024-01-01.log", "b.log"}));
    EXPECT_TRUE(FindFiles(dir.file("missing").c_str(), ".log").empty());
}

TEST(FileSystem, LastWriteTimeRoundTrip) {
    TempDir dir;
    touch(dir.file("a.log"));
    // Midnight, and a time in summer and in winter (daylight saving differs).
    for (TDateTime t : {EncodeDate(2024, 3, 5), EncodeDate(2024, 7, 14) + EncodeTime(10, 20, 30, 0),
                        EncodeDate(2023, 12, 1) + EncodeTime(23, 59, 59, 0)}) {
        SCOPED_TRACE((DateToStr(t) + " " + TimeToStr(t)).c_str());
        ASSERT_TRUE(FileSetDate(dir.file("a.log").c_str(), t));
        std::vector<TSearchRec> found = FindFiles(dir.path().c_str(), ".log");
        ASSERT_EQ(found.size(), 1u);
        // Midnight of 2024-03-05 is 45356; a result a hair below it would have 45355 as its whole
        // part and look a day older.
        EXPECT_EQ(found[0].Time, t);  // exactly: a log's age is compared with whole days
    }
    EXPECT_FALSE(FileSetDate(dir.file("missing.log").c_str(), EncodeDate(2024, 3, 5)));
}

TEST(FileSystem, AppendLineAddsCrLfLines) {
    TempDir dir;
    std::string path = dir.file("day.log");
    ASSERT_TRUE(AppendLine(path.c_str(), "12:00:00 > Właściwości"));
    ASSERT_TRUE(AppendLine(path.c_str(), ""));
    ASSERT_TRUE(AppendLine(path.c_str(), "koniec"));
    // The file holds one byte for each Polish letter, B3 and 9C, not UTF-8. The letters a and c
    // after them are escaped too, because as hex digits they would be read into the preceding
    // escape.
    EXPECT_EQ(contents(path), std::string("12:00:00 > W\xB3\x61\x9C\x63iwo\x9C\x63i\r\n\r\nkoniec\r\n"));
    EXPECT_FALSE(AppendLine(dir.file("missing/day.log").c_str(), "x"));
}

TEST(FileSystem, FoldersAndFiles) {
    TempDir dir;
    std::string root = dir.file("Log"), module = root + "/zol_KolvarieDremata";
    EXPECT_FALSE(CreateDir(module.c_str()));  // one level at a time
    EXPECT_FALSE(DirectoryExists(module.c_str()));
    EXPECT_TRUE(CreateDir(root.c_str()));
    EXPECT_TRUE(CreateDir(module.c_str()));
    // False therefore does not mean the folder is absent; DirectoryExists tells the two cases
    // apart.
    EXPECT_FALSE(CreateDir(module.c_str()));  // already there
    EXPECT_TRUE(DirectoryExists(module.c_str()));
    EXPECT_FALSE(FileExists(module.c_str()));

    std::string file = module + "/a.log";
    touch(file);
    EXPECT_TRUE(FileExists(file.c_str()));
    EXPECT_FALSE(DirectoryExists(file.c_str()));
    EXPECT_TRUE(DeleteFile(file.c_str()));
    EXPECT_FALSE(FileExists(file.c_str()));
    EXPECT_FALSE(DeleteFile(file.c_str()));
}

TEST(FileSystem, ProgramDirectoryIsTheExecutablesFolder) {
    AnsiString own = ProgramDirectory();
    EXPECT_TRUE(DirectoryExists(own));
    // AnsiString counts from 1, so this is the last character; callers add the slash themselves,
    // as the next check does.
    EXPECT_NE(own[own.Length()], '/');
    EXPECT_TRUE(FileExists(own + "/framework_tests"));
    SetProgramDirectory("/tmp/host");
    EXPECT_EQ(ProgramDirectory(), AnsiString("/tmp/host"));
    SetProgramDirectory("");
    EXPECT_EQ(ProgramDirectory(), own);
}

}  // namespace
