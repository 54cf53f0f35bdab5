#pragma once

#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/bake/Files.h"

namespace bake {

/// A mistake in a source file; the message starts with the file and line.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One SVG file of pictures and shapes.
struct Sheet {
  fs::path file;
  std::string text;
  pugi::xml_document document;
  std::string style;
  std::map<std::string, pugi::xml_node> shapes;
  std::vector<pugi::xml_node> pictures;

  /// "file:line" of a position in `text`.
  std::string Where(ptrdiff_t offset) const;
};

/// An element and the sheet in which its references are looked up.
struct Shape {
  const Sheet* sheet = nullptr;
  pugi::xml_node node;

  std::string Where() const { return sheet->Where(node.offset_debug()); }
  bool Is(std::string_view tag) const { return node.name() == tag; }
};

/// The sheets of one or more Art folders, each read when first needed.
class SheetLibrary {
 public:
  explicit SheetLibrary(std::vector<fs::path> artFolders);

  const Sheet& Load(const fs::path& file);
  /// Resolves "#id" or "Sheet#id" as written in `from`. Throws std::runtime_error if there is no such shape.
  Shape Find(const Sheet& from, const std::string& reference);
  /// The sheets in the Shared folders, whose styles and shapes every sheet sees.
  const std::vector<const Sheet*>& Shared() const { return mShared; }

 private:
  std::vector<const Sheet*> SheetsToSearch(const Sheet& from, const std::string& sheetName);

  std::vector<fs::path> mArtFolders;
  std::map<fs::path, Sheet> mSheets;
  std::vector<const Sheet*> mShared;
};

}  // namespace bake
