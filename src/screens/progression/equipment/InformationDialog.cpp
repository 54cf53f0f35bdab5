/*
 * Shows one piece through shared head and body steps, then adds what its form allows. `Load` picks
 * the form from the parameters: an offer is copied into a temporary piece and `mEquipmentInfo`
 * stays null, while an owned piece is kept there for the buttons to act on. Strengthening and
 * wearing go through `ApiHelper`, and on success they send the equipment message. This dialog
 * listens to that message too and runs `Load` again, so new levels and costs reach the screen by
 * the same path as the first display.
 */
#include "screens/progression/equipment/InformationDialog.h"

#include "battle/flow/RunningManager.h"
#include "data/AttributeType.h"
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/HeroRules.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ItemTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/PropItem.h"
#include "model/state/UserModel.h"
#include "screens/progression/equipment/Pieces.h"
#include "screens/progression/equipment/SuitPanel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/SceneChange.h"

namespace {

/// By quality, from 1.
constexpr Color kAffixColors[] = {Color::Hex(0xa5947c), Color::Hex(0x20a256), Color::Hex(0x3697bf),
                                  Color::Hex(0xbc53ca), Color::Hex(0xffa500), Color::Hex(0xf52633)};
constexpr Color kShortColor = Color::Hex(0xfe445d);
// Matches the #FFEECD tone closely but not exactly: the rich text in `CostText` carries its own
// colour codes, so a change here does not reach it.
constexpr Color kEnoughColor = Color::Hex(0xffeecd);
constexpr int kMostAffixes = 4;
constexpr float kLevelRestScale = 0.8f;
constexpr float kLevelPulseSeconds = 0.3f;

/// Null while nothing has been worn or strengthened there.
EquipmentSlotInfoPtr SlotRecordOf(const EquipmentInfo& piece) {
  return UserModel::Instance->mEquipmentSlotInfos.Get(Pieces::SlotOf(piece));
}

/// "owned/needed", the first in red when it falls short.
std::string CostText(const std::string& propID, int64_t needed) {
  // Owning exactly the needed amount is enough. With 3 owned and 5 needed the text reads "3/5"
  // with a red 3; with 5 owned it is in one colour.
  const int64_t owned = UserModel::Instance->PropCount(propID);
  if (owned < needed) return fmt::format("<color=#FE445D>{0}</color><color=#FFEDCC>/{1}</color>", owned, needed);
  return fmt::format("<color=#FFEDCC>{0}/{1}</color>", owned, needed);
}

// The fraction is turned into a percentage, rounded down and always signed: 0.125 gives "+12%",
// and -0.125 gives "-13%" because rounding goes towards the lower number.
std::string AffixText(const BasicsAttributeInfo& affix) {
  const auto* row = StaticBasicsAttribute::GetBasics(affix.ID);
  const float value = GameFunction::GetBasicsAttribute(affix.ID, affix.quality);
  return fmt::format("{}{:+}%", row ? row->Des : "", FloorToInt(value * 100));
}

}  // namespace

