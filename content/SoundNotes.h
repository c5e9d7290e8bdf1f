#pragma once
// Pitches for the procedural sounds and music: equal temperament around A4.
#include <cmath>

namespace zv::content {

// The pitch in Hz of the note `semitones` away from A4 (440 Hz).
inline float Note(int semitones) { return 440.f * std::pow(2.f, static_cast<float>(semitones) / 12.f); }

// Semitones from A4 of the notes the sounds use.
inline constexpr int C2 = -33, G2 = -26, A2 = -24, F2 = -28, E2 = -29;
inline constexpr int C3 = -21, D3 = -19, E3 = -17, F3 = -16, G3 = -14, A3 = -12, B3 = -10;
inline constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2;
inline constexpr int C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14;
inline constexpr int C6 = 15, D6 = 17, E6 = 19, G6 = 22, A6 = 24, B6 = 26, C7 = 27, D7 = 29, E7 = 31;

}  // namespace zv::content
