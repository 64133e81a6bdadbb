#include "Gallery.h"
#include "engine/host/GameWindow.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/panels/LiveEventRewardWidgets.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/sdk/policy/Translator.h"
#include "game/social/friends/panels/Component_Kivo_SocialDragonProgress.h"
#include "game/world/board/Board.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/templates/ObjectMarkers.h"

// The game's own panels, and the two walks through them.

void Gallery::MakeAnEstablishedCamp() {
    ConsoleCommands::TEST_ALWAYS_PROGRESSION_DUPE = true;
    // TUMLINS_LANGUAGE draws the panels in another language.
    if (const char* language = std::getenv("TUMLINS_LANGUAGE"); language && *language) {
        LanguageManager::SetCurrentLangaugeCode(language);
        // The SDK's own panels speak the device's language: this device speaks the one the panels are drawn in.
        Application::SetSystemLocale(Text::Replace(language, '-', '_'));
    }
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
    Show(MakeShared<UIPanelData_DrawnObjectInfo>(
        Def(wonder)->Name(), wonder, UIGlobal::DescribeObject(Def(wonder)->Facts()), UIBtnType::Green, okay));
    Show(MakeShared<UIPanelData_RewardsPanel>(50, gifts));
    Show(MakeShared<UIPanelData_RewardsPanel>(2, 50, gifts));
    // A pack bought in the store: its gems, and the gifts that came with them.
    Show(MakeShared<UIPanelData_RewardsPanel>(500, gifts, Term("Dialogs/IAP_Bonus_Objects"), "", ""));
    const std::vector<GiftReward> many{{"Dragon_Grass_0", 3}, {"Key_1", 1},   {"coins", 250},
                                       {"energy", 5},         {"Key_2", 1},   {"Dragon_Grass_1_Root", 1},
                                       {"Dreamflower_2", 2},  {"Water_4", 1}, {"Life_Orb_1_Root", 4}};
    Show(MakeShared<UIPanelData_RewardsPanel>(80, many));
    Show(MakeShared<UIPanelData_RewardsPanel>(-1, 0, gifts));
    // The daily gem pass's day: its gems alone, and when to come back.
    Show(MakeShared<UIPanelData_RewardsPanel>(
        20, std::vector<GiftReward>{}, "", Term("Dialogs/DailyPassClaimed") + Term("Dialogs/DailyPassCollect_ComeBack"),
        ""));
    // The merge garden's own reward panel and tip open in the garden, which has none of the camp's HUD.
    HideTheCampHud(true);
    Show(MakeShared<UIPanelData_RewardsPanel_Vgui>(gifts, nothing));
    Show(MakeShared<UIPanelData_RewardsPanel_Vgui>(std::vector<GiftReward>{{"gems", 30},
                                                                           {"VorivTwoEnergy", 25},
                                                                           {"Magic_Wand", 1},
                                                                           {"Dragon_Grass_0", 3},
                                                                           {"coins", 250},
                                                                           {"Key_1", 1}},
                                                   nothing));
    Show(MakeShared<UIPanelData_ShowTip_Vgui>(wonder));
    HideTheCampHud(false);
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
    Show(MakeShared<UIPanelData_BoatAD>(
        Term("Script/RV_Bottle_Title"), BoatType::Bottle,
        UIPanelData_BoatAD::Rewards{{"Premium_1_Root", 1}, {"Magic_Coin_2_Root", 3}, {"Stone_2_Root", 2}},
        UIPanelData_BoatAD::Rewards{{"Premium_3_Root", 1}}, nothing));
    Show(MakeShared<UIPanelData_FlyAD>());
    Show(MakeShared<UIPanelData_TopNoticeBar>(
        AdManager::ADFailLoadEvent{"Life_Orb_2_Root,1;Stone_2_Root,2", "bottle1", ADTag::BottleAD}));
    const auto promotion = Activity_CrossPromotion::Instance();
    promotion->InitActivity(RemoteConfig::TryGetRemoteConfig("activity_cross_promotion"));
    const std::string promoted = "invalid.example.puddlehop";
    promotion->SaveNewPromotion(promoted);
    Show(MakeShared<UIPanelData_CrossPromotion>(promoted, UIShowLayer::Popup));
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
    // A pack of a single reward stands on its narrow sheet.
    const auto single = MakeShared<PremiumCurrencyPackDefinition>("", "0", 0.f);
    single->RewardPackList = {{"Mystery_Egg_2", 1}};
    single->NumberOfGems = 60;
    Show(MakeShared<UIPanelDataBase>(
        "Kivo/GeneralPackPanel", UIShowLayer::Popup,
        [single](Ref<Oxa::UI::UIBase> panel) {
            panel.As<GeneralPackPanel>()->SetDefinition(GeneralPackPanelType::GeneralPack_crazyVoriv,
                                                        Term("SceneUI/PremiumShop/PackCardTitle"), "", single);
        },
        nullptr));
    Def("Water_5")->dupeADNumber = 2;
    for (const bool forAnAd : {false, true})
        Show(MakeShared<UIPanelData_ProgressionDupeOffer>(forAnAd, glassCase, "Water_5"));
}

