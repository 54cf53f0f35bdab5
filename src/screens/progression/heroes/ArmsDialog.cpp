/*
 * Lists the weapon types as toggles and describes the chosen one. `OnStart` makes an item for each
 * table row and hands it a callback to `InitUI`, which fills in the icon and the talent texts. An
 * item that is switched on by a click calls back with its type, so the description follows the
 * choice.
 */
#include "screens/progression/heroes/ArmsDialog.h"

#include "data/tables/BattleTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "screens/progression/heroes/HeroViews.h"
#include "ui/AudioManager.h"
#include "util/Utils.h"

namespace {

constexpr float kChosenScale = 1.2f;

}  // namespace

void ArmsTypeItem::Describe(Schema<ArmsTypeItem>& s) {
  s.Field("mToggle", &ArmsTypeItem::mToggle);
  s.Field("mArmTypeImg", &ArmsTypeItem::mArmTypeImg);
  s.Field("mArmBg", &ArmsTypeItem::mArmBg);
  s.Field("mSprites", &ArmsTypeItem::mSprites);
  s.Action("ButtonClick", &ArmsTypeItem::ButtonClick);
}

void ArmsTypeItem::Init(WeaponType weaponType, bool isChosen, std::function<void(WeaponType)> action) {
  mCurrentWeaponType = weaponType;
  mRefreshAction = std::move(action);
  // Set silently, so building the list does not count as a choice; `OnStart` therefore calls
  // `InitUI` itself at the end.
  mToggle->SetOnSilently(isChosen);
  HeroViews::ShowWeaponName(static_cast<int>(weaponType), mArmTypeImg);
  ShowState();
}

void ArmsTypeItem::ButtonClick() {
  PlayClickSound();
  if (mCurrentWeaponType == WeaponType::None) return;
  // The look is refreshed for a toggle going off as well, but only one that is on reports its
  // type.
  ShowState();
  if (mToggle->IsOn()) mRefreshAction(mCurrentWeaponType);
}

void ArmsTypeItem::ShowState() {
  // The first picture is for the chosen state, the second for the other.
  mArmBg->picture = mSprites.at(mToggle->IsOn() ? 0 : 1);
  mArmTypeImg->GetNode()->SetScale(mToggle->IsOn() ? kChosenScale : 1);
}

void ArmsDialog::Describe(Schema<ArmsDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mArmsNameIcon", &ArmsDialog::mArmsNameIcon);
  s.Field("mDesTxt", &ArmsDialog::mDesTxt);
  s.Field("mArmTypeTemplate", &ArmsDialog::mArmTypeTemplate);
  s.Field("mArmTypeParent", &ArmsDialog::mArmTypeParent);
}

void ArmsDialog::OnStart() {
  const auto chosen = static_cast<WeaponType>(GetParameter<int>("WeaponType"));
  for (const Static_WeaponType_t& row : StaticWeaponType::GetAllDatas()) {
    const auto type = static_cast<WeaponType>(row.Id);
    Instantiate(mArmTypeTemplate, mArmTypeParent)->Init(type, type == chosen, [this](WeaponType on) { InitUI(on); });
  }
  InitUI(chosen);
}

void ArmsDialog::InitUI(WeaponType weaponType) {
  const auto* row = StaticWeaponType::GetWeapon(weaponType);
  // A type without a row leaves the previous description in place.
  if (!row) return;
  HeroViews::ShowWeaponIcon(row->Id, mArmsNameIcon);
  // The texts are appended one by one, so the last weapon's must be cleared first. They are joined
  // without a separator, and ids without a row are skipped.
  mDesTxt->text.clear();
  for (const std::string& id : Utils::ParseList<std::string>(row->TalentGroup)) {
    if (const auto* talent = StaticBasicsAttribute::GetBasics(id)) mDesTxt->text += talent->Des;
  }
}
