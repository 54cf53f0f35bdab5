#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "data/Constant.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
  // Decoded pictures are large and short-lived: have their memory go back to the system when they are freed.
  constexpr int kLargeBlock = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);

  GameOptions options;
  options.title = "Inkclaw";
  options.scene = Constant::StartScene;
  options.dataFolder = Application::DefaultDataFolder();
  options.resourceRoots = {Application::ProgramFolder() / "assets"};
  options.seed = std::random_device()();

  CLI::App app("Inkclaw: draw a line, and your kung-fu cat strikes all along it.");
  AddGameOptions(app, options);
  CLI11_PARSE(app, argc, argv);

  try {
    Game(options).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "inkclaw: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
