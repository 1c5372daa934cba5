// The check every numeric edit runs when it loses the focus.
#include "PanelFixture.h"

#include <functional>

namespace {

// Runs the numeric edits' check through real focus changes: entering an edit records its text,
// leaving it runs the check. The tests write a text in between, then compare the recorded error
// boxes and the text left in the edit. The first covers each edit's range and malformed input, the
// others a range that changes during editing and focus passing straight between edits.
class EditCheck : public PanelTest {};

TEST_F(EditCheck, EveryEditRejectsWhatIsNoNumberInItsRangeAndPutsBackItsText) {
    const struct {
        const char* what;
        TEdit* edit;
        int lo, hi;
        std::function<void()> setUp;
    } edits[] = {
        {"EPoziom", f.EPoziom, 1, 12, [&] { f.UDPoziom->Max = 12; }},
        {"ECzasTreningu", f.ECzasTreningu, 5, 60, [] {}},
        {"ECzasReakcji", f.ECzasReakcji, 1, 5, [&] { f.CkCzasReakcji->Checked = true; }},
        {"ELiczbaPoprawek", f.ELiczbaPoprawek, 1, 3, [] {}},
        {"EPoziomWyzszy", f.EPoziomWyzszy, 15, 100, [] {}},
        {"EPoziomNizszy", f.EPoziomNizszy, 0, 85, [] {}},
        {"EBrakujaceLitery", f.EBrakujaceLitery, 10, 100, [] {}},
        {"EPoziomMaterial", f.EPoziomMaterial, 1, 7,
         [&] {
             // The count of entry 1 becomes the maximum, 7, once the material mode is on.
             f.setLevelCount(1, 7);
             f.CkPoziomMaterial->Checked = true;
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        e.setUp();
        // A disabled edit cannot take the focus, so its check would never run.
        ASSERT_TRUE(e.edit->Enabled());
        // Read after setUp, and not necessarily in range: EPoziom holds 0 although its range
        // starts at 1.
        const std::string held = text(e.edit);
        const std::string lo = std::to_string(e.lo), hi = std::to_string(e.hi);
        // For 5 to 60 the edge rows are 4 and 61. Where lo is 0, the row below it is -1, which
        // fails as malformed because of its sign. 4294967296 is 2^32: cut to 32 bits it would
        // become 0 and pass in the range 0 to 85.
        const struct {
            std::string typed, message;
        } rejected[] = {
            {"", invalidValue("")},
            {"  \t ", invalidValue("")},
            {"4a", invalidValue("4a")},
            {" 1:2 ", invalidValue("1:2")},
            {"-1", invalidValue("-1")},
            {"+3", invalidValue("+3")},
            {"1 2", invalidValue("1 2")},
            {std::to_string(e.lo - 1),
             e.lo > 0 ? outOfRange(std::to_string(e.lo - 1), e.lo, e.hi) : invalidValue("-1")},
            {std::to_string(e.hi + 1), outOfRange(std::to_string(e.hi + 1), e.lo, e.hi)},
            {"99999999999", outOfRange("99999999999", e.lo, e.hi)},
            {"4294967296", outOfRange("4294967296", e.lo, e.hi)},
        };
        for (const auto& r : rejected) {
            SCOPED_TRACE("typed '" + r.typed + "'");
            dialogs.shown.clear();
            // The text at focus entry is kept trimmed.
            e.edit->Text = (" " + held + "\t").c_str();
            std::string whileShown;
            dialogs.onShow = [&](const DialogRecord&) { whileShown = text(e.edit); };
            type(e.edit, r.typed.c_str());
            EXPECT_EQ(messages(), std::vector<std::string>{r.message});
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].kind, mtError);
            EXPECT_TRUE(dialogs.shown[0].buttons == TMsgDlgButtons() << mbCancel);
            // The box shows over the trimmed text; the old one comes back after.
            EXPECT_EQ(whileShown, AnsiString(r.typed.c_str()).Trim().c_str());
            EXPECT_EQ(text(e.edit), held);
        }
        // The callback refers to whileShown, which ended with the loop above.
        dialogs.onShow = nullptr;
        dialogs.shown.clear();
        type(e.edit, (" " + lo + " ").c_str());
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(text(e.edit), lo);
        type(e.edit, hi.c_str());
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(text(e.edit), hi);
    }
}

TEST_F(EditCheck, TheRangeIsTheUpDownsWhenTheFocusLeaves) {
    f.UDPoziom->Max = 12;
    f.EPoziom->SetFocus();
    f.EPoziom->Text = "8";
    // The material loads while the edit has the focus.
    f.UDPoziom->Max = 5;
    // 8 fits the 1 to 12 of focus entry but not the 1 to 5 in force now.
    leaveEdit();
    EXPECT_EQ(messages(), std::vector<std::string>{outOfRange("8", 1, 5)});
    // The entry text returns unchecked, even below the minimum.
    EXPECT_EQ(text(f.EPoziom), "0");
}

TEST_F(EditCheck, FocusMovingFromEditToEditRestoresEachItsOwnText) {
    f.ECzasTreningu->SetFocus();
    f.ECzasTreningu->Text = "x";
    // One call leaves the old edit, running its check, and enters the next.
    f.ELiczbaPoprawek->SetFocus();
    f.ELiczbaPoprawek->Text = "9";
    f.EBrakujaceLitery->SetFocus();
    f.EBrakujaceLitery->Text = "7";
    f.EPoziomWyzszy->SetFocus();
    EXPECT_EQ(messages(),
              (std::vector<std::string>{invalidValue("x"), outOfRange("9", 1, 3), outOfRange("7", 10, 100)}));
    EXPECT_EQ(text(f.ECzasTreningu), "30");
    EXPECT_EQ(text(f.ELiczbaPoprawek), "2");
    EXPECT_EQ(text(f.EBrakujaceLitery), "30");
}

}  // namespace
