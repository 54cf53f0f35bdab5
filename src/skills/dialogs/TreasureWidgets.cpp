/*
 * Paints treasures for the slots and for the other views that build on the same face. TreasureFace
 * does the drawing and keeps no treasure; TreasureItem adds the slot's state, picks Show or
 * ShowNothing by it, and keeps the treasure for a later tap. ShowOwnedTreasures fills a row of
 * slots from the hero, so it needs a battle with a player.
 */
#include "skills/dialogs/TreasureWidgets.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "skills/dialogs/BuildLooks.h"
#include "skills/dialogs/LevelPips.h"
#include "ui/BaseDialog.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

using namespace BuildLooks;

namespace {

// Slots count from 0, so slot 2 reads the third layer. A slot past the end of the list gets an
// empty text.
std::string LockText(int slot) {
  const std::vector<std::string> layers = StaticConfig::GetStringArrayDataById("UnlockTreasureCarrySlotLayerTips");
  return slot < Count(layers) ? fmt::format("灵木{}层解锁", layers[slot]) : "";
}

}  // namespace

void TreasureFace::Describe(Schema<TreasureFace>& s) {
  s.Field("mImageIconBack", &TreasureFace::mImageIconBack);
  s.Field("mImageIcon", &TreasureFace::mImageIcon);
  s.Field("mLevelPips", &TreasureFace::mLevelPips);
  s.Field("mImageType", &TreasureFace::mImageType);
  // Optional, so Show has to test both for null before it writes to them.
  s.Optional("mTextName", &TreasureFace::mTextName);
  s.Optional("mImageNameBack", &TreasureFace::mImageNameBack);
}

void TreasureFace::Show(const BattleTreasureData& treasure) {
  ShowFrame(mImageIconBack, "item_bar_colour_", treasure.mTreasureQuality);
  // ShowNothing may have hidden the icon when the slot was last painted, so it is switched on
  // again.
  mImageIcon->SetActive(true);
  ShowIcon(mImageIcon, treasure.mTreasureIcon);
  mLevelPips->ShowTreasureLevel(treasure.mCurTreasureLevel);
  const int type = treasure.mTreasureType;
  mImageType->SetActive(type != 0);
  if (type != 0) EngineHelper::UpdateSprite(fmt::format("Battle/item_shop_txt_{}", type), mImageType);
  if (mTextName) mTextName->text = treasure.mTreasureName;
  if (mImageNameBack) ShowFrame(mImageNameBack, "skill_name_bar", treasure.mTreasureQuality);
}

void TreasureFace::ShowNothing() {
  ShowFrame(mImageIconBack, "item_bar_colour_", 1);
  mImageIcon->SetActive(false);
  mLevelPips->ShowTreasureLevel(0);
  mImageType->SetActive(false);
}

void TreasureItem::Describe(Schema<TreasureItem>& s) {
  s.Base<TreasureFace>();
  s.Field("mCanSell", &TreasureItem::mCanSell);
  s.Field("mLockObject", &TreasureItem::mLockObject);
  s.Field("mTextLock", &TreasureItem::mTextLock);
  s.Field("mAddObject", &TreasureItem::mAddObject);
  s.Action("OnClick", &TreasureItem::OnClick);
}

void TreasureItem::ShowOwnedTreasures(const std::vector<Ref<TreasureItem>>& slots) {
  const BattlePlayerObjectData& hero = *BattleManager::Instance->mPlayerData;
  for (int i = 0; i < Count(slots); ++i) {
    // The count alone guards the index, so it must not exceed the length of the hero's list. With
    // 1 treasure, room for 3 and 5 slots, slot 0 is filled, 1 and 2 are empty, and 3 and 4 are
    // locked.
    if (i < hero.GetCurTreasureNum()) {
      slots[i]->Init(hero.mBattleTreasureDataList[i]);
    } else {
      slots[i]->Init(nullptr, i >= hero.GetTreasureMaxHaveNum(), i);
    }
  }
}

void TreasureItem::Init(BattleTreasurePtr treasure, bool isLock, int pos) {
  // A lock wins over a treasure, so a tap on a locked slot finds none and does nothing.
  mBattleTreasureData = isLock ? nullptr : std::move(treasure);
  mLockObject->SetActive(isLock);
  if (isLock) mTextLock->text = LockText(pos);
  mAddObject->SetActive(!isLock && !mBattleTreasureData);
  if (mBattleTreasureData) {
    Show(*mBattleTreasureData);
  } else {
    ShowNothing();
  }
}

void TreasureItem::OnClick(const std::string& name) {
  if (name != "Select" || !mBattleTreasureData) return;
  DialogManager::Instance->CreateDialog(
      Constant::TreasureDetailDialog,
      {{"Data", mBattleTreasureData}, {"Dialog", GetComponentInParent<BaseDialog>()}, {"CanSell", mCanSell}});
}
