/*
 * Lays out a shop card, fills it from an object or a catalogue row, and takes a press through to
 * the purchase. A press on the card or on its price button ends in Event_Pressed, which the
 * derived card implements. From there PressCatalogItem either unlocks a row that is ready or goes
 * on to TryBuy, which checks the balance, asks for confirmation and calls the derived
 * CompletePurchase. TryBuy works with the `CurrentCost` that ShowPrice stored, so a price has to
 * be shown before a purchase is tried.
 */
#include "game/economy/shop/panels/CommonShopCardItem.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/level/LevelDataManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"

void CommonShopCardItem::Layout(const UiNode& card) {
    card.AsColumn().Size(kWidth, kHeight).Background("Theme_Card").Padding(16, 18).Gap(2).Align(Side::Top);
    m_cardButton = card.OnClick([this] { Event_Pressed(); });
    m_itemName = card.Text("", "Name").FontSize(32).Size(kWidth - 32, 44).OneLine();
    m_itemLevel = card.Small("", "Level").Height(32);
    m_drawnShopItemIcon = GameUi::Icon(card, "Icon", 130);
    // Four lines of letters that read in the smallest window.
    m_itemDesc = card.Text("", "Description").FontSize(26).Tint(Theme::kFaintInk).Size(kWidth - 32, 130);

    const UiNode foot = card.Box("Foot", kWidth - 32, 96);
    m_price = foot.PriceButton("Buy", [this] { Event_Pressed(); }, ButtonStyle::Green);
    _soldOutLabelGO = foot.Heading("Misc/SOLDOUT", "SoldOut").Tint(Theme::kBad).Hidden();
    const UiNode lock = foot.Pill("Lock").Hidden();
    lock.Image("Star", "Icon_Star", 48);
    m_unlockStarCount = lock.Number("Stars");
    _lockRow = lock;
    _tapToUnlock = card.Number("TapToUnlock").Term("Script/TapToUnlock").FontSize(30).MaxSize(240).At(0, 50).Hidden();
    _quantityLeftLabel = card.Badge("Quantity").Anchor(Side::TopRight, -8, -92).Hidden();
}

void CommonShopCardItem::ShowObject(const Shared<MatchObjectDefinition>& object) {
    m_itemName->SetText(object->Name());
    m_itemLevel->SetText(UIGlobal::GetLevelLine(object->Facts()));
    m_itemDesc->SetText(object->DescriptionShort_Base());
    m_drawnShopItemIcon->Show(object->PrefabName);
}

void CommonShopCardItem::ShowPrice(CurrencyID currency, int cost) {
    CurrentCost = cost;
    m_price->Object()->SetActive(true);
    ShopPurchase::ShowPrice(m_price, currency, cost);

    // A gem card animates even when the balance is too low; a card in another currency does so
    // only when the player can pay.
    m_cardButton->animates = currency == CurrencyID::Premium || Currencies::CanAfford(currency, cost);
}

void CommonShopCardItem::SetBadge(const std::string& text) {
    _quantityLeftLabel->SetText(text);
    // The label's parent is switched, not the label, so that an empty text takes the whole badge
    // away.
    _quantityLeftLabel->Object()->Parent()->SetActive(!text.empty());
}

void CommonShopCardItem::ShowQuantityLeft(int count) {
    // With 3 left the badge gives the count and the price stays; at 0 the badge and the price go
    // and the sold-out label appears. ShowPrice turns the price button on again, so this has to
    // come after it.
    SetBadge(count > 0 ? Format(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), count) : "");
    _soldOutLabelGO->SetActive(count <= 0);
    m_price->Object()->SetActive(count > 0);
}

