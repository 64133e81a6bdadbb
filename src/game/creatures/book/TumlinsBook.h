/*
 * Holds the data of the creature book: tabs for breeds, items for single eggs and creatures, the
 * book that groups them and the builder that makes them. The builder reads the world, while the
 * book works on the objects it is given and is kept current through AddObj and RemoveObj. Tabs and
 * items are handed out as shared pointers, so a change made through one shows in the book as well.
 */
#pragma once

#include "game/creatures/book/TumlinsBreed.h"

class DrawnObject;
class MatchObjectDefinition;
class SaveData_TumlinsBook;

// A breed's page in the book.
struct TumlinsBookTab {
    const std::string& breedId() const { return breed.id; }
    std::string breedName() const;

    TumlinsBreed breed;
    // The template name of the breed's egg.
    std::string prefab;
    // Set from the saved list, or as soon as an object of the breed is added; RemoveObj does not
    // take it back.
    bool isDiscovered = false;
    bool isSeen = false;
};

// One egg or creature in the book.
struct TumlinsBookItem {
    enum class Type { Egg, Dragon };
    enum class VorivInfo { None, Voriv3, Voriv5 };

    // Gives 3 for None too, so the count says nothing about whether a merge is possible.
    int MergeCount() const { return voriv == VorivInfo::Voriv5 ? 5 : 3; }

    // 0 for an item made from a definition alone.
    uint64_t guid = 0;
    Type type = Type::Egg;
    std::string breedId;
    std::string name;
    std::string prefab;
    int level = 0;
    int dragonPower = 0;
    int dragonEnergy = 0;
    // The place in the breed's chain, by which SortItems orders a list.
    int order = 0;
    // The builder leaves this at None, and GetVorivInfo returns its answer without writing it
    // here.
    VorivInfo voriv = VorivInfo::None;
};

// The eggs and creatures of the current area, grouped by breed. It is built anew whenever the book opens.
class TumlinsBook {
public:
    using Items = std::vector<Shared<TumlinsBookItem>>;
    using Tabs = std::vector<Shared<TumlinsBookTab>>;
    using LevelCounts = std::array<int, 11>;

    TumlinsBook(const std::vector<TumlinsBreed>& allBreeds, const std::vector<Ref<DrawnObject>>& objects,
                const Shared<SaveData_TumlinsBook>& saved);

    static std::string GetBreedId(Ref<DrawnObject> obj);
    bool IsValidObj(Ref<DrawnObject> obj) const;
    // Pass false for doSort when adding many objects, and sort once at the end as the constructor
    // does.
    Shared<TumlinsBookItem> AddObj(Ref<DrawnObject> obj, bool doSort = true);
    bool RemoveObj(Ref<DrawnObject> obj);
    void SetSeen(const std::string& breedId);

    int breedCount() const { return int(breeds.size()); }
    const Tabs& GetBreeds() const { return breeds; }
    Shared<TumlinsBookTab> GetBreed(const std::string& breedId) const;
    Shared<TumlinsBookItem> GetItem(uint64_t guid) const;
    Items GetItems(const std::string& breedId) const;
    Items GetAllItems() const;
    TumlinsBookItem::VorivInfo GetVorivInfo(const std::string& prefabName);
    // Needed after objects were added or removed, before GetVorivInfo can give new counts.
    void ClearVorivInfoCache() { m_vorivInfoCache.clear(); }
    LevelCounts GetCountPerLevel(const std::string& breedId) const;
    Shared<SaveData_TumlinsBook> GetSaveObj() const;

private:
    void SortBreeds();
    static void SortItems(Items& list);

    Tabs breeds;
    // Has a key for each breed with a tab, even when its list is empty. The keys are fixed by the
    // constructor and decide which objects the book accepts.
    std::map<std::string, Items> items;
    // Points to the same items as the lists above.
    std::map<uint64_t, Shared<TumlinsBookItem>> itemsByGuid;
    // May hold ids that have no tab; they are saved all the same.
    std::vector<std::string> seenBreeds;
    std::vector<std::string> discoveredBreeds;
    std::map<std::string, TumlinsBookItem::VorivInfo> m_vorivInfoCache;
};

// Makes books, tabs and items from what stands in the world.
class TumlinsBookBuilder {
public:
    static Shared<TumlinsBook> BuildBook(const Shared<SaveData_TumlinsBook>& saveData);
    static std::vector<Ref<DrawnObject>> GetAllObjs();
    static std::vector<Ref<DrawnObject>> GetEggs();
    static std::string GetEggPrefab(const std::string& breedId);
    static Shared<TumlinsBookTab> BuildBreed(const TumlinsBreed& breed);
    static Shared<TumlinsBookItem> BuildItem(Ref<DrawnObject> obj);
    static Shared<TumlinsBookItem> BuildItem_ByDefinition_WithoutGUID(const MatchObjectDefinition& def,
                                                                      TumlinsBookItem::Type type);
};
