/*
 * Registers the game's command-line options on a CLI11 parser, so that parsing writes straight
 * into the caller's `options`, which must therefore outlive the parse.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/platform/Application.h"

void AddGameOptions(CLI::App& app, GameOptions& options) {
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    return fmt::format("{}: {} (try --help)\n", std::filesystem::path(failed->get_name()).filename().string(), error.what());
  });
  app.set_version_flag("--version", "Inkclaw " + Application::Version());
  app.add_option("--data-dir", options.dataFolder, "The folder of the save and the settings")->type_name("DIR");
  app.add_option("--scene", options.scene, "The scene to launch with")->type_name("NAME");
  app.add_flag("--debug", options.debug, "Behave as a debug build: write the log to the console");

  const auto addSettings = [&options](const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
      // The split is at the first '=': "a=b=c" sets "a" to "b=c" and "a=" sets an empty value,
      // while "=b" and "a" are refused.
      const size_t equals = assignment.find('=');
      if (equals == 0 || equals == std::string::npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
      options.settings[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
  };
  // Each occurrence takes one value, so an argument after it is not swallowed; the option is
  // repeated for more.
  app.add_option_function<std::vector<std::string>>("--set", addSettings, "Override a value of settings.json")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
}
