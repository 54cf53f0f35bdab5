// The skill assets that tables name: each can work with its trigger, and between them they use every template.
#include <set>

#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "engine/scene/Resources.h"
#include "skills/templates/BulletSkillTemplates.h"
#include "skills/templates/SkillDataObject.h"
#include "tools/check/Report.h"

namespace {

using enum EventTriggerBaseType;
using Vy::Combat::SkillAttribute;
using Vy::Combat::SkillConfigBase;
using Vy::Combat::SkillDataObject;

constexpr char kFolder[] = "Data/Skill";

// True when the config is an object of one of the named classes or of a class derived from it.
// With no class named, the fold gives false.
template <class... Classes>
bool IsAnyOf(const SkillConfigBase& config) {
  return (... || (dynamic_cast<const Classes*>(&config) != nullptr));
}

/// What a hero's skill reads and its trigger does not give; empty when there is nothing.
std::string_view FindLack(const SkillDataObject& skill) {
  const SkillConfigBase& config = *skill.SkillTemplateConfig;
  // True when the skill's trigger differs from each one listed. A check below therefore reads as
  // "the template reads this, and none of the triggers that give it is set".
  const auto isNoneOf = [&](auto... triggers) { return (... && (skill.TriggerType != triggers)); };
  if (IsAnyOf<SkillConfig_WindSystemConfusion, SkillConfig_LeiQiu>(config) && isNoneOf(LineAttackStart)) {
    return "both ends of a line";
  }
  if (IsAnyOf<SkillConfig_XuanFeng, SkillConfig_ThunderSystemBenLeiZhan>(config) &&
      isNoneOf(LineAttackStart, LineAttackEnd)) {
    return "the start of a line";
  }
  if (IsAnyOf<SkillConfig_ShanowMagic>(config) && isNoneOf(GetItem)) return "an item";

  // The remaining needs come from flags of SkillConfig_Common and its subclasses, so a template
  // outside that family lacks nothing more.
  const auto* bullets = dynamic_cast<const SkillConfig_Common*>(&config);
  if (!bullets) return {};
  if (bullets->mIsBulletMoveDirWithCreater && isNoneOf(LineAttackMove, LineAttackEnd, ActiveUseAce)) return "a direction";
  // The enemy's position counts only while the skill does not start with its creator, so a config
  // with both flags set passes here.
  if (!bullets->mIsStartWithCreater && bullets->mIsBulletPosWithEnemy && isNoneOf(LineAttackHurt, Kill)) return "a target";
  return {};
}

class SkillCheck {
 public:
  /// Skills that an AI starts, with everything they may read.
  void ExpectDecided(const Cell& ids) {
    // The cell that Except returns gets a name so that it lives through the whole loop. If Pieces
    // returns a reference into it, a temporary inside the range expression could be gone before
    // the first id is read.
    for (const Cell named = ids.Except("0"); const std::string& id : named.Pieces()) Load(ids, id);
  }

  /// Skills that their triggers start.
  void ExpectTriggered(const Cell& ids) {
    for (const Cell named = ids.Except("0"); const std::string& id : named.Pieces()) {
      // Load has already reported a null skill, so the checks on triggers are left out for it
      // instead of adding a second complaint.
      const auto skill = Load(ids, id);
      if (!skill) continue;
      const EventTriggerBaseType trigger = skill->TriggerType;
      // A skill with one of these triggers gets this single report. What the trigger provides is
      // not examined any further.
      if (!ids.Expect(trigger != None && trigger != OnHurt && trigger != Dead, id + " never starts")) continue;
      const std::string_view lack = FindLack(*skill);
      ids.Expect(lack.empty(), fmt::format("{} needs {}, which its trigger does not give", id, lack));
      // Only ActiveUseAce is tied to rage. A skill with any other trigger passes whatever its
      // mNeedRage is.
      ids.Expect(trigger != ActiveUseAce || skill->mNeedRage > 0, id + " is an ace that needs no rage");
    }
  }

  // Must come after the Expect calls above, since mUsedTemplates holds only what Load has put
  // there so far.
  void ExpectAllTemplatesUsed(Report& report) const {
    for (const std::type_info* templateClass : SkillAttribute::TemplateClasses()) {
      const std::string name = NameOfType(*templateClass);
      if (!mUsedTemplates.contains(name)) report.Add({.file = kFolder, .reason = "no skill in play uses " + name});
    }
  }

 private:
  /// Null, and reported, unless the skill can work.
  std::shared_ptr<const SkillDataObject> Load(const Cell& cell, const std::string& id) {
    const std::string path = fmt::format("{}/Skill_{}", kFolder, id);
    // Locate gets the full file name, while LoadAsset below gets the same path without the
    // extension.
    if (!cell.Expect(Resources::Locate(path + ".xml").has_value(), "there is no file " + path + ".xml")) return nullptr;
    try {
      const auto skill = Resources::LoadAsset<const SkillDataObject>(path);
      const std::string fault = skill ? skill->FindFault() : "it is no skill";
      if (!cell.Expect(fault.empty(), fmt::format("{} cannot work: {}", id, fault))) return nullptr;
      // Through a reference to a polymorphic class, typeid names the class of the object itself,
      // not SkillConfigBase. ExpectAllTemplatesUsed looks for names made by the same NameOfType.
      const SkillConfigBase& config = *skill->SkillTemplateConfig;
      mUsedTemplates.insert(NameOfType(typeid(config)));
      return skill;
    } catch (const std::exception& error) {
      // An asset that throws while loading becomes a report on the cell that named it, and the run
      // goes on to the next id.
      cell.Fail(error.what());
      return nullptr;
    }
  }

  // Names of the templates of the skills that passed Load, whether an AI or a trigger starts them.
  std::set<std::string> mUsedTemplates;
};

}  // namespace

// One SkillCheck serves all the tables, so that the templates they use add up before the last call
// asks which are left over. A new table of skills has to be checked ahead of that call.
void CheckSkills(Report& report) {
  SkillCheck check;
  check.ExpectDecided(Cell(report, {kFolder}, "NormalAttack"));
  check.ExpectTriggered(Cell(report, {kFolder}, "ChangeRoleSkill1"));
  for (const auto& enemy : StaticEnemy::GetAllDatas()) {
    check.ExpectDecided(CELL(enemy, BaseAttack).Length(1));
    check.ExpectDecided(CELL(enemy, SkillList));
  }
  for (const auto& hero : StaticRole::GetAllDatas()) check.ExpectTriggered(CELL(hero, Stunt));
  for (const auto& weapon : StaticWeaponType::GetAllDatas()) check.ExpectTriggered(CELL(weapon, InitialSkill));
  for (const auto& talent : StaticChapterAbility::GetAllDatas()) check.ExpectTriggered(CELL(talent, Skill));
  for (const auto& treasure : StaticChapterTreasure::GetAllDatas()) check.ExpectTriggered(CELL(treasure, Skill));
  for (const auto& offer : StaticChapterMysticalTreasure::GetAllDatas()) check.ExpectTriggered(CELL(offer, Skill));
  for (const auto& effect : StaticBattlefieldEffect::GetAllDatas()) check.ExpectDecided(CELL(effect, Skill));
  check.ExpectAllTemplatesUsed(report);
}
