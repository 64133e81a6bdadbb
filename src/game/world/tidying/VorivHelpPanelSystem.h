#pragma once

#include "game/core/patterns/Singleton.h"

class DrawnObject;

// Finds the groups of like objects on the board and, on request, merges them one after another.
class VorivHelpPanelSystem : public SingletonClass<VorivHelpPanelSystem> {
public:
    enum class MapItemType { Building, Resource, Others };
    using Runs = std::vector<std::vector<Ref<DrawnObject>>>;

    // Splits each list into runs of one template, and keeps the runs of at least leastAmount objects.
    static Runs GroupList(const Runs& lists, int leastAmount);

    // Raised as an auto merge ends, however it ends, and with the count of merges that the piles on show hold.
    static inline Event<> OnAutoMergeEnded;
    static inline Event<int> OnPilesShown;

    bool isHaveVoriv5To2() const;
    bool isHaveVoriv3To1() const;
    void RefreshVorivDic();
    void RefreshGroupMapItems();
    void StartAutoVoriv(bool isVoriv5);
    void TryClick_WhenAutoMerging() const;
    // What falls into the camp, such as glimmer drops, piles up when the player leaves it. A kind of those that lies in
    // a pile, free to merge, flashes towards white and back, and the HUD's tidying button, which offers this helper,
    // counts the merges that its "3 into 1" would make of the piles. Both go once the piles are gone. Called each
    // second, it begins a look, which `LookOnForPiles` carries on.
    void ShowPiles();
    // Called each frame in a camp or a level: asks at most `kPileChecksPerFrame` of the look's objects whether they
    // are free to merge, and shows the piles once it has asked them all. Asking is a walk over objects, their cells
    // and their components that the other frames push out of the caches: asked of a crowded camp's hundreds of drops
    // at once, it made the frame of the piles' second several times as long as the others.
    void LookOnForPiles();
    static constexpr size_t kPileChecksPerFrame = 64;

    bool IsAutoMerging = false;

private:
    using Group = OrderedMap<std::string, std::vector<Ref<DrawnObject>>>;

    Runs RunsOf(MapItemType type, int leastAmount) const;
    Routine Voriv(Runs runs, int vorivCount);
    static bool TryMergeNext(std::vector<Ref<DrawnObject>>& run, int vorivCount);

    // The candidates of the last scan, by chain term.
    Group ResourceGroup;
    Group BuildingGroup;
    Group OthersGroup;
    std::map<MapItemType, std::vector<std::string>> voriv_3Dic;
    std::map<MapItemType, std::vector<std::string>> voriv_5Dic;
    std::vector<Ref<DrawnObject>> m_flashingPiles;
    // A look for piles under way: the runs of alike resources, as many as a pile or more, and how far it has asked.
    // An object found not free, or gone since, is left empty in its run.
    struct PileLook {
        Runs runs;
        size_t run = 0;
        size_t at = 0;
    };
    std::optional<PileLook> m_pileLook;
};
