#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "ui/overlays/RisingStack.h"

/// The icons that fly to a counter after a gain, and the rising gain numbers. One in each scene that shows gains.
class ShowRewardComponent : public Component {
 public:
  static inline Ref<ShowRewardComponent> Instance;
  static void Describe(Schema<ShowRewardComponent>& s);

  /// The larger the count, the more icons.
  void ShowGoldGet(int64_t count = 0) { Scatter(mGoldImage, mGoldDefaultEndPosition, count); }
  void ShowDiamondGet(int64_t count = 0) { Scatter(mDiamondImage, mDiamondDefaultEndPosition, count); }
  void ShowTreasureGet(int64_t count) { Scatter(mTreasureImage, mTreasureDefaultEndPosition, count); }
  void ShowGetTreasureNumber(int64_t count) { ShowGetNumber(mTreasureSprite, count); }
  void ShowGetNumber(const SpritePtr& sprite, int64_t count);

  void OnStart() override { Instance = this; }
  void OnUpdate() override { mRewardNumberObjects.Rise(*mRewardNumberTemplate); }

 private:
  void Scatter(Node* icon, Node* landing, int64_t count);
  Routine Fly(Ref<Node> original, Ref<Node> landing, float delay);

  Ref<Node> mGoldImage;
  Ref<Node> mDiamondImage;
  Ref<Node> mTreasureImage;
  SpritePtr mTreasureSprite;
  /// The counters. A scene without one shows no icons for that currency.
  Ref<Node> mGoldDefaultEndPosition;
  Ref<Node> mDiamondDefaultEndPosition;
  Ref<Node> mTreasureDefaultEndPosition;
  /// It has an image "PropsIcon" with a text "Count".
  Ref<Node> mRewardNumberTemplate;
  RisingStack mRewardNumberObjects;
};
