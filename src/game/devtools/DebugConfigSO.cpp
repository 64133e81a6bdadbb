/*
 * Runs a developer's one-click actions on the live game and wipes the stored keys of single
 * features. The clearing actions share one table that maps an action's name to its keys, and
 * `Clear` deletes what the matching row lists from two stores. Many of the other actions first ask
 * whether a game exists, some also whether developer mode is on, and do nothing otherwise; the
 * rest pass straight to the manager of their feature. Several take their input from the config
 * object's own fields, so these must be filled before the call. The auto-tapper finds its target
 * once at the start and then taps it from its update.
 */
#include "game/devtools/DebugConfigSO.h"

#include "game/app/Game.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kDebugStars = 100;
// AddGems grants this amount and ChargeGems spends it, so a change here moves both.
constexpr int kDebugGems = 1000;
constexpr const char* kAllItems = "Life_Orb_9_Root";

// The actions that change a running game; "editor" stands for developer mode, where a developer runs them.
bool Playing() {
    // The test is only that the instance exists, not that a level is loaded or a panel is open.
    return static_cast<bool>(Game::Instance());
}
bool PlayingInEditor() {
    return Playing() && Application::IsDeveloperMode();
}

} // namespace

const std::vector<std::pair<std::string, std::vector<std::string>>>& DebugConfigSO::ClearedKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each row's name must equal, letter for letter, the string that its clearing method
    // passes to `Clear`.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> keys = {
        {"ClearDivoData", {"divo_data"}},
        {"ClearFarmData", {"farm_data"}},
        {"ClearFindTreasureActivityData",
         {"FT_IsActivite", "FT_OpenDate", "FT_NoticeDate", "FT_StartDate", "FT_EndDate", "FT_ShowResultDate",
          "FT_BuyGoldPass", "FT_Points", "FT_FreeCollected", "FT_GoldPassCollected", "FT_eventID"}},
        {"ClearNewPassActivityData",
         {"A_TaskPass_Version", "A_TaskPass_EndDate", "A_TaskPass_TotalPayCount", "A_TaskPass_IsPay",
          "A_TaskPass_Points", "A_TaskPass_TaskDatas", "A_TaskPass_CollectedPass"}},
        {"ClearBoxBattlePassActivityData", {"BattlePassBoxPointData", "BattlePassBoxTimeData"}},
        {"ClearPuzzleActivityData",
         {"JIGSAW_Version", "JIGSAW_EndDate", "JIGSAW_Count", "JIGSAW_UnlockPos", "JIGSAW_Claimed"}},
        {"ClearOrganize_PropsData", {"Organize_Props_Data", "Organize_Props_Data_Tip"}},
        {"ClearCrossPromotionData",
         {"IAMA_CrossPromotion_Version", "IAMA_CrossPromotion_EndDate", "IAMA_CrossPromotion_PackageID",
          "IAMA_CrossPromotion_Claimed"}},
        {"ClearMiniEventNameData", {"LastMiniEventName", "MiniReplaceTimes"}},
        {"ClearTumlinEventNameData", {"LastDailyEventID", "DailyEventReplaceTimes"}},
        {"ClearGiftPackData",
         {"LevelPass_IsPay", "LevelPass_IsFreeReceived", "LevelPass_IsGoldReceived ", "LevelPass_lastOpenDate"}},
        {"ClearWonderLandData",
         {"WonderLand_CoinNum", "WonderLand_NowFloorNum", "WonderLand_BadChooseNum", "WonderLand_LastPlayDate",
          "WonderLand_FloorDic", "WonderLand_AlreadyChooseIndex", "WonderLand_IsWaitPay", "WonderLand_SafeLevelNum",
          "WonderLand_IsWaitRecover", "WonderLand_isHaveContinued", "WonderLand_guideNum", "WonderLand_haveOpenTip"}},
        {"ClearCycleGiftData",
         {"CycleGift2_Version", "CycleGift2_EndDate", "CycleGift2_Index", "CycleGift3_EndDate", "CycleGift3_Index",
          "CycleGift2_IsShowedPanel", "CycleGift2_LastOpenDate"}},
        {"ClearTumlinStoreData",
         {"TumlinStoreHouse_UnlockCellNum", "TumlinStoreHouse_Eggs", "TumlinStoreHouse_HaveTiped"}},
        {"ClearNewYearPassData",
         {"NewYearPass_ReceivedNormalCount", "NewYearPass_ReceivedGoldCount", "NewYearPass_IsPay"}},
        {"ClearOfferData",
         {OfferPackManager::Offer_LimitDataStr, OfferPackManager::MMKV_STREAM_KEYNAME,
          OfferPackManager::offerPackSaveKey_date, OfferPackManager::Offer_eventPopupStr}},
        {"ClearLevelPassData", {"giftpack_popup", "giftpack_limit"}},
    };
    return keys;
}

