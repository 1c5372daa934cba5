// The material loader over arbitrary texts of both categories. The input is
// the sentence material, then a NUL byte and the pairs material; without a
// NUL the pairs material is missing from the archive. The loader promises
// the level counts it reports, one level per level line of each file, and
// exactly one answer in every item.
#include "FuzzTarget.h"

#include "CThisScenario.h"
#include "DateTime.h"
#include "FileSystem.h"

#include <filesystem>
#include <fstream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const bool withPairs = nul != std::string_view::npos;
    if (withPairs) {
        fuzz::writeArchive(CThisScenario::ArchiveName, {{CThisScenario::SentenceMaterial, input.substr(0, nul)},
                                                        {CThisScenario::PairsMaterial, input.substr(nul + 1)}});
    } else {
        fuzz::writeArchive(CThisScenario::ArchiveName, {{CThisScenario::SentenceMaterial, input}});
    }

    SetProgramDirectory(fuzz::workDir().c_str());
    SetClock(EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0));
    {
        CThisScenario scenario;
        const bool loaded = scenario.loadResources();
        // Without the pairs material the load fails, whatever the sentences.
        FUZZ_CHECK(withPairs || !loaded);
        if (loaded) {
            FUZZ_CHECK(scenario.levelCount(0) == scenario.levelCount(1) + scenario.levelCount(2));
            FUZZ_CHECK(scenario.levels.size() == static_cast<std::size_t>(scenario.levelCount(0)));
        }
        for (const auto& level : scenario.levels) {
            for (const CCwKolvarieDremata& item : level.items) FUZZ_CHECK(item.answerCount() == 1);
        }
    }
    // Every load logs; the log would otherwise grow with every input.
    std::filesystem::remove_all(fuzz::workDir() + "/Log");
    return 0;
}
