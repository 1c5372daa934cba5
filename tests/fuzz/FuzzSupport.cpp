/*
 * Gives the fuzz targets one temporary folder per process, input files in it and a Qt application.
 * Archives are packed in memory and go through writeFile, so both writers return paths in that
 * folder. A failed check ends in broken, which prints the condition and aborts.
 */
#include "FuzzTarget.h"

#include "ArchivePacker.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

struct WorkDir {
    WorkDir() : path((std::filesystem::temp_directory_path() / "zol_fuzz_XXXXXX").string()) {
        if (!mkdtemp(path.data())) broken("a temporary folder can be made", __FILE__, __LINE__);
    }
    ~WorkDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

}  // namespace

const std::string& workDir() {
    static const WorkDir dir;
    return dir.path;
}

std::string writeFile(const std::string& name, std::string_view bytes) {
    const std::string path = workDir() + "/" + name;
    // The temporary stream closes at the end of this statement, before the path is returned;
    // truncation drops what a longer earlier input left.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string writeArchive(const std::string& name,
                         const std::vector<std::pair<std::string, std::string_view>>& entries) {
    ArchivePacker packer;
    for (const auto& [entry, bytes] : entries) packer.add(entry, Bytes(bytes.begin(), bytes.end()), "fuzz input");
    const Bytes archive = packer.build();
    return writeFile(name, {reinterpret_cast<const char*>(archive.data()), archive.size()});
}

void ensureApplication() {
    if (QApplication::instance()) return;
    // Qt picks its platform while the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps references to these, so they must live as long as the application.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Made before the controls a target keeps in statics of its own, so it
    // is destroyed after them, when the process ends.
    static QApplication application(argc, argv);
}

void broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz
