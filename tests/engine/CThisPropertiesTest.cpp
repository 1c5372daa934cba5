#include "CThisProperties.h"

#include <gtest/gtest.h>

namespace {

TEST(CThisProperties, Defaults) {
    CThisProperties p;
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.trainingTime, 30);
    EXPECT_EQ(p.reactionTime, 3);
    EXPECT_EQ(p.corrections, 2);
    EXPECT_EQ(p.minTasks, 3);
    EXPECT_FALSE(p.analysis);
    EXPECT_TRUE(p.detection);
    EXPECT_FALSE(p.visualFeedback);
    EXPECT_TRUE(p.auditoryFeedback);
    EXPECT_EQ(p.lowerThreshold, 60);
    EXPECT_EQ(p.upperThreshold, 80);
    EXPECT_EQ(p.keyboard, 1);
    EXPECT_EQ(p.panel, 0);
    EXPECT_EQ(p.mouse, 0);
    EXPECT_EQ(p.touchScreen, 0);
    EXPECT_FALSE(p.levelChangeInfo);
    EXPECT_EQ(p.infoBarMode, 1);
    EXPECT_EQ(p.tempo, 1);
    EXPECT_FALSE(p.missingLetters || p.missingVowels || p.scrambledLetters || p.firstLetter || p.lettersOnScreen);
    EXPECT_FALSE(p.materialMode);
    EXPECT_FALSE(p.smoothDelete);
    EXPECT_EQ(p.category, 0);
    EXPECT_EQ(p.materialLevel, 0);
    EXPECT_EQ(p.rowsOnScreen, 0);
    EXPECT_EQ(p.missingPercent, 30);
    EXPECT_EQ(p.absoluteLevel, 0);
}

TEST(CThisProperties, SetDefaultsResetsOnlyTheModulesOwnHelps) {
    CThisProperties p;
    p.level = 4;
    p.trainingTime = 12;
    p.lettersOnScreen = p.materialMode = true;
    p.category = 1;
    p.missingLetters = p.missingVowels = p.scrambledLetters = p.firstLetter = true;
    p.missingPercent = 70;
    p.absoluteLevel = 5;
    p.setDefaults();
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.trainingTime, 12);
    EXPECT_TRUE(p.lettersOnScreen && p.materialMode);
    EXPECT_EQ(p.category, 1);
    EXPECT_FALSE(p.missingLetters || p.missingVowels || p.scrambledLetters || p.firstLetter);
    EXPECT_EQ(p.missingPercent, 30);
    EXPECT_EQ(p.absoluteLevel, 0);
}

TEST(CBaseProperties, LevelMoves) {
    const struct {
        int level, levelCount;
        bool up;
        int after;
    } ups[] = {
        {3, 5, true, 4}, {4, 5, false, 4}, {0, 1, false, 0}, {0, 0, false, 0}, {-1, 0, false, -1}, {-1, 1, true, 0},
    };
    for (const auto& c : ups) {
        SCOPED_TRACE(testing::Message() << c.level << " of " << c.levelCount);
        CBaseProperties p;
        p.level = c.level;
        EXPECT_EQ(p.levelUp(c.levelCount), c.up);
        EXPECT_EQ(p.level, c.after);
    }
    const struct {
        int level;
        bool down;
        int after;
    } downs[] = {{0, false, 0}, {1, true, 0}, {7, true, 6}, {-2, false, -2}};
    for (const auto& c : downs) {
        SCOPED_TRACE(c.level);
        CBaseProperties p;
        p.level = c.level;
        EXPECT_EQ(p.levelDown(), c.down);
        EXPECT_EQ(p.level, c.after);
    }
}

TEST(CThisProperties, NeedsKbdPanel) {
    const struct {
        const char* what;
        void (*set)(CThisProperties&);
        bool needs;
    } cases[] = {
        {"keyboard only", [](CThisProperties&) {}, false},
        {"both keyboard boxes", [](CThisProperties& p) { p.keyboard = 2, p.panel = 1; }, true},
        {"mouse", [](CThisProperties& p) { p.mouse = 1; }, true},
        {"touch screen", [](CThisProperties& p) { p.mouse = 1, p.touchScreen = 1; }, true},
        {"scrambled letters", [](CThisProperties& p) { p.scrambledLetters = true; }, true},
        {"missing vowels", [](CThisProperties& p) { p.missingVowels = true; }, true},
        {"letters on screen", [](CThisProperties& p) { p.lettersOnScreen = true; }, true},
        {"missing letters and first letter", [](CThisProperties& p) { p.missingLetters = p.firstLetter = true; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CThisProperties p;
        c.set(p);
        EXPECT_EQ(p.needsKbdPanel(), c.needs);
    }
    CThisProperties helpsOnly;
    helpsOnly.scrambledLetters = true;
    EXPECT_FALSE(static_cast<const CBaseProperties&>(helpsOnly).needsKbdPanel());
}

}  // namespace
