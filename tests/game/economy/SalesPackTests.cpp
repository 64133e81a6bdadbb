#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/GiftPackOpenAndPopManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/SalesPackData.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/offers/panels/GeneralPackPanel.h"
#include "game/economy/offers/panels/UIPanel_SalesPackIntegration.h"
#include "game/economy/offers/panels/UI_SalesPackBtnComponent.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/purchase/BillingSystemBase.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

DateTimeOffset At(const char* text) {
    return DateTimeOffset::Parse(text);
}

struct WindowCase {
    const char* start;
    const char* end;
    int cycle;
    const char* now;
    bool shown;
    const char* windowStart; // where the window stands afterwards
    const char* next;        // nullptr for never
};

class SalesWindows : public testing::TestWithParam<WindowCase> {};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace

TEST_P(SalesWindows, MoveToTheCycleThatHoldsNow) {
    const WindowCase& c = GetParam();
    SalesPackData_Base pack(1, SalesPackType::Store, "", c.start, c.end, c.cycle, false);
    pack.RefreshWindow(At(c.now));
    EXPECT_EQ(pack.CanShow, c.shown);
    EXPECT_EQ(pack.StartDate, At(c.windowStart));
    EXPECT_EQ(pack.NextRefreshDate, c.next ? At(c.next) : DateTimeOffset::MaxValue());
}

INSTANTIATE_TEST_SUITE_P(Cases, SalesWindows,
                         testing::Values(
                             // Start equal to end never shows.
                             WindowCase{"2026-01-05 00:00:00Z", "2026-01-05 00:00:00Z", 7, "2026-01-05 00:00:00Z",
                                        false, "2026-01-05 00:00:00Z", nullptr},
                             // The start is inside the window, the end is not; a repeating window then moves on.
                             WindowCase{"2026-01-05 00:00:00Z", "2026-01-08 00:00:00Z", 7, "2026-01-05 00:00:00Z", true,
                                        "2026-01-05 00:00:00Z", "2026-01-08 00:00:00Z"},
                             WindowCase{"2026-01-05 00:00:00Z", "2026-01-08 00:00:00Z", 3, "2026-01-08 00:00:00Z", true,
                                        "2026-01-08 00:00:00Z", "2026-01-11 00:00:00Z"},
                             // Past and not repeating: gone for good.
                             WindowCase{"2026-01-05 00:00:00Z", "2026-01-08 00:00:00Z", 0, "2026-02-01 00:00:00Z",
                                        false, "2026-01-05 00:00:00Z", nullptr},
                             // Ahead: the stored window stays, the next change is its start.
                             WindowCase{"2027-01-05 00:00:00Z", "2027-01-08 00:00:00Z", 7, "2026-12-29 00:00:00Z",
                                        false, "2027-01-05 00:00:00Z", "2027-01-05 00:00:00Z"},
                             // Far in the past, a weekly window is found in the week of now, or the next one.
                             WindowCase{"2026-01-05 00:00:00Z", "2026-01-12 00:00:00Z", 7, "2026-12-29 09:00:00Z", true,
                                        "2026-12-28 00:00:00Z", "2027-01-04 00:00:00Z"},
                             WindowCase{"2026-01-05 00:00:00Z", "2026-01-06 00:00:00Z", 7, "2026-12-29 09:00:00Z",
                                        false, "2026-01-05 00:00:00Z", "2027-01-04 00:00:00Z"}));

