// The aces that fill the battlefield with dozens of bullets, however many recipes their templates hold.

#include "battle/objects/BattleMath.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "engine/scene/Resources.h"
#include "skills/executions/BurstPatterns.h"

namespace {

using enum AttributeType;

// Shared by the three aces below, which differ here only in the attribute that raises their
// damage.
BurstRules BarrageRules(AttributeType damage) { return {BurstAction::IfChangeAnim, BurstChance::Rolled, {damage}}; }

/// A long thunderstorm.
class BattleLeiTingWanJunExecution : public BattleBurstExecution {
 public:
  BattleLeiTingWanJunExecution() : BattleBurstExecution(BarrageRules(LeiTingWanJunDamage)) {}

 private:
  static constexpr int kBolts = 30;

  // The attribute adds whole bolts: an extra of 5 makes 35.
  int GetNum() const override { return kBolts + Extra(LeiTingWanJunNum); }

  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(LeiTingWanJunScale));
    Thunderstorm::Schedule(shot);
  }

  void Place(const BurstShot& /*shot*/, BulletLaunch& launch) const override { Thunderstorm::Scatter(launch); }
};

/// Whirlwinds that leave in a spiral. It has no count attribute of its own and borrows the thunderstorm's.
class BattleXuanFengLuanWuExecution : public BattleBurstExecution {
 public:
  BattleXuanFengLuanWuExecution() : BattleBurstExecution(BarrageRules(XuanFengLuanWuDamage)) {}

 private:
  static constexpr int kWhirlwinds = 25;
  static constexpr float kTurns = 1.5f;
  static constexpr float kInterval = 0.1f;

  int GetNum() const override { return kWhirlwinds + Extra(LeiTingWanJunNum); }

  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(XuanFengLuanWuScale));
    // The factor multiplies the time between hits, so a value below 1 makes them come faster.
    shot.recipe.mIntervalDamageTime *= Factor(XuanFengLuanWuHurtInterval);
    shot.recipe.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
    shot.Stagger(kInterval);
  }

  void Place(const BurstShot& shot, BulletLaunch& launch) const override {
    // The shots share out 1.5 turns evenly. With 25 of them the step is 1.5 / 25 = 0.06 of a turn,
    // and the last, at index 24, leaves at 1.44 turns. More shots narrow the step and not the
    // spiral.
    launch.direction = kFullTurn / (shot.count / kTurns) * shot.index;
  }
};

/// Bombs laid out like the children of a pattern template.
class BattleMiaoMiaoBaoDanExecution : public BattleBurstExecution {
 public:
  BattleMiaoMiaoBaoDanExecution() : BattleBurstExecution(BarrageRules(MiaoMiaoBaoDanDamage)) {}

 private:
  static constexpr char kPattern[] = "MiaoMiaoBaoDan";

  // Has to run before GetNum and Place, which both read the pattern. If loading fails, the error
  // is logged and the pattern stays null.
  void Prepare() override {
    mPattern = Resources::LoadTemplate(std::string(kEffectTemplateFolder) + kPattern);
    if (!mPattern) Log::Error("skill \"{}\" lacks its pattern \"{}\"", Template().Name, kPattern);
  }

  // One bomb for each child, with no extra from attributes, since a further bomb would have no
  // place in the pattern. Without a pattern the count is 0, and Place relies on that, as it uses
  // mPattern untested.
  int GetNum() const override { return mPattern ? mPattern->ChildCount() : 0; }

  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(MiaoMiaoBaoDanScale));
    shot.recipe.mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
  }

  void Place(const BurstShot& shot, BulletLaunch& launch) const override {
    // The child's position is an offset, added to the launch point, so the layout moves along with
    // it.
    launch.position += Vec2(mPattern->Child(shot.index)->LocalPosition());
  }

  Ref<Node> mPattern;
};

// Each constant ties a skill's configuration to the class that carries it out.
const RegisterExecution<SkillConfig_LeiTingWanJun, BattleLeiTingWanJunExecution> kLeiTingWanJun;
const RegisterExecution<SkillConfig_XuanFengLuanWu, BattleXuanFengLuanWuExecution> kXuanFengLuanWu;
const RegisterExecution<SkillConfig_MiaoMiaoBaoDan, BattleMiaoMiaoBaoDanExecution> kMiaoMiaoBaoDan;

}  // namespace
