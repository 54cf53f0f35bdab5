/*
 * Builds and searches the runtime descriptions through which content reaches C++ types by name.
 * Schema calls AddField, AddAction and Inherit while a TypeInfo is filled; afterwards fields and
 * actions are found by name, and ParseScalar writes text into a value according to its kind.
 * Fields are byte offsets from the start of the record, so they must be shifted whenever a base is
 * embedded. The registry keeps only pointers, so a registered TypeInfo has to outlive its use
 * there.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/core/Schema.h"

namespace {

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  // From the back, so that a class can describe a name of its base anew.
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
  return found == members.rend() ? nullptr : &*found;
}

std::map<std::string, const TypeInfo*, std::less<>>& RegisteredTypes() {
  // Local to the function, so that it exists whenever a RegisterTypes constant in another source
  // file first needs it during static initialisation.
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  return types;
}

int ParseEnum(const TypeInfo& type, std::string_view text) {
  if (const Enumerator* member = FindNamed(type.enumerators, text)) return member->value;
  // A number is taken even if no member has that value. Empty text passes this test too and is
  // rejected by Parse::Int.
  if (text.find_first_not_of("-0123456789") == std::string_view::npos) return Parse::Int(text);
  throw std::runtime_error(fmt::format("\"{}\" is not a {}", text, type.name));
}

std::string WithLineBreaks(std::string_view text) {
  constexpr std::string_view kEscape = "\\n";
  std::string result;
  // Each round cuts off the text up to and including the escape, a backslash and an n, so the
  // position is relative to what remains.
  for (size_t at = 0; (at = text.find(kEscape)) != std::string_view::npos; text.remove_prefix(at + kEscape.size())) {
    result.append(text.substr(0, at)).push_back('\n');
  }
  result.append(text);
  return result;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }
const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const { return FindNamed(actions, actionName); }

// Climbs the chain of bases, adding each offset on the way, and gives null if the wanted type is
// not on it. Types are compared by address, which works because TypeOf keeps one TypeInfo per
// type.
void* TypeInfo::Upcast(void* record, const TypeInfo& wanted) const {
  if (this == &wanted) return record;
  return base ? base->Upcast(static_cast<char*>(record) + baseOffset, wanted) : nullptr;
}

std::string NameOfType(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free as the deleter. On failure it is null
  // and the raw name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string name = full ? full.get() : type.name();
  // Looks for the last scope before any template arguments, so "ui::Box<core::Item>" becomes
  // "Box<core::Item>" and not "Item>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void TypeRegistry::Add(const TypeInfo& type, const std::string& name) {
  // An existing entry is left as it was, so adding the same type again under its name does
  // nothing, while a different type throws.
  const auto [entry, added] = RegisteredTypes().emplace(name, &type);
  if (entry->second != &type) throw std::logic_error("two types are registered as " + name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  const auto found = RegisteredTypes().find(name);
  return found == RegisteredTypes().end() ? nullptr : found->second;
}

void Describing::ParseScalar(const TypeInfo& type, std::string_view text, void* value) {
  switch (type.kind) {
    case ValueKind::Bool: *static_cast<bool*>(value) = Parse::Bool(text); break;
    case ValueKind::Int32: *static_cast<int*>(value) = Parse::Int(text); break;
    case ValueKind::Int64: *static_cast<int64_t*>(value) = Parse::Int64(text); break;
    case ValueKind::Float: *static_cast<float*>(value) = Parse::Float(text); break;
    case ValueKind::Double: *static_cast<double*>(value) = Parse::Double(text); break;
    case ValueKind::String: *static_cast<std::string*>(value) = WithLineBreaks(text); break;
    default: {
      const int number = ParseEnum(type, text);
      // The enumeration's real type is unknown here, so its bytes are copied; FillLeaf asserts
      // that it has the size of an int.
      std::memcpy(value, &number, sizeof number);
    }
  }
}

void Describing::AddField(TypeInfo& record, const char* name, const TypeInfo& type, std::ptrdiff_t offset,
                          bool optional) {
  record.fields.push_back({name, &type, offset, optional});
}

void Describing::AddAction(TypeInfo& record, const char* name, const TypeInfo* argument,
                           std::function<void(Component&, std::string_view)> call) {
  record.actions.push_back({name, argument, std::move(call)});
}

void Describing::Inherit(TypeInfo& record, const TypeInfo& base, std::ptrdiff_t offset) {
  record.base = &base;
  record.baseOffset = offset;
  // Actions are copied unchanged because they cast from Component themselves. The base must be
  // complete by now, as later additions to it would not arrive here.
  record.actions.insert(record.actions.end(), base.actions.begin(), base.actions.end());
  for (FieldInfo field : base.fields) {
    // Shifts a copy, leaving the base's own description intact: a field at 16 in a base that
    // starts at 8 lands at 24.
    field.offset += offset;
    record.fields.push_back(std::move(field));
  }
}
