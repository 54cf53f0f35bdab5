/*
 * Copies log lines to a text widget in debug builds. A listener added at creation hands each line
 * to Note, which rebuilds the whole text from the lines it keeps. Other builds hide the button and
 * add no listener.
 */
#include "ui/overlays/DebugInfo.h"

#include "engine/platform/Application.h"
#include "engine/widgets/Text.h"

void DebugInfo::Describe(Schema<DebugInfo>& s) {
  s.Field("mOpenButton", &DebugInfo::mOpenButton);
  s.Field("mViewer", &DebugInfo::mViewer);
  s.Field("mLines", &DebugInfo::mLines);
  s.Action("ShowLogViewer", &DebugInfo::ShowLogViewer);
}

void DebugInfo::OnCreate() {
  mOpenButton->SetActive(Application::IsDebugBuild());
  if (Application::IsDebugBuild())
    mListener = Log::AddListener([this](Log::Level, std::string_view line) { Note(line); });
}

// The listener captures `this`, so it must not outlive the component.
void DebugInfo::OnDestroy() { Log::RemoveListener(mListener); }

void DebugInfo::ShowLogViewer() {
  if (Application::IsDebugBuild()) mViewer->SetActive(true);
}

void DebugInfo::Note(std::string_view line) {
  constexpr size_t kLinesKept = 40;
  mLatest.emplace_back(line);
  // Each call adds one line, so dropping one is enough: the 41st pushes out the first.
  if (mLatest.size() > kLinesKept) mLatest.pop_front();
  mLines->text.clear();
  for (const std::string& kept : mLatest) mLines->text += kept + "\n";
}
