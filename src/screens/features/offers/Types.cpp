/*
 * Registers the three offer dialogs by defining one namespace-level object.
 */
#include "screens/features/offers/OfferDialogs.h"

namespace {

const RegisterTypes<GettheresourceAdsDialog, GettheresourceDialog, PhysicalIsNotEnoughDialog> kTypes;

}  // namespace
