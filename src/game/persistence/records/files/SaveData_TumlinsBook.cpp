/*
 * Stores and restores the two breed lists in three forms. Each visitor serves both reading and
 * writing, so the order in which it visits the lists is also the stored layout. The sync and
 * binary forms keep the breed ids as text, while the stream form trades them for integer codes
 * through the functions registered in s_breeds.
 */
#include "game/persistence/records/files/SaveData_TumlinsBook.h"

#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

namespace {

// A breed without a code is written as 0, which reads back as nothing.
void VisitBreedCodes(ByteArchive& bytes, std::vector<std::string>& ids, const SaveData_TumlinsBook::Breeds& breeds) {
    std::vector<int> codes;
    for (const std::string& id : ids)
        codes.push_back(breeds.codeOf ? breeds.codeOf(id) : 0);
    bytes.Value(codes);
    if (bytes.IsWriting())
        return;
    // Reached on a read only. The list is rebuilt from the codes, so it can end up shorter than
    // the one written: if 5 and 7 name breeds and 0 names none, the codes 5, 0, 7 give two ids.
    ids.clear();
    for (const int code : codes) {
        if (const std::optional<std::string> breed = breeds.breedOf ? breeds.breedOf(code) : std::nullopt)
            ids.push_back(*breed);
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
    // Both lists have the same type, so swapping these two lines would exchange them without any
    // type error.
    VisitBreedCodes(bytes, seenBreeds, s_breeds);
    VisitBreedCodes(bytes, discoveredBreeds, s_breeds);
}

const bool SaveData_TumlinsBook::s_breedsNeeded = NeededAnswers::Need(
    "codes of saved breeds", [] { return s_breeds.codeOf != nullptr && s_breeds.breedOf != nullptr; });
