// The training summary: where it stands on the screen and what it shows of
// a results record.
#include "InfoPanel.h"

#include "Forms.h"

#include <gtest/gtest.h>

namespace {

// The panel is 457 pixels wide, so at 1024 the left edge is (1024 - 457) / 2 = 283.5, cut to 283.
// Below its 230 pixels of height the three screens leave gaps of 100, 134 and 78 pixels, so the
// gap grows with the screen height and is no fixed margin.
TEST(InfoPanel, StandsCentredAcrossAndAboveTheBottomOfTheScreen) {
    struct {
        int width, height, left, top;
    } screens[] = {{1024, 768, 283, 438}, {1280, 1024, 411, 660}, {800, 600, 171, 292}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.width);
        const TPoint at = InfoPanel::placeOnScreen(s.width, s.height);
        EXPECT_EQ(at.x, s.left);
        EXPECT_EQ(at.y, s.top);
    }
    // The test screen is 1024 x 768.
    InfoPanel panel(nullptr);
    // No call places the panel here: the constructor alone must give it the position checked above
    // for this screen size.
    EXPECT_EQ(panel.Left, 283);
    EXPECT_EQ(panel.Top, 438);
    EXPECT_EQ(panel.Width, 457);
    EXPECT_EQ(panel.Height, 230);
    EXPECT_EQ(panel.LPrawidloweProcentVal->Parent, panel.GBOdpowiedzi);
    EXPECT_EQ(panel.LAktualnyVal->Parent, panel.GBPoziom);
    // Parent decides where a label is drawn and Owner which component frees it, so the two are
    // checked apart.
    EXPECT_EQ(panel.LAktualnyVal->Owner, panel.GBPoziom);
    EXPECT_TRUE(panel.LTytul->Font->Style().Contains(fsBold));
    EXPECT_FALSE(panel.LData->Font->Style().Contains(fsBold));
}

TRN_RESULTS record(int correct, int incorrect, int timeExp, int total) {
    // Value-initialised, so a field not set below holds no garbage.
    TRN_RESULTS r{};
    // A TDateTime keeps the day in its whole part and the time in its fraction, so the two simply
    // add up.
    r.date = EncodeDate(2024, 3, 5) + EncodeTime(9, 30, 0, 0);
    r.workTime = EncodeTime(0, 12, 15, 0);
    // Start level, end level and corrections differ, so a label filled from the wrong one of them
    // fails the test.
    r.levelStart = 2;
    r.levelStop = 4;
    r.correct = correct;
    r.incorrect = incorrect;
    r.timeExp = timeExp;
    r.total = total;
    r.corrections = 7;
    return r;
}

// Shares are whole percent of the three counts shown (never of the record's
// total), cut toward zero, with two zero decimals.
TEST(InfoPanel, SharesArePercentOfTheThreeCountsCutToWholeNumbers) {
    struct {
        int correct, incorrect, timeExp, total;
        const char *right, *wrong, *expired;
    } cases[] = {
        {5, 2, 1, 8, "62,00", "25,00", "12,00"}, {1, 1, 1, 3, "33,00", "33,00", "33,00"},  // need not add up to 100
        {2, 1, 1, 3, "50,00", "25,00", "25,00"},                                           // divisor 4, not the total 3
        {0, 0, 0, 0, "0,00", "0,00", "0,00"},                                              // no answers: divided by one
        {3, 0, 0, 3, "100,00", "0,00", "0,00"},
    };
    // One panel serves all the cases, so each call must overwrite the texts left by the one
    // before.
    InfoPanel panel(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correct << "/" << c.incorrect << "/" << c.timeExp);
        panel.showResults(record(c.correct, c.incorrect, c.timeExp, c.total), EncodeTime(0, 30, 0, 0));
        // For 5, 2 and 1 the divisor is 8: 62.5 percent is cut to 62, where rounding up would give
        // 63. The decimal comma is part of the expected text.
        EXPECT_EQ(panel.LPrawidloweProcentVal->Caption(), AnsiString(c.right));
        EXPECT_EQ(panel.LBledneProcentVal->Caption(), AnsiString(c.wrong));
        EXPECT_EQ(panel.LPrzekroczeniaProcentVal->Caption(), AnsiString(c.expired));
        EXPECT_EQ(panel.LPrawidloweVal->Caption(), IntToStr(c.correct));
        EXPECT_EQ(panel.LBledneVal->Caption(), IntToStr(c.incorrect));
        EXPECT_EQ(panel.LPrzekroczeniaVal->Caption(), IntToStr(c.timeExp));
    }
}

TEST(InfoPanel, ShowsTheRecordsDateTimesLevelsAndCounts) {
    InfoPanel panel(nullptr);
    // Hidden first, so that the check after the call proves showResults itself makes the panel
    // visible.
    panel.Visible = false;
    panel.showResults(record(5, 2, 1, 8), EncodeTime(0, 30, 0, 0));
    EXPECT_TRUE(panel.Visible);
    // The record's date also carries 09:30, which must not appear in this text.
    EXPECT_EQ(panel.LDataVal->Caption(), AnsiString("2024-03-05"));
    EXPECT_EQ(panel.LCzasTrwaniaVal->Caption(), AnsiString("00:12:15"));
    // Planned time less time worked: 30:00 - 12:15 = 17:45.
    EXPECT_EQ(panel.LCzasDoKoncaVal->Caption(), AnsiString("00:17:45"));
    EXPECT_EQ(panel.LPoczatkowyVal->Caption(), AnsiString("2"));
    EXPECT_EQ(panel.LAktualnyVal->Caption(), AnsiString("4"));
    EXPECT_EQ(panel.LPoprawkiVal->Caption(), AnsiString("7"));
    EXPECT_EQ(panel.LPowtorzeniaVal->Caption(), AnsiString("0"));
    // Five minutes past the planned time show as five minutes.
    TRN_RESULTS over = record(0, 0, 0, 0);
    // The difference is now 30 - 35 = -5 minutes, and the expected text carries no sign.
    over.workTime = EncodeTime(0, 35, 0, 0);
    panel.showResults(over, EncodeTime(0, 30, 0, 0));
    EXPECT_EQ(panel.LCzasDoKoncaVal->Caption(), AnsiString("00:05:00"));
}

}  // namespace