void Gallery::ShowCampPanels() {
    Show("BattlePass");
    // At the last level with the gold pass: the end-of-track card's last cards on sale, and its daily box filling, then
    // counting down to its next opening.
    const auto battlePass = BattlePassActivity::Instance();
    battlePass->SetLevel(BattlePassData::LEVEL_MAX);
    battlePass->m_isPayGoldPass = true;
    battlePass->NowBoxPoint = 640;
    const std::string toTheEnd =
        "press LastCards/Cards/Offers/NormalCard/Slot\n wait 1\n back\n wait 1\n swipe 900 450 300 450\n wait 2";
    Show("BattlePass", {toTheEnd});
    battlePass->NowBoxPoint = 0;
    battlePass->lastReceiveBoxPassTime = DateTimeOffset::UtcNow() + TimeSpan::FromHours(5);
    Show("BattlePass", {toTheEnd});
    battlePass->lastReceiveBoxPassTime = DateTimeOffset::MinValue();
    battlePass->m_isPayGoldPass = false;
    battlePass->SetLevel(0);
    Show("PremiumBattlePass");
    Show(MakeShared<UIPanelData_BattlePassEndTip>(PremiumCurrencyPackDefinition::GetBattlePassDefinition()));
    ui->CloseAllUI(false, false);
    Show("TumlinsBook", {"wheel -5"});
    Show("FarmPanel", {"press TipNext\n wait 0.5\n press TipNext\n wait 0.5\n press TipNext"});
    Show("AutoSort", {"press Tab1"});
    for (const char* name : {"TumlinStoreHouse", "TumlinStoreHouseTip", "DailyTask", "Organize_Props"})
        Show(name);
    for (const bool isFirst : {true, false})
        Show(MakeShared<SetDragonNamePopupDefinition>(isFirst, Monster::Monsters.at(0), nullptr));
    for (const char* name : {"Water_4", "Dragon_Grass_1_Root"})
        Show(MakeShared<DiscoveryMenuDefinition>(Def(name)), {"touch 640 380\n wait 2\n touch 300 380"});
    Show(MakeShared<UpgradeConfirmationDefinition>(Def("Water_4"), Def("Water_5"), Def("Key_1"), 2, 40));
    Show(MakeShared<UIPanelData_OpenMysteriousCloud>(
        true, 30, Ref<Component_KeyObject>(), Term("Script/Unlockcloud_Title"), Term("Script/Unlockcloud_Content")));
    // A fog that asks for more power than the camp has.
    Show(MakeShared<ModalDefinition_GoalFogInfo>(Format("{0}/150", UIGlobal::GetHomeTumlinsPower()),
                                                 Term("Goals/Camp_Power_Help"), Term("UI/Challenge/TumlinPower")));
    // It has opened by itself already, so that it does not come up again between the other panels.
    CampKeys::SetBool(TumlinPowerPassManager::SaveKey_PanelOpened, true);
    Show("TumlinPowerPass");
    Show("LevelPass");
    // The club button of a camp that is still too weak for clubs.
    ShowBelowItsGate("LeagueWarmup", LeagueSystem::ShowLeagueLimitPower);
    // A camp strong enough for the tree sees the tree's part of the event's progress too: the tree's tier, the way to
    // the tree and the next tier's rewards.
    const int power = std::exchange(DrawnObject::TotalDragonPower, TumlinsTreeSystem::OpenLimitPower);
    Show(MakeShared<UIPanelData_Activity_MoonProgress>());
    DrawnObject::TotalDragonPower = power;
}

