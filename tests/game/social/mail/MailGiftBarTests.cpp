#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/social/mail/MailDocuments.h"
#include "support/GameFixture.h"

namespace {

using MailGiftBar = GameTest;

// Gems claimed from the open mail box show in the HUD's bar while the box is still open.
TEST_F(MailGiftBar, ClaimedGemsCountUpInTheHudBarOverTheOpenMailBox) {
    Play("skip-tutorial\n open Kivo/E_mailPanel\n wait 1");
    const int before = Currencies::Premium();
    Mail_Reward::FromJson(Json::Parse(R"({"type":"system","id":77,"record_time":"1735689600000",)"
                                      R"("gift":[{"name":"gems","num":20,"target":""}]})"))
        ->ReceiveRewards();
    Play("wait 4");
    EXPECT_EQ(Currencies::Premium(), before + 20);
    const auto bars = Scenes::FindComponents<Component_CurrencyBar>();
    const auto gems = std::ranges::find_if(bars, [](const auto& bar) {
        return bar->m_currencyType == CurrencyID::Premium && bar->Object()->IsActiveInHierarchy();
    });
    ASSERT_NE(gems, bars.end());
    EXPECT_EQ((*gems)->currentSelfCount, before + 20);
}

Shared<Mail_Reward> MailWith(const std::string& gifts, const std::string& para1 = "") {
    return Mail_Reward::FromJson(Json::Parse(R"({"type":"system","id":78,"record_time":"1735689600000","para1":")" +
                                             para1 + R"(","gift":)" + gifts + "}"));
}

// A mailed pass takes the place of the holder's pass of its kind, of the product that the gift names.
TEST_F(MailGiftBar, MailedPassesReplaceTheHoldersPassOfTheirKind) {
    Play("skip-tutorial");
    const auto passes = DailyPassV2Manager::Instance();
    struct Case {
        const char* gift;
        Shared<DailyPass_V2> DailyPassV2Manager::* slot;
        const char* product;
    };
    for (const Case& c : {Case{"monthly_card_4", &DailyPassV2Manager::dailyPass_v2_Normal, "dailypass4"},
                          Case{"monthly_card_5", &DailyPassV2Manager::dailyPass_v2_Voriv, "dailypass5"},
                          Case{"monthly_card_7", &DailyPassV2Manager::dailyPass_v2_NoAds_Monthly, "dailypass7"},
                          Case{"lt_card_3", &DailyPassV2Manager::dailyPass_v2_NoAds, "dailypass5"}}) {
        (*passes).*c.slot = nullptr;
        MailWith(Concat(R"([{"name":")", c.gift, R"(","num":1,"target":""}])"))->ReceiveRewards();
        const Shared<DailyPass_V2>& pass = (*passes).*c.slot;
        ASSERT_TRUE(pass) << c.gift;
        EXPECT_EQ(pass->GetSaveDataObject()->GemsPerDay, PremiumCurrencyPackDefinition::Find(c.product)->NumberOfGems)
            << c.gift;
    }
}

// A re-delivered purchase shows what its product holds; an unknown pay id shows the gift itself.
TEST_F(MailGiftBar, ARedeliveredPurchaseShowsItsProductsBundle) {
    Play("skip-tutorial");
    const auto names = [](const Shared<Mail_Reward>& mail) {
        std::vector<std::string> shown;
        for (const GiftItem& item : mail->GetShowMailGift())
            shown.push_back(Concat(item.name, ",", item.num));
        return shown;
    };
    EXPECT_EQ(names(MailWith(R"([{"name":"gems","num":5},{"name":"retrybilling","num":312}])")),
              (std::vector<std::string>{"gems,5", "Super_Egg,2", "FountainShimmer_1,1"}));
    EXPECT_EQ(names(MailWith(R"([{"name":"retrybilling","num":99999}])")),
              (std::vector<std::string>{"retrybilling,99999"}));
    // A card gift of another month than the mail's time does nothing, and the rest of the claim goes on.
    const int gems = Currencies::Premium();
    MailWith(R"([{"name":"battlepass","num":2},{"name":"gems","num":3}])", "2025-01-01 00:00:00Z")->ReceiveRewards();
    EXPECT_EQ(Currencies::Premium(), gems + 3);
}

} // namespace
