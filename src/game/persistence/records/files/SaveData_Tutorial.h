#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(Tutorial, TipsShown);

// The ids of the tips that the player has seen.
class SaveData_Tutorial : public SyncForm, public TwinByteForms {
public:
    // The compact form stores a code for each tip, which the tips' table gives; registered at start-up. Before that
    // no tip has a code, and the compact form holds none.
    struct Hooks {
        std::optional<int> (*codeOf)(const std::string& tipId);
        std::optional<std::string> (*tipOf)(int code);
    };
    static void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

    std::vector<std::string> m_tipsShownBefore;

private:
    static inline Hooks s_hooks{};
    // Names the answers above as needed by every full start-up.
    static const bool s_hooksNeeded;

    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
    void VisitTipCodes(ByteArchive& bytes);
};
