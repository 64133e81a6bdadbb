#include "game/minigame/engine/VorivController.h"

#include "game/minigame/engine/EventManager.h"

namespace MiniGame::VorivTwo {

namespace {

constexpr int kMaxRing = 19;

} // namespace

void VorivController::EnterMap(Shared<VorivMapData> currentMapData, VorivUIField uiField, IVorivPanel* ui) {
    MapData = std::move(currentMapData);
    UIField = std::move(uiField);
    VorivPanel = ui;
    SelectItemData = nullptr;
    hasItemDragging = false;
}

void VorivController::ExitMap() {
    SelectItemData = nullptr;
    hasItemDragging = false;
    if (MapData)
        MapData->SaveAllData();
}

bool VorivController::ConvertLocalPositionToGrid(Vec3 localPos, VorivGridPos& gridPos) const {
    gridPos = {};
    if (!MapData)
        return false;
    const float w = static_cast<float>(UIField.gridWidth);
    const float dx = localPos.x + MapData->GridXCount * w / 2;
    const float dy = localPos.y - MapData->GridYCount * w / 2;
    if (dx <= 0 || dy >= 0)
        return false;
    const int x = static_cast<int>(std::ceil(dx / w));
    const int y = static_cast<int>(std::ceil(-dy / w));
    if (x > MapData->GridXCount || y > MapData->GridYCount)
        return false;
    gridPos = {x, y};
    return true;
}

Vec3 VorivController::GridToLocalPosition(VorivGridPos pos) const {
    if (!MapData)
        return {};
    const float w = static_cast<float>(UIField.gridWidth);
    return {(pos.x - 0.5f) * w - MapData->GridXCount * w / 2, MapData->GridYCount * w / 2 - (pos.y - 0.5f) * w, 0};
}

bool VorivController::IsFreeCell(VorivGridPos pos) const {
    return MapData && MapData->GridDataDic.ContainsKey(pos) && !MapData->ItemDataDic.ContainsKey(pos);
}

bool VorivController::RaiseGridFull(Vec3 position) {
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_GridFull, position);
    return false;
}

bool VorivController::TryGetNearEmptyGrid(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, Vec3 showTextPos) {
    if (TryGetNearEmptyGrid(startSearchGrid, emptyGrid, false))
        return true;
    return RaiseGridFull(showTextPos);
}

bool VorivController::TryGetNearEmptyGrid(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, bool showTips) {
    emptyGrid = {};
    if (!MapData)
        return false;
    if (IsFreeCell(startSearchGrid)) {
        emptyGrid = startSearchGrid;
        return true;
    }
    const auto [x0, y0] = startSearchGrid;
    for (int i = 1; i <= kMaxRing; ++i) {
        if (i > MapData->GridXCount && i > MapData->GridYCount)
            break;
        for (int x = x0 - i; x <= x0 + i - 1; ++x) {
            for (int y = y0 - i; y <= y0 + i - 1; ++y) {
                const bool inEarlierRing = x >= x0 - (i - 1) && x <= x0 + i - 2 && y >= y0 - (i - 1) && y <= y0 + i - 2;
                if (i > 1 && inEarlierRing)
                    continue;
                if (IsFreeCell({x, y})) {
                    emptyGrid = {x, y};
                    return true;
                }
            }
        }
    }
    if (showTips)
        RaiseGridFull(WorldPositionOfCell(startSearchGrid));
    return false;
}

bool VorivController::TryGetEmptyGridAround(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, bool bySide) const {
    emptyGrid = {};
    if (IsFreeCell(startSearchGrid)) {
        emptyGrid = startSearchGrid;
        return true;
    }
    if (!MapData)
        return false;
    const auto [x0, y0] = startSearchGrid;
    for (int x = x0 - 1; x <= x0 + 1; ++x) {
        for (int y = y0 - 1; y <= y0 + 1; ++y) {
            if (x < 1 || x > MapData->GridXCount || y < 1 || y > MapData->GridYCount || (x == x0 && y == y0))
                continue;
            if (bySide && x != x0 && y != y0)
                continue;
            if (IsFreeCell({x, y})) {
                emptyGrid = {x, y};
                return true;
            }
        }
    }
    return false;
}

void VorivController::SetCurrentSelectData(const Shared<VorivItemData>& itemData) {
    SelectItemData = itemData;
    isRevoking = false;
    if (VorivPanel)
        VorivPanel->RefreshSelectItemInfo();
}

Vec3 VorivController::WorldPositionOfCell(VorivGridPos pos) const {
    const Vec3 local = GridToLocalPosition(pos);
    return UIField.itemRoot ? UIField.itemRoot->TransformPoint(local) : local;
}

Vec3 VorivController::WorldPositionOf(const Shared<VorivItemData>& record) const {
    return record ? WorldPositionOfCell(record->GridPos) : Vec3{};
}

Vec3 VorivController::StorePosition() const {
    return UIField.storeTrans ? UIField.storeTrans->Position() : Vec3{};
}

void VorivController::ForgetItemView(const Shared<VorivItemData>& record) {
    if (record && record == SelectItemData)
        SetCurrentSelectData(nullptr);
}

void VorivController::RefreshRewardBox() const {
    if (VorivPanel)
        VorivPanel->RefreshRewardBox();
}

void VorivController::RefreshDoubleEnergyState() {}

} // namespace MiniGame::VorivTwo
