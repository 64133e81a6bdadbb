/*
 * Drives a running game through text commands given to Play and then checks what the economy did
 * to balances, stock, lands, chests and saves. A command script presses buttons and lets game time
 * pass, while direct calls into the shop's classes set up a state or take a path that no button
 * reaches. How the store or an ad answers is set by an "sdk" command, which has to come ahead of
 * the press or purchase it is meant for. Much of the state sits in statics and singletons, so a
 * test that swaps a catalogue or a star count puts the old value back before its last checks.
 * Tests about saving listen to SaveSet::OnWriting and look inside the files of each write.
 */
#include "GameState.h"
#include "game/app/Game.h"
#include "game/core/config/ConfigService.h"
#include "game/core/config/Consts.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/module/Context.h"
#include "game/core/services/GameStatsService.h"
#include "game/core/services/MDConsts.h"
#include "game/core/services/ZoServices.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/premium/panels/Component_Kivo_PremiumLand.h"
#include "game/economy/premium/panels/TimedOfferPanels.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/shop/panels/Component_Kivo_LootInfoButton.h"
#include "game/goals/quest/DailyQuest.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/LevelDataManager.h"
#include "game/level/panels/Component_Kivo_LevelLootWorldButton.h"
#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/mail/MailDocuments.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

class Economy : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so this runs ahead of each test body and none
    // of them has to skip the tutorial itself.
    Economy() { Play("skip-tutorial"); }
};

} // namespace

TEST_F(Economy, EnergyRegeneratesWhileAwayAndIsRefilledForGemsOrAnAd) {
    CurrencyCheats::Set(CurrencyID::Energy, 1);
    // Two whole intervals away bring two energy, so 1 becomes 3. The 5 extra seconds put the
    // return clearly past the second interval instead of right on its edge.
    Play(Concat("wait 2\n away ", 2 * Currencies::EnergyInterval() + 5, "\n wait 2"));
    EXPECT_EQ(Currencies::Energy(), 3);

    Currencies::ShowNotEnoughEnergyDialog();
    // One finished ad is worth one energy, 3 to 4. The ad's outcome is chosen before ADBtn is
    // pressed, because the press is what starts the ad.
    Play("sdk ad finish\n wait 1\n press ADBtn\n wait 1\n press OKBtn\n   wait 3");
    EXPECT_EQ(Currencies::Energy(), 4);

    // Both numbers are read after the ad and before Confirm: the ad has changed what is left to
    // refill, and the payment will change the balance.
    const int gemsLeft = Currencies::Premium() - Currencies::CostToRefillEnergy();
    Play("wait 1\n press Confirm\n wait 1");
    EXPECT_TRUE(Currencies::IsFull(CurrencyID::Energy));
    EXPECT_EQ(Currencies::Premium(), gemsLeft);
}

// An offer that stays open after its ad, the level asking for more, asks and checks what is left to refill.
TEST_F(Economy, AfterItsAdAnEnergyOfferAsksThePriceOfWhatIsLeft) {
    CurrencyCheats::Set(CurrencyID::Energy, 0);
    // Asking for 2 while an ad gives 1 leaves the request unmet, which is what keeps the offer
    // open for the second half of the test.
    Currencies::ShowNotEnoughEnergyDialog(2);
    Play("sdk ad finish\n wait 1\n press ADBtn\n wait 1\n press OKBtn\n wait 3");
    ASSERT_EQ(Currencies::Energy(), 1);
    // The balance is set to the exact price at one energy. A dearer price kept from zero energy
    // could not be paid, and a cheaper one would leave gems over, so a full refill with 0 left
    // fits just the right price.
    CurrencyCheats::Set(CurrencyID::Premium, Currencies::CostToRefillEnergy());
    Play("wait 1\n press Confirm\n wait 1");
    EXPECT_TRUE(Currencies::IsFull(CurrencyID::Energy));
    EXPECT_EQ(Currencies::Premium(), 0);
}

