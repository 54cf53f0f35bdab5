/*
 * Rewrites a picture from a sheet as SVG text with its references resolved. An Expander copies the
 * picture's nodes into a fresh document, puts copies in place of uses and variants, fills in
 * parameters and gathers styles and definitions on the way. Copy is the recursive centre:
 * CopyElement calls it for children and, through CopyReferenced and CopyTarget, for shapes
 * referred to. Parameters travel down by value where a shape changes them, so its siblings are not
 * affected; the document, style, ids and depth belong to the whole expansion. PictureAttribute
 * stands apart and looks up single attributes with inheritance.
 */
#include "tools/bake/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "tools/bake/Parameters.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 100;

/// Attributes that describe a picture or a reference, and mean nothing on the <g> that replaces it.
const std::set<std::string_view> kSheetAttributes = {"folder", "viewBox", "scale", "resolution", "pivot", "slice",
                                                     "of",     "href",    "x",     "y",          "width", "height"};

class Expander {
 public:
  explicit Expander(SheetLibrary& library) : mLibrary(library) {}

  std::string Expand(const Shape& picture) {
    // Created first to lead the document, but filled last, since copying may bring in the styles
    // of more sheets.
    pugi::xml_node style = mDocument.append_child("style");
    mDefinitions = mDocument.append_child("defs");

    Parameters parameters;
    for (const Sheet* sheet : mLibrary.Shared()) Enter(*sheet, parameters);
    Enter(*picture.sheet, parameters);
    CopyTarget(picture, mDocument, parameters);
    style.text() = mStyle.c_str();

    std::ostringstream text;
    mDocument.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
  }

 private:
  /// Brings in the fallbacks and the style of a sheet that the drawing takes something from.
  void Enter(const Sheet& sheet, Parameters& parameters) {
    // Fallbacks are added on every entry, as they go into the caller's parameters; the style is
    // taken once. Marking the sheet before its style is linked stops an endless return to it.
    parameters.AddFallbacks(sheet.document.child("svg").attribute("with").value());
    if (!mStyledSheets.insert(&sheet).second) return;
    const std::string style = LinkDefinitions(sheet, parameters.Apply(sheet.style), parameters);
    mStyle += style;
  }

  /// Copies a shape that is referred to. A picture takes the looks of the groups around it along.
  void CopyTarget(const Shape& shape, pugi::xml_node parent, Parameters parameters) {
    if (shape.Is("symbol") || shape.Is("variant")) {
      for (pugi::xml_node group = shape.node.parent(); group.parent(); group = group.parent()) {
        if (group.name() == std::string_view("group")) parameters.AddFallbacks(group.attribute("with").value());
      }
      parent = CopyGroups({shape.sheet, shape.node.parent()}, parent, parameters);
    }
    Copy(shape, parent, parameters);
  }

  pugi::xml_node CopyGroups(const Shape& group, pugi::xml_node parent, const Parameters& parameters) {
    // The document node has no parent and ends the climb, so the outermost element is copied first
    // and the others nest inside it.
    if (!group.node.parent()) return parent;
    pugi::xml_node copy = CopyGroups({group.sheet, group.node.parent()}, parent, parameters).append_child("g");
    CopyAttributes(group, copy, parameters, true);
    return copy;
  }

  pugi::xml_node Copy(const Shape& shape, pugi::xml_node parent, const Parameters& parameters) {
    try {
      // Ordinary nesting counts too, not just references. The count is not lowered on a throw, as
      // a failure ends the whole expansion.
      if (++mDepth > kDeepestNesting) throw std::runtime_error("a shape uses itself");
      const pugi::xml_node copy = shape.node.type() == pugi::node_element ? CopyElement(shape, parent, parameters)
                                                                          : CopyText(shape, parent, parameters);
      --mDepth;
      return copy;
    } catch (const SourceError&) {
      // This error already names its place, so the message keeps the innermost shape.
      throw;
    } catch (const std::exception& error) {
      throw SourceError(fmt::format("{}: {}", shape.Where(), error.what()));
    }
  }

  static pugi::xml_node CopyText(const Shape& shape, pugi::xml_node parent, const Parameters& parameters) {
    pugi::xml_node copy = parent.append_child(pugi::node_pcdata);
    copy.set_value(parameters.Apply(shape.node.value()).c_str());
    return copy;
  }

  // A <use> turns into two groups: the outer keeps its attributes, the inner moves by x and y.
  // With x = 5 and scale(2), a point at 1 lands at (1 + 5) * 2 = 12. A variant copies its base
  // before its own children, which are therefore drawn on top.
  pugi::xml_node CopyElement(const Shape& shape, pugi::xml_node parent, Parameters parameters) {
    const bool isUse = shape.Is("use");
    const bool becomesGroup = isUse || shape.Is("symbol") || shape.Is("variant");
    if (isUse) {
      parameters.Override(shape.node.attribute("with").value());
    } else {
      parameters.AddDefaults(shape.node.attribute("with").value());
    }

    pugi::xml_node copy = parent.append_child(becomesGroup ? "g" : shape.node.name());
    CopyAttributes(shape, copy, parameters, becomesGroup);
    if (isUse) CopyReferenced(shape, "href", AppendOffset(shape, copy, parameters), parameters);
    if (shape.Is("variant")) CopyReferenced(shape, "of", copy, parameters);
    for (const pugi::xml_node child : shape.node.children()) Copy({shape.sheet, child}, copy, parameters);
    return copy;
  }

