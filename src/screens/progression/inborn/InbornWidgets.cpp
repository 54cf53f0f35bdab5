/*
 * Draws talents as faces, clickable items and layers, and works out talent levels from the user's
 * data. A layer creates its items, an item fills its face and reports clicks with its id, and the
 * texts and masks are recomputed from the user model on each refresh. Since levels are not cached
 * in the widgets, `LevelUpUpDate` and `UpdateInit` have to be called after a level changes.
 */
#include "screens/progression/inborn/InbornWidgets.h"

#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/EngineHelper.h"
#include "ui/widgets/ProgressFill.h"

namespace {

/// The name with a blank after its first character.
std::string SpacedName(std::string name) {
  if (name.empty()) return name;
  const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
  // In UTF-8 the bytes after a character's first one have the form 10xxxxxx. Skipping them puts
  // the blank behind the whole character: in "内功" it goes in after three bytes, not after one.
  name.insert(std::find_if_not(name.begin() + 1, name.end(), continuesCharacter), ' ');
  return name;
}

}  // namespace

int InbornLevelOf(int talentID) {
  const NeiGongTalentInfoPtr learned = UserModel::Instance->mNeiGongTalentInfos.Get(talentID);
  return learned ? learned->level : 0;
}

// Adds up the map on each call, so the result follows the user model without a stored total to
// keep in step.
int TotalInbornLevel() {
  int total = 0;
  for (const auto& [id, learned] : UserModel::Instance->mNeiGongTalentInfos) total += learned->level;
  return total;
}

void InbornFace::Describe(Schema<InbornFace>& s) {
  s.Field("mInbornBG", &InbornFace::mInbornBG);
  s.Field("mInbornIcon", &InbornFace::mInbornIcon);
  s.Field("mInbornName", &InbornFace::mInbornName);
  s.Field("mLevelFillAmount", &InbornFace::mLevelFillAmount);
  s.Field("mLevelNum", &InbornFace::mLevelNum);
  s.Field("mLevelSprite", &InbornFace::mLevelSprite);
}

void InbornFace::Show(const Static_NeigongTalent_t& talent, int frame) {
  EngineHelper::UpdateSprite(fmt::format("Common/RoleUI/item_bar_colour_{}", frame), mInbornBG);
  EngineHelper::UpdateSpriteAtNativeSize(fmt::format("UI/Inborn/{}_{}", talent.AttributeIcon, talent.Layer),
                                         mInbornIcon);
  mInbornName->text = SpacedName(talent.Name);

  const int level = InbornLevelOf(talent.Id);
  const bool isMax = level >= talent.MaxLevel;
  mLevelFillAmount->fillAmount = ProgressFill(level, talent.MaxLevel);
  // Picture 0 is for a full bar and 1 for the rest. `at` throws if the layout supplies too few
  // pictures.
  mLevelFillAmount->picture = mLevelSprite.at(isMax ? 0 : 1);
  mLevelNum->text = fmt::format("{}/{}", level, talent.MaxLevel);
}

void InbornItem::Describe(Schema<InbornItem>& s) {
  s.Field("mFace", &InbornItem::mFace);
  s.Field("mLight", &InbornItem::mLight);
  s.Field("mMask", &InbornItem::mMask);
  s.Action("ButtonClick", &InbornItem::ButtonClick);
}

// The id has to be set before `LevelUpUpDate`, which looks up the talent by it.
void InbornItem::Init(int id, std::function<void(int)> callClick) {
  mInbronID = id;
  mCallBack = std::move(callClick);
  GetNode()->name = fmt::format("Inborn{}", id);
  LevelUpUpDate();
}

void InbornItem::LevelUpUpDate() {
  const Static_NeigongTalent_t& talent = *StaticNeigongTalent::GetNeiGongTalent(mInbronID);
  mFace->Show(talent, talent.Layer + 1);
  // The mask depends on the total over all talents, so raising a different talent can lift it.
  mMask->SetActive(TotalInbornLevel() < talent.UnlockPrice);
}

void InbornItem::ButtonClick() {
  PlayClickSound();
  mCallBack(mInbronID);
}

void InbornLayer::Describe(Schema<InbornLayer>& s) {
  s.Field("mInbornText", &InbornLayer::mInbornText);
  s.Field("mInbornTemplate", &InbornLayer::mInbornTemplate);
  s.Field("mTemplateParent", &InbornLayer::mTemplateParent);
}

std::vector<Ref<InbornItem>> InbornLayer::Init(const std::vector<int>& datas,
                                               const std::function<void(int)>& callBack) {
  std::vector<Ref<InbornItem>> items;
  for (const int id : datas) {
    items.emplace_back(Instantiate(mInbornTemplate, mTemplateParent));
    items.back()->Init(id, callBack);
    // Each id overwrites the value, so the ids should share one unlock price, as `InbornDialog`
    // groups them. With no ids it stays 0 and the label is hidden.
    mLockDrop = StaticNeigongTalent::GetNeiGongTalent(id)->UnlockPrice;
  }
  UpdateInit();
  return items;
}

void InbornLayer::UpdateInit() {
  mInbornText->text = fmt::format("内功等级{0}-解锁", mLockDrop);
  // Switches the parent, so the whole label goes, not just its text. A total equal to the price
  // already counts as unlocked.
  mInbornText->GetNode()->Parent()->SetActive(TotalInbornLevel() < mLockDrop);
}
