#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/api/FeatureApi.h"
#include "ui/BaseDialog.h"

class Image;
class Skeleton;
class Text;
class Wave;

/// The tutorial's hold on the pond. In any stage but `None` no ripple comes or ages and the trip's time stands still.
enum class FishGuideStage { None, FirstFish, SecondFish, SuperFish };

/// The fishing screen. Between trips, ripples only decorate the water; on a trip the player casts on them until the
/// catches are full or the time is up. The trip is in FishDialog.cpp, ripples and casts in FishDialogCasts.cpp.
class FishDialog : public BaseDialog {
 public:
  static void Describe(Schema<FishDialog>& s);

  void OnStart() override;
  void OnUpdate() override;

  /// "GoFishBtn", "CloseBtn", "MaxFishFoodBtn", "NullFishBtn", "TreasureMap" or "FishLocked".
  void ButtonClick(const std::string& name);
  /// "guideStart", "fistGuideFish", "secondGuideFish" or "superFish".
  void StartGuideEvent(const std::string& parameter);

  bool IsStartFishing() const { return mIsStartFishing; }
  /// Whether a cast is showing.
  bool IsFishing() const;
  /// Casts on a ripple, unless a cast is showing or no further catch may be made just now.
  void FishAnim(Wave& wave);
  /// Destroys a ripple and frees its spawn point.
  void RemoveWave(Wave& wave);

  FishGuideStage GuideIndex = FishGuideStage::None;

 private:
  struct SpawnPoint {
    Vec2 position;
    bool isTaken = false;
  };

  // The trip
  void InitData();
  void RefreshFishData();
  void GoFish();
  void SetInit();
  void ResumeTimer();
  void StepTripTimer();
  void OnTimeUp();
  void AskToLeave();
  void AskForMaxFood();
  void MaxFoodCallBack();
  void MaxFoodCancle();
  void EndFish();
  void ClearCurUI();

  // Ripples
  void AddSpawnPoint(Vec2 position);
  void StepSpawning();
  void InstantiateFish(bool isSpecial);
  std::string ChooseFish(bool isSpecial) const;
  /// Takes one of the free spawn points, if there is any.
  std::optional<Vec2> GetRandomWaveBornPos();
  void SetWaveBornPosActive(Vec2 position);
  bool IsGuidedCatch() const;

  // Casts and catches
  bool MayCatchMore() const;
  void ShowCast(Vec2 screenPoint, const std::string& fishId);
  Routine CastOn(Ref<Wave> wave);
  Routine CastOnEmptyWater();
  Routine ReelIn();
  FishWaveType WaveType() const;
  void ShowCatch(const GoodsList& goods, const Vec3& place);
  void ReportEmptyCast();
  void InitFishReward(const GoodsInfoPtr& item);
  void FishRewardMove();
  void TunnInFish();

  Ref<Image> mFilledImg;
  std::vector<Ref<Node>> mFishRewardsTrans;
  Ref<Node> mFishRewardParent;
  Ref<Node> mFishRewardObj;
  Ref<Node> mMaxFoodObj;
  Ref<Node> mSliderObj;
  Ref<Node> mWaveParent;
  Ref<Node> mSpecialWaveParent;
  Ref<Node> mWaveBornParent;
  Ref<Skeleton> mCastAnim;
  Ref<Node> mFishingRod;
  Ref<Node> mOpenEggWidget;
  Ref<Text> mFishRecoveryTimeTxt;
  Ref<Text> mGoFishCountTxt;
  Ref<Node> mRedObj;
  Ref<Node> mFishLocked;
  Ref<Node> mGoFishObj;
  Ref<Node> mTreasureMapObj;

  float mDurationOfTime = 0;
  float mCurDurationTime = 0;
  /// Catches that have reached their slot, and how many a trip allows.
  int mCurGoFishTimer = 0;
  int mMaxGoFishTimer = 0;
  bool mIsStartFishing = false;
  bool mIsEndFish = false;
  /// The trip was given up during a cast, and ends as soon as the cast is over.
  bool mIsEndDue = false;
  bool mIsPause = true;
  bool mIsMaxFoodRemainPanel = false;
  bool mIsStartMaxMode = false;

  float mIntervalTimer = 0;
  std::vector<int> mFishIntervalTimers;
  std::vector<std::string> mFishIds;
  std::vector<int> mFishWeights;
  std::vector<SpawnPoint> mWavesBornPos;
  std::vector<Ref<Wave>> mWaves;

  /// The trip's catches, counted or not, and the cell of each.
  GoodsList mGoodInfos;
  std::vector<Ref<Node>> mFishRewardContainer;
};
