/*
 * Registers three model classes through one constant at namespace scope.
 */
#include "model/save/SaveDataComponent.h"
#include "model/time/ReflashDataManager.h"
#include "model/time/WorldTimeManager.h"

namespace {

const RegisterTypes<ReflashDataManager, SaveDataComponent, WorldTimeManager> kTypes;

}  // namespace
