/*
 * Turns taps on the HUD's buttons into panels, stores and analytics events. Taps that need the
 * level go through InGameTap or StoreTap, which look up the level's handler, report the tap and
 * then call the handler; the coin, energy and stone bars open their info panels directly through
 * UIManager. The uber shop button chooses between the shop and a notice that it is closed.
 */
#include "game/hud/buttons/HudButtons.h"

#include "game/economy/shop/UberShopSystem.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The HUD stays on screen while an area loads, when no level is there to answer its buttons: a tap then does
// nothing.
Ref<InLevel_UIEventHandler> LevelHandler() {
    return InLevel_UIEventHandler::Instance();
}

// A tap of the HUD that the level answers, counted as an in-game button by that name.
void InGameTap(const char* button, void (InLevel_UIEventHandler::*open)()) {
    const Ref<InLevel_UIEventHandler> level = LevelHandler();
    // The level is tested before the event is sent, so a tap that opens nothing is not counted
    // either.
    if (!level)
        return;
    ZoAnalyticsHelper::SendUIEvent("InGame", button);
    ((*level).*open)();
}

// A tap of the HUD that opens a store of the level, counted as that store's opening.
void StoreTap(const char* store, const char* step, const std::function<void(InLevel_UIEventHandler&)>& open) {
    const Ref<InLevel_UIEventHandler> level = LevelHandler();
    if (!level)
        return;
    // The opening is reported before the store is asked to open, so the event does not depend on
    // what the store then does.
    ZoAnalyticsHelper::SendStoreFunnelEvent(store, step, nullptr, -1, "event");
    open(*level);
}

} // namespace

void Component_UIButtonEventHandler::EggBankButton_Pressed() {
    InGameTap("EggBank", &InLevel_UIEventHandler::ShowEggBank);
}

void Component_UIButtonEventHandler::DragonBookButton_Pressed() {
    InGameTap("DragonBook", &InLevel_UIEventHandler::ShowDragonBook);
}

void Component_UIButtonEventHandler::AutoSortButton_Pressed() {
    InGameTap("AutoSort", &InLevel_UIEventHandler::ShowAutoSort);
}

void Component_UIButtonEventHandler::GachaButton_Pressed() {
    StoreTap("gacha", "storeOpen", [](InLevel_UIEventHandler& level) {
        Log::Info("Gacha button pressed");
        level.OpenGacha();
    });
}

void Component_UIButtonEventHandler::Event_TimedOffer_Pressed() {
    StoreTap("event_offer", "storeOpen", [](InLevel_UIEventHandler& level) { level.OpenEventTimedOffer(); });
}

void Component_UIButtonEventHandler::Land2TimedOffer_Pressed() {
    StoreTap("premium_land_2c", "premium_land_2c", [](InLevel_UIEventHandler& level) {
        // The flag turns true above 4: a total power of 4 passes false, 5 passes true.
        level.ShowPremiumLand2TimedOffer(DrawnObject::TotalDragonPower > 4);
    });
}

void Component_UIButtonEventHandler::UberShop_Buton_Pressed() {
    const auto league = LeagueSystem::Instance();
    // Outside a league event level the first test already decides, so eventLevelController is read
    // only where such a level is being played. There the shop opens only with isShowShop set;
    // otherwise the code goes on to the notice.
    if (!league->IsInLeagueEventLevel() || league->eventLevelController->isShowShop)
        return UberShopSystem::OpenUberShop();
    // The localized sentence carries the mark {0}, which is replaced by the localized name of the
    // coin, so both follow the player's language.
    const std::string text = Text::Replace(ScriptLocalization::Get("SalonEvent/Tips45"), "{0}",
                                           ScriptLocalization::Get("Obj/Name/Salon_Magiccoin5"));
    const auto closedShop = MakeShared<UIPanelData_DrawnObjectInfo>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), "Salon_GoblinShop", text, UIBtnType::Green,
        ScriptLocalization::Get("Script/Button_Okay"));
    UIManager::Instance()->OpenUIPanel(closedShop, UIShowLayer::PopupFront, ShowUIType::RefreshSame);
}

// Only logs; the bomb and swapper handlers come here too, so none of the three boosters does
// anything in the game.
void Component_UIButtonEventHandler::BoosterShovel_Pressed() {
    Log::Error("Competition events are deprecated!");
}

void Component_Kivo_Button_Coins::Event_ButtonPressed() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_CoinInfo", UIShowLayer::PopupNear);
}

void Component_Kivo_Button_Energy::Event_ButtonPressed() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_EnergyInfo", UIShowLayer::Popup);
}

void Component_Kivo_Button_Stones::Event_ButtonPressed() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_StoneInfo", UIShowLayer::PopupNear);
}

void Component_Kivo_Organize_Props::SetLabelValue(const std::string& value) {
    label->SetText(value);
}

void Component_Kivo_Organize_Props::SetArrow(bool isShow) {
    SetActive(arrowObj, isShow);
}