// The season's album, a group page, a card, the rules, the album's reward and a pack of three cards.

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
    Play("wait 0.4");
    Inspect(CommonUISystem::MainPanel()->ObjectInfoBar->Object(), "InfoBar");
    // The tips fade before the next picture, which shows a notice of its own.
    Play(Format("wait {0}", Toast::kSeconds));

    // The notice stands on no panel's place in the stack, so a banner of a kind that the camp found meanwhile, which
    // gives way to panels, would rise over its title.
    Toast::Hide();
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
    const UiNode body = sheet.Dialog("", {}, Theme::kWideDialogWidth);
    const UiNode row = body.Row();
    AddPart<Component_Kivo_RewardScrollItem>(row, "Granted")->SetInfo(Def("Water_4"), RewardTierID::Elite, true);
    AddPart<Component_Kivo_RewardScrollItem>(row, "Refused")->SetInfo(Def("Water_5"), RewardTierID::Exalted, false);
    const UiNode tabs = row.Column();
    for (int i = 0; i < 3; ++i) {
        const auto tab = AddPart<UI_SubTab>(tabs, "Tab");
        tab->SetInfo(i, Format(Term("Script/Login_Bonus_Day"), i + 1), i == 2, nullptr);
        tab->SetState(i == 0);
        tab->SetPip(i != 0);
    }
    AddPart<UI_DeluxeChest_Item>(tabs, "Item")->SetInfo("Key_2", "x2");
    const UiNode banners = row.Column().Gap(60);
    AddPart<UI_BannerTip>(banners, "Going")->SetInfo_ByProgress("3/10");
    AddPart<UI_BannerTip>(banners, "Done")->SetInfo_ByFinished(Term("Script/Chest_Room_Collect"), nothing);
    banners.Image("Gleam", "Icon_Gem", 120).Add<EffectFlowLightForTex>()->mUvSpeed = 0.01f;
    AddPart<Component_Kivo_SocialDragonProgress>(sheet.Find("Container"), "SocialDragon")->UpdateUI();
    // The live events' reward discs: won and lit, then slots at rest, settled on the doubled half, and spinning.
    const UiNode discs = body.Row("Discs").Gap(30);
    const auto won = AddPart<Component_Kivo_LiveEvent_RewardDisc>(discs, "Won");
    won->SetRewardIcon("Wood_2");
    won->ShowCompleted();
    won->Highlight();
    std::vector<Ref<Component_Kivo_LiveEvent_RewardDisc_Slot>> slots;
    for (const char* name : {"Resting", "Doubled", "Spinning"}) {
        slots.push_back(AddPart<Component_Kivo_LiveEvent_RewardDisc_Slot>(discs, name));
        slots.back()->SetRewardIcon("Life_Orb_1_Root");
    }
    Play("wait 0.1");
    slots[1]->SpinTheWheel(0, {}, 0);
    Play("wait 2");
    slots[2]->SpinTheWheel(1, {}, 2);
    Play("wait 0.4");
    // The sheet stands where no panel is, so a banner of a kind that the camp found meanwhile would rise over it.
    Toast::Hide();
    Inspect(sheet, "LooseParts");
    Destroy(sheet.Object());
}

// The SDK's carousel of the publisher's other apps, on its own root.
void Gallery::ShowPromotionCarousel() {
    using namespace Oxa::CrossPromotion;
    m_bannersAway = true;
    CrossPromotionSystem::GetInstance()->ShowResumePromotionUI();
    Play("wait 1");
    const Ref<DrennicUI_ResumePromotion> carousel = Scenes::FindComponent<DrennicUI_ResumePromotion>();
    ASSERT_TRUE(carousel);
    Inspect(carousel->Object(), "ResumePromotion");
    carousel->Close();
    Play("wait 1");
    EXPECT_FALSE(CrossPromotionSystem::Instance()->IsShowingResumePromotion);
    m_bannersAway = false;
}

// The data-policy dialogs, one after another on their controller's root, and its loading indicator.
void Gallery::ShowDataPolicyDialogs() {
    using namespace QuorvexGames::Module::Services::DataPolicy;
    Localization::Translator::SwitchTranslationViaSystemLanguage(DeviceSystemLanguage());
    DataPolicyProbe& probe = DataPolicyProbe::Instance();
    m_bannersAway = true;
    for (const char* dialog : {"Notice", "Consent", "PrivacySettings", "ShowMyData", "Confirmation", "Success",
                               "DeleteMyData", "DeleteMyDataConfirmation", "DeletedData", "Error"}) {
        probe.Run(dialog);
        Play("wait 0.5");
        ASSERT_EQ(probe.Controller()->CurrentDialog()->Name(), std::string(dialog) + "Dialog");
        Inspect(probe.Controller()->Object(), std::string("DataPolicy") + dialog);
    }
    probe.Run("close");
    probe.Run("loading");
    Inspect(probe.Controller()->Object(), "DataPolicyLoading");
    probe.Run("ready");
    EXPECT_FALSE(probe.Controller()->Root()->IsActiveSelf());
    m_bannersAway = false;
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

    // Entered as the map enters it, paying its energy, so that its card says what backing out gives back.
    Play("give energy 10");
    ASSERT_TRUE(LevelManager::EnterLevelAndChargeEnergy("Level_1_4_Challenge"));
    Play("settle\n wait 1.5\n settle");
    ui->CloseAllUI(false, false);
    Show(MakeShared<LevelInfoModalDialogDefinition>(Game::CurrentLevelData()));
    Show(MakeShared<ModalDialogDefinition_ChallengeIntro>(nothing));
    Show(MakeShared<ModalDialogDefinition_ChallengeCountDown>(1));
    Show(MakeShared<ChallengeExitDefinition>(nothing, nothing, nothing));
    for (const char* name : {"UberShopTutorial", "UberShop", "BuyMoreTime", "ChallengeVictory"})
        Show(name);
}

