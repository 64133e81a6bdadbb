#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ZoEventDefinition.h"

class DrawnObject;
class MatchObjectDefinition;

// The live event's paid pack: event currency, the event's creature and soft-currency rewards, as the event's custom
// data names them.
struct ZoTimedEventOffer {
    std::string EventCurrencySprite;
    Shared<MatchObjectDefinition> ResourceDefinition;
    int ResourceAmount = 0;
    Shared<MatchObjectDefinition> DragonDefinition;
    int GoldAmount = 0;
    std::vector<std::string> SoftCurrencyRewards;
};

// Builds the timed offer from the event and delivers it when the store reports the event-offer product bought.
class ZoTimedEventOfferManager : public Singleton<ZoTimedEventOfferManager> {
public:
    // What the HUD hears once an offer was bought: that its offer button is due, in a home area or an event's.
    static inline Event<bool, bool> OnOfferButtonDue;
    // Nothing changes without a definition or without the event's creature.
    static void LoadTimedOffer(const Shared<ZoEventDefinition>& eventDefinition);
    static Shared<ZoTimedEventOffer> GetCurrentOffer() { return _timedEventOffer; }
    static std::string GetUniqueEventIdForTimedOffer(const Shared<ZoEventDefinition>& eventDefinition);
    static void OnPurchaseEventOffer(const Shared<ZoEventDefinition>& eventDefinition);
    // One loot orb made for the first object and holding the others, dropped near the middle of the screen.
    static void DropRewardsInsideOrb(const std::vector<Shared<MatchObjectDefinition>>& objs);

    static inline Shared<ZoTimedEventOffer> _timedEventOffer;
};
