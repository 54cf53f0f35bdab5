/*
 * Registers material values under their member names, not the underscored names that SetFloat and
 * SetColor take; additive and grey are not registered.
 */
#include "engine/render/Material.h"

void Material::Describe(Schema<Material>& s) {
  s.Field("alpha", &Material::alpha);
  s.Field("fade", &Material::fade);
  s.Field("flash", &Material::flash);
  s.Field("flashColor", &Material::flashColor);
  s.Field("outline", &Material::outline);
  s.Field("outlineGlow", &Material::outlineGlow);
  s.Field("outlineColor", &Material::outlineColor);
  s.Field("negative", &Material::negative);
  s.Field("shine", &Material::shine);
  s.Field("arcCut", &Material::arcCut);
  s.Field("arcAngle", &Material::arcAngle);
}
