#include "game/world/discovery/ItemDiscoveries.h"

#include "game/core/play/PlayState.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

void ItemDiscoveries::TryItemDiscovered(Ref<DrawnObject> obj) {
    if (!PlayState::InAHomeArea() && !DrawnObject::InAPlayingLevel())
        return;
    const Shared<MatchObjectDefinition> type = obj->Definition;
    if (!type->HasChain || type->m_discoveryState >= DiscoveryItemStateID::JustDiscoveredAndUnlockable)
        return;
    type->m_discoveryState = DiscoveryItemStateID::JustDiscoveredAndUnlockable;
    // The book's new entry, with its gems yet to take, is saved as it is found.
    SaveSet::Request();

    // The banner stands clear of what was just made and of what a lesson lights, where they are when it shows: it waits
    // while a lesson runs, and may show in the next one.
    UIManager::Instance()->TryShowTipActionWithoutUI(
        true, [obj, text = Text::Replace(ScriptLocalization::Get("Script/Info_ObjectDiscovered"), "{0}",
                                         type->Name())] { OnBannerDue.Raise(obj, text); });
    AddToNewDiscoveryList(type);
    OnFound.Raise();
}

void ItemDiscoveries::MeetMergedKind(const Shared<MatchObjectDefinition>& type) {
    if (!type || !type->HasChain || type->m_discoveryState != DiscoveryItemStateID::Undiscovered ||
        !(PlayState::InAHomeArea() || DrawnObject::InAPlayingLevel()))
        return;
    type->m_discoveryState = DiscoveryItemStateID::JustDiscoveredAndUnlockable;
    SaveSet::Request();
    AddToNewDiscoveryList(type);
}

void ItemDiscoveries::AddToNewDiscoveryList(const Shared<MatchObjectDefinition>& def) {
    if (!def->HasChain)
        return;
    // The saved state may be restored more than once in a run.
    if (!Lists::Contains(NewDiscoveryList, def))
        NewDiscoveryList.push_back(def);
    OnListGrown.Raise();
}
