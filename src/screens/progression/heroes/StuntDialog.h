#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "ui/BaseDialog.h"

class Group;
class Image;
class Text;

/// The special skill "id" of the hero "roleID", with a paw that traces the shape to draw. The layout starts one of the
/// paw's two movements once the dialog stands still.
class StuntDialog : public BaseDialog {
 public:
  static void Describe(Schema<StuntDialog>& s);

  /// Round and round the first three elements of `mPosTran`, fading in and out.
  void Move();
  /// Round and round the skill's own path.
  void MovePosition();
  void OnStart() override;

 private:
  /// The children of the element of `mPosTran` that is named after the skill.
  std::vector<Vec2> GetVector3() const;
  void LoopOverCorners();

  Ref<Text> mStuntTxt;
  Ref<Text> mStuntDesTxt;
  Ref<Image> mStuntNameImg;
  Ref<Image> mContentImg;
  Ref<Group> mHandTran;
  std::vector<Ref<Node>> mPosTran;

  std::string mStuntId;
  Tween mSequence;
};
