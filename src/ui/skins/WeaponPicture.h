#pragma once

#include <cstdint>
#include <string>

#include "data/Constant.h"

/// The file name, without its extension, of the picture that the player painted for a recast weapon.
inline std::string WeaponPictureName(int64_t equipUID) { return std::to_string(equipUID) + "equip"; }

/// The same with its folder, as `EngineHelper::LoadTexture` takes it.
inline std::string WeaponPicturePath(int64_t equipUID) {
  return Constant::RecastingEquip2PngPath + WeaponPictureName(equipUID);
}
