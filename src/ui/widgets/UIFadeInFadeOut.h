#pragma once

#include "engine/core/Component.h"

class Group;

/// Fades its node in and out. It starts by fading out once.
class UIFadeInFadeOut : public Component {
 public:
  static void Describe(Schema<UIFadeInFadeOut>& s);

  void ShowByFade(Action cb = {}) { Begin(true, std::move(cb)); }
  /// The node is switched off after the callback.
  void HideByFade(Action cb = {}) { Begin(false, std::move(cb)); }

  void OnStart() override { HideByFade(); }
  void OnFixedUpdate() override;

 private:
  void Begin(bool show, Action cb);

  float targetAlpha = 0;
  float alphaSpeed = 2;
  Ref<Group> canvasGroup;
  Action callBack;
  bool isUpdate = false;
};
