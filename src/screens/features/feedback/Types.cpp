/*
 * Registers this folder's four dialog types through one static constant, kTypes.
 */
#include "screens/features/feedback/AppraiseDialog.h"
#include "screens/features/feedback/Prompts.h"

namespace {

const RegisterTypes<AppraiseDialog, FiveStarAppraiseDialog, QuestionFeedBackDialog, SuitableAgeDialog> kTypes;

}  // namespace