// Finds the row by exact name, then deletes its keys in row order. "ClearMiniEventNameData" has
// two keys, and each goes from two stores, which makes four deletions.
void DebugConfigSO::Clear(const std::string& action) {
    const auto entry =
        std::ranges::find(ClearedKeys(), action, &std::pair<std::string, std::vector<std::string>>::first);
    // An unknown action ends here without a message, so a misspelled name in one of the callers
    // below would delete nothing.
    if (entry == ClearedKeys().end())
        return;
    // Each key goes from the set, and from the key/value store where an older version left it.
    const StoreGate::BySet bySet(
        "the developer's console clears a feature's keys from the set as older versions kept it");
    // `bySet` is a named local so that it lives until the function returns and covers each
    // deletion in this loop; an unnamed temporary would end before the first one.
    for (const std::string& key : entry->second) {
        CampKeys::DeleteKey(key);
        MMUtils::DeleteKey(key);
    }
}

// The wrappers from here to ClearLevelPassData hold no logic of their own: each passes its own
// name as the row to look up, so renaming a row means changing the string here as well.
void DebugConfigSO::ClearDivoData() {
    Clear("ClearDivoData");
}
void DebugConfigSO::ClearFarmData() {
    Clear("ClearFarmData");
}
void DebugConfigSO::ClearFindTreasureActivityData() {
    Clear("ClearFindTreasureActivityData");
}
void DebugConfigSO::ClearNewPassActivityData() {
    Clear("ClearNewPassActivityData");
}
void DebugConfigSO::ClearBoxBattlePassActivityData() {
    Clear("ClearBoxBattlePassActivityData");
}
void DebugConfigSO::ClearPuzzleActivityData() {
    Clear("ClearPuzzleActivityData");
}
void DebugConfigSO::ClearOrganize_PropsData() {
    Clear("ClearOrganize_PropsData");
}
void DebugConfigSO::ClearCrossPromotionData() {
    Clear("ClearCrossPromotionData");
}
void DebugConfigSO::ClearMiniEventNameData() {
    Clear("ClearMiniEventNameData");
}
void DebugConfigSO::ClearTumlinEventNameData() {
    Clear("ClearTumlinEventNameData");
}
void DebugConfigSO::ClearGiftPackData() {
    Clear("ClearGiftPackData");
}
void DebugConfigSO::ClearWonderLandData() {
    Clear("ClearWonderLandData");
}
void DebugConfigSO::ClearCycleGiftData() {
    Clear("ClearCycleGiftData");
}
void DebugConfigSO::ClearTumlinStoreData() {
    Clear("ClearTumlinStoreData");
}
void DebugConfigSO::ClearNewYearPassData() {
    Clear("ClearNewYearPassData");
}
// The four keys of this row are OfferPackManager's own constants, so a changed value there is
// followed without an edit here.
void DebugConfigSO::ClearOfferData() {
    Clear("ClearOfferData");
}
void DebugConfigSO::ClearLevelPassData() {
    Clear("ClearLevelPassData");
}

// Adds to the running total, so three runs give 300 stars. A running game is enough; developer
// mode is not asked for.
void DebugConfigSO::Give100Star() {
    if (Playing())
        LevelDataManager::TotalHomeStarsEarned += kDebugStars;
}

void DebugConfigSO::AddOneBattlePassLevel() {
    if (PlayingInEditor())
        BattlePassActivity::Instance()->Debug_AddOneLevel();
}

void DebugConfigSO::GiveAllItems() {
    if (PlayingInEditor())
        UIGlobal::GiveReward_WithTip("", {GiftReward(kAllItems, 1)}, EnumEconEarnType::REWARDED, true, false);
}

void DebugConfigSO::AddGems() {
    if (PlayingInEditor())
        Currencies::Grant(CurrencyID::Premium, kDebugGems, "debug");
}

void DebugConfigSO::ChargeGems() {
    // Only the cost and the reason are set, and Spend's other fields keep their defaults.
    // Designated initialisers must follow the order of declaration, so a field added here has to
    // go where Spend declares it.
    if (PlayingInEditor())
        Spend{.cost = kDebugGems, .reason = "debug"}.Make();
}

