/*
 * Fetches the text a table is built from and reports empty tables; a missing file only warns, and
 * loading goes on with empty text.
 */
#include "data/tables/StaticTable.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

std::string ReadTableText(std::string_view name) {
  const std::string file = fmt::format("CSV/{}.csv", name);
  std::optional<std::string> text = Resources::ReadFile(file);
  if (!text) Log::Warning("加载文本失败:CSV/{}", name);
  return std::move(text).value_or("");
}

void LogEmptyTable(std::string_view name) { Log::Error("CSV/{}.csv has no rows", name); }
