/*
 * Checks how nextTask picks items and moves between levels. A case loads generated material, sets
 * the start level and thresholds, then alternates nextTask with addTaskResult. Results are judged
 * at the start of a later nextTask, not when they are added, so a move becomes visible one call
 * after the level's last item. Levels count from 0 across sentences and then pairs, and
 * levelChangeCode tells a rise (N), a fall (P) or a stay (C). The level is also read back from the
 * drawn answer, which shows that the item really came from there.
 */
#include "Random.h"
#include "ScenarioFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

class DrawingTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // A fixed seed makes the order of draws repeat from run to run.
        crt::srand(20240305);
    }

    // Levels of the given item counts; every item's answer names its
    // absolute level and its index, "L3i0".
    CThisScenario& withLevels(const std::vector<int>& sentence, const std::vector<int>& pairs) {
        // The counter is captured by reference and runs on through both texts, while the POZIOM
        // numbers start at 1 in each. In the standard scale the sentences get L0 to L4 and the
        // pairs L5 to L8.
        int absolute = 0;
        auto text = [&absolute](const std::vector<int>& counts) {
            std::string t;
            for (std::size_t l = 0; l < counts.size(); ++l, ++absolute) {
                t += "POZIOM " + std::to_string(l + 1) + "\n";
                for (int i = 0; i < counts[l]; ++i)
                    t += "a / b L" + std::to_string(absolute) + "i" + std::to_string(i) + "\n";
            }
            return t;
        };
        // The sentence text is built in a statement of its own because the order in which
        // arguments are evaluated is not fixed; if the pairs came first, they would take the low
        // level numbers.
        const std::string s = text(sentence);
        CThisScenario& loaded = load(s, text(pairs));
        loaded.beginTraining();
        return loaded;
    }
    // The standard scale: five sentence levels and four pairs levels of four
    // items each.
    CThisScenario& scale() { return withLevels({4, 4, 4, 4, 4}, {4, 4, 4, 4}); }

    std::string drawn() const { return scenario->exercise.getAnswer(0).c_str(); }
    int drawnLevel() const {
        const std::string a = drawn();
        // The digits between L and i are cut out: in "L12i3" the i stands at 3, so two characters
        // from position 1 give 12.
        return std::stoi(a.substr(1, a.find('i') - 1));
    }
    // Draws the next task and records its result; the drawn answer.
    std::string task(bool correct) {
        // An EXPECT is used because the ASSERT macros return without a value and do not compile in
        // a function that returns one.
        EXPECT_TRUE(scenario->nextTask());
        CWyniki w;
        w.correct = correct;
        w.duration = 5 / SecsPerDay;
        // Results count levels from 1, the properties from 0. The level is read after the draw,
        // since nextTask may have moved it.
        w.level = scenario->properties.level + 1;
        scenario->addTaskResult(w);
        return drawn();
    }
    void tasks(int correct, int wrong) {
        for (int i = 0; i < correct; ++i) task(true);
        for (int i = 0; i < wrong; ++i) task(false);
    }
};

TEST_F(DrawingTest, ALevelIsDrawnWithoutRepetitionAndThenEvaluated) {
    const struct {
        int correct;
        int level;
        char code;
    } cases[] = {{3, 2, 'C'}, {4, 3, 'N'}, {2, 1, 'P'}};
    // The default thresholds are 60 and 80: 3 of 4 is 75 % and stays, 4 of 4 rises, and 2 of 4 is
    // 50 % and falls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.correct);
        CThisScenario& s = scale();
        s.properties.level = 2;
        std::set<std::string> seen;
        for (int i = 0; i < 4; ++i) seen.insert(task(i < c.correct));
        EXPECT_EQ(seen, (std::set<std::string>{"L2i0", "L2i1", "L2i2", "L2i3"}));
        // The fourth result is in, but nothing has been judged yet; code and summary appear with
        // the next draw.
        EXPECT_EQ(s.levelChangeCode, 0);
        EXPECT_TRUE(s.levelSummaries.empty());

        // This fifth call finds the level used up. It closes the summary of four tasks, empties
        // the result list, moves the level and draws from the new one.
        ASSERT_TRUE(s.nextTask());
        EXPECT_EQ(s.properties.level, c.level);
        EXPECT_EQ(s.levelChangeCode, c.code);
        EXPECT_EQ(drawnLevel(), c.level);
        ASSERT_EQ(s.levelSummaries.size(), 1u);
        EXPECT_EQ(s.levelSummaries[0].total, 4);
        EXPECT_TRUE(s.taskResults.empty());
        EXPECT_EQ(s.exercise.getWordCount(), 1);
    }
}

