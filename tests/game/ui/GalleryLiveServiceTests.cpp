/*
 * Puts live service singletons into chosen states by hand, then opens their panels, so that each
 * has something to draw without a real player or season behind it. A method loads or forges a
 * service's data first and then hands a panel key or panel data to Show, often with scripts of
 * presses and waits for further views; Play runs such scripts between panels. The singletons
 * outlive the methods, so order matters: data goes in before its panel, and several methods put
 * back or close what they changed, lest later panels find an event still running. Times are set
 * relative to the current clock, which keeps windows open and countdowns running on whatever day
 * this runs.
 */
#include "Gallery.h"
#include "game/core/data/ZoUserModel.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/events/maps/CrazyVorivCheats.h"
#include "game/events/versus/ScoreEventCheats.h"
#include "game/minigame/engine/VorivItemChain.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/persistence/records/player/SaveData_EventCheats.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/social/friends/panels/ModerationDialogs.h"
#include "game/social/league/LeagueWeeklyChestData.h"
#include "game/social/rankings/panels/UIPanel_GlobalRankingList.h"
#include "game/ui/dialogs/FriendDialogRecords.h"

// The panels of the live service: events, passes, offers, gifts, clubs and the merge garden.

namespace {

// The camp names that other players give their camps, different for each of some 150 places of a list.
std::string OtherCamp(int place) {
    // Twelve first words and thirteen second ones give 12 * 13 = 156 different names, enough for
    // the longest list here, 150 rows. The moduli in the return line repeat these two lengths, so
    // a word added or removed here has to be matched there.
    static const char* const kFirst[] = {"Sunny", "Mossy",  "Quiet",  "Windy",  "Hazel",   "Misty",
                                         "Amber", "Clover", "Pebble", "Willow", "Bramble", "Honey"};
    static const char* const kSecond[] = {"Meadow", "Glen",  "Hollow", "Brook",  "Ridge", "Nook", "Grove",
                                          "Dell",   "Knoll", "Vale",   "Burrow", "Fen",   "Heath"};
    // The first word changes at each place and the second after each twelve: place 0 is "Sunny
    // Meadow", place 13 is "Mossy Glen" and place 149 is "Misty Heath". At 156 the names begin
    // again. A place must not be negative, as the remainder would then index before the array.
    return Concat(kFirst[place % 12], " ", kSecond[place / 12 % 13]);
}

} // namespace

// Goes through the paid offers one after another. Each manager gets its configuration first, from
// its own load or from text built here, because the panels are opened by key and carry no data of
// their own.
void Gallery::ShowSpendingRewards() {
    CumulativePaymentManager::Instance()->LoadRemoteConfig();
    // The paid amount is set after the configuration is loaded and before the panel opens, so the
    // panel is drawn with progress on it.
    CumulativePaymentManager::Instance()->SetPayNum(150);
    CumulativeByDayManager::Instance()->LoadRemoteConfig();
    Show(ModalDialogDefinition::Create(CumulativePaymentManager::PanelKey));
    Show(ModalDialogDefinition::Create(CumulativeByDayManager::PanelKey));
    // The packs are created and the show list refreshed before the panel opens, since the two
    // presses below look for tabs that must exist by then.
    SalesPackSystem::Instance()->CreateSalesPacks({});
    SalesPackSystem::Instance()->RefreshShowList();
    // Its tabs are named by their titles, in the language the gallery is drawn in.
    const auto pressTab = [](const std::string& term) { return "press \"" + ScriptLocalization::Get(term) + "\""; };
    // Each script finds its tab by the localized title, so the presses keep working in another
    // language, but they depend on these two terms being the ones the tabs are labelled with.
    Show(ModalDialogDefinition::Create(SalesPackSystem::PanelKey),
         {pressTab("SceneUI/TumlinsPackShop/ThemeStoreTitle"), pressTab("SceneUI/PremiumShop/MonthlyCardTitle")});
    PushPackSystem::Instance()->InitSystem();
    Show("SuperThreeDayPack");
    Show("DoublePackTip");
    // The Christmas tip opens only inside its December window, so the gallery's day is given one, as the season's
    // would be: its clock counts down to the window's end.
    const DateTimeOffset today = TimeSystem::ServerDateTimeOffsetNow();
    // The list is replaced by a single window that began two days ago and ends in nine. It is
    // marked as loaded because no remote data fills it here.
    PushPackSystem::Instance()->DoubleRewardPackXmasList = {
        {.hasLoadData = true, .startDate = today.AddDays(-2), .endDate = today.AddDays(9)}};
    Show("DoublePackTip_Christmas");
    RemoteGiftSystem::Instance()->Init();
    for (const char* name : {"NewComerGift", "ThreeForTwoGift", "ThreeInOneGift"})
        Show(name);
    // The Valentine pack of the remote values, inside its window: its price and clock are shown.
    GiftPackManager::Instance()->giftPack = {.startTime = TimeSystem::ServerUtcNow().AddDays(-1),
                                             .endTime = TimeSystem::ServerUtcNow().AddDays(12),
                                             .titleText = "SceneUI/GiftPack/ValentineTitle",
                                             .payID = 330,
                                             .cost = 4.99f,
                                             .limit = 1,
                                             .discount = "60%",
                                             .giftItems = {{"gems", 120}, {"Mystery_Egg_2", 1}}};
    Show(ModalDialogDefinition::Create(GiftPackManager::ValentinePanel));
    // Three packs of three days, as a live configuration would have them.
    std::string steps = "{";
    // Builds the members of one JSON object. In the format text doubled braces stand for literal
    // ones and {0}, {1} and {2} are the comma, the pack's number and its pay id: pack 1 gets no
    // comma and 344, pack 2 a comma and 345, pack 3 a comma and 346. The line breaks inside the
    // raw text fall between JSON tokens, where white space is allowed.
    for (int pack = 1; pack <= 3; ++pack)
        steps += Format(R"({0}"stepPack_{1}": {{"saveId": "stepPack_{1}", "payId": {2}, "packageNameKey":
            "SceneUI/NewbieStepPack/Pack{1}", "bigIcon": "Dragon_Grass_Nest", "dayRewards": {{"1": [{{"prefabName":
            "gems", "num": 20}}, {{"prefabName": "Energy_1", "num": 2}}], "2": [{{"prefabName": "gems", "num": 30}}],
            "3": [{{"prefabName": "Mystery_Egg_1", "num": 1}}]}}}})",
                        pack == 1 ? "" : ",", pack, 343 + pack);
    NewbieStepPackManager::Instance()->Init();
    // The object's closing brace is added here, after the loop. Init runs before the configuration
    // is read, and both panels below then draw from the same three packs.
    NewbieStepPackManager::Instance()->ReadConfig(steps + "}");
    Show(ModalDialogDefinition::Create(NewbieStepPackManager::PanelKey), {"press Right"});
    Show(ModalDialogDefinition::Create(NewbieStepPackManager::TabbedPanelKey), {"press Tab1"});
    // Two pushed packs, a page each, sold to the end of the calendar's week as the live ones are.
    const std::string weekEnd = TimeSystem::ServerUtcNow().Date().AddDays(5).ToString("s") + "Z";
    std::string pushed = "[";
    // {1} is the pack's number less one, so the first pack is pushpack_0 with pay id "350" and the
    // forest title, the second pushpack_1 with "351" and the lagoon title. Unlike the step packs
    // above, the pay id is sent as text.
    for (int pack = 1; pack <= 2; ++pack)
        pushed += Format(R"({0}{{"saveId": "pushpack_{1}", "payId": "35{1}", "titleKey":
            "SceneUI/RemotePushPack/Pack_{2}", "limitBuyNum": 1, "endTimeStr": "{3}", "imageIndex": 0,
            "discount": "-50%", "rewards": [{{"name": "gems", "num": 120}}, {{"name": "Mystery_Egg_2", "num": 1}},
            {{"name": "Treasure_Chest_3", "num": 1}}]}})",
                         pack == 1 ? "" : ",", pack - 1, pack == 1 ? "Forest" : "Lagoon", weekEnd);
    RemotePushPackManager::Instance()->ReadConfig(pushed + "]");
    Show(ModalDialogDefinition::Create(RemotePushPackManager::PanelKey), {"press Right"});

    // The daily passes' questions and the day's gems of the classic pass.
    const auto pass = [](const char* saveId) { return PremiumCurrencyPackDefinition::Find(saveId); };
    Show(MakeShared<ModalDefinition_DailyPassConfirm>(pass("dailypass1")));
    Show(MakeShared<ModalDefinition_DailyPassConfirm_v2>(
        pass("dailypass4"), Term("SceneUI/PremiumShop/MonthlyCardTitle"), Term("Dialogs/DailyPassConfirm_Body"),
        Term("Dialogs/IAP_Bonus_Objects"), UIBtnType::Blue, "???", nothing, nothing));
    Show(MakeShared<ModalDefinition_DailyPassConfirm_Special>(
        pass("dailypass5"), Term("SceneUI/PremiumShop/AdvMonthlyCardTitle"), Term("Dialogs/DailyPassConfirm_Body2"),
        Term("Dialogs/IAP_Bonus_Objects"), UIBtnType::Blue, "???", nothing, nothing));
    // The purchase is reported directly, without a store. Its effects are played out by the next
    // line before the collected days are set, so that the value written afterwards is the one the
    // gems panel reads.
    DailyPass::NewDailyPassPurchased(pass("dailypass1"));
    Play("back\n wait 1");
    // The panel follows the day's collection, which has counted its first day by then.
    DailyPass::Instance()->DaysCollected = 1;
    Show(ModalDialogDefinition::Create(Component_Kivo_ModalCollectDailyGems::PanelKey));
}

