/*
 * Passes damage, misses and skill names from static entries to the scene's instance, whose virtual
 * methods draw them, and places a temporary marker over an area of effect. The marker is a copy of
 * the template, scaled to the area, cut for a sector and removed by a timer.
 */
#include "combat/context/ShowBattleInfo.h"

#include "combat/context/BattleContext.h"
#include "combat/context/Finders.h"
#include "engine/render/SpriteRenderer.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

namespace {

constexpr float kFullTurn = 360;
/// Bearings start at the top, the material's angles at the x axis.
constexpr float kQuarterTurn = 90;

// `_Arc1` takes the part left out, and `_Angle` turns the picture by half of that part, less the
// quarter turn and the bearing. An opening of 90 at rotation 0 cuts 270 and passes 270 / 2 - 90 =
// 45 to `FixAngle`.
void CutToSector(Material& material, float rotation, float opening) {
  const float cut = kFullTurn - opening;
  material.SetFloat("_Arc1", cut);
  material.SetFloat("_Angle", MathHelper::FixAngle(cut / 2 - kQuarterTurn - rotation));
}

}  // namespace

void ShowBattleInfo::Describe(Schema<ShowBattleInfo>& s) {
  s.Field("mIsShowDamageRange", &ShowBattleInfo::mIsShowDamageRange);
  s.Field("mIsShowSkillName", &ShowBattleInfo::mIsShowSkillName);
  s.Optional("mShowTemplate", &ShowBattleInfo::mShowTemplate);
  s.Field("mDefaultShowTime", &ShowBattleInfo::mDefaultShowTime);
}

void ShowBattleInfo::ShowDamage(UnitEntity* unit, int damage, bool isCrit) {
  if (Instance) Instance->_showDamage(unit, damage, isCrit);
}

void ShowBattleInfo::ShowMiss(UnitEntity* unit) {
  if (Instance) Instance->_showMiss(unit);
}

void ShowBattleInfo::ShowSkillName(UnitEntity* unit, const SkillDataObject& skill) {
  if (Instance && Instance->mIsShowSkillName) Instance->_showSkillName(unit, skill);
}

void ShowBattleInfo::_showDamageRange(const Vec3& position, float rotation, const DamageRangeConfig& area,
                                      float showTime) {
  if (!mShowTemplate) return Log::Warning("DamageRange 未设置预设体");
  if (area.mDamageRangeType == DamageRangeType::Single) return;
  // Only a sector is cut, on the marker's picture.
  const bool isSector = area.mDamageRangeType == DamageRangeType::Sector;
  // Checked on the template, before anything is instantiated, so a refused sector leaves no stray
  // marker in the scene.
  if (isSector && !mShowTemplate->GetComponentInChildren<SpriteRenderer>()) {
    return Log::Error("the marker {} has no SpriteRenderer", mShowTemplate->name);
  }

  Node* marker = Instantiate(mShowTemplate, BattleContext::Instance->mBattleRoot);
  marker->SetPosition(position);
  // The template has radius 1, so the scale is the outer radius itself.
  marker->SetScale(area.mMaxRange);
  if (isSector) {
    CutToSector(marker->GetComponentInChildren<SpriteRenderer>()->material, rotation, area.mAngel);
  }
  const float seconds = showTime > 0 ? showTime : mDefaultShowTime;
  // When the default time isn't positive either, no timer starts and the marker stays.
  if (seconds > 0) StartSchedulerOnce(marker->Guard([marker] { marker->Destroy(); }), seconds);
}

}  // namespace Vy::Combat
