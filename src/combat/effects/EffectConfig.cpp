/*
 * Registers the effect settings with their schema under the members' own names, after those of
 * `ToggleClass`.
 */
#include "combat/effects/EffectConfig.h"

namespace Vy::Combat {

void EffectConfig::Describe(Schema<EffectConfig>& s) {
  s.Base<ToggleClass>();
  // The only optional entry here; an effect that is left without a template makes
  // `EffectEntity::Spawn` throw.
  s.Optional("EffectRes", &EffectConfig::EffectRes);
  s.Field("IsAttachUnit", &EffectConfig::IsAttachUnit);
  s.Field("ViewPointType", &EffectConfig::ViewPointType);
  s.Field("LayerOrder", &EffectConfig::LayerOrder);
  s.Field("Scale", &EffectConfig::Scale);
  s.Field("IsAutoDestory", &EffectConfig::IsAutoDestory);
  s.Field("AutoDestoryTime", &EffectConfig::AutoDestoryTime);
  s.Field("EffectDirection", &EffectConfig::EffectDirection);
}

}  // namespace Vy::Combat
