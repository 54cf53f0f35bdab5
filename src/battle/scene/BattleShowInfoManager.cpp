/*
 * Draws what floats over the fight: damage numbers and the combo counter at once, banners through
 * a queue. ShowWaveMsg, AppearUnlockSkill and the relay set in OnCreate only add to mWaiting.
 * OnUpdate alone moves a banner into mShowing, where Present starts its animation and says how
 * long it stays, and Interrupt takes it down when IsBannerHeld finds a reason. The banners of an
 * ace and of a boss's defeat bypass the queue, but the ace's active node keeps the slot empty
 * while it is up.
 */
#include "battle/scene/BattleShowInfoManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/tables/BattleTables.h"
#include "engine/core/Clock.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "guide/GuideManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"

namespace {

const Vec2 kDamageOffset{0, 1.5f};
constexpr float kDamageSeconds = 1;
constexpr float kPopScale = 1.25f;
constexpr int kPercent = 100;
/// A product of floats can fall just short of the whole percent that it stands for.
constexpr float kPercentTolerance = 0.001f;
// Where the parts of the banners wait, off the screen.
constexpr float kAceNameAway = 1000;
constexpr float kAceHeadAway = -450;
// A full screen width and 200 more, so the banner is out of sight when it starts on the right and
// again when it has left on the left.
constexpr float kWaveAway = Screen::kWidth + 200;
// How long each banner holds the slot, with a breath before the next.
constexpr float kBannerGap = 0.2f;
// Must match the sequence in Present, where the banner slides out from second 2 to 2.5.
constexpr float kWaveSeconds = 2.5f;
/// A banner that has stood this long has been read: a moment that cuts it short then ends it rather than bringing it
/// back from its start.
constexpr float kReadSeconds = 1.5f;
// Must match the sequence in Present, where the notice shrinks from second 2.5 to 2.7.
constexpr float kUnlockSeconds = 2.7f;

/// The look of the combo counter from a number of hits on.
struct ComboLook {
  int hits;
  Color color;
  float scale;
  bool isDecorated;
};
// The rows run from the highest threshold to the lowest, as the first one that fits is taken. The
// last row fits every number, so the search in LookOfCombo cannot run off the end.
constexpr ComboLook kComboLooks[] = {
    {20, Color::Hex(0xff230b), 1.3f, true},
    {10, Color::Hex(0xfff547), 1.15f, false},
    {std::numeric_limits<int>::min(), Color::White(), 1, false},
};

const ComboLook& LookOfCombo(int hits) {
  // Twelve hits fail the row of 20 and fit the row of 10, which gives a scale of 1.15 and no
  // decoration.
  return *std::ranges::find_if(kComboLooks, [hits](const ComboLook& look) { return hits >= look.hits; });
}

/// Shows the picture at its own size, ready to slide in from `x`.
void Stage(Image& image, const std::string& picture, float x) {
  EngineHelper::UpdateSprite(picture, &image);
  // The size is taken from the picture, so the picture has to be set first. Only x is changed
  // afterwards; the height set in the scene stays.
  image.SetNativeSize();
  Node& node = *image.GetNode();
  node.SetLocalPosition(Vec2(x, node.LocalPosition().y));
}

}  // namespace

void BattleShowInfoManager::Describe(Schema<BattleShowInfoManager>& s) {
  s.Field("mDamageTemplate", &BattleShowInfoManager::mDamageTemplate);
  s.Field("mRootObject", &BattleShowInfoManager::mRootObject);
  s.Field("mHitGroupObject", &BattleShowInfoManager::mHitGroupObject);
  s.Field("mHitNumObject", &BattleShowInfoManager::mHitNumObject);
  s.Field("mHitNumSpecialObject", &BattleShowInfoManager::mHitNumSpecialObject);
  s.Field("mTextHitNum", &BattleShowInfoManager::mTextHitNum);
  s.Field("mImageHitString", &BattleShowInfoManager::mImageHitString);
  s.Field("mTextDamageNum", &BattleShowInfoManager::mTextDamageNum);
  s.Field("mTextDamageTitle", &BattleShowInfoManager::mTextDamageTitle);
  s.Field("mHitNumFadeGroup", &BattleShowInfoManager::mHitNumFadeGroup);
  s.Field("mSkillGroupObject", &BattleShowInfoManager::mSkillGroupObject);
  s.Field("mSkillName", &BattleShowInfoManager::mSkillName);
  s.Field("mSkillHead", &BattleShowInfoManager::mSkillHead);
  s.Field("mKillGroupObject", &BattleShowInfoManager::mKillGroupObject);
  s.Field("mWaveGroupObject", &BattleShowInfoManager::mWaveGroupObject);
  s.Field("mTextWave", &BattleShowInfoManager::mTextWave);
  s.Field("mUnlockSkillGroupObject", &BattleShowInfoManager::mUnlockSkillGroupObject);
  s.Field("mUnlockSkillBack", &BattleShowInfoManager::mUnlockSkillBack);
  s.Field("mUnlockSkillIcon", &BattleShowInfoManager::mUnlockSkillIcon);
}

