#pragma once

#include <span>

#include "engine/motion/Motion.h"

/// Builds a `Motion` from statements. Names and pictures are resolved last, so that a text can take over another and
/// then change its parts.
class MotionReader {
 public:
  void ReadFile(const std::string& path);
  void Read(std::string_view text, const std::string& source);
  MotionPtr Finish();

 private:
  using Words = std::span<const std::string_view>;

  struct SlotPicture {
    std::string slot;
    std::string picture;
  };
  struct SkinSource {
    std::string name;
    std::vector<SlotPicture> pictures;
  };

  void ReadStatement(Words words);
  void ReadClip(Words words);
  void ReopenClip(std::string_view name);
  void ReadCurve(Words words);
  void ReadEvent(Words words);
  void ReadRule(MotionRule::Kind kind, Words words);
  void ReadBone(Words words);
  void ReadSlot(Words words);
  void ReadSkin(Words words);
  MotionClip& OpenClip();

  void CheckStates() const;
  void ResolveCurve(MotionCurve& curve, Skin& defaultSkin) const;
  void ResolveSkins(std::shared_ptr<Skin> defaultSkin);
  int SlotIndex(std::string_view name) const;
  int BoneIndex(std::string_view name) const;
  SpritePtr FindPicture(std::string_view name) const;

  Motion mMotion;
  std::string mSource;
  std::string mPrefix;
  std::string mStart;
  std::vector<SkinSource> mSkins;
  /// The pictures of the setup pose, by slot.
  std::vector<std::string> mSlotPictures;
  std::vector<std::string> mOpenFiles;
  int mClip = -1;
  Ease mClipEase = Ease::Linear;
};
