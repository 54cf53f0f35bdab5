#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Camera;
class Image;

/// Writes what a camera sees as the picture file of a recast weapon.
class RecastingSavePng : public Component {
 public:
  /// The file is this many times smaller than the surface, in each direction.
  static constexpr int kReduction = 3;

  static void Describe(Schema<RecastingSavePng>& s);

  /// Saves at the end of this frame and then calls back, also after a failure, which the player is told of. While a
  /// save is under way another one is ignored.
  void Save2Png(std::string fileName, Action callBack);

  void OnLateUpdate() override;

 private:
  /// Throws when the file cannot be written.
  void Write() const;

  Ref<Camera> mSource;
  bool isSaving = false;
  std::string mFileName;
  Action mCallBack;
};

/// The surface that the player paints on. Its camera sees the bare weapon, the strokes and the weapon's ink lines over
/// them, so that the saved picture can stand in for the whole weapon.
class RecastingEquipManager : public Component {
 public:
  static inline Ref<RecastingEquipManager> Instance;
  static void Describe(Schema<RecastingEquipManager>& s);

  void SetWeaponType(WeaponType type);
  /// Lays the surface, and the camera's view, over the drawing area of a weapon that is centred on the screen.
  void SetDrawSize(const Node& area);
  void HideDrawObj() { mDrawAllObj->SetActive(false); }
  /// Pays for the recast, saves the picture and calls back. Tells whether the recast was accepted.
  bool CastingEquipemnt(int64_t equipUID, Action callBack);

  void OnCreate() override;

  /// Whether the pointer paints.
  bool mIsDraw = false;
  /// The paint of the next stroke.
  int SelectMaterial = 0;

 private:
  Ref<RecastingSavePng> mSavePngCtrl;
  Ref<Camera> mLineCamera;
  Ref<Node> mDrawAllObj;
  Ref<Image> mSurfacePicture;
  /// In pixels: the size of the drawing areas.
  Vec2 mSurfaceSize;
  /// By weapon type, from the sword: what lies below and above the strokes.
  std::vector<Ref<Node>> mBlanks;
  Vec2 mCameraBase;
};
