/*
 * Scans the board's objects into three groups keyed by chain, cuts each chain into runs of one
 * definition, and uses the runs in two ways. An auto merge takes a fresh scan and works through
 * its runs in a routine on the board, a fixed number of objects at a time. The pile look makes its
 * own runs, checks them over several frames, then flashes the piles and raises their merge count.
 * IsAutoMerging ties the two together: it keeps a second merge from starting and empties a look
 * under way.
 */
#include "game/world/tidying/VorivHelpPanelSystem.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/tidying/Organize_PropsManager.h"

namespace {

using MapItemType = VorivHelpPanelSystem::MapItemType;

constexpr std::array ResourceGroupData{"Obj/Chain/Magic Currency", "Obj/Chain/Stone Bricks", "Obj/Chain/Dragon Gems",
                                       "Obj/Chain/Life Orbs"};
constexpr std::array BuildingGroupData{"Obj/Chain/Dragon Trees", "Obj/Chain/Midas Trees",   "Obj/Chain/Fruit Trees",
                                       "Obj/Chain/Grass",        "Obj/Chain/Life Flowers",  "Obj/Chain/Bushes",
                                       "Obj/Chain/Hills",        "Obj/Chain/Living Stones", "Obj/Chain/Water"};
// The order in which a run takes the groups.
constexpr std::array Mergetypes{MapItemType::Building, MapItemType::Resource, MapItemType::Others};
constexpr float kSecondsBetweenMerges = 0.2f;
constexpr int kLastUniversalEggMerged = 5;
// As many alike as the larger of the helper's merges takes make a pile.
constexpr int kPile = 5;
constexpr int kMergedTogether = 3;

// Eggs are left alone except in the one chain named here, up to position 5: there an egg at
// position 5 is merged and one at 6 is not. Other objects need only be matchable.
bool IsMergedAutomatically(const Shared<MatchObjectDefinition>& definition) {
    if (!definition->Matchable())
        return false;
    return !definition->IsEgg || (definition->m_locKey_Chain == "Obj/Chain/Universal Eggs" &&
                                  definition->ChainPosition <= kLastUniversalEggMerged);
}

// The handle is tested first, so an object that has gone counts as not free.
bool IsFreeToMerge(Ref<DrawnObject> object) {
    // The selectable state also asks that it stands out of the fog.
    return object && object->Verify() && object->Idle() && !object->Dead() && !object->Selected() &&
           object->IsInASelectableState(true);
}

// Holds the game in the state that a run needs, and gives it back however the run ends.
class AutoMergeScope {
public:
    // The exchange stores the old setting and turns chain reactions off in one step, so the
    // destructor can put back what was there, even if that was already false.
    AutoMergeScope() : m_allowedChainReactions(std::exchange(PlayState::CampAllowChainReactions, false)) {
        VorivHelpPanelSystem::Instance()->IsAutoMerging = true;
    }
    AutoMergeScope(const AutoMergeScope&) = delete;
    // As a local of the routine, the scope is also destroyed when the routine is dropped midway.
    // The flag falls before the event is raised, so a listener already sees the merge as over.
    ~AutoMergeScope() {
        PlayState::CampAllowChainReactions = m_allowedChainReactions;
        VorivHelpPanelSystem::Instance()->IsAutoMerging = false;
        VorivHelpPanelSystem::OnAutoMergeEnded.Raise();
    }

private:
    bool m_allowedChainReactions;
};

} // namespace

// The answer comes from the lists of the last RefreshVorivDic, so it can lag behind the board.
// During the merge pass it is true even with empty lists.
bool VorivHelpPanelSystem::isHaveVoriv5To2() const {
    return Organize_PropsManager::IsMergePassActive() || !voriv_5Dic.empty();
}

bool VorivHelpPanelSystem::isHaveVoriv3To1() const {
    return Organize_PropsManager::IsMergePassActive() || !voriv_3Dic.empty();
}

// Each scan starts from empty groups. Objects of one definition are added together, so they lie
// side by side within their chain, which GroupList relies on.
void VorivHelpPanelSystem::RefreshGroupMapItems() {
    ResourceGroup = BuildingGroup = OthersGroup = {};
    for (const auto& [definition, objects] : DrawnObject::DrawnObjectLists) {
        if (!IsMergedAutomatically(definition))
            continue;
        const std::string& chain = definition->m_locKey_Chain;
        Group& group = Lists::Contains(ResourceGroupData, chain)   ? ResourceGroup
                       : Lists::Contains(BuildingGroupData, chain) ? BuildingGroup
                                                                   : OthersGroup;
        for (const Ref<DrawnObject> object : objects) {
            if (object && !object->Dead() && !object->IsAMonster() && object->State() != MatchStateID::Matching)
                group[chain].push_back(object);
        }
    }
}

