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
    // second.
    void ShowPiles();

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
};