TEST_F(Economy, TheDailyOfferSellsOutAndThenGivesItsMysteryGift) {
    using Shop = Component_Kivo_TimedShopMenu;
    // The offer shows only in a camp strong enough for it.
    Play("fill Dragon_Grass_3_Root 6\n wait 1");
    // The quest is switched on by hand below, so this makes sure that the camp's power really
    // reaches the opening limit and the offer is not shown by the switch alone.
    ASSERT_GE(DrawnObject::TotalDragonPower, DailyQuestManager::k_powerToOpen);
    Game::Instance()->DailyQuestManager->quest->isEnabled = true;
    Shop::GenerateItemsForSmartTimedShop();
    // The list is taken by value, so the checks further down go on reading the entries generated
    // here after the load from the save has run.
    const auto offer = Shop::smartTimedShopIds;
    ASSERT_EQ(offer.size(), 4);

    CurrencyCheats::Set(CurrencyID::Emblems, 0);
    CurrencyCheats::Set(CurrencyID::Stone, 0);
    Currencies::UpdateShopPips();
    // With no emblems and no stone, one of the four offers still counts as affordable. It is not
    // the first, as the press on Offer1 leaves its stock untouched.
    EXPECT_EQ(Shop::TimedShopCanAffordCount, 1);
    Play("wait 1\n  press TimedShopStrip/Offer1/Price/Buy");
    EXPECT_EQ(offer[0]->Remaining(), offer[0]->SaleLimit);

    CurrencyCheats::Set(CurrencyID::Emblems, 999);
    CurrencyCheats::Set(CurrencyID::Stone, 999);
    Play("press TimedShopStrip/Offer1/Price/Buy\n press UberShopButton\n wait 1\n press TabDaily");
    // The stock is checked after a load from the save, so the sale has to survive it: one unit
    // sold leaves SaleLimit - 1.
    Shop::LoadItemsForSmartTimedShopFromSave();
    EXPECT_EQ(offer[0]->Remaining(), offer[0]->SaleLimit - 1);
    // Slots count from 0 and buttons from 1, so slot 2 is Offer3, the one whose purchase also asks
    // for a Confirm.
    for (int slot = 0; slot < 4; ++slot) {
        // The number of presses is fixed when the loop starts. A press that sells nothing
        // therefore ends as a stock above 0 in the check below, not as a loop without end.
        for (int left = offer[slot]->Remaining(); left > 0; --left)
            Play(Concat("wait 1\n press Offer", slot + 1, slot == 2 ? "\n wait 1\n press Confirm\n wait 1" : ""));
        EXPECT_EQ(offer[slot]->Remaining(), 0);
    }
}

TEST_F(Economy, ALifetimeCardGivesItsGemsOnceADay) {
    const auto cards = PremiumShopSystem::Instance();
    // Before the card is bought there is nothing to give, so the call has to refuse.
    EXPECT_FALSE(cards->TryGiveTodayGemsReward("lt_card_1"));
    Play("sdk payment buy\n press PremiumButton\n wait 1\n press Cards\n press lt_card_1/Foot/Buy\n wait 1\n press "
         "Main\n wait 2");
    EXPECT_TRUE(cards->TryGiveTodayGemsReward("lt_card_1"));
    EXPECT_FALSE(cards->TryGiveTodayGemsReward("lt_card_1"));
    // 86400 seconds are one full day, which makes the next gift due whatever the hour of the first
    // one.
    Play("away 86400\n wait 1");
    EXPECT_TRUE(cards->TryGiveTodayGemsReward("lt_card_1"));
    // The total is checked to the gem, so a refused call that paid out all the same would show
    // here.
    EXPECT_EQ(Currencies::Premium(), 116);
}

// A premium land that is bought is unlocked as it is delivered, and so is the one that a mail gives, once: a second
// mail of it reports nothing.
TEST_F(Economy, ABoughtOrMailedPremiumLandIsUnlockedOnce) {
    // Each call parses a new mail with the same id, so the second gift meets a fresh Mail_Reward
    // and has to be held back by what the game knows of the land. The name is pasted into the JSON
    // as it is and must need no escaping.
    const auto mail = [](const std::string& gift) {
        Mail_Reward::FromJson(
            Json::Parse(R"({"type":"system","id":79,"record_time":"1735689600000","gift":[{"name":")" + gift +
                        R"(","num":1,"target":""}]})"))
            ->ReceiveRewards();
    };
    // Counts an event by cutting the log at its marker: two reports make three pieces, and 3 - 1
    // is 2. The closing quote and comma belong to the marker, so "premium_land_4" would not also
    // count "premium_land_4_gems".
    const auto reported = [](const std::string& event) {
        const std::string log = Files::Read(Application::DataFolder() / "analytics.log").value_or("");
        return Lists::Count(Text::Split(log, "[\"" + event + "\",")) - 1;
    };
    struct Case {
        int land;
        std::function<void()> get;
        // Empty for a case that is delivered once and whose report is not counted.
        std::string report;
    };
    // Land 2 goes straight through PurchaseDelivery without a store order. The report's name need
    // not be the gift's: the mail for land 4 is logged with "_gems" at its end.
    const std::vector<Case> cases = {
        {2, [] { PurchaseDelivery(PremiumCurrencyPackDefinition::GetPremiumLandDefinition(2)).Run(); }, ""},
        {4, [&] { mail("premium_land_4"); }, "premium_land_4_gems"},
        {5, [&] { mail("premium_land_5"); }, "premium_land_5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.land);
        ASSERT_FALSE(ShopSaveManager::PremiumLandFlag(test.land));
        test.get();
        Play("wait 1");
        EXPECT_TRUE(ShopSaveManager::PremiumLandFlag(test.land));
        if (test.report.empty())
            continue;
        test.get();
        Play("wait 1");
        EXPECT_EQ(reported(test.report), 1);
    }
}

