/*
 * Gives rewarded adverts their fixed text names, in two groups. A name from the first group goes
 * to GameFunction::ShowRewardAd, which hands the same text to the click report and to the advert
 * manager. A name from the second group stands for a button being seen. Apart from the shop's, it
 * is the matching request name with "show" put before the last part.
 */
#pragma once

/// The placement names of rewarded adverts.
namespace DataConstant {

// Passed when an advert is requested.
inline constexpr const char* AdPosition_Main_AdBoxReward = "homebox_vurn";
inline constexpr const char* AdPosition_Battle_AdBoxReward = "battlebox_vurn";
inline constexpr const char* Shop_Refresh_Item = "refresh_shop_vurn";
inline constexpr const char* Shop_Open_Gold_Box = "coinbox_vurn";
inline constexpr const char* Shop_Open_Draw_Box = "paperbox_vurn";
inline constexpr const char* Shop_Open_Diamond_Box = "diamondbox_vurn";
inline constexpr const char* Shop_Open_Goods_Box = "djbox_vurn";
inline constexpr const char* AdPosition_AdHangUpDoubleReward = "gjdouble_vurn";
inline constexpr const char* Recover_Physical = "energy_vurn";
inline constexpr const char* Battle_Rebirth = "battlerevive_vurn";
inline constexpr const char* Battle_Refresh_Talent = "refresh_talent_vurn";
inline constexpr const char* Battle_Refresh_Treasure = "refresh_treasure_vurn";
inline constexpr const char* Battle_Mulpitly_Reward = "battledouble_vurn";
inline constexpr const char* Battle_GetAll_Talent = "alltalent_vurn";
inline constexpr const char* Battle_GetUp_Talent = "uptalent_vurn";
inline constexpr const char* GoFish_MaxFishFood_Ads = "bait_vurn";
inline constexpr const char* MuiltGet_FishReward_Ads = "fishdouble_vurn";
inline constexpr const char* FishTime_AddTime_Ads = "add_fishtime_vurn";
inline constexpr const char* Battle_Mystical_Treasure = "get_treasure_vurn";
inline constexpr const char* AutoFight_AddTime_Ads = "add_battletime_vurn";
inline constexpr const char* Battle_OldCoinAdd_Ads = "coin_vurn";
inline constexpr const char* Add_FishCount_Ads = "fish_vurn";
inline constexpr const char* DivineTrees_Ads = "tree_vurn";
// Inborn_Ads and Insufficient_Ads hold the same text, so whatever receives it cannot tell which of
// the two was meant.
inline constexpr const char* Inborn_Ads = "resource_vurn";
inline constexpr const char* Insufficient_Ads = "resource_vurn";

// Reported when the advert button of a place is shown.
inline constexpr const char* RewardVideo_Battle_Rebirth = "battlerevive_show_vurn";
inline constexpr const char* RewardVideo_Main_AdsBox = "homebox_show_vurn";
inline constexpr const char* RewardVideo_Battle_AdsBox = "battlebox_show_vurn";
// One name covers the whole shop, while requests there use the five separate names that start with
// Shop_.
inline constexpr const char* RewardVideo_Shop_Ads = "shop_show_vurn";
// Pairs with AdPosition_AdHangUpDoubleReward: the constants are named differently, but both texts
// start with gjdouble.
inline constexpr const char* RewardVideo_OnHook_Ads = "gjdouble_show_vurn";
inline constexpr const char* RewardVideo_GameOver_Ads = "battledouble_show_vurn";
inline constexpr const char* RewardVideo_Battle_Refresh_Talent = "refresh_talent_show_vurn";
inline constexpr const char* RewardVideo_Battle_Select_All = "alltalent_show_vurn";
inline constexpr const char* RewardVideo_Physical = "energy_show_vurn";
inline constexpr const char* RewardVideo_Talent_UpGrade = "uptalent_show_vurn";

}  // namespace DataConstant
