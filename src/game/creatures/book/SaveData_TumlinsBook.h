#pragma once

#include "game/creatures/book/TumlinsBook.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(TumlinsBook, SeenBreeds, DiscoveredBreeds);

// Which breeds the player has owned, and whose page of the book has been opened.
class SaveData_TumlinsBook : public SyncForm, public TwinByteForms {
public:
    std::vector<std::string> seenBreeds;
    std::vector<std::string> discoveredBreeds;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};