// The HUD of a camp strong enough for all of its entries, and of a level. Its texts are judged as a panel's are; its
// buttons stand on no sheet, and the event packs' buttons each show the same time left. Its pieces keep apart at every
// size of the window, in a first level's guide too.
void Gallery::ShowTheHud() {
    const Ref<SceneObject> hud = CommonUISystem::MainPanel()->Object();
    const auto enterTheFullCamp = [&] {
        Play("enter Level_Home\n wait 1.5");
        ui->CloseAllUI(false, false);
        const int power = std::exchange(DrawnObject::TotalDragonPower, 1000);
        Play("wait 1.5");
        return power;
    };
    int power = enterTheFullCamp();
    ASSERT_TRUE(CommonUISystem::MainPanel()->Obj_AutoSortButton->IsActiveSelf());
    Inspect(hud, "Hud", false);
    DrawnObject::TotalDragonPower = power;
    Play("enter Level_2_1\n wait 1.5");
    ui->CloseAllUI(false, false);
    Play("wait 0.5");
    Inspect(hud, "LevelHud", false);
    // After the pictures, whose moments the checks' waits would move on.
    ExpectHudPiecesApartAtEverySize("Level_2_1");
    // The guide of a first level played for the first time names its step in the headline over the board, beside the
    // goal's card.
    LevelDataManager::Find("Level_1_3")->TimesWon = 0;
    Play("enter Level_1_3\n wait 1.5");
    ui->CloseAllUI(false, false);
    Play("wait 0.5");
    ASSERT_TRUE(CommonUISystem::MainPanel()->Headline_threeCombineTF->IsActiveInHierarchy());
    ASSERT_TRUE(CommonUISystem::MainPanel()->ToWinPanel->IsShowing());
    ExpectHudPiecesApartAtEverySize("Level_1_3");
    // The full camp again, without the offers that it opens by itself over the HUD.
    power = enterTheFullCamp();
    ui->CloseAllUI(false, false);
    ExpectHudPiecesApartAtEverySize("the camp");
    DrawnObject::TotalDragonPower = power;
}

