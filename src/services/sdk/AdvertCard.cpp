/*
 * Runs a three-second countdown and tells the listeners of the ended event how it finished. Show
 * builds the card from its layout, OnUpdate adds up the time, and both a full countdown and Close
 * lead into End.
 */
#include "services/sdk/AdvertCard.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Schema.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/ResourceManager.h"

namespace {

constexpr const char* kLayout = "UICommon/Advert/AdvertCard";
constexpr float kLengthSeconds = 3;
constexpr float kRayDegreesPerSecond = 14;
constexpr float kSteamSwayDegrees = 4;
constexpr float kSteamSwaySpeed = 4;

}  // namespace

void AdvertCard::Describe(Schema<AdvertCard>& s) {
  s.Field("mCountdown", &AdvertCard::mCountdown);
  s.Field("mProgress", &AdvertCard::mProgress);
  s.Field("mRays", &AdvertCard::mRays);
  s.Field("mSteam", &AdvertCard::mSteam);
  s.Action("Close", &AdvertCard::Close);
}

AdvertCard* AdvertCard::Show() {
  const Node* layout = ResourceManager::Instance->LoadTemplate(kLayout);
  if (!layout) return nullptr;
  Node* card = Instantiate(layout);
  Scenes::Keep(card);
  return card->GetComponent<AdvertCard>();
}

void AdvertCard::OnUpdate() {
  // Unscaled time keeps the card running while the game's clock is stopped. Seconds without focus
  // do not count as watched.
  if (mIsInView) mWatchedSeconds += Clock::UnscaledDeltaTime();
  if (mWatchedSeconds >= kLengthSeconds) return End(true);
  // Rounding up makes the text run 3, 2, 1 and never 0: after 2.1 seconds the remaining 0.9 shows
  // as 1.
  mCountdown->text = fmt::format("{}秒后获得奖励", CeilToInt(kLengthSeconds - mWatchedSeconds));
  mProgress->fillAmount = mWatchedSeconds / kLengthSeconds;
  mRays->SetAngle(mWatchedSeconds * kRayDegreesPerSecond);
  mSteam->SetAngle(std::sin(mWatchedSeconds * kSteamSwaySpeed) * kSteamSwayDegrees);
}

void AdvertCard::Close() { End(false); }

void AdvertCard::End(bool isWatched) {
  // Stops a second ending, such as a tap on the close button after the countdown has run out.
  if (!IsEnabled()) return;
  // Comes before the listeners run, so that one of them asking for the next advert is not given
  // this card again.
  GetNode()->Destroy();
  ended.Invoke(isWatched);
}
