#pragma once

#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/world/definitions/Rarity.h"

// One row of "Breeds": a chain of eggs and creatures, named by its chain key.
struct TumlinsBreed {
    std::string id;
    MonsterTypeID type{};
    RarityID rarity{};
    std::string shortNameKey;
    int sortOrder = 0;
    // Stands for the breed in the compact save form; 0 is none.
    int Code = 0;
};

struct GameData {
    static inline std::vector<TumlinsBreed> breeds;
};

class TumlinsBreedLoader {
public:
    static std::vector<TumlinsBreed> Load(const std::vector<std::string>& filenames = {});
    // An empty breed for an unknown id.
    static TumlinsBreed GetBreed(const std::string& id);

    static inline OrderedMap<std::string, TumlinsBreed> TumlinsBreedsDict;
    static inline OrderedMap<int, std::string> breedCodeDict;
};
