/*
 * Declares the cell, the unit from which the board and its footprints are built. A cell can hold
 * two objects on the grid, an occupant and an overlap occupant, and keeps a separate list of
 * objects that stand over it off the grid. Entry is in two steps: the Can... questions judge
 * death, fog and keyholes, and the Set... methods then store the object without asking again. The
 * static events report healed land to listeners that need not know the cell.
 */
#pragma once

#include "game/core/data/FogGroupID.h"
#include "game/core/pools/IPoolCacheObject.h"

class Board;
class Component_FilledDeathColor;
class Component_FilledWithDeath;
class Component_FogArea;
class Component_KeyObject;
class Component_ProgressMeter;
class DrawnObject;
class GroundLook;
class MatchObjectDefinition;
class MetaCell;
class SaveData_Cell;

// One square of the board. It holds an occupant, and may be dead, fogged or a keyhole.
class Cell : public Component, public IPoolCacheObject {
public:
    using Objects = std::vector<Ref<DrawnObject>>;
    using VisitedCells = std::set<int>;

    static constexpr float k_deadingMeterTimout = 3.0f;

    // Raised when the last dead cell of a level in play is healed.
    static inline Event<> OnAllLandHealed;
    // What the goals and passes count of the land: a withered cell healed; every cell alive, whatever the level's
    // state; an object that left a withered cell, which heals it.
    static inline Event<> OnHealed;
    static inline Event<> OnNoneWithered;
    static inline Event<Ref<DrawnObject>> OnLeftWitheredLand;
    // Can be changed at run time despite its prefix. ClearOccupant passes it on when an object
    // leaves dead land.
    static inline float k_pointMultiplierForHealingDeadTileByPullingObjectFromIt = 0;

    void Initialize(Ref<Board> board, int xIndex, int yIndex);
    void Update() override;
    void OnCacheInit() override {}
    void OnCacheReuse() override;
    void OnCacheRecycle() override;

    int XIndex() const { return m_xIndex; }
    int YIndex() const { return m_yIndex; }
    // Cell (12, 3) gives 300012. The number is unique while x stays between 0 and 99999, and a y
    // above 21474 would overflow a 32-bit int.
    int XYID() const { return m_xIndex + m_yIndex * 100000; }
    float X() const { return m_center.x; }
    float Y() const { return m_center.y; }
    Vec2 Center() const { return m_center; }
    std::string UniqueCellID() const;
    std::string ToString() const;
    Ref<SpriteRenderer> Renderer() const;
    // Left, right, up, down; empty where there is none.
    std::array<Ref<Cell>, 4> Neighbors() const { return {m_left, m_right, m_up, m_down}; }
    bool ContainsPoint(Vec2 position) const;

    // Occupancy.
    bool Occupied() const { return bool(m_occupant); }
    Ref<DrawnObject> Occupant() const { return m_occupant; }
    bool OverlapOccupied() const { return bool(m_overlapOccupant); }
    Ref<DrawnObject> OverlapOccupant() const { return m_overlapOccupant; }
    // Any death component rules the cell out, however slight. Fog, keyholes and overlap occupants
    // are not considered, so callers test those themselves.
    bool EmptyAndAlive() const { return !m_occupant && !m_deathComponent; }
    bool CanBeOccupiedBy(Ref<DrawnObject> newOccupant) const;
    bool CanBeOverlapOccupiedBy(Ref<DrawnObject> newOccupant) const;
    // Says whether the occupant could make way; it moves nothing.
    bool OccupantsCanBePushedOutAndOccupiedBy(Ref<DrawnObject> pusher) const;
    bool SetOccupant(Ref<DrawnObject> newOccupant);
    bool SetOverlapOccupant(Ref<DrawnObject> newObject);
    void ClearOccupant();
    void ClearOverlapOccupant();
    bool HighlightedRed() const;
    void HighlightRed();
    void Unhighlight();

    // Fog and keyholes.
    FogGroupID FogGroup() const;
    // Costs a lookup in the fog map each time.
    bool Fogged() const { return FogGroup() != FogGroupID::NONE; }
    Ref<Component_FogArea> FogArea() const;
    bool IsLockedKeyhole() const { return IsKeyhole && !IsUnlocked; }
    void TryRemovePendingKeyholeParticles();

