#pragma once

class Cell;
class DrawnObject;
class MatchObjectDefinition;

// A rectangle of board cells, anchored at its lower-left cell: the footprint that an object occupies or aims for.
// It never moves (a new position is a new footprint) and is passed around as Shared<MetaCell>, null for "none".
class MetaCell {
public:
    static constexpr float k_separationToleranceToConsiderSameDistanceApart = 0.001f;

    // A rectangle that is not wholly on the board stays unaligned: HasCell() is false and the size is -1.
    MetaCell(int boardX, int boardY, int metaCellWidth, int metaCellHeight);
    explicit MetaCell(Ref<Cell> targetCell);

    Ref<Cell> Anchor() const;
    Ref<Cell> OppositeAnchor() const;
    int Area() const { return m_widthInCells * m_heightInCells; }
    float X() const { return Center.x; }
    float Y() const { return Center.y; }
    int CellIndex_Right() const { return m_xCellIndexLowerLeft + m_widthInCells - 1; }
    bool HasCell() const { return !Cells.empty(); }
    bool Occupied() const;
    bool Dead() const { return HasAnyDeadCells(); }
    bool Alive() const { return !HasAnyDeadCells(); }
    bool DeadOrFog() const { return HasAnyDeadOrFog(); }

    bool HasAnyDeadCells() const;
    bool HasAnyDeadOrFog() const;
    bool Contain(Ref<Cell> cell) const;
    // The distinct occupants, in walk order.
    std::vector<Ref<DrawnObject>> GetOccupants() const;
    bool IsOverlapObject(Ref<DrawnObject> obj) const;
    bool VerifySizesMatch(Ref<DrawnObject> obj, bool showErrorOnMismatch = false) const;
    bool IsFullyOccupiedBy(Ref<DrawnObject> obj, bool requireSizeParity) const;
    bool CanBeOccupiedBy(Ref<DrawnObject> obj) const;
    bool CanBeOverlapOccupiedBy(Ref<DrawnObject> obj) const;
    bool OccupantsCanBePushedOutAndOccupiedBy(Ref<DrawnObject> pusher) const;
    bool MeetsRequirements(bool allowedToHaveOccupiedCells, bool allowedToHaveDeadCells, bool allowStickyCells,
                           bool allowKeyHole = false) const;
    bool SharesXorYOverlap(const Shared<MetaCell>& compareTo) const;
    float GetCellSeparationInCellRings(const Shared<MetaCell>& other) const;
    bool IsCloserToInCellRingCount(const Shared<MetaCell>& other, const Shared<MetaCell>& compareTo) const;
    int GetAverageDeathLevel() const;
    bool OverlapsLeftwardOn(const Shared<MetaCell>& other) const;
    bool Equals(const Shared<MetaCell>& other) const;
    int GetHashCode() const;
    std::string ToString() const;

    void SetOccupant(Ref<DrawnObject> obj) const;
    void SetOverlapOccupant(Ref<DrawnObject> obj) const;
    void Vacate(Ref<DrawnObject> obj) const;
    void HighlightRed_AnyObstructingCells(Ref<DrawnObject> obj) const;
    void UnhighlightAnyRedCells() const;

    // Continues a merge partner search from every cell that borders on the footprint.
    void FindAvailableMatchesFor_Recursive(const Shared<MatchObjectDefinition>& definition,
                                           std::vector<Ref<DrawnObject>>& matchPartners,
                                           Ref<DrawnObject> requesterToIgnore) const;
    void FindAvailableMatchesFor_Recursive_NoReservation(const Shared<MatchObjectDefinition>& definition,
                                                         std::vector<Ref<DrawnObject>>& matchPartners,
                                                         Ref<DrawnObject> requesterToIgnore,
                                                         std::set<int>& cellsChecked) const;

    // Columns from the left, each from the bottom.
    std::vector<std::vector<Ref<Cell>>> Cells;
    int m_widthInCells = -1;
    int m_heightInCells = -1;
    int m_xCellIndexLowerLeft = -1;
    int m_yCellIndexLowerLeft = -1;
    Vec2 Center;

private:
    void AlignToCells(int x, int y, int width, int height);
    void InitCellArray();
    void InitPosition();
    std::vector<Ref<Cell>> BorderingCells() const;
};
