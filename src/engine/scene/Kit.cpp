/*
 * Resolves the shorthand of a layout into plain elements. Apply copies a file's root, merges the
 * using element into it and expands the result, which leads back to Apply for a kit tag or Use
 * inside. The stack of open layouts stops endless nesting, and lets a kit file write its own tag
 * for the plain component. The content of a using element is expanded where it is written, before
 * it moves into the slots of the other layout.
 */
#include "engine/scene/Kit.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Parse.h"
#include "engine/scene/Resources.h"

namespace {

constexpr std::string_view kExtension = ".xml";
constexpr std::string_view kParameterPrefix = "param.";

using Values = std::map<std::string, Element::Attribute>;

std::string LastSegment(const std::string& path) { return std::filesystem::path(path).stem().string(); }

/// Tells whether anything was replaced. A value that is passed on whole is blamed on the place it came from.
bool Substitute(std::string& text, std::string& place, const Values& values) {
  bool replaced = false;
  for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    const auto found = values.find(text.substr(open + 1, close - open - 1));
    if (close == std::string::npos || found == values.end()) {
      // Unknown names stay as written, so that {i} survives the pass for parameters until its
      // repeat is expanded.
      ++open;
      continue;
    }
    if (open == 0 && close + 1 == text.size()) place = found->second.place;
    text.replace(open, close - open + 1, found->second.value);
    // Skips the inserted value, or a value that contains its own name in braces would be replaced
    // for ever.
    open += found->second.value.size();
    replaced = true;
  }
  return replaced;
}

void Substitute(Element& element, const Values& values) {
  std::vector<Element::Attribute> kept;
  for (Element::Attribute& attribute : element.attributes) {
    // An attribute emptied by a replacement is dropped, so that a style can still set it. An "if"
    // is kept, since without it the condition would hold.
    const bool cameOutEmpty = Substitute(attribute.value, attribute.place, values) && attribute.value.empty();
    if (!cameOutEmpty || attribute.name == "if") kept.push_back(std::move(attribute));
  }
  element.attributes = std::move(kept);
  Substitute(element.text, element.place, values);
  for (Element& child : element.children) Substitute(child, values);
}

bool TakeCondition(Element& element) {
  const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
  const bool wanted = !element.Find("if") || holds(element.Take("if"));
  return !holds(element.Take("unless")) && wanted;
}

/// Moves the declared parameters out of the layout's root, and their given values out of the using element.
Values TakeParameters(Element& root, Element& use) {
  Values values;
  for (const Element::Attribute& declared : std::vector(root.attributes)) {
    if (!declared.name.starts_with(kParameterPrefix)) continue;
    const std::string name = declared.name.substr(kParameterPrefix.size());
    values[name] = use.Find(name) ? *use.Find(name) : declared;
    use.Take(name);
    root.Take(declared.name);
  }
  return values;
}

void FillSlots(Element& parent, std::vector<Element>& content) {
  std::vector<Element> children;
  for (Element& child : parent.children) {
    if (child.tag != "Slot") {
      FillSlots(child, content);
      children.push_back(std::move(child));
      continue;
    }
    std::vector<Element> others;
    // Content goes to the first slot whose name equals its slot attribute; both are empty for the
    // default slot. What fits nowhere is left in content, and Apply appends it to the root.
    for (Element& given : content) {
      const bool fits = !given.IsField() && given.Get("slot") == child.Get("name");
      if (fits) given.Take("slot");
      // A slot with a slot attribute of its own hands the content on to that slot of the kit tag
      // around it.
      if (fits && child.Find("slot")) given.Set(*child.Find("slot"));
      (fits ? children : others).push_back(std::move(given));
    }
    content = std::move(others);
  }
  parent.children = std::move(children);
}

}  // namespace

Kit::Kit() {
  for (const std::string& file : Resources::ListFiles("Kit", kExtension)) {
    if (LastSegment(file) == "styles") {
      for (Element& style : Element::Read(file).children) {
        // A style without a name is stored under the empty one, which ApplyStyles uses as the
        // default of the tag.
        const std::pair key(style.tag, style.Take("style"));
        if (!mStyles.emplace(key, style).second) throw ContentError(style.place + ": this style already exists");
      }
    } else if (!mPathsByTag.emplace(LastSegment(file), file.substr(0, file.size() - kExtension.size())).second) {
      throw ContentError(file + ":1: the kit already has a tag of this name");
    }
  }
}

Element Kit::Expand(const std::string& path) {
  // An expansion that threw has left its layouts on the stack.
  mOpen.clear();
  Element root = Apply(path, {});
  root.Set({"name", LastSegment(path), root.place});
  return root;
}

