#pragma once

#include <filesystem>

#include "engine/core/Ref.h"
#include "services/sdk/PublisherSdk.h"

class AdvertCard;

/// Serves where there is no publisher. The setting `adverts` chooses how adverts go: `card` (the default) shows the
/// game's own advert card, `not_ready` has none and `fail` fails each one. Events are appended as JSON lines to the
/// file named by `analytics_file` (a relative path starts at the data folder), and go nowhere without one.
class StandInSdk : public PublisherSdk {
 public:
  /// The file that `analytics_file` names, or nothing without one. Throws std::runtime_error naming it when it is
  /// neither a regular file nor absent, or is one of the files that the game keeps in its data folder.
  static std::filesystem::path EventFile();

  bool IsAdReady(const std::string& placement) override;
  void OpenAd(const std::string& placement, AdStarted started, AdEnded ended) override;

  void CustomEvent(const std::string& name, const EventParameters& parameters) override;
  void LevelStart(const std::string& level) override;
  void LevelFinish(const std::string& level, const std::string& wave) override;
  void LevelFail(const std::string& level, const std::string& wave) override;

  void OpenPrivacyPolicy() override;
  void OpenUserAgreement() override;

  /// There is no store and no share sheet.
  bool OpenRating() override { return false; }
  void Share(const ShareRecord&) override {}
  /// There is no exit dialog either: the game asks the question itself.
  bool IsSupportExit() override { return false; }
  void OpenExitGame() override {}

 private:
  Ref<AdvertCard> mCard;
};
