/*
 * Holds the packed archive to the two build manifests it was made from and to the names the module
 * looks up. All the tests read the one archive that RealArchive loads on first use. One walks its
 * directory in step with the manifest lines and compares contents, one adds up the directory's
 * size and sets it against the lowest data offset, and one looks names up as spelled and then in
 * lower case.
 */
#include "ArchiveManifest.h"
#include "RealArchive.h"
#include "TextCoding.h"

#include <gtest/gtest.h>

#include <set>

TEST(ArchiveContent, EveryEntryReadsBackEqualToItsSource) {
    const RealArchive& archive = RealArchive::get();
    std::vector<ManifestLine> lines = readManifest(ZOL_RESOURCE_MANIFEST);
    // The bitmap lines go after the resource lines, and the loop below pairs records and lines by
    // index, so the archive must hold its entries in this same order.
    for (ManifestLine& line : readManifest(ZOL_BITMAP_MANIFEST)) lines.push_back(std::move(line));

    ASSERT_EQ(archive.records().size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ArchiveRecord& record = archive.records()[i];
        SCOPED_TRACE(cp1250ToUtf8(record.name));
        EXPECT_EQ(record.name, lines[i].name);
        EXPECT_EQ(record.type, ArchivePacker::typeOf(record.name));
        Bytes source = readFileBytes(lines[i].sourcePath);
        // Entries of type 1 are stored in code page 1250 while their sources are UTF-8, so the
        // source is converted before the bytes are compared.
        if (record.type == 1) {
            const std::string text = utf8ToCp1250(std::string(source.begin(), source.end()), lines[i].sourcePath);
            source.assign(text.begin(), text.end());
        }
        EXPECT_EQ(entryBytes(archive.bytes(), record), source);
    }
}

TEST(ArchiveContent, DirectoryFitsTheReadersFirstRead) {
    const RealArchive& archive = RealArchive::get();
    std::int64_t directory = 4;
    std::int32_t firstData = static_cast<std::int32_t>(archive.bytes().size());
    for (const ArchiveRecord& r : archive.records()) {
        // A record takes its name and 17 bytes more, after the 4 bytes the directory starts with:
        // one record with a 10-byte name gives 4 + 27 = 31.
        directory += static_cast<std::int64_t>(r.name.size()) + 17;
        firstData = std::min(firstData, r.offset);
    }
    EXPECT_LE(directory, ArchivePacker::DirectoryLimit);
    // The first data begins exactly where the directory ends, with no gap and no overlap.
    EXPECT_EQ(firstData, directory);
}

TEST(ArchiveContent, HoldsWhatTheModuleAsksForUnderTheNamesItUses) {
    // Narrow literals are code page 1250, as the module spells the names.
    const char* names[] = {
        "zol_KolvarieDremata_zdania.txt",
        "zol_KolvarieDremata_poziomy.txt",
        "Proszę wpisać brakujące litery.wav",
        "_ping_dobrze.wav",
        "_ping_zle.wav",
        "proszę poprawić.wav",
        "prawidłowe wykonanie.wav",
        "minął czas.wav",
        "std\\_głośnik.bmp",
    };
    std::set<std::string> stored;
    for (const ArchiveRecord& r : RealArchive::get().records()) stored.insert(AnsiString(r.name).LowerCase().c_str());
    for (const char* name : names) {
        SCOPED_TRACE(cp1250ToUtf8(name));
        EXPECT_TRUE(RealArchive::get().entry(name).has_value());
        EXPECT_EQ(stored.count(AnsiString(name).LowerCase().c_str()), 1u);
    }
    EXPECT_EQ(stored.size(), RealArchive::get().records().size());  // no two names differ by case only
}
