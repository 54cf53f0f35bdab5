/*
 * Lists the bonus steps of a set and compares them with what the player wears. `Init` loads the
 * steps and pairs them with the lines by index; `ShowProgress` relies on that pairing to write the
 * count and mark the bonuses reached.
 */
#include "screens/progression/equipment/SuitPanel.h"

#include "data/tables/ItemTables.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"

namespace {

constexpr Color kActiveColor = Color::Hex(0x4ead67);

// Counts slots, so spare pieces of the set do not matter. A slot whose UID matches no owned piece
// is skipped.
int WornPiecesOf(const std::string& suitID) {
  const UserModel& user = *UserModel::Instance;
  int worn = 0;
  for (const auto& [type, slot] : user.mEquipmentSlotInfos) {
    const EquipmentInfoPtr piece = user.mEquipmentInfos.Get(slot->equipmentUID);
    const Static_Equip_t* row = piece ? StaticEquip::Find(piece->ID) : nullptr;
    if (row && row->SuitID == suitID) ++worn;
  }
  return worn;
}

}  // namespace

void SuitLine::Describe(Schema<SuitLine>& s) {
  s.Field("mNeed", &SuitLine::mNeed);
  s.Field("mBonus", &SuitLine::mBonus);
  s.Field("mActiveMark", &SuitLine::mActiveMark);
}

void SuitLine::Init(const Static_Suit_t& step) {
  mNeed->text = fmt::format("佩戴{0}件", step.SuitCount);
  mBonus->text = step.Des;
}

void SuitLine::MarkActive() {
  mNeed->color = kActiveColor;
  mBonus->color = kActiveColor;
  mActiveMark->SetActive(true);
}

void SuitPanel::Describe(Schema<SuitPanel>& s) {
  s.Field("SuitName", &SuitPanel::SuitName);
  s.Field("SuitNum", &SuitPanel::SuitNum);
  s.Field("mLines", &SuitPanel::mLines);
}

void SuitPanel::Init(const std::string& suitID) {
  mSteps = StaticSuit::BySuitIDGetDtat(suitID);
  // Steps beyond the laid-out lines are cut, so an index into `mSteps` is also valid for `mLines`.
  if (mSteps.size() > mLines.size()) mSteps.resize(mLines.size());
  SetActive(!mSteps.empty());
  if (mSteps.empty()) return;
  SuitName->text = mSteps.front()->SuitName;
  for (int i = 0; i < Count(mLines); ++i) {
    mLines[i]->SetActive(i < Count(mSteps));
    if (i < Count(mSteps)) mLines[i]->Init(*mSteps[i]);
  }
}

void SuitPanel::ShowProgress(bool markActive) {
  if (mSteps.empty()) return;
  const int worn = WornPiecesOf(mSteps.front()->SuitID);
  SuitNum->text = fmt::format("{}/{}", worn, mSteps.back()->SuitCount);
  if (!markActive) return;
  // The loop ends at the first step not reached, so steps must come in rising order. With steps of
  // 2, 4 and 6 and three pieces worn, the count reads "3/6" and only the first line is marked.
  for (int i = 0; i < Count(mSteps) && worn >= mSteps[i]->SuitCount; ++i) mLines[i]->MarkActive();
}
