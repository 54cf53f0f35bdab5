#pragma once

#include "data/rules/HeroRules.h"
#include "ui/BaseDialog.h"

class Text;

/// The attribute sheet of the hero given as "AttributeDetails" (a `RoleInfoPtr`).
class AttributeDetailsDialog : public BaseDialog {
 public:
  static void Describe(Schema<AttributeDetailsDialog>& s);
  void OnStart() override;

 private:
  void ListOtherAttributes(const AttributeMap& parts);

  Ref<Text> mAttack;
  Ref<Text> mHp;
  Ref<Text> mEnery;
  Ref<Text> mEneryCost;
  Ref<Text> mEneryRecover;
  Ref<Text> mEneryMoveBack;
  Ref<Text> mEneryStart;
  /// A line with two texts: the name and the value.
  Ref<Node> mOtherAttribute;
  Ref<Node> mScrollRoot;
};
