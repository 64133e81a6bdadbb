#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(TumlinsBook, SeenBreeds, DiscoveredBreeds);

// Which breeds the player has owned, and whose page of the book has been opened.
class SaveData_TumlinsBook : public SyncForm, public TwinByteForms {
public:
    // The breeds' codes, which the stream form stores in place of the ids; the breeds give them as the program starts.
    // Without them every breed is written as 0 and none is read back.
    struct Breeds {
        // 0 for an id that is no breed's.
        int (*codeOf)(const std::string& breedId);
        std::optional<std::string> (*breedOf)(int code);
    };
    static void SetBreeds(const Breeds& breeds) { s_breeds = breeds; }

    std::vector<std::string> seenBreeds;
    std::vector<std::string> discoveredBreeds;

private:
    static inline Breeds s_breeds{};
    // Names the answers above as needed by every full start-up.
    static const bool s_breedsNeeded;

    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};
