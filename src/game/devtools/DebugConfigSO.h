/*
 * Keeps a developer's switches as plain fields with ready defaults, next to the actions that can
 * be run by hand. Some actions read these fields at the moment they run, so a caller fills a
 * config object first and then calls the action on that same object. The clearing actions depend
 * on no field, because their keys come from a static table shared by all objects. A separate
 * component, independent of the config, taps a world object.
 */
#pragma once

#include "game/core/data/GiftReward.h"
#include "game/economy/rewards/RewardPackItem.h"

// Naming the type is enough for the `Ref` member below; the source file includes the full
// definition before it calls anything on it.
class DrawnObject;

// A developer's switches and one-click actions. Game code reaches it only through `DebugSetting::TryUseDebugConfig`,
// which never yields one, so in play every switch is dormant; the actions are run by hand from code and tests.
class DebugConfigSO {
public:
    static constexpr int kHighestBattlePassLevel = 30;

    // What GiveRewardToScene gives. It is read and not used up, so it stays filled between runs.
    std::vector<GiftReward> rewardList2;
    // What GiveRewardToCurrentScene gives. Its element type differs from that of `rewardList2`,
    // and filling one list has no effect on the action of the other.
    std::vector<RewardPackItem> rewardList;
    bool DebugLocalCDN = false;
    // GiveFogChestToCurrentScene does nothing while this or the end date is empty.
    std::string DebugFogChest_ID = "chest_1";
    // Has to be spelled like a member of FogGroupID; other text counts as NONE.
    std::string DebugFogChestGroup_ID = "D2";
    // Carries its own offset from UTC, here +00:00. The start and the end must both be readable,
    // or the chest is not given.
    std::string DebugFogChest_StartDate = "2022/8/02 00:00:00 +00:00";
    std::string DebugFogChest_EndDate = "2022/8/02 00:00:00 +00:00";
    bool DebugLeagueEvent = false;
    std::string DebugLeagueEvent_Name = "Level_Event_Salon";
    // Emptying this, the start date or the end date below stops DeleteWish; which dates they hold
    // makes no difference to it.
    std::string DebugLeagueEvent_BeforeStartDate = "2022/9/01 00:00:00 +00:00";
    std::string DebugLeagueEvent_StartDate = "2022/9/01 00:00:00 +00:00";
    std::string DebugLeagueEvent_EndDate = "2022/09/01 00:00:00 +00:00";
    std::string DebugLeagueEvent_CloseDate = "2022/09/01 00:00:00 +00:00";
    bool DebugTumlinsTower = false;
    bool DebugTumlinsTower_Date = false;
    std::string DebugTumlinsTower_StartDate = "2022/9/01 00:00:00 +00:00";
    std::string DebugTumlinsTower_EndDate = "2022/12/01 00:00:00 +00:00";
    bool DebugTumlinsTower_IsPay = false;
    bool DebugTumlinsTower_EnterPayPlayer = false;
    int DebugTumlinsTower_GoalsCompleteUnlock = 0;
    bool DebugDownloadLevelConfigUseCDNConfig = false;
    bool DebugBattlePass = false;
    // UIPanel_DebugTest sets this together with `DebugBattlePass`, and only after the typed month
    // was read as a whole number.
    int DebugBattlePassMonthly = 0;
    bool DebugSeasonIsland = false;
    int DebugSeasonIsland_season = 0;
    bool DebugSeasonIslandScore = false;
    int SeasonIslandScore = 0;
    bool DebugFindTreasureActivity = false;
    std::string DebugFindTreasureActivity_EventName;
    bool DebugEventBgInLocal = false;
    bool DebugDownLoadTextureInLocal = false;
    bool DebugEvent = false;
    // Takes one of the event selector's codes, such as "event_music", and the selector writes it
    // only while `DebugEvent` is on.
    std::string DebugEventName;
    bool DebugEventDate = false;
    // These three dates are written with dashes and a closing Z for UTC, unlike the slashes and
    // the +00:00 offset used above.
    std::string DebugEvent_Notice2 = "2022-06-14 00:00:00Z";
    std::string DebugEvent_Start2 = "2022-06-15 00:00:00Z";
    std::string DebugEvent_End2 = "2022-06-16 15:43:00Z";
    bool DebugDeleteEventData = false;
    bool DebugDeleteTumlinsTowerData = false;
    bool ClearSaveData = false;
    bool DebugUseCDNABInEditor = false;
    bool DebugUseAndroidABInEditor = false;
    bool PrintSaveJsonTxt = false;
    bool DebugGuideFlag = false;
    bool DebugShowFPS = false;
    bool DebugTestGUide = false;
    // Gates the user-layer panel: while it is false, that panel's buttons that ask for the config
    // close the panel instead of acting.
    bool DebugUserLayer = false;
    bool DebugUnlockAllLevels = false;
    bool DebugOpenCampFog = false;
    bool DebugUnlockAllCampFog = false;
    bool DebugAssetBundleEnable = false;
    bool DebugPlayerTxt = false;
    bool DebugEmails = false;
    bool DebugABVorivPureVersion = false;
    bool DebugNewPurchasePremiumLand = false;
    bool NOSaveEvent = false;
    bool DebugRestore = false;
    bool DebugTest = false;
    bool DebugDressUpdate = false;
    bool DebugRefreshDailyGoals = false;
    // The user-layer panel puts the typed ID here after trimming it and taking out line breaks.
    std::string testUserPlayerUid;
    bool forceOpenReturned = false;
    std::string lastLoginDate;
    std::string returnedDate;
    bool resetReturnedData = false;

