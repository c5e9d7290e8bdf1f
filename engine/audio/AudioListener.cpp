/*
 * Passes the global pause to the current runtime's Audio; without a runtime, pausing does nothing
 * and the query answers false.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"

namespace zv {

bool AudioListener::pause() {
  const Audio* audio = Audio::Existing();
  return audio && audio->paused();
}

void AudioListener::SetPause(bool paused) {
  if (!Runtime::Current()) return;
  if (!paused && !Audio::Existing()) return;  // nothing to resume
  Audio::Current().SetPaused(paused);
}

}  // namespace zv
