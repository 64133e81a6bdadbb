#include "game/world/taps/Component_OnTapBehavior.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/GeneralPackPanel.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/services/ads/UIPanelData_FlyAD.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/tidying/LimitVorivCardManager.h"

namespace {

// How many more of a fog chest may be bought. A chest that is not on record yet is given a count of its own.
std::string DescribeFogChestStock(Ref<DrawnObject> chest, const FogChestConfigData& config) {
    if (config.Limit == 0)
        return "";
    const Ref<FogChestSystem> system = FogChestSystem::Instance();
    const std::string ownKey = chest->GUID_String() + "_oldgroup";
    if (system->fogChestIDDataDic.TryAdd(chest->GUID(), ownKey)) {
        system->fogChestLimitDataDic.TryAdd(ownKey, 0);
        system->SaveData();
        return Format(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), config.Limit);
    }

    const std::string recorded = system->fogChestIDDataDic.Get(chest->GUID());
    const std::optional<FogGroupID> group = EnumParse<FogGroupID>(recorded);
    if (!group && recorded != ownKey)
        return "";
    const std::string key = group ? Concat(config.FogChestID, EnumName(*group)) : ownKey;
    if (system->fogChestLimitDataDic.TryAdd(key, 0))
        system->SaveData();
    return Text::Replace(ScriptLocalization::Get("FogChest/Tips3"), "{0}",
                         Concat(config.Limit - system->fogChestLimitDataDic.Get(key), "/", config.Limit));
}

} // namespace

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
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_FlyAD>(m_owner));
    ZoAnalyticsHelper::FlyADEvent_OpenUIPanel();
}

void Component_OnTapBehavior::CustomCall_FogChestTapped() {
    const Shared<FogChestConfigData> config = FogChestSystem::Instance()->FindConfig(m_owner->FogChest_ID);
    const Shared<PremiumCurrencyPackDefinition> pack = config ? config->PayDefinition() : nullptr;
    if (!m_owner->IsFogChest() || !pack || !Parse::Int(pack->VantelID))
        return;

    const FogChestData offer(config, m_owner->FogChest_EndDateTimeOffset);
    const auto fillPanel = [chest = m_owner, offer, pack](Ref<Oxa::UI::UIBase> panel) {
        const std::string stock = DescribeFogChestStock(chest, *offer.ConfigData);
        pack->RewardPackList = offer.ConfigData->Rewards;
        panel.As<GeneralPackPanel>()->SetDefinition(
            GeneralPackPanelType::GeneralPack_fogChest, ScriptLocalization::Get("Obj/Name/Fog_Chest"), stock, pack,
            true, offer.EndDateTimeOffset - TimeSystem::ClientDateTimeOffsetUtcNow(), chest);
    };
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelDataBase>("Kivo/GeneralPackPanel", UIShowLayer::Popup, fillPanel, nullptr));
}

// ---- Timed cards

void Component_OnTapBehavior::AskToUseCard(const std::string& titleTerm, const std::string& bodyTerm,
                                           void (*effect)(const Shared<MatchObjectDefinition>&)) {
    const std::string duration =
        UIGlobal::GetTimespanString_OneUnit(LimitVorivCardManager::DurationOf(m_owner->Definition));
    const auto use = [card = m_owner, effect] {
        if (!card || card->IsDying())
            return;
        effect(card->Definition);
        card->DestroyDrawnObject(DeathReasonID::Tapped);
    };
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
