#pragma once

#include <cstdint>
#include <string>

namespace GameFunction {

/// A short number, cut to one decimal: "9999", "1.5m" (units of 10,000), "1.2b" (units of 100,000,000).
std::string GetScienceNumber(int64_t number);

/// The same with the units "万" and "亿".
std::string GetScienceNumberByNormalFront(int64_t number);

/// A fraction as a percentage: "50%", "12.50%".
std::string GetFloatToString(float count);

}  // namespace GameFunction
