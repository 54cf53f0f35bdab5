/*
 * Tells what a player could see and tap at this moment. `FindVisible` walks a refreshed draw list
 * and keeps each widget of the wanted type with the part of its rectangle that shows; texts,
 * pictures and buttons all build on it. For buttons, `Aim` then asks `PointerEvents` where a tap
 * would really arrive. The results point at live widgets, so they should be used before the game
 * steps on.
 */
#include "tools/drive/ScreenReader.h"

#include "engine/render/DrawList.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Text.h"
#include "ui/DialogManager.h"

namespace ScreenReader {
namespace {

constexpr float kFaintestVisible = 0.01f;
/// Where a tap is tried, as shares of a button's rectangle: its middle first.
const Vec2 kTapPlaces[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}};

// Rectangles that do not meet give a negative size, not an empty one: 0 to 10 and 20 to 30 give 20
// to 10. Callers must test for a size above zero.
Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

template <class Widget>
std::vector<std::pair<Widget*, Rect>> FindVisible() {
  std::vector<std::pair<Widget*, Rect>> visible;
  for (const DrawList::Item& item : DrawList::Instance->Refresh()) {
    auto* widget = dynamic_cast<Widget*>(item.visual);
    // The two opacities multiply, so 0.5 and 0.01 give 0.005, which counts as invisible. Without a
    // drawable the state's alone decides.
    const float alpha = item.state->alpha * (item.drawable ? item.drawable->color.a : 1);
    if (!widget || !widget->IsActiveAndEnabled() || alpha < kFaintestVisible) continue;
    Rect rect = Overlap(PointerEvents::ScreenRect(*widget->GetNode()), {Vec2(0), kVirtualScreen});
    if (item.state->onScreen && item.state->clip) rect = Overlap(rect, *item.state->clip);
    if (rect.Width() > 0 && rect.Height() > 0) visible.emplace_back(widget, rect);
  }
  return visible;
}

void Aim(VisibleButton& target) {
  for (const Vec2& place : kTapPlaces) {
    const Vec2 point = target.rect.min + target.rect.Size() * place;
    // The click must arrive at the button's own node; the first place where it does becomes the
    // tap point.
    if (PointerEvents::ClickTarget(point) == target.button->GetNode()) {
      target.tapPoint = point;
      return;
    }
  }
  // No place worked, so whatever lies on top at the middle is named as the cover.
  const Node* cover = PointerEvents::TopHit(target.rect.Center());
  target.cover = cover ? cover->Path() : "a group that takes no taps";
}

std::vector<VisibleButton> ButtonsWhere(const std::function<bool(const VisibleButton&)>& wanted) {
  std::vector<VisibleButton> buttons;
  for (const auto& [button, rect] : FindVisible<Button>()) {
    // `wanted` sees the button before `Aim` has run, so it cannot judge by `tapPoint`; in return,
    // only wanted buttons cost hit tests.
    if (wanted({button, rect})) Aim(buttons.emplace_back(button, rect));
  }
  return buttons;
}

}  // namespace

bool VisibleButton::IsCalled(const std::string& name) const {
  const auto binds = [&](const Binding& binding) { return binding.argument.value_or(binding.action) == name; };
  if (button->GetNode()->name == name || std::ranges::any_of(button->click.bindings, binds)) return true;
  return std::ranges::any_of(button->GetNode()->GetComponentsInChildren<Text>(), [&](Text* label) {
    // The text of a button nested inside this one belongs to the inner button and does not name
    // the outer.
    return label->IsActiveAndEnabled() && label->GetComponentInParent<Button>() == button && label->PlainText() == name;
  });
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const auto& [label, rect] : FindVisible<Text>()) {
    if (!label->text.empty()) texts.push_back(label->PlainText());
  }
  return texts;
}

std::vector<std::string> Pictures() {
  std::vector<std::string> pictures;
  for (const auto& [image, rect] : FindVisible<Image>()) {
    if (const SpritePtr& shown = image->ShownPicture()) pictures.push_back(shown->name);
  }
  return pictures;
}

std::vector<VisibleButton> Buttons() {
  return ButtonsWhere([](const VisibleButton&) { return true; });
}

std::vector<VisibleButton> FrontButtons() {
  constexpr int kMostCoveredInARow = 6;
  std::vector<VisibleButton> buttons;
  const auto visible = FindVisible<Button>();
  int covered = 0;
  // Goes from the last drawn to the first and gives up after six covered buttons in a row, as
  // under a dialog; one that can be tapped sets the count back to 0.
  for (auto next = visible.rbegin(); next != visible.rend() && covered < kMostCoveredInARow; ++next) {
    VisibleButton candidate{next->first, next->second};
    Aim(candidate);
    covered = candidate.tapPoint ? 0 : covered + 1;
    if (candidate.tapPoint) buttons.push_back(candidate);
  }
  return buttons;
}

std::optional<VisibleButton> FindButton(const std::string& name, int ordinal) {
  std::vector<VisibleButton> named = ButtonsWhere([&](const VisibleButton& button) { return button.IsCalled(name); });
  // Without an ordinal the last drawn wins even if covered, so the caller can tell what covers it.
  // Ordinals count from 1 among the tappable ones: of three with the middle one covered, 2 gives
  // the third and 3 gives nothing.
  if (ordinal <= 0) return named.empty() ? std::nullopt : std::optional(named.back());
  std::erase_if(named, [](const VisibleButton& button) { return !button.tapPoint; });
  return ordinal > Count(named) ? std::nullopt : std::optional(named[ordinal - 1]);
}

std::vector<std::string> Dialogs() {
  return DialogManager::Instance ? DialogManager::Instance->OpenDialogs() : std::vector<std::string>();
}

void ReportFaultyTexts() {
  for (const auto& [label, rect] : FindVisible<Text>()) {
    // Only logs, so one pass reports every faulty label, and a label can be reported for both
    // faults.
    if (label->Overflows()) Log::Error("text overflows {}: \"{}\"", label->GetNode()->Path(), label->PlainText());
    if (const std::string missing = label->MissingCharacters(); !missing.empty()) {
      Log::Error("the font lacks \"{}\" in {}", missing, label->GetNode()->Path());
    }
  }
}

}  // namespace ScreenReader
