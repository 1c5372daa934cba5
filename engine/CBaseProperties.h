// The settings of one training that every exercise module of the family
// shares. Plain data: filled from the settings panel at the start of each
// training, moved up and down a level by the task drawing, read by the
// exercise window throughout.
#pragma once

#include <cstdint>

class CBaseProperties {
public:
    // Training and reaction time hold this when they have no limit.
    static constexpr int NoLimit = 1380;

    CBaseProperties() { setDefaults(); }

    void setDefaults();
    // One level up while below levelCount - 1; false when that is not possible.
    bool levelUp(int levelCount);
    // One level down while above 0; false at level 0.
    bool levelDown();
    bool needsKbdPanel() const { return panel + mouse + touchScreen != 0; }

    int level;            // 0-based index into the levels of both materials
    int trainingTime;     // minutes
    int reactionTime;     // seconds
    int corrections;      // allowed per task
    int minTasks;         // unused by this module's panel
    bool analysis;        // mark the wrong letters
    bool detection;       // mark the wrong rows
    bool visualFeedback;  // verdict captions
    bool auditoryFeedback;
    int lowerThreshold;  // percent correct below which the level falls
    int upperThreshold;  // percent correct above upperThreshold - 1 rises
    // Number of ticked boxes among "klawiatura" and "panel"; non-zero means
    // the keyboard is in use.
    std::uint8_t keyboard;
    std::uint8_t panel;
    // Number of ticked boxes among "mysz" and "ekran dotykowy".
    std::uint8_t mouse;
    std::uint8_t touchScreen;
    bool levelChangeInfo;
    int infoBarMode;  // 0 none, 1 level, 2 everything
    int tempo;        // 1 slow, 2 normal, 3 fast
};