TEST_F(DrawingTest, LevelModeSkipsTheLastSentenceLevelWhenMoving) {
    const struct {
        const char* what;
        int start;
        bool correct;
        int level;
        char code;
    } cases[] = {
        {"rise from S-2", 3, true, 5, 'N'},
        {"fall from S", 5, false, 5, 'P'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last of the five sentence levels is 4. A rise from 3 would land there and goes on to
        // 5. A fall from 5 lands there too and is also sent on to 5, so the level repeats although
        // the code says P.
        CThisScenario& s = scale();
        s.properties.level = c.start;
        tasks(c.correct ? 4 : 0, c.correct ? 0 : 4);
        ASSERT_TRUE(s.nextTask());
        EXPECT_EQ(s.properties.level, c.level);
        EXPECT_EQ(s.levelChangeCode, c.code);
        EXPECT_EQ(drawnLevel(), c.level);
    }
}

TEST_F(DrawingTest, StartAtTheLastSentenceLevelEvaluatesBeforeEveryTask) {
    CThisScenario& falls = scale();
    falls.properties.level = 4;
    ASSERT_TRUE(falls.nextTask());  // 0 % of no results
    EXPECT_EQ(falls.properties.level, 3);
    EXPECT_EQ(falls.levelChangeCode, 'P');
    // The level was judged without a single result, and such an evaluation leaves no summary.
    EXPECT_TRUE(falls.levelSummaries.empty());

    CThisScenario& stays = scale();
    stays.properties.level = 4;
    // With the lower threshold at 0, a score of 0 % is not below it, so the level is kept and
    // drawn from instead of being left at once.
    stays.properties.lowerThreshold = 0;
    task(false);
    EXPECT_EQ(stays.levelChangeCode, 'C');
    EXPECT_EQ(drawnLevel(), 4);
    // Each pass judges the one result left by the pass before and then adds its own wrong answer.
    // After pass i there are thus i summaries of one task each, with the newest result still open.
    for (std::size_t i = 1; i <= 6; ++i) {  // more tasks than the level has items
        task(false);
        EXPECT_EQ(stays.properties.level, 4);
        ASSERT_EQ(stays.levelSummaries.size(), i);
        EXPECT_EQ(stays.levelSummaries.back().total, 1);
    }
    task(true);  // drawn after the evaluation of the last wrong answer
    EXPECT_EQ(stays.levelChangeCode, 'C');
    ASSERT_TRUE(stays.nextTask());  // the right answer rises, to the first pairs level
    EXPECT_EQ(stays.levelChangeCode, 'N');
    EXPECT_EQ(stays.properties.level, 5);
}

TEST_F(DrawingTest, TheTrainingEnds) {
    const struct {
        const char* what;
        int start;
        int lowerThreshold;
        int correct, wrong;
        int level;
        char code;
    } cases[] = {
        {"start at the very last level", 8, 0, 0, 0, 8, 'C'},
        {"start at the very last level, falling", 8, 60, 0, 0, 7, 'P'},
        {"rise to the very last level", 7, 60, 4, 0, 8, 'N'},
        {"fall below the first level", 0, 60, 0, 4, 0, 'P'},
    };
    // On this scale 8 is the last level. Starting there brings an evaluation before the first
    // draw: 0 % stays with a threshold of 0 and ends the training, but falls to 7 with 60 and goes
    // on. A rise from 7 to 8 ends it as well, and a fall from 0 ends it with the level still 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CThisScenario& s = scale();
        s.properties.level = c.start;
        s.properties.lowerThreshold = c.lowerThreshold;
        tasks(c.correct, c.wrong);
        const bool goesOn = s.nextTask();
        EXPECT_EQ(s.properties.level, c.level);
        EXPECT_EQ(s.levelChangeCode, c.code);
        EXPECT_EQ(goesOn, c.code == 'P' && c.start == 8);  // only the fall from the last level goes on
    }
}

