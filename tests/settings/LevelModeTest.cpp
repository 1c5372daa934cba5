// The two level modes, the maximum they give the level controls, and the
// level remembered for each material.
#include "PanelFixture.h"

namespace {

class LevelMode : public PanelTest {
protected:
    // As the material load leaves the panel: 10 sentence and 5 pairs levels.
    void loaded(int sentences = 10, int pairs = 5) {
        f.setLevelCount(1, sentences);
        f.setLevelCount(2, pairs);
        f.setLevelCount(0, sentences + pairs);
        f.UDPoziom->Max = sentences + pairs;
    }
    std::vector<bool> enabled() const {
        return {f.EPoziom->Enabled, f.UDPoziom->Enabled,        f.RBZdania->Enabled,
                f.RBPary->Enabled,  f.EPoziomMaterial->Enabled, f.UDPoziomMaterial->Enabled};
    }
    std::vector<bool> modes() const { return {f.CkPoziom->Checked, f.CkPoziomMaterial->Checked}; }
};

const std::vector<bool> WholeSet = {true, true, false, false, false, false};
const std::vector<bool> Material = {false, false, true, true, true, true};

TEST_F(LevelMode, ExactlyOneModeIsOnWhicheverBoxIsClicked) {
    EXPECT_EQ(modes(), (std::vector<bool>{true, false}));
    EXPECT_EQ(enabled(), WholeSet);
    click(f.CkPoziom);
    EXPECT_EQ(modes(), (std::vector<bool>{false, true}));
    EXPECT_EQ(enabled(), Material);
    click(f.CkPoziomMaterial);
    EXPECT_EQ(modes(), (std::vector<bool>{true, false}));
    EXPECT_EQ(enabled(), WholeSet);
    click(f.CkPoziomMaterial);
    EXPECT_EQ(modes(), (std::vector<bool>{false, true}));
    click(f.CkPoziom);
    EXPECT_EQ(modes(), (std::vector<bool>{true, false}));
    EXPECT_EQ(enabled(), WholeSet);
}

TEST_F(LevelMode, TheMaximumLowersOnlyALevelAboveIt) {
    loaded();
    const struct {
        const char* edit;
        int max;
        const char* after;
        int position;
    } cases[] = {
        {"17", 15, "15", 15},
        {"7", 15, "7", 4},
        // A level below the minimum stays as it is.
        {"0", 15, "0", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        f.EPoziom->Text = c.edit;
        f.UDPoziom->Position = 4;
        f.UDPoziom->Max = 100;
        f.applyMaxLevel();
        EXPECT_EQ(f.UDPoziom->Max(), c.max);
        EXPECT_EQ(text(f.EPoziom), c.after);
        EXPECT_EQ(f.UDPoziom->Position(), c.position);
    }
}

TEST_F(LevelMode, MaximumOfEachModeAndMaterial) {
    loaded(10, 5);
    EXPECT_EQ(f.maxLevel(), 15);
    click(f.CkPoziom);
    EXPECT_EQ(f.maxLevel(), 10);
    EXPECT_EQ(f.UDPoziomMaterial->Max(), 10);
    click(f.RBPary);
    EXPECT_EQ(f.maxLevel(), 5);
    EXPECT_EQ(f.UDPoziomMaterial->Max(), 5);
    // The whole-set up-down keeps the total.
    EXPECT_EQ(f.UDPoziom->Max(), 15);
}

TEST_F(LevelMode, ChoosingTheOtherMaterialLowersThenShowsItsRememberedLevel) {
    loaded(10, 5);
    click(f.CkPoziom);
    f.EPoziomMaterial->Text = "8";
    f.UDPoziomMaterial->Position = 8;
    click(f.RBPary);
    EXPECT_EQ(f.UDPoziomMaterial->Position(), 5);
    EXPECT_EQ(text(f.EPoziomMaterial), "1");
    // Lowering is no choice of the therapist: nothing is remembered.
    EXPECT_EQ(text(f.EPP), "1");
    EXPECT_EQ(text(f.EZP), "1");
}

TEST_F(LevelMode, EachMaterialRemembersItsLevelBothWays) {
    loaded(10, 5);
    click(f.CkPoziom);
    type(f.EPoziomMaterial, "8");
    EXPECT_EQ(text(f.EZP), "8");
    click(f.RBPary);
    EXPECT_EQ(text(f.EPoziomMaterial), "1");
    type(f.EPoziomMaterial, "4");
    EXPECT_EQ(text(f.EPP), "4");
    click(f.RBZdania);
    EXPECT_EQ(text(f.EPoziomMaterial), "8");
    click(f.RBPary);
    EXPECT_EQ(text(f.EPoziomMaterial), "4");
    // Through whole-set mode and back, the chosen material's level returns.
    click(f.CkPoziomMaterial);
    click(f.CkPoziom);
    EXPECT_EQ(text(f.EPoziomMaterial), "4");
    // A rejected level is not remembered.
    type(f.EPoziomMaterial, "6");
    EXPECT_EQ(messages(), std::vector<std::string>{outOfRange("6", 1, 5)});
    EXPECT_EQ(text(f.EPP), "4");
    EXPECT_EQ(text(f.EZP), "8");
}

TEST_F(LevelMode, TheRememberedLevelShowsWithoutTheNewMaximum) {
    loaded(10, 5);
    f.EZP->Text = "12";
    click(f.CkPoziom);
    EXPECT_EQ(f.UDPoziomMaterial->Max(), 10);
    EXPECT_EQ(text(f.EPoziomMaterial), "12");
}

TEST_F(LevelMode, TheArrowsRememberTheUpDownsPosition) {
    loaded(10, 5);
    click(f.CkPoziom);
    f.UDPoziomMaterial->Press(btNext);
    EXPECT_EQ(text(f.EPoziomMaterial), "2");
    EXPECT_EQ(text(f.EZP), "2");
    click(f.RBPary);
    // The pairs material shows its own level while the up-down still
    // stands where the sentences left it; a press takes that position
    // first, and its step from the number shown then replaces it.
    ASSERT_EQ(text(f.EPoziomMaterial), "1");
    f.UDPoziomMaterial->Press(btNext, mbRight);
    EXPECT_EQ(text(f.EPP), "2");
    f.UDPoziomMaterial->Press(btNext);
    EXPECT_EQ(text(f.EPoziomMaterial), "2");
    EXPECT_EQ(text(f.EPP), "2");
    f.UDPoziomMaterial->Press(btPrev);
    EXPECT_EQ(text(f.EPP), "1");
    EXPECT_EQ(text(f.EZP), "2");
}

// The level the engine writes after a task starts the next training, but the
// therapist's choice per material is what a mode change shows again.
TEST_F(LevelMode, TheLevelWrittenBackIsNotRemembered) {
    loaded(10, 5);
    click(f.CkPoziom);
    type(f.EPoziomMaterial, "3");
    f.EPoziomMaterial->Text = "6";
    f.UDPoziomMaterial->Position = 6;
    EXPECT_EQ(text(f.EZP), "3");
    click(f.RBPary);
    click(f.RBZdania);
    EXPECT_EQ(text(f.EPoziomMaterial), "3");
}

TEST_F(LevelMode, LevelCountsOutsideTheThreeEntriesChangeNothing) {
    loaded(7, 5);
    f.setLevelCount(3, 99);
    f.setLevelCount(-1, 99);
    EXPECT_EQ((std::vector<int>{f.levelCounts[0], f.levelCounts[1], f.levelCounts[2]}), (std::vector<int>{12, 7, 5}));
}

}  // namespace
