/*
 * Turns manifests into a filled packer and puts a built archive on disk. readManifest yields lines
 * with the name converted and the path resolved; packManifests loads each source, recodes text and
 * adds it under the line's origin, so errors point back to the manifest. The first error ends the
 * work with an exception.
 */
#include "ArchiveManifest.h"

#include "ArchiveDirectory.h"
#include "ArchiveError.h"
#include "TextCoding.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::vector<ManifestLine> readManifest(const std::string& path) {
    const Bytes raw = readFileBytes(path);
    const std::string text(raw.begin(), raw.end());
    const fs::path folder = fs::path(path).parent_path();
    std::vector<ManifestLine> lines;
    std::size_t start = 0;
    // The number is raised in the loop header so that skipped lines count too.
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // The carriage return goes before the blank test, so an empty line of a CRLF file is still
        // skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;

        const std::string origin = path + ":" + std::to_string(number);
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() ||
            line.find('\t', tab + 1) != std::string::npos) {
            throw ArchiveError(origin + ": expected an entry name, one tab and a source path");
        }
        const fs::path source = line.substr(tab + 1);
        lines.push_back({utf8ToCp1250(line.substr(0, tab), origin + ": entry name"),
                         (source.is_absolute() ? source : folder / source).string(), origin});
    }
    return lines;
}

ArchivePacker packManifests(const std::vector<std::string>& manifestPaths) {
    ArchivePacker writer;
    for (const std::string& manifest : manifestPaths) {
        for (const ManifestLine& line : readManifest(manifest)) {
            Bytes bytes;
            try {
                bytes = readFileBytes(line.sourcePath);
            } catch (const ArchiveError& e) {
                throw ArchiveError(line.origin + ": " + e.what());
            }
            // Recoding comes before add because the directory records the stored size: "ą" takes
            // two bytes in UTF-8 but one in code page 1250.
            if (ArchivePacker::typeOf(line.name) == 1) {
                const std::string converted = utf8ToCp1250(std::string(bytes.begin(), bytes.end()), line.sourcePath);
                bytes.assign(converted.begin(), converted.end());
            }
            writer.add(line.name, std::move(bytes), line.origin);
        }
    }
    return writer;
}

void writeArchive(const std::string& path, const Bytes& archive) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        // Closing flushes the buffered bytes, so the test below also sees a write that fails only
        // then. A failed open shows up there as well.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw ArchiveError("cannot write " + temporary);
        }
    }
    std::error_code ec;
    // The temporary file sits beside the target, so the rename stays within one folder.
    fs::rename(temporary, path, ec);
    if (ec) throw ArchiveError("cannot replace " + path + ": " + ec.message());
}
