#include "base/Csv.h"
#include "engine/assets/Assets.h"
#include "game/app/Consts.h"
#include "game/app/Game.h"
#include "game/app/GameStateID.h"
#include "game/app/services/ZoServices.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/time/TimeSystem.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/book/Modal_SetDragonName.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/devtools/mapedit/VorivMapEditPanels.h"
#include "game/economy/buffs/ModalDialog_BuffInfo.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/CurrencyID.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassPopups.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/ModalDefinition_DailyPassConfirm_v2.h"
#include "game/economy/gifts/UIPanel_MysteryBox.h"
#include "game/economy/gifts/UIPanel_VictoryChestRoom.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/inappmessage/InAppMessagePackData.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/inappmessage/UIPanel_PushPack.h"
#include "game/economy/offers/GeneralPackPanel.h"
#include "game/economy/offers/GiftPackManager.h"
#include "game/economy/offers/NewbieStepPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/rewards/GiftReward.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/OpenCollectPackage.h"
#include "game/events/collections/UIPanel_CollectCard.h"
#include "game/events/live/Component_Kivo_ModalEventTimedOffer.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/UI_Activity_MoonRank.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/events/live_event/UIPanel_BuyFindTreasureGoldPass.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/passes/UIPanel_PremiumBattlePass.h"
#include "game/events/passes/UIPanel_SevenDayTask.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/events/seasonal/UIPanel_ComeBack.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"
#include "game/events/versus/UIPanel_FindTreasureNew.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/effects/FloatingText.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/challenge/Component_Kivo_ModalChallengeCountdown.h"
#include "game/level/challenge/Component_Kivo_ModalChallengeIntro.h"
#include "game/level/challenge/Modal_ChallengeExit.h"
#include "game/level/map/UIPanel_ChooseLevel.h"
#include "game/level/ui/Component_Kivo_LevelInfoPanel.h"
#include "game/level/ui/Component_Kivo_LevelLootWorldButton.h"
#include "game/minigame/host/UIPanel_NewYearPass.h"
#include "game/minigame/host/UIPanel_NewYearPassWarming.h"
#include "game/minigame/host/UIPanel_VorivTwo.h"
#include "game/minigame/host/UIPanel_VorivTwo_Energy.h"
#include "game/minigame/host/UIPanel_VorivTwo_Pack.h"
#include "game/minigame/host/UIPanel_VorivTwo_ShowTip.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/persistence/panels/CloudSavePanels.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanelData_FlyAD.h"
#include "game/services/ads/UIPanel_BoatAD.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/services/ads/UIPanel_TopNoticeBar.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/services/promotion/UIPanelData_CrossPromotion.h"
#include "game/social/league/LeaguePanels.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/clipping/RendererClipping.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/CommonPopups.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/rewards/VguiItemPanels.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/SmallWidgets.h"
#include "game/ui/widgets/TextTipSystem.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/Component_Kivo_ModalUpgradeConfirm.h"
#include "game/world/discovery/Menu_ItemsDiscovered.h"
#include "game/world/dupes/Modal_ProgressionDupeOffer.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/fog/UIPanel_OpenMysteriousCloud.h"
#include "game/world/info/Component_ObjectInfoBar.h"
#include "game/world/info/GoalFog_InfoPanel.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

using Record = Shared<Oxa::UI::UIDataBase>;

// Opens panels one by one and checks what can be checked without eyes. With TUMLINS_PICTURES set to a folder, it also
// draws each there, at three window shapes: tools/contact_sheets.sh puts those pictures together.
class Gallery : public GameTest {
protected:
    // Each page is what to play to reach another state of the panel.
    void Show(const Record& record, const std::vector<std::string>& pages = {}) {
        const std::string key = record->UIPrefabName;
        SCOPED_TRACE(key);
        std::vector<std::string> warnings;
        const int sink = Log::AddSink([&warnings](Log::Severity severity, const std::string& message) {
            if (severity == Log::Severity::Warning)
                warnings.push_back(message);
        });
        ui->ShowUI(record);
        Play("wait 1.2");
        Log::RemoveSink(sink);
        // A panel that sets its own show times must also show itself.
        EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("override ShowUITween"))));
        ASSERT_TRUE(ui->ContainesUI(key));
        const Ref<SceneObject> panel = ui->Stack().front()->Object();
        Inspect(panel, panel->Name());
        for (const std::string& page : pages) {
            Play(page + "\n wait 1.5");
            Inspect(panel, panel->Name());
        }
        m_shown.insert(Text::ToLower(key));
        ui->CloseAllUI(false, false);
        Play("wait 0.5");
        if (Game::InAHomeArea())
            ExpectNothingLeftBehind(record);
    }

    void ExpectNothingLeftBehind(const Record& record) {
        const auto countParts = [&] {
            // Pooled views wait under the pool root for their next use.
            size_t count = ui->canvasUIRoot->GetComponentsInChildren<Component>(true).size() -
                           ui->vgui_pool_Tran->GetComponentsInChildren<Component>(true).size();
            for (const auto& layer : {ui->popupRootTran, ui->popupNearRootTran, ui->popupFrontRootTran})
                count += layer->GetComponentsInChildren<Component>(true).size();
            // The HUD's own icons follow its offers and goals, which change with the time of play.
            const Ref<SceneObject> hud = CommonUISystem::MainPanel()->Object();
            return std::pair(count, Lists::CountIf(Scenes::FindComponents<Component_Kivo_DrawnObjectIcon>(),
                                                   [&](const auto& icon) { return !icon->Object()->IsChildOf(hud); }));
        };
        const auto before = countParts();
        for (int round = 0; round < 3; ++round) {
            ui->ShowUI(record);
            Play("wait 0.4");
            ui->HideAllUI();
            Play("wait 1");
        }
        EXPECT_EQ(countParts(), before);
    }

    void Show(const std::string& name, const std::vector<std::string>& pages = {}) {
        Show(ModalDialogDefinition::Create("Kivo/UIPanel_" + name), pages);
    }

    void Inspect(Ref<SceneObject> panel, const std::string& name) {
        const char* folder = std::getenv("TUMLINS_PICTURES");
        const int number = ++m_inspected;
        for (const int width : {960, 1680, 1280}) {
            Screen::SetSize(width, 720);
            Play("wait 0.2");
            for (const Ref<Label>& label : panel->GetComponentsInChildren<Label>())
                ExpectReadable(label);
            if (folder)
                Play(Format("shot {0}/{1}-{2:00}-{3}.png", std::string(folder), width, number, name));
        }
    }

    // Where the language's text tables write a text, as "file:row" (a header is row 1), for the fault's message.
    static std::string WhereWritten(const std::string& text) {
        const std::string language = LanguageManager::CurrentLangaugeCode();
        std::string places;
        for (const std::string& file : Assets::List("text/" + language, ".csv")) {
            const std::vector<std::vector<std::string>> rows = Csv::Parse(Assets::Read(file));
            for (size_t row = 1; row < rows.size(); ++row) {
                if (rows[row].size() > 1 && rows[row][1] == text)
                    places += Format(" {0}:{1}", file, row + 1);
            }
        }
        return Format("in {0},{1}", language, places.empty() ? std::string(" no text table") : places);
    }

    static void ExpectReadable(Ref<Label> label) {
        static const Regex kUnfilled(R"(\{[\w:#.%]*\}|^[A-Za-z]+/\w+[_/]\w+$)");
        if (!label->IsVisible() || label->GetText().empty())
            return;
        SCOPED_TRACE(Format("{0} at {1} pixels: {2}", label->Object()->Path(), Screen::Width(), label->GetText()));
        EXPECT_FALSE(kUnfilled.IsMatch(label->GetText()));
        EXPECT_FALSE(label->IsCramped()) << "too long for its place " << WhereWritten(label->GetText());
        if (!label->GetComponentInParent<ScrollView>()) {
            EXPECT_TRUE(Rect({}, Screen::Size()).Contains(label->ScreenRect().Center()));
            EXPECT_TRUE(Rect({}, Screen::Size()).Contains(label->ScreenRect().min) &&
                        Rect({}, Screen::Size()).Contains(label->ScreenRect().max))
                << "runs off the window " << WhereWritten(label->GetText());
        }
    }

    void MakeAnEstablishedCamp();
    void ShowCommonDialogs();
    void ShowShopsAndOffers();
    void ShowSpendingRewards();
    void ShowCampPanels();
    void ShowCardPanels();
    void ShowTaskPassPanels();
    void ShowSevenDayPanels();
    void ShowSettingsAndAccount();
    void ShowOverlays();
    void ShowSeasonalEvents();
    void ShowCrawlTower();
    void ShowMergeGarden();
    void ShowLooseParts();
    void ShowLevelPanels();
    void ShowEventLevelPanels();
    void ShowDeveloperPanels();
    void ShowLeaguePanels();
    void ShowVersusPanels();
    void ShowGiftPanels();
    void ShowScorePanels();

    Ref<UIManager> ui = UIManager::Instance();
    const Action<> nothing = [] {};
    std::set<std::string> m_shown;
    int m_inspected = 0;
};