// The album's regular panels come first, and the card module's own panels after them, because
// ShowCardModulePanels adds cards and a joker to the model. Moving that call up would change the
// album that the panels before it start from.
void Gallery::ShowCardPanels() {
    CollectCardSystem_Tumlins::Instance()->InitCollectCardSystem(false);
    // A failed ASSERT returns from this method alone, so none of its panels would be opened on an
    // album that is not running, while the caller goes on.
    ASSERT_TRUE(Activity::CollectCard::CollectCardSystem::Instance().IsRunning());
    // The first script only presses the mask, the second turns over the three cards of the pack
    // one by one and waits for them to settle.
    Show(MakeShared<OpenCollectPackage>("Season_Pack3", 2),
         {"press BgMask", "press Card0/Tap\n press Card1/Tap\n press Card2/Tap\n wait 1.5"});
    Show(ModalDialogDefinition::Create("Kivo/CollectCard/UIPanel_CollectCardGroup"));
    Show(MakeShared<UIPanelData_CollectCard>("Season1_G1"), {"press PageRight"});
    Show(MakeShared<ShowCard>("Season1_G1_1"));
    Show(ModalDialogDefinition::Create("Kivo/CollectCard/UIPanel_CollectCardInfo"), {"press Right", "press Right"});
    Show(ModalDialogDefinition::Create("Kivo/CollectCard/UIPanel_CollectCardFinallyReward"));
    ShowCardModulePanels();
    Show("TumlinsTree");
    Show("TumlinsTreeInfo");
    Show("TumlinsTreeTip");
    Show("TumlinsTreeUpgrade");
}

// The card module's own panels, which nothing in the game opens, on an album with some cards, spares and a joker.
void Gallery::ShowCardModulePanels() {
    using namespace Activity::CollectCard;
    CollectCardSystem& model = CollectCardSystem::Instance();
    // Three copies of one card leave two spares beside the one kept in the album. The two single
    // cards belong to different groups, so the groups differ in how full they are.
    model.AddCardByList({"Season1_G1_1", "Season1_G1_1", "Season1_G1_1", "Season1_G1_2", "Season1_G2_3"});
    model.AddCardByNameAndCount(CollectCardSystem::kGoldJokerName, 1);
    // Opens a module panel by its class name, with no step that fills it. Panels that need a
    // certain card or pack go through CardModulePanelData instead, whose callback receives the
    // panel and sets its content.
    const auto open = [](const std::string& className) {
        return MakeShared<UIPanelDataBase>(CardModulePanelData::KeyOf(className), UIShowLayer::Vgui_PopUp);
    };
    Show(open("UIPanel_CardGroup"));
    Show(open("UIPanel_CollectCard"), {"press Right\n wait 0.5", "swipe 1100 400 300 400\n wait 1"});
    // The callback gets the base type, so the panel is cast to its own class before the pack is
    // set; the class name and the cast have to name the same panel. The waits let the opening play
    // out before the cards are claimed.
    Show(MakeShared<CardModulePanelData>(
             "UIPanel_OpenCardPakage",
             [](Ref<CardModulePanel> panel) { panel.As<UIPanel_OpenCardPakage>()->RefreshPanel("Season_Pack3", {}); }),
         {"press TapToOpen\n wait 1.6", "press TapToClaim\n wait 0.3"});
    // The same panel again, this time without a callback, so it is drawn as it stands before any
    // pack has been given to it. The card tip below is shown both ways too.
    Show(open("UIPanel_OpenCardPakage"));
    Show(MakeShared<CardModulePanelData>("UIPanel_CardTip", [](Ref<CardModulePanel> panel) {
        panel.As<UIPanel_CardTip>()->RefreshCard("Season1_G1_1");
    }));
    Show(open("UIPanel_CardTip"));
    Show(open("UIPanel_CompleteCardGroup"));
    Show(open("UIPanel_CompleteTotal"));
    Show(open("UIPanel_GetjokerCard"));
    Show(open("UIPanel_ChooseNow"));
    Show(open("UIPanel_JokerCardChoose"), {"press OnlyShowDontHaveCard"});
    Show(open("UIPanel_FixChoose"));
    Show(open("UIPanel_CollectCardGuide"), {"press Dot3", "press Dot6"});
}

// The task pass with a task to claim and a tier reached, and its puzzle with a piece waiting and a box to open.

void Gallery::ShowTaskPassPanels() {
    // The pass is not opened here: it has to be running already, and the check stops the method
    // before it adds progress to a closed one.
    const Ref<Activity_TaskPass> pass = Activity_TaskPass::Instance();
    ASSERT_TRUE(pass->IsOpen());
    // Progress is added and one reward claimed through the model before the panel opens. The
    // panel's script then presses Claim on the same task, so the 40 counts have to leave something
    // to claim after the first.
    pass->AddTaskFinishCount("create", 40);
    pass->ClaimTaskReward("create");
    Show(ModalDialogDefinition::Create(Consts::UIPanel_NewPass),
         {"press Quest_create/Claim\n wait 2", "press Tier2/Gift", "press Tier1/Gift"});
    Activity_Jigsaw::Instance()->TryAddJigsawCount(5);
    Show(ModalDialogDefinition::Create(Consts::UIPanel_Puzzle), {"press Box2/Box/Button", "press About"});
}

// The first week of a new player: a day's tasks, the score track, and the day's pack.

void Gallery::ShowSevenDayPanels() {
    // A week of two days of its own, so that every look of a task shows. The camp's own week, which the game's
    // content schedules, is kept aside meanwhile: its save names tasks that this week lacks.
    const Ref<SevenDayTaskManager> week = SevenDayTaskManager::Instance();
    // The three save entries in which the manager keeps its week. They are the ones set aside
    // below, so an entry added to the manager's save belongs in this list as well.
    const char* const keys[] = {SevenDayTaskManager::Key_SaveTime, SevenDayTaskManager::Key_Task,
                                SevenDayTaskManager::Key_Other};
    // Runs parallel to keys: kept[i] is the old text of keys[i], or nullopt if the camp had no
    // such entry. The optional keeps an absent entry apart from one saved as an empty text, and
    // the two are restored differently.
    std::vector<std::optional<std::string>> kept;
    for (const char* key : keys) {
        kept.push_back(CampKeys::HasKey(key) ? std::optional(CampKeys::GetString(key)) : std::nullopt);
        CampKeys::DeleteKey(key);
    }
    // Builds one task in the form the configuration uses. The goal is given twice, as the number
    // to reach and as the text put into the description. taskIndex repeats the day, so both tasks
    // of day 1 carry index 1. Each task is worth 10 points on the score track.
    const auto task = [](const char* id, int day, const char* type, int goal) {
        return Json::Object({{"taskId", id},
                             {"day", day},
                             {"taskIndex", day},
                             {"taskType", type},
                             {"targetCategory", 1},
                             {"timesToComplete", goal},
                             {"desc", "UI/SevenDay/Task_Match"},
                             {"descParam", ToText(goal)},
                             {"rewardScore", 10},
                             {"rewardList", Json::Array({Json::Object({{"prefabName", "gems"}, {"num", 5}})})}});
    };
    // Builds one step of the score track, reached at the given score. The three tasks give 30
    // points together, so of the steps at 10, 30 and 60 the last one stays out of reach.
    const auto step = [](int id, int score) {
        return Json::Object({{"progressId", id},
                             {"progressScore", score},
                             {"rewardList", Json::Array({Json::Object({{"prefabName", "Energy_2"}, {"num", 1}})})}});
    };
    // The manager is reset after the entries are deleted and before the new text is loaded, so
    // TryInit starts the two-day week without progress from the camp's own.
    week->ResetForRun();
    week->LoadConfigText(
        Json::Object({{"limitPower", 0},
                      {"taskList", Json::Array({task("merge", 1, "Match", 10), task("sell", 1, "SellAnyItem", 3),
                                                task("create", 2, "Create", 20)})},
                      {"progressRewardList", Json::Array({step(1, 10), step(2, 30), step(3, 60)})}})
            .Dump());
    week->TryInit();
    ASSERT_TRUE(week->IsOpen());
    // Ten matches are exactly the goal of the "merge" task, while "sell" and "create" stay at
    // nothing. Claiming it in the script brings 10 points, which is the first step of the track.
    week->SatisfyAction(GameActionTypeID::Match, 10, false);
    Show(ModalDialogDefinition::Create(SevenDayTaskManager::PanelKey_Task),
         {"press Day2", "press Day1\n wait 0.5\n press Task_merge/Card/Buttons/Claim\n wait 2"});
    // The manager lets go of the two-day week before the camp's entries return. An entry that the
    // camp did not have is deleted again, as the week shown above may have written it, and would
    // otherwise be read later as the camp's own.
    week->ResetForRun();
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i])
            CampKeys::SetString(keys[i], *kept[i]);
        else
            CampKeys::DeleteKey(keys[i]);
    }
    // The pack's panel takes everything from this data and nothing from the manager, so it can be
    // shown after the week has been reset. Its clock runs for five hours from the device's UTC
    // time.
    const auto pack = MakeShared<UIData_SevenDayTask>();
    pack->BillingInfo = PremiumCurrencyPackDefinition::Create("sevenday_pack_1", "603",
                                                              std::vector<GiftReward>{{"Mystery_Egg_3", 1}}, 50, 0);
    pack->Title = Term("UI/Title/Event_7Day_Carnival_Package");
    pack->HasEndTime = true;
    pack->EndTime = DateTime::UtcNow().AddHours(5);
    pack->Off = "-50%";
    pack->BigImageItemName = "Mystery_Egg_3";
    Show(pack);
}

