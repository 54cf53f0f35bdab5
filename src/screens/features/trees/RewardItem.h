#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "ui/MessageManager.h"

class Image;
class Text;

/// The lantern of one tree level. It is lit once the level is taken; its glow pulses while the level grows and flares
/// when it is collected.
class RewardItem : public Component, public IMessageHandler {
 public:
  static void Describe(Schema<RewardItem>& s);

  void OnCreate() override;
  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void Init(int levelID);
  /// Opens the level's board.
  void ButtonClick();

 private:
  void SetLit(bool isLit);
  void Pulse();
  void Flare();

  Ref<Image> mType;
  Ref<Text> mDescribe;
  Ref<Text> mNum;
  Ref<Text> mLevel;
  Ref<Text> mLevel2;
  Ref<Image> mIcon;
  Ref<Image> mLight;
  /// Unlit and lit.
  std::vector<SpritePtr> sprites;
  int mLevelID = 0;
  Tween mSeq;
};
