#pragma once
// The game's sound effects, made procedurally at start-up (on a worker thread;
// loading a clip waits for it if it is not done yet).
#include <memory>
#include <string_view>

namespace zv {
class AudioClip;
}

namespace zv::content {

// Names of every clip under "Audios/".
inline constexpr std::string_view kSoundClipNames[] = {"levelup", "Unlock",         "switch",       "firework",
                                                       "Crowd",   "MonumentFinish", "FoundTreasure"};

// Registers each clip at "Audios/<name>" and starts making them.
void RegisterSoundClips();
// Synthesises the clip `name` (one of kSoundClipNames); null for another name.
std::shared_ptr<AudioClip> MakeSoundClip(std::string_view name);

}  // namespace zv::content
