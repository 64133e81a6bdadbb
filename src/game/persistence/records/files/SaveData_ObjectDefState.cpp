#include "game/persistence/records/files/SaveData_ObjectDefState.h"

#include "game/core/logging/LogUtils.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/Menu_ItemsDiscovered.h"

namespace {

void ForEachKnownDefinition(const std::vector<std::string>& names,
                            const Action<const Shared<MatchObjectDefinition>&>& apply) {
    for (const std::string& name : names) {
        if (Shared<MatchObjectDefinition> definition; MatchObjectDefinition::TryGetValue(name, definition))
            apply(definition);
    }
}

} // namespace

Shared<SaveData_ObjectDefState> SaveData_ObjectDefState::GetSaveDataObject() {
    const auto state = MakeShared<SaveData_ObjectDefState>();
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        if (definition->m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable)
            state->m_justDiscoveredItems.push_back(definition->PrefabName);
        else if (definition->m_discoveryState == DiscoveryItemStateID::Discovered)
            state->m_discoveredItems.push_back(definition->PrefabName);
    }
    state->m_everTappedForTapArrows = MatchObjectDefinition::TapArrow_EverTappedList;
    return state;
}

void SaveData_ObjectDefState::InitObjectDefStateFromSaveData() const {
    try {
        ForEachKnownDefinition(m_discoveredItems, [](const auto& definition) {
            definition->m_discoveryState = DiscoveryItemStateID::Discovered;
        });

        if (!m_justDiscoveredItems.empty())
            Menu_ItemsDiscovered::NewDiscoveryList.clear();
        ForEachKnownDefinition(m_justDiscoveredItems, [](const auto& definition) {
            definition->m_discoveryState = DiscoveryItemStateID::JustDiscoveredAndUnlockable;
            Menu_ItemsDiscovered::AddToNewDiscoveryList(definition);
        });

        if (!m_everTappedForTapArrows.empty())
            MatchObjectDefinition::TapArrow_EverTappedList.clear();
        ForEachKnownDefinition(m_everTappedForTapArrows, [](const auto& definition) {
            definition->EverTapped = true;
            MatchObjectDefinition::TapArrow_EverTappedList.push_back(definition->PrefabName);
        });
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("InitObjectDefStateFromSaveData error!", e);
    }
}

void SaveData_ObjectDefState::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_ObjectDefState::DiscoveredItems, m_discoveredItems, m_justDiscoveredItems,
             m_everTappedForTapArrows);
}

void SaveData_ObjectDefState::VisitBinary(ByteArchive& bytes) {
    if (bytes.Version(2) < 1)
        return;
    bytes.FlaggedList(m_discoveredItems);
    bytes.FlaggedList(m_justDiscoveredItems);
    if (bytes.Since(2))
        bytes.FlaggedList(m_everTappedForTapArrows);
}

void SaveData_ObjectDefState::VisitStream(ByteArchive& bytes) {
    if (bytes.Version(3) < 1)
        return;
    const auto visitCodes = bytes.Since(3) ? DefinitionCodes::VisitList<int> : DefinitionCodes::VisitList<uint16_t>;
    visitCodes(bytes, m_discoveredItems);
    visitCodes(bytes, m_justDiscoveredItems);
    if (bytes.Since(2))
        visitCodes(bytes, m_everTappedForTapArrows);
}
