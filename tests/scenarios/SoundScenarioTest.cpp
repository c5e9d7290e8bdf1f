// What the player hears: a minute of autoplay from a new game sounds every
// action it makes (digs, clinks, coins, steps, rungs, a full basket, a tap)
// under the music, never with more of one sound at once than its budget; the
// sound switch silences all of it, music included; and the loudest moment, a
// sale of a hundred mines over the music, mixes below full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "content/SoundClips.h"
#include "content/ui/MainScreen.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/UserSettings.h"
#include "game/fx/SoundManager.h"
#include "game/fx/SoundMix.h"
#include "game/sites/SellRegion.h"
#include "game/world/Land.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

constexpr float kDt = test::GameRig::kDt;

// The clips of each action sound, as the sound manager loads them.
std::map<std::string, std::vector<const AudioClip*>> ActionClips() {
  std::map<std::string, std::vector<const AudioClip*>> clips;
  for (const content::ClipFamily& f : content::kActionSounds)
    for (int v = 0; v < f.variants; ++v)
      clips[std::string(f.name)].push_back(Resources::Load<AudioClip>("Audios/" + std::string(f.name) +
                                                                      (f.variants > 1 ? "/" + std::to_string(v) : "")));
  return clips;
}

// One sound as the mixer gets it: a clip from a frame on, at a volume.
struct Heard {
  const AudioClip* clip;
  uint64_t frame;
  float volume;
  bool loop;
};

// Mixes what was heard from frame `from` to `to` as SDL_mixer does (each
// channel scaled by its volume in 128 steps, summed) and returns the loudest
// sample, 1 = full scale. Nothing is clamped, so a clipping mix shows above 1.
float MixPeak(const std::vector<Heard>& heard, uint64_t from, uint64_t to) {
  const auto at = [](uint64_t frame) {
    return static_cast<size_t>(std::llround(frame * kDt * AudioClip::kSampleRate));
  };
  std::vector<int> mix(at(to) - at(from), 0);
  for (const Heard& h : heard) {
    const int volume = static_cast<int>(std::lround(h.volume * 128));
    const std::vector<int16_t>& s = h.clip->samples();
    for (size_t i = 0; i < mix.size(); ++i) {
      const size_t t = at(from) + i;
      if (t < at(h.frame)) continue;
      size_t k = t - at(h.frame);
      if (h.loop) k %= s.size();
      if (k >= s.size()) break;
      mix[i] += s[k] * volume / 128;
    }
  }
  int loudest = 0;
  for (int v : mix) loudest = std::max(loudest, std::abs(v));
  return static_cast<float>(loudest) / 32767.f;
}

class SoundScenario : public ::testing::Test, public test::GameRig {
 protected:
  app::Autoplay bot;

  // The bot plays from now on, through the same touches as a finger.
  void Autoplay() { Input::Current().SetScript(std::ref(bot)); }
  Audio& audio() { return Audio::Current(); }
  SoundManager& Sound() { return *SoundManager::Instance(); }
  uint64_t Played(const char* key) {
    const auto& sounds = PlayCounters::Current().sounds;
    const auto it = sounds.find(key);
    return it == sounds.end() ? 0 : it->second;
  }
};

}  // namespace

TEST_F(SoundScenario, AMinuteOfAutoplaySoundsEveryActionUnderTheMusicWithinEachBudget) {
  Boot();
  Autoplay();
  const auto clips = ActionClips();
  int mostCoins = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Frames(1);
    for (const auto& [name, family] : clips) {
      int sounding = 0;
      for (const AudioClip* clip : family) sounding += audio().VoicesPlaying(*clip);
      ASSERT_LE(sounding, MixOf(name).voices) << name << " at frame " << frame;
      if (name == "coin") mostCoins = std::max(mostCoins, sounding);
    }
  }
  EXPECT_NEAR(PlayCounters::Current().musicSeconds, 60 - SoundManager::MUSIC_DELAY, 0.1);
  // A finger on a button of the screen: it taps.
  Input::Current().SetScript(std::ref(touches));
  ASSERT_TRUE(Tap(content::kSettingButtonPath));

  for (const char* key : {"dig", "collect", "basketFull", "coin", "stepGrass", "stepEarth", "ladder", "tap"})
    EXPECT_GT(Played(key), 0u) << key;
  EXPECT_GE(Played("dig"), 25u) << "a layer's worth of digs";
  EXPECT_GT(Played("collect"), Played("basketFull"));
  EXPECT_EQ(mostCoins, MixOf("coin").voices) << "a sale's coins run into a roll of the whole budget";
  EXPECT_GT(PlayCounters::Current().soundsDropped, 0u) << "the rest of the coins are dropped";
  EXPECT_EQ(Played("music"), 1u) << "one start, then it loops";
  EXPECT_TRUE(Sound().musicPlaying());
}

