#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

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
  /// Pushes the older toasts up until the newest has room.
  void SetTipOffPosition();

  /// Its child "TextTip" carries the text.
  Ref<Node> mTipTemplate;
  /// The oldest first.
  std::vector<Ref<Node>> mTipTemplateObjects;
  Ref<Text> mTip;
  Ref<Node> mShownTip;
};
