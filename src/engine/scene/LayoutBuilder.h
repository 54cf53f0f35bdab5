#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/scene/Element.h"

/// Turns an expanded layout into a tree of nodes outside the world, with all fields set and checked.
std::unique_ptr<Node> BuildLayout(const Element& root);