// The ship pass with five rows unlocked, then at the end of an unfinished cycle, its missed rows for gems.

void Gallery::ShowShipPassPanel() {
    // Fourteen rows of gems, eggs and creatures in place of the shipped ones.
    const Ref<DivoShipBattlePassManager> pass = DivoShipBattlePassManager::Instance();
    // A copy by value, taken before the lists are cleared. It is what puts the shipped rows back
    // further down; a reference here would follow the clearing and restore nothing.
    const auto live = pass->battlePassData;
    pass->battlePassData.normals.clear();
    pass->battlePassData.golds.clear();
    pass->battlePassData.gems.clear();
    const char* const frees[] = {"gems", "Energy_1", "Magic_Coin_1_Root", "Mystery_Egg_1", "Life_Orb_2_Root"};
    const char* const golds[] = {"Dragon_Grass_1_Root", "gems", "Treasure_Chest_2", "Mystery_Egg_2"};
    // The amounts depend on where "gems" stands in each list, first among the free rewards and
    // second among the gold ones. Free rows 0, 5 and 10 pay 5, 30 and 55 gems, gold rows 1, 5, 9
    // and 13 pay 20, 60, 100 and 140, and other rows pay one item. The price of a missed row
    // climbs from 20 to 150. The three lists get one entry per row and stay equally long.
    for (int row = 0; row < DivoShipBattlePassManager::k_exchangesPerSeason; ++row) {
        pass->battlePassData.normals.emplace_back(frees[row % 5], row % 5 == 0 ? 5 * (row + 1) : 1);
        pass->battlePassData.golds.emplace_back(golds[row % 4], row % 4 == 1 ? 10 * (row + 1) : 1);
        pass->battlePassData.gems.push_back(20 + 10 * row);
    }
    pass->battlePassData.unLockCount = 5;
    Show("DivoShipBattlePassPanel");
    // The ended cycle is a copy of the rows made above, so it must be taken before battlePassData
    // gets its shipped content back. The changes that follow touch the copy alone.
    pass->battlePassEndata = MakeShared<DivoShipBattlePassManager::DivoShipBattlePassData>(pass->battlePassData);
    pass->battlePassEndata->unLockCount = 6;
    pass->battlePassEndata->lastUnlockIcon = "Dreamflower_2";
    pass->battlePassEndata->lastUnlockIconCount = 3;
    pass->battlePassData = live;
    // This flag turns the same panel key to the ended cycle. It is set once battlePassEndata is
    // filled, and cleared below before that pointer is dropped, so it never stands without data
    // behind it.
    pass->isShowEndPanel = true;
    pass->end_Index = 0;
    Show("DivoShipBattlePassPanel");
    pass->isShowEndPanel = false;
    pass->battlePassEndata = nullptr;
}

// A club of three with a chat, so that every tab has something to show.

