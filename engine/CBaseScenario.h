// The part of a training's engine that every exercise module of the family
// shares: the task results, the level summaries and the training totals,
// the training and pause times, the level-change code, and three hooks the
// module fills in.
#pragma once

#include "AnsiString.h"
#include "CBaseAktualneCw.h"
#include "CBaseProperties.h"
#include "CWyniki.h"
#include "DateTime.h"
#include "TRN_RESULTS.h"

#include <vector>

class TWinControl;

// The decimal text of an 8-bit value, "0" or "1" for a flag, as the log
// lines write settings.
AnsiString boolToDigitStr(unsigned char flag);

class CBaseScenario {
public:
    CBaseScenario();
    // Module scenarios derive from this one and may be deleted through it.
    virtual ~CBaseScenario() = default;

    // Reads the settings from the settings panel; the base has no panel.
    virtual void propertiesFromForm() {}
    // Loads the material; the base has none.
    virtual bool loadResources() { return false; }
    // Prepares the next task; false when the training is over.
    virtual bool nextTask() { return false; }

    void clear();
    // Restarts the training's clock and totals; the previous training's
    // close has emptied the result lists.
    void beginTraining();
    // A pause counts for the training and is no task time.
    void addPauseTime(TDateTime duration, CBaseAktualneCw& task);
    void setVersionText(const AnsiString& text) { versionText = text; }

    void addTaskResult(const CWyniki& result) { taskResults.push_back(result); }
    void countResults(int& correct, int& wrong) const;
    // Closes the task results into a level summary with its score; nothing
    // happens without results.
    void closeLevel();
    // The summary of the current level so far, without score.
    TRN_RESULTS currentLevelSummary() const;
    // Totals the level summaries into trainingResults.
    void closeTraining();

    // Closes the level and moves properties.level by the share of correct
    // answers against the thresholds; sets levelChangeCode. False when the
    // level would leave 0..levelCount-1.
    bool evaluateLevel(int levelCount, CBaseProperties& properties);

    // Level-change codes.
    static constexpr char LevelStays = 'C';
    static constexpr char LevelUp = 'N';
    static constexpr char LevelDown = 'P';

    // Neither is used by this module; its own record and task are kept by
    // the derived scenario.
    CBaseProperties baseProperties;
    CBaseAktualneCw baseTask;
    TRN_RESULTS trainingResults{};
    // The settings panel whose controls make the snapshot text; not owned.
    TWinControl* settingsPanel = nullptr;
    std::vector<CWyniki> taskResults;
    char levelChangeCode = 0;
    std::vector<TRN_RESULTS> levelSummaries;
    TDateTime trainingStart = 0;
    TDateTime pauseTotal = 0;
    AnsiString spareText1, spareText2;
    AnsiString versionText;

private:
    static TRN_RESULTS summarize(const std::vector<CWyniki>& results, bool withScore);
};
