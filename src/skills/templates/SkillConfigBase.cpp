/*
 * Keeps the registry that tells which template classes a battle can run, and supplies the fallback
 * for templates that the entity framework cannot run. Attach adds entries and Of looks them up by
 * the dynamic class of a config, so an execution must be attached before its templates are
 * checked.
 */
#include "skills/templates/SkillConfigBase.h"

#include "engine/core/Schema.h"

namespace Vy::Combat {

void SkillConfigBase::Describe(Schema<SkillConfigBase>& s) {
  s.Field("Name", &SkillConfigBase::Name);
  s.Field("InfoLabel", &SkillConfigBase::InfoLabel);
}

// Reached when a template class does not override it. The object is polymorphic, so typeid(*this)
// names the derived template in the log, not this base.
SkillExecution* SkillConfigBase::CreateExecution(UnitEntity*, SkillAbilityEntity*) const {
  Log::Error("the entity framework cannot run a {}", NameOfType(typeid(*this)));
  return nullptr;
}

namespace {

struct Attachment {
  const std::type_info* templateClass;
  SkillAttribute attribute;
};

/// Filled before `main`, by the files of the executions.
std::vector<Attachment>& Attachments() {
  // A local static is built on the first call, so Attach works during static initialisation
  // whichever file is initialised first.
  static std::vector<Attachment> attachments;
  return attachments;
}

}  // namespace

void SkillAttribute::Attach(const std::type_info& templateClass, SkillAttribute attribute) {
  // The address may be kept because type_info objects live until the program ends.
  Attachments().push_back({&templateClass, attribute});
}

std::vector<const std::type_info*> SkillAttribute::TemplateClasses() {
  std::vector<const std::type_info*> classes;
  for (const Attachment& attachment : Attachments()) classes.push_back(attachment.templateClass);
  return classes;
}

// The match is on the exact class: a class derived from an attached one needs an entry of its own.
// With two entries for one class the earlier wins. The result points into the vector, so a later
// Attach may leave it dangling.
const SkillAttribute* SkillAttribute::Of(const SkillConfigBase& config) {
  for (const Attachment& attachment : Attachments()) {
    if (*attachment.templateClass == typeid(config)) return &attachment.attribute;
  }
  return nullptr;
}

}  // namespace Vy::Combat
