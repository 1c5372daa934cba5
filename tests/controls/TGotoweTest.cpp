// The ready button and the info label: their sizes and places from the
// parent, and the ready button's font fitted to its width.
#include "TGotowe.h"
#include "TLInfo.h"

#include "ExtCtrls.h"
#include "Graphics.h"

#include <gtest/gtest.h>

namespace {

TEST(TGotowe, TakesItsSizeAndPlaceFromTheParentByFloatFactors) {
    struct {
        int parentWidth, parentHeight;
        float topFactor;  // 0: the default
        int width, height, left, top, startSize;
    } cases[] = {
        {1024, 600, 0, 146, 31, 805, 507, 17},
        {1024, 600, 1.7f, 146, 31, 805, 547, 17},
        // 40 * 1.7f is slightly above 68: subtracted before the cut, 699.
        {1024, 768, 1.7f, 146, 40, 805, 699, 22},
        {1280, 1024, 0, 182, 53, 1007, 865, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parentWidth << "x" << c.parentHeight << " " << c.topFactor);
        TPanel parent(nullptr);
        parent.SetBounds(0, 0, c.parentWidth, c.parentHeight);
        auto* ready = new TGotowe(&parent);
        EXPECT_EQ(ready->Parent, &parent);
        if (c.topFactor != 0) {
            const int before = ready->Top;
            ready->setTopFactor(c.topFactor);
            EXPECT_EQ(ready->Top, before);  // nothing moves until the next resize
            ready->resize();
        }
        EXPECT_EQ(ready->Width, c.width);
        EXPECT_EQ(ready->Height, c.height);
        EXPECT_EQ(ready->Left, c.left);
        EXPECT_EQ(ready->Top, c.top);
        // The font starts at half the height plus two and shrinks only while
        // the caption is wider than the panel less 8 pixels.
        TFont font;
        font.Assign(ready->label->Font);
        font.Size = c.startSize;
        int expected = c.startSize;
        while (expected > 1 && TextExtentOf(font, "GOTOWE").cx > c.width - 8) font.Size = --expected;
        EXPECT_EQ(ready->label->Font->Size, expected);
        EXPECT_EQ(ready->label->Caption(), AnsiString("GOTOWE"));
        EXPECT_EQ(ready->shape->Brush->Color, static_cast<TColor>(0x95F2F0));
    }
}

TEST(TGotowe, ACaptionTooWideForThePanelShrinksAtMostFiftyOneStepsAndNotBelowOne) {
    TPanel parent(nullptr);
    parent.SetBounds(0, 0, 14, 3800);  // 2 pixels wide, 200 high: starts at 102 points
    auto* ready = new TGotowe(&parent);
    EXPECT_EQ(ready->Width, 2);
    EXPECT_EQ(ready->Height, 200);
    EXPECT_EQ(ready->label->Font->Size, 102 - 51);
    parent.Height = 100;  // 5 high: starts at 4 points
    ready->resize();
    EXPECT_EQ(ready->label->Font->Size, 1);
}

TEST(TGotowe, ACaptionTooWideShrinksToWhereShrinkingAPointAtATimeStops) {
    // Panels that need a few points less, many, nearly all fifty-one steps,
    // all of them, and all down to one point; each caption the window sets.
    struct {
        int parentWidth, parentHeight;
    } parents[] = {{700, 1000}, {560, 1900}, {150, 1900}, {2800, 3800}, {120, 3800}, {14, 1900}};
    for (const auto& p : parents)
        for (const char* caption : {"GOTOWE", "TAK", "NIE"}) {
            SCOPED_TRACE(testing::Message() << p.parentWidth << "x" << p.parentHeight << " " << caption);
            TPanel parent(nullptr);
            parent.SetBounds(0, 0, p.parentWidth, p.parentHeight);
            auto* ready = new TGotowe(&parent);
            ready->label->Caption = caption;
            ready->resize();
            TFont font;
            font.Assign(ready->label->Font);
            font.Size = ready->Height / 2 + 2;
            for (int step = 0; step < 51 && font.Size > 1 && TextExtentOf(font, caption).cx > ready->Width - 8; ++step)
                font.Size = font.Size - 1;
            EXPECT_EQ(ready->label->Font->Size, font.Size);
        }
}

TEST(TLInfo, SpansTheParentASixthOfItsHeightHighAndCentred) {
    struct {
        int width, height, labelHeight, top;
    } cases[] = {{1024, 768, 128, 320}, {1024, 601, 100, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        TPanel parent(nullptr);
        parent.SetBounds(0, 0, c.width, c.height);
        auto* info = new TLInfo(&parent);
        info->Caption = "Proszę wpisać brakujące litery.";
        info->resize();
        EXPECT_EQ(info->Parent, &parent);
        EXPECT_EQ(info->Left, 0);
        EXPECT_EQ(info->Width, c.width);
        EXPECT_EQ(info->Height, c.labelHeight);
        EXPECT_EQ(info->Top, c.top);
        EXPECT_FALSE(info->AutoSize);
        EXPECT_EQ(info->Alignment, taCenter);
    }
}

}  // namespace
