/*
 * Turns taps on camp scenery into panels and events. Each object carries the name of an operation
 * as text; Tapped plays a bounce and a sound, looks the name up in a table and calls the static
 * function found there. These functions ask the feature's manager what state it is in and open the
 * panel that fits. OnCreate records the object's resting place and scale, on which the bounce
 * relies.
 */
#include "game/creatures/camp/DrawnTouchObject.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/debug/DebugSystem.h"
#include "game/creatures/camp/Component_MonthlyCardGems.h"
#include "game/creatures/camp/TumlinStoreHouseManager.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/ads/UIPanelData_BoatAD.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/components/WorkableOn.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/templates/ObjectTemplates.h"

// Makes "touch" a kind that object templates can ask for, which puts this component on the object.
AT_START_UP(ObjectTemplates::RegisterKind(
    "touch", [](SceneObject& self) -> Ref<DrawnObject> { return self.AddComponent<DrawnTouchObject>(); }, false));

namespace {

constexpr float k_punchRatio = 0.125f;

// The names that TouchEventFuncName may hold. A new operation must be entered here, since a name
// that is not found does nothing beyond the bounce and the sound.
const std::map<std::string, void (*)()> k_operations = {
    {"Event_TouchMonthlyGems", &DrawnTouchObject::Event_TouchMonthlyGems},
    {"Event_TouchADBoat", &DrawnTouchObject::Event_TouchADBoat},
    {"Event_TouchADBottle", &DrawnTouchObject::Event_TouchADBottle},
    {"Event_TouchADBottle_2", &DrawnTouchObject::Event_TouchADBottle_2},
    {"ClickLeagueTree", &DrawnTouchObject::ClickLeagueTree},
    {"ClickTumlinsTree", &DrawnTouchObject::ClickTumlinsTree},
    {"ClickTumlinsTower", &DrawnTouchObject::ClickTumlinsTower},
    {"ClickOrganize_PropsLand", &DrawnTouchObject::ClickOrganize_PropsLand},
    {"ClickTumlinStoreHouse", &DrawnTouchObject::ClickTumlinStoreHouse},
};

void Open(const std::string& panelKey, UIShowLayer layer = UIShowLayer::Popup) {
    UIManager::Instance()->OpenUIPanel(panelKey, layer);
}

void ShowNotice(const std::string& title, const std::string& text, const std::string& button, UIShowLayer layer) {
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get(title), ScriptLocalization::Get(text), UIBtnType::Green,
        ScriptLocalization::Get(button), Action<>(), Action<>(), layer));
}

UIPanelData_BoatAD::Rewards OneReward(const GiftReward& reward) {
    return {RewardLine{reward.name, reward.num}};
}

// Both bottles share this panel and its rewards. They differ in the bottle name and in what is
// done at the finish, where each one hides its own bottle and arrow.
void OpenBottle(const std::string& bottle, Action<> finished) {
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_BoatAD>(
        ScriptLocalization::Get("Script/RV_Bottle_Title"), BoatType::Bottle, OneReward(RemoteConfig::ADReward_bottle()),
        OneReward(RemoteConfig::ADReward_BoatTotalReward()), std::move(finished), bottle));
}

} // namespace

void DrawnTouchObject::Event_TouchMonthlyGems() {
    // InCamp is empty until it is given a function, and that function may answer with no fountain;
    // in both cases the tap opens nothing.
    if (const Ref<Component_MonthlyCardGems> fountain =
            Component_MonthlyCardGems::InCamp ? Component_MonthlyCardGems::InCamp() : nullptr)
        fountain->Touch_Gems();
}

void DrawnTouchObject::Event_TouchADBoat() {
    Open("Kivo/UIPanel_FarmPanel");
}

void DrawnTouchObject::Event_TouchADBottle() {
    OpenBottle("bottle1", [] {
        LevelRefreshManager::Instance()->HideBottle();
        LevelRefreshManager::Instance()->HideBottleArrow();
    });
}

