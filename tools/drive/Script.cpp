/*
 * Runs scripts line by line: the first word of a line picks a command from a registry, and the
 * command takes its arguments from the words after it. Commands, conditions and dump sections
 * enter their registries through the constructors of the objects that define them, so a name must
 * be registered before a script uses it. Failures travel as exceptions, to which each script being
 * run adds its place. The stack of open scripts resolves relative paths and stops a file from
 * including itself.
 */
#include "tools/drive/Script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Command {
  ScriptCommand::Function run;
  ScriptCommand::Needs needs;
};

/// Filled while the program starts, from files in no fixed order.
template <class Entry>
std::map<std::string, Entry>& Registry() {
  // Created on first use, so constructors of globals in other files can register before this
  // file's own globals are set up. Each entry type has its own map.
  static std::map<std::string, Entry> entries;
  return entries;
}

template <class Entry>
const Entry& Lookup(const std::string& name, const char* kind) {
  const auto found = Registry<Entry>().find(name);
  if (found == Registry<Entry>().end()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
  return found->second;
}

template <class Value>
Value ParseNumber(const std::string& word) {
  Value number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up: "12x" fails, and so does "3.5" for an integer, where parsing
  // stops at the point. "inf" and "nan" do parse as doubles, hence the finite check.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw std::runtime_error(fmt::format("\"{}\" is not the number that is needed here", word));
  }
  return number;
}

void RunLine(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return;
  const Command& command = Lookup<Command>(arguments.Word(), "command");
  if (command.needs == ScriptCommand::kGame && !driver.IsStarted()) driver.Step();
  command.run(driver, arguments);
  // Checked only after the command has run, so its effects stay even when surplus words make the
  // line fail.
  if (!arguments.IsEmpty()) throw std::runtime_error(fmt::format("\"{}\" is too much", arguments.Rest()));
  driver.CheckLog();
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  std::istringstream stream{std::string(line)};
  // The peek comes before the quotes are read, so "#" starts a comment only outside them, at the
  // start of a word.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) mWords.push_back(word);
}

std::string Arguments::Word() {
  if (IsEmpty()) throw std::runtime_error("an argument is missing");
  return mWords[mNext++];
}

double Arguments::Number() { return ParseNumber<double>(Word()); }
int Arguments::Integer() { return ParseNumber<int>(Word()); }

Vec2 Arguments::Point() {
  // Read in a statement of its own, because the order in which call arguments are evaluated is not
  // fixed.
  const double x = Number();
  return Vec2(x, Number());
}

std::string Arguments::Rest() {
  std::string rest = Word();
  while (!IsEmpty()) rest += ' ' + Word();
  return rest;
}

bool Arguments::Accept(std::string_view word) {
  if (IsEmpty() || mWords[mNext] != word) return false;
  ++mNext;
  return true;
}

ScriptCommand::ScriptCommand(const std::string& name, Function run, Needs needs) {
  Registry<Command>()[name] = {std::move(run), needs};
}

ScriptCondition::ScriptCondition(const std::string& name, Function makeTest) {
  Registry<Function>()[name] = std::move(makeTest);
}

ScriptCondition::Test ScriptCondition::Read(Driver& driver, Arguments& arguments) {
  const bool negated = arguments.Accept("no");
  const Function& makeTest = Lookup<Function>(arguments.Word(), "subject");
  // The arguments are read here, once; the returned test can then run repeatedly. With "no", a
  // true test gives true != true, so false.
  return [negated, test = makeTest(driver, arguments)] { return test() != negated; };
}

DumpSection::DumpSection(const std::string& name, Function describe) { Registry<Function>()[name] = std::move(describe); }

std::string DumpSection::Dump(const std::vector<std::string>& names) {
  nlohmann::ordered_json dump;
  for (const std::string& name : names) dump[name] = Lookup<Function>(name, "section")();
  if (names.empty()) {
    for (const auto& [name, describe] : Registry<Function>()) dump[name] = describe();
  }
  // Invalid UTF-8 is replaced instead of throwing, and the indent of -1 keeps everything on one
  // line.
  return dump.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Driver::Run(std::string_view script, const fs::path& source) {
  std::istringstream lines{std::string(script)};
  int number = 1;
  mOpenScripts.push_back(source);
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      RunLine(*this, line);
    } catch (const std::exception& error) {
      // Popped on this path too, so that the stack again ends with the including script, whose own
      // handler puts its file and line in front.
      mOpenScripts.pop_back();
      line.erase(0, line.find_first_not_of(' '));
      throw std::runtime_error(fmt::format("{}:{}: {}: {}", source.string(), number, line, error.what()));
    }
  }
  mOpenScripts.pop_back();
}

void Driver::RunFile(const fs::path& file) {
  // Relative to the folder of the including script; an absolute path stays as it is. Normalising
  // makes "a/../b" and "b" equal for the check below.
  const fs::path path = (mOpenScripts.empty() ? file : mOpenScripts.back().parent_path() / file).lexically_normal();
  if (std::ranges::count(mOpenScripts, path) > 0) throw std::runtime_error(path.string() + " includes itself");
  std::ifstream stream(path);
  if (!stream || fs::is_directory(path)) throw std::runtime_error("cannot read " + path.string());
  Run(std::string(std::istreambuf_iterator<char>(stream), {}), path);
}