TEST(SalesRecords, RoundTripAndReadWhatTheyCan) {
    SalesPack_SaveData record("sales_store_theme_2", At("2026-12-28 00:00:00+02:00"), 2,
                              std::vector{RewardPackItem("Mystery_Egg_1", 1)});
    const Json saved = record.GetSaveDict();
    EXPECT_EQ(saved["lastdate"].ToString(), "12/28/2026 12:00:00 AM +02:00");
    const auto back = SalesPack_SaveData::ToSaveData(saved);
    EXPECT_EQ(back->SalesID, "sales_store_theme_2");
    EXPECT_EQ(back->BoughtCount, 2);
    EXPECT_EQ(back->DataVersion, 1);
    EXPECT_EQ(back->LastStartDate, record.LastStartDate);
    EXPECT_THAT(*back->RewardPackItems, ElementsAre(RewardPackItem("Mystery_Egg_1", 1)));

    const auto partial = SalesPack_SaveData::ToSaveData(
        Json::Parse(R"({"id": "sales_one_gems_a", "bought": "x", "lastdate": "never", "rewards": ""})"));
    EXPECT_EQ(partial->BoughtCount, 0);
    EXPECT_EQ(partial->LastStartDate, DateTimeOffset::MinValue());
    ASSERT_TRUE(partial->RewardPackItems);
    EXPECT_THAT(*partial->RewardPackItems, IsEmpty());
    EXPECT_EQ(SalesPack_SaveData::ToSaveData(Json::Parse("[1]")), nullptr);
}

// A new cycle starts the count afresh and freezes the configured rewards; within a cycle the frozen ones win.
TEST(SalesRecords, CountAndRewardsBelongToTheirCycle) {
    const auto record = MakeShared<SalesPack_SaveData>("sales_one_gems_a", DateTimeOffset::MinValue(), 0,
                                                       std::vector{RewardPackItem("Energy_1", 1)});
    const auto item = SalesPackItem::ForGems(10, "", 1, {RewardPackItem("Energy_1", 2)}, record);
    SalesPackData_OnePack pack(1, "", "2026-01-05 00:00:00", "2026-01-12 00:00:00", 7, item);
    pack.RefreshDate();
    ASSERT_TRUE(pack.CanShow);
    EXPECT_TRUE(item->CanBuy());
    record->AddBoughtCount();
    EXPECT_FALSE(item->CanBuy());

    item->RewardPackItems = {RewardPackItem("Energy_1", 5)};
    pack.RefreshDate();
    EXPECT_FALSE(item->CanBuy());
    EXPECT_THAT(item->RewardPackItems, ElementsAre(RewardPackItem("Energy_1", 2)));

    record->LastStartDate = record->LastStartDate.AddDays(-7);
    item->RewardPackItems = {RewardPackItem("Energy_1", 5)};
    pack.RefreshDate();
    EXPECT_TRUE(item->CanBuy());
    EXPECT_THAT(*record->RewardPackItems, ElementsAre(RewardPackItem("Energy_1", 5)));
}

TEST(SalesItems, AGemItemIsListedForItsGemsAndAPaidOneForItsPayId) {
    const auto gems =
        SalesPackItem::ForGems(45, "", 0, {RewardPackItem("Energy_1", 1)},
                               MakeShared<SalesPack_SaveData>("sales_store_t_1", DateTimeOffset(), 9, std::nullopt));
    EXPECT_TRUE(gems->CanBuy());
    EXPECT_EQ(gems->PackDefinition()->VantelID, "0");
    EXPECT_EQ(gems->PackDefinition()->NumberOfGems, 45);
    EXPECT_EQ(gems->PackDefinition(), gems->PackDefinition());
    const auto paid = SalesPackItem::Paid(302, 1.99f, "", 2, {}, nullptr);
    EXPECT_FALSE(paid->CanBuy());
    EXPECT_EQ(paid->PackDefinition(), nullptr);
}

namespace {

class SalesConfig : public GameTest {
protected:
    void Remote(const std::string& key, const std::string& value) {
        Play(Concat("sdk remote ", key, " \"", Text::Replace(value, "\"", "\\\""), "\""));
    }
};

} // namespace

