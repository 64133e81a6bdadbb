/*
 * Turns an event definition into one shared timed offer and hands out its contents once the
 * purchase is reported. LoadTimedOffer has to come first, since OnPurchaseEventOffer does nothing
 * while no offer is stored. In a home area the rewards drop at once inside a loot orb; elsewhere
 * they join the saved bring-home rewards. Event currency goes through ZoEventManager on both
 * paths, and only while the current event has save data.
 */
#include "game/events/live/ZoTimedEventOfferManager.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/events/live/EventBarNews.h"
#include "game/events/live/ZoEventManager.h"
#include "game/level/Level.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float kOfferOrbScale = 1.5f;

// An empty name and a failed lookup both give null, so callers need a single null check.
Shared<MatchObjectDefinition> DefinitionOrNull(const std::string& name) {
    Shared<MatchObjectDefinition> definition;
    return !name.empty() && MatchObjectDefinition::TryGetValue(name, definition) ? definition : nullptr;
}

} // namespace

void ZoTimedEventOfferManager::LoadTimedOffer(const Shared<ZoEventDefinition>& eventDefinition) {
    if (!eventDefinition || eventDefinition->GetDragonId().empty())
        return;
    const auto offer = MakeShared<ZoTimedEventOffer>();
    offer->EventCurrencySprite = eventDefinition->GetEventResourceIconSpriteName();
    offer->ResourceDefinition = DefinitionOrNull(eventDefinition->GetEventResourceId());
    offer->ResourceAmount = eventDefinition->GetEventCurrency();
    offer->DragonDefinition = DefinitionOrNull(eventDefinition->GetDragonId());
    offer->GoldAmount = eventDefinition->GetSoftCurrency();
    offer->SoftCurrencyRewards = eventDefinition->GetSoftCurrencyRewards();
    // Stored only when filled, and as a new object: a caller still holding the previous offer
    // keeps its values unchanged.
    _timedEventOffer = offer;
}

std::string ZoTimedEventOfferManager::GetUniqueEventIdForTimedOffer(const Shared<ZoEventDefinition>& eventDefinition) {
    // A level id "x" gives "event_timed_offer_x". Without a definition only the prefix is left, so
    // such calls share one id.
    return "event_timed_offer_" + (eventDefinition ? eventDefinition->GetLevelId() : "");
}

void ZoTimedEventOfferManager::OnPurchaseEventOffer(const Shared<ZoEventDefinition>& eventDefinition) {
    const Shared<ZoTimedEventOffer> offer = _timedEventOffer;
    if (!offer)
        return;
    ShopSaveManager::EventTimedOfferPurchased(GetUniqueEventIdForTimedOffer(eventDefinition));
    // The definition passed in decides the creature. The offer's own is used only when that
    // definition is null, not when its creature can't be found.
    const Shared<MatchObjectDefinition> dragon =
        eventDefinition ? DefinitionOrNull(eventDefinition->GetDragonId()) : offer->DragonDefinition;
    const bool canGain = static_cast<bool>(ZoEventManager::GetEventSaveDataForCurrentEvent());
    if (PlayState::InAHomeArea()) {
        // The tier rewards that the currency pays drop into the camp by themselves; the orb holds the offer's own.
        if (canGain)
            ZoEventManager::RecieveEventCurrency(offer->ResourceAmount, Vec3());
        std::vector<Shared<MatchObjectDefinition>> objects;
        for (const std::string& name : offer->SoftCurrencyRewards) {
            // Names without a definition are left out here, while the branch for other areas saves
            // the names as they stand.
            if (const Shared<MatchObjectDefinition> definition = DefinitionOrNull(name))
                objects.push_back(definition);
        }
        // The creature goes last, behind the soft-currency rewards, so it is the first object only
        // when none of those was found.
        if (dragon)
            objects.push_back(dragon);
        DropRewardsInsideOrb(objects);
    } else {
        for (const std::string& name : offer->SoftCurrencyRewards)
            SaveLoad::AddItemToSavedBringHomeRewards(name);
        if (canGain) {
            // Read before the gain, because the bar needs the starting amount: with 40 held and 25
            // bought it moves from the progress of 40 to that of 65.
            const int before = ZoEventManager::GetCurrentEventCurrency();
            ZoEventManager::RecieveEventCurrency(offer->ResourceAmount, Vec3());
            if (EventBarNews::BarStands() && eventDefinition)
                EventBarNews::OnGain.Raise(eventDefinition->GetEventProgress(before),
                                           eventDefinition->GetEventProgress(before + offer->ResourceAmount),
                                           eventDefinition->GetRewardTiers(), std::nullopt);
        }
        if (dragon)
            SaveLoad::AddItemToSavedBringHomeRewards(dragon->PrefabName);
    }
    if (PlayState::InLevelOrHome()) {
        OnOfferButtonDue.Raise(PlayState::InAHomeArea(), PlayState::InAnEventArea());
    }
    AudioManager::Play(AudioManager::SFX_BuyFromShop);
}

void ZoTimedEventOfferManager::DropRewardsInsideOrb(const std::vector<Shared<MatchObjectDefinition>>& objs) {
    std::vector<Shared<SaveData_DrawnObject>> records;
    for (const Shared<MatchObjectDefinition>& definition : objs) {
        if (definition && !definition->PrefabName.empty())
            records.push_back(RewardDrop::PaidRecord(definition));
    }
    // With nothing left to hold, no orb is made at all.
    if (records.empty())
        return;
    const Ref<DrawnObject> orb = LootOrb::Create(records);
    if (!orb)
        return;
    orb->ScaleRestingScale(kOfferOrbScale);
    orb->RestoreLocalScale();
    orb->SetLabel("Script/Level_OrbRewardsLable");
    orb->CustomLootBundle()->IsLevelReward = true;
    Level::DropLevelLootOrb_UseForGiveReward(orb);
    const Shared<MetaCell> middle = Board::Instance() ? Board::Instance()->GetClosestMetaCellToScreenCenter() : nullptr;
    // Without a board, or without a cell near the middle, the orb goes to a free cell instead.
    if (middle)
        Globals::SwoopDropToMetaCell(orb, middle, orb->Position2D());
    else
        Globals::SwoopDropToFreeMetaCell(orb);
}
