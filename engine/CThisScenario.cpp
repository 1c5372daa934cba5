#include "CThisScenario.h"

#include "CStringManipulator.h"
#include "FileSystem.h"
#include "Log.h"
#include "Random.h"
#include "memistream.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const LoadFailed = "Wystąpił błąd przy ładowaniu zasobów.";
// What a dash of the pairs material is shown as: " ‹————› ".
const char* const PairsDash = " \x8B\x97\x97\x97\x97\x9B ";

bool isLevelLine(const std::vector<AnsiString>& words) {
    return std::find(words.begin(), words.end(), AnsiString("POZIOM")) != words.end();
}

// Drops a CR ending a word written with CR LF, and a label before a tab.
void cleanUp(AnsiString& word) {
    if (int cr = word.Pos("\r")) word.Delete(cr, 1);
    if (int tab = word.Pos("\t")) word.Delete(1, tab);
}

bool isBlankLine(const std::vector<AnsiString>& words) {
    return words.empty() || words.front().IsEmpty() || words.front() == "\r";
}

bool isEmptyOrControl(const AnsiString& word) {
    for (int i = 1; i <= word.Length(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c < 1 || c > 31) return false;
    }
    return true;
}

AnsiString pairsWord(const AnsiString& word) { return word == "-" || word == "\x96" ? AnsiString(PairsDash) : word; }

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
    char line[MaxLineBytes + 1];
    while (!in.stream.eof()) {
        in.stream.getline(line, sizeof line);
        // A line that fills the buffer before its end goes on as the next one.
        if (in.stream.fail() && !in.stream.eof()) in.stream.clear();
        std::vector<AnsiString> words;
        CStringManipulator::tokenize(AnsiString(line, static_cast<int>(std::strlen(line))), " ", words);
        if (isLevelLine(words)) {
            levelLine(category, fileLevels);
            continue;
        }
        for (AnsiString& word : words) cleanUp(word);
        if (isBlankLine(words)) continue;
        if (!itemLine(words, category)) {
            writeLog(ModuleName, LoadFailed);
            return false;
        }
    }
    levelCounts[0] = levelCounts[1] + levelCounts[2];
    if (settingsLink) settingsLink->levelCountRead(0, levelCounts[0]);
    writeLog(ModuleName, "Ładowanie zasobów zakończone pomyślnie.");
    return true;
}

void CThisScenario::levelLine(int category, int& fileLevels) {
    levels.emplace_back();
    levelCounts[category + 1] = ++fileLevels;
    if (settingsLink) settingsLink->levelCountRead(category + 1, fileLevels);
}

bool CThisScenario::itemLine(std::vector<AnsiString>& words, int category) {
    if (isEmptyOrControl(words.back())) words.pop_back();
    // A line left without an answer is no item.
    if (words.empty()) return true;
    // An item must join a level; there is none before the first level line.
    if (levels.empty()) return false;

    const bool pairs = category == 1;
    CCwKolvarieDremata item;
    bool secondPart = false;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        // The word after "/" is taken as it is, even when it is the answer.
        if (words[i] == "/") {
            secondPart = true;
            ++i;
        }
        const AnsiString word = pairs ? pairsWord(words[i]) : words[i];
        secondPart ? item.appendSecondPart(word) : item.appendFirstPart(word);
    }
    AnsiString answer = words.back();
    if (pairs) {
        item.appendEnding("");
    } else {
        if (int stop = answer.Pos(".")) answer.Delete(stop, 1);
        item.appendEnding(".");
    }
    item.addAnswer(answer);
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
        level = properties.category == 0 ? properties.materialLevel : sentenceLevels + properties.materialLevel;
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