void CommonShopCardItem::ShowCatalogItem(const CatalogItem& item) {
    const bool unlocked = item.Unlocked();
    ShowObject(item.ObjectDef);
    m_drawnShopItemIcon->SetGrey(!unlocked);
    _lockRow->SetActive(!unlocked);
    _tapToUnlock->SetActive(item.ReadyToUnlock());
    SetBadge(item.ReadyToUnlock() ? ScriptLocalization::Get("Dialogs/Shop_Label_New") : "");
    // A row that is ready but not yet unlocked stays pressable, because that press is what unlocks
    // it.
    m_cardButton->SetInteractable(!item.Locked());
    if (unlocked)
        ShowPrice(item.CurrencyType, item.GetCurrentCost());
    else
        ShowLock(item);
}

void CommonShopCardItem::ShowLock(const CatalogItem& item) {
    m_price->Object()->SetActive(false);
    // Replaces the name that ShowObject has set, so the lock has to be drawn after the object.
    m_itemName->SetText(ScriptLocalization::Get("Dialogs/DragonBook_QuestionMarks"));
    m_unlockStarCount->SetText(Concat(LevelDataManager::TotalStarsEarned(), " / ", item.StarsToUnlock));
    // The pulse of an earlier refresh may still be running at some size in between; stopping it
    // and going back to 1 lets the new one swing between 1 and 1.2.
    Tweens::Stop(_tapToUnlock);
    _tapToUnlock->SetLocalScale(1);
    if (item.ReadyToUnlock())
        Tweens::ScaleTo(_tapToUnlock, 1.2f, 0.5f).SetEase(Ease::InOutQuad).SetLoops(LoopType::PingPong);
}

void CommonShopCardItem::PressCatalogItem(const CatalogItem& item, const AudioClip& fanfare) {
    if (item.Unlocked()) {
        TryBuy(item.ObjectDef, item.CurrencyType);
    } else if (item.ReadyToUnlock()) {
        AudioManager::Play(AudioManager::Instance()->SFX_Unlock);
        AudioManager::Play(fanfare);
        // The unlock is passed on before UpdateInfo, so that the card is redrawn from the new
        // state. This press buys nothing; a purchase takes another one.
        ShopSaveManager::NewUnlockActivated(item.SaveID);
        UpdateInfo();
        Globals::CreateParticlesOverUI("ParticleRoot_ChestUnlock", m_itemName, Object());
        Currencies::UpdateShopPips();
    }
}

void CommonShopCardItem::TryBuy(const Shared<MatchObjectDefinition>& object, CurrencyID currency) {
    // The flag covers the time in which a confirmation is open, the time stamp the moments after a
    // purchase: one completed at 10.0 seconds sets it to 10.6, so a press at 10.3 ends here and is
    // not reported to the funnel either.
    if (_purchaseInProgress || Time::UnscaledNow() < _purchaseShownAt)
        return;
    ReportFunnelStep("itemClicked");
    if (!ShopPurchase::CheckBalance(currency, CurrentCost)) {
        if (currency == CurrencyID::Premium)
            ReportFunnelStep("fail");
        return;
    }

    // Set before Confirm, since `accepted` can run inside that call; set afterwards, the flag
    // would stay true and block every later press.
    _purchaseInProgress = true;
    const auto accepted = [this, currency] {
        _purchaseInProgress = false;
        // Checked a second time because the balance may have changed while the dialog was open.
        if (Currencies::CanAffordOrTip(currency, CurrentCost)) {
            CompletePurchase();
            // CompletePurchase returns no result, so the pause starts even when it bought nothing.
            _purchaseShownAt = Time::UnscaledNow() + kPurchaseShowSeconds;
        } else
            ReportFunnelStep("fail");
    };
    // Each callback clears the flag. A way out of the dialog that ran neither of them would leave
    // the card deaf to presses.
    ShopPurchase::Confirm(object, currency, CurrentCost, Bind(this, accepted),
                          Bind(this, [this] { _purchaseInProgress = false; }));
}

void CommonShopCardItem::ReportFunnelStep(const std::string& step) const {
    if (!m_storeName.empty())
        ZoAnalyticsHelper::SendStoreFunnelEvent(m_storeName, step, CurrentCost,
                                                PlayState::InWorld() ? "map" : "in_game");
}
