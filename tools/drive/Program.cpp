// The driver's options, on its command line and in a script's `options` command.

#include "tools/drive/Program.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "tools/drive/Script.h"

namespace {

// The options write straight into `driver`, which must therefore outlive `app`. Those of the game
// count from the next `Start`.
void AddDriverOptions(CLI::App& app, Driver& driver) {
  AddGameOptions(app, driver.options);
  app.add_option("--seed", driver.options.seed, "The seed of all randomness")->capture_default_str();
  const auto setClock = [&driver](const std::string& time) { driver.SetClock(time); };
  app.add_option_function<std::string>("--clock", setClock, "The device's time and zone at the start")
      ->default_str(Driver::kDefaultClock);
  // Each folder goes to the front, so if the command line gives a and a script's `options` later
  // gives b, the order is b, a, then the rest.
  const auto addRoot = [&roots = driver.options.resourceRoots](const std::string& folder) {
    roots.insert(roots.begin(), folder);
  };
  app.add_option_function<std::string>("--assets", addRoot, "A resource folder to search before the game's own")
      ->check(CLI::ExistingDirectory);
  const auto showWindow = [&options = driver.options](bool) {
    options.headless = false;
    options.title = "Inkclaw";
  };
  app.add_flag_function("--window", showWindow, "Play in a window, drawing every frame at the pace of a real screen");
}

void SetOptions(Driver& driver, Arguments& arguments) {
  // CLI11 takes a vector of words in reverse: `--seed 7` has to arrive as `7`, `--seed`.
  std::vector<std::string> lastWordFirst;
  while (!arguments.IsEmpty()) lastWordFirst.insert(lastWordFirst.begin(), arguments.Word());
  CLI::App app;
  AddDriverOptions(app, driver);
  // Throws on a bad option, and on a bare word too, since no `script` argument is declared here.
  app.parse(lastWordFirst);
}
const ScriptCommand kOptions("options", SetOptions, ScriptCommand::kNothing);

}  // namespace

int RunDriverProgram(int argc, char** argv) {
  try {
    Driver driver;
    std::string script;
    CLI::App app("Plays Inkclaw off-screen from a script; docs/testing.md lists the commands.");
    AddDriverOptions(app, driver);
    app.add_option("script", script, "The script file, or - for standard input")->required();
    // On a parse error or `--help` this returns from the function with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);

    if (script == "-") {
      driver.Run(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
    } else {
      driver.RunFile(script);
    }
    // Stopping comes first, so that errors logged while the game shuts down are still checked.
    driver.Stop();
    driver.CheckLog();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
