// What the fuzz targets share. Each target is one reader of data from outside
// the module (the archive, the material, a key list, a picture, a sound)
// driven with arbitrary bytes through the same calls the module makes. A
// target returns normally for any input the reader handles soundly, damaged
// ones included; anything else (a sanitizer report, a broken promise of the
// reader, a hang) is a fault, and the input that shows it is kept in
// regressions/<target>/.
//
// The same target is linked either with a fuzzer's driver (tools/fuzz.sh) or
// with the replay main, which runs it over kept inputs in the ordinary tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// A folder of this process's own, made on first use and removed at exit.
const std::string& workDir();
// Writes the bytes to workDir()/name and returns the path.
std::string writeFile(const std::string& name, std::string_view bytes);
// Packs the entries (name, bytes) into an archive as the module's packer
// does, writes it to workDir()/name and returns the path.
std::string writeArchive(const std::string& name, const std::vector<std::pair<std::string, std::string_view>>& entries);
// The Qt application the controls need, on the offscreen platform.
void ensureApplication();

// A promise of the reader that the input broke: says which and aborts, so
// that every driver counts the input as a finding.
[[noreturn]] void broken(const char* what, const char* file, int line);

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : ::fuzz::broken(#condition, __FILE__, __LINE__))
