/*
 * Fills an attribute sheet once, when the dialog starts, from the hero record handed over as a
 * parameter. OnStart has the hero's rated attribute parts worked out one time and reads each
 * figure from that same map: fixed fields for the main attributes, then a table-driven list of
 * percentages. Nothing is refreshed later, so a change to the hero shows only in a newly opened
 * sheet.
 */
#include "screens/progression/heroes/AttributeDetailsDialog.h"

#include <cmath>

#include "data/tables/BattleTables.h"
#include "engine/widgets/Text.h"
#include "screens/progression/heroes/HeroViews.h"

void AttributeDetailsDialog::Describe(Schema<AttributeDetailsDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mAttack", &AttributeDetailsDialog::mAttack);
  s.Field("mHp", &AttributeDetailsDialog::mHp);
  s.Field("mEnery", &AttributeDetailsDialog::mEnery);
  s.Field("mEneryCost", &AttributeDetailsDialog::mEneryCost);
  s.Field("mEneryRecover", &AttributeDetailsDialog::mEneryRecover);
  s.Field("mEneryMoveBack", &AttributeDetailsDialog::mEneryMoveBack);
  s.Field("mEneryStart", &AttributeDetailsDialog::mEneryStart);
  s.Field("mOtherAttribute", &AttributeDetailsDialog::mOtherAttribute);
  s.Field("mScrollRoot", &AttributeDetailsDialog::mScrollRoot);
  s.Action("ButtonClick", &AttributeDetailsDialog::CloseDialog);
}

void AttributeDetailsDialog::OnStart() {
  const auto hero = GetParameter<RoleInfoPtr>("AttributeDetails");
  // Without a hero the layout's texts stay as they are and no list lines are made.
  if (!hero) return;
  const AttributeMap parts = HeroViews::RatedAttributes(*hero);
  mAttack->text = HeroViews::WholeValue(AttributeType::Attack, parts);
  mHp->text = HeroViews::WholeValue(AttributeType::MaxHp, parts);
  mEnery->text = HeroViews::WholeValue(AttributeType::MaxMp, parts);
  mEneryCost->text = HeroViews::WholeValue(AttributeType::DrawLineDistanceConsumeMp, parts);
  mEneryRecover->text = HeroViews::WholeValue(AttributeType::MpRecovery, parts);
  // The refund is held as a fraction and shown times 100, so 0.25 reads "25%".
  const float refund = GameFunction::GetRoleBattleInfoMaxAttribute(AttributeType::MpReturnPercent, parts);
  mEneryMoveBack->text = fmt::format("{}%", ToInt(refund * 100));
  mEneryStart->text = HeroViews::WholeValue(AttributeType::DrawLineStartConsumeMpPercent, parts);
  ListOtherAttributes(parts);
}

void AttributeDetailsDialog::ListOtherAttributes(const AttributeMap& parts) {
  for (const Static_DisplayOtherAttribute_t& row : StaticDisplayOtherAttribute::GetAllDatas()) {
    const auto kind = static_cast<AttributeType>(row.AttributeId);
    // A row whose attribute is not among the hero's parts gets no line at all, rather than a 0%.
    if (!parts.contains(kind)) continue;
    const float percent = GameFunction::GetRoleBattleInfoMaxAttribute(kind, parts) * 100;
    const std::vector<Text*> texts = Instantiate(mOtherAttribute, mScrollRoot)->GetComponentsInChildren<Text>();
    // The template must hold at least two texts, the name first, since at() throws on a shorter
    // list.
    texts.at(0)->text = row.Remark;
    texts.at(1)->text = fmt::format("{0}%", ToInt(std::floor(percent)));
  }
}