void InformationDialog::Describe(Schema<InformationDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("Head", &InformationDialog::Head);
  s.Field("mPropItem", &InformationDialog::mPropItem);
  s.Field("mEquipment", &InformationDialog::mEquipment);
  s.Field("mEquipmentTroughLevel", &InformationDialog::mEquipmentTroughLevel);
  s.Field("mPropItemName", &InformationDialog::mPropItemName);
  s.Field("mPropAttributeText", &InformationDialog::mPropAttributeText);
  s.Field("mPropAttributeImage", &InformationDialog::mPropAttributeImage);
  s.Field("mPropAttributeNumText", &InformationDialog::mPropAttributeNumText);
  s.Field("mRemaionImage", &InformationDialog::mRemaionImage);
  s.Field("Body", &InformationDialog::Body);
  s.Field("mPropScore", &InformationDialog::mPropScore);
  s.Field("mEquipmentDes", &InformationDialog::mEquipmentDes);
  s.Field("mEntry", &InformationDialog::mEntry);
  s.Field("mCiTiaoImage", &InformationDialog::mCiTiaoImage);
  s.Field("Suit", &InformationDialog::Suit);
  s.Field("End", &InformationDialog::End);
  s.Field("mCostArea", &InformationDialog::mCostArea);
  s.Field("mStrengthenGold", &InformationDialog::mStrengthenGold);
  s.Field("mNeedPropNum", &InformationDialog::mNeedPropNum);
  s.Field("mPropImage", &InformationDialog::mPropImage);
  s.Field("mStrengthenButton", &InformationDialog::mStrengthenButton);
  s.Field("mMaxLevelText", &InformationDialog::mMaxLevelText);
  s.Field("mReplaceButton", &InformationDialog::mReplaceButton);
  s.Field("mReplaceButtonImage", &InformationDialog::mReplaceButtonImage);
  s.Field("mReplaceButtonSprite", &InformationDialog::mReplaceButtonSprite);
  s.Field("mNotWearText", &InformationDialog::mNotWearText);
  s.Field("mAllRecastingObjs", &InformationDialog::mAllRecastingObjs);
  s.Field("mAttributeObj", &InformationDialog::mAttributeObj);
  s.Field("mAttributeTxt", &InformationDialog::mAttributeTxt);
  s.Field("mRemainTxt", &InformationDialog::mRemainTxt);
  s.Field("mCastHummerTxt", &InformationDialog::mCastHummerTxt);
  s.Action("ButtonClick", &InformationDialog::ButtonClick);
  s.Action("RecastingBtnClick", &InformationDialog::RecastingBtnClick);
}

void InformationDialog::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_UPDATE_EQUIPMENT, this);
  Load();
}

// The parameters are read anew, but they hold the same piece; what changes is the state around it,
// such as the slot's level.
void InformationDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_UPDATE_EQUIPMENT) Load();
}

// An offer takes precedence if both parameters are present. Without the mask parameter an owned
// piece counts as wearable.
void InformationDialog::Load() {
  if (const auto offer = GetParameter<GoodsInfoPtr>("PropInformation")) return Init(offer);
  mEquipmentInfo = GetParameter<EquipmentInfoPtr>("EquipmentInformation");
  if (!mEquipmentInfo) return DialogManager::Instance->AddTipDialog("加载异常,获取不到ID");
  Init(GetParameter<bool>("EquipmentInformationIsMask", true));
}

// The temporary piece has no recast attributes, so the head hides the recast mark. The set is
// listed without progress, and neither the action area nor recasting is set up.
void InformationDialog::Init(const GoodsInfoPtr& info) {
  const Static_Equip_t* row = StaticEquip::GetEquip(info->ID);
  if (!row) return;
  const EquipmentInfo piece{
      .ID = info->ID, .quality = info->quality, .level = info->level, .attachedAttributes = info->attachedAttributes};
  mPropItem->Init(info, {});
  HeadInit(piece, *row);
  BodyInit(piece, *row);
  if (piece.attachedAttributes.empty()) ShowAffixPlaceholders(piece.quality);
  Suit->Init(row->SuitID);
}

// A piece that cannot be worn gets the notice in place of the buttons and costs of `EndInit`.
// Recasting depends only on the piece being a weapon, so it is also offered for a weapon that the
// hero cannot hold.
void InformationDialog::Init(bool canWear) {
  const EquipmentInfo& piece = *mEquipmentInfo;
  const Static_Equip_t* row = StaticEquip::GetEquip(piece.ID);
  if (!row) return;
  mPropItem->Init(piece.UID, {}, false);
  HeadInit(piece, *row);
  BodyInit(piece, *row);
  SuitInit(piece, *row);
  End->SetActive(true);
  mNotWearText->SetActive(!canWear);
  if (canWear) EndInit();
  if (Pieces::WeaponTypeOf(piece) != WeaponType::None) InitRecasting();
}