// The ways in that the HUD and the panels keep by their names do what the shop's rules do. The area's completion of a
// bought land lifts its fog and marks nothing; the land panel's gift of land 4 or 5 marks it, lifts its fog and saves
// the mark, once; the timed bundle's award gives what the bundle holds, and nothing for no bundle.
TEST_F(Economy, TheLandAndBundleWaysInDoWhatTheRulesDo) {
    using Completion = void (InLevel_UIEventHandler::*)();
    using Fog = Ref<Component_FogArea> (FogMap::*)() const;
    // Asks the board's map anew at each call. An area that is gone comes back as an empty Ref,
    // which reads as false.
    const auto fogged = [](Fog fog) { return bool(((*Board::Instance()->m_fogMap).*fog)()); };
    const auto reported = [](const std::string& event) {
        const std::string log = Files::Read(Application::DataFolder() / "analytics.log").value_or("");
        return Lists::Count(Text::Split(log, "[\"" + event + "\",")) - 1;
    };
    struct Land {
        int land;
        Fog fog;
        Completion complete;
    };
    // Rows must stay in the order of their land numbers, since the gifts below find theirs with
    // lands.at(land - 1).
    const std::array<Land, 5> lands{{
        {1, &FogMap::GetPremiumFogArea, &InLevel_UIEventHandler::CompletePremiumLandPurchase},
        {2, &FogMap::GetPremiumFogArea2, &InLevel_UIEventHandler::CompletePremiumLandPurchase2},
        {3, &FogMap::GetPremiumFogArea3, &InLevel_UIEventHandler::CompletePremiumLandPurchase3},
        {4, &FogMap::GetPremiumFogArea4, &InLevel_UIEventHandler::CompletePremiumLandPurchase4},
        {5, &FogMap::GetPremiumFogArea5, &InLevel_UIEventHandler::CompletePremiumLandPurchase5},
    }};
    Play("wait 3");
    const auto area = InLevel_UIEventHandler::Instance();
    ASSERT_TRUE(area);
    // Lands 4 and 5 are left out here because the gift loop needs them still under fog when it
    // starts.
    for (const Land& land : std::span(lands).first(3)) {
        SCOPED_TRACE(land.land);
        ASSERT_TRUE(fogged(land.fog));
        ((*area).*land.complete)();
        Play("wait 12");
        EXPECT_FALSE(fogged(land.fog));
        EXPECT_FALSE(ShopSaveManager::PremiumLandFlag(land.land));
    }

    struct Gift {
        int land;
        void (*give)();
        const char* report;
    };
    const std::array<Gift, 2> gifts{{
        {4, &Component_Kivo_PremiumLand::TryConfirmPurchasePremiumLand4, "premium_land_4_gems"},
        {5, &Component_Kivo_PremiumLand::TryConfirmPurchasePremiumLand5, "premium_land_5"},
    }};
    for (const auto& [land, give, report] : gifts) {
        SCOPED_TRACE(land);
        ASSERT_TRUE(fogged(lands.at(land - 1).fog));
        int writes = 0;
        Tracked listener;
        // Adds 1 for each write whose player record already holds this land's mark. A write
        // without that record or without shop data adds 0, as the && chain stops before it reads
        // them.
        SaveSet::OnWriting.Add(&listener, [&](const SaveFiles& files) {
            const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>();
            writes += player && player->m_shopSaveData &&
                      (land == 4 ? player->m_shopSaveData->DidPurchasePremiumLand4
                                 : player->m_shopSaveData->DidPurchasePremiumLand5);
        });
        give();
        Play("wait 12");
        // The listener refers to this round's counter and land, so it has to go before the round
        // ends. Removing it ahead of the second gift also keeps that gift's writes out of the
        // count.
        SaveSet::OnWriting.RemoveAll(&listener);
        // The land is already marked by now, so this repeat must leave the report count at 1.
        give();
        Play("wait 1");
        EXPECT_TRUE(ShopSaveManager::PremiumLandFlag(land));
        EXPECT_FALSE(fogged(lands.at(land - 1).fog));
        EXPECT_GE(writes, 1) << "no write holds the land's mark";
        EXPECT_EQ(reported(report), 1);
    }

    // Both awards are checked in one sum: the bundle brings the 100 and the null bundle has to add
    // 0.
    const int gems = Currencies::Premium();
    Modal_TimedBundle::AwardBundleContents(ZoServices::GetBundleService()->GetBundle("starter_pack_bundle"));
    Modal_TimedBundle::AwardBundleContents(nullptr);
    Play("wait 2");
    EXPECT_EQ(Currencies::Premium(), gems + 100);
}

