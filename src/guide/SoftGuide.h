#pragma once

#include <vector>

#include "ui/CustomBehaviour.h"

class GuideHand;

/// A hint that blocks nothing: a paw taps over a place until the player next lifts a finger.
struct UnforceGuideItem {
  static void Describe(Schema<UnforceGuideItem>& s);

  Ref<Node> mPositionObj;
};

/// Offers the hints of its scene to the guide manager every two seconds.
class UnforceGuideCtrl : public CustomBehaviour {
 public:
  static void Describe(Schema<UnforceGuideCtrl>& s);
  void OnStart() override;

 private:
  void Poll() const;

  std::vector<UnforceGuideItem> mList;
};

/// Shows one hint at a time; its node is active only meanwhile.
class GuideUnforceNode : public Component {
 public:
  static void Describe(Schema<GuideUnforceNode>& s);

  void Init(const UnforceGuideItem& hint);
  void StopGuide();

  void OnUpdate() override;

 private:
  Ref<GuideHand> mHand;
};