void InformationDialog::HeadInit(const EquipmentInfo& piece, const Static_Equip_t& row) {
  Head->SetActive(true);
  mPropItemName->text = row.Name;
  EngineHelper::UpdateSprite(fmt::format("UI/EquipUI/buwei_neme_{}", row.Position), mEquipment);
  mRemaionImage->SetActive(!piece.castingsAttributes.empty());
  // The level belongs to the slot, not to the piece: a spare piece shows the level that its slot
  // already has, and 0 if the slot has no record.
  const EquipmentSlotInfoPtr slot = SlotRecordOf(piece);
  mEquipmentTroughLevel->text = std::to_string(slot ? slot->level : 0);

  const Static_EquipPosition_t* position = StaticEquipPosition::GetEquipmentSlot(Pieces::SlotOf(piece));
  if (!position) return;
  const auto attribute = static_cast<AttributeType>(position->AttributeType);
  // Only these two attributes have a label here; for another one the text keeps what it had,
  // though icon and number still change.
  if (attribute == AttributeType::MaxHpBase) mPropAttributeText->text = "气 血     ：";
  if (attribute == AttributeType::AttackBase) mPropAttributeText->text = "攻 击     ：";
  EngineHelper::UpdateSprite(fmt::format("UI/EquipUI/pu_shuxing_icon_{}", position->AttributeType),
                             mPropAttributeImage);
  mPropAttributeNumText->text = std::to_string(ToInt64(GameFunction::GetEquipmentAttribute(piece)));
}

void InformationDialog::BodyInit(const EquipmentInfo& piece, const Static_Equip_t& row) {
  Body->SetActive(true);
  mEquipmentDes->text = row.Des;
  mPropScore->text = std::to_string(GameFunction::GetEquipmentScore(piece));
  // Lines are filled from the top in the order of the affixes, and each takes the colour of its
  // own affix's quality rather than the piece's.
  int line = 0;
  for (const BasicsAttributeInfo& affix : piece.attachedAttributes)
    ShowAffixLine(line++, AffixText(affix), affix.quality);
}

// Weapons leave before the set panel is touched. For the rest, `Init` must precede `ShowProgress`,
// which counts against the steps that it loads. Bonuses are marked as soon as the slot has a
// record, even if the piece shown is a spare one.
void InformationDialog::SuitInit(const EquipmentInfo& piece, const Static_Equip_t& row) {
  if (Pieces::SlotOf(piece) == EquipmentType::Weapon) return;
  Suit->Init(row.SuitID);
  Suit->ShowProgress(SlotRecordOf(piece) != nullptr);
}

// The affixes of such an offer are not known yet, so the score is hidden along with its parent
// node and numbered placeholders stand in for them. Their number is the quality less one, at most
// four: quality 1 gives none, quality 3 gives two, and quality 6 gives four instead of five.
void InformationDialog::ShowAffixPlaceholders(int quality) {
  mPropScore->GetNode()->Parent()->SetActive(false);
  const int lines = std::min(quality - 1, kMostAffixes);
  for (int line = 0; line < lines; ++line) ShowAffixLine(line, fmt::format("附加属性{}", line + 1), quality);
}

// `mCiTiaoImage` is indexed with the same number but only `mEntry` is checked, so the two lists
// must be equally long. An affix beyond the last line is logged and dropped.
void InformationDialog::ShowAffixLine(int index, std::string text, int quality) {
  if (index >= Count(mEntry)) return Log::Warning("no line is left for the affix {}", text);
  mEntry[index]->text = std::move(text);
  mCiTiaoImage[index]->SetActive(true);
  // A quality outside 1 to 6 still shows its text, in the colour that the line already had.
  // Quality 1 takes the first colour, hence the subtraction.
  if (quality < 1 || quality > std::ssize(kAffixColors)) return;
  mEntry[index]->color = kAffixColors[quality - 1];
  mCiTiaoImage[index]->color = kAffixColors[quality - 1];
}

// Three cases exclude one another: a spare piece gets the wear button, a worn one below the
// maximum gets the cost and the strengthen button, and a worn one at the maximum gets only the
// text.
void InformationDialog::EndInit() {
  const EquipmentSlotInfoPtr slot = SlotRecordOf(*mEquipmentInfo);
  const bool isWorn = Pieces::IsWorn(*mEquipmentInfo);
  // `slot` may be null, but a worn piece implies a record, so testing `isWorn` first guards the
  // access. `canGrow` gives the same guarantee for `*slot` below.
  const bool isAtMaximum = isWorn && StaticEquipStrengthen::EquipIsMaxLevel(slot->level);
  const bool canGrow = isWorn && !isAtMaximum;
  mReplaceButton->SetActive(!isWorn);
  // A slot with a record shows the first picture, "replace"; one without shows the second, "wear".
  mReplaceButtonImage->picture = mReplaceButtonSprite.at(slot ? 0 : 1);
  mMaxLevelText->SetActive(isAtMaximum);
  mCostArea->SetActive(canGrow);
  mStrengthenButton->SetActive(canGrow);
  if (canGrow) ShowStrengthenCost(*slot);
}

