// The director of the scene "CombatDemo", in which one hero and two enemies fight through the entity framework.
#include "combat/abilities/SkillAbilityEntity.h"
#include "combat/ai/AIComponent.h"
#include "combat/context/BattleContext.h"
#include "combat/context/ShowBattleInfo.h"
#include "combat/executions/Behaviors.h"
#include "combat/executions/SkillExecution.h"
#include "combat/units/BehaviorComponent.h"
#include "combat/units/UnitViewComponent.h"
#include "combat/views/GameUnitView.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

namespace {

/// Faces the nearest enemy and does the first thing on the unit's list that it can.
class FirstChoiceAI : public AIComponent {
  // A unit does one thing at a time: nothing is chosen while it is dead or its current behavior is
  // still valid. The target is looked up afresh for each decision. The order of the configured
  // list is the priority, and an entry that is not allowed or not ready passes the turn to the
  // next.
  void Decide() override {
    UnitEntity& unit = *OwnerUnit();
    if (unit.mIsDead || unit.mBehaviorComponent->IsCurBehaviorValid()) return;
    mTargetUnit = BattleContext::Instance->FindNearEnemy(&unit, Range::Max());
    if (!mTargetUnit) return;
    unit.SetRotation(GameFunction::GetRotationToPoint(&unit, mTargetUnit->Position()));
    for (const AIBehaviorConfig& choice : mAIData->AIBehaviorConfigList) {
      if (!Allows(choice)) continue;
      // An entry with a skill uses the skill, and its plain behavior counts only without one. Null
      // means that the entry cannot be used now.
      ExecutionEntity* execution = choice.SkillData ? PrepareSkill(*choice.SkillData) : Prepare(*choice.BehaviorBase);
      if (!execution) continue;
      // Entered as the current behavior before it begins, so that whatever BeginExecute sets off
      // already finds it there.
      unit.mBehaviorComponent->mCurBehaviorExection = execution;
      execution->BeginExecute();
      return;
    }
  }

  // All conditions must hold, and an entry without conditions is allowed at any distance. Only
  // distance conditions are understood here; another kind makes the cast throw.
  bool Allows(const AIBehaviorConfig& choice) {
    return std::ranges::all_of(choice.AIConditionList, [this](const auto& condition) {
      return dynamic_cast<const AICondition_TargetDist&>(*condition).IsTrue(TargetDistance());
    });
  }

  /// Null while the skill is cooling down.
  ExecutionEntity* PrepareSkill(const SkillDataObject& data) {
    SkillAbilityEntity* skill = OwnerUnit()->GetSkillAbility(data.Id);
    if (skill->mCooldownTime > 0) return nullptr;
    // The normal attack comes too often to be announced, so only other skills show their name.
    if (skill != OwnerUnit()->mNormalAttackSKill) ShowBattleInfo::ShowSkillName(OwnerUnit(), data);
    SkillExecution* release = skill->CreateExecution();
    release->mInputTarget = mTargetUnit;
    // The point is where the target stands now. It does not follow the target, unlike the unit
    // given above.
    release->mInputPoint = mTargetUnit->Position();
    return release;
  }

  ExecutionEntity* Prepare(const BehaviorBase& behavior) {
    return behavior.CreateExecution(
        std::make_shared<ExecData>(ExecData{.mBehaviorExcutorUnit = OwnerUnit(), .mBehaviorInputUnit = mTargetUnit}));
  }
};

/// A view with a health bar.
class FighterView : public GameUnitView {
 public:
  static void Describe(Schema<FighterView>& s) {
    s.Base<GameUnitView>();
    s.Field("mFill", &FighterView::mFill);
    s.Field("mAmount", &FighterView::mAmount);
  }

  // Runs late in the frame, so that the bar shows the HP after the frame's updates.
  void OnLateUpdate() override {
    // Both values are integers, so without the casts 30 of 120 would give 0 instead of 0.25. The
    // lower limit of 1 avoids a division by zero while no maximum is set.
    mFill->fillAmount = static_cast<float>(mHp) / static_cast<float>(std::max(mMaxHp, 1));
    // Switches the parent and not just the fill, so that whatever else hangs under it disappears
    // at 0 HP as well.
    mFill->GetNode()->Parent()->SetActive(mHp > 0);
    mAmount->text = fmt::format("{}/{}", mHp, mMaxHp);
  }