Shared<MatchObjectDefinition> Def(const std::string& name) {
    return MatchObjectDefinition::GetDefinition(name);
}

std::string Term(const std::string& key) {
    return ScriptLocalization::Get(key);
}

void Gallery::MakeAnEstablishedCamp() {
    ConsoleCommands::TEST_ALWAYS_PROGRESSION_DUPE = true;
    // TUMLINS_LANGUAGE draws the panels in another language.
    if (const char* language = std::getenv("TUMLINS_LANGUAGE"); language && *language)
        LanguageManager::SetCurrentLangaugeCode(language);
    Play(R"(skip-tutorial
            unfog
            heal
            clear
            put Water_4 7 24
            put Water_4 8 24
            put Water_4 6 22
            drag 6 22 6 24
            settle
            put Tumlin_house 10 24
            fill Dragon_Grass_4_Root 2
            fill Dragon_Grass_1_Root 3
            fill Dragon_Rock_1_Root 1
            fill Dragon_Grass_0 4
            give emblems 2500
            give gems 400
            wait 3
            skip-tutorial
            wait 3)");
    ui->CloseAllUI(false, false);
}

void Gallery::ShowCommonDialogs() {
    using One = ModalGeneric1ButtonDefinition::Presets;
    // Real terms, so that the panels show in the language they are drawn in.
    const std::string title = Term("Script/Info_NotEnoughSpace"), body = Term("Goals/Camp_Power_Help");
    const std::string okay = Term("Script/Button_Okay");
    const std::vector<GiftReward> gifts{{"Dragon_Grass_0", 3}, {"Key_1", 1}, {"coins", 250}, {"energy", 5}};
    const std::string wonder = "Wonder_Tree";

    Show(One::Simple1Button(title, body));
    Show(One::Simple1Button(title, body, okay, true, Def("Egg_Chest_1"), true));
    Show(One::Scrollable1Button(title, Text::Repeat(body + " ", 12)));
    Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        Text::Replace(Term("Script/Dialog_SellConfirm_Title"), "{0}", Def("Key_2")->Name()), body,
        Term("Script/Button_Sell"), Term("Dialogs/CloudSave_UploadChoice_Keep"), nothing, nothing, {}, true, true,
        Def("Key_2"), "", true, 3));
    Show(MakeShared<UIPanelData_CommonPopupDoubleBtn>(title, body, UIBtnType::Red,
                                                      Term("Dialogs/CloudSave_UploadChoice_Keep"), UIBtnType::Green,
                                                      Term("SceneUI/TumlinsBook/Voriv"), nothing, nothing));
    Show(MakeShared<UIPanelData_CommonPopupSmall>(title, body, UIBtnType::Green, "25", nothing, nothing,
                                                  UIShowLayer::Popup, false, true, CurrencyID::Premium));
    Show(MakeShared<UIPanelData_CommonPopupSmallWithScrollView>(title, body, UIBtnType::Green, okay, nothing, nothing,
                                                                UIShowLayer::Popup, gifts));
    Show(MakeShared<UIPanelData_CommonRewardChanged>("Key_1", "Key_2"));
    Show(MakeShared<UIPanelData_DrawnObjectInfo>(Def(wonder)->Name(), wonder, UIGlobal::DescribeObject(Def(wonder)),
                                                 UIBtnType::Green, okay));
    Show(MakeShared<UIPanelData_RewardsPanel>(50, gifts));
    Show(MakeShared<UIPanelData_RewardsPanel>(2, 50, gifts));
    Show(MakeShared<UIPanelData_RewardsPanel>(500, gifts, Term("Script/Bonus"), "", Term("Goals/Camp_Have_Help")));
    Show(MakeShared<UIPanelData_RewardsPanel_Vgui>(gifts, nothing));
    Show(MakeShared<UIPanelData_ShowTip_Vgui>(wonder));
    Show("MysticCloudLock");

    const Record window = ModalDialogDefinition::Create("Kivo/UIPanel_SubWindow_Small");
    window->ShowStartCallBack = [=](Ref<Oxa::UI::UIBase> panel) {
        const auto small = panel.As<UIPanel_SubWindow_Small>();
        small->titleLabel->SetText(title);
        small->describeLabel->SetText(body);
        small->countLabel->SetText("25");
    };
    Show(window);

    const Record arrow = ModalDialogDefinition::Create("Kivo/FollowArrow");
    arrow->ShowStartCallBack = [](Ref<Oxa::UI::UIBase> panel) {
        panel.As<FollowArrow>()->SetTarget(DrawnObject::ProgressionDupeList.at(0)->Root());
    };
    Show(arrow);
}

