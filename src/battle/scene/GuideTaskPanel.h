#pragma once

#include <string>

#include "engine/core/Component.h"

class Image;
class Text;
struct Static_GuideTask_t;

/// The current task of the battle screen, with its progress.
class GuideTaskPanel : public Component {
 public:
  static void Describe(Schema<GuideTaskPanel>& s);
  /// The task's description with its number filled in.
  static std::string Title(const Static_GuideTask_t& task);

  /// Also shows or hides the panel.
  void RefreshGuideTaskPaint();

 private:
  Ref<Text> mTextTitle;
  Ref<Text> mTextValue;
  Ref<Image> mImageValue;
};
