// The control bar's speaker icon: a loudspeaker sending out sound waves, dark
// on the bar's colour so that it reads as part of the bar.
#pragma once

#include <QImage>

inline constexpr int SpeakerIconSide = 96;

QImage renderSpeakerIcon();
