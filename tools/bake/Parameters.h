#pragma once

#include <map>
#include <string>

namespace bake {

/// The values that `with` attributes have given to `$names` and to literal colours at one place in a drawing.
class Parameters {
 public:
  /// Each of these reads "name=value name=value", in which values may use the parameters known so far.
  void Override(const std::string& assignments);
  /// Gives way to values that are already set.
  void AddDefaults(const std::string& assignments);
  /// Gives way to defaults as well, even later ones.
  void AddFallbacks(const std::string& assignments);

  /// `text` with its parameters filled in. Throws std::runtime_error for an unknown one.
  std::string Apply(const std::string& text) const;

  auto operator<=>(const Parameters&) const = default;

 private:
  using Values = std::map<std::string, std::string>;

  Values Parse(const std::string& assignments) const;
  const std::string& Lookup(const std::string& name) const;
  /// The value of the parameter whose name starts at `position`, which is moved past it.
  std::string ReadParameter(const std::string& text, size_t& position) const;

  Values mValues;
  Values mFallbacks;
};

}  // namespace bake