// A premium land's mark is written with the rest of what gives it, never ahead of it: a kill between two writes would
// otherwise leave the land marked in the saves and its purchase uncounted, or the mail that gave it still to claim.
// Each case writes through the path that the game takes: the store's order, a mail that delivers the order again and a
// mail that gives the land.
TEST_F(Economy, APremiumLandIsMarkedInTheWriteThatHoldsTheRestOfItsDelivery) {
    // Lands count from 1 and the array from 0, hence land - 1; at() throws for a land outside 1 to
    // 5. A set without the player's record or its shop data counts as unmarked.
    const auto marked = [](const SaveFiles& files, int land) {
        const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>();
        if (!player || !player->m_shopSaveData)
            return false;
        const SaveData_Shop& shop = *player->m_shopSaveData;
        return std::array{shop.DidPurchasePremiumLand, shop.DidPurchasePremiumLand2, shop.DidPurchasePremiumLand3,
                          shop.DidPurchasePremiumLand4, shop.DidPurchasePremiumLand5}
            .at(land - 1);
    };
    const auto purchases = [](const SaveFiles& files) {
        const auto metrics = files.Get(ZoSaveLoad::METRICS).As<SaveData_InnerMetrics>();
        // A missing record gives -1, so a write that marks the land but lacks the metrics cannot
        // match an earlier count of 0 or more plus 1.
        return metrics ? metrics->NumPurchasesMade : -1;
    };
    const auto gems = [](const SaveFiles& files) {
        const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>();
        return player ? player->m_premium : -1;
    };
    // The mail is sent as a bare JSON number but looked up by the same digits as text. The single
    // quotes hold the JSON together as one argument, since its title has a space. A failed
    // ASSERT_TRUE leaves this lambda alone; the test itself runs on to its later checks.
    const auto claim = [this](const std::string& id, const std::string& gifts) {
        Play("sdk mail '{\"id\":" + id + ",\"title\":\"A gift\",\"content\":\"Hello\",\"gift\":" + gifts +
             "}'\n wait 3");
        const Shared<Mail_Reward>* mail = Mail_User::Instance()->mails.Find(id);
        ASSERT_TRUE(mail);
        Mail_User::Instance()->MailReceived(*mail);
    };
    // What the saves held before: the records of the set may be the live ones, so the counts are taken as numbers.
    struct Counts {
        int purchases;
        int gems;
    };
    struct Case {
        const char* name;
        int land;
        std::function<void()> give;
        // Whether a write holds the rest of what gives the land, against the counts before the land was given.
        std::function<bool(const Counts& before, const SaveFiles& written)> rest;
    };
    const auto counted = [&](const Counts& before, const SaveFiles& written) {
        return purchases(written) == before.purchases + 1;
    };
    const std::vector<Case> cases = {
        {"the store's order", 2,
         [this] {
             Play("sdk payment buy");
             Billing::TryMakePurchase(PremiumCurrencyPackDefinition::GetPremiumLandDefinition(2));
         },
         counted},
        {"a mail that delivers the order again", 3,
         [&] {
             // In a "retrybilling" gift the num field carries the PayID of the product to deliver
             // again, not an amount.
             claim("7100",
                   Concat(R"([{"name":"retrybilling","num":)",
                          PremiumCurrencyPackDefinition::GetPremiumLandDefinition(3)->PayID, R"(,"target":""}])"));
         },
         counted},
        {"a mail that gives the land", 4,
         [&] {
             // The 3 gems travel in the same mail as a witness: if the saves held 50 before, the
             // write that marks the land must hold 53.
             claim("7101", R"([{"name":"premium_land_4","num":1,"target":""},{"name":"gems","num":3,"target":""}])");
         },
         [&](const Counts& before, const SaveFiles& written) { return gems(written) == before.gems + 3; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Play("wait 3");
        // Writing everything out first gives counts that are up to date. A change still unsaved
        // would otherwise land in the first marked write and upset the exact + 1 or + 3.
        ASSERT_TRUE(SaveSet::SaveNow());
        const SaveFiles peeked = SaveSet::Peek();
        ASSERT_FALSE(marked(peeked, test.land));
        const Counts before{purchases(peeked), gems(peeked)};
        std::vector<SaveFiles> writes;
        Tracked listener;
        SaveSet::OnWriting.Add(&listener, [&](const SaveFiles& files) { writes.push_back(files); });
        test.give();
        Play("wait 3");
        SaveSet::OnWriting.RemoveAll(&listener);
        EXPECT_TRUE(ShopSaveManager::PremiumLandFlag(test.land));
        // It has to be the first write with the mark. A later one could have caught up with the
        // rest and would hide a moment when the mark stood alone.
        const auto first =
            std::ranges::find_if(writes, [&](const SaveFiles& files) { return marked(files, test.land); });
        // Stops the test before an end iterator is read on the next line.
        ASSERT_NE(first, writes.end()) << "no write holds the land's mark";
        EXPECT_TRUE(test.rest(before, *first)) << "the land's mark is written ahead of the rest";
    }
}

// The open gem shop redraws its cards and its balance whenever the shop's rules say that the cards changed.
TEST_F(Economy, TheOpenGemShopRedrawsAsItsRulesChange) {
    Play("press PremiumButton\n wait 1");
    Ref<PopupUIBase> shop;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(Consts::UIPanel_PremiumShop, shop));
    Ref<Label> amount;
    // The label is found by the end of its path, so the panel's place in the scene does not
    // matter. If several match, the last one is kept.
    for (const Ref<Label>& label : shop->Object()->GetComponentsInChildren<Label>(true))
        if (label->Object()->Path().ends_with("Balance/Amount"))
            amount = label;
    ASSERT_TRUE(amount);
    // Emptied first, because a label that already showed the right balance would pass without any
    // redraw. No time passes before the check, so the redraw must happen within the call.
    amount->SetText("");
    PremiumShopSystem::Instance()->RefreshShowMainPanelTip();
    EXPECT_EQ(amount->GetText(), Format("{0:n0}", Currencies::Premium()));
}

// The open shop writes its tabs' badges again whenever the shop's rules have counted anew.
TEST_F(Economy, TheOpenShopsTabBadgesFollowItsRules) {
    Play("press UberShopButton\n wait 1");
    const Ref<PopupUIBase> shop = UIManager::Instance()->GetUIByPrefabName(Consts::UIPanel_UberShop);
    ASSERT_TRUE(shop);
    std::vector<Ref<Component_Kivo_ShopButton>> tabs;
    for (const Ref<Component_Kivo_ShopButton>& tab :
         shop->Object()->GetComponentsInChildren<Component_Kivo_ShopButton>(true))
        if (tab->Button_Pip && tab->Button_PipCount) {
            // A text that no count can produce, so any other text afterwards proves that the badge
            // was written again.
            tab->Button_PipCount->SetText("stale");
            tabs.push_back(tab);
        }
    // With no tabs found, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(tabs.empty());
    UberShopSystem::RefreshUberShop();
    for (const Ref<Component_Kivo_ShopButton>& tab : tabs)
        EXPECT_NE(tab->Button_PipCount->GetText(), "stale") << tab->Object()->Path();
}

// Rewards won away from home wait for the camp, which drops them once; the loot button's count of them, as a start
// that found them waiting sets it, goes as the camp drops them.
TEST_F(Economy, RewardsWonAwayFromHomeArriveOnceWhateverTheirTip) {
    using LootButton = Component_Kivo_LevelLootWorldButton;
    Play("enter Level_1_4");
    // The tip is full of separators, and the reward must still arrive as two of Key_2, as the
    // count of the orb's bundle shows at the end.
    UIGlobal::GiveReward_WithTip("Prize: 1;2,3", "Key_2", 2, EnumEconEarnType::BILLING);
    Play("wait 2");
    LootButton::CurrentLevelRewardCount = 1;
    Play("enter Level_Home\n wait 5");
    EXPECT_EQ(LootButton::CurrentLevelRewardCount, 0);
    // A second trip home would drop the reward again if it were still waiting. One orb after two
    // arrivals shows that it was handed over once.
    Play("enter Level_1_4\n enter Level_Home\n wait 5");
    const auto orbs = DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LootOrbs);
    ASSERT_EQ(orbs.size(), 1);
    EXPECT_EQ(orbs[0]->CustomLootBundle()->Count(), 2);
}

