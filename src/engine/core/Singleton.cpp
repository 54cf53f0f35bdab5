/*
 * Runs the registered work last in, first out, so later work can still use what was set up
 * earlier.
 */
#include "engine/core/Singleton.h"

#include <vector>

namespace Singletons {
namespace {

std::vector<std::function<void()>> shutdownWork;

}  // namespace

void AtShutdown(std::function<void()> work) { shutdownWork.push_back(std::move(work)); }

void DestroyAll() {
  while (!shutdownWork.empty()) {
    const auto work = std::move(shutdownWork.back());
    // Removed before it runs, so the work may register more, which this loop then also runs.
    shutdownWork.pop_back();
    work();
  }
}

}  // namespace Singletons
