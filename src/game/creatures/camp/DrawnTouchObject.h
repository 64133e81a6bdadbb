#pragma once

#include "game/world/objects/DrawnObject.h"

// A piece of camp scenery that is no board item but answers a tap by opening its feature.
class DrawnTouchObject : public DrawnObject {
public:
    // Raised by a tap on the camp's tree, when the area's arrow to it goes.
    static inline Event<> OnTreeTapped;
    // What a tap on the club's tree does, as the club gives it when the program starts; nothing until then.
    static inline std::function<void()> LeagueTreeTapped;

    static void Event_TouchMonthlyGems();
    static void Event_TouchADBoat();
    static void Event_TouchADBottle();
    static void Event_TouchADBottle_2();
    static void ClickLeagueTree();
    static void ClickTumlinsTree();
    static void ClickTumlinsTower();
    static void ClickOrganize_PropsLand();
    static void ClickTumlinStoreHouse();

    void OnCreate() override;
    void OnStart() override;
    void Update() override {}
    void MainInitialization() override;
    void Select() override {}
    void Deselect() override;
    bool IsInASelectableState(bool checkTutorial) const override;
    void Tapped() override;
    void DoubleTapped() override { Tapped(); }

    // The name of one of the operations above, or empty.
    std::string TouchEventFuncName;
};
