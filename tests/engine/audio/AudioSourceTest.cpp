/*
 * Checks that a sound source keeps its own time even with no audio device, and that pausing and
 * pitch act separately on the mixer's voice. The first test reads the source alone; the second
 * opens the mixer on SDL's dummy driver and compares the source with SDL's channels.
 */
#include "engine/audio/AudioSource.h"

#include <SDL2/SDL_mixer.h>

#include "engine/audio/Mixer.h"
#include "tests/support/GameTest.h"

namespace {

using AudioSourceTest = GameTest;

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice) {
  EXPECT_EQ(AudioClip::Load("Sound/Nothing"), nullptr);
  auto* source = Spawn<AudioSource>();
  source->clip = AudioClip::Load("Sound/baozha");
  source->Play();
  Wait(source->clip->length - 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  // A looping clip wraps, so a tenth of a second past its length reads as 0.1. The tolerance
  // covers the frame length.
  Wait(source->clip->length + 0.1f);
  EXPECT_NEAR(source->Time(), 0.1f, 0.02f);
}

TEST_F(AudioSourceTest, PauseAndPitchHoldTheVoiceIndependently) {
  // SDL reads this variable when audio is opened, so it has to be set first.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  Mixer::Instance->Open();
  auto* source = Spawn<AudioSource>();
  source->clip = AudioClip::Load("Sound/MainBgm");
  // Pitch 0 holds the voice by itself. Lifting the pause must not start it, which is why one
  // channel is still paused below.
  source->SetPitch(0);
  source->Play();
  source->Pause();
  source->UnPause();
  Step(5);
  EXPECT_EQ(source->Time(), 0);
  EXPECT_EQ(Mix_Paused(-1), 1);

  source->SetPitch(1);
  Step(5);
  EXPECT_GT(source->Time(), 0);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), 1);

  source->GetNode()->Destroy();
  Step();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
