/*
 * Holds the steps that lead from a price tag to a paid purchase: showing the price, checking the
 * balance, asking before gems are spent, and describing the sale as a `Spend`. Nothing is
 * remembered between the calls, so the caller keeps the order: CheckBalance, then Confirm, and the
 * buying itself in the accepted callback. The object is put on the board inside the grant of the
 * `Spend`, which returns false when nothing was dropped.
 */
#include "game/economy/shop/ShopPurchase.h"

#include "game/core/data/CurrencyID.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/currency/Currencies.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace ShopPurchase {

void ShowPrice(Ref<PriceButton> button, CurrencyID currency, int cost) {
    GameUi::SetPrice(button, currency, cost);
    // The text goes on after SetPrice, so it replaces the number for a cost of 0 or below.
    if (cost < 1)
        button->SetPrice(ScriptLocalization::Get("Script/FreeExclamation"));
}

bool CheckBalance(CurrencyID currency, int cost) {
    if (Currencies::CanAfford(currency, cost))
        return true;
    // A lack of gems gets a notice of its own first; the shortfall is reported for whichever
    // currency is missing.
    if (currency == CurrencyID::Premium)
        Currencies::ShowNotEnoughPremiumCurrency(true);
    Currencies::ReportShortfall(currency);
    return false;
}

void Confirm(const Shared<MatchObjectDefinition>& object, CurrencyID currency, int cost, Action<> accepted,
             Action<> cancelled) {
    // Here `accepted` runs before Confirm returns, for coins as for gems at a cost of 0, while a
    // gem price of 5 waits for the dialog's answer. A caller therefore has to set any state that
    // the callback clears before it calls Confirm.
    if (currency != CurrencyID::Premium || cost == 0) {
        accepted();
        return;
    }
    const std::string body =
        Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}", object->Name());
    UIManager::Show(ModalDialogDefinition::Presets::PurchaseConfirmation(
        ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"), body, currency, cost, true, object, true,
        std::move(accepted), std::move(cancelled)));
}

Vec3 DropPoint(int panelPixels) {
    // Moving up from the centre by half the panel's height gives the middle of the rest: with 1000
    // pixels of screen and a panel of 400, 500 + 200 = 700, which is midway between 400 and 1000.
    const Vec3 screen = GuiManager::GetScreenCenterInScreenSpace() + Vec3(0, static_cast<float>(panelPixels / 2), 0);
    const Vec3 world = Camera::Main()->ScreenToWorldPoint(screen);
    return {world.x, world.y, 0};
}

Spend Sale(const Shared<MatchObjectDefinition>& object, CurrencyID currency, int cost, EnumEconSpendType spendType,
           std::function<bool()> drop) {
    const bool tasks = spendType == EnumEconSpendType::BUY_ITEM;
    return Spend{.currency = currency,
                 .cost = cost,
                 .spendType = spendType,
                 .object = object,
                 .tracked = true,
                 .history = true,
                 .counts = Spend::kShoppingGoal | Spend::kSettled | (tasks ? Spend::kShoppingTasks : Spend::kNothing),
                 .grant = [drop = std::move(drop)] {
                     // A failed drop ends the grant before the sound, so the player hears a
                     // purchase only when the object is there.
                     if (!drop())
                         return false;
                     AudioManager::Play(AudioManager::Instance()->SFX_BuyFromShop);
                     return true;
                 }};
}

bool BuyLevelChest(const ShopMenu_ItemDefinition& item, Vec2 middle) {
    const auto definition = MatchObjectDefinition::GetDefinition(item.PrefabName());
    // The grant below refers to `item` and to the local `definition` without copying them, so it
    // has to run before this function returns; it must not be stored for later.
    return Spend{.currency = item.CurrencyType,
                 .cost = item.GetCurrentCost(),
                 .spendType = EnumEconSpendType::BUY_ITEM,
                 .object = definition,
                 .tracked = true,
                 .history = true,
                 .grant =
                     [&item, &definition, middle] {
                         const auto bought =
                             DrawnObject::CreateInFreeCell(item.PrefabName(), "ParticleRoot_ShopBuyImpact", true, true,
                                                           true, {middle.x, middle.y, 0}, 0.5f, false);
                         if (!bought)
                             return false;
                         FloatingText::CreateInfoText("+" + definition->Name() + "!", InfoTextColorID::Green, bought,
                                                      TextAppearLocationID::Right);
                         AudioManager::Play(AudioManager::SFX_BuyFromShop);
                         return true;
                     }}
        .Marking(item)
        .Make();
}

void ClaimAdEnergy() {
    Currencies::Grant(CurrencyID::Energy, 1, "ad_energy");
}

} // namespace ShopPurchase
