/*
 * Carries out the two deals the cards offer, merging and buying. A merge goes from OnVoriv, which
 * asks, through VorivConfirmed, which gathers partners, to StartMerge, which takes the group out
 * of the book and hands it to the leader. A purchase goes from OnBuyEgg to CompletePurchase, by
 * way of a confirmation dialog when the price is in premium currency. m_itemDefinition and
 * _purchaseInProgress carry the purchase across that dialog, so one has to end before the next
 * begins.
 */
#include "game/creatures/book/panels/TumlinsBookController.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/time/DelayInvoke.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/book/TumlinsBook.h"
#include "game/creatures/book/TumlinsBookShop.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/level/input/CameraManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

// Merging from the book, and buying eggs there.
namespace {

constexpr float k_secondsFromMergeToOffer = 1.5f;

void GlideTo(Ref<DrawnObject> obj) {
    CameraManager::Instance()->CenterOn(obj);
    CameraManager::Instance()->SetCameraCenterOffset();
}

// Looks among objects of the leader's prefab and adds no more than the wanted number. The result
// can be shorter, so the caller has to compare its size.
std::vector<Ref<DrawnObject>> FindPartners(Ref<DrawnObject> leader, size_t wanted) {
    std::vector<Ref<DrawnObject>> partners;
    for (const Ref<DrawnObject>& other : DrawnObject::GetDefObject(leader->Definition->PrefabName))
        if (partners.size() < wanted && other && other != leader && other->IsMergeableFromDragonBookUI())
            partners.push_back(other);
    return partners;
}

// What the player sees of an egg bought: its name floating beside it, the shop's sound, the camera on it.
void ShowEgg(Ref<DrawnObject> egg) {
    FloatingText::CreateInfoText("+" + egg->Definition->Name() + "!", InfoTextColorID::Green, egg,
                                 TextAppearLocationID::Right);
    AudioManager::Play(AudioManager::SFX_BuyFromShop);
    GlideTo(egg);
}

// Two conditions must hold: a free spot of the egg's size near the point, and a board that is not
// too full for it as a whole.
bool HasRoomFor(const Shared<MatchObjectDefinition>& egg, Vec2 near) {
    const Ref<Board> board = Board::Instance();
    return board->GetNearestEmptyMetaCell(near, egg->WidthInTiles, egg->HeightInTiles) && !board->BoardTooFullFor(egg);
}

} // namespace

void TumlinsBookController::OnVoriv(uint64_t guid) {
    ZoAnalyticsHelper::SendUIEvent("InGame", "Voriv");
    const Shared<TumlinsBookItem> item = book->GetItem(guid);
    if (!item)
        return;
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(item->prefab);
    // Fills both placeholders: for a merge of three, {N} becomes 3 and {PLURAL} the definition's
    // plural name. A text with neither is left as it is.
    const auto text = [&](const std::string& term) {
        const std::string counted = Text::Replace(ScriptLocalization::Get(term), "{N}", ToText(item->MergeCount()));
        return Text::Replace(counted, "{PLURAL}", definition->NamePlural());
    };
    UIManager::Instance()->OpenUIPanel(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
                                           text("Script/VorivN"), text("Script/Dialog_ConfirmVoriv_Body"),
                                           text("Script/Button_Voriv"), text("Script/Button_Cancel"),
                                           Bind(this, [this, item] { VorivConfirmed(item); }), {}, {}, true, true,
                                           definition, false),
                                       UIShowLayer::PopupNear);
}

// The player may take a while to agree, so the leader is looked up afresh. If it has gone, the
// book closes; if it is already in a match, nothing happens and the book stays open.
void TumlinsBookController::VorivConfirmed(const Shared<TumlinsBookItem>& item) {
    const Ref<DrawnObject> leader = DrawnObject::TryGetFromGuidMap(item->guid);
    if (!leader)
        return view->ClickCloseBtnEvent();
    if (leader->State() == MatchStateID::Matching || !leader->MatchPartners().empty())
        return;
    // The leader counts towards the group, so a merge of five needs four partners and a merge of
    // three needs two.
    const size_t wanted = item->MergeCount() - 1;
    const std::vector<Ref<DrawnObject>> partners = FindPartners(leader, wanted);
    if (partners.size() == wanted) {
        StartMerge(leader, partners);
        // Only the item is captured, not the controller, so the call still works if the book is
        // gone when the delay ends, all panels being hidden just below. The first argument is true
        // for a merge of five.
        DelayInvoke::DelayDo(
            [item] {
                TumlinsBookGiftPackSystem::Instance()->CheckCanPushTumlinsBookGiftPack(item->MergeCount() == 5,
                                                                                       item->prefab);
            },
            k_secondsFromMergeToOffer);
    }
    UIManager::Instance()->HideAllUI();
}