// A key that breaks keeps what was read from it before, and the other keys are read as usual.
TEST_F(SalesConfig, AFaultInOneKeyLeavesTheOthers) {
    Remote("sales_pack_increment", R"({"a": {"items": {"x": {"rewards": "gems,5"}, "y": {"rewards": "gems"}}}})");
    Remote("sales_pack_monthcard", R"({"m": {"pay1": {"payId": 310}}, "n": {"pay1": {"payId": 311}}})");
    Remote(
        "sales_pack_list_iap",
        R"({"v": {"items": [{"payID": 302, "items": "gems,1"}, {"payID": 303}, {"payID": 304, "items": "gems,2"}]}})");
    Remote("sales_store_gems", "{broken");
    Play("wait 0.5");
    const auto sales = SalesPackSystem::Instance();
    sales->CreateSalesPacks({});
    EXPECT_TRUE(sales->InitSuccess);
    EXPECT_TRUE(sales->AllSalesBuyPackDict.ContainsKey("sales_increment_x"));
    EXPECT_FALSE(sales->AllSalesBuyPackDict.ContainsKey("sales_increment_y"));
    EXPECT_TRUE(sales->AllSalesBuyPackDict.ContainsKey("sales_monthcard_pay1"));
    EXPECT_TRUE(sales->AllSalesBuyPackDict.ContainsKey("sales_list_v_1"));
    EXPECT_FALSE(sales->AllSalesBuyPackDict.ContainsKey("sales_list_v_2"));
    EXPECT_TRUE(sales->AllSalesBuyPackDict.ContainsKey("sales_list_v_3"));
    const auto kinds = Lists::Select(sales->AllSalesPackList, [](const auto& pack) { return pack->PackType; });
    // The increment sale failed before it was built; the second month card collided on its sales id.
    EXPECT_THAT(kinds, testing::Contains(SalesPackType::Monthcard).Times(1));
    EXPECT_THAT(kinds, testing::Contains(SalesPackType::Increment).Times(0));
    EXPECT_THAT(kinds, testing::Contains(SalesPackType::PackList).Times(1));
    EXPECT_THAT(kinds, testing::Contains(SalesPackType::Store).Times(0));
}

TEST_F(SalesConfig, ABrokenSaveLosesEveryCountButNotTheSales) {
    CampKeys::SetString("sales_pack_save", R"({"a": {"id": "x", "bought": 1}, "b": {"id": "x", "bought": 2}})");
    EXPECT_THAT(SalesPackSystem::Instance()->LoadData(), IsEmpty());
    CampKeys::SetString("sales_pack_save", R"({"a": {"id": "x", "bought": 1}, "b": {"bought": 2}})");
    EXPECT_EQ(SalesPackSystem::Instance()->LoadData().size(), 1u);
}

// Each slot is first registered and passed over, then sold to its limit, and the sold-out one answers none once.
TEST(ProgressiveOffer, MovesOnSlotBySlot) {
    OfferPackManager::offerLimitDic = {};
    OfferPackDefinition::LoadProgressivePack(
        R"({"onceoffer": {"theme": "default", "package": {"A": {"limit": "1"}, "B": {"limit": "2"}}}})");
    OfferPackManager offers;
    const auto current = [&] {
        const auto offer = offers.GetCurentOfferPack();
        return offer ? offer->id : std::string("none");
    };
    std::vector<std::string> seen{current(), current()};
    offers.PaySuccessProgressive("A");
    seen.push_back(current());
    seen.push_back(current());
    offers.PaySuccessProgressive("B");
    offers.PaySuccessProgressive("B");
    seen.push_back(current());
    seen.push_back(current());
    EXPECT_THAT(seen, ElementsAre("none", "A", "none", "B", "none", "none"));
}

TEST(GiftPackRules, WeeklyWinsOverDailyAndOtherKindsStayClosed) {
    const auto pack = [](const std::string& salesId) {
        return MakeShared<SalesPackData_OnePack>(
            1, "", "", "", 0,
            SalesPackItem::ForGems(1, "", 1, {},
                                   MakeShared<SalesPack_SaveData>(salesId, DateTimeOffset(), 0, std::nullopt)));
    };
    EXPECT_TRUE(GiftPackOpenAndPopManager::IsSalesGiftOpen(pack("sales_one_iap_weeklygift_dailygift")));
    EXPECT_FALSE(GiftPackOpenAndPopManager::IsSalesGiftOpen(pack("sales_one_gems_dailygift")));
    EXPECT_TRUE(GiftPackOpenAndPopManager::IsSalesGiftOpen(pack("sales_one_gems_welcome")));
    EXPECT_FALSE(GiftPackOpenAndPopManager::IsSalesGiftOpen(
        MakeShared<SalesPackData_Store>(1, "", "", "", 0, std::vector<Shared<SalesPackItem>>{})));
}

