#pragma once

#include <string>
#include <vector>

#include "tools/bake/Picture.h"

namespace bake {

/// Bakes the pictures of one sheet into the pages "<sheetName>-N.png" and returns their lines of the atlas index.
std::string BakeSheet(const std::string& sheetName, const std::vector<Picture>& pictures, const Cache& cache,
                      Output& output);

/// Lays the pictures out with their names, for a person to look at.
void SaveContactSheet(const std::vector<Picture>& pictures, double zoom, const fs::path& file);

}  // namespace bake
