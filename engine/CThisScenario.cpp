#include "CThisScenario.h"

#include "CLiterowanyWyraz.h"
#include "CStringManipulator.h"
#include "FileSystem.h"
#include "Log.h"
#include "Random.h"
#include "memistream.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char* const LoadFailed = "Wystąpił błąd przy ładowaniu zasobów.";
// Followed by the number of items left out of one material file.
const AnsiString LeftOutLine =
    "Pominięte pozycje z odpowiedzią dłuższą niż " + IntToStr(CThisScenario::MaxAnswerLetters) + " liter: ";
// What a dash of the pairs material is shown as: " ‹————› ".
constexpr std::string_view PairsDash = " \x8B\x97\x97\x97\x97\x9B ";

using Words = std::vector<std::string_view>;

bool isLevelLine(const Words& words) { return std::find(words.begin(), words.end(), "POZIOM") != words.end(); }

// Drops a CR ending a word written with CR LF, and a label before a tab. The
// word lies in the line buffer, which is changed in place.
std::string_view cleanUp(char* line, std::string_view word) {
    char* begin = line + (word.data() - line);
    std::size_t size = word.size();
    if (const std::size_t cr = word.find('\r'); cr != std::string_view::npos) {
        std::memmove(begin + cr, begin + cr + 1, size - cr - 1);
        --size;
    }
    if (const std::size_t tab = std::string_view(begin, size).find('\t'); tab != std::string_view::npos) {
        begin += tab + 1;
        size -= tab + 1;
    }
    return {begin, size};
}

bool isBlankLine(const Words& words) { return words.empty() || words.front().empty() || words.front() == "\r"; }

bool isEmptyOrControl(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 1 && b <= 31;
    });
}

std::string_view pairsWord(std::string_view word) { return word == "-" || word == "\x96" ? PairsDash : word; }

}  // namespace

CThisScenario::CThisScenario() : resDat(ProgramDirectory() + "/" + ArchiveName) {
    clear();
    createLogDir(ModuleName);
    purgeOldLogs(ModuleName);
}

void CThisScenario::clear() {
    CBaseScenario::clear();
    levels.clear();
    exercise.reset();
    properties.setDefaults();
    currentItem = 0;
    std::fill(std::begin(usedItems), std::end(usedItems), false);
}

void CThisScenario::beginTraining() {
    CBaseScenario::beginTraining();
    exercise.reset();
    currentItem = 0;
    std::fill(std::begin(usedItems), std::end(usedItems), false);
}

void CThisScenario::propertiesFromForm() {
    if (settingsLink) settingsLink->readProperties(properties, levelCounts);
}

bool CThisScenario::loadResources() {
    return loadResourceFile(SentenceMaterial, 0) && loadResourceFile(PairsMaterial, 1);
}

bool CThisScenario::loadResourceFile(const AnsiString& name, int category) {
    if (resDat.findEntry(name) < 0) {
        writeLog(ModuleName, LoadFailed);
        return false;
    }
    writeLog(ModuleName, "Rozpoczęcie ładowania zasobów.");
    memistream in(resDat, name, false);
    int fileLevels = 0;
    int leftOut = 0;
    char line[MaxLineBytes + 1];
    Words words;
    while (!in.stream.eof()) {
        in.stream.getline(line, sizeof line);
        // The bytes read, up to the line feed only: a NUL byte inside a line
        // is one of its bytes. Only a line read up to its line feed leaves
        // the stream good, with the line feed counted but not stored.
        auto length = static_cast<std::size_t>(in.stream.gcount());
        if (in.stream.good()) --length;
        // A line that fills the buffer before its end goes on as the next one.
        if (in.stream.fail() && !in.stream.eof()) in.stream.clear();
        words.clear();
        CStringManipulator::tokenize(std::string_view(line, length), " ", words);
        if (isLevelLine(words)) {
            levelLine(category, fileLevels);
            continue;
        }
        for (std::string_view& word : words) word = cleanUp(line, word);
        if (isBlankLine(words)) continue;
        if (!itemLine(words, category, leftOut)) {
            writeLog(ModuleName, LoadFailed);
            return false;
        }
    }
    levelCounts[0] = levelCounts[1] + levelCounts[2];
    if (settingsLink) settingsLink->levelCountRead(0, levelCounts[0]);
    if (leftOut > 0) writeLog(ModuleName, LeftOutLine + IntToStr(leftOut) + ".");
    writeLog(ModuleName, "Ładowanie zasobów zakończone pomyślnie.");
    return true;
}

