#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

class Image;

/// How a dialog opens and closes: a dark backdrop fades and a panel scales. Either may be missing.
class DialogActionComponent : public Component {
 public:
  static void Describe(Schema<DialogActionComponent>& s);

  void DialogIn();
  /// Blocks all touches until the animation has ended, then runs `cb` once.
  void DialogOut(Action cb);
  /// Stops both animations where they are, without their end actions.
  void ClearAnimation();

  void OnStart() override;
  void OnDestroy() override { ClearAnimation(); }

 private:
  void LiftBlock();

  Ref<Image> mMaskImage;
  Ref<Node> mActionNode;
  Tween mFadeAnim;
  Tween mScaleAnim;
  bool mIsClosing = false;
  /// The busy overlay is up for this dialog's closing.
  bool mIsBlocking = false;
};
