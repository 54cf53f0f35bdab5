#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a content file; the message begins with file and line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An element of a layout or data asset, free of the XML library, that remembers where it was written.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    /// "file:line". A kit element gathers attributes from several files.
    std::string place;
  };

  /// The root of the resource `file`. Throws when it is missing or is not well-formed.
  static Element Read(const std::string& file);

  const Attribute* Find(std::string_view name) const;
  std::string Get(std::string_view name) const;
  /// Removes the attribute and returns its value, or an empty text.
  std::string Take(std::string_view name);
  /// Replaces an attribute of the same name.
  void Set(Attribute attribute);
  /// Whether it fills a field of the element above it, instead of being a node.
  bool IsField() const;

  std::string tag;
  std::string place;
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  /// Styles, repeats and kit tags have been resolved in it and below it.
  bool expanded = false;
};

/// Runs `work` and turns what it throws into a `ContentError` at `place`, unless it already is one.
template <class Work>
void AtPlace(const std::string& place, Work&& work) {
  try {
    work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(place + ": " + error.what());
  }
}
