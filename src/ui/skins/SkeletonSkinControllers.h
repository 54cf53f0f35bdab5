#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Motion.h"
#include "ui/MessageManager.h"

class Skeleton;

/// Dresses the skeleton on its node in a weapon: an ordinary piece by the skin named after its icon, a recast one by
/// the picture that the player painted. It follows the worn weapon by itself.
class WeaponSkinController : public Component, public IMessageHandler {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  /// `roleID` names the skin configuration. A piece that the player does not own changes nothing.
  void InitEquipSkin(const std::string& roleID, int64_t equipUID);
  void InitEquipSkin(const std::string& skinName);
  /// Reads the piece's painted picture and then wears it.
  Routine LoadTexture(std::string roleID, int64_t equipUID);
  /// Wears `sprite` on the hero's weapon attachments; without one they show their template pictures.
  void EquipSkin(const std::string& roleID, const SpritePtr& sprite);
  void RefreshSkeletonAttachments();
  /// Folds the default skin and the custom one into a single skin. Their pictures need no atlas of their own, since the
  /// renderer packs all that it draws into one texture.
  void OptimizeSkin();

 protected:
  virtual const char* CustomSkinName() const { return "newSkin"; }
  virtual void OnSkinEquipped() {}

 private:
  Ref<Skeleton> mSkeleton;
  /// Built by the last dressing with a picture.
  SkinPtr customSkin;
  RoutineHandle mPictureLoad;
  /// Starts the load of a picture that is not on yet; a hidden model catches up when it is shown.
  Action mPendingLoad;
};

/// On the hero of the home screen.
class SkeletonSkinController : public WeaponSkinController {
 protected:
  void OnSkinEquipped() override { Log::Warning("完成切换"); }
};

/// On the hero of the battle, whose skeleton an animator drives.
class SkeletonSkinAnimatorController : public WeaponSkinController {};

/// On a hero in a dialog.
class SkeletonSkinUIController : public WeaponSkinController {
 protected:
  const char* CustomSkinName() const override { return "custom skin"; }
};
