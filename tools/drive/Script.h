#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "tools/drive/Driver.h"

/// The words of a script line, taken from the left. Double quotes keep spaces, and a word that starts with "#" begins a
/// comment. Asking for what is not there throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return mNext == mWords.size(); }
  std::string Word();
  double Number();
  int Integer();
  Vec2 Point();
  /// All the remaining words, joined by spaces.
  std::string Rest();
  /// Takes the next word only if it is this one.
  bool Accept(std::string_view word);

 private:
  std::vector<std::string> mWords;
  size_t mNext = 0;
};

/// Adds a command to the script language. Any file of the driver may define some:
///
///     const ScriptCommand kWait("wait", [](Driver& driver, Arguments& arguments) { ... });
struct ScriptCommand {
  using Function = std::function<void(Driver&, Arguments&)>;
  /// The game is started before a command runs, unless that command only prepares the run.
  enum Needs { kGame, kNothing };

  ScriptCommand(const std::string& name, Function run, Needs needs = kGame);
};

/// Adds a subject for `expect` and `until`. Its function reads the arguments and returns the test.
struct ScriptCondition {
  using Test = std::function<bool()>;
  using Function = std::function<Test(Driver&, Arguments&)>;

  ScriptCondition(const std::string& name, Function makeTest);
  /// Reads "[no] SUBJECT ...".
  static Test Read(Driver& driver, Arguments& arguments);
};

/// Adds a member to what `dump` prints.
struct DumpSection {
  using Function = std::function<nlohmann::ordered_json()>;

  DumpSection(const std::string& name, Function describe);
  /// One line of JSON with all sections, or only the named ones.
  static std::string Dump(const std::vector<std::string>& names = {});
};