namespace {

// The points badge over a month card's button.
bool BadgeShown(const UIPanel_SalesPackMonthCardSlot& card) {
    const auto badge = card.button->Object()->GetComponentInChildren<UI_CumulativePoint>(true);
    return badge && badge->Object()->IsActiveInHierarchy();
}

} // namespace

// The monthly card's button shows the points its purchase earns while it sells the card, and none once the card is
// owned and the button collects the day's gems.
TEST_F(GameTest, TheMonthCardsPointsGoOnceTheCardIsOwned) {
    Play("skip-tutorial\nunfog\nfill Dragon_Grass_3_Root 4\nwait 2\npress TipNext\nwait 1\n"
         // The first week's tasks open after the camp's two tips.
         "press TipNext\nwait 2\npress UIPanel_SevenDayTask/Container/Sheet/Close\nwait 1\n"
         "open Kivo/UIPanel_SalesPackIntegration\nwait 1\npress \"Monthly Card\"\nwait 1");
    Ref<UIPanel_SalesPackIntegration> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, panel));
    const auto& card = *panel->uIPanel_MonthCard->MonthCard_30days;
    ASSERT_TRUE(CumulativePaymentManager::Instance()->IsOpen());
    EXPECT_TRUE(BadgeShown(card));
    Play("sdk payment buy\npress Card30Days/Buy\nwait 3\nback\nwait 1");
    ASSERT_TRUE(DailyPass::Instance());
    EXPECT_FALSE(BadgeShown(card));
    Play("press Card30Days/Buy\nwait 2\nback\nwait 1\nexpect /gifts/month_card/collected 1");
    EXPECT_FALSE(BadgeShown(card));
}

// Each pack of the value-pack list gets a row with its rewards, its discount and the store's price once the store
// answers; each item of the theme store a cell with its object's name, its discount tip only when it has one, and
// what is left of it.
TEST_F(GameTest, TheSalesPagesGiveEachItemItsOwnWidget) {
    Play("skip-tutorial\nunfog\nfill Dragon_Grass_3_Root 4\nwait 2\npress TipNext\nwait 1\n"
         "press TipNext\nwait 2\npress UIPanel_SevenDayTask/Container/Sheet/Close\nwait 1\n"
         "open Kivo/UIPanel_SalesPackIntegration\nwait 1\npress \"Value Packs\"\nwait 2");
    Ref<UIPanel_SalesPackIntegration> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, panel));
    const auto& rows = panel->uIPanel_SuperValuePack->superValuePackItemGoList;
    const auto& packs = panel->uIPanel_SuperValuePack->salesPack->PackItems;
    ASSERT_EQ(rows.size(), packs.size());
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        EXPECT_EQ(row.salesPackItem, packs[i]);
        EXPECT_EQ(row.priceLabel->GetText(), BillingSystemBase::SearchPriceInfo(packs[i]->PayID).Price);
        EXPECT_NE(row.priceLabel->GetText(), "???");
        EXPECT_EQ(row.discountValue->GetText(), packs[i]->Discount);
        EXPECT_FALSE(Text::Contains(row.discountKey->GetText(), "！"));
        const auto shown = std::ranges::count_if(std::array{row.item1, row.item2, row.item3, row.item4, row.item5},
                                                 [](const auto& slot) { return slot->Object()->IsActiveSelf(); });
        EXPECT_EQ(shown, std::min<int>(5, Lists::Count(packs[i]->RewardPackItems)));
    }

    Play("press \"Theme Store\"\nwait 1");
    const auto& cells = panel->uIPanel_ThemeStore->themeStoreItemGoList;
    const auto& items = panel->uIPanel_ThemeStore->salesPack->StoreItems;
    ASSERT_EQ(cells.size(), items.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = *cells[i];
        EXPECT_NE(cell.nameLabel->GetText(), "???");
        EXPECT_EQ(cell.tipBackground->IsActiveSelf(), items[i]->ShowDiscount());
        EXPECT_EQ(cell.remainingLabel->GetText(),
                  Format(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), items[i]->Remaining()));
        EXPECT_EQ(cell.priceButton->amount->GetText(), ToText(items[i]->GemsCount));
    }
}

