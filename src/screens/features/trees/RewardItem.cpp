/*
 * Shows one tree level as a lantern and plays its glow. `Init` binds it to a level and fills it
 * from the table; after that it reacts to the start and end messages on the bus, which reach every
 * lantern, and picks out its own by the step index. `mSeq` holds the one running glow, so a flare
 * can replace a pulse.
 */
#include "screens/features/trees/RewardItem.h"

#include "data/Constant.h"
#include "data/tables/FeatureTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "screens/features/trees/TreeSteps.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kDimGlow = 0.5f;
constexpr float kFlareScale = 1.2f;
constexpr float kFlareTime = 0.3f;

}  // namespace

void RewardItem::Describe(Schema<RewardItem>& s) {
  s.Field("mType", &RewardItem::mType);
  s.Field("mDescribe", &RewardItem::mDescribe);
  s.Field("mNum", &RewardItem::mNum);
  s.Field("mLevel", &RewardItem::mLevel);
  s.Field("mLevel2", &RewardItem::mLevel2);
  s.Field("mIcon", &RewardItem::mIcon);
  s.Field("mLight", &RewardItem::mLight);
  s.Field("sprites", &RewardItem::sprites);
  s.Action("ButtonClick", &RewardItem::ButtonClick);
}

void RewardItem::OnCreate() {
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_START_UPLEVEL_TREASURE, this);
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_END_UPLEVEL_TREASURE, this);
}

// A step may already be growing when the lantern appears, and its start message is long gone.
// Sending it again sets the matching lantern pulsing. Each lantern does this, so the message
// arrives several times.
void RewardItem::OnStart() {
  const UserModel& user = *UserModel::Instance;
  if (user.mTreasureTreeStatus == TreasureTreeStatus::None) return;
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_START_UPLEVEL_TREASURE, user.mTreasureTreeLevelIndex + 1);
}

void RewardItem::Init(int levelID) {
  mLevelID = levelID;
  const auto* step = StaticTreasureTree::GetTreasureLevel(levelID);
  SetActive(step != nullptr);
  if (!step) return Log::Error("the tree has no level {}", levelID);

  EngineHelper::UpdateSpriteAtNativeSize("UI/DivineTrees/" + step->AttributeIcon, mType);
  mDescribe->text = step->Describe;
  mNum->text = TreeSteps::BonusText(*step);
  mNum->SetActive(!mNum->text.empty());
  std::tie(mLevel->text, mLevel2->text) = TreeSteps::LanternNumerals(levelID);
  mLevel2->SetActive(!mLevel2->text.empty());
  // With level 7 reached, lanterns 1 to 7 are lit and 8 is not.
  SetLit(TreeSteps::LevelAt(UserModel::Instance->mTreasureTreeLevelIndex) >= levelID);
}

void RewardItem::SetLit(bool isLit) { mIcon->picture = sprites.at(isLit ? 1 : 0); }

void RewardItem::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  const int* levelIndex = MessagePayload<int>(msg);
  const auto* step = StaticTreasureTree::GetTreasureLevel(mLevelID);
  // The payload is a step index, not a level. Breakthroughs take up indices too, so the two
  // numbers drift apart and must be matched through the table row.
  if (!levelIndex || !step || step->LevelIndex != *levelIndex) return;
  if (route == Constant::MSG_NOTIFY_START_UPLEVEL_TREASURE) {
    Pulse();
  } else {
    Flare();
  }
}

void RewardItem::Pulse() {
  // Repeated start messages must not restart or stack the loop.
  if (mSeq.IsActive()) return;
  mLight->SetActive(true);
  mSeq = Tweens::Sequence(this)
             .Append(Tweens::Fade(mLight, 1, kFadeTime))
             .Append(Tweens::Fade(mLight, kDimGlow, kFadeTime))
             .SetLoops(Tween::kForever);
}

void RewardItem::Flare() {
  // The pulse loops for ever, so it has to be killed before the flare takes over the light.
  mSeq.Kill();
  mLight->color = Color::White();
  mSeq = Tweens::Sequence(this)
             .Append(Tweens::Scale(mLight->GetNode(), kFlareScale, kFlareTime))
             .Append(Tweens::Fade(mLight, kDimGlow, kFadeTime))
             .OnComplete([this] {
               // The lantern changes to its lit picture only once the flare has died down.
               SetLit(true);
               mLight->SetActive(false);
             });
}

void RewardItem::ButtonClick() {
  PlayClickSound();
  DialogManager::Instance->CreateDialog(Constant::DivineTreesBoardDialog, {{"Board", mLevelID}});
}
