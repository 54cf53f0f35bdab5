#pragma once

#include "data/tables/StaticTable.h"

/// One of the day's timed boxes in the shop.
struct Static_TimeBox_t : TableRow {
  COLUMN(int, Id);
  COLUMN(int, Time);  ///< Seconds to wait.
  COLUMN(std::string, RewardType);
  COLUMN(std::string, RewardID);
  COLUMN(std::string, RewardCount);
  TABLE_KEY("TimeBox", Id)
};

class StaticTimeBox : public StaticTable<Static_TimeBox_t, int> {
 public:
  static const Row* GetBox(int boxId) { return Find(boxId); }
  static const Row* GetFirstBox() { return First(); }
};

/// An extra reward for having claimed a number of advert boxes.
struct Static_AdsCountReward_t : TableRow {
  COLUMN(int64_t, Count);
  COLUMN(int, RewardType);
  COLUMN(std::string, RewardId);
  COLUMN(int, RewardNum);
  TABLE_KEY("AdsCountReward", Count)
};

class StaticAdsCountReward : public StaticTable<Static_AdsCountReward_t, int64_t> {
 public:
  /// The next milestone after that many claims.
  static const Row* GetRewardNumber(int64_t number);
  static const Row* GetAdsReward(int64_t count) { return Find(static_cast<int32_t>(count)); }
};

/// A prize of the lucky draw.
struct Static_LuckDraw_t : TableRow {
  COLUMN(std::string, GroupId);
  COLUMN(std::string, PropTypes);
  COLUMN(std::string, PropIds);
  COLUMN(std::string, PropCount);
  COLUMN(std::string, Describe);
  TABLE_KEY("LuckDraw", GroupId)
};

class StaticLuckDraw : public StaticTable<Static_LuckDraw_t, std::string> {
 public:
  static const Row* GetData(const std::string& id) { return Find(id); }
  static const Row* GetRandomData();
};

/// A day of the sign-in cycle.
struct Static_SignIn_t : TableRow {
  COLUMN(int, DayIndex);
  COLUMN(int, GoodsType);
  COLUMN(std::string, GoodsID);
  COLUMN(int, GoodsCount);
  TABLE_KEY("SignIn", DayIndex)
};

class StaticSignIn : public StaticTable<Static_SignIn_t, int> {
 public:
  static const Row* GetSignInData(int dayIndex) { return Find(dayIndex); }
};

/// A gift bag of the first seven days.
struct Static_SignInSeven_t : TableRow {
  COLUMN(int, DayIndex);
  COLUMN(std::string, GoodsType);
  COLUMN(std::string, GoodsID);
  COLUMN(std::string, GoodsCount);
  TABLE_KEY("SignInSeven", DayIndex)
};

class StaticSignInSeven : public StaticTable<Static_SignInSeven_t, int> {
 public:
  static const Row* GetSignInSeven(int dayIndex) { return Find(dayIndex); }
  /// The index to keep for a stored one: it starts over when it falls before or between the rows.
  static int CheckData(int index);
};

/// The reward for the n-th invitation.
struct Static_WXInviteReward_t : TableRow {
  COLUMN(int, Index);
  COLUMN(std::string, RewardType);
  COLUMN(std::string, RewardId);
  COLUMN(std::string, RewardNum);
  TABLE_KEY("WXInviteReward", Index)
};

class StaticWXInviteReward : public StaticTable<Static_WXInviteReward_t, int> {
 public:
  static const Row* GetReward(int index) { return Find(index); }
};