void Gallery::ShowLeaguePanels() {
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    // Comes before LeagueID is set further down, so the panel opens for a player without a club
    // and has the finder's tabs. The same key is shown twice more once the club exists.
    Show("League", {"press FinderTabs/Tab1", "press FinderTabs/Tab1\n press ChangeFlag"});
    Show("Friends", {"press Tab1\n wait 1", "press Tab2\n wait 1"});
    Show("EditProfile");
    Show("UploadPhoto");
    Show(ModalDialogDefinition::Create("Kivo/E_mailPanel"));
    // One made-up player serves the four dialogs that follow. The block dialog is opened with true
    // and with false to show both of its questions.
    auto reported = MakeShared<ZoUserModel::Friend>();
    reported->Name = "Grumbleweed Hollow";
    Show(MakeShared<ModalBlockOrReportDefinition>(reported, nothing));
    Show(MakeShared<ModalBlockUnBlockDefinition>(true, reported, nothing));
    Show(MakeShared<ModalBlockUnBlockDefinition>(false, reported, nothing));
    Show(MakeShared<ModalReportDefinition>(reported), {"press Reason3\n press Detail\n type \"A rude name\""});
    for (const char* key : {"Kivo/Modal_ReportOkay", "Kivo/Modal_ReportReceived"})
        Show(ModalDialogDefinition::Create(key));
    // A ban that ends in twenty hours, so that its clock counts down.
    const auto ban = ModalDialogDefinition::Create("Kivo/Modal_BanReceived");
    // The end time can be given only once the dialog exists, so it is set from the callback that
    // runs when it is shown. The label is then updated at once, so the first picture already has
    // the new time.
    ban->ShowStartCallBack = [](Ref<Oxa::UI::UIBase> shown) {
        const auto dialog = shown.As<Component_Kivo_ModalBanReceived>();
        dialog->expireTime = DateTime::UtcNow() + TimeSpan::FromHours(20);
        dialog->UpdateCountdownLabel();
    };
    Show(ban);
    // One entry of the club's member table. The uid is repeated inside the entry although it is
    // also the key under which the table holds it.
    const auto member = [](const char* uid, const char* name, int power, int star) {
        return Json::Object(
            {{"uid", uid}, {"name", name}, {"profile", "Profile_picture_3"}, {"power", power}, {"star", star}});
    };
    // The club as the server would send it, so that the game's own parser builds the data. The
    // parts agree with each other: members_count matches the three entries, and the leader's uid
    // and name are those of npc_1. Several values, such as the flag, the visibility and the time
    // in milliseconds, are texts.
    const Json club = Json::Object({{"league_id", "club_9"},
                                    {"league_name", "Mossy Lanterns"},
                                    {"flag", "7"},
                                    {"type", "easy"},
                                    {"language", "en"},
                                    {"description", "Relaxed merging, friendly faces."},
                                    {"daily_message", "Fill the chest!"},
                                    {"limit_min_power", 50},
                                    {"visibility", "true"},
                                    {"create_timestamp", "1769904000000"},
                                    {"members_count", 3},
                                    {"leader", Json::Object({{"leader_uid", "npc_1"}, {"leader_name", "Mira"}})},
                                    {"members", Json::Object({{"npc_1", member("npc_1", "Mira", 320, 40)},
                                                              {"npc_2", member("npc_2", "Oto", 90, 12)},
                                                              {"me", member("me", "Kit", 140, 20)}})}});
    Shared<LeagueData> data;
    ASSERT_TRUE(LeagueSystem::ParseOneLeagueData(club, data));
    // These panels are opened by name and take their subject from the static next, so it has to be
    // assigned before each Show. The member card and the joined panel below work the same way.
    UIPanel_LeagueInfo::next = {data};
    Show("LeagueInfo");
    // A member's card shows only within the player's own club.
    league->LeagueID = "club_9";
    // LeagueID and the club's data are set together, as they describe one membership, and both are
    // cleared at the end of this method.
    league->leagueData_Myself = data;
    // Takes the first member in the parser's order. The list is known to have entries because the
    // document above names three.
    UIPanel_LeagueMemberInfo::next = {(*data->membersList)[0]};
    Show("LeagueMemberInfo");
    // The club's chest week under way, three days and some hours from its end.
    const auto chestWeek = MakeShared<ActivityOpenInfo>();
    chestWeek->StartDate = TimeSystem::ServerDateTimeOffsetNow() - TimeSpan::FromDays(3);
    // End and next refresh are the same moment, 85 hours ahead, which is three days and thirteen
    // hours.
    chestWeek->EndDate = chestWeek->NextRefreshDate = TimeSystem::ServerDateTimeOffsetNow() + TimeSpan::FromHours(85);
    chestWeek->IsOpen = true;
    league->activityOpenInfo_LeagueWeeklyChest = chestWeek;
    Show("LeagueChestHelp");
    // The rewards are parsed and the level chosen before the panel opens, since it is shown by
    // name and gets neither from the call.
    league->leagueChestRewardData.ParseConfig();
    league->tempLevel = 3;
    Show("LeagueChestReward");
    // One message of each kind, a minute apart, with times in seconds where the club's own is in
    // milliseconds. The kinds carry different fields: only the text has a uid and content, only
    // the reward a claim limit. Each goes through the parser before it joins the chat, so a
    // message that cannot be read stops the method.
    for (const Json& message :
         {Json::Object({{"_id", "1"}, {"type", "join"}, {"timestamp", "1800000000"}, {"name", "Oto"}}),
          Json::Object({{"_id", "2"},
                        {"type", "text"},
                        {"timestamp", "1800000060"},
                        {"name", "Mira"},
                        {"uid", "npc_1"},
                        {"content", "Welcome to the club!"}}),
          Json::Object({{"_id", "3"},
                        {"type", "reward"},
                        {"timestamp", "1800000120"},
                        {"name", "Mira"},
                        {"claim_max_count", 10},
                        {"reward", "gold,50"}})}) {
        Shared<LeagueChatMessageBase> read;
        ASSERT_TRUE(LeagueSystem::ParseOneLeagueChatMessage(message, read));
        league->leagueChatData->TryAddChatMessage(read);
    }
    // Each face of the joined panel.
    for (const LeagueJoinedPanelType face : EnumValues<LeagueJoinedPanelType>()) {
        // The data is made anew for each face from the player's own club, which is why this loop
        // comes after the club has been set.
        UIPanel_LeagueJoined::next = UIPanelData_LeagueJoined::OfMyLeague(face);
        Show("LeagueJoined");
    }
    // Without a running chest week the tabs are chat, members and event; with one the chest's tab stands before the
    // event's.
    Show("League", {"press Tab1", "press Btn_More", "press Tab2", "press Btn_More"});
    // A chest week whose numbers have to agree: 180 + 40 + 60 = 280 is the league's total, and the
    // 60 of "me" is repeated as the player's own points. The total has passed the first level at
    // 100 and not yet the second at 300, so the chest shows part of its way. The keys are the uids
    // of the club's members.
    auto week = MakeShared<LeagueWeeklyChestData>();
    week->IsInitSuccess = true;
    week->ChestLevelPointsConfig = {100, 300, 600, 1000, 1500};
    // Gives one box for each of the five thresholds above, so both lists have the same length and
    // are matched by place.
    for (int level = 1; level <= 5; ++level)
        week->ChestLevelsRewardConfig.emplace_back(Concat("Salon_Box_", level), 1);
    week->WeeklyChestPointsDataDict = {{"npc_1", 180}, {"npc_2", 40}, {"me", 60}};
    week->WeeklyChestPoints_Myself = 60;
    week->WeeklyChestPoints_LeagueTotal = 280;
    week->WeeklyID = "260105";
    week->BelongToLeagueID = "club_9";
    week->StartDate = DateTimeOffset::Parse("2026-01-05T00:00:00Z");
    auto windows = MakeShared<ActivityOpenInfo>();
    windows->IsOpen = true;
    windows->StartDate = week->StartDate;
    windows->EndDate = windows->NextRefreshDate = TimeSystem::ServerDateTimeOffsetNow() + TimeSpan::FromDays(3);
    // The exchange puts the new window in place and hands back the chest week set earlier, which
    // returns after the panel has been shown.
    const auto keptWindows = std::exchange(league->activityOpenInfo_LeagueWeeklyChest, windows);
    league->currentWeeklyChestData = week;
    league->leagueWeeklyChestActivityState = LeagueWeeklyChestState::InProgress;
    // The chest's tab has moved the event's one place on, so Tab2 is the chest here and Tab3 the
    // event.
    Show("League", {"press Tab2", "press Tab3", "press Btn_More"});
    // Data, window and state are undone together, so the event panels that follow do not find a
    // chest week in progress.
    league->currentWeeklyChestData = nullptr;
    league->activityOpenInfo_LeagueWeeklyChest = keptWindows;
    league->leagueWeeklyChestActivityState = LeagueWeeklyChestState::None;
    Show("LeagueEvent_WishTimeup");
    // The panda brings three wishes, one chain each, to choose from.
    const auto wishes = league->eventLevelController;
    int slot = 0;
    for (const char* chain : {"Obj/Chain/Water", "Obj/Chain/Bushes", "Obj/Chain/Grass"}) {
        // The array is emptied before each chain is loaded, so the check below proves that this
        // chain brought items, and not that the one before it left some. The filled array then
        // becomes the chain's entry in the wishlist, and the chain's name takes the next slot, 0
        // to 2.
        wishes->wishUITargetArray.clear();
        wishes->ReflashWishArrayForUI(chain);
        ASSERT_FALSE(wishes->wishUITargetArray.empty()) << chain;
        wishes->dragPetWishlist.Set(chain, wishes->wishUITargetArray);
        wishes->wishTargetLocalChainID[slot++] = chain;
    }
    Show("TargetSelect", {"press Item2/Row"});
    // The three choices are removed once the selection has been shown, so the panels after it
    // start without a list to choose from.
    wishes->dragPetWishlist.Clear();
    for (const char* name : {"League_EventPreview", "LeagueActivityLevelPanel"})
        Show(name);
    // The wish's gift panel with a running wish and the event's blocks, half of which the club has unlocked.
    const auto wishLevel = league->eventLevelController;
    wishLevel->nowEventWishTarget = "Obj/Chain/Water";
    wishLevel->wishUITargetArray = {"Water_1", "Water_2", "Water_3"};
    wishLevel->pointTimesArray = {5, 10, 15, 20, 25, 30, 35, 40};
    // A wish runs for its minutes; the score-rate page counts down to the end of this one.
    wishLevel->leagueEventNextRefreshWishWellTimer = MakeShared<TumlinsTimer::Timer_DeadTime>(
        TimeSystem::ServerDateTimeOffsetNow() + TimeSpan::FromMinutes(42) + TimeSpan::FromSeconds(17), Action<float>{},
        Action<>{});
    const auto wishConfig = MakeShared<LeagueEventConfig>();
    wishConfig->blocks = {
        {"Obj/Chain/Water", "Obj/Chain/Hills"}, {"Obj/Chain/Bushes"}, {"Obj/Chain/Grass", "Obj/Chain/Mushrooms"}};
    wishConfig->point = {100, 200, 300};
    // The event's data object is made once and carries two configurations in turn: the blocks of
    // the wish for the gift panel, then the salon document for the pass. The gift panel must
    // therefore be shown before the second one is set.
    league->currentEventData = MakeShared<LeagueActivityData>();
    league->currentEventData->nowEventConfig = wishConfig;
    league->leagueActivityState = LeagueActivityState::InProgress;
    league->SaveData_LeagueEventPoints = 350;
    Show("GiftOfWishWell", {"press Right", "press Right"});
    // The event's reward tiers, as its document gives them, two days before its end with two tiers reached.
    Shared<LeagueEventConfig> salon;
    // Read from the same kind of document the service sends and through the game's parser, so an
    // unreadable document fails here and not inside the panel.
    ASSERT_TRUE(LeagueSystem::TryParseEventJson(Assets::Read("remote/documents/configs/event_salon.json"), salon));
    league->currentEventData->nowEventConfig = salon;
    league->leagueActivityTimeInfo = MakeShared<LeagueActivityTimeInfo>();
    // 53 hours are two days and five hours, which gives the clock both days and hours to show.
    league->leagueActivityTimeInfo->EndDate = TimeSystem::ServerDateTimeOffsetNow() + TimeSpan::FromHours(53);
    // The index counts from zero, so 1 stands for two tiers reached; the reset below uses -1 for
    // none.
    wishLevel->nowEventUnlockIndex = 1;
    Show("LeagueBattlePass", {"swipe 1100 450 300 450\n wait 1"});
    // Takes the event down piece by piece: its clock, tier, data, state, points, wish and timer.
    // What stays set here would be read by the next panel that asks the league for its event.
    league->leagueActivityTimeInfo = nullptr;
    wishLevel->nowEventUnlockIndex = -1;
    league->currentEventData = nullptr;
    league->leagueActivityState = LeagueActivityState::None;
    league->SaveData_LeagueEventPoints = 0;
    wishLevel->nowEventWishTarget.clear();
    wishLevel->wishUITargetArray.clear();
    wishLevel->pointTimesArray = {};
    wishLevel->leagueEventNextRefreshWishWellTimer = nullptr;
    Show(ModalDialogDefinition::Create("Kivo/LeagueActivityBaseRulePanel"), {});
    // The player leaves the club last, because the panels above need the membership.
    league->LeagueID.clear();
    league->leagueData_Myself = nullptr;
}

