/*
 * Constructing this namespace-scope constant registers `GeometryManager` when the program starts.
 */
#include "battle/objects/GeometryManager.h"

namespace {

const RegisterTypes<GeometryManager> kTypes;

}  // namespace