void Gallery::ShowShopsAndOffers() {
    using Presets = ModalDialogDefinition::Presets;
    const auto chest = Def("Egg_Chest_1");
    const Ref<DrawnObject> glassCase = DrawnObject::ProgressionDupeList.at(0);

    Show("UberShop", {"press TabChests", "press TabBuild", "press TabDaily"});
    Show("PremiumShop", {"press Tab1", "press Tab2"});
    for (const char* name : {"CollectedGems", "EnergyInfo", "CoinInfo", "StoneInfo", "RewardCode", "EarnChalice"})
        Show(name);
    Show(Presets::PurchaseConfirmation(chest->Name(), Term("ScreenUI/ChestRoot/OpenNow_Title"), CurrencyID::Premium, 20,
                                       true, chest, true, nothing, {}, true, ADRewardType::Energy));
    Show(Presets::StarterPackPurchaseConfirmation(chest->Name(), Term("OtherSystem/GoldPass/BuyTips_Title"), "$2.99",
                                                  true, chest, true, nothing));
    Show(Presets::AutoToAdDialog(Term("Script/RV_Chalice_GetDialog_Header"), Term("Script/RV_Chalice_Autoplay_Body"),
                                 nothing, {}, ADTag::AutoInterstitial, false, "", false, 9, {}, ADRewardType::Energy));
    Show(MakeShared<UIPanelData_AD>(Term("SceneUI/AD/AddTime/Desc"), ADTag::AddChallengeTime, nothing));
    Show(MakeShared<UIPanelData_BoatAD>(BoatType::Bottle, Term("Script/RV_Bottle_Title"),
                                        RemoteConfig::ADReward_bottle(), RemoteConfig::ADReward_BoatTotalReward(),
                                        nothing));
    Show(MakeShared<UIPanelData_FlyAD>(nullptr));
    Show(MakeShared<UIPanelData_TopNoticeBar>(
        AdManager::ADFailLoadEvent{"Life_Orb_2_Root,1;Stone_2_Root,2", "bottle1", ADTag::BottleAD}));
    const auto promotion = Activity_CrossPromotion::Instance();
    promotion->InitActivity(RemoteConfig::TryGetRemoteConfig("activity_cross_promotion"));
    Oxa::InAppMessage::InAppMessagePackData promoted;
    promoted.crossPromotion_packageID = "invalid.example.puddlehop";
    promotion->SaveNewPromotion(promoted);
    Show(MakeShared<UIPanelData_CrossPromotion>(promoted.crossPromotion_packageID, UIShowLayer::Popup));
    Show(MakeShared<UIPanelDataBase>("Kivo/UIPanel_MoreGame", UIShowLayer::PopupFront));
    Show("Evaluate", {"press Star2"});
    Show("EvaluateSuggest");
    Show(ModalDialogDefinition::Create("Kivo/ModalRateApp"));
    Show(
        MakeShared<ModalDefinition_BuffInfo>(Term("UI/BuffTitle"), Term("Buff/CollectSpeed"), "Alarm_Bonus_1", 10, 25));
    Show(MakeShared<UIPanelData_PremiumLand>("premium_land_2", true));
    Show(MakeShared<UIPanelData_TimedBundle>(ZoServices::GetBundleService()->GetBundle("starter_pack_bundle")));
    Show(MakeShared<UIPanelData_TimedBonus>(ZoAlarmClockManager::GetAlarmClockWithId("alarm_bonus_1"), 1800));
    const auto fillPackPanel = [](Ref<Oxa::UI::UIBase> panel) {
        panel.As<GeneralPackPanel>()->SetDefinition(
            GeneralPackPanelType::GeneralPack_fogChest, Term("Obj/Name/Fog_Chest"),
            Text::Replace(Term("FogChest/Tips3"), "{0}", "2/2"),
            FogChestSystem::Instance()->FindConfig("nest")->PayDefinition(), true, TimeSpan::FromSeconds(9000));
    };
    Show(MakeShared<UIPanelDataBase>("Kivo/GeneralPackPanel", UIShowLayer::Popup, fillPackPanel, nullptr));
    Def("Water_5")->dupeADNumber = 2;
    for (const bool forAnAd : {false, true})
        Show(MakeShared<UIPanelData_ProgressionDupeOffer>(forAnAd, glassCase, "Water_5"));
}

void Gallery::ShowSpendingRewards() {
    CumulativePaymentManager::Instance()->LoadRemoteConfig();
    CumulativePaymentManager::Instance()->SetPayNum(150);
    CumulativeByDayManager::Instance()->LoadRemoteConfig();
    Show(ModalDialogDefinition::Create(CumulativePaymentManager::PanelKey));
    Show(ModalDialogDefinition::Create(CumulativeByDayManager::PanelKey));
    SalesPackSystem::Instance()->CreateSalesPacks({});
    SalesPackSystem::Instance()->RefreshShowList();
    // Its tabs are named by their titles, in the language the gallery is drawn in.
    const auto pressTab = [](const std::string& term) { return "press \"" + ScriptLocalization::Get(term) + "\""; };
    Show(ModalDialogDefinition::Create(SalesPackSystem::PanelKey),
         {pressTab("SceneUI/TumlinsPackShop/ThemeStoreTitle"), pressTab("SceneUI/PremiumShop/MonthlyCardTitle")});
    PushPackSystem::Instance()->InitSystem();
    Show("SuperThreeDayPack");
    Show("DoublePackTip");
    Show("DoublePackTip_Christmas");
    RemoteGiftSystem::Instance()->Init();
    for (const char* name : {"NewComerGift", "ThreeForTwoGift", "ThreeInOneGift"})
        Show(name);
    GiftPackManager::Instance()->giftPack.giftItems = {{"gems", 120}, {"Mystery_Egg_2", 1}};
    Show(ModalDialogDefinition::Create(GiftPackManager::ValentinePanel));
    // Three packs of three days, as a live configuration would have them.
    std::string steps = "{";
    for (int pack = 1; pack <= 3; ++pack)
        steps += Format(R"({0}"stepPack_{1}": {{"saveId": "stepPack_{1}", "payId": {2}, "packageNameKey":
            "SceneUI/NewbieStepPack/Pack{1}", "bigIcon": "Dragon_Grass_Nest", "dayRewards": {{"1": [{{"prefabName":
            "gems", "num": 20}}, {{"prefabName": "Energy_1", "num": 2}}], "2": [{{"prefabName": "gems", "num": 30}}],
            "3": [{{"prefabName": "Mystery_Egg_1", "num": 1}}]}}}})",
                        pack == 1 ? "" : ",", pack, 343 + pack);
    NewbieStepPackManager::Instance()->Init();
    NewbieStepPackManager::Instance()->ReadConfig(steps + "}");
    Show(ModalDialogDefinition::Create(NewbieStepPackManager::PanelKey), {"press Right"});
    Show(ModalDialogDefinition::Create(NewbieStepPackManager::TabbedPanelKey), {"press Tab1"});

    // The daily passes' questions and the day's gems of the classic pass.
    const auto pass = [](const char* saveId) { return PremiumCurrencyPackDefinition::Find(saveId); };
    Show(MakeShared<ModalDefinition_DailyPassConfirm>(pass("dailypass1")));
    Show(MakeShared<ModalDefinition_DailyPassConfirm_v2>(
        pass("dailypass4"), Term("SceneUI/PremiumShop/MonthlyCardTitle"), Term("Dialogs/DailyPassConfirm_Body"),
        Term("Dialogs/IAP_Bonus_Objects"), UIBtnType::Blue, "???", nothing, nothing));
    Show(MakeShared<ModalDefinition_DailyPassConfirm_Special>(
        pass("dailypass5"), Term("SceneUI/PremiumShop/AdvMonthlyCardTitle"), Term("Dialogs/DailyPassConfirm_Body2"),
        Term("Dialogs/IAP_Bonus_Objects"), UIBtnType::Blue, "???", nothing, nothing));
    DailyPass::NewDailyPassPurchased(pass("dailypass1"));
    Play("back\n wait 1");
    Show(ModalDialogDefinition::Create(Component_Kivo_ModalCollectDailyGems::PanelKey));
}

