#pragma once

#include "guide/GuideCtrl.h"

/// Tutorial steps that point at something in the courtyard. They wait while a page or a dialog covers it, or is
/// about to.
class CourtyardGuideCtrl : public GuideCtrl {
 public:
  static void Describe(Schema<CourtyardGuideCtrl>& s) { s.Base<GuideCtrl>(); }

  void OnUpdate() override;
};