void TumlinsBookController::StartMerge(Ref<DrawnObject> leader, const std::vector<Ref<DrawnObject>>& partners) {
    std::vector<Ref<DrawnObject>> group = partners;
    group.push_back(leader);
    // The whole group, leader included, leaves the book before the refresh, so the redrawn cards
    // no longer offer objects that are about to merge.
    for (const Ref<DrawnObject>& member : group) {
        book->RemoveObj(member);
        if (const Ref<Monster> creature = member->AsMonster())
            creature->TryEjectFromHome();
    }
    RefreshCurrentTabItem();
    // The partners must be set before the match is tried. They are cleared after a failure,
    // because VorivConfirmed turns away a leader that still has partners.
    leader->SetMatchPartners(partners);
    if (leader->TryActivateMatch())
        GlideTo(leader);
    else
        leader->ClearMatchPartners();
}

void TumlinsBookController::OnBuyEgg(const Shared<ShopMenu_ItemDefinition>& entry) {
    // The flag keeps a second tap from starting another purchase while a confirmation is open.
    if (entry->Locked() || _purchaseInProgress)
        return LogUtils::Log("cant buy egg because it is locked");
    if (!Currencies::CanAffordOrTip(entry->CurrencyType, entry->GetCurrentCost()))
        return LogUtils::Log("cant afford the pay");
    // Kept in a member because the dialog calls CompletePurchase without arguments.
    m_itemDefinition = entry;
    _purchaseInProgress = true;
    if (entry->CurrencyType == CurrencyID::Premium)
        TryConfirmPurchase();
    else
        CompletePurchase();
    SevenDayTaskManager::Instance()->SatisfyAction_Shopping(entry->ObjectDef);
    ActivitySystem_FindTreasure::Instance()->FindTreasure_CategoryBasedGoalAction(GameActionTypeID::ShopShopping,
                                                                                  entry->ObjectDef);
}

// Either answer releases the flag: consent through CompletePurchase, which resets it first, and
// refusal through the second callback. While it stays set, OnBuyEgg turns every purchase away.
void TumlinsBookController::TryConfirmPurchase() {
    const ShopMenu_ItemDefinition& entry = *m_itemDefinition;
    UIManager::Instance()->OpenUIPanel(ModalDialogDefinition::Presets::PurchaseConfirmation(
                                           ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"),
                                           Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"),
                                                         "{NAME}", entry.ObjectDef->Name()),
                                           entry.CurrencyType, entry.GetCurrentCost(), true, entry.ObjectDef, true,
                                           Bind(this, &TumlinsBookController::CompletePurchase),
                                           Bind(this, &TumlinsBookController::ResetPurchaseInProgressFlag)),
                                       UIShowLayer::PopupNear);
}

void TumlinsBookController::CompletePurchase() {
    ResetPurchaseInProgressFlag();
    const ShopMenu_ItemDefinition& entry = *m_itemDefinition;
    const bool isPremium = entry.CurrencyType == CurrencyID::Premium;
    // Read before the egg exists, which may raise the price.
    const int cost = entry.GetCurrentCost();
    // The premium balance may have changed while the dialog was open, so it is checked again. For
    // other currencies OnBuyEgg made the check just before, in the same call.
    if (isPremium && !Currencies::CanAfford(CurrencyID::Premium, cost))
        return Currencies::ShowNotEnoughPremiumCurrency(true);
    const Vec2 centre = CameraManager::ScreenCenterWorldCoords();
    if (const Ref<DrawnObject> egg = TumlinsBookShop::BuyEgg(entry, cost, centre))
        ShowEgg(egg);
    // Asked after the purchase, so this is about room for another egg; without it the book closes.
    // Premium purchases, and eggs that need no cell, leave the book open.
    if (!isPremium && entry.ObjectDef->RequiresCellPlacement && !HasRoomFor(entry.ObjectDef, centre))
        view->ClickCloseBtnEvent();
}
