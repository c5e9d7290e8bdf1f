/*
 * Reads and writes the two switches straight through PlayerPrefs; SoundOn goes through the static
 * SavedSoundOn, so both share one default and one threshold.
 */
#include "game/data/UserSettings.h"

#include "engine/storage/PlayerPrefs.h"

namespace zv {

bool UserSettings::SoundOn() const { return SavedSoundOn(); }
bool UserSettings::SavedSoundOn() { return PlayerPrefs::GetInt(SOUND_KEY, 1) > 0; }
void UserSettings::SetSoundOn(bool value) { PlayerPrefs::SetInt(SOUND_KEY, value ? 1 : 0); }
bool UserSettings::VibrateOn() const { return PlayerPrefs::GetInt(VIBRATE_KEY, 1) > 0; }
void UserSettings::SetVibrateOn(bool value) { PlayerPrefs::SetInt(VIBRATE_KEY, value ? 1 : 0); }

}  // namespace zv