// The timed offer's bundle is delivered by the purchase's own rules, with no hand of a feature or a panel.
TEST_F(Economy, ABoughtTimedBundleIsDeliveredByThePurchasesRules) {
    // The definition is built by hand and no offer or panel is opened, so nothing but the delivery
    // itself can do the granting.
    PurchaseDelivery delivery(MakeShared<PremiumCurrencyPackDefinition>("baby_dragons_2", "9001", 4.99f));
    delivery.Run();
    EXPECT_TRUE(delivery.HasGranted());
}

TEST_F(Economy, ListedLootChancesAddUpToOne) {
    Component_Kivo_LootInfoButton::Lines lines;
    Component_Kivo_LootInfoButton::AddLootTable(Globals::TryGetLoot("Loot_Chest_2"), lines);
    float total = 0;
    // std::stof reads the number that a line starts with and ignores the text after it, so "12.5%
    // Coins" adds 12.5; a line that starts with no number would throw. The tolerance of 0.5 leaves
    // room for rounding in the printed lines.
    for (const std::string& line : lines)
        total += std::stof(line);
    EXPECT_GT(lines.size(), 2);
    EXPECT_NEAR(total, 100, 0.5f);
}

TEST_F(Economy, APremiumLandIsBoughtFromItsPanelAndLosesItsFog) {
    // The fog is measured by its effect, the free cells in the game's own description, which is
    // taken anew at each call.
    const auto countFreeCells = [&] { return DescribeGame(session)["free_cells"].Size(); };
    const auto before = countFreeCells();
    UIManager::Show(MakeShared<UIPanelData_PremiumLand>("premium_land", true));
    Play("sdk payment buy\n wait 1\n press Buy\n wait 15");
    EXPECT_TRUE(ShopSaveManager::DidPurchasePremiumLand);
    EXPECT_GT(countFreeCells(), before);
}