void CThisScenario::levelLine(int category, int& fileLevels) {
    levels.emplace_back();
    levelCounts[category + 1] = ++fileLevels;
    if (settingsLink) settingsLink->levelCountRead(category + 1, fileLevels);
}

bool CThisScenario::itemLine(std::vector<std::string_view>& words, int category, int& leftOut) {
    if (isEmptyOrControl(words.back())) words.pop_back();
    // A line left without an answer is no item.
    if (words.empty()) return true;
    // An item must join a level; there is none before the first level line.
    if (levels.empty()) return false;

    // The parts are gathered as the item's appenders would make them, one
    // blank before each word, without a new text per word.
    const bool pairs = category == 1;
    std::string parts[2];
    int part = 0;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        // The word after "/" is taken as it is, even when it is the answer.
        if (words[i] == "/") {
            part = 1;
            ++i;
        }
        parts[part] += ' ';
        parts[part] += pairs ? pairsWord(words[i]) : words[i];
    }
    CCwKolvarieDremata item;
    item.firstPart = AnsiString(parts[0]);
    item.secondPart = AnsiString(parts[1]);
    std::string answer(words.back());
    if (pairs) {
        item.appendEnding("");
    } else {
        if (const std::size_t stop = answer.find('.'); stop != std::string::npos) answer.erase(stop, 1);
        item.appendEnding(".");
    }
    // An answer with more letters than a row has cells could never be
    // written whole, so it would always be judged wrong.
    if (CLiterowanyWyraz(AnsiString(answer)).letterCount() > MaxAnswerLetters) {
        ++leftOut;
        return true;
    }
    item.addAnswer(AnsiString(answer));
    item.oneLine = false;
    levels.back().add(item);
    return true;
}

int CThisScenario::drawableCount(int level) const {
    if (level < 0 || level >= static_cast<int>(levels.size())) return 0;
    return std::min(levels[static_cast<std::size_t>(level)].size(), MaxItems);
}

bool CThisScenario::usedUp(int level) const {
    const int count = drawableCount(level);
    return std::all_of(usedItems, usedItems + count, [](bool used) { return used; });
}

bool CThisScenario::nextTask() {
    exercise.reset();
    const int sentenceLevels = levelCounts[1];
    const int lastLevel = levelCounts[0] - 1;

    int level;
    bool boundary = false;
    if (!properties.materialMode) {
        level = properties.level;
        boundary = boundaryRule && (level == sentenceLevels - 1 || level == lastLevel);
    } else {
        // A level outside the chosen material (one without levels, or a
        // record filled past the panel's ranges) would draw from the other
        // material or from nowhere.
        const int materialLevels = properties.category == 0 ? sentenceLevels : levelCounts[2];
        if (properties.materialLevel < 0 || properties.materialLevel >= materialLevels) return false;
        level = absoluteLevel(levelCounts, properties);
    }
    properties.level = level;

    if (usedUp(level) || boundary) {
        bool ok;
        if (!properties.materialMode) {
            ok = evaluateLevel(static_cast<int>(levels.size()), properties);
            if (boundaryRule) {
                const int reached = properties.level;
                // The last sentence level is only ever reached from itself or
                // by a start there, never by a move.
                if (reached == sentenceLevels - 1 && !boundary) properties.level = reached + 1;
                // The very last level is never drawn from.
                if (reached == lastLevel) ok = false;
            }
        } else {
            const int materialLevels = properties.category == 0 ? sentenceLevels : sentenceLevels + levelCounts[2];
            ok = evaluateLevel(materialLevels, properties);
        }
        if (!ok) return false;
        level = properties.level;
        if (properties.materialMode) {
            properties.materialLevel = properties.category == 0 ? level : level - sentenceLevels;
            if (properties.materialLevel < 0) return false;
        }
        std::fill(std::begin(usedItems), std::end(usedItems), false);
    }

    // An empty level, or one outside the list, has nothing to draw.
    const int count = drawableCount(level);
    if (count == 0) return false;
    do {
        currentItem = crt::rand() % count;
    } while (usedItems[currentItem]);
    usedItems[currentItem] = true;

    if (settingsLink) settingsLink->levelReached(properties);
    exercise.setExercise(levels[static_cast<std::size_t>(level)].findAt(currentItem));
    return true;
}
