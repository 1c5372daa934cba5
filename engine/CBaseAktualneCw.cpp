/*
 * Gives the shared task state its starting values; the constructor relies on reset to initialise
 * the plain members.
 */
#include "CBaseAktualneCw.h"

void CBaseAktualneCw::reset() {
    state = 0;
    timeExpired = 0;
    countdown = 0;
    pauseCount = 0;
    savedState = 0;
    savedCountdown = 0;
    correct = false;
    spareFlag = false;
    corrections = 0;
    spareInt = 0;
    animationTicks = 0;
    startTime = Time();
    excludedTime = 0;
    savedText = "";
}
