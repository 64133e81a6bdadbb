#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

class PremiumCurrencyPackDefinition;

// TODO(mini-game): not built yet.

NAMED_ENUM(VorivTwoState, None = 0, Success = 1, Error = 2, Ended = 3)

// One stage of the mini-game's event.
struct VorivTwoPart {
    DateTime startTime;
    DateTime endTime;
};

// The timed event that hosts the mini-game.
class VorivTwoActivity : public SingletonClass<VorivTwoActivity> {
public:
    void InitActivity(bool /*reload*/ = false) {}
    void RefreshActivityState() {}
    void GivePackReward(const Shared<PremiumCurrencyPackDefinition>&) {}

    VorivTwoState activityState = VorivTwoState::None;
    VorivTwoPart activityPart1;
};

// Opens the mini-game.
struct UIPanelData_VorivTwo : UIPanelDataBase {
    UIPanelData_VorivTwo(const VorivTwoPart&, UIShowLayer layer) : UIPanelDataBase("Vgui/UIPanel_VorivTwo", layer) {}
};

// Opens its announcement.
struct UIPanelData_NewYearPassWarming : UIPanelDataBase {
    UIPanelData_NewYearPassWarming(const VorivTwoPart&, UIShowLayer layer)
        : UIPanelDataBase("Vgui/UIPanel_NewYearPassWarming", layer) {}
};
