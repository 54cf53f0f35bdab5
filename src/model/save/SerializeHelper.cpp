/*
 * Carries a described value to binary, JSON or XML and back, without knowing its C++ type; the
 * header's templates add the type and the cast. Most functions hand their work to Attempt, which
 * turns an exception into a log line and an empty result, while Copy and the two OrThrow functions
 * let it pass. The encoding itself is left to Nrbf, JsonForm and XmlForm. Objects are handed out
 * after they are read completely, so a failure midway yields no half-filled object.
 */
#include "model/save/SerializeHelper.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "model/save/Base64.h"
#include "model/save/JsonForm.h"
#include "model/save/Nrbf.h"
#include "model/save/XmlForm.h"

namespace SerializeHelper::Untyped {
namespace {

/// What `work` answers, or the empty value of that type after logging its failure behind `prefix`.
template <class Work>
auto Attempt(std::string_view prefix, Work work, Log::Level level = Log::Level::Error) -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& error) {
    Log::Write(level, fmt::format("{}{}", prefix, error.what()));
    // This is false for a bool, an empty text for a string and null for a Result, so `work` must
    // return a type that can be made from empty braces.
    return {};
  }
}

std::string ReadFile(const Path& path) {
  // Binary mode keeps the bytes as they are; text mode on Windows would change line ends and
  // damage a binary graph.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SerializationError("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Answers true, for the callers that report success; a failure throws.
bool WriteFile(const Path& path, std::string_view content) {
  // Opening empties an existing file. The callers encode the content in the argument, before this
  // runs, so a value that cannot be encoded leaves the old file alone.
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a full disk might show up only in the destructor, which reports nothing.
  if (!(file << content << std::flush)) throw SerializationError("cannot write " + path.string());
  return true;
}

Result ParseXml(const TypeInfo& type, std::string_view text) {
  Result object = type.make();
  XmlForm::Read(type, text, object.get());
  return object;
}

std::string XmlFailure(View object) { return fmt::format("此类无法转换成xml {},", object.type->name); }

}  // namespace

std::string ToBinaryText(View object) {
  return Attempt("无法序列化成二级制字符串：", [&] { return Base64::Encode(Nrbf::Write(*object.type, object.value)); });
}

Result FromBinaryText(const TypeInfo& type, std::string_view text) {
  return Attempt("无法反序列化二级制字符串：", [&] { return Nrbf::Read(type, Base64::Decode(text)); });
}

Result FromBinary(const TypeInfo& type, std::string_view bytes) {
  return Attempt("无法反序列化", [&] { return Nrbf::Read(type, bytes); });
}

bool ToBinaryFile(const Path& path, View object) {
  return Attempt(fmt::format("此类无法转换成二进制 {},", object.type->name),
                 [&] { return WriteFile(path, Nrbf::Write(*object.type, object.value)); });
}

Result FromBinaryFile(const TypeInfo& type, const Path& path) {
  return Attempt(fmt::format("无法反序列化:{},", path.string()), [&] { return Nrbf::Read(type, ReadFile(path)); });
}

bool ToJsonFile(const Path& path, View object) {
  const auto write = [&] { return WriteFile(path, JsonForm::Write(*object.type, object.value).dump()); };
  return Attempt(fmt::format("此类无法转换成json {},", object.type->name), write, Log::Level::Warning);
}

Result FromJsonFile(const TypeInfo& type, const Path& path) {
  const auto read = [&] {
    Result object = type.make();
    // The ordered variant keeps members in the order of the file, where plain json would sort them
    // by key. Malformed text throws here and ends in Attempt.
    JsonForm::Read(type, nlohmann::ordered_json::parse(ReadFile(path)), object.get());
    return object;
  };
  return Attempt("json解析失败，", read, Log::Level::Warning);
}

std::string ToXmlText(View object) {
  return Attempt(XmlFailure(object), [&] { return XmlForm::Write(*object.type, object.value); });
}

Result FromXmlText(const TypeInfo& type, std::string_view text) {
  return Attempt("此xmlString无法转成对象:", [&] { return ParseXml(type, text); });
}

bool ToXmlFile(const Path& path, View object) {
  return Log::Catch(XmlFailure(object), [&] { ToXmlFileOrThrow(path, object); });
}

Result FromXmlFile(const TypeInfo& type, const Path& path) {
  // With an error code the query does not throw; a path that cannot be examined counts as missing.
  if (std::error_code unreadable; !std::filesystem::exists(path, unreadable)) {
    Log::Warning("Xml文件不存在:{}", path.string());
    return nullptr;
  }
  // The content, as far as it could be read, goes with the error.
  std::string content;
  try {
    content = ReadFile(path);
    return ParseXml(type, content);
  } catch (const std::exception& error) {
    Log::Error("此xml无法转成对象: {}, {}\n content:{}", path.string(), error.what(), content);
    return nullptr;
  }
}

void ToXmlFileOrThrow(const Path& path, View object) { WriteFile(path, XmlForm::Write(*object.type, object.value)); }

Result FromXmlFileOrThrow(const TypeInfo& type, const Path& path) { return ParseXml(type, ReadFile(path)); }

// Writes the object to bytes and reads them into a new one, so the copy shares nothing with the
// source. Only the writing is inside the try: a failure to read the bytes back passes on without a
// log line, whatever `logFailure` says.
Result Copy(View object, bool logFailure) {
  std::string bytes;
  try {
    bytes = Nrbf::Write(*object.type, object.value);
  } catch (const SerializationError& error) {
    if (logFailure) Log::Debug("Failed to serialize. Reason: {}", error.what());
    throw;
  }
  return Nrbf::Read(*object.type, bytes);
}

}  // namespace SerializeHelper::Untyped
