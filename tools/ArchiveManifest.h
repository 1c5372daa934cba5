// The packer's input: manifests, UTF-8 text files of lines
//
//     entry name<TAB>source path
//
// naming each archive entry and the file it is made from; a relative source
// path counts from the manifest's own folder. Blank lines and lines starting
// with "#" are skipped. Entry names become code page 1250. Text entries (".txt")
// are edited as UTF-8 and stored as code page 1250; every other entry is
// stored byte for byte.
#pragma once

#include "ArchivePacker.h"

#include <string>
#include <vector>

struct ManifestLine {
    std::string name;        // code page 1250
    std::string sourcePath;  // resolved against the manifest's folder
    std::string origin;      // "manifest:line", for messages
};

// Raises ArchiveError for an unreadable manifest, a malformed line, or a name
// that is not valid UTF-8 or has no code page 1250 form.
std::vector<ManifestLine> readManifest(const std::string& path);

// Reads every source of the manifests into a writer, in manifest order.
// Raises ArchiveError for a missing source, a text that cannot become code
// page 1250, or a name the writer refuses.
ArchivePacker packManifests(const std::vector<std::string>& manifestPaths);

// Writes the archive through a temporary file renamed into place, so that a
// failed run leaves no half-written archive behind.
void writeArchive(const std::string& path, const Bytes& archive);
