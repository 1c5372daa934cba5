// A test's own folder of packer input: manifests and the files they name.
#pragma once

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <string_view>

class SourceFolder : public TempDir {
public:
    // Writes the bytes as they are, making the folders on the way; returns
    // the file's path.
    std::string write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path p = file(name);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};