 private:
  Ref<Image> mFill;
  Ref<Text> mAmount;
};

// Shows damage and skill names as short-lived labels over the unit's head. The two overrides only
// choose text and clip, and Float does the rest.
class FloatingTexts : public ShowBattleInfo {
 public:
  static void Describe(Schema<FloatingTexts>& s) {
    s.Base<ShowBattleInfo>();
    s.Field("mLabel", &FloatingTexts::mLabel);
  }

 private:
  void _showDamage(UnitEntity* unit, int damage, bool) override { Float(*unit, std::to_string(damage), "ShowDamageR"); }
  void _showSkillName(UnitEntity* unit, const SkillDataObject& skill) override {
    // The clip depends on the side, so the names of the hero's skills look different from those of
    // the enemies.
    Float(*unit, skill.Name, unit->mGroupType == GroupType::SelfTeam ? "ShowDamageCritR" : "ShowDamageCrit");
  }

  void Float(const UnitEntity& unit, const std::string& text, std::string_view clip) {
    constexpr float kDepth = -40;
    // The label hangs under this node and not under the unit, so it stays where it appeared and
    // survives the unit's removal.
    Node* label = Instantiate(mLabel, GetNode());
    // Only x and y come from the head; the depth is replaced by a fixed one, so that labels do not
    // inherit that of the unit.
    label->SetPosition(Vec3(Vec2(unit.mUnitViewComponent->GetPointObject(ViewPointType::HardTop)->Position()), kDepth));
    label->GetComponentInChildren<Text>()->text = text;
    label->GetComponentInChildren<Animator>()->Play(clip);
    label->DestroyAfter(1);
  }

  Ref<Node> mLabel;
};

/// Brings the cast on and says how the fight stands. It shares its node with the context.
class Director : public ::Component {
 public:
  static void Describe(Schema<Director>& s) {
    s.Field("mCast", &Director::mCast);
    s.Field("mStatus", &Director::mStatus);
    // Makes Restage callable by name from the scene, besides the call in OnStart.
    s.Action("Restage", &Director::Restage);
  }

  void OnStart() override {
    // The AI type has to be in the context before Restage brings the first fighters in.
    BattleContext::Instance->mAIComponentType = Class<AIComponent>::Of<FirstChoiceAI>();
    Restage();
  }

  void OnUpdate() override {
    const BattleContext& context = *BattleContext::Instance;
    // A pause sets the speed of the motions to 0 and any other status sets it back to 1, so
    // nothing else has to undo it.
    GetComponent<MotionSpeed>()->speed = context.mGameStatus == BattleStatus::Pasue ? 0 : 1;
    // One hero against two enemies before the fight reads "对峙 · 1对2".
    mStatus->text =
        fmt::format("{} · {}对{}", StateOf(context), context.mSelfTeamList.size(), context.mEnemyTeamList.size());
  }

 private:
  static std::string_view StateOf(const BattleContext& context) {
    switch (context.mGameStatus) {
      case BattleStatus::None: return "对峙";
      case BattleStatus::Running: return "激战";
      case BattleStatus::Pasue: return "歇息";
      // Any other status counts as the end of the fight. An empty team of the hero's means defeat,
      // even if no enemy is left either.
      default: return context.mSelfTeamList.empty() ? "落败" : "得胜";
    }
  }

  // The reset comes first, as otherwise it would also hit the newcomers. The children of mCast
  // serve as patterns and are only copied, so the fight can be staged any number of times.
  void Restage() {
    BattleContext::Instance->ResetBattle();
    for (const Node* fighter : mCast->Children()) Instantiate(fighter, GetNode());
  }

  Ref<Node> mCast;
  Ref<Text> mStatus;
};

// Registers the types when this object is constructed, so that a scene can refer to them without
// any code calling for it.
const RegisterTypes<Director, FighterView, FloatingTexts> kTypes("Demo");

}  // namespace

}  // namespace Vy::Combat
