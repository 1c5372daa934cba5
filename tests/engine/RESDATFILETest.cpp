/*
 * Writes archives with ArchiveWriter, some of them damaged on purpose, and checks which directory
 * records RESDATFILE keeps and what memistream reads through them. The reader takes in the
 * directory when constructed, lower-cases the names and sorts the entries, and findEntry then
 * answers with an index or -1. Records that are incomplete or point outside the file are left out
 * without making the reader fail.
 */
#include "ArchiveWriter.h"
#include "RESDATFILE.h"
#include "TempDir.h"
#include "memistream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ArchiveTest : public ::testing::Test {
protected:
    AnsiString write(const ArchiveWriter& archive) {
        archive.write(dir.file("a.dat"));
        return dir.file("a.dat").c_str();
    }
    // Stores just the first length bytes of the archive, as an interrupted copy would.
    AnsiString writeCut(const ArchiveWriter& archive, std::size_t length) {
        archive.write(dir.file("a.dat"), length);
        return dir.file("a.dat").c_str();
    }
    // The size goes into the string, so NUL bytes would be kept. A missing name gives one NUL byte
    // and not an empty string.
    static std::string contents(const RESDATFILE& reader, const char* name) {
        memistream m(reader, name, false);
        return std::string(m.data(), static_cast<std::size_t>(m.size()));
    }

    TempDir dir;
};

// A missing entry reads as a single NUL byte, so callers still get a buffer they can use as an
// empty C string.
TEST_F(ArchiveTest, MissingFileFailsAndAnswersEveryLookupWithMinusOne) {
    RESDATFILE reader(dir.file("none.dat").c_str());
    EXPECT_EQ(reader.error, -1);
    EXPECT_TRUE(reader.entries.empty());
    EXPECT_EQ(reader.findEntry("a.txt"), -1);
    memistream m(reader, "a.txt", false);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.data()[0], '\0');
}

// The record is in the file, but a count of zero or less means it is not read, and this is no
// error: the code stays 0.
TEST_F(ArchiveTest, CountOfZeroOrLessGivesAnEmptyDirectory) {
    for (int count : {0, -1, -100000}) {
        SCOPED_TRACE(count);
        RESDATFILE reader(write(ArchiveWriter().add("a.txt", "abc").count(count)));
        EXPECT_EQ(reader.error, 0);
        EXPECT_TRUE(reader.entries.empty());
        EXPECT_EQ(reader.findEntry("a.txt"), -1);
    }
}

TEST_F(ArchiveTest, RecordsOutOfOrderAreFoundByTheirLowerCasedNames) {
    RESDATFILE reader(write(ArchiveWriter()
                                .add("_ping_zle.wav", "zle")
                                .add("Proszę wpisać brakujące litery.wav", "instr")
                                .add("std\\clock_0_00.bmp", "clock")
                                .add("ab", "long")
                                .add("a", "short")
                                .add("ŻABA.TXT", "zaba")));
    ASSERT_EQ(reader.entries.size(), 6u);
    // Strictly ascending order, which a binary search by name relies on.
    for (std::size_t i = 1; i < reader.entries.size(); ++i) {
        EXPECT_TRUE(reader.entries[i - 1] < reader.entries[i]) << reader.entries[i].name.c_str();
    }
    EXPECT_EQ(reader.entries[0].name, "_ping_zle.wav");
    EXPECT_EQ(reader.entries[1].name, "a");  // a name sorts before the longer names it begins
    EXPECT_EQ(reader.entries[2].name, "ab");

    const struct {
        const char* key;
        const char* bytes;
    } cases[] = {
        {"Proszę wpisać brakujące litery.wav", "instr"},
        {"proszę wpisać brakujące litery.wav", "instr"},
        {"PROSZĘ WPISAĆ BRAKUJĄCE LITERY.WAV", "instr"},
        {"żaba.txt", "zaba"},
        {"std\\CLOCK_0_00.bmp", "clock"},
        {"_ping_zle.wav", "zle"},
        {"a", "short"},
        {"ab", "long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_GE(reader.findEntry(c.key), 0);
        EXPECT_EQ(contents(reader, c.key), c.bytes);
    }
    // Separators are not converted, the folder is part of the name, and the beginning of a name
    // does not match.
    for (const char* absent : {"std/clock_0_00.bmp", "clock_0_00.bmp", "", "b", "_ping_zle.wa", "zzz"}) {
        EXPECT_EQ(reader.findEntry(absent), -1) << absent;
    }
}

// Only the low byte of the stored type counts: 0x1FF ends in 0xFF, which is 255, so low.bmp gets 4
// from its extension. Other stored values win over the extension, as 7 does for siedem.jpg. The
// dot in "std.d\bez" belongs to the folder, so that name has no extension and stays 255.
TEST_F(ArchiveTest, TypeComesFromTheExtensionOnlyWhenStoredAs255) {
    const struct {
        const char* name;
        std::int32_t stored;
        int type;
    } cases[] = {
        {"obraz.JPEG", 255, 2}, {"obraz2.jpg", 255, 2}, {"tekst.txt", 255, 1}, {"dzwiek.WAV", 255, 3},
        {"ikona.Bmp", 255, 4},  {"inne.png", 255, 255}, {"bez", 255, 255},     {"std.d\\bez", 255, 255},
        {"a.jpg.txt", 255, 1},  {"siedem.jpg", 7, 7},   {"jeden.wav", 1, 1},   {"low.bmp", 0x1FF, 4},
    };
    ArchiveWriter archive;
    for (const auto& c : cases) archive.add(c.name, "x", c.stored);
    RESDATFILE reader(write(archive));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int index = reader.findEntry(c.name);
        ASSERT_GE(index, 0);
        EXPECT_EQ(reader.entries[index].type, c.type);
        EXPECT_EQ(reader.entries[index].name, AnsiString(c.name).LowerCase());
    }
}

