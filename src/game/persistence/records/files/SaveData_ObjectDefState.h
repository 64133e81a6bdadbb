#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(ObjectDefState, DiscoveredItems, JustDiscoveredItems, EverTappedForTapArrows);

// Which kinds of object the player has discovered and tapped, by template name.
class SaveData_ObjectDefState : public SyncForm, public BinaryForm, public StreamForm {
public:
    static constexpr const char* k_saveFileName = "_ObjectDefState";

    // What the object definitions write into a new record and take back from a loaded one, registered at start-up.
    // Before that a new record is empty and a loaded one is applied to nothing.
    struct Hooks {
        void (*capture)(SaveData_ObjectDefState& record);
        void (*apply)(const SaveData_ObjectDefState& record);
    };
    static void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

    static Shared<SaveData_ObjectDefState> GetSaveDataObject();
    void InitObjectDefStateFromSaveData() const;

    std::vector<std::string> m_discoveredItems;
    std::vector<std::string> m_justDiscoveredItems;
    std::vector<std::string> m_everTappedForTapArrows;

private:
    static inline Hooks s_hooks{};
    // Names the answers above as needed by every full start-up.
    static const bool s_hooksNeeded;

    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
};
