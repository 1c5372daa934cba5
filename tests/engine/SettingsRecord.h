// The settings record field by field, every field once and by name, so that
// tests compare whole records: a field an intake forgot, or one it touched
// by mistake, shows in the difference GoogleTest prints between two texts.
#pragma once

#include "CThisProperties.h"

#include <sstream>
#include <string>

// Calls visit(name, field) for every field of the record, in declaration
// order. A field added to the record belongs here too.
template <class Record, class Visit>
void forEachField(Record& p, Visit visit) {
    visit("level", p.level);
    visit("trainingTime", p.trainingTime);
    visit("reactionTime", p.reactionTime);
    visit("corrections", p.corrections);
    visit("minTasks", p.minTasks);
    visit("analysis", p.analysis);
    visit("detection", p.detection);
    visit("visualFeedback", p.visualFeedback);
    visit("auditoryFeedback", p.auditoryFeedback);
    visit("lowerThreshold", p.lowerThreshold);
    visit("upperThreshold", p.upperThreshold);
    visit("keyboard", p.keyboard);
    visit("panel", p.panel);
    visit("mouse", p.mouse);
    visit("touchScreen", p.touchScreen);
    visit("levelChangeInfo", p.levelChangeInfo);
    visit("infoBarMode", p.infoBarMode);
    visit("tempo", p.tempo);
    visit("missingLetters", p.missingLetters);
    visit("missingVowels", p.missingVowels);
    visit("scrambledLetters", p.scrambledLetters);
    visit("firstLetter", p.firstLetter);
    visit("lettersOnScreen", p.lettersOnScreen);
    visit("materialMode", p.materialMode);
    visit("category", p.category);
    visit("materialLevel", p.materialLevel);
    visit("rowsOnScreen", p.rowsOnScreen);
    visit("smoothDelete", p.smoothDelete);
    visit("missingPercent", p.missingPercent);
    visit("absoluteLevel", p.absoluteLevel);
}

// One "name=value" line per field; flags and counts read as numbers.
inline std::string fieldsOf(const CThisProperties& p) {
    std::ostringstream text;
    forEachField(p, [&text](const char* name, const auto& value) { text << name << '=' << +value << '\n'; });
    return text.str();
}