TEST_F(SoundScenario, TheSoundSwitchSilencesEverySoundAndTheMusicAndBringsThemBack) {
  Boot({.save = [] { UserSettings::Instance()->SetSoundOn(false); }});
  Autoplay();
  Seconds(20.f);
  EXPECT_EQ(audio().playCount(), 0u) << "no sound in twenty seconds of digging and climbing";
  EXPECT_EQ(audio().voicesPlaying(), 0);
  EXPECT_FALSE(Sound().musicPlaying());
  EXPECT_TRUE(AudioListener::pause()) << "the screen holds all audio while sound is off";

  // Switched on (the settings screen lets the audio go too): the music comes back.
  UserSettings::Instance()->SetSoundOn(true);
  AudioListener::SetPause(false);
  Seconds(SoundManager::SWITCH_CHECK_TIME + 0.05f);
  EXPECT_TRUE(Sound().musicPlaying());
  Seconds(10.f);
  EXPECT_GT(audio().playCount(), 5u);

  // Off again mid-game: the music stops and no new sound starts.
  UserSettings::Instance()->SetSoundOn(false);
  Seconds(SoundManager::SWITCH_CHECK_TIME + 0.05f);
  EXPECT_FALSE(Sound().musicPlaying());
  const uint64_t played = audio().playCount();
  Seconds(10.f);
  EXPECT_EQ(audio().playCount(), played);
}

TEST_F(SoundScenario, AnAdvertisementHoldsTheMusicAndItComesBackDuckedThenFadesUp) {
  Boot();
  Seconds(SoundManager::MUSIC_DELAY + SoundManager::MUSIC_FADE_TIME + 0.5f);
  ASSERT_FLOAT_EQ(Sound().musicLevel(), 1.f);
  AudioListener::SetPause(true);  // an advertisement on screen
  Seconds(3.f);
  EXPECT_FLOAT_EQ(Sound().musicLevel(), SoundManager::MUSIC_DUCK);
  AudioListener::SetPause(false);
  Seconds(SoundManager::MUSIC_FADE_TIME / 2);
  EXPECT_GT(Sound().musicLevel(), SoundManager::MUSIC_DUCK);
  EXPECT_LT(Sound().musicLevel(), 1.f);
  Seconds(SoundManager::MUSIC_FADE_TIME);
  EXPECT_FLOAT_EQ(Sound().musicLevel(), 1.f);
  EXPECT_TRUE(Sound().musicPlaying());
}

TEST_F(SoundScenario, ASaleOfAHundredMinesOverTheMusicMixesBelowFullScale) {
  Boot();
  Audio& audio = this->audio();
  std::vector<Heard> heard;
  uint64_t seen = 0;
  auto listen = [&] {
    for (; seen < audio.playCount(); ++seen) {
      const PlayedSound* p = audio.Recent(static_cast<int>(audio.playCount() - 1 - seen));
      ASSERT_NE(p, nullptr) << "more plays in a frame than the audio remembers";
      const bool music = p->clip == content::kMusicName;
      heard.push_back(
          {Resources::Load<AudioClip>("Audios/" + p->clip), p->frame, music ? p->volumeScale : p->volume, music});
    }
  };
  for (int i = 0; i < 180; ++i) {  // the music starts and fades up to full
    Frames(1);
    listen();
  }
  ASSERT_FLOAT_EQ(Sound().musicLevel(), 1.f);

  Player& player = P();
  player.AddMine(100);
  const uint64_t saleStart = Time::frameCount();
  player.transform()->SetPosition(LandAt(0).sellRegion->transform()->position());
  // The loudest moment there is: the sale, and the level-up fanfare and a full
  // basket's chime over it.
  bool extras = false;
  while (player.isSelling || Time::frameCount() < saleStart + 30) {
    Frames(1);
    if (player.isSelling && !extras) {
      Sound().PlaySFX("levelup", 1.f);
      Sound().PlaySFX("basketFull", 1.f);
      extras = true;
    }
    listen();
    ASSERT_LT(Time::frameCount(), saleStart + 600) << "the sale never ended";
  }
  EXPECT_GE(PlayCounters::Current().minesSold, 100u);
  EXPECT_GE(Played("coin"), 20u);
  const float peak = MixPeak(heard, saleStart, Time::frameCount() + 60);
  EXPECT_GT(peak, 0.3f) << "the sale is heard";
  std::string each;  // every sound's own peak, to show which one is too loud
  std::map<std::string, std::vector<Heard>> by;
  for (const Heard& h : heard) by[h.clip->name().substr(0, h.clip->name().find('/'))].push_back(h);
  for (const auto& [name, plays] : by)
    each += name + " " + std::to_string(MixPeak(plays, saleStart, Time::frameCount() + 60)) + "; ";
  EXPECT_LT(peak, Audio::kCeiling) << "the levels alone keep the mix under full scale, before the limiter: " << each;
}

TEST_F(SoundScenario, FromDepthAHundredTheElevatorSetsOffWithItsMotorAndArrivesWithADing) {
  Boot({.depth = 120});
  Autoplay();
  for (int second = 0; second < 180 && Played("elevatorStop") < 2; ++second) Seconds(1.f);
  EXPECT_GE(Played("elevator"), 2u);
  EXPECT_GE(Played("elevatorStop"), 2u) << "a ride down and a ride up, each arriving";
}
