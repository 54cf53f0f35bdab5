#pragma once

#include <cstdint>
#include <string>

namespace TimeHelper {

/// The device clock in whole seconds since 1970 UTC.
int64_t ClientNowSeconds();

/// Minutes and seconds, as the battle timer shows them.
std::string ToTimeFormat(float seconds);

}  // namespace TimeHelper