// Only neighbours are compared. For A A A B B with a least amount of 3, the first run ends at B
// and is kept, and the two Bs are dropped. The handles are followed without a test, so the lists
// must hold no empty ones.
VorivHelpPanelSystem::Runs VorivHelpPanelSystem::GroupList(const Runs& lists, int leastAmount) {
    Runs result;
    for (const std::vector<Ref<DrawnObject>>& list : lists) {
        for (auto first = list.begin(); first != list.end();) {
            const auto last = std::find_if(
                first, list.end(), [&](Ref<DrawnObject> other) { return other->Definition != (*first)->Definition; });
            if (last - first >= leastAmount)
                result.emplace_back(first, last);
            first = last;
        }
    }
    return result;
}

VorivHelpPanelSystem::Runs VorivHelpPanelSystem::RunsOf(MapItemType type, int leastAmount) const {
    const Group& group = type == MapItemType::Building   ? BuildingGroup
                         : type == MapItemType::Resource ? ResourceGroup
                                                         : OthersGroup;
    return GroupList(group.Values(), leastAmount);
}

void VorivHelpPanelSystem::ShowPiles() {
    // Away from home or during an auto merge the look stays empty but is still begun, so that
    // LookOnForPiles ends the old flashing and reports 0 merges.
    PileLook look;
    if (PlayState::InAHomeArea() && !IsAutoMerging) {
        // Only resources pile up, so only they are grouped, as RefreshGroupMapItems groups them; the helper's own
        // groups are left to its runs, which group afresh.
        Group resources;
        for (const auto& [definition, objects] : DrawnObject::DrawnObjectLists) {
            if (!IsMergedAutomatically(definition) || !Lists::Contains(ResourceGroupData, definition->m_locKey_Chain))
                continue;
            // The chain's entry is looked up at the first fitting object and then reused, so a
            // definition with none adds no empty list.
            std::vector<Ref<DrawnObject>>* chain = nullptr;
            for (const Ref<DrawnObject> object : objects)
                if (object && !object->Dead() && !object->IsAMonster() && object->State() != MatchStateID::Matching)
                    (chain ? *chain : *(chain = &resources[definition->m_locKey_Chain])).push_back(object);
        }
        look.runs = GroupList(resources.Values(), kPile);
    }
    // A look that has not ended yet gives way to this one.
    m_pileLook = std::move(look);
}

void VorivHelpPanelSystem::LookOnForPiles() {
    if (!m_pileLook)
        return;
    PileLook& look = *m_pileLook;
    // A look that the camp was left during, or that an auto merge began after, shows no piles, as one begun then would.
    if (!PlayState::InAHomeArea() || IsAutoMerging)
        look.runs.clear();
    // The place is kept between frames. With runs of 40 and 100 objects, the first frame asks the
    // 40 and 24 more, the second 64, and the third the last 12, then goes on to show the piles. No
    // run is empty, since GroupList kept those of at least kPile, so the index is valid.
    for (size_t asked = 0; look.run < look.runs.size() && asked < kPileChecksPerFrame; ++asked) {
        std::vector<Ref<DrawnObject>>& run = look.runs[look.run];
        if (!IsFreeToMerge(run[look.at]))
            run[look.at] = nullptr;
        // Objects that are not free were emptied in place, not erased, so the index still steps
        // through the run's first length.
        if (++look.at == run.size()) {
            ++look.run;
            look.at = 0;
        }
    }
    if (look.run < look.runs.size())
        return;

    // The runs are moved out before the reset, which destroys the look that the reference points
    // to.
    Runs runs = std::move(look.runs);
    m_pileLook.reset();
    std::vector<Ref<DrawnObject>> piled;
    int merges = 0;
    for (std::vector<Ref<DrawnObject>>& run : runs) {
        std::erase_if(run, [](Ref<DrawnObject> object) { return !object; });
        // A run is measured again without its emptied places: 6 objects of which 2 are not free
        // leave 4, too few for a pile.
        if (Lists::Count(run) < kPile)
            continue;
        // Whole merges are counted run by run, as unlike objects can't be merged: runs of 5 and 7
        // give 1 + 2 = 3, not 12 / 3 = 4.
        merges += Lists::Count(run) / kMergedTogether;
        Lists::AddRange(piled, run);
    }
    // A camp crowded with coins and stones piles hundreds of them.
    const auto alive = [](const std::vector<Ref<DrawnObject>>& objects) {
        std::vector<const DrawnObject*> sorted;
        for (const Ref<DrawnObject>& object : objects)
            if (object)
                sorted.push_back(object.Get());
        std::ranges::sort(sorted);
        return sorted;
    };
    // Sorting the pointers lets each old pile object be found by binary search instead of a walk
    // over the whole new list.
    const std::vector<const DrawnObject*> piledNow = alive(piled);
    // Only objects that left the piles are switched off, so those that stay in a pile are not
    // stopped and started again.
    for (const Ref<DrawnObject>& object : m_flashingPiles)
        if (object && !std::ranges::binary_search(piledNow, object.Get()))
            object->FlashAsPartOfAPile(false);
    for (const Ref<DrawnObject>& object : piled)
        object->FlashAsPartOfAPile(true);
    m_flashingPiles = std::move(piled);
    OnPilesShown.Raise(merges);
}

