#pragma once

#include "model/state/GoodsInfo.h"

class Text;

/// What the shop's goods and boxes have in common.
namespace ShopSupport {

void ShowDiamondShortage();

/// Prompts once for a share when any of the goods is rare.
void PromptShareIfRare(const GoodsList& goods);

/// Writes how many opens of a box are left until its guaranteed draw, which comes every so many opens as the constant
/// `periodName` says. Where there is no guarantee, the label's parent is hidden.
void ShowOpensToGuarantee(Text& label, ShopBoxType boxType, const char* periodName);

}  // namespace ShopSupport
