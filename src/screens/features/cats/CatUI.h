#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/state/Records.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class PropRewardItem;

/// The yard of the travel cats. Each cat takes one of four spots, drawn anew on every visit, and strikes that spot's
/// pose; a bubble over it shows that its gift is ready.
class CatUI : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<CatUI>& s);

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  /// A spot ("HightClick", "ChairClick", "TripsClick", "BallClick"), "Pary", "ParyAds", "CatHouse" or "Close".
  void ButtonClick(const std::string& parameter);
  /// "blessGuide" makes the next quick blessing free of its advert.
  void StartGuideEvent(const std::string& parameter);

 private:
  void SeatCats();
  void InstanceCat(const TravelCatInfo& cat, int spot);
  void PlaceTalkBubbles();
  void UpdateBubble();
  void UpdatePary(const std::string& paryID);
  void ShowBlessButton();
  void TapSpot(int spot);
  void CatTalk(int spot);
  void Bless();

  std::vector<Ref<Node>> mCatParent;
  std::vector<Ref<Node>> mCatBubble;
  std::vector<Ref<Node>> mCatTalk;
  Ref<Node> mChair;
  Ref<Node> mBall;
  Ref<PropRewardItem> mParyItem;
  Ref<Node> mBlessAdsButton;

  /// Who sits on which spot.
  std::map<int, TravelCatInfoPtr> mCatDiction;
  std::string mParyID;
  bool mIsHasGuide = false;
};