// A run of 3 or 4 is listed for threes alone, and one of 5 or more in both lists. A type without
// runs gets no entry, so an empty map means that there is nothing to merge.
void VorivHelpPanelSystem::RefreshVorivDic() {
    voriv_3Dic.clear();
    voriv_5Dic.clear();
    RefreshGroupMapItems();
    for (const MapItemType type : Mergetypes) {
        for (const std::vector<Ref<DrawnObject>>& run : RunsOf(type, 3)) {
            voriv_3Dic[type].push_back(run.front()->GetPrefabName());
            if (run.size() >= 5)
                voriv_5Dic[type].push_back(run.front()->GetPrefabName());
        }
    }
}

void VorivHelpPanelSystem::StartAutoVoriv(bool isVoriv5) {
    if (IsAutoMerging)
        return;
    UIManager::Instance()->CloseAllUI();
    // A selected object does not pass IsFreeToMerge, so the selection is dropped before the run
    // begins.
    MasterObjectMover::Instance()->DeselectActiveObject();
    RefreshGroupMapItems();

    const int vorivCount = isVoriv5 ? 5 : 3;
    Runs runs;
    // The runs are taken in the order of Mergetypes, buildings first, from the groups that were
    // just scanned.
    for (const MapItemType type : Mergetypes)
        std::ranges::move(RunsOf(type, vorivCount), std::back_inserter(runs));
    // ChangeAmountBy stops at 0, so a start with no props, as with a card, leaves the count at 0.
    Organize_PropsManager::Instance()->ReduceAmount(1);
    // The run ends with the board that it works on.
    Board::Instance()->StartRoutine(Voriv(std::move(runs), vorivCount));
}

// The runs are passed by value, so the routine owns its lists while later scans rebuild the
// groups.
Routine VorivHelpPanelSystem::Voriv(Runs runs, int vorivCount) {
    const AutoMergeScope scope;
    for (std::vector<Ref<DrawnObject>>& run : runs) {
        // The number of merges is fixed from the run's first length: 11 objects at 5 a merge allow
        // two, and one is left over. A failed try ends this run early and the next one begins.
        for (int left = Lists::Count(run) / vorivCount; left > 0 && TryMergeNext(run, vorivCount); --left)
            co_await Seconds(kSecondsBetweenMerges);
    }
    // The last outputs look for a chain reaction only once they have landed.
    // An object taken away in this frame is still listed, by a handle that is already empty.
    const auto isMerging = [](Ref<DrawnObject> object) { return object && object->State() == MatchStateID::Matching; };
    // The scope must outlast the objects still matching, as its end gives chain reactions back.
    co_await Until([isMerging] { return std::ranges::none_of(DrawnObject::GetAllDrawnObjects(), isMerging); });
    co_await Seconds(kSecondsBetweenMerges);
    if (!runs.empty())
        UIManager::Instance()->CloseUIPanel("Kivo/UIPanel_CommonPopupSmall");
}

bool VorivHelpPanelSystem::TryMergeNext(std::vector<Ref<DrawnObject>>& run, int vorivCount) {
    // Objects can be taken, selected or destroyed during the pauses, so the run is checked again
    // before each merge.
    Lists::RemoveAll(run, [](Ref<DrawnObject> object) { return !IsFreeToMerge(object); });
    if (Lists::Count(run) < vorivCount)
        return false;
    const Ref<DrawnObject> master = run.front();
    // For a merge of five, the first object leads and the next four are its partners. They are
    // copied out before the erase, which makes the iterators invalid, and leave the run even if
    // the match then fails, so no object is tried twice.
    master->SetMatchPartners({run.begin() + 1, run.begin() + vorivCount});
    run.erase(run.begin(), run.begin() + vorivCount);
    return master->TryActivateMatch();
}

void VorivHelpPanelSystem::TryClick_WhenAutoMerging() const {
    UIManager::Instance()->ContainesUI("Kivo/UIPanel_CommonPopupSmall");
}
