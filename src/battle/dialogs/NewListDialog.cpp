/*
 * Fills a scrolling-free list of rows from one prefab, in one of two modes picked as the dialog
 * opens. With "IsDps" the rows are plain text read once from the battle's damage totals, so they
 * do not change while the dialog is up. Otherwise each row carries a callback that makes a talent
 * or treasure from its id and hands it straight to the hero.
 */
#include "battle/dialogs/NewListDialog.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "engine/widgets/Text.h"
#include "skills/build/RunBuild.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

// The second argument of MakeTalent depends only on whether the hero owns the talent: 2 if so, 1
// if not. A talent at its top level ends in a tip, with nothing made or handed over.
void GrantTalent(const std::string& id) {
  BattlePlayerObjectData& hero = *BattleManager::Instance->mPlayerData;
  const BattleTalentPtr owned = hero.GetTalentById(id);
  if (owned && owned->IsMaxLevel()) return DialogManager::Instance->ShowTip("已获拥有满级" + owned->mTalentName);
  const BattleTalentPtr talent = MakeTalent(id, owned ? 2 : 1);
  hero.SelectOneTalent(talent);
  DialogManager::Instance->ShowTip("已获取" + talent->mTalentName);
}

void GrantTreasure(const std::string& id) {
  const BattleTreasurePtr treasure = MakeTreasure(id);
  BattleManager::Instance->mPlayerData->GetOneTreasure(treasure);
  DialogManager::Instance->ShowTip("已获取" + treasure->mTreasureName);
}

}  // namespace

void BattleTextItem::Describe(Schema<BattleTextItem>& s) {
  s.Field("mText", &BattleTextItem::mText);
  s.Action("OnClick", &BattleTextItem::OnClick);
}

void BattleTextItem::Init(const std::string& name, Action callBack) {
  mText->text = name;
  mCallBack = std::move(callBack);
}

void BattleTextItem::OnClick() {
  // Rows of the damage list are added without a callback, so a click on one has to do nothing.
  if (mCallBack) mCallBack();
}

void NewListDialog::Describe(Schema<NewListDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mProfab", &NewListDialog::mProfab);
  s.Field("mProfabParent", &NewListDialog::mProfabParent);
  s.Action("ButtonClick", &NewListDialog::ButtonClick);
}

void NewListDialog::OnStart() {
  if (GetParameter<bool>("IsDps")) {
    for (const auto& [skill, damage] : BattleManager::Instance->mDpsParameters)
      AddRow(fmt::format("{}:{}", skill, damage));
    return;
  }
  for (const Static_ChapterAbility_t& talent : StaticChapterAbility::GetAllDatas()) {
    // Talents that are out of use or not active get no row, while the treasures below are listed
    // without a filter.
    if (talent.IsUse != 1 || talent.SkillType != static_cast<int>(BattleBaseSkillType::ACTIVE)) continue;
    // The id is captured by value because the click comes long after this loop has ended.
    AddRow("武技:" + talent.Name, [id = talent.ID] { GrantTalent(id); });
  }
  for (const Static_ChapterTreasure_t& treasure : StaticChapterTreasure::GetAllDatas()) {
    AddRow("宝物:" + treasure.Name, [id = treasure.ID] { GrantTreasure(id); });
  }
}

void NewListDialog::AddRow(const std::string& name, Action callBack) {
  Instantiate(mProfab, mProfabParent)->Init(name, std::move(callBack));
}

void NewListDialog::ButtonClick(const std::string& name) {
  if (name != "Close") return;
  PlayClickSound();
  BattleManager::Instance->Resume();
  CloseDialog();
}
