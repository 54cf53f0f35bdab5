/*
 * Holds the one PublisherSdk in use. Install destroys the previous one, so a reference from
 * Current must not be kept across it.
 */
#include "services/sdk/PublisherSdk.h"

#include "engine/core/Singleton.h"
#include "services/sdk/StandInSdk.h"

namespace {

struct Installed {
  std::unique_ptr<PublisherSdk> sdk = std::make_unique<StandInSdk>();
};

Singleton<Installed> installed;

}  // namespace

PublisherSdk& PublisherSdk::Current() { return *installed->sdk; }

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> sdk) { installed->sdk = std::move(sdk); }
