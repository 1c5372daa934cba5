// Draws the clock face the clock control shows, one master image per frame,
// and cuts it into the eight tiles the archive holds.
//
// The face: a round dial on the control bar's colour; its coloured sector is
// the time left, starting at 12 and ending where the elapsed time has swept
// clockwise, so it shrinks clockwise from 12 as the frame falls from 60 to 0.
// Only the sector changes between frames. It is kept inside the inner
// quadrants, and its centre lies exactly where the quadrants meet, so a tile
// whose quadrant the sector fully covers or misses shows the same pixels in
// every such frame — which is what lets frames share one bitmap per tile.
#pragma once

#include <QImage>

QImage renderClockFace(int frame);
QImage clockTile(const QImage& face, int tile);