void InformationDialog::ShowStrengthenCost(const EquipmentSlotInfo& slot) {
  // The price is stored with the level to be reached: a slot at level 4 reads the row of level 5.
  // If that row or the slot's own is missing, the cost texts stay as they are.
  const Static_EquipStrengthen_t* next = StaticEquipStrengthen::GetEquipStrength(slot.level + 1);
  const Static_EquipPosition_t* position = StaticEquipPosition::GetEquipmentSlot(slot.type);
  if (!next || !position) return;
  mStrengthenGold->text = std::to_string(next->CostGold);
  // Gold shows only the price, so a shortage colours the whole text; the drawings show owned and
  // needed, and `CostText` reddens just the owned part.
  mStrengthenGold->color =
      UserModel::Instance->PropCount(Constant::Gold_ID) < next->CostGold ? kShortColor : kEnoughColor;
  mNeedPropNum->text = CostText(position->Drawing, next->CostPaper);
  EngineHelper::UpdateSprite(GoodsLook::Of(GoodsType::Props, position->Drawing).icon, mPropImage);
}

void InformationDialog::InitRecasting() {
  mAllRecastingObjs->SetActive(true);
  mCastHummerTxt->text = CostText(Constant::CatingHammer_ID, StaticConfig::GetLongDataById("RecastingPropConsume"));
  const bool isOpen = GameFunction::IsUIOpen(UIName::Recasting, false);
  // While recasting is locked, even an existing recast attribute stays hidden and the text about
  // the lock takes its place. Once open, the area shows either the attribute or the text that
  // nothing has been recast.
  const bool showsAttribute = isOpen && !mEquipmentInfo->castingsAttributes.empty();
  mRemainTxt->SetActive(!showsAttribute);
  mRemainTxt->text = isOpen ? "还未进行过重铸" : "重铸系统待解锁";
  mAttributeObj->SetActive(showsAttribute);
  mAttributeTxt->text = Pieces::RecastText(*mEquipmentInfo);
}

void InformationDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  // Closing comes before the null check so that an offer, which has no owned piece, can still be
  // closed. The other buttons do nothing for it.
  if (name == "shade") return CloseDialog();
  if (!mEquipmentInfo) return;
  if (name == "Strengthen") Strengthen();
  if (name == "Replace") Wear();
}

void InformationDialog::Strengthen() {
  ApiHelper::UpgradeEquipmentSlot(Pieces::SlotOf(*mEquipmentInfo), [this](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    Node* level = mEquipmentTroughLevel->GetNode();
    // A pulse still running from the last click is stopped first, or two would drive the scale at
    // once. The new one grows to 1 and settles at 0.8, taking 0.6 seconds in all.
    Tweens::Kill(level);
    Tweens::Sequence(level)
        .Append(Tweens::Scale(level, 1, kLevelPulseSeconds))
        .Append(Tweens::Scale(level, kLevelRestScale, kLevelPulseSeconds));
    MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_EQUIPMENT);
    MessageManager::Instance->EmitMessage(Constant::MSG_ROLE_EQUIOMENT);
  });
}

// On success the bag is told to rebuild before the slot animation is announced, as in a quick
// equip. The dialog closes here, while strengthening leaves it open for another step.
void InformationDialog::Wear() {
  ApiHelper::WearEquipment(mEquipmentInfo->UID, [this](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    const std::vector<int> slots{static_cast<int>(Pieces::SlotOf(*mEquipmentInfo))};
    MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_EQUIPMENT);
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_EQUIPANIM, slots);
    CloseDialog();
    Pieces::ShowLevelTransferTip();
  });
}

void InformationDialog::RecastingBtnClick() {
  if (!mEquipmentInfo || !GameFunction::IsUIOpen(UIName::Recasting, true)) return;
  if (UserModel::Instance->PropCount(Constant::CatingHammer_ID) < 1) {
    return GameFunction::SupplementResoures(Constant::CatingHammer_ID);
  }
  // The piece is put into `RunningManager` before the scene change starts, since the call that
  // leaves names only the scene.
  RunningManager::Instance->mEquipmentInfo = mEquipmentInfo;
  LeaveForScene(Constant::RecastingEquipScene);
}