void BattleShowInfoManager::OnCreate() {
  Instance = this;
  if (ShowFinishedEffectComponent::Instance) {
    // The relay may outlive this manager, so it holds a Ref and tests it. True says that the line
    // has been taken into the queue, false that it has not.
    ShowFinishedEffectComponent::Instance->SetRelay([self = Ref<BattleShowInfoManager>(this)](const std::string& line) {
      if (!self) return false;
      self->mWaiting.push_back({Banner::Kind::Finished, line});
      return true;
    });
  }
}

void BattleShowInfoManager::OnDestroy() {
  ShowFinishedEffectComponent* overlay = ShowFinishedEffectComponent::Instance.Get();
  if (!overlay) return;
  // The next battle's manager may have taken the relay over already.
  if (Instance.Get() == this) overlay->SetRelay(nullptr);
  // A finished task is news that the battle's end must not swallow: it shows at home, in turn.
  for (const Banner& banner : mWaiting) {
    // Waves and unlocked talents mean nothing once the battle is over, so only finished tasks are
    // handed on, in the order in which they waited.
    if (banner.kind == Banner::Kind::Finished) overlay->Announce(banner.content);
  }
  mWaiting.clear();
}

bool BattleShowInfoManager::IsBannerHeld() const {
  if (BattleManager::Instance.Exists()) {
    const BattleManager& battle = *BattleManager::Instance;
    if (battle.mIsPause || battle.IsBossSequence()) return true;
  }
  if (DialogManager::Instance && DialogManager::Instance->IsDialogExist()) return true;
  // The master has the word while a lesson waits for the player.
  if (GuideManager::Instance && GuideManager::Instance->IsAwaitingPlayer()) return true;
  // This node is active from the start of AppearSkillPaintName to the end of
  // DisappearSkillPaintName, so it serves as the flag for an ace's banner.
  return mSkillGroupObject->GetNode()->IsActive();
}

void BattleShowInfoManager::OnUpdate() {
  if (IsBannerHeld()) {
    // Time does not run for the slot while it is held: the banner is taken down at once, and later
    // frames find nothing to do until the hold ends.
    if (mShowing) Interrupt();
    return;
  }
  if (mShowing) {
    mShowingLeft -= Clock::DeltaTime();
    mShownFor += Clock::DeltaTime();
    if (mShowingLeft > 0) return;
    // There is no return here, so the next banner can start in the same frame in which the last
    // one's time ran out.
    mShowing.reset();
  }
  if (mWaiting.empty()) return;
  // The banner is moved into mShowing before Present runs, because Interrupt needs it there to
  // know what to take down and what to put back.
  mShowing = std::move(mWaiting.front());
  mWaiting.pop_front();
  // The gap is part of the stay: a wave holds the slot for 2.5 + 0.2 = 2.7 seconds, though its
  // animation is over after 2.5.
  mShowingLeft = Present(*mShowing) + kBannerGap;
  mShownFor = 0;
}

