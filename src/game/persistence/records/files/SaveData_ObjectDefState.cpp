/*
 * Captures the discovered and tapped object kinds through hooks, saves them, and hands a loaded
 * record back through the same hooks. The binary form stores the names as flagged lists, while the
 * stream form stores them as definition codes.
 */
#include "game/persistence/records/files/SaveData_ObjectDefState.h"

#include "game/core/logging/LogUtils.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/objects/ComponentRecords.h"

Shared<SaveData_ObjectDefState> SaveData_ObjectDefState::GetSaveDataObject() {
    const auto state = MakeShared<SaveData_ObjectDefState>();
    if (s_hooks.capture)
        s_hooks.capture(*state);
    return state;
}

void SaveData_ObjectDefState::InitObjectDefStateFromSaveData() const {
    // A standard exception from the hook is logged and goes no further, so the caller carries on;
    // what the hook had applied by then remains.
    try {
        if (s_hooks.apply)
            s_hooks.apply(*this);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("InitObjectDefStateFromSaveData error!", e);
    }
}

void SaveData_ObjectDefState::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_ObjectDefState::DiscoveredItems, m_discoveredItems, m_justDiscoveredItems,
             m_everTappedForTapArrows);
}

void SaveData_ObjectDefState::VisitBinary(ByteArchive& bytes) {
    // A format below 1 leaves all lists untouched, and format 1 has only the first two.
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
    // Formats 1 and 2 use the uint16_t variant and format 3 the int one, so old streams still read
    // correctly. One choice covers every list.
    const auto visitCodes = bytes.Since(3) ? DefinitionCodes::VisitList<int> : DefinitionCodes::VisitList<uint16_t>;
    visitCodes(bytes, m_discoveredItems);
    visitCodes(bytes, m_justDiscoveredItems);
    if (bytes.Since(2))
        visitCodes(bytes, m_everTappedForTapArrows);
}

// The test is passed as a function because the hooks may still be empty when this initializer
// runs.
const bool SaveData_ObjectDefState::s_hooksNeeded =
    NeededAnswers::Need("saved discoveries", [] { return s_hooks.capture != nullptr && s_hooks.apply != nullptr; });
