/*
 * Describes the two fields that the data assets share by inheritance.
 */
#include "model/save/CustomSerializedAsset.h"

#include "engine/core/Schema.h"

void CustomSerializedAsset::Describe(Schema<CustomSerializedAsset>& s) {
  s.Field("Id", &CustomSerializedAsset::Id);
  s.Field("Name", &CustomSerializedAsset::Name);
}
