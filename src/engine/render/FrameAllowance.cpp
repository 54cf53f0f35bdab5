#include "engine/render/FrameAllowance.h"

namespace FrameAllowance {
namespace {

double allowance = kUnlimited;
double spent = 0;
/// Spendings nest, as a glyph's upload does inside its text's drawing; only the outermost is charged.
int depth = 0;

}  // namespace

void Begin(double milliseconds) {
  allowance = milliseconds;
  spent = 0;
}

bool IsSpent() { return spent >= allowance; }

Spending::Spending() {
  if (depth++ == 0) mStart = std::chrono::steady_clock::now();
}

Spending::~Spending() {
  if (--depth == 0) spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count();
}

}  // namespace FrameAllowance
