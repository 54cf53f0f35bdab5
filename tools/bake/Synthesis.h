#pragma once

#include <string>

#include "tools/bake/Score.h"

namespace bake {

/// The sound as the content of a 16-bit stereo WAV file.
std::string BakeSound(const Sound& sound, const Cache& cache);

}  // namespace bake