  static pugi::xml_node AppendOffset(const Shape& use, pugi::xml_node parent, const Parameters& parameters) {
    const std::string x = parameters.Apply(use.node.attribute("x").as_string("0"));
    const std::string y = parameters.Apply(use.node.attribute("y").as_string("0"));
    pugi::xml_node offset = parent.append_child("g");
    offset.append_attribute("transform") = fmt::format("translate({} {})", x, y).c_str();
    return offset;
  }

  void CopyReferenced(const Shape& from, const char* attribute, pugi::xml_node parent, Parameters parameters) {
    const Shape target = mLibrary.Find(*from.sheet, parameters.Apply(from.node.attribute(attribute).value()));
    if (target.sheet != from.sheet) Enter(*target.sheet, parameters);
    CopyTarget(target, parent, parameters);
  }

  void CopyAttributes(const Shape& shape, pugi::xml_node copy, const Parameters& parameters, bool becomesGroup) {
    for (const pugi::xml_attribute attribute : shape.node.attributes()) {
      const std::string_view name = attribute.name();
      // A shape may be copied several times, so its id is dropped; Define hands out new ones.
      if (name == "id" || name == "with" || (becomesGroup && kSheetAttributes.contains(name))) continue;
      if (copy.attribute(attribute.name())) {
        throw SourceError(fmt::format("{}: the attribute {} is given twice", shape.Where(), name));
      }
      const std::string value = parameters.Apply(attribute.value());
      const std::string linked =
          name == "href" ? Define(*shape.sheet, value, parameters) : LinkDefinitions(*shape.sheet, value, parameters);
      copy.append_attribute(attribute.name()) = linked.c_str();
    }
  }

  /// Points each "url(...)" in `text` at a copy of its target.
  std::string LinkDefinitions(const Sheet& sheet, std::string text, const Parameters& parameters) {
    constexpr std::string_view kOpening = "url(";
    for (size_t start = text.find(kOpening); start != std::string::npos; start = text.find(kOpening, start)) {
      // After the replacement the search goes on from here, past "url(", so it does not find the
      // same one again: "url(#glow)" becomes "url(#d0)".
      start += kOpening.size();
      const size_t length = text.find(')', start) - start;
      text.replace(start, length, Define(sheet, text.substr(start, length), parameters));
    }
    return text;
  }

  /// Copies a gradient, clip path or the like, once for each set of parameters, and returns the reference to the copy.
  std::string Define(const Sheet& sheet, const std::string& reference, const Parameters& parameters) {
    const Shape target = mLibrary.Find(sheet, reference);
    // The parameters are part of the key, so one gradient in two colours gets two copies, such as
    // d0 and d1. The id is entered before copying, so a definition that leads back to itself with
    // the same parameters finds it and stops.
    const auto [entry, isNew] = mIds.try_emplace({target.node, parameters}, fmt::format("d{}", mIds.size()));
    if (isNew) {
      pugi::xml_node copy = Copy(target, mDefinitions, parameters);
      copy.append_attribute("id") = entry->second.c_str();
      if (target.Is("clipPath")) FlattenGroups(copy);
    }
    return '#' + entry->second;
  }

  /// A clip path may not contain groups, so those that stand for a <use> hand their transform to their children.
  static void FlattenGroups(pugi::xml_node clipPath) {
    // Each child gets its group's transform in front of its own, as the left one applies
    // outermost. A child that is a group itself moves up and is flattened in a later round, so a
    // rect without a transform inside translate(5 0) ends with "translate(5 0) scale(1)".
    while (const pugi::xml_node group = clipPath.child("g")) {
      while (pugi::xml_node child = group.first_child()) {
        const std::string transform = group.attribute("transform").value() + std::string(" ") +
                                      child.attribute("transform").as_string("scale(1)");
        child.remove_attribute("transform");
        child.append_attribute("transform") = transform.c_str();
        clipPath.append_move(child);
      }
      clipPath.remove_child(group);
    }
  }

  SheetLibrary& mLibrary;
  pugi::xml_document mDocument;
  pugi::xml_node mDefinitions;
  std::string mStyle;
  std::set<const Sheet*> mStyledSheets;
  std::map<std::pair<pugi::xml_node, Parameters>, std::string> mIds;
  int mDepth = 0;
};

}  // namespace

std::string ExpandDrawing(SheetLibrary& library, const Shape& picture) { return Expander(library).Expand(picture); }

// Looks at the picture itself, then for a variant at its base, then at the elements around it up
// to the document. A base is searched together with its own groups, so these win over the
// variant's. The folder is not taken from a base. The result is empty if nothing is found.
std::string PictureAttribute(SheetLibrary& library, const Shape& picture, const char* name) {
  if (const pugi::xml_attribute own = picture.node.attribute(name)) return own.value();
  if (picture.Is("variant") && name != std::string_view("folder")) {
    const Shape base = library.Find(*picture.sheet, picture.node.attribute("of").value());
    const std::string inherited = base.Is("symbol") || base.Is("variant") ? PictureAttribute(library, base, name) : "";
    if (!inherited.empty()) return inherited;
  }
  const pugi::xml_node parent = picture.node.parent();
  return parent ? PictureAttribute(library, {picture.sheet, parent}, name) : "";
}

}  // namespace bake
