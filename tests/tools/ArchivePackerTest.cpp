/*
 * Checks ArchivePacker through what it builds: entries are added, packed, and read back with
 * readArchiveDirectory and entryBytes, and one record is also compared field by field at its byte
 * positions. Other tests cover the type taken from a name, the names that add() refuses, and the
 * directory limit, which build() enforces.
 */
#include "ArchiveDirectory.h"
#include "ArchiveError.h"
#include "ArchivePacker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A std::string brings its own length into the view, so the entry that begins with a NUL keeps all
// four bytes.
Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

// An empty result means the name was accepted. It then stays in the packer, and later names are
// compared with it too. The origin "second" differs from the "first" of the earlier entry, so a
// message shows which one it names.
std::string errorOf(ArchivePacker& writer, const std::string& name) {
    try {
        writer.add(name, {}, "second");
    } catch (const ArchiveError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ArchivePacker, EntriesReadBackByteEqualWithNamesAsGiven) {
    // Narrow literals are code page 1250, as the archive stores names.
    const struct {
        std::string name;
        Bytes bytes;
    } entries[] = {
        {"Proszę wpisać brakujące litery.wav", bytesOf("RIFF\0\0\0\0WAVE")},
        {"std\\clock_7_3C.bmp", bytesOf("BM")},
        {"empty.txt", {}},
        // Beyond the directory's limit: only the directory must lie within it.
        {"big.jpg", Bytes(300000, 0xA5)},
        {"std\\_głośnik.bmp", bytesOf(std::string("\0\xFF\n\r", 4))},
    };
    ArchivePacker writer;
    for (const auto& e : entries) writer.add(e.name, e.bytes, "test");
    const Bytes archive = writer.build();

    const auto records = readArchiveDirectory(archive);
    ASSERT_EQ(records.size(), std::size(entries));
    // Data starts right after the directory and follows in the order of adding, without gaps. An
    // empty entry gets the current offset and leaves it unchanged for the next one.
    std::int64_t next = writer.directorySize();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(records[i].name, entries[i].name);
        EXPECT_EQ(records[i].unused, 0u);
        EXPECT_EQ(records[i].offset, next);
        EXPECT_EQ(entryBytes(archive, records[i]), entries[i].bytes);
        next += records[i].size;
    }
    // Nothing may follow the last entry's bytes.
    EXPECT_EQ(static_cast<std::int64_t>(archive.size()), next);

    // The exact bytes of the first record: count, unused word, name, NUL,
    // then offset, size and type.
    EXPECT_EQ(littleEndian(archive, 0, 4), std::size(entries));
    // The first name has 34 bytes in code page 1250, one a letter. Its NUL is therefore at 42, the
    // offset at 43, the size at 47 and the type at 51, and the record ends at 55, which is 4 + 34
    // + 17.
    const std::size_t n = entries[0].name.size();
    EXPECT_EQ(littleEndian(archive, 4, 4), 0u);
    EXPECT_EQ(std::string(archive.begin() + 8, archive.begin() + 8 + static_cast<long>(n)), entries[0].name);
    EXPECT_EQ(archive[8 + n], 0);
    EXPECT_EQ(littleEndian(archive, 9 + n, 4), writer.directorySize());
    EXPECT_EQ(littleEndian(archive, 13 + n, 4), entries[0].bytes.size());
    EXPECT_EQ(littleEndian(archive, 17 + n, 4), 3u);
}

TEST(ArchivePacker, TypeComesFromTheExtensionIgnoringCase) {
    // Only the last extension counts, so "a.txt.gz" is 255, and a dot before a backslash belongs
    // to a folder, so "dir.bmp\\file" has no extension at all.
    const struct {
        const char* name;
        int type;
    } cases[] = {
        {"a.txt", 1}, {"A.TXT", 1},      {"p.jpg", 2},         {"p.JPEG", 2},          {"s.wav", 3},      {"s.Wav", 3},
        {"b.bmp", 4}, {"std\\b.BMP", 4}, {"noextension", 255}, {"dir.bmp\\file", 255}, {"a.txt.gz", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArchivePacker::typeOf(c.name), c.type);
    }
}

TEST(ArchivePacker, RefusesNamesEqualAfterLowerCasing) {
    // The Polish pairs need lower-casing by code page 1250; folding ASCII letters alone would let
    // them through as different names.
    const struct {
        const char* first;
        const char* second;
    } clashes[] = {
        {"Kot.txt", "kot.TXT"},   {"std\\clock_0_3C.bmp", "STD\\clock_0_3c.bmp"},
        {"ŁÓDŹ.wav", "łódź.wav"}, {"Śćżń.bmp", "śĆŻŃ.bmp"},
        {"same.wav", "same.wav"},
    };
    for (const auto& c : clashes) {
        SCOPED_TRACE(c.second);
        ArchivePacker writer;
        writer.add(c.first, {}, "first");
        const std::string message = errorOf(writer, c.second);
        EXPECT_NE(message.find("ignoring case"), std::string::npos) << message;
        // The message must also say where the earlier entry came from.
        EXPECT_NE(message.find("first"), std::string::npos) << message;
    }

    // Letters the code page keeps apart stay apart.
    ArchivePacker writer;
    // One packer takes all five names, so z, ż and ź are compared with each other as well as with
    // l and ł.
    writer.add("l.txt", {}, "first");
    EXPECT_EQ(errorOf(writer, "ł.txt"), "");
    EXPECT_EQ(errorOf(writer, "z.txt"), "");
    EXPECT_EQ(errorOf(writer, "ż.txt"), "");
    EXPECT_EQ(errorOf(writer, "ź.txt"), "");
}

TEST(ArchivePacker, RefusesAnEmptyName) {
    ArchivePacker writer;
    EXPECT_THROW(writer.add("", {}, "test"), ArchiveError);
}

TEST(ArchivePacker, DirectoryMayFillTheLimitExactlyButNotOneByteMore) {
    // 1028 records of 255 bytes (a 238-byte name and 17 around it) and the
    // 4-byte count make exactly 262,144 bytes.
    auto fill = [](ArchivePacker& writer, int longerLast) {
        for (int i = 0; i < 1028; ++i) {
            std::string name = std::to_string(i) + ".wav";
            // The number at the end keeps the names distinct, and the x's in front bring each to
            // 238 bytes: 233 of them before "0.wav", 230 before "1027.wav". Only the last name
            // takes the extra length, so the total grows by exactly that much.
            name.insert(0, 238 - name.size() + (i == 1027 ? longerLast : 0), 'x');
            writer.add(name, Bytes(3, 1), "test");
        }
    };
    ArchivePacker full;
    fill(full, 0);
    EXPECT_EQ(full.directorySize(), ArchivePacker::DirectoryLimit);
    const Bytes archive = full.build();
    EXPECT_EQ(readArchiveDirectory(archive).size(), 1028u);
    // With a full directory the first entry's data begins exactly at the limit.
    EXPECT_EQ(readArchiveDirectory(archive).front().offset, ArchivePacker::DirectoryLimit);

    ArchivePacker over;
    // Filling stays outside the try block: add() must accept all the names, and the refusal has to
    // come from build().
    fill(over, 1);
    try {
        over.build();
        FAIL() << "a directory of 262,145 bytes was packed";
    } catch (const ArchiveError& e) {
        const std::string message = e.what();
        // Both the size reached and the size allowed must appear in the message.
        EXPECT_NE(message.find("262145"), std::string::npos) << message;
        EXPECT_NE(message.find("262144"), std::string::npos) << message;
    }
}
