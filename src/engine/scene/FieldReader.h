#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/scene/Element.h"
#include "engine/scene/Resources.h"

/// Fills described values from attributes and elements.
class FieldReader {
 public:
  /// Names and actions are looked for around `origin`; a data asset has none.
  explicit FieldReader(Node* origin = nullptr) : mOrigin(origin) {}

  /// Makes the record whose class the element's tag names.
  Resources::Asset ReadAsset(const Element& root) const;
  void ReadText(const TypeInfo& type, std::string_view text, void* value) const;
  void ReadElement(const TypeInfo& type, const Element& element, void* value) const;

  /// The node itself or its component, whichever the reference type takes; null when it takes none.
  static Object* TargetOn(Node& node, const TypeInfo& reference);

 private:
  Resources::Asset MakeRecord(const TypeInfo& type, const Element& element) const;
  void ReadRecord(const TypeInfo& type, const Element& element, void* record) const;
  void ReadShared(const TypeInfo& type, const Element& element, void* pointer) const;
  void ReadList(const TypeInfo& type, std::string_view text, void* list) const;
  void* AddEntry(const TypeInfo& type, std::string_view keyText, void* map) const;
  Object* ReadReference(const TypeInfo& type, std::string_view text) const;
  Binding ReadBinding(std::string_view text) const;
  Node& FindNode(std::string_view path) const;

  Node* mOrigin;
};
