/*
 * Gives the fields declared without an initializer their starting values.
 */
#include "CThisProperties.h"

void CThisProperties::setDefaults() {
    missingLetters = false;
    missingVowels = false;
    scrambledLetters = false;
    firstLetter = false;
    missingPercent = 30;
    absoluteLevel = 0;
}