TEST_F(DrawingTest, MaterialMode) {
    const struct {
        const char* what;
        int category, materialLevel;
        int correct, wrong;
        bool goesOn;
        int level, materialLevelAfter;
        char code;
    } cases[] = {
        {"pairs, falling from their first level", 1, 0, 0, 4, false, 4, -1, 'P'},
        {"sentences, rising from their last level", 0, 4, 4, 0, false, 4, 4, 'N'},
        {"sentences, falling from their first level", 0, 0, 0, 4, false, 0, 0, 'P'},
        {"pairs, rising from their last level", 1, 3, 4, 0, false, 8, 3, 'N'},
        {"pairs, rising", 1, 1, 4, 0, true, 7, 2, 'N'},
        // No boundary rules: the last sentence level is drawn from and not skipped.
        {"sentences, rising to their last level", 0, 3, 4, 0, true, 4, 4, 'N'},
        {"pairs, staying", 1, 2, 3, 1, true, 7, 2, 'C'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CThisScenario& s = scale();
        s.properties.materialMode = true;
        s.properties.category = c.category;
        s.properties.materialLevel = c.materialLevel;
        // In this mode the level follows from category and materialLevel, so the 0 set here must
        // not matter: pairs with material level 1 are drawn from 5 + 1 = 6.
        s.properties.level = 0;
        std::set<int> levels;
        for (int i = 0; i < c.correct + c.wrong; ++i) {
            task(i < c.correct);
            levels.insert(drawnLevel());
        }
        EXPECT_EQ(levels, (std::set<int>{(c.category ? 5 : 0) + c.materialLevel}));
        EXPECT_EQ(s.nextTask(), c.goesOn);
        EXPECT_EQ(s.properties.level, c.level);
        // The position is stored even when the training ends. Pairs falling from material level 0
        // end at -1, absolute 5 - 1 = 4, while sentences falling from 0 remain at 0 in both.
        EXPECT_EQ(s.properties.materialLevel, c.materialLevelAfter);
        EXPECT_EQ(s.levelChangeCode, c.code);
        // When the training has ended there is no new draw whose level could be compared.
        if (c.goesOn) {
            EXPECT_EQ(drawnLevel(), c.level);
        }
    }
}

TEST_F(DrawingTest, ThresholdComparisons) {
    const struct {
        const char* what;
        int items, correct;
        char code;
    } cases[] = {
        {"80 % rises", 5, 4, 'N'}, {"79.5 % rises", 200, 159, 'N'}, {"79 % stays", 100, 79, 'C'},
        {"60 % stays", 5, 3, 'C'}, {"59.5 % falls", 200, 119, 'P'},
    };
    // The two limits are not rounded alike: 159 of 200 is 79.5 % and counts as 80, but 119 of 200
    // is 59.5 % and does not count as 60. Rounding the score once for both comparisons would break
    // one of these rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tested level 1 has a level below it. A rise skips the last sentence level 2 and
        // lands on 3, which has an item and is not the very last, so nextTask succeeds for each
        // code.
        CThisScenario& s = withLevels({1, c.items, 1}, {1, 1});
        s.properties.level = 1;
        tasks(c.correct, c.items - c.correct);
        ASSERT_TRUE(s.nextTask());
        EXPECT_EQ(s.levelChangeCode, c.code);
    }
}

TEST_F(DrawingTest, OnlyTheFirst200ItemsOfALevelAreDrawn) {
    CThisScenario& s = withLevels({1, 250, 1}, {1, 1});
    s.properties.level = 1;
    std::set<std::string> seen;
    // The level holds 250 items, yet after 200 draws it counts as used up: the next call judges it
    // instead of drawing one of the remaining 50.
    for (int i = 0; i < 200; ++i) seen.insert(task(true));
    EXPECT_EQ(seen.size(), 200u);
    for (const std::string& a : seen) EXPECT_LT(std::stoi(a.substr(a.find('i') + 1)), 200) << a;
    EXPECT_TRUE(s.levelSummaries.empty());
    ASSERT_TRUE(s.nextTask());
    EXPECT_EQ(s.levelChangeCode, 'N');
}

