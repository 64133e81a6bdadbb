/*
 * Reads the breeds from two config tables and indexes them by id and by the number that stands for
 * them in saves. Load fills both dictionaries and returns the full list, and GetBreed and the save
 * code's lookups depend on those dictionaries. The lookups are registered at start-up but read the
 * dictionaries only when called, so they follow whatever Load read last.
 */
#include "game/creatures/book/TumlinsBreed.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/persistence/records/files/SaveData_TumlinsBook.h"

namespace {

template <class E>
E ReadMember(const ConfigRow& row, const std::string& column) {
    const std::optional<E> member = EnumParse<E>(row.GetString(column));
    // A misspelt name in the table stops the whole load with an error that names the value and the
    // column, rather than passing as a default.
    if (!member)
        throw Error(Format("Breeds: \"{0}\" is no {1}", row.GetString(column), column));
    return *member;
}

TumlinsBreed ReadBreed(const ConfigRow& row) {
    return {.id = row.GetString("Breed Chain ID"),
            .type = ReadMember<MonsterTypeID>(row, "Type"),
            .rarity = ReadMember<RarityID>(row, "Rarity"),
            .shortNameKey = row.GetString("Short Name Key"),
            .sortOrder = row.GetInt("Sort Order"),
            .Code = row.GetInt("Code")};
}

} // namespace

std::vector<TumlinsBreed> TumlinsBreedLoader::Load(const std::vector<std::string>&) {
    TumlinsBreedsDict.clear();
    breedCodeDict.clear();
    std::vector<TumlinsBreed> breeds;
    for (const char* table : {"Breeds", "Breeds_Event"}) {
        const std::vector<ConfigRow> rows = ConfigService::GetTable(table);
        // One empty table gives up the load: the result is empty, and so are both dictionaries,
        // since they are filled only after both tables were read.
        if (rows.empty())
            return {};
        for (const ConfigRow& row : rows)
            breeds.push_back(ReadBreed(row));
    }
    for (const TumlinsBreed& breed : breeds) {
        // The first row with an id wins, so "Breeds" goes before "Breeds_Event". The returned list
        // still holds both rows.
        if (!TumlinsBreedsDict.ContainsKey(breed.id))
            TumlinsBreedsDict[breed.id] = breed;
        // Code 0 means none and is left out; otherwise breeds without a code would all claim the
        // same entry.
        if (breed.Code != 0 && !breedCodeDict.ContainsKey(breed.Code))
            breedCodeDict[breed.Code] = breed.id;
    }
    return breeds;
}

TumlinsBreed TumlinsBreedLoader::GetBreed(const std::string& id) {
    return TumlinsBreedsDict.ContainsKey(id) ? TumlinsBreedsDict.At(id) : TumlinsBreed{};
}

AT_START_UP((SaveData_TumlinsBook::SetBreeds(
                 {.codeOf = [](const std::string& breedId) { return TumlinsBreedLoader::GetBreed(breedId).Code; },
                  .breedOf = [](int code) -> std::optional<std::string> {
                      // A code no breed has gives no value, while an unknown id in codeOf gives 0,
                      // the Code of an empty breed.
                      if (!TumlinsBreedLoader::breedCodeDict.ContainsKey(code))
                          return std::nullopt;
                      return TumlinsBreedLoader::breedCodeDict.At(code);
                  }}),
             true));
