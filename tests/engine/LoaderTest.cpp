/*
 * Runs the material loader over small archives written for each case and compares the loaded
 * levels, the level counts and the log with literals. levelsOf turns a loaded scenario into nested
 * lists of plain strings, so a case can state its expected levels as one literal. The archive has
 * to be on disk, and the program directory set, before a CThisScenario is made, because its resDat
 * already carries an error code when loadResources has not yet run. Sentence and pairs material go
 * through the same word splitting but differ in dashes, full stops and endings, so each has its
 * own table.
 */
#include "ScenarioFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// One loaded item as four texts. Every word in the two halves brings a blank before it, while the
// answer has none: "Pies szczeka , / a kot miauczy." gives " Pies szczeka ,", " a kot", "miauczy"
// and " .". The defaulted comparison covers all four, and through it whole Levels compare with ==.
struct Item {
    std::string first, second, answer, ending;
    bool operator==(const Item&) const = default;
};
using Levels = std::vector<std::vector<Item>>;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Item's namespace;
// without it a failure would show raw bytes. The quotes make leading and trailing blanks visible.
std::ostream& operator<<(std::ostream& out, const Item& i) {
    return out << "{'" << i.first << "' / '" << i.second << "' -> '" << i.answer << "' '" << i.ending << "'}";
}

// Copies the scenario's texts into Levels and checks on the way what holds for every item these
// tests load: exactly one answer, and oneLine off. A failed check here is reported but does not
// stop the comparison that follows.
Levels levelsOf(const CThisScenario& s) {
    Levels out;
    for (const auto& level : s.levels) {
        // Added before the items are looked at, so a level without items still appears as {} and
        // keeps its place.
        out.emplace_back();
        for (const CCwKolvarieDremata& i : level.items) {
            EXPECT_EQ(i.answerCount(), 1);
            EXPECT_FALSE(i.oneLine);
            // Every byte, NUL bytes included.
            out.back().push_back({std::string(i.firstPart.view()), std::string(i.secondPart.view()),
                                  std::string(i.answer(0).view()), std::string(i.ending.view())});
        }
    }
    return out;
}

// What a lone dash in the pairs material becomes. It has a blank at each end, and the blank that
// goes before every word comes on top, so "kot - miauczy" ends up with two blanks on either side
// of the drawn dash.
const std::string Dash = " \x8B\x97\x97\x97\x97\x9B ";

class LoaderTest : public ScenarioTest {};