void DrawnTouchObject::Event_TouchADBottle_2() {
    OpenBottle("bottle2", [] {
        LevelRefreshManager::Instance()->HideBottle_2();
        LevelRefreshManager::Instance()->HideBottle_2Arrow();
    });
}

void DrawnTouchObject::ClickLeagueTree() {
    if (LeagueTreeTapped)
        LeagueTreeTapped();
}

void DrawnTouchObject::ClickTumlinsTree() {
    // Raised before the power is checked, so listeners hear of the tap whichever panel opens.
    OnTreeTapped.Raise();
    if (TumlinsTreeSystem::Instance()->PowerEnoughToOpen())
        Open("Kivo/UIPanel_TumlinsTree");
    else
        Open("Kivo/UIPanel_TumlinsTreeInfo", UIShowLayer::Normal);
}

void DrawnTouchObject::ClickTumlinsTower() {
    // Three outcomes, tested in order: the land is open, only the dragon power is lacking, or
    // anything else, which gets a plain notice instead of a panel of its own.
    if (WonderLandManager::Instance()->IsOpen())
        Open("Kivo/UIPanel_WonderLand");
    else if (WonderLandManager::Instance()->IsJustDragonPowerOut())
        Open("Kivo/UIPanel_WonderLandNotEnoughTip");
    else
        ShowNotice("Fairyland/Entrance/Title", "Fairyland/Entrance/UPTip2", "Dialogs/Redemption_Code/Claim",
                   UIShowLayer::Popup);
}

void DrawnTouchObject::ClickOrganize_PropsLand() {
    Open("Kivo/UIPanel_Organize_Props");
}

void DrawnTouchObject::ClickTumlinStoreHouse() {
    if (TumlinStoreHouseManager::Instance()->IsOpen())
        Open("Kivo/UIPanel_TumlinStoreHouse");
}

void DrawnTouchObject::OnCreate() {
    Constructible = Object()->GetComponent<Component_Constructible>();
    WorkableComponent = Object()->GetComponent<WorkableOn>();
    // The collider check runs only when the slow debug checks are on. An object that fails it is
    // destroyed, and the return skips the measuring below.
    if (DebugSystem::CheckErrors_ThisIsASlowOperation && !Object()->GetComponent<Collider>()) {
        GuiManager::ErrorMessage("The touch object " + Object()->Name() + " has no collider.");
        Destroy(Object());
        return;
    }
    m_originalPosition = Object()->LocalPosition();
    m_originalRotation = Object()->LocalRotation();
    // The scale at creation becomes the resting scale, so it must be set before this component is
    // added.
    m_restingScale = m_originalScale = defaultScale = Object()->LocalScale();
    // The top edge comes from the unscaled picture and is multiplied by the scale: an edge at 2
    // with a scale of 0.5 gives a height of 1.
    if (const auto picture = Object()->GetComponent<SpriteRenderer>())
        m_originalHeightOffsetToTop = picture->picture.WorldRect().max.y * m_originalScale.y;
}

void DrawnTouchObject::OnStart() {
    // A root that was set before the start is kept; otherwise the parent stands in for it.
    if (!m_root)
        m_root = Object()->Parent();
}

void DrawnTouchObject::MainInitialization() {
    m_initialized = true;
}

bool DrawnTouchObject::IsInASelectableState(bool) const {
    return true;
}

void DrawnTouchObject::Deselect() {
    MasterObjectMover::Instance()->DeselectIfActiveObject(this, true);
}

void DrawnTouchObject::Tapped() {
    // A bounce that is still running is stopped and the scale put back first; otherwise quick taps
    // would each start from a half-bounced size and the object could drift from its true scale.
    Tweens::Stop(Object());
    Object()->SetLocalScale(m_originalScale);
    // The punch is an eighth of the scale, so large and small objects bounce in proportion: a
    // scale of 2 is punched by 0.25.
    Tweens::PunchScale(Object(), m_originalScale * k_punchRatio, 1);
    AudioManager::PlayAt(AudioManager::SFX_SelectObject1, Object());
    if (const auto operation = k_operations.find(TouchEventFuncName); operation != k_operations.end())
        operation->second();
}