namespace {

constexpr const char* kOpenSalesPanel =
    "skip-tutorial\nunfog\nfill Dragon_Grass_3_Root 4\nwait 2\npress TipNext\nwait 1\n"
    "press TipNext\nwait 2\npress UIPanel_SevenDayTask/Container/Sheet/Close\nwait 1\n"
    "open Kivo/UIPanel_SalesPackIntegration\nwait 1\n";

Ref<UIPanel_SalesPackIntegration> SalesPanel() {
    Ref<UIPanel_SalesPackIntegration> panel;
    UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, panel);
    return panel;
}

bool CurrenciesInFront() {
    const auto hud = CommonUISystem::MainPanel();
    EXPECT_EQ(hud->go_bar_Coins_Popuse->IsActiveSelf(), hud->go_bar_Premium_Popuse->IsActiveSelf());
    return hud->go_bar_Coins_Popuse->IsActiveSelf() && hud->go_bar_Premium_Popuse->IsActiveSelf();
}

} // namespace

// The theme store sells for gems, so the HUD's coins and gems stand in front of the panel exactly while it shows,
// also when a panel over it closes, and go behind with the panel.
TEST_F(GameTest, TheHudsCurrenciesStandInFrontOfTheThemeStoreOnly) {
    Play(std::string(kOpenSalesPanel) + "press \"Value Packs\"\nwait 1");
    ASSERT_TRUE(SalesPanel());
    EXPECT_FALSE(CurrenciesInFront());
    Play("press \"Theme Store\"\nwait 1");
    EXPECT_TRUE(CurrenciesInFront());
    SalesPanel()->OnRefresh();
    EXPECT_TRUE(CurrenciesInFront());
    Play("press \"Monthly Card\"\nwait 1");
    EXPECT_FALSE(CurrenciesInFront());
    Play("press \"Theme Store\"\nwait 1\nback\nwait 1");
    EXPECT_FALSE(SalesPanel());
    EXPECT_FALSE(CurrenciesInFront());
}

// Collecting the month card's gems builds the tabs anew, so the month card tab's pip goes with what was waiting.
TEST_F(GameTest, CollectingTheMonthCardsGemsPutsOutItsTabsPip) {
    Play(std::string(kOpenSalesPanel) + "press \"Monthly Card\"\nwait 1\nsdk payment buy\npress Card30Days/Buy\n"
                                        "wait 3\nback\nwait 1");
    ASSERT_TRUE(DailyPass::Instance());
    const auto tab = [] {
        for (const auto& item : SalesPanel()->switchButtonItems)
            if (item->isMonthCard)
                return item;
        return Ref<UI_SalesPackSwitchButton_Item>();
    };
    ASSERT_TRUE(tab());
    SalesPanel()->ResetAllInfo(true);
    EXPECT_TRUE(tab()->pip->IsActiveSelf());
    Play("press Card30Days/Buy\nwait 2\nback\nwait 1\nexpect /gifts/month_card/collected 1");
    ASSERT_TRUE(tab());
    EXPECT_FALSE(tab()->pip->IsActiveSelf());
}