void Gallery::ShowEventLevelPanels() {
    // The end-of-event offer reads the pass track that the last event left behind.
    const std::string tiers = "Energy_1,Wood_2,Fruit_3,Energy_2,Life_Orb_2_Root,Stone_2_Root,Energy_3,Treasure_Chest_2,"
                              "Magic_Coin_2_Root,Treasure_Chest_3";
    // Names and amounts are two lists matched by place, ten entries each: the ninth,
    // Magic_Coin_2_Root, comes three times. A name added to the text needs an amount in the next
    // line.
    MMUtils::SetString("data_event_goldpass_name", tiers);
    MMUtils::SetString("data_event_goldpass_num", "2,2,1,1,2,2,1,1,3,1");
    MMUtils::SetString("data_event_priceInfo", "False,53,600");
    const auto record = MakeShared<SaveData_Event>("event_gallery");
    SaveData_EventCheats::SetPoints(*record, 75);
    // Fills the record's three parallel lists with the ten names in reverse: i = 0 takes
    // Treasure_Chest_3 at threshold 10, i = 9 takes Energy_1 at 100. Counts alternate between 1
    // and 2. With the 75 points set above, the seven thresholds up to 70 are passed and three
    // remain. The loop's end and the 9 both rest on the text having ten names.
    for (int i = 0; i < 10; ++i) {
        record->m_rewardIds.push_back(Text::Split(tiers, ',')[static_cast<size_t>(9 - i)]);
        record->m_rewardCounts.push_back(1 + i % 2);
        record->m_rewardProgressThresholds.push_back(10 * (i + 1));
    }
    Show(MakeShared<UIPanelData_BuyFindTreasureGoldPass>(
        Term("Script/Event_GoldenTicket_Title"), Term("Script/Event_GoldenTicket_Body"), true, false, false, "600"));
    Show(MakeShared<UIPanelData_Activity_MoonProgress>());
    Show("Activity_EventCountDown");
    // A gacha as a live event sends it: four sizes of chest, each paying a range of the event's currency.
    const auto gacha = MakeShared<LiveEventGachaRO>();
    // The numbers of a row are the cost, the least and the most paid out, in the order the binding
    // below unpacks them. All three are ints, so a swapped pair would still compile. In each row
    // even the least is above the cost: the small chest takes 5 and pays 15 to 25.
    const std::vector<std::tuple<const char*, const char*, int, int, int>> sizes = {
        {"small", "Moon_Vault_1", 5, 15, 25},
        {"medium", "Moon_Vault_2", 45, 60, 90},
        {"large", "Moon_Vault_3", 120, 150, 220},
        {"extra_large", "Moon_Vault_4", 300, 400, 600}};
    for (const auto& [key, chest, cost, least, most] : sizes) {
        const auto tier = MakeShared<LiveEventGachaTierRO>();
        tier->PrefabName = chest;
        tier->Cost = cost;
        tier->MinResource = least;
        tier->MaxResource = most;
        tier->MinRewards = 2;
        tier->MaxRewards = 3;
        tier->Items = {{"Dreamflower_2", 10, 1}, {"Life_Orb_3_Root", 6, 1}};
        gacha->GachaTierMap.Set(key, tier);
    }
    // The definition is set for the whole manager before the panel opens, since the panel is made
    // from its key alone.
    ZoGachaManager::SetGachaDefinition(gacha);
    Show(ModalDialogDefinition::Create("Kivo/Component_Kivo_Gacha"));
    // The timed offer below is built on the event that is already defined, so the method stops
    // here if there is none.
    ASSERT_TRUE(ZoEventManager::eventDefinition);
    const auto offer = MakeShared<ZoTimedEventOffer>();
    offer->ResourceDefinition = Def("Event_Moonstone");
    offer->ResourceAmount = 1100;
    offer->DragonDefinition = Def("Dragon_Grass_0");
    offer->GoldAmount = 3000;
    Show(MakeShared<UIPanelData_ModalEventTimedOffer>(ZoEventManager::eventDefinition, offer, "$4.99"));
    std::vector<Activity_Rank_PlayerData> players;
    // Twelve rows already in order of rank, with scores from 200 down to 90. Six portraits are
    // used in turn, Profile_picture_1 to Profile_picture_6. Rewards are given for the first two
    // ranks only, so the list has rows with and without one.
    for (int i = 0; i < 12; ++i)
        players.push_back(
            {i, Concat("p", i), Concat("Profile_picture_", i % 6 + 1), OtherCamp(i), ToText(200 - 10 * i), 0});
    Show(MakeShared<UIPanelData_Activity_MoonRank>(
        "Event_Moonstone", players,
        std::vector<Activity_Rank_Reward>{{1, {{"Treasure_Chest_3", 1}}}, {2, {{"Treasure_Chest_2", 2}}}}));
    Show("Activity_MoonRankTip");
    Show(MakeShared<UIPanelData_Activity_MoonEnd>(record, UIShowLayer::Popup));
    Show(MakeShared<UIPanelData_Activity_MoonDoubleReward>(record), {"give gems 500\n press shuffleBtn"});
    // From here on the panels are opened inside the event level, which the end and reward panels
    // above did not need.
    Play("enter Level_Event_Moon");
    for (const char* name : {"Activity_MoonColorBubble", "Activity_MoonGoalProgress", "Activity_MoonEventPack"})
        Show(name);
    // The event level's offer as the event sends it: moonstones for the event and orbs for the camp, at a store price,
    // beside the panel opened without one above.
    const auto pack = MakeShared<PremiumCurrencyPackDefinition>("event_pack2", "75", 2.99f);
    // The two entries differ in their target as well as their item: one is meant for the event and
    // the other for the garden.
    pack->BundleItems = {{"Event_Moonstone", BundleItemType::IN_GAME_ITEM, 30, RewardTargetType::Event},
                         {"Life_Orb_2_Root", BundleItemType::IN_GAME_ITEM, 2, RewardTargetType::Garden}};
    Show(MakeShared<UIPanelData_Activity_MoonEventPack2>(pack, 0));
}

