// The exercise engine: the training's logic without any window.
//
// How data flows. The exercise window holds one CThisScenario. Its
// constructor opens the resource archive beside the host program (RESDATFILE,
// which also plays the feedback sounds from memory) and prepares the daily
// log (Log.h). loadResources then reads the two material texts from the
// archive through memistream, splits every line into words
// (CStringManipulator) and builds the list of levels (CPoziom) of analogy
// items (CCwKolvarieDremata): the sentence material's levels first, then the
// pairs material's. At the start of each training the settings come from the
// settings panel through the CSettingsLink into the settings record
// (CThisProperties; its defaults without a panel) and beginTraining clears the
// totals. Before each task nextTask chooses the working level, evaluates the
// level when its items are used up or a boundary rule asks for it (the share
// of correct task results against the thresholds moves the level and closes
// the results into a level summary), draws an item not yet drawn at random
// and copies it into the task being solved (CThisCwiczenie), which splits
// the answer into letter cells (CLiterowanyWyraz). The window drives the
// task's state and hands back one CWyniki per finished task. At the end
// closeLevel and closeTraining total the level summaries into
// trainingResults (TRN_RESULTS), with the settings snapshot text (PARAM), for
// the host's callback.
#pragma once

#include "AnsiString.h"
#include "CBaseScenario.h"
#include "CCwKolvarieDremata.h"
#include "CPoziom.h"
#include "CSettingsLink.h"
#include "CThisCwiczenie.h"
#include "CThisProperties.h"
#include "RESDATFILE.h"

#include <string_view>
#include <vector>

class CThisScenario : public CBaseScenario {
public:
    static constexpr const char* ModuleName = "zol_KolvarieDremata";
    static constexpr const char* ArchiveName = "zol_KolvarieDremata.dat";
    static constexpr const char* SentenceMaterial = "zol_KolvarieDremata_zdania.txt";
    static constexpr const char* PairsMaterial = "zol_KolvarieDremata_poziomy.txt";
    // Items of a level beyond these are never drawn.
    static constexpr int MaxItems = 200;
    // Letters of the longest answer: a row of the window has 16 cells. An
    // item with a longer answer is left out of its level.
    static constexpr int MaxAnswerLetters = 16;
    // Longest material line; a longer one is read as several.
    static constexpr int MaxLineBytes = 998;

    // Opens the archive in the host program's directory and prepares the
    // log; the material is loaded separately.
    CThisScenario();

    void clear();
    void beginTraining();

    void propertiesFromForm() override;
    // Both material files; the pairs material only after the sentence
    // material has loaded.
    bool loadResources() override;
    bool nextTask() override;

    // Appends the levels of one material file (category 0 sentences, 1
    // pairs); false, with the log's error line, when the file is missing or
    // holds an item before any level. Items whose answers are too long are
    // left out, and their number logged.
    bool loadResourceFile(const AnsiString& name, int category);

    // The level over both materials that a level within one material is:
    // the pairs material's levels follow the sentence material's. levelCounts
    // as below. The panel's ranges keep materialLevel within 16 bits, and a
    // level count stays below the material's bytes, so the sum fits an int.
    static int absoluteLevel(const int levelCounts[3], const CThisProperties& properties) {
        return (properties.category == 0 ? 0 : levelCounts[1]) + properties.materialLevel;
    }

    int levelCount(int index) const { return levelCounts[index]; }
    void setLevelCount(int index, int value) { levelCounts[index] = value; }

    RESDATFILE resDat;
    CThisCwiczenie exercise{4};
    CThisProperties properties;
    std::vector<CPoziom<CCwKolvarieDremata>> levels;
    int currentItem = 0;
    // [0] both materials, [1] the sentence material, [2] the pairs material.
    int levelCounts[3] = {};
    // The drawn flags of the working level.
    bool usedItems[MaxItems] = {};
    // At the end of the sentence material and of the whole scale.
    bool boundaryRule = true;
    // The settings panel, or none; not owned.
    CSettingsLink* settingsLink = nullptr;

private:
    void levelLine(int category, int& fileLevels);
    // Adds the item of the line, or counts it in `leftOut`; false when
    // there is no level for it.
    bool itemLine(std::vector<std::string_view>& words, int category, int& leftOut);
    int drawableCount(int level) const;
    bool usedUp(int level) const;
};
