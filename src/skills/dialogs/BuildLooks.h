#pragma once

// What the cards, slots and dialogs of talents and treasures have in common.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "model/state/BattleData.h"

class Image;
class Node;
class Text;

namespace BuildLooks {

/// Shows the picture "Common/QualityUI/" + `family` + `number`.
void ShowFrame(Image* image, std::string_view family, int number);
void ShowIcon(Image* image, const std::string& icon);
/// An active talent has the frame of its class, a passive one that of its quality.
void ShowTalentFrame(Image* image, const BattleTalentData& talent);
/// The pictures that the card of a talent of this icon, quality and class can show.
std::vector<std::string> TalentCardPictures(const std::string& icon, int quality, int talentClass);
/// "Lv.2/5".
std::string LevelText(const BattleTalentData& talent);
/// In red when the battle coins fall short of it.
void ShowPrice(Text* text, int price);

/// Lets the card spring up from nothing, the later the further along its row it is.
void DealCard(Node* card, int index);

template <class Card>
void DealCards(const std::vector<Ref<Card>>& cards) {
  int index = 0;
  for (const Ref<Card>& card : cards) DealCard(card->GetNode(), index++);
}

}  // namespace BuildLooks
