#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Element.h"

/// The shorthand of layouts: kit tags, `Use`, styles, repeats and conditions.
class Kit {
 public:
  /// Indexes the folder "Kit".
  Kit();

  /// The layout `path` with all shorthand resolved, so that every element is one plain node or field.
  Element Expand(const std::string& path);

 private:
  const Element& Source(const std::string& path);
  void ExpandInto(Element element, std::vector<Element>& siblings);
  void ExpandChildren(Element& element);
  void ApplyStyles(Element& element) const;
  /// The layout that the element stands for, or an empty text for a plain one.
  std::string TakeLayoutPath(Element& element) const;
  Element Apply(const std::string& path, Element use);

  std::map<std::string, std::string> mPathsByTag;
  /// By tag and style name.
  std::map<std::pair<std::string, std::string>, Element> mStyles;
  std::map<std::string, Element> mSources;
  /// The layouts being expanded, the outermost first.
  std::vector<std::string> mOpen;
};
