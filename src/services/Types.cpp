/*
 * Registers the types of the services, adverts, sharing, notifications and web access among them,
 * through one constant built at static initialisation.
 */
#include "engine/core/Schema.h"
#include "services/adverts/AdManager.h"
#include "services/platform/LocalNotificationManager.h"
#include "services/platform/QQGroupWidget.h"
#include "services/sdk/AdvertCard.h"
#include "services/sharing/QvGameShareManager.h"
#include "services/web/NetConfigManager.h"
#include "services/web/NetManager.h"

namespace {

const RegisterTypes<AdManager, AdvertCard, LocalNotificationManager, NetConfigManager, NetManager, QQGroupWidget,
                    QvGameShareManager>
    kTypes;

}  // namespace