// With fewer than two lifetime cards in the shop the page leaves them waiting for their data, and the page does not
// count as seen; with the shop's cards the first two by save id fill them.
TEST_F(GameTest, TheLifetimeCardsWaitUnlessTheShopHasTwo) {
    const auto products = PremiumCurrencyPackDefinition::Definitions;
    struct Restore {
        decltype(products)& kept;
        ~Restore() { PremiumCurrencyPackDefinition::Definitions = kept; }
    } restore{products};
    const auto lifetime = PremiumShopSystem::PermanentCardDefList();
    ASSERT_GE(lifetime.size(), 2u);
    std::erase_if(PremiumCurrencyPackDefinition::Definitions,
                  [&](const auto& product) { return product->IsPernamentPack() && product != lifetime.back(); });
    Play(std::string(kOpenSalesPanel) + "press \"Monthly Card\"\nwait 1");
    const auto panel = SalesPanel();
    ASSERT_TRUE(panel);
    const auto& page = *panel->uIPanel_MonthCard;
    for (const auto& card : {page.MonthCard_forever_1, page.MonthCard_forever_2}) {
        EXPECT_TRUE(card->isNeedCardData);
        EXPECT_TRUE(card->loading->IsActiveSelf());
        EXPECT_FALSE(card->definition);
    }
    EXPECT_TRUE(page.MonthCard_30days->definition);
    EXPECT_FALSE(MMUtils::GetBool(SalesPackSystem::monthPipStr));

    PremiumCurrencyPackDefinition::Definitions = products;
    panel->ResetAllInfo(true);
    ASSERT_EQ(PremiumShopSystem::PermanentCardDefList().size(), lifetime.size());
    auto sorted = lifetime;
    std::ranges::sort(sorted, {}, [](const auto& card) { return card->SaveID; });
    EXPECT_EQ(page.MonthCard_forever_1->definition, sorted[0]);
    EXPECT_EQ(page.MonthCard_forever_2->definition, sorted[1]);
    EXPECT_FALSE(page.MonthCard_forever_1->isNeedCardData);
    EXPECT_TRUE(MMUtils::GetBool(SalesPackSystem::monthPipStr));

    // A card that shows its contents while what the player owns of it is unknown sells nothing yet.
    panel->uIPanel_MonthCard->RefreshUI_OnlyDef_2(sorted[1], 45, "Dragon_Cosmos_Nest", 2, "", 0);
    const auto& card = *page.MonthCard_forever_2;
    EXPECT_TRUE(card.isNeedCardData);
    EXPECT_TRUE(card.loading->IsActiveSelf());
    EXPECT_EQ(card.price->GetText(), "");
    EXPECT_EQ(card.dailyGems->GetText(), "45");
    EXPECT_TRUE(card.sp1->Object()->IsActiveSelf());
    EXPECT_FALSE(card.sp2->Object()->IsActiveSelf());
    EXPECT_EQ(card.tip1->GetText(), ScriptLocalization::Get("SceneUI/TumlinsPackShop/MonthCardTip2"));
    EXPECT_FALSE(card.definition);
    Play("press CardForever2/Buy\nwait 2");
    EXPECT_EQ(SalesPanel(), panel);
    EXPECT_TRUE(UIManager::Instance()->IsFirstUI(SalesPackSystem::PanelKey));
}

// The record of the progressive offer's collections, which a cloud restore leaves in the store, is read when the
// manager starts, at its first frame.
TEST_F(GameTest, TheOfferRecordIsReadAtTheManagersFirstFrame) {
    const auto manager = OfferPackManager::Instance();
    manager->collections.clear();
    manager->collections.push_back(
        MakeShared<OfferPackManager::OfferPackCollection>("onceoffer_slot2", 3, TimeStamp(int64_t{1800000000})));
    CampKeys::SetString(OfferPackManager::MMKV_STREAM_KEYNAME, MMUtils::GetSaveStream(*manager));
    manager->collections.clear();
    manager->started = false;
    manager->Tick(0.1f);
    ASSERT_EQ(manager->collections.size(), 1u);
    EXPECT_EQ(manager->collections[0]->id, "onceoffer_slot2");
    EXPECT_EQ(manager->collections[0]->times, 3);
    EXPECT_EQ(manager->collections[0]->endTime.GetTime(), 1800000000u);
    // Later frames leave what the manager holds alone.
    manager->collections.clear();
    manager->Tick(0.1f);
    EXPECT_TRUE(manager->collections.empty());
}

