#pragma once

#include <deque>
#include <string>

#include "ui/CustomBehaviour.h"

class Text;

/// The on-screen log of debug builds: a corner button opens the latest lines.
class DebugInfo : public CustomBehaviour {
 public:
  static void Describe(Schema<DebugInfo>& s);

  /// Does nothing outside a debug build.
  void ShowLogViewer();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Note(std::string_view line);

  Ref<Node> mOpenButton;
  Ref<Node> mViewer;
  Ref<Text> mLines;
  std::deque<std::string> mLatest;
  int mListener = 0;
};
