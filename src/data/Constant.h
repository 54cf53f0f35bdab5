/*
 * Gathers the fixed texts and numbers that separate parts of the game must agree on: store keys,
 * message routes, scene names, layout paths, prop ids and shop and ranking values. `inline
 * constexpr` lets many sources include them without clashing definitions. The texts are plain
 * `const char*`, so `==` between two of them compares addresses; compare them as strings. The
 * single function is no constant because its address depends on a setting read at run time.
 */
#pragma once

#include <cstdint>
#include <string>

/// Names and numbers that the code itself fixes. Odd spellings are stored in saves and layouts: leave them.
namespace Constant {

// Keys of the key-value store.
inline constexpr const char* KEY_USER_SAVE_DATA = "KEY_USER_SAVE_DEMO_DATA";
// The identifier can be renamed freely, but a changed text names another entry and leaves the
// value already saved under the old key unread.
inline constexpr const char* KEY_FAKE_DEVICE_ID = "KEY_FAKE_DEVICE_ID";
// Codes and batches are kept under two keys, so writing one list leaves the other as it was.
inline constexpr const char* KEY_USED_GIFT_CODE_LIST = "KEY_USED_GIFT_CODE_LIST";
inline constexpr const char* KEY_USED_GIFT_BATCH_LIST = "KEY_USED_GIFT_BATCH_LIST";
// This is the name of the entry, not a language; the build's own language value is
// `Config::VERSION_LANGUARE`, with the same spelling.
inline constexpr const char* KEY_VERSION_LANGUARE = "KEY_VERSION_LANGUARE";
/// The talent choice of a level that is still to be made in the saved run: the level, then each offer's id and level.
inline constexpr const char* KEY_LEVEL_TALENT_CHOICE = "KEY_LEVEL_TALENT_CHOICE";

// Flags of the daily store, one per daily-limited action.
inline constexpr const char* KEY_SIGN_IN = "KEY_SIGN_IN";
// Each flag needs a text of its own: two actions with the same text would share one flag, and
// using up one would use up the other.
inline constexpr const char* KEY_SHOP_BOX = "KEY_SHOP_BOX";
inline constexpr const char* KEY_SHOP_ONHOOK_BOX = "KEY_SHOP_ONHOOK_BOX";
inline constexpr const char* KEY_DAILY_TASK = "KEY_DAILY_TASK";
inline constexpr const char* KEY_RECOVER_PHYSICAL = "KEY_RECOVER_PHYSICAL";
inline constexpr const char* KEY_SHOW_FIVE_STAR = "KEY_SHOW_FIVE_STAR";
// Ends with the same words as `KEY_DAILY_TASK`, so keys must be matched whole and not by a part of
// the text.
inline constexpr const char* KEY_BATTLE_PASS_DAILY_TASK = "KEY_BATTLE_PASS_DAILY_TASK";
inline constexpr const char* KEY_RECOVER_FISH_TIMES = "KEY_RECOVER_FISH_TIMES";
// The spelling `RESOURECE` is the same in the identifier and in the text, so a search for the
// usual spelling finds neither.
inline constexpr const char* KEY_RESOURECE_IS_NOT_ENOUGH = "KEY_RESOURECE_IS_NOT_ENOUGH";
inline constexpr const char* KEY_SHOP_GOODS_OPEN_BOX_TIMES = "KEY_SHOP_GOODS_OPEN_BOX_TIMES";
inline constexpr const char* KEY_7_DAY_GIFT_BAG = "KEY_7_DAY_GIFT_BAG";
inline constexpr const char* KEY_TREASURE_COIN_ADS_TIMES = "KEY_TREASURE_COIN_ADS_TIMES";
inline constexpr const char* KEY_TRAVEL_CAT_BLESS_ADS_TIMES = "KEY_TRAVEL_CAT_BLESS_ADS_TIMES";
inline constexpr const char* KEY_DAY_LOTTERY = "KEY_DAY_LOTTERY";
inline constexpr const char* KEY_CLIMB_TOWER_RANK_PLAYER_REFRESH = "KEY_CLIMB_TOWER_RANK_PLAYER_REFRESH";
inline constexpr const char* KEY_ADD_NEIGONG_POINT_ADS_TIMES = "KEY_ADD_NEIGONG_POINT_ADS_TIMES";

// Routes of the message bus.
inline constexpr const char* MSG_SAVE_DATA = "MSG_SAVE_DATA";
// Sender and listener have to name the same route. Using the constant on both sides turns a typing
// slip into a compile error, where a literal would just name another route.
inline constexpr const char* MSG_CHANGE_LANGUAGE = "MSG_CHANGE_LANGUAGE";
inline constexpr const char* MSG_SHAKE_SCREEN = "MSG_SHAKE_SCREEN";
inline constexpr const char* MSG_UPDATE_PROPS = "MSG_UPDATE_PROPS";
inline constexpr const char* MSG_UPDATE_EQUIPMENT = "MSG_UPDATE_EQUIPMENT";
// The small `s` is part of the text as well. Texts are case-sensitive, so `MSG_UPDATE_SHOP` would
// be a different route.
inline constexpr const char* MsG_UPDATE_SHOP = "MsG_UPDATE_SHOP";
inline constexpr const char* MSG_NOTIFY_OPEN_DIALOG = "MSG_NOTIFY_OPEN_DIALOG";
inline constexpr const char* MSG_NOTIFY_EQUIPANIM = "MSG_NOTIFY_EQUIPANIM";
inline constexpr const char* MSG_ROLE_EQUIOMENT = "MSG_ROLE_EQUIOMENT";
inline constexpr const char* MSG_NOTIFY_CHANGE_ROLE = "MSG_NOTIFY_CHANGE_ROLE";
inline constexpr const char* MSG_NOTIFY_REFRESH_GUIDE_TASK = "MSG_NOTIFY_REFRESH_GUIDE_TASK";
inline constexpr const char* MSG_NOTIFY_MOVE_GUIDE_TASK = "MSG_NOTIFY_MOVE_GUIDE_TASK";
inline constexpr const char* MSG_NOTIFY_CHANGE_GUIDE_TASK = "MSG_NOTIFY_CHANGE_GUIDE_TASK";
inline constexpr const char* MSG_NOTIFY_REFRESH_TASK = "MSG_NOTIFY_REFRESH_TASK";
// `SCORLLVIEWA` is spelled this way in the text too; copy the constant rather than retyping it.
inline constexpr const char* MSG_NOTIFY_SCORLLVIEWA_LIST = "MSG_NOTIFY_SCORLLVIEWA_LIST";
inline constexpr const char* MSG_NOTIFY_START_UPLEVEL_TREASURE = "MSG_NOTIFY_START_UPLEVEL_TREASURE";
// The counterpart of `MSG_NOTIFY_START_UPLEVEL_TREASURE`. They are two separate routes, so code
// that needs both ends must listen to both.
inline constexpr const char* MSG_NOTIFY_END_UPLEVEL_TREASURE = "MSG_NOTIFY_END_UPLEVEL_TREASURE";
inline constexpr const char* MSG_NOTIFY_AURA_UPDATE = "MSG_NOTIFY_AURA_UPDATE";
inline constexpr const char* MSG_NOTIFY_RECEIVE_QUESTION_REWARD = "MSG_NOTIFY_RECEIVE_QUESTION_REWARD";
inline constexpr const char* MSG_NOTIFY_REFRESH_TOMORROWREWARD = "MSG_NOTIFY_REFRESH_TOMORROWREWARD";
inline constexpr const char* MSG_NOTIFY_SHOW_FINISHED = "MSG_NOTIFY_SHOW_FINISHED";
// Ends in `LN`, not `IN`, and is also the beginning of the next route's text, so a prefix match
// would confuse the two.
inline constexpr const char* MSG_NOTIFY_SEVENSIGNLN = "MSG_NOTIFY_SEVENSIGNLN";
inline constexpr const char* MSG_NOTIFY_SEVENSIGNLN_ANIMATOR = "MSG_NOTIFY_SEVENSIGNLN_ANIMATOR";
inline constexpr const char* MSG_NOTIFY_CHANGE_WEAPON = "MSG_NOTIFY_CHANGE_WEAPON";
inline constexpr const char* MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD = "MSG_NOTIFY_UPDATE_DAILY_TASK_REWARD";
// Spelled `YPDATE` in both places; a search for `UPDATE` passes over it.
inline constexpr const char* MSG_NOTIFY_YPDATE_ACHIEVEMENT = "MSG_NOTIFY_YPDATE_ACHIEVEMENT";
// Begins with `NSG_`, unlike the routes above, so anything that picks routes by the prefix `MSG_`
// misses it.
inline constexpr const char* NSG_NOTIFY_UPDATE_KEEPCAT_PARY = "NSG_NOTIFY_UPDATE_KEEPCAT_PARY";

// Scenes.
inline constexpr const char* StartScene = "StartScene";
// For the six scenes the identifier and the text are identical, so renaming a scene means changing
// both to keep that match.
inline constexpr const char* MainScene = "MainScene";
inline constexpr const char* BattleScene = "BattleScene";
inline constexpr const char* FishScene = "FishScene";
inline constexpr const char* CatScene = "CatScene";
inline constexpr const char* RecastingEquipScene = "RecastingEquipScene";

// Dialog layouts.
inline constexpr const char* SuitableAgeDialog = "UICommon/SuitableAge/SuitableAgeDialog";
// Layout paths have no leading slash and no file extension. The last part repeats the identifier,
// except for `AddAncientCoinsDialog` at the end of the list.
inline constexpr const char* AdsRewardDialog = "UICommon/AdsReward/AdsRewardDialog";
inline constexpr const char* AdsTipDialog = "UICommon/CommonDialog/AdsTipDialog";
inline constexpr const char* PropDetailMsgDialog = "UICommon/CommonDialog/PropDetailMsgDialog";
inline constexpr const char* PropsCommonDialog = "UICommon/CommonDialog/PropsCommonDialog";
inline constexpr const char* QuestionFeedBackDialog = "UICommon/QuestionFeedBack/QuestionFeedBackDialog";
inline constexpr const char* FiveStarAppraiseDialog = "UICommon/FiveStarAppraise/FiveStarAppraiseDialog";
inline constexpr const char* AppraiseDialog = "UICommon/FiveStarAppraise/AppraiseDialog";
inline constexpr const char* ShareDialog = "UICommon/Share/ShareDialog";
// From here the root folder is `UI` instead of `UICommon`; the dialogs from `SelectTalentDialog`
// on use `UIBattle`.
inline constexpr const char* SetUpDialog = "UI/SetUp/SetUpDialog";
inline constexpr const char* ThreadTaskDialog = "UI/ThreadTask/ThreadTaskDialog";
inline constexpr const char* EquipmentDialog = "UI/Equipment/EquipmentDialog";
inline constexpr const char* InformationDialog = "UI/Equipment/InformationDialog";
inline constexpr const char* DecomposeDialog = "UI/Equipment/DecomposeDialog";
inline constexpr const char* AttributeDetailsDialog = "UI/Equipment/AttributeDetailsDialog";
inline constexpr const char* EquipmentRecastingDialog = "UI/Equipment/EquipmentRecastingDialog";
inline constexpr const char* ShoppingMallDialog = "UI/ShoppingMall/ShoppingMallDialog";
inline constexpr const char* PurchaselDialog = "UI/ShoppingMall/PurchaselDialog";
inline constexpr const char* CharacterDialog = "UI/Role/CharacterDialog";
inline constexpr const char* ArmsDialog = "UI/Arms/ArmsDialog";
// This path and the next have four parts where the other layouts have three, so code must not
// count on a fixed depth.
inline constexpr const char* UpRoleLevelDialog = "UI/Role/UpRoleLevel/UpRoleLevelDialog";
inline constexpr const char* StuntDialog = "UI/Role/Stunt/StuntDialog";
inline constexpr const char* HangUpDialog = "UI/HangUp/HangUpDialog";
inline constexpr const char* HangUpMsgDialog = "UI/HangUp/HangUpMsgDialog";
// Not to be confused with `SevenDaySignInDialog`, which has a layout and a folder of its own.
inline constexpr const char* SignInDialog = "UI/SignDialog/SignInDialog";
inline constexpr const char* GettheresourceDialog = "UI/Gettheresource/GettheresourceDialog";
inline constexpr const char* GettheresourceAdsDialog = "UI/Gettheresource/GettheresourceAdsDialog";
inline constexpr const char* TaskDialog = "UI/TaskDialog/TaskDialog";
inline constexpr const char* DivineTreesDialog = "UI/DivineTrees/DivineTreesDialog";
inline constexpr const char* DivineTreesDetailDialog = "UI/DivineTrees/DivineTreesDetailDialog";
inline constexpr const char* DivineTreesBoardDialog = "UI/DivineTrees/DivineTreesBoardDialog";
inline constexpr const char* TreasureMapDialog = "UI/TreasureMap/TreasureMapDialog";
inline constexpr const char* WarOrderDialog = "UI/WarOrder/WarOrderDialog";
inline constexpr const char* PhysicalIsNotEnoughDialog = "UI/ChapterLevel/PhysicalIsNotEnoughDialog";
inline constexpr const char* ChapterRewardDialog = "UI/ChapterLevel/ChapterRewardDialog";
inline constexpr const char* ChapterLevelDialog = "UI/ChapterLevel/ChapterLevelDialog";
// The folder is written `EndLess` and the layout `Endless`; the capital differs within one path.
inline constexpr const char* EndlessDialog = "UI/EndLess/EndlessDialog";
inline constexpr const char* CompetitionSeasonDialog = "UI/EndLess/CompetitionSeasonDialog";
inline constexpr const char* EndlessRewardDialog = "UI/EndLess/EndlessRewardDialog";
inline constexpr const char* EndlessMsgDialog = "UI/EndLess/EndlessMsgDialog";
inline constexpr const char* EndlessSortMsgDialog = "UI/EndLess/EndlessSortMsgDialog";
// Here the layout name has the capital `L` too, unlike `EndlessSortMsgDialog` just above.
inline constexpr const char* EndLessSortRewardDialog = "UI/EndLess/EndLessSortRewardDialog";
inline constexpr const char* EndLessSeasonOverDialog = "UI/Endless/EndLessSeasonOverDialog";
inline constexpr const char* GetFishOneDialog = "UI/FishDialog/GetFishOneDialog";
inline constexpr const char* ChangeNameDialog = "UI/ChangeNameDialog/ChangeNameDialog";
inline constexpr const char* NoActiveCountDialog = "UI/NoActiveCountDialog/NoActiveCountDialog";
inline constexpr const char* CatHouseDialog = "UI/KeepCat/CatHouseDialog";
inline constexpr const char* CatWelcomeDialog = "UI/KeepCat/CatWelcomeDialog";
// `Pary` is spelled as in the route `NSG_NOTIFY_UPDATE_KEEPCAT_PARY`, and the text has it as well.
inline constexpr const char* CatParyDialog = "UI/KeepCat/CatParyDialog";
inline constexpr const char* InbornDialog = "UI/Inborn/InbornDialog";
inline constexpr const char* InbornTalentTipDialog = "UI/Inborn/InbornTalentTipDialog";
inline constexpr const char* GetInbornDialog = "UI/Inborn/GetInbornDialog";
inline constexpr const char* SevenDaySignInDialog = "UI/SevenDaySignIn/SevenDaySignInDialog";
inline constexpr const char* GashaphonDialog = "UI/Lottery/GashaphonDialog";
inline constexpr const char* LotteryTipDialog = "UI/Lottery/LotteryTipDialog";
inline constexpr const char* LotteryDialog = "UI/Lottery/LotteryDialog";
inline constexpr const char* WXInviteDialog = "UI/WXInvite/WXInviteDialog";
inline constexpr const char* WXInviteTipDialog = "UI/WXInvite/WXInviteTipDialog";
// The first of the `UIBattle` layouts.
inline constexpr const char* SelectTalentDialog = "UIBattle/Talent/SelectTalentDialog";
inline constexpr const char* TalentDetailDialog = "UIBattle/Talent/TalentDetailDialog";
inline constexpr const char* BattlePauseDialog = "UIBattle/BattlePauseDialog/BattlePauseDialog";
inline constexpr const char* BattleFailDialog = "UIBattle/BattleFailDialog/BattleFailDialog";
inline constexpr const char* NewListDialog = "UIBattle/NewListDialog/NewListDialog";
inline constexpr const char* SelectTreasureDialog = "UIBattle/TreasureDialog/SelectTreasureDialog";
inline constexpr const char* TreasureDetailDialog = "UIBattle/TreasureDialog/TreasureDetailDialog";
inline constexpr const char* MysticalTreasureDialog = "UIBattle/TreasureDialog/MysticalTreasureDialog";
inline constexpr const char* EvolutionDialog = "UIBattle/EvolutionDialog/EvolutionDialog";
inline constexpr const char* GameOverDialog = "UIBattle/GameOver/GameOverDialog";
inline constexpr const char* AutoFightDialog = "UIBattle/AutoFightDialog/AutoFightDialog";
// The identifier and the layout name differ here: the path ends in `AncientCoinsEnoughDialog`, so
// the path cannot be worked out from the identifier.
inline constexpr const char* AddAncientCoinsDialog = "UIBattle/EnoughCoinsDialog/AncientCoinsEnoughDialog";

// Prop ids of the currencies.
inline constexpr const char* Gold_ID = "Gold";
inline constexpr const char* Diamond_ID = "Diamond";
inline constexpr const char* Physical_ID = "Physical";
inline constexpr const char* BoxKey_ID = "BoxKey";
inline constexpr const char* Drawing_ID = "Drawing";
// The id is not the identifier without `_ID`: data that refers to this prop has to say `TreeCoin`.
inline constexpr const char* TreasureTree_ID = "TreeCoin";
// Another id that differs from its identifier; the text is `RecastingHammer`.
inline constexpr const char* CatingHammer_ID = "RecastingHammer";
inline constexpr const char* NeiGongTalentPoint_ID = "NeiGongTalentPoint";

// Shop.
inline constexpr int Shop_Equipment_Slot_Number = 4;  ///< Equipment offers in each refresh.
// Together with the four equipment offers, a refresh holds six offers of these two kinds.
inline constexpr int Shop_Role_Fragment_Number = 2;   ///< Hero-fragment offers in each refresh.
// Ten opens at 100 each come to 1000, and to 900 with the factor. As a float it lies slightly
// below 0.9, so a product taken in double and then cut to an integer can come out one too low;
// round instead.
inline constexpr float Shop_Secret_Discount = 0.9f;   ///< Price factor of ten goods-box opens.
inline constexpr int Shop_Box_OnHook_Gold_Time = 21600;
// Equal to the gold time but a constant of its own, so either can be changed alone; use the one
// that belongs to the reward at hand.
inline constexpr int Shop_Box_OnHook_Prop_Time = 21600;
// Unlike the two times above this is 64 bits wide, so sums with it are done in 64 bits; storing
// one in an `int` would narrow it.
inline constexpr int64_t Shop_Goods_Box_Free_Cool_Time = 86400;

/// Title key that makes the advert tip dialog show its bait panel.
inline constexpr const char* MaxFood_Add_Ads = "MaxFood";

/// Folder, under the data folder, of the painted pictures of recast weapons.
inline constexpr const char* RecastingEquip2PngPath = "/RecastingEquip/";

// Tower ranking.
inline constexpr int64_t ClimbTower_Rank_MyUID = 0;           ///< Id of the player's own entry.
// 600 seconds are ten minutes, so a full hour has room for six moves.
inline constexpr int ClimbTower_Refresh_Interval_Time = 600;  ///< Seconds between two moves of the rivals.

/// The rules page of the lucky draw on the game's web server.
std::string LotteryRule_url();

}  // namespace Constant
