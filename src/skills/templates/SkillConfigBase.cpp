#include "skills/templates/SkillConfigBase.h"

#include <map>

#include "engine/core/Schema.h"

namespace Vy::Combat {

void SkillConfigBase::Describe(Schema<SkillConfigBase>& s) {
  s.Field("Name", &SkillConfigBase::Name);
  s.Field("InfoLabel", &SkillConfigBase::InfoLabel);
}

namespace {

/// Filled before `main`, by the files of the executions.
std::map<std::type_index, SkillAttribute>& AttributesByTemplate() {
  static std::map<std::type_index, SkillAttribute> attributes;
  return attributes;
}

}  // namespace

void SkillAttribute::Attach(std::type_index templateClass, SkillAttribute attribute) {
  AttributesByTemplate()[templateClass] = attribute;
}

const SkillAttribute* SkillAttribute::Of(const SkillConfigBase& config) {
  const auto found = AttributesByTemplate().find(typeid(config));
  return found == AttributesByTemplate().end() ? nullptr : &found->second;
}

}  // namespace Vy::Combat
