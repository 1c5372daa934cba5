/*
 * Checks the training settings: their values after construction, the part that setDefaults
 * restores, the limits of level moves and the question whether a keyboard panel is needed. Whole
 * records are compared as text through fieldsOf, which lists name and value of the fields, so a
 * failure shows which field is off. The helps belong to CThisProperties and the level moves to
 * CBaseProperties, and the last case shows where that split matters.
 */
#include "CThisProperties.h"
#include "SettingsRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <type_traits>

namespace {

// A training without a settings panel runs on these, whatever the memory
// under the record held before.
TEST(CThisProperties, ConstructionSetsEveryField) {
    alignas(CThisProperties) unsigned char zeros[sizeof(CThisProperties)];
    alignas(CThisProperties) unsigned char ones[sizeof(CThisProperties)];
    std::memset(zeros, 0x00, sizeof zeros);
    std::memset(ones, 0xFF, sizeof ones);
    // The type stands without parentheses on purpose: with them, a class that has no constructor
    // of its own would be zeroed first, and a field without a value would go unnoticed. As it is,
    // such a field keeps the filling, 0x00 in one buffer and 0xFF in the other.
    const CThisProperties* overZeros = new (zeros) CThisProperties;
    const CThisProperties* overOnes = new (ones) CThisProperties;
    EXPECT_EQ(fieldsOf(*overOnes), fieldsOf(*overZeros));
    EXPECT_EQ(fieldsOf(*overZeros),
              "level=0\ntrainingTime=30\nreactionTime=3\ncorrections=2\nminTasks=3\nanalysis=0\ndetection=1\n"
              "visualFeedback=0\nauditoryFeedback=1\nlowerThreshold=60\nupperThreshold=80\nkeyboard=1\npanel=0\n"
              "mouse=0\ntouchScreen=0\nlevelChangeInfo=0\ninfoBarMode=1\ntempo=1\nmissingLetters=0\n"
              "missingVowels=0\nscrambledLetters=0\nfirstLetter=0\nlettersOnScreen=0\nmaterialMode=0\ncategory=0\n"
              "materialLevel=0\nrowsOnScreen=0\nsmoothDelete=0\nmissingPercent=30\nabsoluteLevel=0\n");
}

TEST(CThisProperties, SetDefaultsResetsOnlyTheModulesOwnHelps) {
    CThisProperties p;
    forEachField(p, [](const char*, auto& field) {
        // decltype of a reference parameter is a reference type, so the reference has to be
        // stripped before the comparison with bool. Without that, flags would take the other
        // branch, where adding 7 to true leaves it true and the field unchanged.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, bool>)
            field = !field;
        else
            field += 7;
    });
    // The copy is taken after the fields were changed and before setDefaults runs. Only the six
    // fields set below may return to their defaults, so a wider reset makes the two texts differ.
    CThisProperties expected = p;
    expected.missingLetters = expected.missingVowels = expected.scrambledLetters = expected.firstLetter = false;
    expected.missingPercent = 30;
    expected.absoluteLevel = 0;
    p.setDefaults();
    EXPECT_EQ(fieldsOf(p), fieldsOf(expected));
}

TEST(CBaseProperties, LevelMoves) {
    const struct {
        int level, levelCount;
        bool up;
        int after;
    } ups[] = {
        {3, 5, true, 4}, {4, 5, false, 4}, {0, 1, false, 0}, {0, 0, false, 0}, {-1, 0, false, -1}, {-1, 1, true, 0},
    };
    // A rise needs level + 1 to be below the count: 3 of 5 gives 4, while 4 of 5 stays. With no
    // levels even -1 stays, as 0 would already be outside; with one level it rises to 0.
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
    // A fall needs a level above 0. A negative level is left as it is and not pulled up to 0.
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
        // Each row starts from new settings, where keyboard is 1 and panel is 0, so its result
        // comes from its own change alone.
        CThisProperties p;
        c.set(p);
        EXPECT_EQ(p.needsKbdPanel(), c.needs);
    }
    CThisProperties helpsOnly;
    helpsOnly.scrambledLetters = true;
    // The same object answers false through the base type, because the call follows the static
    // type and the base looks at its own fields only. Code that holds a CBaseProperties reference
    // therefore does not see the helps.
    EXPECT_FALSE(static_cast<const CBaseProperties&>(helpsOnly).needsKbdPanel());
}

}  // namespace