float BattleShowInfoManager::Present(const Banner& banner) {
  switch (banner.kind) {
    case Banner::Kind::Wave:
      mTextWave->text = banner.content;
      // A showing may have been cut short halfway, so the place is set again each time and not
      // taken from where the banner last stood.
      mWaveGroupObject->SetLocalPosition(Vec2(kWaveAway, 0));
      mWaveGroupObject->SetActive(true);
      // The banner slides in during the first half second, stands until second 2 and is out at
      // 2.5. Insert counts from the start of the sequence, not from the end of the step before.
      Tweens::Sequence(mWaveGroupObject)
          .Append(Tweens::LocalMoveX(mWaveGroupObject, 0, 0.5f).SetEase(Ease::OutCubic))
          .Insert(2, Tweens::LocalMoveX(mWaveGroupObject, -kWaveAway, 0.5f).SetEase(Ease::InCubic));
      return kWaveSeconds;
    case Banner::Kind::Unlock: {
      // The row is used without a test, because AppearUnlockSkill lets no unknown id into the
      // queue.
      const Static_ChapterAbility_t& talent = *StaticChapterAbility::GetChapterAbility(banner.content);
      EngineHelper::UpdateSprite(fmt::format("Common/QualityUI/skill_bar_{}", talent.Quality), mUnlockSkillBack);
      EngineHelper::UpdateSprite("Common/Skill/" + talent.Icon, mUnlockSkillIcon);
      // The notice grows from nothing to 1.25, settles at 1 after 0.3 seconds and shrinks away
      // from second 2.5 on.
      mUnlockSkillGroupObject->SetScale(0);
      mUnlockSkillGroupObject->SetActive(true);
      Tweens::Sequence(mUnlockSkillGroupObject)
          .Append(Tweens::Scale(mUnlockSkillGroupObject, kPopScale, 0.2f))
          .Append(Tweens::Scale(mUnlockSkillGroupObject, 1, 0.1f))
          .Insert(2.5f, Tweens::Scale(mUnlockSkillGroupObject, 0, 0.2f));
      return kUnlockSeconds;
    }
    case Banner::Kind::Finished:
      // Without the overlay nothing is drawn, yet the slot is still held for the full time.
      if (ShowFinishedEffectComponent::Instance) ShowFinishedEffectComponent::Instance->Play(banner.content);
      return ShowFinishedEffectComponent::kShowSeconds;
  }
  return 0;
}

void BattleShowInfoManager::Interrupt() {
  switch (mShowing->kind) {
    case Banner::Kind::Wave:
      // The sequence is killed before the node is hidden. Otherwise it would still be moving the
      // node when the banner is shown again.
      Tweens::Kill(mWaveGroupObject);
      mWaveGroupObject->SetActive(false);
      break;
    case Banner::Kind::Unlock:
      Tweens::Kill(mUnlockSkillGroupObject);
      mUnlockSkillGroupObject->SetActive(false);
      break;
    case Banner::Kind::Finished:
      if (ShowFinishedEffectComponent::Instance) ShowFinishedEffectComponent::Instance->Hide();
      break;
  }
  // A banner cut after 1 second goes back to the front, ahead of those that came later, and is
  // shown in full again. One cut after 1.6 seconds is dropped.
  if (mShownFor < kReadSeconds) mWaiting.push_front(std::move(*mShowing));
  mShowing.reset();
}

void BattleShowInfoManager::ShowDamage(const BattleBaseObjectUnit& unit, int damage, bool crit) {
  if (Instance) Instance->ShowDamageAt(unit.mBaseObjectData->Pos() + kDamageOffset, damage, crit);
}

void BattleShowInfoManager::ShowDamageAt(Vec2 position, int damage, bool crit) {
  // Numbers come from the scene's pool under the name of their template, and the template is
  // passed along too.
  ObjectPoolData* entry = BattleManager::Instance->mScene->GetObjectByKeyInPool(mDamageTemplate->name, mDamageTemplate);
  Node& number = *entry->mObject;
  // The pool hangs its objects under the battle's root, while numbers belong under this manager's
  // own. One that already hangs there is left alone.
  if (number.Parent() != mRootObject) number.SetParent(mRootObject);
  number.SetLocalPosition(position);
  // Damage of 35 reads "-35", and a negative amount reads as a positive number. It is widened
  // first because the lowest int has no positive counterpart in its own type.
  number.GetComponentInChildren<Text>()->text = std::to_string(-int64_t{damage});
  // The name is put together from two flags, so the animator needs four clips: ShowDamage,
  // ShowDamageR, ShowDamageCrit and ShowDamageCritR.
  number.GetComponentInChildren<Animator>()->Play(
      fmt::format("ShowDamage{}{}", crit ? "Crit" : "", mShowDamageRight ? "R" : ""));
  // The side changes with each number, whichever fighter it belongs to, so that numbers that come
  // quickly do not cover each other.
  mShowDamageRight = !mShowDamageRight;
  // The entry is let go after one second, so a clip that ran longer would be cut off.
  Delay(kDamageSeconds, [entry] { entry->Destory(); });
}

void BattleShowInfoManager::ChangeHitPaintNum(int num) {
  const float bonus = BattleManager::Instance->mPlayerData->Attribute(AttributeType::DrawLineHitDamageAddition);
  mTextHitNum->text = fmt::format("{} HIT", num);
  // The bonus counts once for each hit: 0.05 with 7 hits makes 35 percent.
  const float percent = bonus * num * kPercent;
  // The tolerance takes the sign of the percentage, so it pushes away from zero on both sides:
  // 34.9999 becomes 35, and -34.9999 becomes -35.
  mTextDamageNum->text = fmt::format("+{} %", ToInt(percent + std::copysign(kPercentTolerance, percent)));
  AppearHitPaintNum();

  const ComboLook& look = LookOfCombo(num);
  for (Text* text : {mTextHitNum.Get(), mTextDamageNum.Get(), mTextDamageTitle.Get()}) text->color = look.color;
  mImageHitString->color = look.color;
  // The look scales the group, while the pop of AppearHitPaintNum scales a node of its own. The
  // two therefore do not overwrite each other.
  mHitGroupObject->SetScale(look.scale);
  mHitNumSpecialObject->SetActive(look.isDecorated);
}