// The first slash ends the first half, and the last word becomes the answer, losing its first full
// stop, so "n.p.m." gives "np.m.". In "a / b / c d" the second slash is dropped and " b c" is the
// second half. The word right after the first slash goes to the second half whatever it is: "a /
// c" gives " c" and also the answer "c", and in "a / / b c" the second slash is kept as a word.
// Texts with a NUL byte need the s suffix, since a plain literal would end at that byte.
TEST_F(LoaderTest, SentenceMaterialLines) {
    // 996 letters, a blank and "b" make 998 bytes, the most that is read as one line. With " c d"
    // added, the first 998 bytes give one item and the remaining four bytes give a second one, "
    // c" with the answer "d".
    const std::string long998 = std::string(996, 'a') + " b";
    const struct {
        const char* what;
        std::string text;
        Levels levels;
    } cases[] = {
        {"example", "POZIOM 1\nPies szczeka , / a kot miauczy.\n", {{{" Pies szczeka ,", " a kot", "miauczy", " ."}}}},
        {"CR LF",
         "POZIOM 1\r\nPies szczeka , / a kot miauczy.\r\n",
         {{{" Pies szczeka ,", " a kot", "miauczy", " ."}}}},
        {"no line feed at the end", "POZIOM 1\nkot", {{{"", "", "kot", " ."}}}},
        {"empty file", "", {}},
        {"levels without items", "POZIOM 1\nPOZIOM 2\n", {{}, {}}},
        {"POZIOM anywhere on the line", "POZIOM 1\nto POZIOM 2 tu\nx y\n", {{}, {{" x", "", "y", " ."}}}},
        {"not level lines",
         "POZIOM 1\nPoziom 2\nPOZIOM: 3\nxPOZIOM 4\n",
         {{{" Poziom", "", "2", " ."}, {" POZIOM:", "", "3", " ."}, {" xPOZIOM", "", "4", " ."}}}},
        {"a lone POZIOM with CR LF is an item", "POZIOM 1\r\nPOZIOM\r\n", {{{"", "", "POZIOM", " ."}}}},
        {"blank lines", "POZIOM 1\n\n    \n\r\n\r\r\n\r\nkot\n", {{{"", "", "kot", " ."}}}},
        {"trailing blank before CR LF", "POZIOM 1\r\na kot \r\n", {{{" a", "", "kot", " ."}}}},
        {"runs of blanks", "POZIOM 1\n   a    b  \n", {{{" a", "", "b", " ."}}}},
        {"two halves", "POZIOM 1\na b / c d\n", {{{" a b", " c", "d", " ."}}}},
        {"the word after / is taken even as the answer", "POZIOM 1\na / c\n", {{{" a", " c", "c", " ."}}}},
        {"later slashes are dropped", "POZIOM 1\na / b / c d\n", {{{" a", " b c", "d", " ."}}}},
        {"a slash right after a slash is a word", "POZIOM 1\na / / b c\n", {{{" a", " / b", "c", " ."}}}},
        {"a slash alone is an answer", "POZIOM 1\na /\n", {{{" a", "", "/", " ."}}}},
        {"no slash", "POZIOM 1\na b c\n", {{{" a b", "", "c", " ."}}}},
        {"only the first full stop of the answer",
         "POZIOM 1\nx kot...\ny n.p.m.\nz .\n",
         {{{" x", "", "kot..", " ."}, {" y", "", "np.m.", " ."}, {" z", "", "", " ."}}}},
        {"dashes stay in sentences", "POZIOM 1\nkot - miauczy\n", {{{" kot -", "", "miauczy", " ."}}}},
        {"label before a tab", "POZIOM 1\n12\tKot szczeka pies\n", {{{" Kot szczeka", "", "pies", " ."}}}},
        {"a label and tab alone make the line blank", "POZIOM 1\n1\t x y\n", {{}}},
        {"tab inside later words", "POZIOM 1\na b\tc d\te\n", {{{" a c", "", "e", " ."}}}},
        {"CR inside a word", "POZIOM 1\na\rb c\n", {{{" ab", "", "c", " ."}}}},
        {"control characters as the last word", "POZIOM 1\na kot \x01\x02\n", {{{" a", "", "kot", " ."}}}},
        {"a line of control characters only is no item", "POZIOM 1\n\x01\x02\nkot\n", {{{"", "", "kot", " ."}}}},
        {"998 bytes make one line",
         "POZIOM 1\n" + long998 + "\nc\n",
         {{{" " + std::string(996, 'a'), "", "b", " ."}, {"", "", "c", " ."}}}},
        {"a longer line is read in pieces",
         "POZIOM 1\n" + long998 + " c d\n",
         {{{" " + std::string(996, 'a'), "", "b", " ."}, {" c", "", "d", " ."}}}},
        // A line ends only at its line feed; a NUL byte is a byte like any other.
        {"a NUL byte inside a word", "POZIOM 1\na / b\0c d\n"s, {{{" a", " b\0c"s, "d", " ."}}}},
        {"POZIOM with a NUL attached is no level line", "POZIOM 1\nPOZIOM\0 2\n"s, {{{" POZIOM\0"s, "", "2", " ."}}}},
        {"998 bytes at the end of the file", "POZIOM 1\n" + long998, {{{" " + std::string(996, 'a'), "", "b", " ."}}}},
    };
    // Each case has a folder of its own, so no archive or log of an earlier case can be read. The
    // folder is declared before the scenario and therefore outlives it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir own;
        SetProgramDirectory(own.path().c_str());
        // The empty pairs material loads without adding a level, so every level found comes from
        // the sentence text.
        material(c.text, "").write(own.file(CThisScenario::ArchiveName));
        CThisScenario s;
        EXPECT_TRUE(s.loadResources());
        EXPECT_EQ(levelsOf(s), c.levels);
        // Index 1 counts the sentence levels, 2 the pairs levels and 0 both together.
        EXPECT_EQ(s.levelCount(1), static_cast<int>(c.levels.size()));
        EXPECT_EQ(s.levelCount(2), 0);
        EXPECT_EQ(s.levelCount(0), static_cast<int>(c.levels.size()));
    }
}

