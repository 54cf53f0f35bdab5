/*
 * Command-line entry that either bakes a folder of sources or draws the pictures of one SVG sheet
 * into a PNG. Mistakes returned by the bake and exceptions from either way end up in one list,
 * which is printed to stderr and decides the exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/Atlas.h"
#include "tools/bake/Bakery.h"

namespace {

namespace fs = std::filesystem;

/// The Art folder that a sheet lies in, or else its own folder.
fs::path ArtFolderOf(const fs::path& sheet) {
  // Climbs to the nearest folder of that name and stops at the root: /game/Art/Heroes/a.svg gives
  // /game/Art.
  for (fs::path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "Art") return folder;
  }
  return sheet.parent_path();
}

void Preview(const fs::path& sheet, const fs::path& base, const std::string& only, double zoom, const fs::path& file) {
  std::vector<fs::path> artFolders = {ArtFolderOf(sheet)};
  // The base goes first, so a sheet named in a reference is looked up there before the sheet's own
  // Art folder.
  if (!base.empty()) artFolders.insert(artFolders.begin(), base / "Art");
  bake::SheetLibrary library(artFolders);
  std::vector<bake::Picture> pictures = bake::ReadPictures(library, sheet);
  // An empty filter is found in every name, so it keeps all pictures.
  std::erase_if(pictures, [&](const bake::Picture& picture) { return picture.name.find(only) == std::string::npos; });
  bake::SaveContactSheet(pictures, zoom, file);
}

}  // namespace

int main(int argc, char** argv) {
  bake::BakeOptions options;
  bool preview = false;
  std::string only;
  double zoom = 1;

  CLI::App app("Bakes the game's asset sources into the files that it loads.");
  app.add_option("source", options.source, "The folder of sources, or the sheet to preview")
      ->required()
      ->check(CLI::ExistingPath);
  app.add_option("output", options.output, "The folder to bring up to date, or the preview's PNG file")->required();
  app.add_option("--base", options.base, "The folder of sources that these are an addition to");
  app.add_flag("--preview", preview, "Draw a contact sheet of one SVG sheet");
  app.add_option("--only", only, "Preview only the pictures whose name contains this");
  app.add_option("--zoom", zoom, "Magnify the preview")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  std::vector<std::string> errors;
  try {
    if (preview) {
      // Made absolute because a path typed from inside the Art folder would not contain its name.
      Preview(fs::absolute(options.source), options.base, only, zoom, options.output);
    } else {
      errors = bake::BakeAssets(options);
    }
  } catch (const std::exception& error) {
    errors.push_back(error.what());
  }
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
