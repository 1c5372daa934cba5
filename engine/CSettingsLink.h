// The scenario's one contact with the settings panel, whose controls are
// the lasting store of the settings. Without a link the scenario trains with
// the settings record's defaults and tells nobody about levels.
#pragma once

class CThisProperties;

class CSettingsLink {
public:
    // Copies the panel's controls into the settings record, at the start of
    // every training. levelCounts as in CThisScenario.
    virtual void readProperties(CThisProperties& properties, const int levelCounts[3]) = 0;
    // A level count while the material loads: index 1 (sentence material) or
    // 2 (pairs material) at each level line with the file's count so far;
    // index 0 with the total of both at the end of each file.
    virtual void levelCountRead(int index, int count) = 0;
    // The working level after every draw, so the panel starts the next
    // training there.
    virtual void levelReached(const CThisProperties& properties) = 0;

protected:
    ~CSettingsLink() = default;
};