// Pairs lines split like sentence lines, but a dash standing alone as a word is replaced by Dash,
// the answer keeps its full stop and the ending is a single blank. "--" and "-a" are not lone
// dashes and stay, and so does a dash that is itself the answer.
TEST_F(LoaderTest, PairsMaterialLines) {
    const struct {
        const char* what;
        std::string text;
        std::vector<Item> items;
    } cases[] = {
        {"example",
         "POZIOM 1\nkot - miauczy / pies - szczeka\n",
         {{" kot " + Dash + " miauczy", " pies " + Dash, "szczeka", " "}}},
        {"en dash",
         "POZIOM 1\nkot \x96 miauczy / pies \x96 szczeka\r\n",
         {{" kot " + Dash + " miauczy", " pies " + Dash, "szczeka", " "}}},
        {"other dashes stay", "POZIOM 1\na -- b -a / c – d\n", {{" a -- b -a", " c " + Dash, "d", " "}}},
        {"the word after / is tested too", "POZIOM 1\nkot / - szczeka\n", {{" kot", " " + Dash, "szczeka", " "}}},
        {"the answer keeps its full stop", "POZIOM 1\na b.\n", {{" a", "", "b.", " "}}},
        {"an answer dash stays", "POZIOM 1\na -\n", {{" a", "", "-", " "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir own;
        SetProgramDirectory(own.path().c_str());
        material("POZIOM 1\n", c.text).write(own.file(CThisScenario::ArchiveName));
        CThisScenario s;
        EXPECT_TRUE(s.loadResources());
        // The sentence text has one level and no items, which is the empty first level here. The
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        EXPECT_EQ(levelsOf(s), (Levels{{}, c.items}));
    }
}

// A row has 16 cells: an answer of more letters could never be written
// whole, so its item is left out, and each file's log says how many went.
TEST_F(LoaderTest, AnswersLongerThanARowAreLeftOut) {
    // Four items go: the answers of 18, 17, 17 and 19 letters. The two with 16 stay, one of them
    // 20 characters long, because its brackets, comma and exclamation mark are not counted.
    CThisScenario& s = load(
        "POZIOM 1\n"
        "to / jest najprawdopodobniej.\n"  // 18 letters
        "a / b abcdefghijklmnop.\n"        // 16 letters
        "a / b abcdefghijklmnopq\n"        // 17 letters
        "a / b (abcdefgh),ijklmnop!\n"     // 16 letters: marks and brackets take no cell
        "a / b abcdefgh_ijklmnop\n"        // 17 letters: "_" is a space cell
        "POZIOM 2\n"
        "a / b zażółćgęśląjaźńXYZ\n",  // 19 letters, one byte each
        "POZIOM 1\nkot - miauczy / pies - szczeka\n");
    EXPECT_EQ(levelsOf(s), (Levels{{{" a", " b", "abcdefghijklmnop", " ."}, {" a", " b", "(abcdefgh),ijklmnop!", " ."}},
                                   {},
                                   {{" kot " + Dash + " miauczy", " pies " + Dash, "szczeka", " "}}}));
    // The second level lost its only item but still counts as a level.
    EXPECT_EQ(s.levelCount(1), 2);
    // The line with the number left out stands between the start and the end line of the file it
    // belongs to; a file that lost nothing, here the pairs, has no such line.
    EXPECT_EQ(todaysLog(),
              "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
              "09:00:00 > Pominięte pozycje z odpowiedzią dłuższą niż 16 liter: 4.\r\n"
              "09:00:00 > Ładowanie zasobów zakończone pomyślnie.\r\n"
              "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
              "09:00:00 > Ładowanie zasobów zakończone pomyślnie.\r\n");
}

// Keeps every level count the loader reports, in the order of the calls, and ignores the rest of
// the interface.
struct RecordingLink final : CSettingsLink {
    void readProperties(CThisProperties&, const int*) override {}
    void levelCountRead(int index, int count) override { counts.emplace_back(index, count); }
    void levelReached(const CThisProperties&) override {}
    std::vector<std::pair<int, int>> counts;
};

TEST_F(LoaderTest, LevelCountsOfBothFilesAndWhatThePanelIsTold) {
    CThisScenario& s = open(material("POZIOM 1\na b\nPOZIOM 2\nc d\n", "kot\nPOZIOM 1\nx y\nPOZIOM 2\nPOZIOM 3\n"));
    RecordingLink link;
    // Has to be set before loading, because the counts are sent while the files are read.
    s.settingsLink = &link;
    ASSERT_TRUE(s.loadResources());
    EXPECT_EQ(s.levelCount(0), 5);
    EXPECT_EQ(s.levelCount(1), 2);
    EXPECT_EQ(s.levelCount(2), 3);
    // Each level line sends the running count of its own material, and the end of each file sends
    // the total so far under index 0: 2 after the sentences, then 2 + 3 = 5 after the pairs.
    EXPECT_EQ(link.counts, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {0, 2}, {2, 1}, {2, 2}, {2, 3}, {0, 5}}));
    // The pairs item before the pairs material's first level joins the last
    // sentence level.
    EXPECT_EQ(
        levelsOf(s),
        (Levels{
            {{" a", "", "b", " ."}}, {{" c", "", "d", " ."}, {"", "", "kot", " "}}, {{" x", "", "y", " "}}, {}, {}}));
    EXPECT_EQ(todaysLog(),
              "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
              "09:00:00 > Ładowanie zasobów zakończone pomyślnie.\r\n"
              "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
              "09:00:00 > Ładowanie zasobów zakończone pomyślnie.\r\n");
}

// The log tells how far a load came. A missing entry gives the error line with no start line
// before it, while a bad text gives the start line first. A failure in the sentence material ends
// the load before the pairs are tried, but a failure in the pairs leaves the sentence levels in
// place, hence the 1 in the second case. In the last case the empty sentence text leaves no level
// that the pairs item could join.
TEST_F(LoaderTest, FailedLoads) {
    const struct {
        const char* what;
        ArchiveWriter archive;
        int sentenceLevels, pairsLevels;
        const char* log;
    } cases[] = {
        {"no sentence material", std::move(ArchiveWriter().add(CThisScenario::PairsMaterial, "POZIOM 1\nx y\n")), 0, 0,
         "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n"},
        {"no pairs material", std::move(ArchiveWriter().add(CThisScenario::SentenceMaterial, "POZIOM 1\nx y\n")), 1, 0,
         "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
         "09:00:00 > Ładowanie zasobów zakończone pomyślnie.\r\n"
         "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n"},
        {"an item before the first level", material("kot\nPOZIOM 1\n", "POZIOM 1\n"), 0, 0,
         "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
         "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n"},
        {"a pairs item with no level at all", material("", "kot\n"), 0, 0,
         "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
         "09:00:00 > Ładowanie zasobów zakończone pomyślnie.\r\n"
         "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
         "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir own;
        SetProgramDirectory(own.path().c_str());
        // Written before the scenario below is made, since that is when the archive is opened.
        c.archive.write(own.file(CThisScenario::ArchiveName));
        CThisScenario s;
        EXPECT_FALSE(s.loadResources());
        EXPECT_EQ(s.levelCount(1), c.sentenceLevels);
        EXPECT_EQ(s.levelCount(2), c.pairsLevels);
        std::ifstream f(own.file("Log/zol_KolvarieDremata/2024-03-05.log"), std::ios::binary);
        std::stringstream log;
        log << f.rdbuf();
        EXPECT_EQ(log.str(), c.log);
    }
}

// Making the scenario does not throw when the archive is missing; the failure shows in
// resDat.error and then as a false result with a single log line.
TEST_F(LoaderTest, WithoutTheArchiveNothingLoads) {
    scenario = std::make_unique<CThisScenario>();
    EXPECT_EQ(scenario->resDat.error, -1);
    EXPECT_FALSE(scenario->loadResources());
    EXPECT_TRUE(scenario->levels.empty());
    EXPECT_EQ(todaysLog(), "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n");
}

}  // namespace
