#pragma once

/// What a regular player does between battles, through the game API and only where the feature is open.
namespace Chores {

/// The four adverts of a visit: the shop's three free boxes and the home screen's box.
void WatchAdverts();

/// Takes everything that waits: gifts, idle income, boxes, tasks, quests, the pass, the cats' presents and the catch
/// of every fishing charge.
void Collect();

/// Spends keys and diamonds on the mystery box, and all else on the tree, heroes, equipment and inborn talents.
void Upgrade();

}  // namespace Chores