// Gives `rewardList2` to one of two places: the mini-game's board while its panel is open,
// otherwise the ordinary reward path. The list is not emptied, so a second run gives the same
// rewards again.
void DebugConfigSO::GiveRewardToScene() {
    if (!PlayingInEditor())
        return;
    // The mini-game is played on its board panel over the camp: while that is open, its rewards go into the board.
    if (Ref<UIPanel_VorivTwo> board; UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", board)) {
        // The controller or its map data may be absent; the level name is then empty and the
        // rewards are still handed over.
        auto* controller = board->Controller();
        const std::string level = controller && controller->MapData ? controller->MapData->LevelName : "";
        for (const GiftReward& reward : rewardList2)
            VorivTwoActivity::Instance()->AddReward(level, {reward.name, reward.num, ""}, true, controller);
        // Leaving here keeps the same list from being given a second time through the ordinary
        // path below.
        return;
    }
    UIGlobal::GiveReward_WithTip("", std::vector<GiftReward>(rewardList2), EnumEconEarnType::REWARDED, true, false);
}

// Uses the other list, of RewardPackItem, and needs only a running game. An empty list does
// nothing.
void DebugConfigSO::GiveRewardToCurrentScene() {
    if (Playing() && !rewardList.empty())
        RewardPackSystem::Instance()->GiveReward(rewardList, false);
}

void DebugConfigSO::GiveFogChestToCurrentScene() {
    if (!Playing() || DebugFogChest_ID.empty() || DebugFogChest_EndDate.empty())
        return;
    // Both dates are parsed before either is used, because the call below dereferences them; if
    // one cannot be read, no chest is given.
    const std::optional<DateTimeOffset> end = DateTimeOffset::TryParse(DebugFogChest_EndDate);
    const std::optional<DateTimeOffset> start = DateTimeOffset::TryParse(DebugFogChest_StartDate);
    if (!end || !start)
        return;
    // A group name that matches no FogGroupID becomes NONE and the chest is still given, whereas
    // an unreadable date stops the action.
    const FogGroupID group = EnumParse<FogGroupID>(DebugFogChestGroup_ID).value_or(FogGroupID::NONE);
    FogChestSystem::Instance()->GiveFogChest(false, DebugFogChest_ID, group, *start, *end, 0, 0, false);
}

// The three dates act only as a gate: they must not be empty, but their contents are not read.
// With the defaults from the header, a running game is enough.
void DebugConfigSO::DeleteWish() {
    if (!Playing() || DebugLeagueEvent_BeforeStartDate.empty() || DebugLeagueEvent_StartDate.empty() ||
        DebugLeagueEvent_EndDate.empty())
        return;
    LeagueSystem::Instance()->eventLevelController->EndWish();
}

void DebugConfigSO::CompleteTask(int index) {
    Log::Guard("completing a goal", [&] {
        // `index` counts from 0 in ActiveStarGoals. The goals are refreshed after the skip, so
        // that the refresh sees the goal's new state.
        Lists::At(Game::CurrentLevelData()->ActiveStarGoals, index)->Skip();
        GoalManager::RefreshActiveGoals();
    });
}

// This action and the three below it go straight to the manager without asking whether a game is
// running.
void DebugConfigSO::ShowEntryUI() {
    EventReturnedPlayerManager::Instance()->ShowEventPanelPopup();
}

void DebugConfigSO::ShowLoginRewardUI() {
    EventReturnedPlayerManager::Instance()->ShowEventPanelLoginReward();
}

void DebugConfigSO::ShowGiftUI() {
    EventReturnedPlayerManager::Instance()->ShowEventPanelPackages();
}

void DebugConfigSO::SimulateRequestCloudData() {
    EventReturnedPlayerManager::Instance()->LoadEventSaveData();
}

// Passes the fixed number 1000 without reading the present amount, and does nothing while the
// manager is not open.
void DebugConfigSO::AddCumulativePaymentPoint_1000() {
    if (CumulativePaymentManager::Instance()->IsOpen())
        CumulativePaymentManager::Instance()->SetPayNum(1000);
}

void DebugConfigSO::AddCumulativePaymentPoint_10000() {
    if (CumulativePaymentManager::Instance()->IsOpen())
        CumulativePaymentManager::Instance()->SetPayNum(10000);
}

// Unlike the two actions above, this does not ask whether the manager is open, so the reset can
// also be run while it is closed.
void DebugConfigSO::SetCumulativePaymentPoint_0() {
    CumulativePaymentManager::Instance()->Reset();
}

// Looks for a DrawnObject on the same scene object and keeps it for `Update`. When there is none,
// the component reports the mistake and removes itself.
void DebugAutoTapper::OnStart() {
    m_object = Object()->GetComponent<DrawnObject>();
    if (m_object)
        return;
    GuiManager::ErrorMessage("The DebugAutoTapper needs to be added to an object that has a DrawnObject component, "
                             "since it calls into the Tap() method on it.");
    // This has to stay the last statement, since the component is being destroyed and nothing
    // should touch its members afterwards.
    DestroyImmediate(Ref<Component>(this));
}

void DebugAutoTapper::Update() {
    // Both are read anew on each update, so `On` can be switched at any time, and an empty
    // reference simply means no tap.
    if (On && m_object)
        m_object->Tapped();
}