TEST_F(Economy, TheBuildCatalogueOffersTheFirstRowOfEachSaveIdThatThisBuildCarries) {
    auto& offered = Component_Kivo_BuildMenu::MenuItemDefinitions;
    // Takes the real catalogue out and leaves an empty one, so that the rows loaded below are the
    // test's own.
    const auto shipped = std::exchange(offered, {});
    const Json table = ConfigModel::ConfigInfo["catalog_build"];
    // Row a is settled by its second line: the first is tagged for an event alone, and the third
    // comes too late for the same Save ID. For b one "default" among several tags is enough, and
    // for c an empty tag counts like none. Row d has an increment without a category, which logs
    // an error but keeps the row. Row e names no prefab and is dropped.
    ConfigModel::ConfigInfo.Set(
        "catalog_build", Json::Array({
                             Json::Object({{"Save ID", "a"}, {"Prefab", "CoinStorage_1"}, {"Tag", "event"}}),
                             Json::Object({{"Save ID", "a"}, {"Prefab", "CoinStorage_2"}}),
                             Json::Object({{"Save ID", "a"}, {"Prefab", "CoinStorage_3"}, {"Tag", "default"}}),
                             Json::Object({{"Save ID", "b"}, {"Prefab", "CoinStorage_4"}, {"Tag", "event, default"}}),
                             Json::Object({{"Save ID", "c"}, {"Prefab", "StoneStorage_1"}, {"Tag", ""}}),
                             Json::Object({{"Save ID", "d"}, {"Prefab", "StoneStorage_2"}, {"Cost Increment", "5"}}),
                             Json::Object({{"Save ID", "e"}}),
                         }));
    BuildMenu_ItemDefinition::Init_LoadDefinitions();
    const auto prefabs = Lists::Select(offered, [](const auto& row) { return row->PrefabName(); });
    // Read from the last row, which is d when all goes well. The guard is there because back() on
    // an empty list is undefined.
    const auto category = offered.empty() ? CategoryID{} : offered.back()->CostIncrementCategory;
    // The catalogue and its table go back before the first check, so a failed check cannot leave
    // the test's rows to whatever runs next.
    offered = shipped;
    ConfigModel::ConfigInfo.Set("catalog_build", table);

    EXPECT_THAT(prefabs, testing::ElementsAre("CoinStorage_2", "CoinStorage_4", "StoneStorage_1", "StoneStorage_2"));
    EXPECT_EQ(category, CategoryID::NONE);
    Play("expect-error \"Expected build definition StoneStorage_2 to have a Cost Increment Category\"");
}

