#pragma once

#include <string>

#include "tools/bake/SheetLibrary.h"

namespace bake {

/// A picture of a sheet as the content of a plain <svg>, with every shape, style and parameter it uses written out.
std::string ExpandDrawing(SheetLibrary& library, const Shape& picture);

/// An attribute of a picture: its own, else that of the picture it is a variant of, else that of the nearest group.
std::string PictureAttribute(SheetLibrary& library, const Shape& picture, const char* name);

}  // namespace bake
