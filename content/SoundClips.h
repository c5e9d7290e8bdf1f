#pragma once
// The game's sound effects and music, made procedurally at start-up (on
// worker threads; loading a clip waits for it if it is not done yet).
#include <memory>
#include <string_view>

namespace zv {
class AudioClip;
}

namespace zv::content {

// Names of the clips of the game's rare moments, under "Audios/".
inline constexpr std::string_view kSoundClipNames[] = {"levelup", "Unlock",         "switch",        "firework",
                                                       "Crowd",   "MonumentFinish", "FoundTreasure", "LayerDone"};

// The sounds of everyday actions. A family of one clip is "Audios/<name>"; of
// more, its variants are "Audios/<name>/0", "/1"... (pitched apart, or for
// "collect" rising step by step with the basket's fill).
struct ClipFamily {
  std::string_view name;
  int variants;
};
inline constexpr ClipFamily kActionSounds[] = {
    {"dig", 4},        {"collect", 8},  {"basketFull", 1}, {"coin", 3},         {"gem", 1},   {"gold", 1},
    {"boostStart", 1}, {"boostEnd", 1}, {"magnet", 1},     {"tap", 1},          {"popup", 1}, {"stepGrass", 3},
    {"stepEarth", 3},  {"ladder", 2},   {"elevator", 1},   {"elevatorStop", 1},
};

// The background track, looping: "Audios/music".
inline constexpr std::string_view kMusicName = "music";

// Registers every clip and starts making them.
void RegisterSoundClips();
// Synthesises the clip `name` (one of kSoundClipNames); null for another name.
std::shared_ptr<AudioClip> MakeSoundClip(std::string_view name);
// Synthesises variant `variant` of the action sound `family` (see kActionSounds).
std::shared_ptr<AudioClip> MakeActionClip(std::string_view family, int variant);
// Synthesises the background track.
std::shared_ptr<AudioClip> MakeMusicTrack();

}  // namespace zv::content