// From the smallest window that the game allows to the widest, 4:3 the narrowest shape among them.
void Gallery::ExpectHudPiecesApartAtEverySize(const std::string& area) {
    for (const auto& [width, height] :
         {std::pair(640, 400), std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        Screen::SetSize(width, height);
        Play("wait 0.3");
        ExpectHudPiecesApart(Format("{0}x{1} in {2}", width, height, area));
    }
    Screen::SetSize(1280, 720);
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
    HideTheCampHud(true);
    Show(MakeShared<UIPanelDataBase>(VorivMapEditPanels::kCreate, UIShowLayer::Vgui_PopUp, "default"));
    Show(MakeShared<UIPanelDataBase>(VorivMapEditPanels::kEdit, UIShowLayer::Vgui_PopUp, "default"));
    Show(MakeShared<UIPanelData_VorivTwo_ItemInfo>(editor.GridDataDict.Get({2, 2})));
    HideTheCampHud(false);
}

TEST_F(Gallery, EveryRegisteredPanelOpensFilledAndWithinTheWindow) {
    MakeAnEstablishedCamp();
    ShowCommonDialogs();
    ShowShopsAndOffers();
    ShowCampPanels();
    ShowCardPanels();
    ShowTaskPassPanels();
    ShowSevenDayPanels();
    ShowShipPassPanel();
    ShowSettingsAndAccount();
    ShowOverlays();
    ShowSeasonalEvents();
    ShowMergeGarden();
    ShowLooseParts();
    ShowPromotionCarousel();
    ShowDataPolicyDialogs();
    ShowDeveloperPanels();
    ShowLevelPanels();
    ShowEventLevelPanels();
    ShowLeaguePanels();
    ShowVersusPanels();
    ShowGiftPanels();
    ShowScorePanels();
    // Last, as its pages take a while and the camp's goals move on meanwhile.
    ShowSpendingRewards();
    // After every panel, so that their pictures keep their numbers.
    ShowTheHud();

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

TEST_F(Gallery, TextsThatPrintOverEachOtherOrUnderAPictureAreNamedUnlessHiddenByASheetOrAView) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const Ref<Label> first = stage.Label("First", "Gather the glimmers").FontSize(40).At(0, 0);
    const Ref<Label> second = stage.Label("Second", "Gather the glimmers").FontSize(40).At(30, 10);
    const Ref<Label> apart = stage.Label("Apart", "Gather the glimmers").FontSize(40).At(0, 300);
    // A tip's sheet over the first text hides it, and a text scrolled out of its view shows nowhere.
    const UiNode sheet = stage.Box("Tip", 900, 240).At(0, -300).Background(Picture("Theme_Sheet"));
    const Ref<Label> under = stage.Label("Under", "Gather the glimmers").FontSize(40).At(0, -300);
    under->Object()->SetSiblingIndex(0);
    const Ref<Label> onSheet = sheet.Label("OnSheet", "Gather the glimmers").FontSize(40);
    const UiNode row = stage.Box("Window", 400, 100).At(-600, 0).ScrollRow("View", 100);
    row.Spacer(2000);
    const Ref<Label> scrolled = row.Label("Scrolled", "Gather the glimmers").FontSize(40);
    const Ref<Label> beside = stage.Label("Beside", "Gather the glimmers").FontSize(40).At(-600, 0);
    Play("wait 0.3");

    EXPECT_NONFATAL_FAILURE(ExpectApart({first, second}), "texts overlap");
    ExpectApart({first, apart});
    ExpectApart({under, onSheet});
    ExpectApart({scrolled, beside});

    // A lock laid on a word covers it, and so does a badge that hangs over the line above; the sheet that hides the
    // text under it whole, and an icon that the text is drawn over, do not.
    const Ref<Image> lock = stage.Image("Lock", Picture("Icon_Lock"), 70).At(0, 300);
    const Ref<Image> icon = stage.Image("Icon", Picture("Icon_Lock"), 70).At(0, 0);
    icon->Object()->SetSiblingIndex(0);
    Play("wait 0.3");
    EXPECT_NONFATAL_FAILURE(ExpectUncovered({apart}, {lock}), "a picture covers a text");
    ExpectUncovered({under, first}, {sheet.Get<Image>(), icon});

    // A picture that pokes out of its view shows only within it, and covers nothing beyond.
    const Ref<Label> byTheView = stage.Label("ByTheView", "Gather the glimmers").FontSize(40).At(600, -420);
    const UiNode view = stage.Box("Frame", 400, 100).At(600, -300).ScrollRow("Clipped", 100);
    const Ref<Image> poking = view.Image("Poking", Picture("Theme_Sheet")).Size(300, 300);
    Play("wait 0.3");
    ASSERT_GT(poking->ScreenRect().Intersection(*PrintedScreenRect(byTheView)).Height(), 4);
    ExpectUncovered({byTheView}, {poking});
    Destroy(stage.Object());
}

TEST_F(Gallery, AButtonThatHangsOffItsDialogsSheetIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const UiNode body = stage.Sheet("Sheet", "", {}, 700);
    body.Button("OnIt", "Script/FreeExclamation");
    const Ref<SceneObject> hanging = body.Button("Hanging", "Script/FreeExclamation").At(0, 240);
    Play("wait 0.3");
    EXPECT_NONFATAL_FAILURE(ExpectButtonsOnTheirSheet(stage.Object()), "Stage/Sheet/Body/Hanging");
    hanging->SetActive(false);
    ExpectButtonsOnTheirSheet(stage.Object());
    Destroy(stage.Object());
}

TEST_F(Gallery, ATextSaidTwiceInOneRowOrColumnIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const UiNode titles = stage.Column("Titles").At(0, 200);
    const Ref<Label> heading = titles.Label("Name", "Meadow").FontSize(40);
    const Ref<Label> subtitle = titles.Label("Story", "Meadow").FontSize(30);
    const Ref<Label> elsewhere = stage.Column("Other").At(0, -200).Label("Name", "Meadow").FontSize(40);
    Play("wait 0.3");
    EXPECT_NONFATAL_FAILURE(ExpectNoLineSaidTwice({heading, subtitle}), "Stage/Titles/Story");
    subtitle->SetText("Grass that the Tumlins love");
    ExpectNoLineSaidTwice({heading, subtitle, elsewhere});
    Destroy(stage.Object());
}

TEST_F(Gallery, ALetterThatNoTypefaceDrawsIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const Ref<Label> drawn = stage.Label("Drawn", "Sammle die Funken ★ 모으기 收集").FontSize(40).At(0, 200);
    const Ref<Label> thai = stage.Label("Thai", "เก็บ ★").FontSize(40).At(0, -200);
    Play("wait 0.3");
    EXPECT_EQ(LettersNoTypefaceDraws(drawn), "");
    EXPECT_EQ(LettersNoTypefaceDraws(thai), " U+0E40 U+0E01 U+0E47 U+0E1A");
    EXPECT_NONFATAL_FAILURE(ExpectReadable(thai), "prints as nothing");
    Destroy(stage.Object());
}

// A title too long for its ribbon reads in letters far smaller than the dialog's other titles, though large enough to
// read: as the French notice after a deletion did, on the data policy's narrow sheet.
TEST_F(Gallery, ATitleShrunkToLessThanHalfItsSizeToFitItsRibbonIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const UiNode body = stage.Sheet("Sheet", "Script/FreeExclamation", {}, 760);
    const Ref<Label> title = body.Up().Find("Ribbon/Title").Get<Label>();
    ASSERT_TRUE(IsSheetTitle(title));
    title->SetText("Nous sommes désolés de vous voir partir");
    Play("wait 0.3");
    EXPECT_NONFATAL_FAILURE(ExpectReadable(title), "shrunk to fit its ribbon");
    title->SetText("Dommage de vous voir partir");
    Play("wait 0.3");
    ExpectReadable(title);
    Destroy(stage.Object());
}

// A banner that the camp raised over a notice, as over its title, is named; one beside the notice is no matter.
TEST_F(Gallery, AFloatingTipOverAPicturedTextIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const UiNode body = stage.Sheet("Sheet", "Script/FreeExclamation", {}, 760);
    const Ref<Label> title = body.Up().Find("Ribbon/Title").Get<Label>();
    const Ref<Label> below = body.Label("Below", "Gather the glimmers").FontSize(40);
    Toast::ShowTip("Found: Moon lily", InfoTextColorID::Green);
    Play("wait 1");
    // The sheet's title goes right under the tip, and its text stays away from it.
    const Rect tip = ui->mostTopRootTran->Find("Toast")->GetComponent<Widget>()->ScreenRect();
    const float unitsPerPixel = UiRoot::kHeight / static_cast<float>(Screen::Height());
    stage.Object()->SetLocalPosition({0, (tip.Center().y - title->ScreenRect().Center().y) * unitsPerPixel});
    Play("wait 0.1");
    EXPECT_NONFATAL_FAILURE(ExpectNoTipOver({title, below}), "Ribbon/Title");
    stage.Object()->SetLocalPosition({0, -600});
    Play("wait 0.1");
    ExpectNoTipOver({title, below});
    Toast::Hide();
    Destroy(stage.Object());
}

// A button's word too long for its plate reads far smaller than the word of the button beside it, as a tab's did.
TEST_F(Gallery, AButtonsWordShrunkToLessThanHalfItsSizeToFitItsPlateIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const UiNode body = stage.Sheet("Sheet", "", {}, 760);
    const Ref<Label> word = body.Button("Narrow", "Script/FreeExclamation").Width(240).Find("Label").Get<Label>();
    ASSERT_TRUE(IsButtonCaption(word));
    word->SetText("Achète d'abord le pack");
    Play("wait 0.3");
    EXPECT_NONFATAL_FAILURE(ExpectReadable(word), "shrunk to fit its button");
    word->SetText("Achète d'abord");
    Play("wait 0.3");
    ExpectReadable(word);
    Destroy(stage.Object());
}

// A text whose box grows past the plate that it is printed on runs over the plate's edge, as a word set beside a
// card's picture did, a number across the edge of the bar behind it, or a name past the end of the art that it is
// printed on, or a word past the painted shape of its badge; the same text held to the card's width wraps and stays on
// it, and a count on a slot's corner hangs over its edge by a third of itself, as it is drawn to.
TEST_F(Gallery, ATextThatRunsOffItsPlateIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const UiNode card = stage.Card("Card").Size(360, 240).At(-300, 0);
    const Ref<Label> loose = card.Label("Loose", "Gather the glimmers of the meadow").FontSize(40).Anchor(Side::Top);
    const Ref<Label> held = card.Label("Held", "Gather the glimmers of the meadow").FontSize(40).FillWidth();
    const UiNode slot = stage.Slot("Slot").At(300, 0);
    const Ref<Label> count = slot.Number("Count", "x20").FontSize(40).Anchor(Side::BottomRight, 20, 0);
    const Ref<Label> pushed = slot.Number("Pushed", "x20").FontSize(40).Anchor(Side::BottomRight, 60, 0);
    // A bar drawn behind a number is its plate where the number stands on it, as a mark on a track.
    const UiNode track = stage.Box("Track", 600, 200).At(0, -300);
    track.Image("Bar", Picture::Solid()).Size(600, 34);
    const Ref<Label> across = track.Number("Across", "16").FontSize(40).At(-100, -17);
    const Ref<Label> under = track.Number("Under", "16").FontSize(40).At(100, -60);
    // A picture that keeps its shape is drawn narrower than its box, and a name on it runs past its end.
    const UiNode banner = stage.Box("Banner", 500, 100).At(0, 300);
    banner.Image("Art", Picture("Icon_Lock")).Size(500, 100);
    const Ref<Label> name = banner.Number("Name", "Gather the glimmers").FontSize(40);
    // A word as wide as a star's box runs past its narrow body, and a caption as wide as a rounded tile past the
    // tile's corners near its foot; a shorter word stays on the star, a caption held narrower on the tile.
    const UiNode star = stage.Box("Star", 128, 128).At(-500, -300);
    star.Image("Mark", Picture("CollectCard_New"), 128);
    const Ref<Label> pastItsBody = star.Number("PastItsBody", "Nouveau").FontSize(32).MaxSize(128, 56);
    const UiNode badge = stage.Box("Badge", 128, 128).At(-500, 300);
    badge.Image("Mark", Picture("CollectCard_New"), 128);
    const Ref<Label> within = badge.Number("Within", "Neu").FontSize(24);
    const UiNode tile = stage.Box("Tile", 248, 248).At(500, -300);
    tile.Image("Plate", Picture("Hud_Tile"), 248);
    const Ref<Label> wide = tile.Number("Wide", "Aufräumen").FontSize(50).Size(248, 70).OneLine().At(0, -77);
    const UiNode roomy = stage.Box("Roomy", 248, 248).At(500, 300);
    roomy.Image("Plate", Picture("Hud_Tile"), 248);
    const Ref<Label> narrow = roomy.Number("Narrow", "Aufräumen").FontSize(50).Size(210, 70).OneLine().At(0, -77);
    Play("wait 0.3");
    EXPECT_NONFATAL_FAILURE(ExpectOnItsPlate(pastItsBody), "Stage/Star/PastItsBody");
    EXPECT_NONFATAL_FAILURE(ExpectOnItsPlate(wide), "Stage/Tile/Wide");
    ExpectOnItsPlate(within);
    ExpectOnItsPlate(narrow);
    EXPECT_NONFATAL_FAILURE(ExpectOnItsPlate(loose), "Stage/Card/Loose");
    EXPECT_NONFATAL_FAILURE(ExpectOnItsPlate(pushed), "Stage/Slot/Pushed");
    EXPECT_NONFATAL_FAILURE(ExpectOnItsPlate(across), "Stage/Track/Across");
    EXPECT_NONFATAL_FAILURE(ExpectOnItsPlate(name), "Stage/Banner/Name");
    ExpectOnItsPlate(held);
    ExpectOnItsPlate(count);
    ExpectOnItsPlate(under);
    Destroy(stage.Object());
}

// A tile of the HUD moved partly under its neighbour is named with it, where tiles side by side and round entries that
// stand corner to corner, sharing their rectangles but not their painted shapes, are not.
TEST_F(Gallery, HudPiecesThatOverlapAreNamed) {
    MakeAnEstablishedCamp();
    const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel();
    const int power = std::exchange(DrawnObject::TotalDragonPower, 1000);
    Play("wait 1.5");
    ui->CloseAllUI(false, false);
    hud->Obj_DragonBookButton->SetActive(true);
    Screen::SetSize(960, 720);
    Play("wait 0.3");
    ASSERT_TRUE(hud->Obj_AutoSortButton->IsActiveInHierarchy());
    ExpectHudPiecesApart("the camp as laid out");
    const Vec3 home = hud->Obj_AutoSortButton->LocalPosition();
    hud->Obj_AutoSortButton->SetLocalPosition(home + Vec3(24, 0, 0));
    Play("wait 0.1");
    EXPECT_NONFATAL_FAILURE(ExpectHudPiecesApart("the camp"), "RightBottom/AutoSort/Plate and");
    hud->Obj_AutoSortButton->SetLocalPosition(home);
    // Two round entries of 124 units, their middles 110 units apart each way: their rectangles share a corner.
    const Ref<SceneObject> corner = hud->Object()->Find("RightPin/RightBottom");
    const Ref<SceneObject> discovery = corner->Find("Discovery"), gems = corner->Find("DailyGems");
    const Vec3 gemsHome = gems->LocalPosition();
    discovery->SetActive(true);
    gems->SetActive(true);
    gems->SetLocalPosition(discovery->LocalPosition() - Vec3(110, 110, 0));
    Play("wait 0.1");
    ExpectHudPiecesApart("the camp with round entries corner to corner");
    gems->SetLocalPosition(gemsHome);
    DrawnObject::TotalDragonPower = power;
    Screen::SetSize(1280, 720);
}

// The board's own texts, the bars and notes over its objects and the signs and floating texts of the world, read at
// the smallest window that the game allows, as a panel's do, at the view that the camp opens with and at its widest.
TEST_F(Gallery, TheBoardsOwnTextsReadInTheSmallestWindowAtAnyZoom) {
    Play(R"(skip-tutorial
            drag 7 24 7 25
            wait 4
            tap 6 28
            wait 4
            put Dragon_Crimson_0 6 24
            drag 6 24 7 29
            wait 4
            put Life_Orb_1_Root 6 23
            tap 6 23
            wait 1.5)");
    Screen::SetSize(GameWindow::kSmallestWidth, GameWindow::kSmallestHeight);
    const Ref<CameraManager> camera = CameraManager::Instance();
    for (const float zoom : {CameraManager::Zoom(), camera->zoomMax}) {
        CameraManager::SetZoom(zoom);
        Play("wait 0.3");
        SCOPED_TRACE(Format("at a zoom of {0}", zoom));
        const float pixelsPerUnit = Screen::Height() / (2 * zoom);
        int seen = 0;
        for (const Ref<Label>& label : Board::InWorldUIRoot()->GetComponentsInChildren<Label>()) {
            if (!label->IsVisible() || Text::Trim(label->GetText()).empty())
                continue;
            ++seen;
            EXPECT_GE(PrintedLetterHeight(label), SmallestReadableLetters(label->GetText()))
                << label->Object()->Path() << " (" << label->GetText() << ")";
        }
        for (const Ref<WorldText>& text : Scenes::FindComponents<WorldText>()) {
            if (!text->IsActiveAndEnabled() || Text::Trim(text->GetText()).empty())
                continue;
            ++seen;
            EXPECT_GE(text->style.size * text->Object()->WorldScale().y * pixelsPerUnit,
                      SmallestReadableLetters(text->GetText()))
                << text->Object()->Path() << " (" << text->GetText() << ")";
        }
        EXPECT_GT(seen, 3);
    }
}

// The bars over the board's objects print their words as large as the signs over its objects do, so that "Healing 0/1"
// and a home's "Napping..." read beside them in a window of 1280x720 at the camp's own view, and not only in the
// smallest window at the floor that keeps every text of the board readable.
TEST_F(Gallery, TheBoardsBarsPrintTheirWordsAsLargeAsItsSigns) {
    Play("skip-tutorial\n wait 1");
    const float zoom = CameraManager::Zoom();
    CameraManager::SetZoom(zoom);
    const float signLetters = ObjectMarkers::kLabelLetters * Screen::Height() / (2 * zoom);
    // Each bar with the longest words that its labels show in English.
    const struct {
        const char* bar;
        std::map<std::string, std::string> words;
    } bars[] = {
        {"Kivo/InWorld/WorldUI_Slider_HealLand", {{"Label", "Healing 0/1"}}},
        {"Kivo/InWorld/WorldUI_Slider_Sleep", {{"Sleepers", "(5) Napping..."}, {"Label", "4m 59s"}}},
        {"Kivo/InWorld/WorldUI_Slider_Harvest", {{"Label", "12m 32s"}}},
        {"Kivo/InWorld/WorldUI_Slider_Build", {{"Label", "4m 59s"}}},
        {"Kivo/InWorld/WorldUI_Slider_AlarmBonus", {{"Label", "2h 15m"}}},
        {"Kivo/InWorld/WorldUI_Slider_Fog", {{"Label", "3/10"}}},
        {"Kivo/InWorld/WorldUI_TimedownMeter_Dupe", {{"Label", "23h 59m"}}},
    };
    for (const auto& [key, words] : bars) {
        SCOPED_TRACE(key);
        const Ref<SceneObject> bar = Templates::Instantiate(key, Board::InWorldUIRoot());
        bar->SetLocalScale({Component_ProgressMeter::k_KivotoWorldProgressMeterScale,
                            Component_ProgressMeter::k_KivotoWorldProgressMeterScale, 1});
        bar->SetPosition(Camera::Main()->Object()->Position().XY());
        for (const Ref<Label>& label : bar->GetComponentsInChildren<Label>())
            if (const auto found = words.find(label->Object()->Name()); found != words.end())
                label->SetText(found->second);
        Play("wait 0.3");
        int seen = 0;
        for (const Ref<Label>& label : bar->GetComponentsInChildren<Label>()) {
            if (!label->IsVisible() || Text::Trim(label->GetText()).empty())
                continue;
            ++seen;
            EXPECT_GE(PrintedLetterHeight(label), signLetters * 0.99f)
                << label->Object()->Path() << " (" << label->GetText() << ")";
        }
        EXPECT_GT(seen, 0);
        DestroyImmediate(bar);
    }
}

// The shop's chests say what they hold in letters that read in the smallest window, in the languages whose texts run
// longest, wrapping rather than shrinking.
TEST_F(Gallery, TheShopsChestDescriptionsReadInTheSmallestWindow) {
    Play("skip-tutorial\n wait 2");
    for (const char* language : {"de", "ru", "en"}) {
        SCOPED_TRACE(language);
        LanguageManager::SetCurrentLangaugeCode(language);
        Screen::SetSize(1280, 720);
        ui->ShowUI(ModalDialogDefinition::Create("Kivo/UIPanel_UberShop"));
        Play("wait 1.2\n press TabChests\n wait 1.5");
        Screen::SetSize(GameWindow::kSmallestWidth, GameWindow::kSmallestHeight);
        Play("wait 0.3");
        int seen = 0;
        for (const Ref<Label>& label : ui->Stack().front()->Object()->GetComponentsInChildren<Label>()) {
            if (label->Object()->Name() != "Description" || !PrintedScreenRect(label))
                continue;
            ++seen;
            EXPECT_GE(PrintedLetterHeight(label), SmallestReadableLetters(label->GetText()))
                << label->GetText() << ", " << Sizes(label);
        }
        EXPECT_GT(seen, 1);
        ui->CloseAllUI(false, false);
        Play("wait 0.5");
    }
    Screen::SetSize(1280, 720);
}

// Letters drawn smaller than an alphabet's smallest readable size are named, and Chinese, Japanese and Korean ones
// somewhat larger still, whose strokes lie closer together.
TEST_F(Gallery, ATextDrawnTooSmallToReadIsNamed) {
    const UiNode stage = UiNode(ui->popupRootTran).Layer("Stage");
    const float unitsPerPixel = UiRoot::kHeight / static_cast<float>(Screen::Height());
    const struct {
        const char* text;
        float pixels;
        bool readable;
    } cases[] = {
        {"Sent to your camp", 9.5f, true},     {"Sent to your camp", 8.5f, false},
        {"キャンプへ送りました", 10.5f, true}, {"キャンプへ送りました", 9.5f, false},
        {"캠프로 보냈어요", 9.5f, false},      {"已送往营地", 9.5f, false},
    };
    for (const auto& [text, pixels, readable] : cases) {
        SCOPED_TRACE(Format("{0} at {1} pixels", std::string(text), pixels));
        const Ref<Label> label = stage.Label("Note", text).FontSize(pixels * unitsPerPixel);
        Play("wait 0.1");
        if (readable)
            ExpectReadable(label);
        else
            EXPECT_NONFATAL_FAILURE(ExpectReadable(label), "drawn too small to read");
        DestroyImmediate(label->Object());
    }
    Destroy(stage.Object());
}
