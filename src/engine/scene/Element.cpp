/*
 * Reads an XML file into a tree of elements that remember their file and line for error messages.
 * Read parses the source, and a Converter copies the nodes recursively, so nothing in the result
 * depends on the parser's document.
 */
#include "engine/scene/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Parse.h"
#include "engine/scene/Resources.h"

namespace {

class Converter {
 public:
  // The newline offsets are collected in ascending order, which the binary search in Place needs.
  Converter(std::string file, std::string_view source) : mFile(std::move(file)) {
    for (size_t i = 0; i < source.size(); ++i) {
      if (source[i] == '\n') mLineEnds.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  std::string Place(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", mFile, std::ranges::lower_bound(mLineEnds, offset) - mLineEnds.begin() + 1);
  }

  Element Convert(const pugi::xml_node& node) const {
    Element element{node.name(), Place(node.offset_debug()), std::string(Parse::Trim(node.text().get()))};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      // pugixml accepts repeated attributes, so they are caught here.
      if (element.Find(attribute.name())) {
        throw ContentError(fmt::format("{}: {} is given twice", element.place, attribute.name()));
      }
      element.attributes.push_back({attribute.name(), attribute.value(), element.place});
    }
    for (const pugi::xml_node& child : node.children()) {
      // Passes over comments and text nodes, which are no elements.
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
  }

 private:
  std::string mFile;
  std::vector<std::ptrdiff_t> mLineEnds;
};

}  // namespace

Element Element::Read(const std::string& file) {
  const auto source = Resources::ReadFile(file);
  if (!source) throw std::runtime_error("there is no file " + file);
  const Converter converter(file, *source);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(source->data(), source->size());
  // The parser reports a byte offset, which Place turns into a line.
  if (!result) throw ContentError(converter.Place(result.offset) + ": " + result.description());
  return converter.Convert(document.document_element());
}

const Element::Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

// A missing attribute and an empty one look alike here; Find tells them apart.
std::string Element::Get(std::string_view name) const {
  const Attribute* attribute = Find(name);
  return attribute ? attribute->value : std::string();
}

std::string Element::Take(std::string_view name) {
  // A copy, so it outlives the attribute that is erased next.
  std::string value = Get(name);
  std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
  return value;
}

// Replaces an attribute of the same name, and the new one goes to the end of the list.
void Element::Set(Attribute attribute) {
  Take(attribute.name);
  attributes.push_back(std::move(attribute));
}

// Tags such as "color" or "Camera.size" are fields, while "Camera" is not.
bool Element::IsField() const { return (tag[0] >= 'a' && tag[0] <= 'z') || tag.find('.') != std::string::npos; }