void Gallery::ShowCampPanels() {
    Show("BattlePass");
    Show("PremiumBattlePass");
    Show(MakeShared<UIPanelData_BattlePassEndTip>(PremiumCurrencyPackDefinition::GetBattlePassDefinition()));
    ui->CloseAllUI(false, false);
    Show("TumlinsBook", {"wheel -5"});
    Show("FarmPanel", {"press TipNext\n press TipNext\n press TipNext"});
    Show("AutoSort", {"press Tab1"});
    for (const char* name : {"TumlinStoreHouse", "TumlinStoreHouseTip", "DailyTask", "Organize_Props"})
        Show(name);
    for (const bool isFirst : {true, false})
        Show(MakeShared<SetDragonNamePopupDefinition>(isFirst, Monster::Monsters.at(0), nullptr));
    for (const char* name : {"Water_4", "Dragon_Grass_1_Root"})
        Show(MakeShared<DiscoveryMenuDefinition>(Def(name)), {"touch 640 380\n wait 2\n touch 300 380"});
    Show(MakeShared<UpgradeConfirmationDefinition>(Def("Water_4"), Def("Water_5"), Def("Key_1"), 2, 40));
    Show(MakeShared<UIPanelData_OpenMysteriousCloud>(true, 30, nothing, Term("Script/Unlockcloud_Title"),
                                                     Term("Script/Unlockcloud_Content")));
    Show(MakeShared<ModalDefinition_GoalFogInfo>("12/30", Term("Goals/Camp_Power_Help"),
                                                 Term("UI/Challenge/TumlinPower")));
    // It has opened by itself already, so that it does not come up again between the other panels.
    CampKeys::SetBool(TumlinPowerPassManager::SaveKey_PanelOpened, true);
    Show("TumlinPowerPass");
    Show("LevelPass");
}

// The season's album, a group page, a card, the rules, the album's reward and a pack of three cards.
void Gallery::ShowCardPanels() {
    CollectCardSystem_Tumlins::Instance()->InitCollectCardSystem(false);
    ASSERT_TRUE(Activity::CollectCard::CollectCardSystem::Instance().IsRunning());
    Show(MakeShared<OpenCollectPackage>("Season_Pack3", 2),
         {"press BgMask", "press Card0/Tap\n press Card1/Tap\n press Card2/Tap\n wait 1.5"});
    Show(ModalDialogDefinition::Create("Kivo/CollectCard/UIPanel_CollectCardGroup"));
    Show(MakeShared<UIPanelData_CollectCard>("Season1_G1"), {"press PageRight"});
    Show(MakeShared<ShowCard>("Season1_G1_1"));
    Show(ModalDialogDefinition::Create("Kivo/CollectCard/UIPanel_CollectCardInfo"), {"press Right", "press Right"});
    Show(ModalDialogDefinition::Create("Kivo/CollectCard/UIPanel_CollectCardFinallyReward"));
    Show("TumlinsTree");
    Show("TumlinsTreeInfo");
    Show("TumlinsTreeTip");
    Show("TumlinsTreeUpgrade");
}

// The task pass with a task to claim and a tier reached, and its puzzle with a piece waiting and a box to open.
void Gallery::ShowTaskPassPanels() {
    const Ref<Activity_TaskPass> pass = Activity_TaskPass::Instance();
    ASSERT_TRUE(pass->IsOpen());
    pass->AddTaskFinishCount("create", 40);
    pass->ClaimTaskReward("create");
    Show(ModalDialogDefinition::Create(Consts::UIPanel_NewPass),
         {"press Quest_create/Claim\n wait 2", "press Tier2/Gift", "press Tier1/Gift"});
    Activity_Jigsaw::Instance()->TryAddJigsawCount(5);
    Show(ModalDialogDefinition::Create(Consts::UIPanel_Puzzle), {"press Box2/Box/Button", "press About"});
}

