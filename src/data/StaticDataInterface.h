#pragma once

#include <optional>
#include <span>
#include <string>

/// The registry of the data tables. Once it has loaded them, each is read through its own class (`StaticEquip`...).
namespace StaticDataInterface {

/// What can be done with any table without knowing its rows.
struct Table {
  const char* name;
  bool (*init)();
  void (*deinit)();
  int (*count)();
};

/// The registered tables, in load order.
std::span<const Table> Tables();

/// Loads every table. It stops at the first faulty one and returns an error that names table, row and column.
[[nodiscard]] std::optional<std::string> Init();

/// Empties every table.
void Deinit();

}  // namespace StaticDataInterface
