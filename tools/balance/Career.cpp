/*
 * Plays a career day by day, or repeats a trial of one battle, and prints each battle as a line of
 * JSON. A career starts the game anew for each of two daily visits with the clock moved on, does
 * chores around the fights and quits again; one driver serves all visits, so that progress carries
 * over. A trial instead makes a new driver for each run and prepares the player before the battle
 * starts.
 */
#include "tools/balance/Career.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "data/Constant.h"
#include "data/rules/GameFunction.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "engine/platform/Store.h"
#include "model/api/HeroApi.h"
#include "model/state/UserModel.h"
#include "tools/balance/Battles.h"
#include "tools/balance/Chores.h"
#include "tools/drive/Driver.h"

namespace {

namespace fs = std::filesystem;

/// The hours of the day at which the player comes, counted from the noon of the first visit.
constexpr int kNoon = 0;
constexpr int kEvening = 9;
constexpr int kHoursPerDay = 24;
constexpr double kSecondsPerHour = 3600;
constexpr int kChaptersBackToReplay = 3;
constexpr int kDaysPerClimb = 3;

UserModel& User() { return *UserModel::Instance; }

void CopySave(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  // Files of the same name are replaced, but others already in the target stay.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

bool IsCampaignWon() { return User().mChapterId > StaticChapter::GetLastChapterID(); }

// The chapter must exist, so Visit asks IsCampaignWon first: after the last victory the player's
// chapter lies beyond the table.
bool HasStaminaFor(int chapter) {
  return User().PropCount(Constant::Physical_ID) >= StaticChapter::GetChapter(chapter)->TicketConsume;
}

/// One career as it is being played.
class CareerRun {
 public:
  explicit CareerRun(const Career& career) : mCareer(career) {}

  void Play() {
    PlayDays();
    // The chores after the last battle may finish quests too.
    std::cout << nlohmann::ordered_json{{"day", mLastDay}, {"quest", mQuest}}.dump() << std::endl;
  }

 private:
  void PlayDays() {
    for (mDay = 1; mDay <= mCareer.days; ++mDay) {
      for (const int hour : {kNoon, kEvening}) {
        Arrive(hour);
        Visit(hour == kEvening);
        // Noted before the game quits, because Play prints them after the last visit.
        mLastDay = mDay;
        mQuest = User().mGuideTaskID;
        // A won campaign alone does not end the career; the main quests have to be used up too.
        if (IsCampaignWon() && !StaticTask::GetMainGuideTask(mQuest)) return;
        mDriver.Quit();
      }
    }
  }

  void Arrive(int hour) {
    // The evening of day 3 is 2 * 24 + 9 = 57 hours after the first visit. The clock is set back
    // to its default before it is moved by this total, so the time spent playing does not pile up.
    const int hoursPlayed = (mDay - 1) * kHoursPerDay + hour;
    mDriver.SetClock(Driver::kDefaultClock);
    mDriver.Away(hoursPlayed * kSecondsPerHour);
    // Every start seeds the game anew, so each visit needs a seed of its own.
    mDriver.options.seed = (mCareer.seed << 32) + hoursPlayed;
    OpenGame(mDriver);
  }

  void Visit(bool isEvening) {
    if (!mCareer.isIdle) Chores::WatchAdverts();
    DoChores();
    // The chapter and the stamina are read anew on each pass, since a fight changes both. A defeat
    // ends the visit's campaign fights even if stamina is left.
    while (!IsCampaignWon() && HasStaminaFor(User().mChapterId)) {
      // Kept before the fight, so the folder named after a chapter holds the player as they enter
      // it. A later attempt at the same chapter overwrites it.
      KeepSave();
      if (!Fight(User().mChapterId)) break;
    }
    if (mCareer.isIdle || !isEvening) return;
    // Days 3, 6, 9 and so on go to the tower, the other evenings to a replay.
    if (mDay % kDaysPerClimb == 0) {
      Climb();
    } else {
      Replay();
    }
  }

  /// The daily tasks and some quests ask for victories.
  void Replay() {
    // A player at chapter 12 replays chapter 9; up to chapter 3 there is nothing far enough back.
    const int chapter = User().mChapterId - kChaptersBackToReplay;
    if (chapter >= 1 && HasStaminaFor(chapter)) Fight(chapter);
  }

  /// From the highest open stage whose recommended power the hero has.
  void Climb() {
    // Estimated careers leave the tower out.
    if (mCareer.isEstimated || !GameFunction::IsUIOpen(UIName::ClimbTower, false)) return;
    const RoleInfoPtr hero = GameFunction::GetOnWarRole();
    const int64_t power = GameFunction::GetRoleFightPower(hero->ID, hero->level);
    const int firstStage = StaticChapter::GetClimbTowerIDByWaveIndex(0);
    int stage = StaticChapter::GetClimbTowerIDByWaveIndex(User().mClimbTowerWaveIndex);
    while (stage > firstStage && StaticChapter::GetChapter(stage)->TargetAttributeScore > power) --stage;
    // The first stage is the floor of the search, so it is tried even if its recommended power is
    // above the hero's.
    if (HasStaminaFor(stage)) Fight(stage);
  }

  /// Twice, because upgrades finish quests whose rewards pay for more upgrades.
  void DoChores() const {
    if (mCareer.isIdle) return;
    for (int round = 0; round < 2; ++round) {
      Chores::Collect();
      Chores::Upgrade();
    }
  }

  bool Fight(int chapter) {
    BattleRecord record = mCareer.isEstimated ? EstimateBattle(chapter) : PlayBattle(mDriver, chapter);
    // The chores come before the quest is noted, so the record shows the quest left open once the
    // loot has been spent.
    DoChores();
    record.day = mDay;
    record.quest = User().mGuideTaskID;
    std::cout << record.Describe() << std::endl;
    return record.isWon;
  }

  void KeepSave() const {
    if (mCareer.saves.empty()) return;
    // The state must be saved and flushed before the copy, or the folder would lack the latest
    // progress.
    User().SaveData();
    Store::Flush();
    CopySave(mDriver.options.dataFolder, mCareer.saves / std::to_string(User().mChapterId));
  }

  const Career& mCareer;
  Driver mDriver;
  int mDay = 1;
  /// As the last visit left them.
  int mLastDay = 0;
  int mQuest = 0;
};

void SendHero(const std::string& id) {
  const Static_Role_t* role = StaticRole::GetRole(id);
  if (!role) throw std::runtime_error("there is no hero " + id);
  // Read before the new hero is sent out, because from then on GetOnWarRole returns the new one.
  const int level = GameFunction::GetOnWarRole()->level;
  const int64_t heldUID = User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID;
  const EquipmentInfo held = *User().mEquipmentInfos.at(heldUID);
  // The weapon has to be of the type that the hero wields. It keeps the quality and level of the
  // held one, so heroes are compared on like equipment.
  const Static_Equip_t* weapon =
      StaticEquip::GetRandomEquip(held.quality, EquipmentType::Weapon, static_cast<WeaponType>(role->WeaponType));

  const int64_t uid = User().UnlockRole(id);
  User().mRoleInfos.at(uid)->level = level;
  ApiHelper::OnWarRole(uid);
  ApiHelper::WearEquipment(User().AddEquipment(weapon->Id, held.quality, held.level));
}

}  // namespace

void Career::Play() const { CareerRun(*this).Play(); }

void Trial::Play() const {
  const Pace pace = isHuman ? Pace::Human() : Pace{};
  // Chapter 0 means the tutorial, which starts a new game, so a save, a hero or a power share
  // could not apply.
  if (chapter == 0 && (!isHuman || !save.empty() || !hero.empty() || powerShare > 0))
    throw std::runtime_error("the tutorial is tried only by a new player of human pace");
  for (int run = 0; run < runs; ++run) {
    Driver driver;
    // With a seed of 7, three runs use 7, 8 and 9, so runs differ but the whole trial can be
    // repeated.
    driver.options.seed = seed + run;
    if (chapter == 0) {
      std::cout << PlayTutorial(driver, pace).Describe() << std::endl;
      continue;
    }
    // The save has to be in place before the game starts and loads it.
    if (!save.empty()) CopySave(save, driver.options.dataFolder);
    OpenGame(driver, pace);

    const Static_Chapter_t* row = StaticChapter::GetChapter(chapter);
    if (!row) throw std::runtime_error(fmt::format("there is no chapter {}", chapter));
    // Provides the entry cost, so that a save without stamina can be tried too.
    User().UpdateProps(Constant::Physical_ID, row->TicketConsume);
    // Opens the chapter if the save has not reached it, but never takes progress back. Tower
    // stages have higher ids and must not count as campaign progress.
    if (chapter <= StaticChapter::kMaxCampaignID) User().mChapterId = std::max(User().mChapterId, chapter);
    if (!hero.empty()) SendHero(hero);
    std::cout << PlayBattle(driver, chapter, powerShare, pace).Describe() << std::endl;
  }
}
