// The archive the build packed beside the test programs, as the module finds
// it beside the host: read once, looked up by the name as stored.
#pragma once

#include "ArchiveDirectory.h"
#include "FileSystem.h"

#include <gtest/gtest.h>

#include <optional>

class RealArchive {
public:
    static const RealArchive& get() {
        static const RealArchive archive;
        return archive;
    }

    const Bytes& bytes() const { return bytes_; }
    const std::vector<ArchiveRecord>& records() const { return records_; }

    std::optional<Bytes> entry(const std::string& name) const {
        for (const ArchiveRecord& r : records_)
            if (r.name == name) return entryBytes(bytes_, r);
        return std::nullopt;
    }

    static std::string path() { return std::string((ProgramDirectory() + "/zol_KolvarieDremata.dat").view()); }

private:
    RealArchive() : bytes_(readFileBytes(path())), records_(readArchiveDirectory(bytes_)) {}

    Bytes bytes_;
    std::vector<ArchiveRecord> records_;
};
