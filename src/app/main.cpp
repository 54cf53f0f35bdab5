/*
 * Sets the default options, lets the command line change them and runs the game, turning an
 * exception into a message and a failure code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "data/Constant.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

int main(int argc, char** argv) {
  GameOptions options;
  options.title = "Inkclaw";
  options.scene = Constant::StartScene;
  options.dataFolder = Application::DefaultDataFolder();
  options.resourceRoots = {Application::ProgramFolder() / "assets"};
  options.seed = std::random_device()();

  CLI::App app("Inkclaw: draw a line, and your kung-fu cat strikes all along it.");
  // The defaults are already in place here; set after parsing, they would overwrite what was given
  // on the command line.
  AddGameOptions(app, options);
  // On a parse error or a request for help this macro returns from main, so no game is started.
  CLI11_PARSE(app, argc, argv);

  try {
    Game(options).Run();
  } catch (const std::exception& error) {
    const std::string line = fmt::format("inkclaw: {}", error.what());
    fmt::print(stderr, "{}\n", line);
    // Started from a launcher, nobody reads the error output.
    Window::ShowMessage(options.title, line);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
