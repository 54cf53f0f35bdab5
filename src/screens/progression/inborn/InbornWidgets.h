#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Image;
class Text;
struct Static_NeigongTalent_t;

/// 0 for a talent that is not learned.
int InbornLevelOf(int talentID);
/// The sum over all talents, which is what opens the layers.
int TotalInbornLevel();

/// A talent's icon in its frame, with its name and its level bar.
class InbornFace : public Component {
 public:
  static void Describe(Schema<InbornFace>& s);

  /// `frame` is the number of the frame's picture.
  void Show(const Static_NeigongTalent_t& talent, int frame);

 private:
  Ref<Image> mInbornBG;
  Ref<Image> mInbornIcon;
  Ref<Text> mInbornName;
  Ref<Image> mLevelFillAmount;
  Ref<Text> mLevelNum;
  /// The bar at the maximum, then below it.
  std::vector<SpritePtr> mLevelSprite;
};

/// A talent to choose from a layer.
class InbornItem : public Component {
 public:
  static void Describe(Schema<InbornItem>& s);

  /// `id` must have a row.
  void Init(int id, std::function<void(int)> callClick);
  void LevelUpUpDate();
  void SetLight(bool isLight) { mLight->SetActive(isLight); }
  void ButtonClick();

  int mInbronID = 0;

 private:
  Ref<InbornFace> mFace;
  Ref<Node> mLight;
  Ref<Node> mMask;
  std::function<void(int)> mCallBack;
};

/// The talents that open at the same total level.
class InbornLayer : public Component {
 public:
  static void Describe(Schema<InbornLayer>& s);

  /// Makes an item for each id and returns them.
  std::vector<Ref<InbornItem>> Init(const std::vector<int>& datas, const std::function<void(int)>& callBack);
  void UpdateInit();

 private:
  /// Its parent is the lock label.
  Ref<Text> mInbornText;
  Ref<InbornItem> mInbornTemplate;
  Ref<Node> mTemplateParent;
  int mLockDrop = 0;
};
