/*
 * Prices an object, asks the player where needed and carries out the sale. TrySell either refuses,
 * shows a dialog or goes straight on, and every sale ends in Event_TrySellConfirmed, which marks
 * the object as dying and announces the price. A value below 1 turns the sale into trashing, with
 * its own texts and sound.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/persistence/service/SaveSet.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/GVUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"

// Outside a home area everything is worth 0. A progression dupe whose bundle holds an item with
// dupeADNumber of 1 or more is worth exactly 1, even if a dynamic value was set.
int DrawnObject::SellValue() const {
    if (!PlayState::InAHomeArea())
        return 0;
    if (IsProgressionDupe() && m_customLootBundle &&
        Lists::Any(m_customLootBundle->Definitions(), [](const auto& item) { return item->dupeADNumber >= 1; }))
        return 1;
    return m_hasDynamicSellValue ? m_dynamicSellValue : Definition->GetSellValue(PlayState::InAnEventArea());
}

// The separate flag lets a dynamic value of 0 override the definition's price too.
void DrawnObject::SetDynamicSellValue(int coinAmount) {
    m_hasDynamicSellValue = true;
    m_dynamicSellValue = coinAmount;
}

// With two objects left in the category one can be sold, and the other is then protected. NONE
// means that the definition protects nothing.
bool DrawnObject::IsLastOfProtectedCategory() const {
    const CategoryID category = Definition->PreventSellIfLastInThisCategory;
    return category != CategoryID::NONE && CategoryObjects.Get(category).size() == 1;
}

// The order matters: disableConfirm skips only the definition's own question. The last of a
// protected category is still refused, and a suspected double tap is still asked about.
void DrawnObject::TrySell(bool disableConfirm, bool ignoreSellable) {
    if (!IsInASellableState(ignoreSellable))
        return;
    const std::string name = Definition->Name();
    if (IsLastOfProtectedCategory()) {
        UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
            Text::Replace(ScriptLocalization::Get("Script/DialogCannotSellLast_Title"), "{0}", name),
            ScriptLocalization::Get("Script/DialogCannotSellLast_Body")));
    } else if (Definition->ConfirmSell && !disableConfirm) {
        const std::string body = ScriptLocalization::Get(SellValue() >= 1 ? "Script/Dialog_SellConfirm_Body"
                                                                          : "Script/Dialog_TrashConfirm_Body");
        // HasPrefabLoot is tested first because front() on an empty list is undefined.
        const bool showsContents = IsProgressionDupe() && m_customLootBundle && m_customLootBundle->HasPrefabLoot();
        AskToSell(Text::Replace(Text::Replace(body, "{0}", name), "{AMOUNT}", ToText(SellValue())),
                  showsContents ? m_customLootBundle->PrefabLoot.front() : "");
    } else if (MayHaveBeenSoldByMistake()) {
        AskToSell(ScriptLocalization::Get("Dialogs/TapConfirm_Label"), "");
    } else {
        Event_TrySellConfirmed();
    }
}

// A double tap on an object that lies under the sell button would otherwise select it and sell it.
bool DrawnObject::MayHaveBeenSoldByMistake() const {
    constexpr float kNearSellButton = 1.25f;
    const std::optional<Vec3> button = SellButtonInWorld ? SellButtonInWorld() : std::nullopt;
    // The selection timer is read below zero: at -0.4 the tap is recent enough to be suspect, at
    // -1.5 it counts as deliberate. Without a button position nothing is suspected.
    if (!button || _selectObjectTimer.SecondsLeft() < -1)
        return false;
    // Only the flat distance counts: 1.2 units from the button asks first, 1.3 does not.
    return Vec2::Distance(button->XY(), Position2D()) < kNearSellButton;
}

void DrawnObject::AskToSell(const std::string& body, const std::string& secondPrefabName) {
    const bool isSale = SellValue() >= 1;
    const std::string header = Text::Replace(
        ScriptLocalization::Get(isSale ? "Script/Dialog_SellConfirm_Title" : "Script/Dialog_TrashConfirm_Title"), "{0}",
        Definition->Name());
    // Nothing is sold until the button is pressed. Event_TrySellConfirmed then checks the object's
    // state and reads its value anew.
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        header, body, ScriptLocalization::Get(isSale ? "Script/Button_Sell" : "Script/Button_Trash"),
        ScriptLocalization::Get("Script/Button_Cancel"), Bind(this, &DrawnObject::Event_TrySellConfirmed), {}, {}, true,
        true, Definition, secondPrefabName, false, 0));
}

void DrawnObject::Event_TrySellConfirmed() {
    // Comes first, so an object that may not die now is neither announced as sold nor given an
    // effect.
    if (!TrySetToSetToDying(DeathReasonID::Sold))
        return;
    const int value = SellValue();
    if (value > 0) {
        if (GVUtils::IsGemLockedChest(this))
            ZoAnalyticsHelper::SendChestEvent("sell", PlayState::CurrentLevelID(), Definition, m_guid);
        AudioManager::PlayAt(AudioManager::SFX_SellKaching, DrawnObjectPosition());
    } else {
        AudioManager::PlayAt(AudioManager::SFX_ItemTrashed, DrawnObjectPosition());
    }
    OnBookMayChange.Raise(this);
    Globals::CreateFromPrefabAt("ParticleRoot_SellOrTrash", DrawnObjectPosition());
    // Raised for trashed objects too, with their value. No balance is touched here: the price goes
    // out with the event, ahead of the save request.
    OnSold.Raise(this, value);
    // The object is gone from the saved board and its price is in the balance by the end of the frame.
    SaveSet::Request(0);
}