// The time left of a pack on sale reads in the short letters d, h, m and s in every language, as the 3-day pack beside
// it and the HUD's entries do: the sales pages' countdowns and the countdown of the popup that sells one pack alike.
TEST_F(GameTest, ThePacksOnSaleCountDownInTheShortLettersInEveryLanguage) {
    const Regex letters(R"(^\d+[dhms]( \d+[dhms]){0,2}$)");
    const auto shownCountdowns = [](const Ref<SceneObject>& panel) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : panel->GetComponentsInChildren<Label>())
            if (label->Object()->Name() == "TimeLeft" && label->IsVisible() && !label->GetText().empty())
                texts.push_back(label->GetText());
        return texts;
    };
    Play(kOpenSalesPanel);
    for (const char* language : {"ja", "de"}) {
        std::string name;
        ASSERT_TRUE(LanguageManager::TryGetLanguageFullName_ByCode(language, name));
        LanguageManager::PlayerSelectedNewLanguage(name);
        Play("press \"Value Packs\"\nwait 2");
        const auto panel = SalesPanel();
        ASSERT_TRUE(panel);
        const std::vector<std::string> pages = shownCountdowns(panel->Object());
        ASSERT_FALSE(pages.empty()) << language;
        for (const std::string& text : pages)
            EXPECT_TRUE(letters.IsMatch(text)) << language << ": " << text;

        const auto pack = MakeShared<PremiumCurrencyPackDefinition>("", "0", 0.f);
        pack->RewardPackList = {{"gems", 10}};
        const TimeSpan left = TimeSpan::FromHours(2) + TimeSpan::FromMinutes(29) + TimeSpan::FromSeconds(58);
        UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(
            "Kivo/GeneralPackPanel", UIShowLayer::Popup,
            [pack, left](Ref<Oxa::UI::UIBase> shown) {
                shown.As<GeneralPackPanel>()->SetDefinition(GeneralPackPanelType::GeneralPack_shopPack_1, "Offer", "",
                                                            pack, true, left);
            },
            nullptr));
        Play("wait 1.5");
        Ref<GeneralPackPanel> single;
        ASSERT_TRUE(UIManager::Instance()->TryGetUI("Kivo/GeneralPackPanel", single));
        const std::vector<std::string> popup = shownCountdowns(single->Object());
        ASSERT_EQ(popup.size(), 1u) << language;
        EXPECT_TRUE(letters.IsMatch(popup[0])) << language << ": " << popup[0];
        EXPECT_TRUE(Text::StartsWith(popup[0], "2h 29m")) << language << ": " << popup[0];
        UIManager::Instance()->HideUI(single);
        Play("wait 1");
    }
    LanguageManager::PlayerSelectedNewLanguage("English");
}

// A sale's entry on the HUD goes on to the sale's next window as its week ends while the camp is played: its countdown
// reads the week ahead, where it stood at "0s" until the HUD was next reset by a change of area.
TEST_F(GameTest, ASaleOnTheHudCountsDownItsNextWindowOnceItsWindowEnds) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("skip-tutorial\n unfog\n fill Dragon_Grass_3_Root 6\n wait 2");
    // The welcome sale's windows run from Monday to Monday.
    const auto secondsToMonday = [] {
        const DateTime now = TimeSystem::ServerUtcNow();
        const int days = (8 - static_cast<int>(now.DayOfWeek())) % 7;
        return static_cast<int>((now.Date().AddDays(days == 0 ? 7 : days) - now).TotalSeconds());
    };
    Play("away " + ToText(secondsToMonday() - 600) + "\n wait 3\n enter Level_Home");
    CloseSelfOpeningOffers();
    const auto button = CommonUISystem::Instance()->GetSalesPackBtn("welcome");
    ASSERT_TRUE(button);
    const auto label = button->Object()->GetComponentInChildren<Label>(true);
    ASSERT_TRUE(button->Object()->IsActiveSelf());
    ASSERT_GT(secondsToMonday(), 60);
    EXPECT_THAT(label->GetText(), testing::Not(testing::HasSubstr("h")));
    Play("wait " + ToText(secondsToMonday() + 60));
    ASSERT_TRUE(button->Object()->IsActiveSelf());
    EXPECT_THAT(label->GetText(), testing::StartsWith("6d 23h"));
}
