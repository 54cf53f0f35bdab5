/*
 * Shows the player's amounts and the hero on duty by rewriting all of them in Refresh. That runs
 * at the start, on a message about props or a change of hero, and once a second for what changes
 * without a message. The values are read afresh from UserModel and the rules, so the widget keeps
 * no copy that could go stale.
 */
#include "app/home/HeadWidget.h"

#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/TextRules.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

void HeadWidget::Describe(Schema<HeadWidget>& s) {
  s.Field("_PhysicalCountTxt", &HeadWidget::_PhysicalCountTxt);
  s.Field("_DiamondCountTxt", &HeadWidget::_DiamondCountTxt);
  s.Field("_GoldCountTxt", &HeadWidget::_GoldCountTxt);
  s.Field("mRoleImg", &HeadWidget::mRoleImg);
  s.Field("mFightTxt", &HeadWidget::mFightTxt);
  s.Action("OpenSettings", &HeadWidget::ButtonClick);
}

void HeadWidget::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_UPDATE_PROPS, this);
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_CHANGE_ROLE, this);
  Refresh();
  // No message tells of stamina coming back, nor of the power that a worn piece, a talent or the tree adds.
  StartScheduler([this] { Refresh(); }, 1, kForever);
}

void HeadWidget::ButtonClick() { DialogManager::Instance->CreateDialog(Constant::SetUpDialog); }

void HeadWidget::Refresh() {
  const auto amountOf = [](const char* prop) {
    return GameFunction::GetScienceNumber(UserModel::Instance->PropCount(prop));
  };
  _PhysicalCountTxt->text = amountOf(Constant::Physical_ID);
  _DiamondCountTxt->text = amountOf(Constant::Diamond_ID);
  _GoldCountTxt->text = amountOf(Constant::Gold_ID);

  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  const auto* row = hero ? StaticRole::GetRole(hero->ID) : nullptr;
  // Without a hero on duty, or a table row for it, the head and the fight power keep their last
  // look, while the amounts above are already up to date.
  if (!row) return;
  EngineHelper::UpdateSprite("Common/Role/head_" + row->ModID, mRoleImg);
  mFightTxt->text = GameFunction::GetScienceNumber(GameFunction::GetRoleFightPower(hero->ID, hero->level));
}