void Gallery::ShowVersusPanels() {
    // The competition's loading flags are set by hand, as no server answers here. Dates, state,
    // player and rewards then have to be filled in as well, because the flags claim that all of it
    // has arrived.
    const auto race = ActivitySystem_Competition::Instance();
    race->isInitSystem = race->InitOpenDateSuccess = race->InOpenDate = true;
    race->InitRemoteConfigSuccess = race->InitFirstoreSuccess = true;
    const DateTime now = TimeSystem::ServerUtcNow();
    // Four moments in rising order, two and one days back, then four and five days ahead. The
    // present falls between the second and the third, which fits the InProgress state set next.
    race->activityDateTime = {"pk_gallery", now - TimeSpan::FromDays(2), now - TimeSpan::FromDays(1),
                              now + TimeSpan::FromDays(4), now + TimeSpan::FromDays(5)};
    race->activityState = ActivityState::InProgress;
    race->matchPlayer_me = {"me", "Gallery", "Profile_picture_2", 40, Competition_MatchRankType::Gold};
    // Repeats the rank given to matchPlayer_me one line up. The two are separate fields and have
    // to be changed together.
    race->CurrentMatchRankType = Competition_MatchRankType::Gold;
    race->CurrentWinTimes = 2;
    race->CurrentScore = 3;
    race->matchRankRewardDict.clear();
    // Enters a reward table for each tier from 1 to the highest, so a lookup by any of those ranks
    // finds one. Each table pays for the first to the fourth win.
    for (int tier = 1; tier <= MatchedEventSystem::kHighestTier; ++tier)
        race->matchRankRewardDict[tier] = {
            static_cast<Competition_MatchRankType>(tier), 4,
            std::vector<std::pair<int, GiftReward>>{
                {1, {"Coins", 30}}, {2, {"energy", 10}}, {3, {"Dreamflower_2", 1}}, {4, {"gems", 15}}}};
    // Rows in order of rank with scores from 20 down to 9. The fifth is then given the player's
    // uid, so the own row stands in the middle with 16 points, under the camp name it was dealt.
    for (int i = 0; i < 12; ++i)
        race->rankingListDataList.push_back(
            {i, "npc_" + ToText(i), Format("Profile_picture_{0}", i % 16 + 1), OtherCamp(i), ToText(20 - i)});
    race->rankingListDataList[4].uid = "me";
    // The panel is shown first without an opponent; the state changes to InProgress further down,
    // once a match is there to be drawn.
    race->matchState = ActivityMatchState::NoMatch;
    Show(MakeShared<UIPanelData_CompetitionPanel>(true, UIShowLayer::Popup, 0, false),
         {"press tipMaskBtn\n press tipMaskBtn", "press Tab1\n wait 1\n press tipMaskBtn",
          "press Tab2\n wait 1\n press tipMaskBtn\n press tipMaskBtn"});
    // A match begun an hour ago. Goals and both progress lists are matched by place: the player
    // has 3 of 3, 2 of 6 and 0 of 2, the opponent 1 of 3, 4 of 6 and 2 of 2. Each side has thus
    // finished one task, and the rows show finished, partial and empty bars.
    Competition_MatchTask match;
    match.startTime = now - TimeSpan::FromHours(1);
    match.endTime = match.startTime + MatchedEventSystem::kMatchLength;
    match.taskList = std::vector<std::pair<std::string, int>>{{"Fruit_Tree_2", 3}, {"Bush_2", 6}, {"Rock_1", 2}};
    match.myselfProgress = std::vector<int>{3, 2, 0};
    match.opponentProgress = std::vector<int>{1, 4, 2};
    match.matchPlayer_opponent = {"npc_7", "Breezy Brook", "Profile_picture_7", 38, Competition_MatchRankType::Silver};
    // The race gets its own copy of the match. The local one is changed later for the lost result
    // without touching it.
    race->currentMatchTask = match;
    race->matchState = ActivityMatchState::InProgress;
    Show(MakeShared<UIPanelData_CompetitionPanel>(true, UIShowLayer::Popup, 0, false), {"press btn_RankReward"});
    // The lists that the server sent last show at once; the gallery's event is unknown to it, so they stay.
    Activity_GlobalRankingList::PlayerDataList everyone;
    // 150 rows with scores from 900 down to 155, so they stay positive and in order. OtherCamp
    // gives each of them a different name.
    for (int i = 0; i < 150; ++i)
        everyone.push_back({i, "npc_" + ToText(i), Format("Profile_picture_{0}", i % 16 + 1), OtherCamp(i),
                            ToText(900 - i * 5), i % 40});
    Activity_GlobalRankingList::Instance().SetList(RankingListActivityType::PK, RankingListTargetType::Global,
                                                   everyone);
    // The player and two friends.
    Activity_GlobalRankingList::Instance().SetList(
        RankingListActivityType::PK, RankingListTargetType::Friend,
        Activity_GlobalRankingList::PlayerDataList{{0, "npc_3", "Profile_picture_4", OtherCamp(3), "640", 18},
                                                   {1, CommonUISystem::Instance()->UID_Myself(), "Profile_picture_1",
                                                    ZoServices::GetFriendService()->GetMyUserModel()->CampName(), "410",
                                                    3},
                                                   {2, "npc_7", "Profile_picture_8", OtherCamp(7), "215", 9}});
    Show(MakeShared<UIPanelData_GlobalRankingList>(RankingListActivityType::PK, "kingicon"),
         {"wait 1", "press tabContainer2/Tab1\n wait 1", "press Item1/Row/avatarTexture\n wait 0.5"});
    Show(MakeShared<UIPanelData_GlobalRankingList>(RankingListActivityType::Event, "Dreamflower_2"),
         {"press tabContainer2/Tab1\n wait 1"});
    Show(MakeShared<UIPanelData_CompetitionVictory>(true, race->matchPlayer_me, match,
                                                    std::vector<GiftReward>{{"Coins", 30}, {"energy", 8}}));
    // The lost match is the same one with less done by the player. It comes with no rewards at
    // all, which is said by nullopt and not by an empty list.
    match.myselfProgress = std::vector<int>{1, 2, 0};
    Show(MakeShared<UIPanelData_CompetitionVictory>(false, race->matchPlayer_me, match, std::nullopt));
    Show(MakeShared<UIPanelData_Competition_Upgrade>(5));
    Show(MakeShared<UIPanelData_Competition_Upgrade>(Competition_MatchRankType::Platinum));
    // Warm-up is a face of its own for the same panel. The state goes back to InProgress right
    // after, because the shop below is meant to be seen during the event.
    race->activityState = ActivityState::WarmUp;
    Show(MakeShared<UIPanelData_CompetitionPanel>(true, UIShowLayer::Popup, 0, false));
    race->activityState = ActivityState::InProgress;
    // The shop sells what the live service's values sell.
    race->ParseRemoteConfig_Shop(Json::Parse(Assets::Read("remote/values/versus.json"))["pk_shop"].ToString());
    // An empty shop would still open, so the check makes sure that the parsed values brought
    // something to sell.
    ASSERT_FALSE(race->shopList.empty());
    Show(ModalDialogDefinition::Create("Kivo/Competition/UIPanel_CompetitionShop"));
    // Closes the competition, so panels of other methods do not find it running or a match under
    // way.
    race->activityState = ActivityState::NoOpen;
    race->matchState = ActivityMatchState::NoMatch;
}

void Gallery::ShowMergeGarden() {
    // The player's power is set before the activity is started, so it is already in place when
    // InitActivity runs. The wait that follows gives the start time to finish before it is
    // checked.
    ZoEventManager::LevelHomeTumlinsPower = 30;
    const Ref<VorivTwoActivity> garden = VorivTwoActivity::Instance();
    garden->InitActivity(false);
    Play("wait 1");
    ASSERT_TRUE(garden->IsOpen());
    // The warm-up popup counts down to the start, which in the notice hour is still ahead.
    DateTimeOffset& start = garden->activityPart1->TaskData->startTime;
    const DateTimeOffset started = std::exchange(start, TimeSystem::ServerUtcNow().AddMinutes(40));
    Show(MakeShared<UIPanelData_NewYearPassWarming>(garden->activityPart1, UIShowLayer::Popup));
    start = started;
    // Stays hidden for the rest of the garden's panels and comes back in the method's last line.
    HideTheCampHud(true);
    // A tip opens on an item of the board, which the player has found by then, with the items below it in its chain
    // and the first of what it makes.
    using namespace MiniGame::VorivTwo;
    for (const std::string& name : {"Bloom_3", "Sprout_Pot"}) {
        // Goes up the chain from its first item and stops once the named one is discovered, so the
        // items above it remain unknown to the player and the tip shows both kinds. The name has
        // to be in its chain for the loop to stop there.
        for (const Shared<VorivItemConfig>& below : VorivItemChain::GetConfigsInChain(name, false)) {
            VorivItemDiscoverySystem::TryDiscovery(below->PrefabName, VorivItemDiscoveryState::Discovered);
            if (below->PrefabName == name)
                break;
        }
        // An item that makes nothing has no outputs, and the check keeps front() from being called
        // on an empty list. Of several outputs the first alone is discovered.
        if (const auto outputs = VorivItemConfig::Find(name)->GetProbableOutput(); !outputs.empty())
            VorivItemDiscoverySystem::TryDiscovery(outputs.front()->PrefabName, VorivItemDiscoveryState::Discovered);
        Show(MakeShared<UIPanelData_VorivTwo_ShowTip>(name));
    }
    Show(MakeShared<UIPanelData_VorivTwo>(garden->activityPart1->MapData, UIShowLayer::Vgui_Normal));
    // The text tip rises where the garden tells of a full board, from the producer tapped, over the board: the game
    // shows it nowhere else, and never over the camp's HUD.
    ui->ShowUI(MakeShared<UIPanelData_VorivTwo>(garden->activityPart1->MapData, UIShowLayer::Vgui_Normal));
    Play("wait 1.2");
    Ref<UIPanel_VorivTwo> board;
    // Keeps the last board found, and stays null if there is none. The check after it needs the
    // controller too, since it gives the cell's place in the world.
    for (const Ref<UIPanel_VorivTwo>& shown : Scenes::FindComponents<UIPanel_VorivTwo>())
        board = shown;
    ASSERT_TRUE(board && board->Controller());
    TextTipSystem::ShowTip(board->Controller()->WorldPositionOfCell({3, 4}), Term("Obj/code/Eliminate/Text"),
                           TextTipColorType::Red);
    Play("wait 0.6");
    const auto tips = Scenes::FindComponents<UI_TextTip>();
    // The scene can hold tips that are not in use, so the first one that is active is taken. The
    // check against end() has to come before the iterator is read.
    const auto tip = std::ranges::find_if(tips, [](const Ref<UI_TextTip>& one) { return one->IsActiveAndEnabled(); });
    ASSERT_NE(tip, tips.end());
    Inspect((*tip)->Object(), "GardenBoardFull");
    ui->CloseAllUI(false, false);
    Play("wait 0.5");
    for (const char* key : {"Vgui/UIPanel_VorivTwo_EnergyPopup", "Vgui/UIPanel_VorivTwo_DoubleEnergyTip"})
        Show(MakeShared<UIPanelDataBase>(key, UIShowLayer::Vgui_PopUp));
    // The double-energy notice closes itself after a second.
    const std::string notice = "Vgui/UIPanel_VorivTwo_ShowDoubleEnergyActive";
    ui->ShowUI(MakeShared<UIPanelDataBase>(notice, UIShowLayer::Vgui_PopUp));
    Play("wait 0.6");
    // At 0.6 seconds the notice must still stand, and 2 seconds later it must be gone. The first
    // check matters as much as the second, which would also pass if the notice had never opened.
    EXPECT_TRUE(ui->ContainesUI(notice));
    Play("wait 2");
    EXPECT_FALSE(ui->ContainesUI(notice));
    // The notice did not go through Show, so it is entered by hand among the panels already shown,
    // in lower case like the keys kept there.
    m_shown.insert(Text::ToLower(notice));
    Show(MakeShared<UIPanelData_VorivTwo_Energy>(nullptr), {"press Tabs/Tab1"});
    Show(MakeShared<UIPanelData_VorivTwo_Pack>(nullptr, garden->CurrentPackConfig()));
    Show(MakeShared<UIPanelData_NewYearPass>(garden->activityPart1, garden->activityEventConfig1));
    // Once the gold track is owned, its button stands as a state.
    NewYearPassManager::Instance()->IsPay = true;
    Show(MakeShared<UIPanelData_NewYearPass>(garden->activityPart1, garden->activityEventConfig1));
    NewYearPassManager::Instance()->IsPay = false;
    HideTheCampHud(false);
}

