#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ZoEventDefinition.h"

// TODO(live-events): not built yet.

// The event's timed offer.
class ZoTimedEventOfferManager : public Singleton<ZoTimedEventOfferManager> {
public:
    static void OnPurchaseEventOffer(const Shared<ZoEventDefinition>&) {}
};
