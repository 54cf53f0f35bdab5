#pragma once

#include "combat/CombatTypes.h"
#include "engine/core/Node.h"

namespace Vy::Combat {

DESCRIBED_ENUM(LayerOrder, Terrain = 0, Foot = 0, UnitBody = 1, Head = 2, Top = 100);
/// `Froward` is mirrored unless its creator is of the self team, `Backward` only if it is.
DESCRIBED_ENUM(EffectDirectionType, None, Froward, Backward);

/// How an effect is spawned.
struct EffectConfig : ToggleClass {
  static void Describe(Schema<EffectConfig>& s);

  /// A template with an `EffectBase`.
  Ref<Node> EffectRes;
  /// It hangs at a point of the target unit, rather than lying on the battlefield.
  bool IsAttachUnit = false;
  Vy::Combat::ViewPointType ViewPointType{};
  /// For the author's orientation: the template's own depth decides.
  Vy::Combat::LayerOrder LayerOrder{};
  /// 0 or less leaves the template's scale.
  float Scale = 1;
  bool IsAutoDestory = true;
  float AutoDestoryTime = 2;
  EffectDirectionType EffectDirection{};
};

}  // namespace Vy::Combat
