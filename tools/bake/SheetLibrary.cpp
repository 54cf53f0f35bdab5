/*
 * Reads SVG sheets into memory and resolves references from one sheet to another. Loading a sheet
 * parses its text and then walks the tree once, filling the id map, the joined style text and the
 * picture list that lookups rely on. Loaded sheets live in a map keyed by path, whose entries do
 * not move, so the pointers held by shapes and by the shared list stay valid while the library
 * lives.
 */
#include "tools/bake/SheetLibrary.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

// Goes depth first in document order, so styles are joined and pictures listed in the order in
// which they are written.
void Index(Sheet& sheet, pugi::xml_node parent) {
  for (const pugi::xml_node node : parent.children()) {
    const Shape shape{&sheet, node};
    const std::string id = node.attribute("id").value();
    if (!id.empty() && !sheet.shapes.emplace(id, node).second) {
      throw SourceError(fmt::format("{}: the id \"{}\" is used twice", shape.Where(), id));
    }
    if (shape.Is("style")) sheet.style += node.text().get();
    if (shape.Is("symbol") || shape.Is("variant")) {
      if (id.empty()) throw SourceError(shape.Where() + ": a picture needs an id");
      sheet.pictures.push_back(node);
    }
    Index(sheet, node);
  }
}

void Parse(Sheet& sheet) {
  sheet.text = ReadFile(sheet.file);
  const pugi::xml_parse_result result = sheet.document.load_buffer(sheet.text.data(), sheet.text.size());
  if (!result) throw SourceError(fmt::format("{}: {}", sheet.Where(result.offset), result.description()));
  if (!sheet.document.child("svg")) throw SourceError(sheet.Where(0) + ": a sheet is an <svg> element");
  Index(sheet, sheet.document);
}

}  // namespace

std::string Sheet::Where(ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
  return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), end, '\n'));
}

SheetLibrary::SheetLibrary(std::vector<fs::path> artFolders) : mArtFolders(std::move(artFolders)) {
  for (const fs::path& folder : mArtFolders) {
    for (const fs::path& name : ListFiles(folder / "Shared")) {
      if (name.extension() == ".svg") mShared.push_back(&Load(folder / "Shared" / name));
    }
  }
}

const Sheet& SheetLibrary::Load(const fs::path& file) {
  // The sheet is built in place, because shapes point into it. If parsing fails the entry is
  // removed again, or the next call would return a half-read sheet as if it were loaded.
  const auto [entry, isNew] = mSheets.try_emplace(file);
  if (isNew) {
    try {
      entry->second.file = file;
      Parse(entry->second);
    } catch (...) {
      mSheets.erase(entry);
      throw;
    }
  }
  return entry->second;
}

Shape SheetLibrary::Find(const Sheet& from, const std::string& reference) {
  const size_t hash = reference.find('#');
  const bool namesSheet = hash != std::string::npos;
  // "Coins#big" gives the sheet name "Coins" and the id "big"; "#big" and plain "big" both leave
  // the sheet name empty.
  const std::string id = namesSheet ? reference.substr(hash + 1) : reference;
  for (const Sheet* sheet : SheetsToSearch(from, namesSheet ? reference.substr(0, hash) : "")) {
    if (const auto found = sheet->shapes.find(id); found != sheet->shapes.end()) return {sheet, found->second};
  }
  throw std::runtime_error(fmt::format("unknown shape \"{}\"", reference));
}

// The order of the result matters, as Find takes the first match: a sheet's own shapes hide shared
// ones, and an earlier art folder hides a later one.
std::vector<const Sheet*> SheetLibrary::SheetsToSearch(const Sheet& from, const std::string& sheetName) {
  std::vector<const Sheet*> sheets;
  if (sheetName.empty()) {
    sheets = mShared;
    sheets.insert(sheets.begin(), &from);
    return sheets;
  }
  for (const fs::path& folder : mArtFolders) {
    const fs::path file = folder / (sheetName + ".svg");
    if (fs::exists(file)) sheets.push_back(&Load(file));
  }
  return sheets;
}

}  // namespace bake
