/*
 * Handles the taps that lead to an offer or use up a timed card. The dupe and ad taps hand the
 * tapped object, or just its GUID, to the controller or panel behind the offer. The card taps
 * share AskToUseCard, which opens a dialog and returns at once; the effect and the end of the card
 * wait in a callback until the player agrees.
 */
#include "game/world/taps/Component_OnTapBehavior.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/services/ZoServices.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/services/ads/UIPanelData_FlyAD.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/tidying/LimitVorivCardManager.h"

void Component_OnTapBehavior::EmptyIntoOrbs() {
    DropLoot_UseLootOrbs();
    m_owner->DestroyDrawnObject();
}

void Component_OnTapBehavior::CustomCall_ProgressionDupeDialogOpen() {
    ZoProgressionDupeController::Instance()->CustomCall_ProgressionDupeDialogOpen(m_owner);
}

void Component_OnTapBehavior::CustomCall_ProgressionDupePurchasedTap() {
    ZoProgressionDupeController::Instance()->CustomCall_ProgressionDupePurchasedTap(m_owner);
}

void Component_OnTapBehavior::CustomCall_FlyADTapped() {
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_FlyAD>(m_owner->GUID()));
    ZoAnalyticsHelper::FlyADEvent_OpenUIPanel();
}

// ---- Timed cards

void Component_OnTapBehavior::AskToUseCard(const std::string& titleTerm, const std::string& bodyTerm,
                                           void (*effect)(const Shared<MatchObjectDefinition>&)) {
    // Worked out once, as the dialog opens, and put in place of {0} in both the title and the
    // body.
    const std::string duration =
        UIGlobal::GetTimespanString_OneUnit(LimitVorivCardManager::DurationOf(m_owner->Definition));
    // The dialog can stay open after the card has gone, so the callback holds the card itself, not
    // this component, and does nothing when the card is null or already dying. That also keeps a
    // dying card from giving its effect a second time.
    const auto use = [card = m_owner, effect] {
        if (!card || card->IsDying())
            return;
        // The effect reads the definition through the card, so it runs before the card is
        // destroyed.
        effect(card->Definition);
        card->DestroyDrawnObject(DeathReasonID::Tapped);
    };
    // Cancel has no callback, so refusing leaves the card on the board unused.
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_CommonPopupDoubleBtn>(
        Text::Replace(ScriptLocalization::Get(titleTerm), "{0}", duration),
        Text::Replace(ScriptLocalization::Get(bodyTerm), "{0}", duration), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Cancel"), UIBtnType::Green, ScriptLocalization::Get("UI/Btn/Continue"),
        nullptr, use));
}

void Component_OnTapBehavior::CustomCall_InfiniteOrganize() {
    AskToUseCard("Obj/Name/Element_Organize", "Script/Element_Organize", &LimitVorivCardManager::OnLimitOrganizeActive);
}

void Component_OnTapBehavior::CustomCall_InfiniteVoriv() {
    AskToUseCard("Obj/Name/Element_Voriv", "Script/Element_Voriv", &LimitVorivCardManager::OnLimitVorivActive);
}
