/*
 * Names the dialogs and components of the hero screens as template arguments of one
 * namespace-scope constant. It is set up during static initialisation, so it must not depend on
 * globals of other source files being ready.
 */
#include "screens/progression/heroes/ArmsDialog.h"
#include "screens/progression/heroes/AttributeDetailsDialog.h"
#include "screens/progression/heroes/BackGround.h"
#include "screens/progression/heroes/CharacterDialog.h"
#include "screens/progression/heroes/RoleUIAttribute.h"
#include "screens/progression/heroes/RoleUIItem.h"
#include "screens/progression/heroes/RoleUITalent.h"
#include "screens/progression/heroes/StuntDialog.h"
#include "screens/progression/heroes/UpRoleLevelDialog.h"

namespace {

const RegisterTypes<ArmsDialog, ArmsTypeItem, AttributeDetailsDialog, BackGround, CharacterDialog, RoleUIAttribute, RoleUIItem, RoleUITalent, StuntDialog, TalentItemUI, UpRoleLevelDialog> kTypes;

}  // namespace
