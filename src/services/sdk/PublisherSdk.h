#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/adverts/AdTypes.h"
#include "services/analytics/EventParameter.h"

/// What the system's share sheet is given.
struct ShareRecord {
  std::string sharePos;
  std::string shareLoginId;
  std::string imageUrl;
  std::string title;
  std::string imageUrlId;
  std::string shareGiftInfo;
};

/// All that the game needs of a publisher: adverts, statistics, legal pages, rating, sharing and the exit dialog.
/// Everything is called, and calls back, on the main thread.
class PublisherSdk {
 public:
  using AdStarted = std::function<void(bool playEnabled, const std::string& adName)>;
  using AdEnded = std::function<void(AdResult result, const std::string& details)>;

  /// The one in use: the game's own stand-in, unless another has been installed for this run.
  static PublisherSdk& Current();
  static void Install(std::unique_ptr<PublisherSdk> sdk);

  virtual ~PublisherSdk() = default;

  virtual bool IsAdReady(const std::string& placement) = 0;

  /// `started` runs before the advert plays, and `ended` exactly once.
  virtual void OpenAd(const std::string& placement, AdStarted started, AdEnded ended) = 0;

  virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void LevelStart(const std::string& level) = 0;
  virtual void LevelFinish(const std::string& level, const std::string& wave) = 0;
  virtual void LevelFail(const std::string& level, const std::string& wave) = 0;

  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreement() = 0;

  /// Tells whether the store's rating sheet opened.
  virtual bool OpenRating() = 0;

  virtual void Share(const ShareRecord& record) = 0;

  /// Whether the platform has an exit dialog of its own, which the back key then opens in place of the game's.
  virtual bool IsSupportExit() = 0;
  virtual void OpenExitGame() = 0;
};
