// A scenario over an archive written for the test, in a folder of its own
// that stands for the host program's directory, with the clock set.
#pragma once

#include "ArchiveWriter.h"
#include "CThisScenario.h"
#include "DateTime.h"
#include "FileSystem.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramDirectory(dir.path().c_str());
        SetClock(EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0));
    }
    void TearDown() override {
        scenario.reset();
        SetProgramDirectory("");
        UseSystemClock();
    }

    CThisScenario& open(const ArchiveWriter& archive) {
        archive.write(dir.file(CThisScenario::ArchiveName));
        scenario = std::make_unique<CThisScenario>();
        return *scenario;
    }
    static ArchiveWriter material(const std::string& sentences, const std::string& pairs) {
        return std::move(
            ArchiveWriter().add(CThisScenario::SentenceMaterial, sentences).add(CThisScenario::PairsMaterial, pairs));
    }
    // Opens the archive of the two material texts and loads them.
    CThisScenario& load(const std::string& sentences, const std::string& pairs) {
        CThisScenario& s = open(material(sentences, pairs));
        EXPECT_TRUE(s.loadResources());
        return s;
    }

    std::string todaysLog() const {
        std::ifstream f(dir.file("Log/zol_KolvarieDremata/2024-03-05.log"), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    TempDir dir;
    std::unique_ptr<CThisScenario> scenario;
};
