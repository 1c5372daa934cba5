// Colours as the window framework writes them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) { return (b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return c >> 8 & 0xFF; }
constexpr int GetBValue(TColor c) { return c >> 16 & 0xFF; }

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
// System colours, fixed at the values of the classic desktop scheme so that
// every machine paints the same.
constexpr TColor clBtnFace = RGB(240, 240, 240);
constexpr TColor clInfoBk = RGB(255, 255, 225);
constexpr TColor clWindowText = clBlack;
constexpr TColor clGrayText = RGB(128, 128, 128);