void Gallery::ShowSeasonalEvents() {
    // The holiday party's window of the calendar moved to the gallery's day, so that it has goals and a clock.
    const auto at = [](double days) { return TimeSystem::ServerDateTimeOffsetNow().AddDays(days).ToString("o"); };
    // The configuration is put together as text because it travels inside a script step. Its
    // window runs from two days ago to twelve days ahead. The short wait after it is a second
    // step, which lets the value arrive before InitSystem reads it.
    Play(Concat(R"(sdk remote holidayparty_config {"events":[{"event_id":"Xmas_Goals","open_version":"1.0.0",)",
                R"("dates":[{"startDate":")", at(-2), R"(","endDate":")", at(12), R"(","cycle":365}]}]})",
                "\n wait 0.1"));
    ChristmasPartyActivity::Instance()->InitSystem();
    Show("ChristmasParty", {"wheel -10"});
    Show("ChristmasPartyTip");
    const auto returned = EventReturnedPlayerManager::Instance();
    // Sync, reward and entry flags are set by hand, along with the power and today as the first
    // day. InitEventConfig comes last, so it works from these values.
    returned->isSync = true;
    returned->returnedRewardOpen = true;
    returned->hasShowEntry = true;
    returned->tumlinPower = 50;
    returned->returnedRewardStartTime = EventReturnedPlayerManager::DayText(DateTime::UtcNow());
    returned->InitEventConfig();
    for (const char* name : {"Kivo/Returned/UIPanel_ReturnedEntry", "Kivo/Returned/UIPanel_ReturnedGifts"})
        Show(ModalDialogDefinition::Create(name));
    // The login rewards are the daily activity panel's third tab.
    Show(MakeShared<UIPanelData_DailyActivity>(true, 2));
    // The come-back gift offers the third day's list.
    CampKeys::SetInt(UIPanel_ComeBack::Key_CurrentDay, 2);
    Show("ComeBack");
    for (const char* name : {"SeasonIsland", "SeasonIslandTip"})
        Show(name);
    ShowCrawlTower();
    // The tower of isles at a new season: the first isle's unlock plays on the second page.
    TumlinsTowerSystem::Instance()->InitSystem();
    Show("TumlinsTower", {"wait 3"});
    // The tip belongs to players who are not yet strong enough, so it is shown with the tower's
    // own limit as the gate and not with a number repeated here.
    ShowBelowItsGate("TumlinsTowerTip", TumlinsTowerSystem::OpenLimitPower());
    ShowTimedMerge();
}

void Gallery::ShowCrawlTower() {
    // ReInfo prepares the tower and the check wants it within its dates. The plain panels come
    // first, as a run put into the manager afterwards would change what they show.
    const auto tower = WonderLandManager::Instance();
    tower->ReInfo();
    ASSERT_TRUE(tower->isInOpenDate);
    Show("WonderLand");
    ShowBelowItsGate("WonderLandNotEnoughTip", WonderLandManager::OpenLimitPower());
    Show("WonderLandTip", {"press Right", "press Right\n press Right"});
    // A run on floor 3, with two floors banked; the pages open a chest and the leave dialog.
    tower->NowFloorNum = 3;
    // The dictionary starts empty, so the run consists of exactly what is put in: floors 1 and 2
    // under their numbers and the present floor under a key of its own. The present floor's
    // rewards are drawn for floor 3, matching NowFloorNum, and value() throws if the draw gives
    // none.
    tower->FloorDic.Clear();
    tower->FloorDic.Set(1, {{0, RewardPackItem("Dreamflower_2", 2)}});
    tower->FloorDic.Set(2, {{3, RewardPackItem("Coin_Tower", 1)}});
    tower->FloorDic.Set(WonderLandManager::kCurrentFloor, tower->GetRandomReward(3).value());
    Show("WonderLand_Playing", {"wait 5", "press Rewards/Leave", "press EndStay\n press Chest1\n wait 1"});
    // The run's rewards are cleared before the tower reads its state again, so it goes back to
    // standing without a run.
    tower->ClearReward();
    tower->ReInfo();
}

void Gallery::ShowTimedMerge() {
    const auto event = CrazyVorivManager::Instance();
    const auto at = [](double days) { return DateTimeOffset::UtcNow().AddDays(days).ToString("o"); };
    Json rewards = Json::Array();
    // One entry for each milestone the event data has room for, all alike. The numbers are texts,
    // and each entry holds a free reward beside a second one.
    for (int i = 0; i < CrazyEventData::kMilestones; ++i)
        rewards.Push(Json::Object(
            {{"point", "100"}, {"free_item", "Coins"}, {"free_num", "20"}, {"item", "gems"}, {"num", "5"}}));
    event->ParseEventConfig_ScoreEvent(
        Json::Object({{"active", "true"}, {"cycle", "7"}, {"start", at(-1)}, {"end", at(2)}, {"rewards", rewards}})
            .Dump());
    // Two milestones reached, the first taken; a run of 340 has just ended.
    CrazyVorivCheats::SetTotalPoints(event->crazyVorivEventData, 250);
    event->crazyVorivEventData.isGetNormal[0] = true;
    event->lastRunPoint = 340;
    Show("CrazyVorivPass");
    Show("CrazyVorivEnd");
}

void Gallery::ShowGiftPanels() {
    // Emptied first, so the room holds exactly the two chests added below, and the index 0 used
    // for the unlocking is the first of them. They are removed again after the room and the
    // confirmation have been shown.
    VictoryChestManager::DeleteChestsInventory();
    for (const char* chest : {"Victory_Chest_T2", "Victory_Chest_T3_Big"})
        VictoryChestManager::AddNewChestToInventory(chest);
    VictoryChestManager::StartUnlocking(0);
    Show("VictoryChestRoom");
    Show(MakeShared<PurchaseConfirmationDefinition>(1));
    VictoryChestManager::DeleteChestsInventory();
    Show(MakeShared<UIPanelData_DailyActivity>(true, 0), {"press LoginReward/Actions/Collect\n wait 2\n back"});
    Show(MakeShared<UIPanelData_DailyActivity>(true, 1));
    // The video shop before the server's clock is known has no task to offer: its message stands on the page.
    Play("sdk offline");
    TimerSystem::ResetForTests();
    Show(MakeShared<UIPanelData_DailyActivity>(true, 1));
    Play("sdk online");
    // The connection is back before the time is asked for, and the wait leaves room for the
    // answer. The check matters for the rest of the method: the windows built later start from the
    // server's clock.
    TimerSystem::Function_GetServerUtc({});
    Play("wait 1");
    ASSERT_TRUE(TimeSystem::IsGetServerSuccess());
    // The push packs show while an in-app message is current and its window runs.
    const auto inApp = InAppMessageSystem::Instance();
    // The order counts: the old pack is dropped, the message parsed, the current pack chosen from
    // it, and that pack marked as shown under the id the message carries. The panel's packs are
    // asked for after all of this.
    inApp->CleanCurrentPack();
    // The message reaches the device in its language.
    inApp->ParsePackData(Json::Object({{"id", "gallery"},
                                       {"title", Term("Sdk/InAppMessage/iam_starter_2026/Title")},
                                       {"action", "x://inappmessage?type=ui&lt=600"}})
                             .Dump());
    inApp->TryRefreshCurrentPackData();
    inApp->SetPackShow("gallery");
    Show(MakeShared<UIPanelData_PushPack>(InAppMessageSystem::TryGetPushUIPacks()));
    for (const char* name : {"PiggyGift", "PiggyGift_tutor"})
        Show(name);
    Show("Freshman", {"press Tab1\n wait 1"});
    const auto box = MysteryBoxManager::Instance();
    box->LoadRemoteConfig();
    for (const char* key : {MysteryBoxManager::PanelKey, MysteryBoxManager::PoolKey})
        Show(ModalDialogDefinition::Create(key));
    Show(MakeShared<UIPanelData_MysteryBoxTicketShop>(box->GetTicketPacks(), box->MakeTicketProducts()));
    // A single draw: a draw of ten deals two rows, any other count stacks its cards in the middle.
    box->TempSaveReward({MakeShared<RewardItem>("Mystery_Egg_3", 1)});
    Show(ModalDialogDefinition::Create(MysteryBoxManager::DrawAnimKey), {"wait 1\n touch 640 360\n wait 4"});
    box->CheckSaveAndSend();
    ShowCycleGifts();
}

