/*
 * Keeps a small set of ripples alive at random places. OnStart fills it, and OnUpdate replaces a
 * lost ripple after a delay. A ripple moves between two lists: RemoveWave takes it from the live
 * one to the spare one, and AddWave looks there for the same fish before it spawns a new one.
 */
#include "screens/features/fishing/FishScene.h"

#include "data/tables/FeatureTables.h"
#include "screens/features/fishing/Wave.h"
#include "util/RandomHelper.h"

namespace {

constexpr int kLiveRipples = 3;
constexpr float kReach = 3;
constexpr float kDepth = -5;

Vec3 RandomPlace() {
  const float x = RandomHelper::RandomRange(-kReach, kReach);
  const float y = RandomHelper::RandomRange(-kReach, kReach);
  return {x, y, kDepth};
}

}  // namespace

void FishScene::OnStart() {
  for (int i = 0; i < kLiveRipples; ++i) AddWave();
}

void FishScene::OnUpdate() {
  if (Count(mWaveLists) >= kLiveRipples) return;
  // The timer runs only while a ripple is missing, so two lost at once come back about one and two
  // seconds later.
  mIntervalTimer -= Clock::DeltaTime();
  if (mIntervalTimer > 0) return;
  mIntervalTimer = kIntervalTime;
  AddWave();
}

void FishScene::RemoveWave(Wave* wave) {
  // A ripple that is not live is ignored, so none is put aside twice.
  if (std::erase_if(mWaveLists, [&](const Ref<Wave>& live) { return live.Get() == wave; }) == 0) return;
  wave->SetActive(false);
  mNoActiveWaveObjs.push_back(wave);
}

void FishScene::AddWave() {
  const std::string id = RandomHelper::RandomItemByWeights(StaticFishing::GetFishID(), StaticFishing::GetFishWeights());
  Wave* wave = ReuseWave(id);
  if (!wave) wave = Wave::Spawn(id, GetNode(), nullptr);
  if (!wave) return;
  wave->GetNode()->SetPosition(RandomPlace());
  mWaveLists.push_back(wave);
}

Wave* FishScene::ReuseWave(const std::string& fishId) {
  const auto found =
      std::ranges::find_if(mNoActiveWaveObjs, [&](const Ref<Wave>& wave) { return wave->FishId() == fishId; });
  if (found == mNoActiveWaveObjs.end()) return nullptr;
  Wave* wave = *found;
  mNoActiveWaveObjs.erase(found);
  wave->ResetActive();
  return wave;
}
