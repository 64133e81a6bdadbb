/*
 * Stores the seen and the discovered breeds, as ids in sync and binary archives and as number
 * codes in other byte archives.
 */
#include "game/creatures/book/SaveData_TumlinsBook.h"

#include "game/creatures/book/SaveData_TumlinsBook.h"
#include "game/creatures/book/TumlinsBreed.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

namespace {

// A breed without a code is written as 0, which reads back as nothing.
void VisitBreedCodes(ByteArchive& bytes, std::vector<std::string>& ids) {
    std::vector<int> codes;
    for (const std::string& id : ids)
        codes.push_back(TumlinsBreedLoader::GetBreed(id).Code);
    // Serves both directions: it writes the codes gathered above or fills them from the archive.
    // Only after reading are the ids rebuilt, and codes missing from the dictionary are dropped.
    bytes.Value(codes);
    if (bytes.IsWriting())
        return;
    ids.clear();
    for (const int code : codes) {
        if (TumlinsBreedLoader::breedCodeDict.ContainsKey(code))
            ids.push_back(TumlinsBreedLoader::breedCodeDict.At(code));
    }
}

} // namespace

void SaveData_TumlinsBook::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_TumlinsBook::SeenBreeds, seenBreeds, discoveredBreeds);
}

void SaveData_TumlinsBook::VisitBytes(ByteArchive& bytes) {
    if (bytes.Version(1) < 1)
        return;
    if (bytes.IsBinary())
        return bytes.Values(seenBreeds, discoveredBreeds);
    // The order is part of the format: seen breeds first, then discovered ones.
    VisitBreedCodes(bytes, seenBreeds);
    VisitBreedCodes(bytes, discoveredBreeds);
}