// The limit of 0x40000 bytes holds for the directory alone; here the data starts 12345 bytes past
// it.
TEST_F(ArchiveTest, EntryBytesMayLieBeyondTheDirectoryLimit) {
    const std::string far(1000, 'f');
    RESDATFILE reader(write(ArchiveWriter().add("far.txt", far).add("empty.wav", "").dataFrom(0x40000 + 12345)));
    EXPECT_EQ(contents(reader, "far.txt"), far);
    EXPECT_EQ(reader.entries[reader.findEntry("far.txt")].offset, 0x40000 + 12345);

    memistream empty(reader, "empty.wav", false);
    // An entry that exists but is empty has size 0, while a missing one has size 1.
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(empty.stream.get(), std::char_traits<char>::eof());
}

// Sorting has to keep equal names in archive order, and the lookup has to land on the first of
// them. "b.txt" stands in front so that the entries do need sorting.
TEST_F(ArchiveTest, NamesEqualAfterLowerCasingFindTheFirstInArchiveOrder) {
    RESDATFILE reader(write(ArchiveWriter().add("b.txt", "b").add("Kot.txt", "first").add("KOT.txt", "second")));
    EXPECT_EQ(contents(reader, "kot.txt"), "first");
}

TEST_F(ArchiveTest, RecordsWhoseBytesLieOutsideTheFileAreLeftOut) {
    ArchiveWriter archive;
    archive.add("dobry.txt", "0123456789");
    archive.addRecord("ujemny_offset.txt", -1, 2).addRecord("ujemny_rozmiar.txt", 10, -1);
    archive.addRecord("za_koniec.txt", 1 << 20, 1).addRecord("ogon.txt", 0, 1 << 20);
    // Two more records of 12 and 11 bytes' names, then the ten data bytes.
    const auto fileSize = static_cast<std::int32_t>(archive.directorySize() + (12 + 17) + (11 + 17) + 10);
    // The last ten bytes of the file are those of dobry.txt, so this record reads the same text.
    // The next one starts at the same place but asks for 11 bytes, one past the end, and is left
    // out.
    archive.addRecord("do_konca.txt", fileSize - 10, 10);
    archive.addRecord("bajt_za.txt", fileSize - 10, 11);
    RESDATFILE reader(write(archive));
    for (const char* left : {"ujemny_offset.txt", "ujemny_rozmiar.txt", "za_koniec.txt", "ogon.txt", "bajt_za.txt"}) {
        EXPECT_EQ(reader.findEntry(left), -1) << left;
    }
    EXPECT_EQ(contents(reader, "dobry.txt"), "0123456789");
    EXPECT_EQ(contents(reader, "do_konca.txt"), "0123456789");
}

TEST_F(ArchiveTest, DirectoryCutShortKeepsTheRecordsCompleteBeforeTheCut) {
    ArchiveWriter archive;
    // Offset 0 and size 4 stay inside the file at every cut below except the shortest, so a
    // missing record is due to the cut directory and not to its data range.
    archive.addRecord("one", 0, 4).addRecord("two", 0, 4).addRecord("three", 0, 4);
    const std::size_t full = archive.directorySize();
    // 4 + 20 * 2 = 44. The third record is 5 + 17 = 22 bytes long, so the full directory has 66.
    const std::size_t third = 4 + (3 + 17) * 2;  // where the third record begins
    const struct {
        std::size_t length;
        std::size_t kept;
    } cases[] = {
        {full, 3},                // complete
        {full - 1, 2},            // the last type byte missing
        {third + 4 + 5, 2},       // the name without its NUL
        {third + 4 + 6 + 11, 2},  // offset and size but not all of the type
        {third, 2},               // ends between records
        {third - 1, 1},           // second record lacks a byte
        {2, 0},                   // not even a count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        RESDATFILE reader(writeCut(archive, c.length));
        EXPECT_EQ(reader.entries.size(), c.kept);
    }

    // A count larger than the records present reads the records there are.
    archive.count(1000);
    RESDATFILE reader(write(archive));
    EXPECT_EQ(reader.entries.size(), 3u);
}

TEST_F(ArchiveTest, OnlyTheFirst262144BytesHoldTheDirectory) {
    ArchiveWriter archive;
    const int records = 300;
    for (int i = 0; i < records; ++i) {
        // The numbers 1000 to 1299 all have four digits, so every name is 1000 bytes long and
        // every record 1017.
        std::string name = std::to_string(1000 + i) + std::string(996, 'n');
        archive.addRecord(name, 0, 4);
    }
    RESDATFILE reader(write(archive));
    // Records of 1017 bytes after the 4-byte count: 257 fit wholly.
    EXPECT_EQ(reader.entries.size(), static_cast<std::size_t>((0x40000 - 4) / 1017));
}

// The buffer has one byte more than size() reports, so data() can be used as a C string while the
// stream still ends after the fifth byte.
TEST_F(ArchiveTest, PlainFileStreamEndsItsBufferWithANulTheStreamDoesNotRead) {
    {
        std::FILE* f = std::fopen(dir.file("plain.txt").c_str(), "wb");
        std::fputs("ab\ncd", f);
        std::fclose(f);
    }
    // This reader failed to open, which does not matter for plain files.
    RESDATFILE reader(dir.file("none.dat").c_str());
    memistream m(reader, dir.file("plain.txt").c_str(), true);
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m.data()[5], '\0');
    std::string all((std::istreambuf_iterator<char>(m.stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "ab\ncd");

    // A missing plain file looks the same as a missing archive entry: one NUL byte.
    memistream missing(reader, dir.file("brak.txt").c_str(), true);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing.data()[0], '\0');
}

}  // namespace