// The first week of a new player: a day's tasks, the score track, and the day's pack.
void Gallery::ShowSevenDayPanels() {
    // The game's content does not schedule the week yet: a week of two days.
    const Ref<SevenDayTaskManager> week = SevenDayTaskManager::Instance();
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
    const auto step = [](int id, int score) {
        return Json::Object({{"progressId", id},
                             {"progressScore", score},
                             {"rewardList", Json::Array({Json::Object({{"prefabName", "Energy_2"}, {"num", 1}})})}});
    };
    week->ResetForRun();
    week->LoadConfigText(
        Json::Object({{"limitPower", 0},
                      {"taskList", Json::Array({task("merge", 1, "Match", 10), task("sell", 1, "SellAnyItem", 3),
                                                task("create", 2, "Create", 20)})},
                      {"progressRewardList", Json::Array({step(1, 10), step(2, 30), step(3, 60)})}})
            .Dump());
    week->TryInit();
    ASSERT_TRUE(week->IsOpen());
    week->SatisfyAction(GameActionTypeID::Match, 10, false);
    Show(ModalDialogDefinition::Create(SevenDayTaskManager::PanelKey_Task),
         {"press Day2", "press Day1\n wait 0.5\n press Task_merge/Card/Buttons/Claim\n wait 2"});
    week->ResetForRun();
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

// A club of three with a chat, so that every tab has something to show.
void Gallery::ShowLeaguePanels() {
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    Show("LeagueWarmup");
    Show("League", {"press Tab1", "press Tab2"});
    Show("Friends", {"press Tab1\n wait 1", "press Tab2\n wait 1"});
    Show("EditProfile");
    Show(ModalDialogDefinition::Create("Kivo/E_mailPanel"));
    const auto member = [](const char* uid, const char* name, int power, int star) {
        return Json::Object(
            {{"uid", uid}, {"name", name}, {"profile", "Profile_picture_3"}, {"power", power}, {"star", star}});
    };
    const Json club = Json::Object({{"league_id", "club_9"},
                                    {"league_name", "Mossy Lanterns"},
                                    {"flag", "7"},
                                    {"type", "easy"},
                                    {"language", "en"},
                                    {"description", "Relaxed merging, friendly faces."},
                                    {"daily_message", "Fill the chest!"},
                                    {"limit_min_power", 50},
                                    {"visibility", "true"},
                                    {"members_count", 3},
                                    {"leader", Json::Object({{"leader_uid", "npc_1"}, {"leader_name", "Mira"}})},
                                    {"members", Json::Object({{"npc_1", member("npc_1", "Mira", 320, 40)},
                                                              {"npc_2", member("npc_2", "Oto", 90, 12)},
                                                              {"me", member("me", "Kit", 140, 20)}})}});
    Shared<LeagueData> data;
    ASSERT_TRUE(LeagueSystem::ParseOneLeagueData(club, data));
    UIPanel_LeagueInfo::shown = data;
    Show("LeagueInfo");
    UIPanel_LeagueMemberInfo::shown = (*data->membersList)[0];
    Show("LeagueMemberInfo");
    Show("LeagueChestHelp");
    league->chestRewardData.ParseConfig();
    league->tempLevel = 3;
    Show("LeagueChestReward");
    league->LeagueID = "club_9";
    league->leagueData_Myself = data;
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
    Show("LeagueJoined");
    Show("League", {"press Tab1", "press Tab2", "press Tab3"});
    for (const char* name : {"LeagueEvent_WishTimeup", "TargetSelect", "LeagueBattlePass", "League_EventPreview",
                             "LeagueActivityLevelPanel"})
        Show(name);
    Show("GiftOfWishWell", {"press Right", "press Right"});
    Show(ModalDialogDefinition::Create("Kivo/LeagueActivityBaseRulePanel"), {});
    league->LeagueID.clear();
    league->leagueData_Myself = nullptr;
}

void Gallery::ShowSettingsAndAccount() {
    using Mismatch = CloudSaveMismatchPopupDefinition;
    Show("Setting", {"wheel -20"});
    for (const char* name : {"ChooseLanguage", "Battery", "DisablePurchase", "DisablePurchaseToggle", "AccountLogin",
                             "EmailLogin", "LoginTip", "SetCloudSaveName", "CloudSaveSettings"})
        Show(name);
    const Ref<Player_BaseInfo> cloud = Player_BaseInfo::Instance();
    cloud->uid = "Qm4xT0a9LkPz";
    cloud->total_stars = 48;
    cloud->camp_power = 1250;
    cloud->last_time = "3/15/2024 2:05:09 PM";
    Show(MakeShared<Mismatch>(Mismatch::Type::SAVE_FOUND, cloud));
    Show(MakeShared<Mismatch>(Mismatch::Type::LOCAL_CHOICE, cloud));
}

// What lies over the board without being on the stack.
void Gallery::ShowOverlays() {
    Play("clear\n put Key_1 6 26\n tap 6 26\n wait 0.5");
    Toast::ShowTip(Term("Script/Info_NotEnoughSpace"), InfoTextColorID::Red);
    TextTipSystem::ShowTip({0.8f, 0, 0}, Term("CollectCard/Shop/NoEnoughStars"), TextTipColorType::Yellow);
    Play("wait 0.4");
    Inspect(CommonUISystem::MainPanel()->ObjectInfoBar->Object(), "InfoBar");

    const auto notice = UIPoolManager::Spawn("Kivo/VideoFailed", ui->popupRootTran);
    Inspect(notice, "VideoFailed");
    Destroy(notice);

    const auto loading = UIPoolManager::Spawn("Kivo/UIPanel_Loading", ui->mostTopRootTran);
    loading->GetComponent<UIPanel_Loading>()->ShowLoadTransition(Term("Script/Load_EnteringCamp"));
    Inspect(loading, "Loading");
    Destroy(loading);
}

void Gallery::ShowLooseParts() {
    const UiNode sheet = UiNode(ui->popupRootTran).Layer("Parts");
    const UiNode row = sheet.Dialog("", {}, Theme::kWideDialogWidth).Row();
    AddPart<Component_Kivo_RewardScrollItem>(row, "Granted")->SetInfo(Def("Water_4"), RewardTierID::Elite, true);
    AddPart<Component_Kivo_RewardScrollItem>(row, "Refused")->SetInfo(Def("Water_5"), RewardTierID::Exalted, false);
    const UiNode tabs = row.Column();
    for (int i = 0; i < 3; ++i) {
        const auto tab = AddPart<UI_SubTab>(tabs, "Tab");
        tab->SetInfo(i, Concat("Chapter ", i + 1), i == 2, nullptr);
        tab->SetState(i == 0);
        tab->SetPip(i != 0);
    }
    AddPart<UI_DeluxeChest_Item>(tabs, "Item")->SetInfo("Key_2", "x2");
    const UiNode banners = row.Column().Gap(60);
    AddPart<UI_BannerTip>(banners, "Going")->SetInfo_ByProgress("3/10");
    AddPart<UI_BannerTip>(banners, "Done")->SetInfo_ByFinished("Collect", nothing);
    banners.Image("Gleam", "Icon_Gem", 120).Add<EffectFlowLightForTex>()->mUvSpeed = 0.01f;
    Inspect(sheet, "LooseParts");
    Destroy(sheet.Object());
}

void Gallery::ShowLevelPanels() {
    Show(MakeShared<ModalChooseLevelDefinition>(false, "", false));
    Play("enter Level_1_4");
    Show(MakeShared<LevelInfoModalDialogDefinition>(Game::CurrentLevelData()));
    Show("LevelOption");
    Component_Kivo_LevelLootWorldButton::CurrentLevelRewardCount = 3;
    Show("LevelLootInfo");
    Play(R"(press ToWinPanel/Card
            merge-all PlainGrass 5
            merge-all Dreamflower_1 3
            merge-all Dreamflower_2 3
            merge-all ElderStatue_Rubble_Root 3
            merge-all ElderStatue_Broken_Root 3
            wait 30)");
    Inspect(Scenes::FindComponent<UIPanel_LevelComplete>()->Object(), "LevelComplete");

    Play("enter Level_1_4_Challenge");
    ui->CloseAllUI(false, false);
    Show(MakeShared<LevelInfoModalDialogDefinition>(Game::CurrentLevelData()));
    Show(MakeShared<ModalDialogDefinition_ChallengeIntro>(nothing));
    Show(MakeShared<ModalDialogDefinition_ChallengeCountDown>(1));
    Show(MakeShared<ChallengeExitDefinition>(nothing, nothing, nothing));
    for (const char* name : {"UberShopTutorial", "UberShop", "BuyMoreTime", "ChallengeVictory"})
        Show(name);
}

void Gallery::ShowEventLevelPanels() {
    // The end-of-event offer reads the pass track that the last event left behind.
    const std::string tiers = "Energy_1,Wood_2,Fruit_3,Energy_2,Life_Orb_2_Root,Stone_2_Root,Energy_3,Treasure_Chest_2,"
                              "Magic_Coin_2_Root,Treasure_Chest_3";
    MMUtils::SetString("data_event_goldpass_name", tiers);
    MMUtils::SetString("data_event_goldpass_num", "2,2,1,1,2,2,1,1,3,1");
    MMUtils::SetString("data_event_priceInfo", "False,53,600");
    const auto record = MakeShared<SaveData_Event>();
    record->m_eventId = "event_gallery";
    record->m_eventProgress = 75;
    for (int i = 0; i < 10; ++i) {
        record->m_rewardIds.push_back(Text::Split(tiers, ',')[static_cast<size_t>(9 - i)]);
        record->m_rewardCounts.push_back(1 + i % 2);
        record->m_rewardProgressThresholds.push_back(10 * (i + 1));
    }
    Show(MakeShared<UIPanelData_BuyFindTreasureGoldPass>(
        Term("Script/Event_GoldenTicket_Title"), Term("Script/Event_GoldenTicket_Body"), true, false, false, "600"));
    Show(MakeShared<UIPanelData_Activity_MoonProgress>());
    Show("Activity_EventCountDown");
    ZoGachaManager::SetGachaDefinition(ZoGachaManager::GenerateDummyGachaDefinition());
    Show(ModalDialogDefinition::Create("Kivo/Component_Kivo_Gacha"));
    ASSERT_TRUE(ZoEventManager::eventDefinition);
    const auto offer = MakeShared<ZoTimedEventOffer>();
    offer->ResourceDefinition = Def("Event_Moonstone");
    offer->ResourceAmount = 1100;
    offer->DragonDefinition = Def("Dragon_Grass_0");
    offer->GoldAmount = 3000;
    Show(MakeShared<UIPanelData_ModalEventTimedOffer>(ZoEventManager::eventDefinition, offer, "$4.99"));
    std::vector<Activity_Rank_PlayerData> players;
    for (int i = 0; i < 12; ++i)
        players.push_back({i, Concat("p", i), Concat("Profile_picture_", i % 6 + 1), Concat("Player ", i + 1),
                           ToText(200 - 10 * i), 0});
    Show(MakeShared<UIPanelData_Activity_MoonRank>(
        "Event_Moonstone", players,
        std::vector<Activity_Rank_Reward>{{1, {{"Treasure_Chest_3", 1}}}, {2, {{"Treasure_Chest_2", 2}}}}));
    Show("Activity_MoonRankTip");
    Show(MakeShared<UIPanelData_Activity_MoonEnd>(record, UIShowLayer::Popup));
    Show(MakeShared<UIPanelData_Activity_MoonDoubleReward>(record), {"give gems 500\n press shuffleBtn"});
    Play("enter Level_Event_Moon");
    for (const char* name : {"Activity_MoonColorBubble", "Activity_MoonGoalProgress", "Activity_MoonEventPack"})
        Show(name);
}

void Gallery::ShowVersusPanels() {
    const auto race = ActivitySystem_Competition::Instance();
    race->isInitSystem = race->InitOpenDateSuccess = race->InOpenDate = true;
    race->InitRemoteConfigSuccess = race->InitFirstoreSuccess = true;
    const DateTime now = TimeSystem::ServerUtcNow();
    race->activityDateTime = {"pk_gallery", now - TimeSpan::FromDays(2), now - TimeSpan::FromDays(1),
                              now + TimeSpan::FromDays(4), now + TimeSpan::FromDays(5)};
    race->activityState = ActivityState::InProgress;
    race->matchPlayer_me = {"me", "Gallery", "Profile_picture_2", 40, Competition_MatchRankType::Gold};
    race->CurrentMatchRankType = Competition_MatchRankType::Gold;
    race->CurrentWinTimes = 2;
    race->CurrentScore = 3;
    race->matchRankRewardDict.clear();
    for (int tier = 1; tier <= MatchedEventSystem::kHighestTier; ++tier)
        race->matchRankRewardDict[tier] = {
            static_cast<Competition_MatchRankType>(tier), 4,
            std::vector<std::pair<int, GiftReward>>{
                {1, {"Coins", 30}}, {2, {"energy", 10}}, {3, {"Dreamflower_2", 1}}, {4, {"gems", 15}}}};
    for (int i = 0; i < 12; ++i)
        race->rankingListDataList.push_back({i, "npc_" + ToText(i), Format("Profile_picture_{0}", i % 16 + 1),
                                             "Rival " + ToText(i + 1), ToText(20 - i)});
    race->rankingListDataList[4].uid = "me";
    race->matchState = ActivityMatchState::NoMatch;
    Show(MakeShared<UIPanelData_CompetitionPanel>(true, UIShowLayer::Popup, 0, false),
         {"press tipMaskBtn\n press tipMaskBtn", "press Tab1\n wait 1\n press tipMaskBtn",
          "press Tab2\n wait 1\n press tipMaskBtn\n press tipMaskBtn"});
    Competition_MatchTask match;
    match.startTime = now - TimeSpan::FromHours(1);
    match.endTime = match.startTime + MatchedEventSystem::kMatchLength;
    match.taskList = std::vector<std::pair<std::string, int>>{{"Fruit_Tree_2", 3}, {"Bush_2", 6}, {"Rock_1", 2}};
    match.myselfProgress = std::vector<int>{3, 2, 0};
    match.opponentProgress = std::vector<int>{1, 4, 2};
    match.matchPlayer_opponent = {"npc_7", "Breezy Brook", "Profile_picture_7", 38, Competition_MatchRankType::Silver};
    race->currentMatchTask = match;
    race->matchState = ActivityMatchState::InProgress;
    Show(MakeShared<UIPanelData_CompetitionPanel>(true, UIShowLayer::Popup, 0, false), {"press btn_RankReward"});
    Show(MakeShared<UIPanelData_CompetitionVictory>(true, race->matchPlayer_me, match,
                                                    std::vector<GiftReward>{{"Coins", 30}, {"energy", 8}}));
    match.myselfProgress = std::vector<int>{1, 2, 0};
    Show(MakeShared<UIPanelData_CompetitionVictory>(false, race->matchPlayer_me, match, std::nullopt));
    Show(MakeShared<UIPanelData_Competition_Upgrade>(5));
    Show(MakeShared<UIPanelData_Competition_Upgrade>(Competition_MatchRankType::Platinum));
    race->activityState = ActivityState::WarmUp;
    Show(MakeShared<UIPanelData_CompetitionPanel>(false, UIShowLayer::Popup, 0, false));
    race->activityState = ActivityState::InProgress;
    race->shopList = {{{"energy", 20}, 30}, {{"Dreamflower_2", 1}, 60}, {{"Living_Stone_3", 1}, 90}};
    Show(ModalDialogDefinition::Create("Kivo/Competition/UIPanel_CompetitionShop"));
    race->activityState = ActivityState::NoOpen;
    race->matchState = ActivityMatchState::NoMatch;
}

void Gallery::ShowDeveloperPanels() {
    Show("DebugOptions");
    Show("DebugTest");
    Show("DebugUserLayer");
    Show(ModalDialogDefinition::Create("Kivo/Modal_EventSelectorDebug"));
    // The merge garden's map editor, on a small map with an edited cell.
    auto& editor = MiniGame::VorivTwo::VorivMapEditSystem::Instance();
    editor.CreateMap("Garden_Sketch", "normal", {4, 3});
    editor.GridDataDict.Set(
        {2, 2}, MakeShared<MiniGame::VorivTwo::VorivMapEditGridData>(MiniGame::VorivTwo::VorivMapEditGridData{
                    .gridID = {2, 2}, .prefabName = "Bloom_2", .locked = true}));
    Show(MakeShared<UIPanelDataBase>(VorivMapEditPanels::kCreate, UIShowLayer::Vgui_PopUp, "default"));
    Show(MakeShared<UIPanelDataBase>(VorivMapEditPanels::kEdit, UIShowLayer::Vgui_PopUp, "default"));
    Show(MakeShared<UIPanelData_VorivTwo_ItemInfo>(editor.GridDataDict.Get({2, 2})));
}

void Gallery::ShowMergeGarden() {
    ZoEventManager::LevelHomeTumlinsPower = 30;
    const Ref<VorivTwoActivity> garden = VorivTwoActivity::Instance();
    garden->InitActivity(false);
    Play("wait 1");
    ASSERT_TRUE(garden->IsOpen());
    // The warm-up popup counts down to the start, which in the notice hour is still ahead.
    DateTimeOffset& start = garden->activityPart1->TaskData->startTime;
    const DateTimeOffset started = std::exchange(start, TimeSystem::ServerUtcNow().AddMinutes(40));
    Show(MakeShared<UIPanelData_NewYearPassWarming>(garden->activityPart1, UIShowLayer::Vgui_PopUp));
    start = started;
    Show(MakeShared<UIPanelData_VorivTwo_ShowTip>("Bloom_3"));
    Show(MakeShared<UIPanelData_VorivTwo_ShowTip>("Sprout_Pot"));
    Show(MakeShared<UIPanelData_VorivTwo>(garden->activityPart1->MapData, UIShowLayer::Vgui_Normal));
    for (const char* key : {"Vgui/UIPanel_VorivTwo_EnergyPopup", "Vgui/UIPanel_VorivTwo_DoubleEnergyTip"})
        Show(MakeShared<UIPanelDataBase>(key, UIShowLayer::Vgui_PopUp));
    // The double-energy notice closes itself after a second.
    const std::string notice = "Vgui/UIPanel_VorivTwo_ShowDoubleEnergyActive";
    ui->ShowUI(MakeShared<UIPanelDataBase>(notice, UIShowLayer::Vgui_PopUp));
    Play("wait 0.6");
    EXPECT_TRUE(ui->ContainesUI(notice));
    Play("wait 2");
    EXPECT_FALSE(ui->ContainesUI(notice));
    m_shown.insert(Text::ToLower(notice));
    Show(MakeShared<UIPanelData_VorivTwo_Energy>(nullptr), {"press Tabs/Tab1"});
    Show(MakeShared<UIPanelData_VorivTwo_Pack>(nullptr, garden->CurrentPackConfig()));
    Show(MakeShared<UIPanelData_NewYearPass>(garden->activityPart1, garden->activityEventConfig1));
}

void Gallery::ShowSeasonalEvents() {
    ChristmasPartyActivity::Instance()->InitSystem();
    Show("ChristmasParty", {"wheel -10"});
    Show("ChristmasPartyTip");
    const auto returned = EventReturnedPlayerManager::Instance();
    returned->isSync = true;
    returned->returnedRewardOpen = true;
    returned->hasShowEntry = true;
    returned->tumlinPower = 50;
    returned->returnedRewardStartTime = EventReturnedPlayerManager::DayText(DateTime::UtcNow());
    returned->InitEventConfig();
    for (const char* name : {"Kivo/Returned/UIPanel_ReturnedEntry", "Kivo/Returned/UIPanel_ReturnedReward",
                             "Kivo/Returned/UIPanel_ReturnedGifts"})
        Show(ModalDialogDefinition::Create(name));
    // The come-back gift offers the third day's list.
    Preferences::SetInt(UIPanel_ComeBack::Key_CurrentDay, 2);
    Show("ComeBack");
    for (const char* name : {"SeasonIsland", "SeasonIslandTip"})
        Show(name);
    ShowCrawlTower();
}

void Gallery::ShowCrawlTower() {
    const auto tower = WonderLandManager::Instance();
    tower->ReInfo();
    ASSERT_TRUE(tower->isInOpenDate);
    Show("WonderLand");
    Show("WonderLandNotEnoughTip");
    Show("WonderLandTip", {"press Right", "press Right\n press Right"});
    // A run on floor 3, with two floors banked; the pages open a chest and the leave dialog.
    tower->NowFloorNum = 3;
    tower->FloorDic.Clear();
    tower->FloorDic.Set(1, {{0, RewardPackItem("Dreamflower_2", 2)}});
    tower->FloorDic.Set(2, {{3, RewardPackItem("Coin_Tower", 1)}});
    tower->FloorDic.Set(WonderLandManager::kCurrentFloor, tower->GetRandomReward(3).value());
    Show("WonderLand_Playing", {"wait 5", "press Rewards/Leave", "press EndStay\n press Chest1\n wait 1"});
    tower->ClearReward();
    tower->ReInfo();
}

void Gallery::ShowGiftPanels() {
    VictoryChestManager::DeleteChestsInventory();
    for (const char* chest : {"Victory_Chest_T2", "Victory_Chest_T3_Big"})
        VictoryChestManager::AddNewChestToInventory(chest);
    VictoryChestManager::StartUnlocking(0);
    Show("VictoryChestRoom");
    Show(MakeShared<PurchaseConfirmationDefinition>(1));
    VictoryChestManager::DeleteChestsInventory();
    Show(MakeShared<UIPanelData_DailyActivity>(true, 0), {"press LoginReward/Actions/Collect\n wait 2\n back"});
    Show(MakeShared<UIPanelData_DailyActivity>(true, 1));
    // The push packs show while an in-app message is current and its window runs.
    const auto inApp = InAppMessageSystem::Instance();
    inApp->CleanCurrentPack();
    inApp->ParsePackData(R"({"id":"gallery","title":"Starter Packs","action":"x://inappmessage?type=ui&lt=600"})");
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
    box->TempSaveReward({MakeShared<RewardItem>("gems", 5), MakeShared<RewardItem>("Mystery_Egg_3", 1)});
    Show(ModalDialogDefinition::Create(MysteryBoxManager::DrawAnimKey), {"wait 1\n touch 640 360\n wait 4"});
    box->CheckSaveAndSend();
}

} // namespace

void Gallery::ShowScorePanels() {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    hunt->InitSystem = hunt->InitOpenDateSuccess = hunt->InOpenData = true;
    hunt->InitEventConfigSuccess = hunt->InitRemoteConfigSuccess = hunt->IsActivityStart = true;
    const DateTime now = TimeSystem::ServerUtcNow();
    hunt->activityWarmUpDateTime = now - TimeSpan::FromDays(2);
    hunt->activityStartDateTime = now - TimeSpan::FromDays(1);
    hunt->activityEndDateTime = now + TimeSpan::FromDays(4);
    hunt->activityShowResultEndDateTime = now + TimeSpan::FromDays(5);
    hunt->RefreshActivity_ByDateTime();
    hunt->ParseFindTreasureActivity_EventJson(*Assets::TryRead("remote/documents/configs/event_score.json"));
    hunt->CurrentPoints = 52;
    hunt->FreeCollectedArray[0] = true;
    hunt->leaderBoardRewardList = ScoreEventBase::ParseRankRewards(R"([["gems,120"], ["gems,80"], ["gems,60"],
        ["gems,40"], ["gems,20"], ["gems,10"]])");
    for (int i = 0; i < 12; ++i)
        hunt->rankingListDataList.push_back({i, "npc_" + ToText(i), Format("Profile_picture_{0}", i % 16 + 1),
                                             "Rival " + ToText(i + 1), ToText(90 - i)});
    hunt->rankingListDataList[3].uid = hunt->UID = "me";
    hunt->leaderBoardID = "point_gallery_1";
    Show(MakeShared<UIPanelData_FindTreasure>(0),
         {"press arrowRight\n wait 1", "press tab_PointRank\n wait 1", "press btn_Question"});
    Show(ModalDialogDefinition::Create("Kivo/UIPanel_ScoreActivity"));
    hunt->activityState = ActivityState::NoOpen;

    const std::string document = *Assets::TryRead("remote/documents/configs/event_score.json");
    const auto weekly = ActivitySystem_FindTreasureNew::Instance();
    weekly->InitSystem = weekly->InitOpenDateSuccess = weekly->InOpenData = true;
    weekly->InitEventConfigSuccess = weekly->InitRemoteConfigSuccess = true;
    weekly->activityStartDateTime = now - TimeSpan::FromDays(1);
    weekly->activityEndDateTime = now + TimeSpan::FromDays(4);
    weekly->activityShowResultEndDateTime = now + TimeSpan::FromDays(5);
    weekly->RefreshActivity_ByDateTime();
    Json weeklyDocument = Json::Parse(document);
    weeklyDocument.Set("tasks", Json::Parse(R"([{"mission": "Match", "category": "ANY", "score": "2"},
        {"mission": "HarvestFrom", "category": "ANY", "score": "3"}, {"mission": "Activate", "category": "ANY"}])"));
    weekly->ParseFindTreasureActivity_EventJson(weeklyDocument.Dump());
    weekly->CurrentPoints = 5;
    Show(MakeShared<UIPanelData_FindTreasureNew>(0),
         {"press TaskButton\n wait 1", "press tab_PointRank\n wait 1", "press tab_WeekRank\n wait 1"});
    weekly->activityState = ActivityState::NoOpen;

    const auto newbie = ActivitySystem_FindTreasureCombo::Instance();
    newbie->configs = {{"newbie_a", "newbie_b"}};
    newbie->activityStartDateTime = now - TimeSpan::FromHours(2);
    newbie->activityEndDateTime = now + TimeSpan::FromDays(6);
    newbie->activityShowResultEndDateTime = now + TimeSpan::FromDays(7);
    newbie->CanOpenActivity = newbie->InitSystem = newbie->InitOpenDateSuccess = newbie->InOpenData = true;
    newbie->ParseFindTreasureActivity_EventJson("newbie_a", weeklyDocument.Dump());
    newbie->ParseFindTreasureActivity_EventJson("newbie_b",
                                                Text::Replace(weeklyDocument.Dump(), "event_score", "event_score_b"));
    newbie->RefreshActivity_ByDateTime();
    newbie->GetSaveData("event_score")->CurrentPoints = 3;
    Show(MakeShared<UIPanelData_FindTreasureCombo>(0), {"press Tab1\n wait 1", "press Tab3\n wait 1"});
    newbie->activityState = ActivityState::NoOpen;
}

