/*
 * Paints talents as slots and as cards, and passive gains as lines of text. ShowActiveTalents
 * reads the hero and gives each slot of a row its state through CommonTalentItem::Init, which
 * stores what a later tap needs: the talent for the detail dialog, or the lock and position for a
 * tip. NoLevelTalentItem paints a larger card once from a talent and has no tap of its own.
 * Because widgets are filled again and again, the Init methods switch parts off as well as on.
 */
#include "skills/dialogs/TalentWidgets.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/TextRules.h"
#include "data/tables/BattleTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/BuildLooks.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "util/Utils.h"

using namespace BuildLooks;

namespace {

/// Cards of this quality have a cat on top.
constexpr int kTopQuality = 6;

/// An attribute goes by the name of the first passive talent that gives nothing else, failing that by its own.
std::string AttributeLabel(AttributeType code) {
  const int number = static_cast<int>(code);
  // The cell is text and is compared whole, so a talent that gives 12 together with something else
  // does not match the number 12. If neither table knows the number, the label is empty.
  const auto* talent = StaticChapterAbility::FirstWhere([cell = std::to_string(number)](const auto& row) {
    return row.SkillType == static_cast<int>(BattleBaseSkillType::PASSIVE) && row.AttributeTypeLv1 == cell;
  });
  if (talent) return talent->Name;
  const auto* entry = StaticBasicsAttribute::FirstWhere([=](const auto& row) { return row.AttributeId == number; });
  return entry ? entry->Des : "";
}

/// The first level is told in a sentence; the later ones list gains, which get a line each on the narrow card.
std::string CardText(const BattleTalentData& talent) {
  const std::string text = GetDesByLevel(talent, talent.mCurTalentLevel);
  // The comma replaced is the full-width one: "A，B" becomes two lines at level 2 and stays one
  // sentence at level 1.
  return talent.mCurTalentLevel > 1 ? Utils::Replace(text, "，", "\n") : text;
}

}  // namespace

void CommonTalentItem::Describe(Schema<CommonTalentItem>& s) {
  s.Field("mImageIcon", &CommonTalentItem::mImageIcon);
  s.Field("mImageIconBack", &CommonTalentItem::mImageIconBack);
  s.Field("mTextLevel", &CommonTalentItem::mTextLevel);
  s.Field("mLevelObject", &CommonTalentItem::mLevelObject);
  s.Field("mTextName", &CommonTalentItem::mTextName);
  s.Field("mImageNameBack", &CommonTalentItem::mImageNameBack);
  s.Field("mLockObject", &CommonTalentItem::mLockObject);
  s.Field("mAddObject", &CommonTalentItem::mAddObject);
  s.Field("mEvolutionObject", &CommonTalentItem::mEvolutionObject);
  s.Action("OnClick", &CommonTalentItem::OnClick);
}

// Owned talents come first, whatever the limit says. With 2 owned, 4 usable and 6 slots, slots 0
// and 1 are filled, 2 and 3 are empty, and 4 and 5 are locked.
void CommonTalentItem::ShowActiveTalents(const std::vector<Ref<CommonTalentItem>>& slots) {
  const BattlePlayerObjectData& hero = *BattleManager::Instance->mPlayerData;
  const BattleTalentList owned = hero.GetActiveBattleTalentDataList();
  const int usable = hero.GetTalentMaxHaveNumByType(BattleBaseSkillType::ACTIVE);
  for (int i = 0; i < Count(slots); ++i) {
    if (i < Count(owned)) {
      slots[i]->Init(owned[i]);
    } else {
      slots[i]->Init(nullptr, i >= usable, i);
    }
  }
}

void CommonTalentItem::Init(BattleTalentPtr talent, bool isLock, int pos, bool isEvolution) {
  // A lock outranks a talent: a locked slot drops what it was given, so exactly one of the states
  // filled, empty and locked holds below.
  mBattleTalentData = isLock ? nullptr : std::move(talent);
  mIsLock = isLock;
  mPos = pos;
  const bool isFilled = mBattleTalentData != nullptr;
  mLockObject->SetActive(isLock);
  mAddObject->SetActive(!isLock && !isFilled);
  mImageIcon->SetActive(isFilled);
  // The level and the name bar exclude each other: an evolved talent is shown with its name, any
  // other active one with its level. A passive talent shows neither unless it is passed as
  // evolved.
  mLevelObject->SetActive(isFilled && IsActiveTalent(*mBattleTalentData) && !isEvolution);
  mImageNameBack->SetActive(isFilled && isEvolution);
  if (isFilled) return ShowTalent(*mBattleTalentData, isEvolution);
  // Reached by empty and locked slots. ShowTalent is skipped for them, so the evolution mark of an
  // earlier talent has to be cleared here.
  mEvolutionObject->SetActive(false);
  ShowFrame(mImageIconBack, "item_bar_colour_", 1);
}

