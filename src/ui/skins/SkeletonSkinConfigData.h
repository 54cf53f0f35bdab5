#pragma once

#include <vector>

#include "engine/core/Schema.h"
#include "engine/motion/Motion.h"
#include "model/save/CustomSerializedAsset.h"

/// An attachment that shows the weapon.
struct SkeletonEquipHook {
  static void Describe(Schema<SkeletonEquipHook>& s) {
    s.Field("templateSkin", &SkeletonEquipHook::templateSkin);
    s.Field("slot", &SkeletonEquipHook::slot);
    s.Field("templateAttachment", &SkeletonEquipHook::templateAttachment);
  }

  std::string templateSkin;
  std::string slot;
  std::string templateAttachment;
};

/// "Data/RoleSkin/" + hero id: which attachments of the hero's rig a painted weapon replaces.
struct SkeletonSkinConfigData : CustomSerializedAsset {
  static void Describe(Schema<SkeletonSkinConfigData>& s) {
    s.Base<CustomSerializedAsset>();
    s.Field("skeletonDataAsset", &SkeletonSkinConfigData::skeletonDataAsset);
    s.Field("equippables", &SkeletonSkinConfigData::equippables);
  }

  MotionPtr skeletonDataAsset;
  std::vector<SkeletonEquipHook> equippables;
};