TEST_F(Gallery, EveryRegisteredPanelOpensFilledAndWithinTheWindow) {
    MakeAnEstablishedCamp();
    ShowCommonDialogs();
    ShowShopsAndOffers();
    ShowCampPanels();
    ShowCardPanels();
    ShowTaskPassPanels();
    ShowSevenDayPanels();
    ShowSettingsAndAccount();
    ShowOverlays();
    ShowSeasonalEvents();
    ShowMergeGarden();
    ShowLooseParts();
    ShowDeveloperPanels();
    ShowLevelPanels();
    ShowEventLevelPanels();
    ShowLeaguePanels();
    ShowVersusPanels();
    ShowGiftPanels();
    ShowScorePanels();
    // Last, as its pages take a while and the camp's goals move on meanwhile.
    ShowSpendingRewards();

    // The rest must at least build. A new panel fails here until it is added above.
    for (const std::string& key : Templates::Keys()) {
        const Ref<SceneObject> built = Templates::InstantiateInactive(key);
        if (built->GetComponent<Oxa::UI::UIBase>()) {
            EXPECT_TRUE(m_shown.contains(Text::ToLower(key))) << key << " is not in the gallery";
        }
        DestroyImmediate(built);
    }
}

// The entries of features that are not built must stay hidden: their panels have no template.
TEST_F(Gallery, EveryButtonOfTheCampAndOfTheSettingsLeadsSomewhere) {
    MakeAnEstablishedCamp();
    for (const char* panel : {"", "Kivo/UIPanel_Setting"}) {
        const auto reopen = [&] {
            ui->CloseAllUI(false, false);
            Play(*panel ? Concat("open ", panel) : "wait 0.5");
            return *panel ? ui->Stack().back()->Object() : CommonUISystem::MainPanel()->Object();
        };
        const size_t count = reopen()->GetComponentsInChildren<Button>().size();
        ASSERT_GT(count, 10u);
        for (size_t i = 0; i < count; ++i) {
            const auto buttons = reopen()->GetComponentsInChildren<Button>();
            if (i >= buttons.size())
                break;
            const std::string path = buttons[i]->Object()->Path();
            UiPointer::Click(buttons[i]->Object());
            Play("wait 0.7");
            ASSERT_THAT(session.Errors(), testing::IsEmpty()) << path;
            // The merge garden's entry leads to a scene of its own, whose home button leads back.
            if (Scenes::ActiveName() == SceneNames::kLoading || Scenes::ActiveName() == SceneNames::kVorivTwo)
                Play("settle\n press TopBar/Home\n settle");
        }
    }
}
