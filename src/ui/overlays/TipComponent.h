#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/overlays/RisingStack.h"

class Text;

/// The rising toasts and the one centred tip.
class TipComponent : public Component {
 public:
  static inline Ref<TipComponent> Instance;
  static void Describe(Schema<TipComponent>& s);

  void AddTip(const std::string& content);
  /// Replaces the tip that is showing.
  void ShowTip(const std::string& content);

  void OnCreate() override { Instance = this; }
  void OnUpdate() override;

 private:
  /// Its child "TextTip" carries the text.
  Ref<Node> mTipTemplate;
  RisingStack mTipTemplateObjects;
  Ref<Text> mTip;
  Ref<Node> mShownTip;
};
