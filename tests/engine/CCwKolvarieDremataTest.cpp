/*
 * Pins the value rules of an exercise item and of the CPoziom list that holds such items. Small
 * items are built through the item helper and their fields read directly, so the stored text is
 * checked down to its blanks. Construction, assignment and comparison treat spareFlag differently,
 * and the CPoziom cases build on that: findAt goes by equality, add by copy construction.
 */
#include "CCwKolvarieDremata.h"
#include "CPoziom.h"

#include <gtest/gtest.h>

namespace {

// The second part is left untouched, so two items made here can differ only in first part and
// answer. The ending is stored as " .", with the blank that the appender puts in front.
CCwKolvarieDremata item(const char* first, const char* answer) {
    CCwKolvarieDremata i;
    i.appendFirstPart(first);
    i.addAnswer(answer);
    i.appendEnding(".");
    return i;
}

TEST(CCwKolvarieDremata, AppendersPutOneBlankBeforeEachToken) {
    CCwKolvarieDremata i;
    EXPECT_FALSE(i.oneLine);
    i.appendFirstPart("Pies");
    i.appendFirstPart("szczeka,");
    // An empty token still brings its blank, which is why the second part becomes " " and not an
    // empty text.
    i.appendSecondPart("");
    i.appendEnding(".");
    EXPECT_EQ(i.firstPart, " Pies szczeka,");
    EXPECT_EQ(i.secondPart, " ");
    EXPECT_EQ(i.ending, " .");
}

TEST(CCwKolvarieDremata, ListAccessOutsideTheListsGivesTheEmptyText) {
    CCwKolvarieDremata i = item("kot", "miauczy");
    EXPECT_EQ(i.answerCount(), 1);
    EXPECT_EQ(i.answer(0), "miauczy");
    // With one answer, index 1 is the first position past the end and -1 the last before the
    // start; both must give a text instead of reading outside the list. No bold word was added, so
    // there even index 0 is outside.
    EXPECT_EQ(i.answer(1), "");
    EXPECT_EQ(i.answer(-1), "");
    EXPECT_EQ(i.boldWord(0), "");
}

TEST(CCwKolvarieDremata, ClearKeepsOneLine) {
    CCwKolvarieDremata i = item("kot", "miauczy");
    // Both flags are raised first, so the case can tell the one that survives clear from the one
    // that falls back to false.
    i.oneLine = true;
    i.spareFlag = true;
    i.boldWords.push_back("kot");
    i.clear();
    EXPECT_TRUE(i.oneLine);
    EXPECT_FALSE(i.spareFlag);
    EXPECT_EQ(i.firstPart, "");
    EXPECT_EQ(i.ending, "");
    EXPECT_EQ(i.answerCount(), 0);
    EXPECT_TRUE(i.boldWords.empty());
}

TEST(CCwKolvarieDremata, AssignmentCopiesEverythingButTheSpareFlag) {
    CCwKolvarieDremata source = item("kot", "miauczy");
    source.oneLine = true;
    source.spareFlag = true;
    source.spareText3 = "x";
    source.boldWords.push_back("kot");
    CCwKolvarieDremata target = item("pies", "szczeka");
    target.addAnswer("wyje");
    target = source;
    EXPECT_FALSE(target.spareFlag);
    EXPECT_TRUE(target == source);
    // The operator ignores surplus answers on its left side, so a leftover "wyje" in the target
    // would pass the comparison above. Comparing the lists themselves shows that the old answers
    // were replaced.
    EXPECT_EQ(target.answers, source.answers);
    EXPECT_EQ(target.spareText3, "x");

    CCwKolvarieDremata copied(source);  // construction keeps the flag
    EXPECT_TRUE(copied.spareFlag);

    // Self-assignment must not empty the lists before copying from them: the target would then
    // have fewer answers than the source and compare unequal.
    target = target;
    EXPECT_TRUE(target == source);
}

TEST(CCwKolvarieDremata, Equality) {
    const CCwKolvarieDremata base = item("kot", "miauczy");
    struct Case {
        const char* what;
        // Lambdas without a capture convert to a plain function pointer, so each row can carry its
        // own change to a copy of the base item.
        void (*change)(CCwKolvarieDremata&);
        bool equal;
    };
    const Case cases[] = {
        {"identical", [](CCwKolvarieDremata&) {}, true},
        {"spare flag", [](CCwKolvarieDremata& i) { i.spareFlag = true; }, true},
        {"oneLine", [](CCwKolvarieDremata& i) { i.oneLine = true; }, false},
        {"answer", [](CCwKolvarieDremata& i) { i.answers[0] = "mruczy"; }, false},
        {"first part", [](CCwKolvarieDremata& i) { i.appendFirstPart("x"); }, false},
        {"second part", [](CCwKolvarieDremata& i) { i.appendSecondPart("x"); }, false},
        {"ending", [](CCwKolvarieDremata& i) { i.ending = " "; }, false},
        {"first ending", [](CCwKolvarieDremata& i) { i.firstEnding = "x"; }, false},
        {"spare text", [](CCwKolvarieDremata& i) { i.spareText2 = "x"; }, false},
        // The left item's extra answers or bold words beyond the argument's
        // take no part...
        {"more answers on the left", [](CCwKolvarieDremata& i) { i.addAnswer("x"); }, true},
        {"more bold words on the left", [](CCwKolvarieDremata& i) { i.boldWords.push_back("x"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCwKolvarieDremata left = base;
        c.change(left);
        // The changed item has to stand on the left, because the comparison is not symmetric: with
        // the sides swapped, the rows that add an answer or a bold word would give false.
        EXPECT_EQ(left == base, c.equal);
    }
    // ...but a left item with fewer of them than the argument is not equal.
    CCwKolvarieDremata longer = base;
    longer.addAnswer("x");
    EXPECT_FALSE(base == longer);
    CCwKolvarieDremata bolder = base;
    bolder.boldWords.push_back("x");
    EXPECT_FALSE(base == bolder);
}

TEST(CPoziom, FindAtHandsOutTheFirstOfEqualItems) {
    CPoziom<CCwKolvarieDremata> level;
    for (const char* a : {"a", "b", "same", "c", "d", "same"}) level.add(item("x", a));
    ASSERT_EQ(level.size(), 6);
    // Items 2 and 5 are equal, so a comparison of values could not tell them apart; the addresses
    // show that asking for 5 hands out item 2.
    EXPECT_EQ(&level.findAt(5), &level.items[2]);
    EXPECT_EQ(&level.findAt(2), &level.items[2]);
    EXPECT_EQ(&level.findAt(3), &level.items[3]);
}

TEST(CPoziom, AssignmentReplacesTheItemsByCopies) {
    CPoziom<CCwKolvarieDremata> source, target;
    CCwKolvarieDremata flagged = item("x", "a");
    flagged.spareFlag = true;
    source.add(flagged);
    target.add(item("y", "b"));
    // The target starts with more items than the source. Assigning item onto item would leave the
    // first one's spareFlag false, so the flag expected below needs items that are constructed
    // anew.
    target.add(item("z", "c"));
    target = source;
    ASSERT_EQ(target.size(), 1);
    EXPECT_TRUE(target.items[0] == flagged);
    EXPECT_TRUE(target.items[0].spareFlag);  // add copies by construction
    target.clear();
    EXPECT_EQ(target.size(), 0);
    EXPECT_EQ(source.size(), 1);
}

}  // namespace
