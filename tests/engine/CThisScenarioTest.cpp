/*
 * Checks what surrounds the drawing of tasks: what constructing a scenario prepares and removes,
 * which settings hold without a panel, and what beginTraining resets while the material stays
 * loaded.
 */
#include "ScenarioFixture.h"

namespace {

class CThisScenarioTest : public ScenarioTest {};

TEST_F(CThisScenarioTest, ConstructionPreparesTheLogAndTheDefaults) {
    const std::string folder = dir.file("Log/zol_KolvarieDremata");
    ASSERT_TRUE(CreateDir(dir.file("Log").c_str()) && CreateDir(folder.c_str()));
    std::ofstream(folder + "/old.log") << "x";
    // The file has to exist and carry its old date before the scenario is opened, since
    // construction does the clearing; 93 days is old enough to be removed.
    FileSetDate((folder + "/old.log").c_str(), Date() - 93);

    CThisScenario& s = open(material("POZIOM 1\nkot\n", ""));
    EXPECT_EQ(s.resDat.error, 0);
    EXPECT_FALSE(FileExists((folder + "/old.log").c_str()));
    EXPECT_TRUE(s.boundaryRule);
    EXPECT_TRUE(s.levels.empty());
    EXPECT_EQ(s.levelCount(0), 0);
    EXPECT_EQ(s.properties.trainingTime, 30);
    EXPECT_EQ(s.exercise.rowCount(), 4);
    EXPECT_DOUBLE_EQ(s.trainingStart, Now());
    EXPECT_EQ(s.settingsPanel, nullptr);
    EXPECT_EQ(s.settingsLink, nullptr);
}

TEST_F(CThisScenarioTest, WithoutAPanelTheSettingsKeepTheirDefaults) {
    CThisScenario& s = load("POZIOM 1\nkot\n", "");
    s.properties.level = 0;
    s.propertiesFromForm();
    EXPECT_EQ(s.properties.reactionTime, 3);
    EXPECT_EQ(s.properties.level, 0);
}

TEST_F(CThisScenarioTest, BeginTrainingResetsTheDrawAndTheTotals) {
    CThisScenario& s = load("POZIOM 1\nkot\npies\nPOZIOM 2\nx\nPOZIOM 3\ny\n", "");
    s.beginTraining();
    // One drawn task leaves a used item and a word behind, so the restart below has something to
    // clear.
    ASSERT_TRUE(s.nextTask());
    s.levelChangeCode = 'N';
    s.pauseTotal = 0.5;
    s.exercise.state = 4;
    // The clock moves on by a minute, so trainingStart can equal Now() again only if beginTraining
    // sets it anew.
    AdvanceClock(EncodeTime(0, 1, 0, 0));
    s.beginTraining();
    EXPECT_EQ(s.currentItem, 0);
    EXPECT_FALSE(s.usedItems[0] || s.usedItems[1]);
    EXPECT_EQ(s.levelChangeCode, 0);
    EXPECT_EQ(s.pauseTotal, 0);
    EXPECT_EQ(s.exercise.state, 0);
    EXPECT_EQ(s.exercise.getWordCount(), 0);
    EXPECT_DOUBLE_EQ(s.trainingStart, Now());
    EXPECT_EQ(s.trainingResults.levelStart, 100);
    EXPECT_EQ(s.levels.size(), 3u);  // the material stays loaded
    s.setLevelCount(2, 7);
    EXPECT_EQ(s.levelCount(2), 7);
}

TEST(boolToDigitStr, WritesTheValueInDecimal) {
    EXPECT_EQ(boolToDigitStr(false), "0");
    EXPECT_EQ(boolToDigitStr(true), "1");
    // The parameter has to be wider than bool: a bool would turn 2 into true and give "1".
    EXPECT_EQ(boolToDigitStr(2), "2");
    EXPECT_EQ(boolToDigitStr(255), "255");
}

}  // namespace
