#pragma once

#include "game/events/live/ZoEventDefinition.h"

// What the events' rules tell the event bar at the top of the HUD. The bar answers whether it stands, and puts itself
// there, as the program starts; while it stands it hears the rest: the next tier's reward, the points reached and
// needed in the tier (and whether the last tier is done), the tiers done of how many, a gain that runs along the bar
// tier by tier (with the gold pass's rewards, when it is bought), and the icon of the event's currency.
struct EventBarNews {
    static inline std::function<bool()> Stands;
    // Puts a bar in the HUD's event place when none stands there; whether one stands then.
    static inline std::function<bool()> StandInHud;

    static inline Event<const std::string&> OnReward;
    static inline Event<int, int, bool> OnTierProgress;
    static inline Event<int, int> OnTiersProgress;
    static inline Event<const ZoEventProgress&, const ZoEventProgress&, const std::vector<ZoEventRewardTier>&,
                        const std::optional<std::vector<ZoEventRewardTier>>&>
        OnGain;
    static inline Event<const std::string&> OnCurrencyIcon;

    static bool BarStands() { return Stands && Stands(); }
    static bool PutBarInHud() { return StandInHud && StandInHud(); }
};