const Element& Kit::Source(const std::string& path) {
  const auto found = mSources.find(path);
  if (found != mSources.end()) return found->second;
  return mSources[path] = Element::Read(path + std::string(kExtension));
}

void Kit::ExpandChildren(Element& element) {
  for (Element& child : std::exchange(element.children, {})) {
    // Copies the place, because the child has been moved away by the time an error needs it.
    AtPlace(std::string(child.place), [&] { ExpandInto(std::move(child), element.children); });
  }
}

void Kit::ExpandInto(Element element, std::vector<Element>& siblings) {
  // Content was expanded in the layout that wrote it, and must not be styled again inside the one
  // it was moved into.
  if (element.expanded) {
    siblings.push_back(std::move(element));
    return;
  }
  // Comes before the condition, so that each copy can decide by its own number. A repeat of 3
  // gives {i} the values 0, 1, 2 and {n} the values 1, 2, 3; zero or less gives no element.
  if (element.Find("repeat")) {
    const int count = Parse::Int(element.Take("repeat"));
    for (int i = 0; i < count; ++i) {
      Element copy = element;
      Substitute(copy, {{"i", {"i", std::to_string(i), copy.place}}, {"n", {"n", std::to_string(i + 1), copy.place}}});
      ExpandInto(std::move(copy), siblings);
    }
    return;
  }
  if (!TakeCondition(element)) return;
  if (element.IsField()) {
    siblings.push_back(std::move(element));
    return;
  }
  ApplyStyles(element);
  ExpandChildren(element);
  const std::string path = TakeLayoutPath(element);
  element.expanded = true;
  siblings.push_back(path.empty() ? std::move(element) : Apply(path, std::move(element)));
}

void Kit::ApplyStyles(Element& element) const {
  const auto kitFile = mPathsByTag.find(element.tag);
  if (kitFile != mPathsByTag.end() && kitFile->second == mOpen.back()) return;  // Styled where it was used.

  const std::string names = element.Take("style");
  std::vector<std::string_view> styles = Parse::Split(names);
  // For the styles "big red" the element's own attributes win over red, red over big, and big over
  // the unnamed style.
  styles.insert(styles.begin(), "");
  // From the last to the first, as what is already there wins.
  for (auto name = styles.rbegin(); name != styles.rend(); ++name) {
    const auto style = mStyles.find({element.tag, std::string(*name)});
    if (style == mStyles.end()) {
      if (name->empty()) continue;
      throw std::runtime_error(fmt::format("{} has no style {}", element.tag, *name));
    }
    for (const Element::Attribute& attribute : style->second.attributes) {
      if (!element.Find(attribute.name)) element.Set(attribute);
    }
  }
}

std::string Kit::TakeLayoutPath(Element& element) const {
  if (element.tag == "Use") {
    if (element.Get("layout").empty()) throw std::runtime_error("Use needs a layout");
    return element.Take("layout");
  }
  const auto found = mPathsByTag.find(element.tag);
  return found == mPathsByTag.end() || found->second == mOpen.back() ? std::string() : found->second;
}

Element Kit::Apply(const std::string& path, Element use) {
  if (std::ranges::count(mOpen, path)) throw std::runtime_error(path + " contains itself");
  Element root = Source(path);
  root.Take("fragment");
  Substitute(root, TakeParameters(root, use));
  // A name on the using element, set in the loop below, beats its first id, which beats the root's
  // own name and at last the file's.
  if (const std::string ids = use.Get("id"); !Parse::Trim(ids).empty()) {
    root.Set({"name", std::string(Parse::Split(ids).front()), use.place});
  } else if (!root.Find("name")) {
    root.Set({"name", LastSegment(path), root.place});
  }
  for (Element::Attribute& attribute : use.attributes) {
    // Classes and ids add up, the root's first. Other attributes of the using element replace
    // those of the root.
    const bool adds = attribute.name == "is" || attribute.name == "id";
    if (adds && root.Find(attribute.name)) attribute.value = root.Get(attribute.name) + " " + attribute.value;
    root.Set(std::move(attribute));
  }
  if (!use.place.empty()) root.place = use.place;
  FillSlots(root, use.children);
  std::ranges::move(use.children, std::back_inserter(root.children));

  mOpen.push_back(path);
  // The root goes in as a child, since it may itself be a kit tag. A condition or repeat on it can
  // leave none or several, which is refused below.
  Element holder{.children = {std::move(root)}};
  ExpandChildren(holder);
  mOpen.pop_back();
  if (holder.children.size() != 1) throw std::runtime_error(path + " must have exactly one root");
  return std::move(holder.children.front());
}
