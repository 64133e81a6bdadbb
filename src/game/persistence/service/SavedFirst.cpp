#include "game/persistence/service/SavedFirst.h"

#include "engine/scene/Routine.h"
#include "game/core/patterns/Singleton.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/sync/ZoSyncManager.h"

namespace {

struct DiskWait {
    uint64_t id = 0;
    Action<> refused;
};

// What waits in this game for its save to reach the disk, oldest first.
struct WaitingForDisk {
    std::vector<DiskWait> waiting;
    uint64_t last = 0;
    // The store whose failure this game hears.
    const ZoSyncManager* heard = nullptr;
};

WaitingForDisk& DiskWaits() {
    return WorldInstance<WaitingForDisk>();
}

// A store that failed writes no more: nothing that waits for the disk goes out.
void OnStoreFailed(const std::string&, const std::string&) {
    for (DiskWait& each : std::exchange(DiskWaits().waiting, {}))
        if (each.refused)
            each.refused();
}

void HearFailures() {
    const Ref<ZoSyncManager> store = ZoSyncManager::Instance();
    if (!store || &*store == DiskWaits().heard)
        return;
    DiskWaits().heard = &*store;
    store->OnSyncErrorEvent.Add(&OnStoreFailed);
}

} // namespace

void SavedFirst::Then(Action<> onDisk, Action<> refused) {
    // A store that failed already writes no save that could hold this, and has told of its failure already, or tells
    // of it on the next frame. Its caller hears on a later frame, as of a failure still to come.
    if (const Ref<ZoSyncManager> store = ZoSyncManager::Instance(); store && store->HasFailed()) {
        if (refused)
            Routines::After(0, std::move(refused));
        return;
    }
    WaitingForDisk& state = DiskWaits();
    const uint64_t id = ++state.last;
    state.waiting.push_back({id, std::move(refused)});
    HearFailures();
    SaveSet::AfterNextSave([id, onDisk = std::move(onDisk)] {
        return Action<>([id, onDisk] {
            // Refused already, when the store failed as this save was written.
            if (std::erase_if(DiskWaits().waiting, [id](const DiskWait& each) { return each.id == id; }) > 0)
                onDisk();
        });
    });
    SaveSet::Request(0);
}
