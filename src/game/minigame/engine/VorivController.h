#pragma once

#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoSystem.h"

namespace MiniGame::VorivTwo {

// The layers of the board panel that the controller draws into.
struct VorivUIField {
    int gridWidth = 150;
    Ref<SceneObject> dragRoot;
    Ref<SceneObject> gridRoot;
    Ref<SceneObject> itemRoot;
    Ref<SceneObject> selectBox;
    Ref<SceneObject> bubbleRoot;
    Ref<SceneObject> storeTrans;
    Ref<SceneObject> rewardBoxTrans;
    Ref<SceneObject> vorivEffectTran;
};

// The board controller: owns the board that the panel shows, finds free cells, keeps the selection and applies the
// drop and tap rules to the board's tables. It saves only when the map is left.
class VorivController : public Component {
public:
    VorivUIField UIField;
    IVorivPanel* VorivPanel = nullptr;
    Shared<VorivMapData> MapData;
    Shared<VorivItemData> SelectItemData;
    bool hasItemDragging = false;
    bool isRevoking = false;

    void EnterMap(Shared<VorivMapData> currentMapData, VorivUIField uiField, IVorivPanel* ui);
    void ExitMap();

    // The cell under a point of the item layer's frame; a point on the board's top or left edge is off it.
    bool ConvertLocalPositionToGrid(Vec3 localPos, VorivGridPos& gridPos) const;
    // The nearest free cell, searched in rings that lean up and left; tells the board panel when there is none.
    bool TryGetNearEmptyGrid(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, bool showTips);
    bool TryGetNearEmptyGrid(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, Vec3 showTextPos);
    // The start or a neighbour; `bySide` only in the start's row and column, in the order left, above, below, right.
    bool TryGetEmptyGridAround(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, bool bySide) const;
    void SetCurrentSelectData(const Shared<VorivItemData>& itemData);

    bool IsFreeCell(VorivGridPos pos) const;
    // Where a cell's centre lies in the item layer's frame.
    Vec3 GridToLocalPosition(VorivGridPos pos) const;
    Vec3 WorldPositionOfCell(VorivGridPos pos) const;
    Vec3 WorldPositionOf(const Shared<VorivItemData>& record) const;
    Vec3 StorePosition() const;
    void ForgetItemView(const Shared<VorivItemData>& record);
    void RefreshRewardBox() const;
    void RefreshDoubleEnergyState();

private:
    bool RaiseGridFull(Vec3 position);
};

} // namespace MiniGame::VorivTwo