TEST_F(Economy, ABuildingCostsMoreForEachOfItsKindByTheFirstTierPiecesInIt) {
    const auto& rows = Component_Kivo_BuildMenu::MenuItemDefinitions;
    const auto storage = *std::ranges::find(rows, std::string("coin_storage_1"), &BuildMenu_ItemDefinition::SaveID);
    Play("clear");
    EXPECT_EQ(storage->GetCurrentCost(), storage->BaseCost);
    Play("fill CoinStorage_1 2\n fill CoinStorage_4 1");
    // A CoinStorage_4 counts as 27 first-tier pieces, 3 x 3 x 3 for its three steps up. With the
    // two CoinStorage_1 that makes 29 increments on top of the base cost.
    EXPECT_EQ(storage->GetCurrentCost(), storage->BaseCost + (1 + 1 + 27) * storage->CostIncrement);
}

TEST_F(Economy, TheMapOffersTheGemShopFromThirtyLevelStarsOn) {
    const int earned = std::exchange(LevelDataManager::TotalLevelStarsEarned, 29);
    Play("press Levels\n wait 1");
    // At 29 stars the shortcut cannot be pressed, and Play reports that by throwing Error.
    EXPECT_THROW(Play("press PremiumShortcut/Shortcut"), Error);
    LevelDataManager::TotalLevelStarsEarned = 30;
    // The map is closed and opened again so that it is built with the new total of 30, the first
    // that offers the shortcut.
    Play("press Close\n wait 1\n press Levels\n wait 1\n press PremiumShortcut/Shortcut\n wait 1");
    LevelDataManager::TotalLevelStarsEarned = earned;
    Play("expect /panels/1 Kivo/UIPanel_PremiumShop");
}

TEST_F(Economy, ASpeedUpIsChargedOnceAndFinishesTheBuilding) {
    Play("press UberShopButton\n wait 1\n press TabBuild\n press CoinStorage_1\n back\n wait 1");
    const auto site = Scenes::FindComponent<Component_Constructible>();
    site->Event_SpeedUpClicked();
    Play("wait 1\n press Confirm");
    // Confirms a second time by hand after the button has already done so, and then adds progress
    // to a site that is finished. Neither may charge again or build again: one storage and 99 gems
    // are expected.
    site->Event_SpeedUpConfirmed();
    site->AddProgress(1);
    Play("wait 1\n expect /counts/CoinStorage_1 1\n expect /balances/gems 99");
}

TEST_F(Economy, ATimedChestComesWithTheStarsAndOpensOnceItIsPaidFor) {
    Context::GetInstance()->PutData(MDConsts::SETTINGS__CONTEXT_KEY, MDConsts::AB_TEST_KEY__TIMED_BUNDLE_CHESTS_ENABLED,
                                    true);
    // The stars rise in two steps with a wait after each, so that each total is acted on by
    // itself. Both chests must then stand in the camp once.
    for (const int stars : {14, 24}) {
        ZoServices::GetGameStatsService()->Update(GameStatsService::kHomeTotalStars, stars);
        Play("wait 3");
    }
    Play("expect /counts/StarterPack_GoldChest 1\n expect /counts/TimedBundleChest_1 1\n sdk payment buy");
    // The first double tap leads to the Buy panel and leaves the chest closed. After the payment
    // three more double taps use it up, so none is left to count.
    Play("doubletap-each TimedBundleChest_1 1\n press Buy\n wait 2\n doubletap-each TimedBundleChest_1 3");
    Play("expect /counts/TimedBundleChest_1 0\n expect /balances/gems 180");
}