// The game's cycle gifts with the cards of their remote values, in a window that runs on any day.
void Gallery::ShowCycleGifts() {
    const Json values = Json::Parse(*Assets::TryRead("remote/values/gifts.json"));
    // Copies the card data of one remote value and then sets its schedule: notice and start at
    // today's midnight, end at the next, with a cycle of one day. The copy leaves values
    // untouched, so both gifts can be taken from it.
    const auto daily = [&values](const char* key) {
        Json config = Json::Object();
        for (const auto& [member, value] : values[key].Members())
            config.Set(member, value);
        const DateTime today = TimeSystem::ServerUtcNow().Date();
        config.Set("notice", today.ToString("s") + "Z");
        config.Set("start", today.ToString("s") + "Z");
        config.Set("end", today.AddDays(1).ToString("s") + "Z");
        config.Set("cycle", 1);
        return config.Dump();
    };
    Activity_CycleGift3::Instance()->InitActivity(daily(CycleGiftConfig::RemoteKey_CycleGift3));
    Activity_CycleGift_Special::Instance()->InitActivity(daily(CycleGiftSpecialEntry::RemoteKey_Special));
    // The first card is claimed before the panel opens, so it shows a claimed card next to those
    // still on offer.
    Activity_CycleGift3::Instance()->ClaimReward(0);
    CycleGiftConfig::Instance()->OpenPanel(CycleEventType::Cycle3);
    Show("CycleGift", {"press Card3/Place/Buy\n wait 1"});
    Show("CycleGift_Special");
}

void Gallery::ShowScorePanels() {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    // As with the competition, the flags say that everything has loaded, and the dates, document
    // and rows below supply it.
    hunt->InitSystem = hunt->InitOpenDateSuccess = hunt->InOpenData = true;
    hunt->InitEventConfigSuccess = hunt->InitRemoteConfigSuccess = hunt->IsActivityStart = true;
    const DateTime now = TimeSystem::ServerUtcNow();
    // The live score event keeps closed on a player's first day, and its clock with it.
    const TimeStamp firstSession = InnerMetrics::FirstSession();
    InnerMetrics::Debug_SetFirstSession(
        TimeStamp(DateTime::SpecifyKind(now - TimeSpan::FromDays(3), DateTimeKind::Utc)));
    hunt->activityWarmUpDateTime = now - TimeSpan::FromDays(2);
    hunt->activityStartDateTime = now - TimeSpan::FromDays(1);
    hunt->activityEndDateTime = now + TimeSpan::FromDays(4);
    hunt->activityShowResultEndDateTime = now + TimeSpan::FromDays(5);
    // Works the state out from the four dates, so it has to follow them; a date changed later
    // would not be seen until the next call.
    hunt->RefreshActivity_ByDateTime();
    hunt->ParseFindTreasureActivity_EventJson(*Assets::TryRead("remote/documents/configs/event_score.json"));
    ScoreEventCheats::SetPoints(*hunt, 52);
    hunt->FreeCollectedArray[0] = true;
    ActivityRank::ReadBrackets(R"([["gems,120"], ["gems,80"], ["gems,60"], ["gems,40"], ["gems,20"], ["gems,10"]])",
                               hunt->leaderBoardRewardList);
    // Twelve rows with scores from 90 down to 79. The fourth row and the hunt itself then get the
    // same uid, which makes that row, with 87 points, the player's own.
    for (int i = 0; i < 12; ++i)
        hunt->rankingListDataList.push_back(
            {i, "npc_" + ToText(i), Format("Profile_picture_{0}", i % 16 + 1), OtherCamp(i), ToText(90 - i)});
    hunt->rankingListDataList[3].uid = hunt->UID = "me";
    hunt->leaderBoardID = "point_gallery_1";
    Show(MakeShared<UIPanelData_FindTreasure>(0),
         {"press arrowRight\n wait 1", "press tab_PointRank\n wait 1", "press btn_Question"});
    Show(ModalDialogDefinition::Create("Kivo/UIPanel_ScoreActivity"));
    // The hunt is closed while the first session is still the shifted one, and then the true value
    // returns.
    hunt->activityState = ActivityState::NoOpen;
    InnerMetrics::Debug_SetFirstSession(firstSession);

    const std::string document = *Assets::TryRead("remote/documents/configs/event_score.json");
    const auto weekly = ActivitySystem_FindTreasureNew::Instance();
    weekly->InitSystem = weekly->InitOpenDateSuccess = weekly->InOpenData = true;
    weekly->InitEventConfigSuccess = weekly->InitRemoteConfigSuccess = true;
    weekly->activityStartDateTime = now - TimeSpan::FromDays(1);
    weekly->activityEndDateTime = now + TimeSpan::FromDays(4);
    weekly->activityShowResultEndDateTime = now + TimeSpan::FromDays(5);
    weekly->RefreshActivity_ByDateTime();
    Json weeklyDocument = Json::Parse(document);
    // Replaces the document's tasks with three of its own. The last has no score, so a task
    // without one is read and drawn as well.
    weeklyDocument.Set("tasks", Json::Parse(R"([{"mission": "Match", "category": "ANY", "score": "2"},
        {"mission": "HarvestFrom", "category": "ANY", "score": "3"}, {"mission": "Activate", "category": "ANY"}])"));
    weekly->ParseFindTreasureActivity_EventJson(weeklyDocument.Dump());
    // The week's own ranking began on a Monday in January and starts again every seven days.
    weekly->ParseEventConfig_ScoreEvent_ExtraRank(
        R"({"startTime": "2026-01-05T00:00:00Z", "endTime": "2026-01-12T00:00:00Z", "cycle": "7"})");
    // The text gives the end of the very first week. An end still ahead of now shows that the
    // parser has moved it on by whole cycles, without which the week's tab would rank a finished
    // week.
    ASSERT_GT(weekly->weekRankEndTime, now);
    ScoreEventCheats::SetPoints(*weekly, 5);
    Show(MakeShared<UIPanelData_FindTreasureNew>(0),
         {"press TaskButton\n wait 1", "press tab_PointRank\n wait 1", "press tab_WeekRank\n wait 1"});

    const auto newbie = ActivitySystem_FindTreasureCombo::Instance();
    // One group of two event names, which are the names the two documents below are parsed under.
    newbie->configs = {{"newbie_a", "newbie_b"}};
    newbie->activityStartDateTime = now - TimeSpan::FromHours(2);
    newbie->activityEndDateTime = now + TimeSpan::FromDays(6);
    newbie->activityShowResultEndDateTime = now + TimeSpan::FromDays(7);
    newbie->CanOpenActivity = newbie->InitSystem = newbie->InitOpenDateSuccess = newbie->InOpenData = true;
    newbie->ParseFindTreasureActivity_EventJson("newbie_a", weeklyDocument.Dump());
    // Each of the day's events has its own name, which its tab shows.
    newbie->ParseFindTreasureActivity_EventJson(
        "newbie_b", Text::Replace(Text::Replace(weeklyDocument.Dump(), "event_score", "event_score_b"),
                                  "Script/Event_Scavenge_Hunt", "Script/Event_Harvest_Name"));
    newbie->RefreshActivity_ByDateTime();
    ScoreEventCheats::SetPoints(*newbie->GetSaveData("event_score"), 3);
    // Their ranking tab ranks the weekly event's points, which still runs.
    Show(MakeShared<UIPanelData_FindTreasureCombo>(0), {"press Tab1\n wait 1", "press Tab3\n wait 1"});
    // Both events are closed last and together, because the combined panel also draws on the
    // weekly one.
    newbie->activityState = ActivityState::NoOpen;
    weekly->activityState = ActivityState::NoOpen;
}
