/*
 * Starts a headless engine on the given assets, runs the chosen topics and prints one line for
 * each finding, then the total. The exit code is a success when nothing was found; findings and
 * exceptions both give a failure, with exceptions printed to stderr.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "tools/check/ContentCheck.h"
#include "tools/drive/TemporaryFolder.h"

namespace {

std::vector<Finding> Check(const std::filesystem::path& assets, const std::vector<std::string>& only) {
  // Declared before the engine so that it is destroyed after it: the data folder must exist for as
  // long as the engine runs.
  const TemporaryFolder data;
  const Engine engine({.dataFolder = data.Path(), .resourceRoots = {assets}, .headless = true});
  return ContentCheck::Run(only);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = Application::ProgramFolder() / "assets";
  std::vector<std::string> only;
  std::vector<std::string> topics;
  // Collected before parsing, because the check on `--only` needs the list of valid names.
  for (const ContentCheck::Topic& topic : ContentCheck::Topics()) topics.emplace_back(topic.name);

  CLI::App app("Reports every broken reference and rule in the game's content.");
  app.add_option("--assets", assets, "The folder of baked assets")->check(CLI::ExistingDirectory);
  app.add_option("--only", only, "Check just these topics")->check(CLI::IsMember(topics));
  CLI11_PARSE(app, argc, argv);

  try {
    const std::vector<Finding> findings = Check(assets, only);
    for (const Finding& finding : findings) fmt::print("{}\n", finding.ToString());
    fmt::print("Mistakes found: {}\n", findings.size());
    return findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "inkclaw-check: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