TEST_F(DrawingTest, NothingToDrawEndsTheTraining) {
    CThisScenario& empty = withLevels({1, 0, 1}, {1, 1});
    empty.properties.level = 1;
    empty.properties.lowerThreshold = 0;  // the evaluation of no results keeps the level
    EXPECT_FALSE(empty.nextTask());
    EXPECT_EQ(empty.levelChangeCode, 'C');

    // Here the empty level is reached by a rise. Level 2 is not the last sentence level and so is
    // not skipped; the move has already been stored when the draw finds nothing and returns false.
    CThisScenario& reachedEmpty = withLevels({1, 1, 0, 1}, {1, 1});
    reachedEmpty.properties.level = 1;
    task(true);
    EXPECT_FALSE(reachedEmpty.nextTask());
    EXPECT_EQ(reachedEmpty.properties.level, 2);

    CThisScenario& outside = scale();
    // A level outside the nine loaded ones, above or below, has to end the training rather than
    // index past the list.
    outside.properties.level = 20;
    EXPECT_FALSE(outside.nextTask());
    CThisScenario& below = scale();
    below.properties.materialMode = true;
    below.properties.materialLevel = -3;
    EXPECT_FALSE(below.nextTask());
}

TEST_F(DrawingTest, EqualItemsHandTheFirstOfThemToTheTask) {
    CThisScenario& s = load("POZIOM 1\na / b kot\na / b kot\nPOZIOM 2\nx\nPOZIOM 3\ny\n", "");
    s.beginTraining();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.nextTask());
        EXPECT_EQ(s.exercise.getAnswer(0), "kot");
    }
    // Items are marked by their position, not by their content. Both marks are therefore set after
    // two draws, although the task receives equal text each time.
    EXPECT_TRUE(s.usedItems[0] && s.usedItems[1]);
}

// Stands in for the settings panel: it hands over a start level and keeps what it is told, so the
// calls can be compared afterwards.
struct LevelLink final : CSettingsLink {
    void readProperties(CThisProperties& p, const int* counts) override {
        p.level = 1;
        levelsSeen = counts[0];
    }
    void levelCountRead(int, int) override {}
    void levelReached(const CThisProperties& p) override { reached.push_back(p.level); }
    int levelsSeen = 0;
    std::vector<int> reached;
};

TEST_F(DrawingTest, ThePanelLearnsTheSettingsAndEveryLevelReached) {
    CThisScenario& s = scale();
    LevelLink link;
    s.settingsLink = &link;
    s.propertiesFromForm();
    EXPECT_EQ(link.levelsSeen, 9);
    EXPECT_EQ(s.properties.level, 1);
    tasks(4, 0);
    ASSERT_TRUE(s.nextTask());
    // The link is told at each successful draw, not just at a change: four times 1 for the four
    // tasks, then 2 after the rise.
    EXPECT_EQ(link.reached, (std::vector<int>{1, 1, 1, 1, 2}));
}

// A whole training without a window, one seed, one script of answers: the
// levels it passes through are the same on every run.
TEST_F(DrawingTest, SeededTrainingRun) {
    CThisScenario& s = withLevels({3, 3, 2}, {2, 3, 2});
    s.properties.level = 0;
    std::vector<int> path;
    std::string codes;
    int n = 0;
    // The bound of 100 keeps a broken level rule from looping forever; the expected run has 31
    // draws.
    while (s.nextTask() && n < 100) {
        if (s.levelChangeCode) codes += s.levelChangeCode;
        // The code is cleared once it is noted, so a later draw within the same level does not add
        // it a second time.
        s.levelChangeCode = 0;
        path.push_back(drawnLevel());
        CWyniki w;
        // Answers 3, 7, 11 and so on are wrong. Level 0 takes answers 0 to 2 and rises at 3 of 3.
        // Level 1 takes 3 to 14 in rounds of three: three rounds hold one wrong answer each, about
        // 67 %, and the fourth has none. Level 3 gets 15 and 16, one wrong, then 17 and 18, both
        // right.
        w.correct = n++ % 4 != 3;  // three right, one wrong
        w.level = s.properties.level + 1;
        s.addTaskResult(w);
    }
    // The move that ends the training makes nextTask return false, so the loop body never sees its
    // code; it is added here.
    codes += s.levelChangeCode;
    // Level 0 rises at once; level 1 stays three times at 2 of 3, then rises
    // past the last sentence level 2; level 3 falls at 1 of 2, skipping level
    // 2 again, and rises; level 4 stays three times, and its rise to the
    // very last level 5 ends the training.
    const std::vector<int> expected = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3,
                                       3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    EXPECT_EQ(path, expected);
    EXPECT_EQ(codes, "NCCCNPNCCCN");
    EXPECT_EQ(s.properties.level, 5);
}

}  // namespace