void CommonTalentItem::ShowTalent(const BattleTalentData& talent, bool isEvolution) {
  mTextName->text = talent.mTalentName;
  mTextLevel->text = LevelText(talent);
  ShowIcon(mImageIcon, talent.mTalentIcon);
  ShowTalentFrame(mImageIconBack, talent);
  ShowFrame(mImageNameBack, "skill_paixiname_bar", talent.mTalentClass);
  const auto talentClass = static_cast<TalentClass>(talent.mTalentClass);
  // The mark also appears without `isEvolution`, once the hero has evolved the talent's class.
  mEvolutionObject->SetActive(isEvolution || BattleManager::Instance->mPlayerData->IsAlreadyEvolution(talentClass));
}

// An empty, unlocked slot does nothing. A locked one looks up its own position in the configured
// chapters, so slot 4 names the fifth entry; past the end of that list no tip appears.
void CommonTalentItem::OnClick(const std::string& name) {
  if (name != "SelectTalent") return;
  if (mBattleTalentData) {
    DialogManager::Instance->CreateDialog(Constant::TalentDetailDialog, {{"Data", mBattleTalentData}});
  } else if (mIsLock) {
    const std::vector<int> chapters = StaticConfig::GetIntArrayDataById("UnlockSkillSlotTips");
    if (mPos < Count(chapters)) DialogManager::Instance->ShowTip(fmt::format("通过第{}关解锁", chapters[mPos]));
  }
}

void NoLevelTalentItem::Describe(Schema<NoLevelTalentItem>& s) {
  s.Field("mTextName", &NoLevelTalentItem::mTextName);
  s.Field("mTextDescribe", &NoLevelTalentItem::mTextDescribe);
  s.Field("mTextLevel", &NoLevelTalentItem::mTextLevel);
  s.Field("mImageIcon", &NoLevelTalentItem::mImageIcon);
  s.Field("mImageType", &NoLevelTalentItem::mImageType);
  s.Field("mImageWeapon", &NoLevelTalentItem::mImageWeapon);
  s.Field("mImageQualityBack", &NoLevelTalentItem::mImageQualityBack);
  s.Field("mImageNameBack", &NoLevelTalentItem::mImageNameBack);
  s.Field("mImageIconBack", &NoLevelTalentItem::mImageIconBack);
  s.Field("mCatObject", &NoLevelTalentItem::mCatObject);
}

// `talent` must not be null, as it is dereferenced at once; unlike a slot, this card has no empty
// state.
void NoLevelTalentItem::Init(BattleTalentPtr talent) {
  mBattleTalentData = std::move(talent);
  const BattleTalentData& shown = *mBattleTalentData;
  mTextName->text = shown.mTalentName;
  mTextDescribe->text = CardText(shown);
  mTextLevel->text = LevelText(shown);
  ShowIcon(mImageIcon, shown.mTalentIcon);
  ShowFrame(mImageQualityBack, "skill_bar_", shown.mTalentQuality);
  ShowFrame(mImageNameBack, "skill_paixiname_bar", shown.mTalentClass);
  ShowFrame(mImageIconBack, "skill_paixi_icon_bar_", shown.mTalentClass);
  mCatObject->SetActive(shown.mTalentQuality == kTopQuality);

  mImageType->SetActive(IsActiveTalent(shown));
  if (IsActiveTalent(shown)) ShowFrame(mImageType, "skill_paixi_", shown.mTalentClass);
  // Comes after the sprite is set, because the native size is that of the sprite shown at the
  // moment.
  mImageType->SetNativeSize();

  const int weapon = shown.mTalentExclusiveWeapon;
  // Weapon 0 means that the talent is tied to none. The icon is then hidden and no sprite is
  // looked up for it.
  mImageWeapon->SetActive(weapon != 0);
  if (weapon != 0) EngineHelper::UpdateSprite(fmt::format("Battle/wu_icon_{}", weapon), mImageWeapon);
}

void HertAttributeUI::Describe(Schema<HertAttributeUI>& s) { s.Field("mTextContent", &HertAttributeUI::mTextContent); }

void HertAttributeUI::Init(AttributeType code, float total) {
  mTextContent->text = AttributeLabel(code) + GameFunction::GetFloatToString(total);
}
