// The material as packed, held to the rules it is written by, which are
// stricter than what the loader accepts: LF line ends and no other control
// bytes, no line near the loader's 998-byte buffer, "POZIOM n" numbered in
// order, one "/" per item with text on both sides, the answer the last word
// (in the sentence material with its one full stop, which the loader drops),
// 3 to 12 letters the on-screen keyboard has, no item or answer twice in a
// level, and a short second part so the row of cells fits beside it.
#include "RealArchive.h"
#include "TextCoding.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// The letters the on-screen keyboard can type, code page 1250.
const std::string KeyboardLetters = "abcdefghijklmnoprstuwyząćęłńóśźż";

struct Item {
    std::string line;
    std::vector<std::string> second;  // text words after the "/"
    std::string answer;
};

struct Material {
    std::vector<std::vector<Item>> levels;
};

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; std::getline(in, w, ' ');)
        if (!w.empty()) out.push_back(w);
    return out;
}

// Reads a material file strictly: whatever the loader would read in some
// other way than intended is a failure here.
Material readMaterial(const std::string& text, bool sentences) {
    Material m;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        SCOPED_TRACE("line " + std::to_string(++lineNumber) + ": " + cp1250ToUtf8(line));
        EXPECT_LT(line.size() + 1, 998u);
        for (unsigned char c : line) EXPECT_GE(c, 32) << "control byte " << int(c);
        const auto w = words(line);
        EXPECT_FALSE(w.empty()) << "blank line";
        if (w.empty()) continue;
        if (w[0] == "POZIOM") {
            m.levels.emplace_back();
            EXPECT_EQ(line, "POZIOM " + std::to_string(m.levels.size()));
            continue;
        }
        EXPECT_EQ(std::count(w.begin(), w.end(), "POZIOM"), 0);
        if (m.levels.empty()) {
            ADD_FAILURE() << "item before the first level";
            continue;
        }
        Item item{line, {}, w.back()};
        const auto slash = std::find(w.begin(), w.end(), "/");
        EXPECT_EQ(std::count(w.begin(), w.end(), "/"), 1);
        EXPECT_GE(slash - w.begin(), 1) << "no first part";
        if (slash != w.end()) item.second.assign(slash + 1, w.end() - 1);
        EXPECT_FALSE(item.second.empty()) << "the second part holds only the answer";
        if (sentences) {
            EXPECT_EQ(std::count(item.answer.begin(), item.answer.end(), '.'), 1);
            EXPECT_EQ(item.answer.back(), '.');
            item.answer.erase(item.answer.find('.'), 1);
        } else {
            // kot - miauczy / pies - szczeka: a dash in each part.
            EXPECT_EQ(std::count(w.begin(), slash, "-"), 1);
            EXPECT_EQ(item.second.empty() ? "" : item.second.back(), "-");
        }
        m.levels.back().push_back(item);
    }
    return m;
}

std::string materialText(const char* name) {
    const auto bytes = RealArchive::get().entry(name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

TEST(Material, BothFilesHoldSixLevelsOfAnswersThePatientCanType) {
    const struct {
        const char* name;
        bool sentences;
    } files[] = {{"zol_KolvarieDremata_zdania.txt", true}, {"zol_KolvarieDremata_poziomy.txt", false}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const Material m = readMaterial(materialText(f.name), f.sentences);
        EXPECT_EQ(m.levels.size(), 6u);
        std::string allAnswers;
        for (std::size_t level = 0; level < m.levels.size(); ++level) {
            SCOPED_TRACE("level " + std::to_string(level + 1));
            const auto& items = m.levels[level];
            EXPECT_GE(items.size(), 12u);  // enough for a level to last several minutes
            EXPECT_LE(items.size(), 200u);
            std::set<std::string> lines, answers;
            for (const Item& item : items) {
                SCOPED_TRACE(cp1250ToUtf8(item.line));
                EXPECT_TRUE(lines.insert(item.line).second) << "item repeated";
                EXPECT_TRUE(answers.insert(item.answer).second) << "answer repeated";
                EXPECT_GE(item.answer.size(), 3u);
                EXPECT_LE(item.answer.size(), 12u);
                EXPECT_EQ(item.answer.find_first_not_of(KeyboardLetters), std::string::npos);
                std::string second;
                for (const auto& w : item.second) second += " " + w;
                EXPECT_LE(second.size(), 24u) << "second part too long for one row";
                allAnswers += item.answer + " ";
            }
        }
        // The first-letter hint and the vowel help need these in the answers.
        for (const char* digraph : {"cz", "sz", "rz", "ch", "dz"}) {
            EXPECT_NE(allAnswers.find(digraph), std::string::npos) << digraph;
        }
    }
}
