#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/currency/Currencies.h"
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

} // namespace
