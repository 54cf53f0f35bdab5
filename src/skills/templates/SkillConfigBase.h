#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

template <class T>
class Schema;
class BattleSkillExecution;

namespace Vy::Combat {

class SkillAbilityEntity;
class SkillExecution;
class UnitEntity;

/// The base of all skill templates. A template holds a skill's numbers, and its class decides what runs them.
struct SkillConfigBase {
  static void Describe(Schema<SkillConfigBase>& s);

  explicit SkillConfigBase(std::string label = "模版说明") : InfoLabel(std::move(label)) {}
  virtual ~SkillConfigBase() = default;

  /// What would keep the skill from working, in words; empty when nothing does.
  virtual std::string FindFault() const { return {}; }
  /// For the entity framework: one release of the skill, as a child of `executor` and not yet begun. Null, and logged,
  /// for the templates that only a battle can run.
  virtual SkillExecution* CreateExecution(UnitEntity* executor, SkillAbilityEntity* initData) const;

  /// The id of the skill, filled in as it is loaded.
  std::string Name;
  std::string InfoLabel;
};

/// Ties a template class to the execution class that runs it in battle.
struct SkillAttribute {
  static void Attach(const std::type_info& templateClass, SkillAttribute attribute);
  /// The template classes that battles can run.
  static std::vector<const std::type_info*> TemplateClasses();
  /// Null for a template that no battle execution runs.
  static const SkillAttribute* Of(const SkillConfigBase& config);

  std::shared_ptr<BattleSkillExecution> (*ExcutionType)() = nullptr;
};

}  // namespace Vy::Combat