    // Dead land.
    Ref<Component_FilledWithDeath> DeathComponent() const { return m_deathComponent; }
    bool Dead() const;
    bool ShowDead() const;
    Ref<Component_FilledWithDeath> EnsureDeathComponent();
    void AddDeadeningProgress(float percentTowardDead, int maxPossibleDeadLevel);
    void MakeDead(int deadLevel);
    void CellReturnedToLife();
    void TryInstantHeal();
    bool TryInfiniteHeal();
    bool TryInfiniteHealNeighbors();
    bool HasAnyLivingNeighbors() const;
    bool HasAnyEmptyAdjacentLivingCells() const;
    void TryAddFillDeathColor();
    void TryRemoveFillDeathColor();

    // The flood fill of a merge.
    void RecursiveFindMatches(const Shared<MatchObjectDefinition>& definition, Objects& matchPartners,
                              Ref<DrawnObject> requestor);
    // The caller supplies the set and should start each search with an empty one, or cells seen
    // earlier are passed over.
    void RecursiveFindMatches_NoReservation(const Shared<MatchObjectDefinition>& definition, Objects& matchPartners,
                                            Ref<DrawnObject> requestor, VisitedCells& cellsChecked);
    void FindAvailableMatchesFor_OffGrid(Ref<DrawnObject> masterObject, Objects& matchPartners,
                                         Ref<DrawnObject> requesterToIgnore);
    bool CheckForOffGridMatchPartners(Ref<DrawnObject> masterObject, Objects& matchPartners,
                                      Ref<DrawnObject> requesterToIgnore);
    void ClearOffGridMatchObjects() { m_offGridMatchObjects.clear(); }
    // Adds without looking for duplicates or checking that the object stands over this cell; the
    // search tests the position itself.
    void AddOffGridMatchObject(Ref<DrawnObject> object) { m_offGridMatchObjects.push_back(object); }
    Objects GetOffGridObjectsAboveMe() const;

    void InitWallsAndTufts(bool show);

    Shared<SaveData_Cell> GetSaveDataObject() const;
    void InitFromLoadedData(const Shared<SaveData_Cell>& record);

    Ref<GroundLook> look;
    // Objects anchored on a sticky cell cannot be dragged.
    bool IsSticky = false;

    int m_xIndex = 0;
    int m_yIndex = 0;
    // Empty at the board's edge and after recycling, so test each before use.
    Ref<Cell> m_left;
    Ref<Cell> m_right;
    Ref<Cell> m_up;
    Ref<Cell> m_down;
    // Change it through SetOccupant and ClearOccupant: writing it directly would leave the board's
    // lists of empty cells out of step.
    Ref<DrawnObject> m_occupant;
    Ref<DrawnObject> m_overlapOccupant;
    bool IsOutterRingCell = false;

    bool IsKeyhole = false;
    // Has a meaning only where IsKeyhole is set, and is saved only there.
    bool IsUnlocked = false;
    FogGroupID KeyedFogGroupId = FogGroupID::NONE;
    Shared<MatchObjectDefinition> KeyObjectDefinition;
    // May be empty for a keyhole, in which case the pending effects run without it.
    Ref<Component_KeyObject> KeyObjectSilhoutte;
    Ref<Component_FilledDeathColor> FillDeathColor;

private:
    bool RefusesEntryTo(Ref<DrawnObject> object) const;
    void TryShowPendingKeyholeEffects();
    bool HoldsMatchFor(const Shared<MatchObjectDefinition>& definition, Ref<DrawnObject> requestor) const;
    Shared<MetaCell> FootprintOfPartner() const;
    void SpreadOffGridSearch(Ref<DrawnObject> masterObject, Objects& matchPartners, Ref<DrawnObject> requesterToIgnore);
    void TryShowDeadeningMeter();
    void TryDestroyDeadeningMeter();
    void AnnounceIfAllLandHealed();

    // Empty again once the cell is back in the pool, hence the tests for it in FogGroup and
    // ClearOccupant.
    Ref<Board> m_board;
    Vec2 m_center;
    // Made at the first highlight, then switched on and off rather than made anew.
    Ref<SceneObject> m_redHighlight;

    Objects m_offGridMatchObjects;
    // Set while a fitting object waits in the locked keyhole, and also read as the sign that the
    // effects are showing.
    Ref<SceneObject> m_pendingPlacementParticles;
    Ref<Component_FilledWithDeath> m_deathComponent;
    Ref<Component_ProgressMeter> m_deadeningMeter;
    float m_deadeningMeterSecondsLeft = 0;
    float m_deadeningProgressPercent = 0;
};
