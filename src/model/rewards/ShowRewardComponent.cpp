/*
 * Plays the feedback for a gain: a burst of icon copies that fly to a counter, and a number that
 * joins a rising stack. Scatter starts one Fly routine for each icon, and that routine owns its
 * copy from creation to destruction. The numbers are handed to mRewardNumberObjects, which the
 * update of every frame moves.
 */
#include "model/rewards/ShowRewardComponent.h"

#include "engine/core/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/AudioManager.h"

namespace {

constexpr float kIconInterval = 0.03f;
constexpr int kScatterReach = 100;
constexpr float kHoverTime = 0.5f;
constexpr float kFlightSpeed = 2000;

// Works in steps, so a huge gain stays at 15 icons: 99 gives 4, 100 gives 7, 500 gives 10 and 2000
// gives 15.
int IconsFor(int64_t count) {
  if (count < 100) return 4;
  if (count < 500) return 7;
  return count < 2000 ? 10 : 15;
}

}  // namespace

void ShowRewardComponent::Describe(Schema<ShowRewardComponent>& s) {
  s.Field("mGoldImage", &ShowRewardComponent::mGoldImage);
  s.Field("mDiamondImage", &ShowRewardComponent::mDiamondImage);
  s.Field("mTreasureImage", &ShowRewardComponent::mTreasureImage);
  s.Field("mTreasureSprite", &ShowRewardComponent::mTreasureSprite);
  s.Optional("mGoldDefaultEndPosition", &ShowRewardComponent::mGoldDefaultEndPosition);
  s.Optional("mDiamondDefaultEndPosition", &ShowRewardComponent::mDiamondDefaultEndPosition);
  s.Optional("mTreasureDefaultEndPosition", &ShowRewardComponent::mTreasureDefaultEndPosition);
  s.Field("mRewardNumberTemplate", &ShowRewardComponent::mRewardNumberTemplate);
}

void ShowRewardComponent::Scatter(Node* icon, Node* landing, int64_t count) {
  AudioManager::Instance->PlaySound("Sound/GetGold");
  // Without a landing no icon starts. The starts are 0.03 s apart, so the last of 15 icons waits
  // 14 * 0.03 = 0.42 s.
  for (int i = 0; landing && i < IconsFor(count); ++i) StartRoutine(Fly(icon, landing, i * kIconInterval));
}

// Takes its nodes as Ref by value because the routine runs on after Scatter has returned.
Routine ShowRewardComponent::Fly(Ref<Node> original, Ref<Node> landing, float delay) {
  co_await Seconds(delay);
  const Ref<Node> icon = Instantiate(original, original->Parent());
  const Vec2 offset{Random::Range(-kScatterReach, kScatterReach), Random::Range(-kScatterReach, kScatterReach)};
  icon->SetPosition(Vec2(original->Position()) + offset);
  co_await Seconds(kHoverTime);
  // The landing is tested and its position read again in each frame, so the icon follows a counter
  // that moves. The distance leaves out z, and the goal keeps the icon's own z.
  while (landing && glm::distance(Vec2(icon->Position()), Vec2(landing->Position())) >= 1) {
    const Vec3 goal(Vec2(landing->Position()), icon->Position().z);
    icon->SetPosition(MoveTowards(icon->Position(), goal, kFlightSpeed * Clock::DeltaTime()));
    co_await NextFrame();
  }
  icon->Destroy();
}

void ShowRewardComponent::ShowGetNumber(const SpritePtr& sprite, int64_t count) {
  Node* number = Instantiate(mRewardNumberTemplate, GetNode());
  number->SetLocalPosition(Vec2());
  number->FindChild("PropsIcon")->GetComponent<Image>()->overridePicture = sprite;
  number->FindChild("PropsIcon/Count")->GetComponent<Text>()->text = std::to_string(count);
  mRewardNumberObjects.Add(*number);
}
