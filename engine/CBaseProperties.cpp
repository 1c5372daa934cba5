/*
 * Supplies the starting settings and moves the level one step at a time, leaving it unchanged when
 * a move is refused.
 */
#include "CBaseProperties.h"

void CBaseProperties::setDefaults() {
    level = 0;
    trainingTime = 30;
    reactionTime = 3;
    corrections = 2;
    minTasks = 3;
    analysis = false;
    detection = true;
    visualFeedback = false;
    auditoryFeedback = true;
    lowerThreshold = 60;
    upperThreshold = 80;
    keyboard = 1;
    panel = 0;
    mouse = 0;
    touchScreen = 0;
    levelChangeInfo = false;
    infoBarMode = 1;
    tempo = 1;
}

bool CBaseProperties::levelUp(int levelCount) {
    // With a levelCount of 5 the highest level is 4.
    if (level >= levelCount - 1) return false;
    ++level;
    return true;
}

bool CBaseProperties::levelDown() {
    if (level <= 0) return false;
    --level;
    return true;
}