void BattleShowInfoManager::AppearHitPaintNum() {
  mHitGroupObject->SetActive(true);
  // Hits can follow each other faster than the 0.3 seconds of a pop. The old pop is stopped so
  // that two do not pull at the same scale.
  Tweens::Kill(mHitNumObject);
  Tweens::Sequence(mHitNumObject)
      .Append(Tweens::Scale(mHitNumObject, kPopScale, 0.2f))
      .Append(Tweens::Scale(mHitNumObject, 1, 0.1f));
}

void BattleShowInfoManager::DisappearHitPaintNum() {
  // The counter stands for half a second, then fades and shrinks together. The alpha is put back
  // once it is hidden; the scale needs no such step, as ChangeHitPaintNum sets it each time.
  Tweens::Sequence(this)
      .AppendInterval(0.5f)
      .Append(Tweens::Fade(mHitNumFadeGroup, 0, 0.2f))
      .Join(Tweens::Scale(mHitGroupObject, 0.2f, 0.2f))
      .OnComplete([this] {
        mHitGroupObject->SetActive(false);
        mHitNumFadeGroup->alpha = 1;
      });
}

void BattleShowInfoManager::AppearSkillPaintName(const std::string& name) {
  Stage(*mSkillName, "Common/Skill/ace_name_" + name, -kAceNameAway);
  Stage(*mSkillHead, "Common/Role/ace_head_" + BattleManager::Instance->mPlayerData->GetModID(), kAceHeadAway);
  Node* banner = mSkillGroupObject->GetNode();
  // With no height the banner is invisible at first and opens like a slit. Active from the next
  // line on, it also keeps the banner slot empty.
  banner->SetScale({1, 0, 1});
  banner->SetActive(true);
  mSkillGroupObject->SetTrigger("Start");
  // The slit is open after 0.2 seconds, the name and the head are in place after 0.4, and the
  // second half then takes over.
  Tweens::Sequence(this)
      .Append(Tweens::ScaleY(banner, 1, 0.2f))
      .Insert(0.1f, Tweens::LocalMoveX(mSkillName->GetNode(), 0, 0.3f))
      .Insert(0.1f, Tweens::LocalMoveX(mSkillHead->GetNode(), 0, 0.3f))
      .OnComplete([this] { DisappearSkillPaintName(); });
}

void BattleShowInfoManager::DisappearSkillPaintName() {
  // The shake comes just as the name and the head have arrived, since this runs when their
  // sequence completes.
  BattleManager::Instance->mScene->StartShake();
  // Both parts stand for one second. The name then goes on to the right while the head goes back
  // to the left, and the banner starts to close shortly before they are gone. Hiding it at 1.35
  // seconds frees the slot.
  Tweens::Sequence(this)
      .Insert(1, Tweens::LocalMoveX(mSkillName->GetNode(), kAceNameAway, 0.2f))
      .Insert(1, Tweens::LocalMoveX(mSkillHead->GetNode(), kAceHeadAway, 0.2f))
      .Insert(1.15f, Tweens::ScaleY(mSkillGroupObject->GetNode(), 0, 0.2f))
      .OnComplete([this] { mSkillGroupObject->SetActive(false); });
}

void BattleShowInfoManager::AppearKillPaintName() {
  mKillGroupObject->SetActive(true);
  mKillGroupObject->SetAnimation(0, "animation", false);
}

void BattleShowInfoManager::ShowWaveMsg(const std::string& s) {
  // Only the last wave's text is remembered. That is enough to drop repeated calls during one
  // wave.
  if (s == mAnnouncedWave) return;
  mAnnouncedWave = s;
  mWaiting.push_back({Banner::Kind::Wave, s});
}

void BattleShowInfoManager::AppearUnlockSkill(const std::string& skillId) {
  // The id is checked on the way in, because Present uses the table row without a test.
  if (!StaticChapterAbility::GetChapterAbility(skillId)) {
    Log::Error("There is no talent {} to unlock", skillId);
    return;
  }
  mWaiting.push_back({Banner::Kind::Unlock, skillId});
}
