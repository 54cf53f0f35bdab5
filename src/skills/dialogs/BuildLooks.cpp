/*
 * Builds the sprite paths, level and price texts and the deal animation that talent and treasure
 * views share. Callers hand in a widget and the data to show on it. Nothing is kept between calls,
 * and only ShowPrice looks at the running battle, for its coins.
 */
#include "skills/dialogs/BuildLooks.h"

#include "battle/flow/BattleManager.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "skills/build/RunBuild.h"
#include "ui/EngineHelper.h"

namespace BuildLooks {
namespace {

constexpr float kDealTime = 0.3f;
constexpr float kDealInterval = 0.1f;

}  // namespace

void ShowFrame(Image* image, std::string_view family, int number) {
  EngineHelper::UpdateSprite(fmt::format("Common/QualityUI/{}{}", family, number), image);
}

void ShowIcon(Image* image, const std::string& icon) { EngineHelper::UpdateSprite("Common/Skill/" + icon, image); }

void ShowTalentFrame(Image* image, const BattleTalentData& talent) {
  if (IsActiveTalent(talent)) {
    ShowFrame(image, "skill_paixi_icon_bar_", talent.mTalentClass);
  } else {
    ShowFrame(image, "item_bar_colour_", talent.mTalentQuality);
  }
}

// These paths must stay in step with those built by ShowIcon and ShowTalentFrame, or the list no
// longer covers what a card shows.
std::vector<std::string> TalentCardPictures(const std::string& icon, int quality, int talentClass) {
  const auto frame = [](std::string_view family, int number) { return fmt::format("Common/QualityUI/{}{}", family, number); };
  return {"Common/Skill/" + icon, frame("skill_paixi_icon_bar_", talentClass), frame("item_bar_colour_", quality),
          frame("skill_name_bar", quality), frame("skill_bar_", quality)};
}

std::string LevelText(const BattleTalentData& talent) {
  return fmt::format("Lv.{}/{}", talent.mCurTalentLevel, talent.mMaxTalentLevel);
}

void ShowPrice(Text* text, int price) {
  text->text = std::to_string(price);
  // Exactly enough counts as affordable: 10 coins against a price of 10 stay white, 9 turn it red.
  text->color = BattleManager::Instance->mTreasureMoney >= price ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
}

void DealCard(Node* card, int index) {
  // Ends a deal still running, so the card starts again from nothing. Card 2 then waits 0.2 s and
  // reaches full size at 0.5 s.
  Tweens::Kill(card);
  card->SetScale(0);
  Tweens::Scale(card, 1, kDealTime).SetDelay(kDealInterval * index).SetEase(Ease::OutBack);
}

}  // namespace BuildLooks