    // --- Actions ---
    void Give100Star();
    void AddOneBattlePassLevel();
    void GiveAllItems();
    void AddGems();
    void ChargeGems();
    void GiveRewardToScene();
    void GiveRewardToCurrentScene();
    void GiveFogChestToCurrentScene();
    void DeleteWish();
    // The public names count from 1 and the private index from 0, so CompleteTask_2 passes 1.
    void CompleteTask_1() { CompleteTask(0); }
    void CompleteTask_2() { CompleteTask(1); }
    void CompleteTask_3() { CompleteTask(2); }
    void ShowEntryUI();
    void ShowLoginRewardUI();
    void ShowGiftUI();
    void SimulateRequestCloudData();
    void AddCumulativePaymentPoint_1000();
    void AddCumulativePaymentPoint_10000();
    void SetCumulativePaymentPoint_0();

    // The clearing actions: each deletes its feature's keys, in the order listed.
    void ClearDivoData();
    void ClearFarmData();
    void ClearFindTreasureActivityData();
    void ClearNewPassActivityData();
    void ClearBoxBattlePassActivityData();
    void ClearPuzzleActivityData();
    void ClearOrganize_PropsData();
    void ClearCrossPromotionData();
    void ClearMiniEventNameData();
    void ClearTumlinEventNameData();
    void ClearGiftPackData();
    void ClearWonderLandData();
    void ClearCycleGiftData();
    void ClearTumlinStoreData();
    void ClearNewYearPassData();
    void ClearOfferData();
    void ClearLevelPassData();

    // These have no effect.
    void SendMail() {}
    void GetUserDataFromFirestore() {}
    void Clear7DayTask() {}
    void SortAll() {}
    void ShowRewardChanged() {}
    void AddOldMonthlyCard() {}
    void FindTreasureAddPoint() {}
    void ResetFindTreasure() {}
    void ResetNoAdsCard() {}
    void OutputMonthlyCardSaveString() {}
    void InputMonthlyCardSaveString() {}
    void ChangeDivoshipProgressToEnd() {}
    void AllowReceiveNextDayReward_1() {}
    void AllowReceiveNextDayReward_2() {}
    void AllowReceiveNextDayReward_3() {}
    void ResetNewbieStepPack() {}
    void ResetTumlinPowerPass() {}
    void SetTumlinPowerPassFreeRewardCompleteTime3DayBefore() {}

    // The keys that a clearing action deletes, by action.
    static const std::vector<std::pair<std::string, std::vector<std::string>>>& ClearedKeys();

private:
    void CompleteTask(int index);
    // `action` is the name of a row in ClearedKeys; a name without a row is ignored.
    void Clear(const std::string& action);
};

// A second asset, of a remote-configuration switch and ad limits, that nothing reads.
struct DebugToolSO {
    bool DebugRemoteConfig = false;
    int ad_chest_room_limit = 0;
    int ad_event_free_card_limit = 0;
    int display_ad_bottle = 0;
    int display_ad_boat = 0;
    int display_ad_chest = 0;
    int display_flyad_level = 0;
};

// Taps the world object of its own scene object every frame while it is on.
class DebugAutoTapper : public Component {
public:
    // Off at first, so adding the component taps nothing until someone switches it on.
    bool On = false;

    void OnStart() override;
    void Update() override;

private:
    // Set once in OnStart. It stays empty when the scene object has no DrawnObject, and the
    // component then removes itself.
    Ref<DrawnObject> m_object;
};
