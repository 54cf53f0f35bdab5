#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Schema.h"
#include "model/save/StoredValue.h"

/// Turns described objects into stored text or files and back. Unless its comment says otherwise, a function logs a
/// failure and answers false, an empty text or null.
namespace SerializeHelper {

using Path = std::filesystem::path;

/// The same operations on a description and an untyped value; use the templates below.
namespace Untyped {

using StoredValue::View;
using Result = std::shared_ptr<void>;

std::string ToBinaryText(View object);
Result FromBinaryText(const TypeInfo& type, std::string_view text);
Result FromBinary(const TypeInfo& type, std::string_view bytes);
bool ToBinaryFile(const Path& path, View object);
Result FromBinaryFile(const TypeInfo& type, const Path& path);
bool ToJsonFile(const Path& path, View object);
Result FromJsonFile(const TypeInfo& type, const Path& path);
std::string ToXmlText(View object);
Result FromXmlText(const TypeInfo& type, std::string_view text);
bool ToXmlFile(const Path& path, View object);
Result FromXmlFile(const TypeInfo& type, const Path& path);
void ToXmlFileOrThrow(const Path& path, View object);
Result FromXmlFileOrThrow(const TypeInfo& type, const Path& path);
Result Copy(View object, bool logFailure);

}  // namespace Untyped

/// The Base64 text of the object's MS-NRBF graph: the form in which the game saves.
template <class T>
std::string BinarySerilizeToString(const T& object) {
  return Untyped::ToBinaryText({&TypeOf<T>(), &object});
}
template <class T>
std::shared_ptr<T> BinaryDeSerilalizeByString(std::string_view text) {
  return std::static_pointer_cast<T>(Untyped::FromBinaryText(TypeOf<T>(), text));
}

template <class T>
bool BinarySerilize(const Path& path, const T& object) {
  return Untyped::ToBinaryFile(path, {&TypeOf<T>(), &object});
}
template <class T>
std::shared_ptr<T> BinaryDeSerilalize(const Path& path) {
  return std::static_pointer_cast<T>(Untyped::FromBinaryFile(TypeOf<T>(), path));
}
/// The bytes of a graph, as `std::as_bytes` gives them.
template <class T>
std::shared_ptr<T> BinaryDeSerilalize(std::span<const std::byte> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return std::static_pointer_cast<T>(Untyped::FromBinary(TypeOf<T>(), text));
}

template <class T>
bool JsonSerilize(const Path& path, const T& object) {
  return Untyped::ToJsonFile(path, {&TypeOf<T>(), &object});
}
template <class T>
std::shared_ptr<T> JsonDeSerilize(const Path& path) {
  return std::static_pointer_cast<T>(Untyped::FromJsonFile(TypeOf<T>(), path));
}

template <class T>
bool XmlSerialize(const Path& path, const T& object) {
  return Untyped::ToXmlFile(path, {&TypeOf<T>(), &object});
}
template <class T>
std::shared_ptr<T> XmlDeserialize(const Path& path) {
  return std::static_pointer_cast<T>(Untyped::FromXmlFile(TypeOf<T>(), path));
}
template <class T>
std::string SerializeToXmlString(const T& object) {
  return Untyped::ToXmlText({&TypeOf<T>(), &object});
}
template <class T>
std::shared_ptr<T> XmlDeserializeFromXmlString(std::string_view text) {
  return std::static_pointer_cast<T>(Untyped::FromXmlText(TypeOf<T>(), text));
}

/// Writes an XML file and throws on failure.
template <class T>
void SerializerObject(const Path& path, const T& object) {
  Untyped::ToXmlFileOrThrow(path, {&TypeOf<T>(), &object});
}
/// Reads an XML file and throws on failure.
template <class T>
std::shared_ptr<T> DeSerializerObject(const Path& path) {
  return std::static_pointer_cast<T>(Untyped::FromXmlFileOrThrow(TypeOf<T>(), path));
}

}  // namespace SerializeHelper

/// Deep copies by way of the binary form. Both throw SerializationError for what cannot be stored.
namespace Clone {

/// Logs a failure to write before passing it on.
template <class T>
std::shared_ptr<T> DepthClone(const T& object) {
  return std::static_pointer_cast<T>(SerializeHelper::Untyped::Copy({&TypeOf<T>(), &object}, true));
}
template <class T>
std::shared_ptr<T> CloneTest(const T& object) {
  return std::static_pointer_cast<T>(SerializeHelper::Untyped::Copy({&TypeOf<T>(), &object}, false));
}

}  // namespace Clone
