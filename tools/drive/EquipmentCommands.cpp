/*
 * Defines the `gain` command, which checks the id against `StaticEquip` before reading two
 * integers and handing all three to `ApiHelper::GainEquipment`.
 */
#include <stdexcept>

#include "data/tables/ItemTables.h"
#include "model/api/ResourceApi.h"
#include "tools/drive/Script.h"

namespace {

const ScriptCommand kGain("gain", [](Driver&, Arguments& arguments) {
  const std::string id = arguments.Word();
  if (!StaticEquip::Contains(id)) throw std::runtime_error("there is no equipment " + id);
  const int quality = arguments.Integer();
  ApiHelper::GainEquipment(id, quality, arguments.Integer());
});

}  // namespace
