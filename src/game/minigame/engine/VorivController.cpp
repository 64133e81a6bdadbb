/*
 * Runs the board: it builds the cells and item views of a map, finds free cells, settles drops and
 * taps, and shows the selection frame, the merge hint and the effects. MapData holds the records,
 * and pooled views display them. A drop goes through the view form of TryVorivItem to the data
 * form, whose DropResult decides what becomes of the old views; a tap goes through
 * OnClickSelectItem and, for producers, SpawnRandomItem_ByContainer. EnterMap has to come first,
 * and ExitMap hands the views back and saves.
 */
#include "game/minigame/engine/VorivController.h"

#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/AudioSystem.h"
#include "game/minigame/engine/BubbleItem.h"
#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/VorivEffects.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/minigame/engine/VorivItemChain.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/engine/VorivTwoLootTable.h"
#include "game/minigame/host/VorivTwoEnergy.h"

namespace MiniGame::VorivTwo {

namespace {

// The farthest ring TryGetNearEmptyGrid looks at. It covers boards of up to 19 cells a side
// completely, even when the search starts in a corner.
constexpr int kMaxRing = 19;
constexpr int kCellPoolSize = 35;
constexpr float kHintSeconds = 3;

} // namespace

// Takes x and y from the pointer but z from the object, so dragging does not change its depth.
// Without a camera the object's own position comes back, and a dragged object stays where it is.
Vec3 PointerWorldAt(const Ref<SceneObject>& object) {
    const Ref<Camera> camera = Camera::Of(object);
    if (!camera)
        return object->Position();
    const Vec3 world = camera->ScreenToWorldPoint({Input::MousePosition(), 0});
    return {world.x, world.y, object->Position().z};
}

// Clears what stands under the grid root, then makes a view for each cell record, a view for each
// item whose prefab has a config, and the bubbles last. With a null map the selection and the list
// of cells are still reset, and no board is built.
void VorivController::EnterMap(Shared<VorivMapData> currentMapData, VorivUIField uiField, IVorivPanel* ui) {
    MapData = std::move(currentMapData);
    UIField = std::move(uiField);
    VorivPanel = ui;
    SelectItemData = nullptr;
    hasItemDragging = false;
    saveGridList.clear();
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    if (UIField.gridRoot) {
        const std::vector<Ref<SceneObject>> children = UIField.gridRoot->Children();
        // Walks a copy of the child list, since handing back or destroying a child can change the
        // list under the root. Children that are no cells, or that have no pool to go to, are
        // destroyed.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const Ref<VorivGrid> grid = (*child)->GetComponent<VorivGrid>();
            if (grid && pools)
                pools->UnspawnVorivGrid((*child)->Name(), grid, kCellPoolSize);
            else
                Destroy(*child);
        }
    }
    if (!MapData)
        return;
    for (int y = 1; y <= MapData->GridYCount; ++y) {
        for (int x = 1; x <= MapData->GridXCount; ++x) {
            // A position without a record stays a hole, so a board need not be a full rectangle.
            const Shared<VorivGridData> cell = MapData->GridDataDic.Get({x, y});
            if (!cell || !pools || !UIField.gridRoot)
                continue;
            // Makes a checkerboard: {1, 1} has the sum 2 and takes the first floor, {2, 1} has 3
            // and takes the second. Branch boards use the constant itself as the asset name, the
            // others look it up in the configuration.
            std::string floor = (x + y) % 2 == 0 ? VorivTwoConsts::UI_Floor_1 : VorivTwoConsts::UI_Floor_2;
            if (MapData->LevelType != VorivLevelType::branch)
                floor = VorivTwoSystem::GetConfig_String(floor);
            const Ref<VorivGrid> grid = pools->SpawnVorivGrid(floor, UIField.gridRoot);
            if (!grid)
                continue;
            grid->SetGridData(cell);
            // Cell record and view now point at each other. Drops rely on this link: a cell
            // without GridGO takes none.
            cell->ChangeGridGO(grid);
            grid->Object()->SetLocalPosition(GridToLocalPosition({x, y}));
            if (const Ref<Image> image = grid->GetComponent<Image>())
                image->SetSize({static_cast<float>(UIField.gridWidth), static_cast<float>(UIField.gridWidth)});
            saveGridList.push_back(grid);
        }
    }
    if (UIField.itemRoot)
        UIField.itemRoot->DestroyChildren();
    for (const Shared<VorivItemData>& record : MapData->ItemDataDic.Values())
        if (VorivItemConfig::Find(record->PrefabName))
            CreateItem_WithData(record);
    // Bubbles whose time ran out while the map was closed. Their output is handed over within the
    // loop, and they leave the list afterwards, so the list is not shortened while bubbles are
    // still being shown.
    std::vector<Shared<VorivItemData>> burst;
    for (const Shared<VorivItemData>& bubble : std::vector(MapData->BubbleDataList))
        if (CreateBubbleItemByLocalData(bubble))
            burst.push_back(bubble);
    for (auto bubble = burst.rbegin(); bubble != burst.rend(); ++bubble)
        MapData->RemoveDataFromBubbleList(*bubble);
}

void VorivController::ExitMap() {
    SelectItemData = nullptr;
    hasItemDragging = false;
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    for (const Ref<VorivGrid>& grid : saveGridList) {
        // The record lets go of its view before the view returns to the pool; otherwise it would
        // point at a cell that another board may be using.
        if (grid && grid->gridData)
            grid->gridData->ChangeGridGO({});
        if (grid && pools)
            pools->UnspawnVorivGrid(grid->ObjectName(), grid, kCellPoolSize);
    }
    saveGridList.clear();
    if (MapData) {
        for (const Shared<VorivItemData>& record : MapData->ItemDataDic.Values())
            UnspawnView(record);
        for (const Shared<VorivItemData>& record : MapData->StorePackList)
            UnspawnView(record);
        for (const Shared<VorivItemData>& bubble : MapData->BubbleDataList)
            if (bubble->BubbleGO && pools)
                pools->UnspawnBubbleItem(bubble->BubbleGO);
        // Saving comes last, after the views are detached. MapData stays set, so the records
        // remain reachable after the map is left.
        MapData->SaveAllData();
    }
}

// Hands a record's view back and clears ItemGO, so nothing reaches a pooled view through the
// record. The record's place on the board or in the bag is not touched, and a second call does
// nothing.
void VorivController::UnspawnView(const Shared<VorivItemData>& record) {
    if (!record || !record->ItemGO)
        return;
    if (AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get())
        pools->UnspawnVorivItem(record->ItemGO);
    else
        Destroy(record->ItemGO->Object());
    record->SetData_ItemGO({});
}

void VorivController::FitToCell(const Ref<VorivItem>& view) const {
    if (!view || !view->mainSpriteGO)
        return;
    const Ref<Image> image = view->mainSpriteGO->GetComponent<Image>();
    if (!image)
        return;
    // A picture drawn larger than a cell keeps its shape and fits the cell.
    const float room = UIField.gridWidth * 0.85f;
    // Measures the picture where there is one, not the current image size, so a view that was
    // shrunk in an earlier use is measured afresh.
    const Vec2 size = image->picture ? image->picture.Size() : image->Size();
    const float largest = std::max(size.x, size.y);
    // With cells 100 wide the room is 85: a 170 by 100 picture becomes 85 by 50, and a 60 by 40
    // one stays as it is.
    if (largest > room)
        image->SetSize(size * (room / largest));
}

// Makes just the view; putting the record into MapData is the caller's task. Yields an empty
// reference without pools, without an item root, or when the pool has no such prefab.
Ref<VorivItem> VorivController::SpawnView(const Shared<VorivItemData>& record, Vec3 worldPos) {
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    if (!pools || !UIField.itemRoot)
        return {};
    const Ref<VorivItem> view = pools->SpawnVorivItem(record->PrefabName, UIField.itemRoot);
    if (!view)
        return {};
    view->Object()->SetPosition(worldPos);
    view->Object()->SetActive(true);
    FitToCell(view);
    view->InitItem(this, record);
    return view;
}

// Shows a record that the map already holds, as when a map is entered. Unlike the other creating
// methods it neither changes the map nor raises an event.
Ref<VorivItem> VorivController::CreateItem_WithData(Shared<VorivItemData> vorivItemData) {
    if (!vorivItemData || vorivItemData->PrefabName.empty() || !MapData)
        return {};
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    const Ref<VorivItem> view = pools && UIField.itemRoot
                                    ? pools->SpawnVorivItem(vorivItemData->PrefabName, UIField.itemRoot)
                                    : Ref<VorivItem>();
    if (!view || !MapData->GridDataDic.ContainsKey(vorivItemData->GridPos))
        return view;
    // A boxed item does not count as discovered on loading; that follows in OpenBox.
    if (!vorivItemData->InBox && !vorivItemData->InBubble)
        VorivItemDiscoverySystem::TryDiscovery(vorivItemData->PrefabName, VorivItemDiscoveryState::Unlock);
    view->Object()->SetPosition(WorldPositionOfCell(vorivItemData->GridPos));
    view->Object()->SetActive(true);
    FitToCell(view);
    view->InitItem(this, vorivItemData);
    return view;
}

// The board is centred on the local origin, cells count from 1 and y counts downwards from the top
// edge. With cells 100 wide on a 7 by 9 board, (-300, 400) gives dx = 50 and dy = -50, hence cell
// {1, 1}. On failure gridPos is left at its default.
bool VorivController::ConvertLocalPositionToGrid(Vec3 localPos, VorivGridPos& gridPos) const {
    gridPos = {};
    if (!MapData)
        return false;
    const float w = static_cast<float>(UIField.gridWidth);
    const float dx = localPos.x + MapData->GridXCount * w / 2;
    const float dy = localPos.y - MapData->GridYCount * w / 2;
    if (dx <= 0 || dy >= 0)
        return false;
    // Rounding up gives a point on the line between two cells to the one with the smaller number:
    // 100 / 100 is column 1. The board's left and top edges themselves were refused above.
    const int x = static_cast<int>(std::ceil(dx / w));
    const int y = static_cast<int>(std::ceil(-dy / w));
    if (x > MapData->GridXCount || y > MapData->GridYCount)
        return false;
    gridPos = {x, y};
    return true;
}

// The reverse of ConvertLocalPositionToGrid, giving the centre of the cell: on the same 7 by 9
// board {1, 1} lies at (-300, 400). The position is not checked against the board's size.
Vec3 VorivController::GridToLocalPosition(VorivGridPos pos) const {
    if (!MapData)
        return {};
    const float w = static_cast<float>(UIField.gridWidth);
    return {(pos.x - 0.5f) * w - MapData->GridXCount * w / 2, MapData->GridYCount * w / 2 - (pos.y - 0.5f) * w, 0};
}

// A cell is free when the map has it and no item record stands there. Bubbles live in their own
// list and take up no cell. Positions off the board are simply not free, which the searches below
// rely on.
bool VorivController::IsFreeCell(VorivGridPos pos) const {
    return MapData && MapData->GridDataDic.ContainsKey(pos) && !MapData->ItemDataDic.ContainsKey(pos);
}

// Returns false so that a failed search can announce itself and end in one statement.
bool VorivController::RaiseGridFull(Vec3 position) {
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_GridFull, position);
    return false;
}

// The third argument picks the overload: a position here, where the grid-full event is to appear,
// or a flag in the other one, which raises the event at the starting cell. Both search alike.
bool VorivController::TryGetNearEmptyGrid(VorivGridPos startSearchGrid, VorivGridPos& emptyGrid, Vec3 showTextPos) {
    if (TryGetNearEmptyGrid(startSearchGrid, emptyGrid, false))
        return true;
    return RaiseGridFull(showTextPos);
}

// Tries the starting cell, then square rings of growing size around it. When nothing is free,
// emptyGrid is left at its default and must not be used as a cell.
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
        // Once the ring number exceeds both sides of the board, the earlier rings have covered it.
        if (i > MapData->GridXCount && i > MapData->GridYCount)
            break;
        // Ring i reaches i cells to the left and up but i − 1 to the right and down. From {3, 3}
        // the first ring spans 2 to 3 both ways and the second 1 to 4, so free cells to the left
        // and above tend to be taken first. Cells off the board drop out in IsFreeCell.
        for (int x = x0 - i; x <= x0 + i - 1; ++x) {
            for (int y = y0 - i; y <= y0 + i - 1; ++y) {
                // The square of the ring before has been searched, so its cells are skipped. The
                // first ring has none before it and merely looks at the starting cell a second
                // time.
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

// Looks no farther than the direct neighbours, eight of them or the four at the sides with bySide,
// and raises no event when they are taken. The scan goes column by column, so with bySide the
// order is left, above, below, right.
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

// Replaces the selection, where null means none, and ends a pending revoke before the panel
// redraws. The selection frame is not touched: callers show or hide it themselves.
void VorivController::SetCurrentSelectData(Shared<VorivItemData> itemData) {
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

// Drops the selection if it is this record, then returns the view. The record's entry in the map
// stays.
void VorivController::ForgetItemView(const Shared<VorivItemData>& record) {
    if (record && record == SelectItemData) {
        // The frame goes with the item, as it does when an item is used up.
        HideBoxSelected_WithTween();
        SetCurrentSelectData(nullptr);
    }
    UnspawnView(record);
}

void VorivController::RefreshRewardBox() const {
    if (VorivPanel)
        VorivPanel->RefreshRewardBox();
}

// The selection frame.

void VorivController::ShowBoxSelected_WithTween(Vec3 worldPos, Action<> completeCallBack, bool needFirstShrink,
                                                float delay) {
    // Places the frame on a world position and lets it pulse. The callback runs when the pulse has
    // ended; callers pass an empty one where nothing is to follow.
    const Ref<SceneObject> frame = UIField.selectBox;
    if (!frame)
        return;
    frame->SetPosition(worldPos);
    frame->SetActive(true);
    // The earlier pulse or fade is ended first, so two sequences do not drive the same frame.
    selectBoxSeq.Kill(false);
    const Ref<Graphic> look = frame->GetComponent<Graphic>();
    const TweenHandle sequence = Tweens::Sequence(frame);
    if (delay > 0)
        sequence.AppendInterval(delay);
    if (needFirstShrink) {
        // Takes 0.12 + 0.23 + 0.15 = 0.5 seconds. With a graphic the frame also blinks: it fades
        // out by 0.05 seconds and returns between 0.2 and 0.25.
        sequence.Append(Tweens::ScaleTo(frame, 0.8f, 0.12f).SetEase(Ease::OutQuad))
            .Append(Tweens::ScaleTo(frame, 1.1f, 0.23f).SetEase(Ease::OutQuad))
            .Append(Tweens::ScaleTo(frame, 1, 0.15f).SetEase(Ease::OutQuad));
        if (look) {
            sequence.Insert(0, Tweens::FadeTo(look, 0, 0.05f).SetEase(Ease::OutQuad));
            sequence.Insert(0.2f, Tweens::FadeTo(look, 1, 0.05f).SetEase(Ease::OutQuad));
        }
    } else {
        sequence.Append(Tweens::ScaleTo(frame, 1.1f, 0.18f).SetEase(Ease::OutQuad))
            .Append(Tweens::ScaleTo(frame, 1, 0.18f).SetEase(Ease::OutQuad));
    }
    sequence.OnComplete(Bind(frame, [frame, look, completeCallBack] {
        frame->SetLocalScale(1);
        if (look)
            look->SetAlpha(1);
        completeCallBack();
    }));
    selectBoxSeq = sequence;
}

void VorivController::HideBoxSelected_WithTween() {
    const Ref<SceneObject> frame = UIField.selectBox;
    if (!frame)
        return;
    // A show sequence still under way would go on scaling the frame while it fades.
    selectBoxSeq.Kill(false);
    const Ref<Graphic> look = frame->GetComponent<Graphic>();
    if (!look) {
        frame->SetActive(false);
        return;
    }
    // The sequence just ended may have stopped in the middle of its blink, so the fade starts from
    // full opacity.
    look->SetAlpha(1);
    selectBoxSeq = Tweens::Sequence(frame)
                       .AppendInterval(0.05f)
                       .Append(Tweens::FadeTo(look, 0, 0.08f).SetEase(Ease::OutQuad))
                       .OnComplete(Bind(frame, [frame, look] {
                           frame->SetActive(false);
                           // Made opaque again once hidden, because the next show does not set the
                           // alpha at its start and would otherwise pulse an invisible frame.
                           look->SetAlpha(1);
                       }));
}

// Hides the frame at once, without the fade of HideBoxSelected_WithTween, and leaves it opaque for
// its next use.
void VorivController::StopTween_BoxSelected() {
    selectBoxSeq.Kill(true);
    selectBoxSeq = nullptr;
    if (UIField.selectBox) {
        UIField.selectBox->SetActive(false);
        if (const Ref<Graphic> look = UIField.selectBox->GetComponent<Graphic>())
            look->SetAlpha(1);
    }
}

// The merge hint.

void VorivController::Update() {
    // A drag holds the timer at zero, so the three idle seconds count from the drop.
    if (hasItemDragging) {
        countDownTime = 0;
        return;
    }
    countDownTime += Time::Delta();
    if (countDownTime < kHintSeconds)
        return;
    // Starting over here makes the search run again every three seconds for as long as nothing is
    // dragged.
    countDownTime = 0;
    if (MapData)
        EvaluateHint();
}

// Looks for the best pair that could merge and lets both items play their hint. The snapshot in
// itemList and the chosen item stay in members, because TryKillVorivTween needs them later. Boards
// of the quick type get no hint.
void VorivController::EvaluateHint() {
    hasFound = false;
    itemList = MapData->ItemDataDic.Values();
    if (MapData->LevelType == VorivLevelType::quickly_voriv)
        return;
    int best = 0;
    Shared<VorivItemData> first, second;
    for (size_t i = 0; i < itemList.size() && best < 4; ++i) {
        for (size_t j = i + 1; j < itemList.size(); ++j) {
            const Shared<VorivItemData>& a = itemList[i];
            const Shared<VorivItemData>& b = itemList[j];
            // A pair needs two shown items of the same prefab that can merge, and at least one of
            // them must be unlocked: two locked items cannot be dragged onto each other.
            if (!a || !b || !a->ItemConfig || !b->ItemConfig || !a->CanVoriv() || !b->CanVoriv() ||
                a->PrefabName.empty() || a->PrefabName != b->PrefabName || !a->ItemGO || !b->ItemGO ||
                (a->Locked && b->Locked))
                continue;
            const bool oneLocked = a->Locked != b->Locked;
            const bool needed = a->ItemGO->showTaskFinishCheck || b->ItemGO->showTaskFinishCheck;
            // From best to worst: one locked and neither wanted by a task is 4, both unlocked and
            // not wanted 3, one locked with a wanted item 2, both unlocked with a wanted item 1.
            // The comparison is strict, so among equal pairs the first found wins.
            const int rank = oneLocked ? (needed ? 2 : 4) : (needed ? 1 : 3);
            if (rank > best) {
                best = rank;
                first = a;
                second = b;
            }
        }
    }
    // Rank 1 is not hinted at: merging two unlocked items of which one completes a task would use
    // that item up.
    if (best < 2)
        return;
    first->ItemGO->PlayTween_CanVoriv();
    second->ItemGO->PlayTween_CanVoriv();
    AudioSystem::PlayEffectClip("voriv_tips");
    hintTweenItemData = first;
    hasFound = true;
}

// Stops the hint when an item of the hinted kind is used. It goes by prefab name over the whole
// snapshot, not just the two hinted records, and skips records that have lost their view since.
void VorivController::TryKillVorivTween(const Shared<VorivItemData>& data) {
    if (!data || !hasFound || !hintTweenItemData || hintTweenItemData->PrefabName != data->PrefabName)
        return;
    for (const Shared<VorivItemData>& record : itemList)
        if (record && record->PrefabName == data->PrefabName && record->ItemGO)
            record->ItemGO->KillPlayTween_CanVoriv();
}

void VorivController::RefreshDoubleEnergyIcon() {
    if (MapData)
        for (const Shared<VorivItemData>& record : MapData->ItemDataDic.Values())
            if (record->ItemGO)
                record->ItemGO->RefreshDoubleEnergyIcon();
}

void VorivController::RefreshVorivItemByCompleteTask() {
    if (MapData)
        for (const Shared<VorivItemData>& record : MapData->ItemDataDic.Values())
            if (record->ItemGO)
                record->ItemGO->RefreshTaskCheckIcon();
}

// Effects.

void VorivController::MoveAboveVorivItem(Ref<VorivItem> draggingItem) {
    // Form for an item dragged on the board: the cell is found from the view's own position, and
    // the item's own cell does not count as a partner.
    if (!draggingItem || !draggingItem->ItemData || !draggingItem->ItemData->CanVoriv() || !MapData)
        return;
    VorivGridPos cell;
    const Vec3 local = UIField.itemRoot ? UIField.itemRoot->InverseTransformPoint(draggingItem->Object()->Position())
                                        : draggingItem->Object()->Position();
    const Shared<VorivItemData> under =
        ConvertLocalPositionToGrid(local, cell) ? MapData->ItemDataDic.Get(cell) : Shared<VorivItemData>();
    const bool merges = under && under != draggingItem->ItemData && under->ItemGO && under->CanVoriv() &&
                        under->PrefabName == draggingItem->ItemData->PrefabName;
    RefreshVorivAboveEffect(merges, under && under->ItemGO ? under->ItemGO->Object()->Position() : Vec3{});
}

// Form for an item dragged out of the bag. Such an item has no cell yet, so the caller works out
// the cell under the pointer.
void VorivController::MoveAboveVorivItem(const Shared<VorivItemData>& storeItemData, VorivGridPos endGridPos) {
    if (!MapData || !storeItemData)
        return;
    const Shared<VorivItemData> under = MapData->ItemDataDic.Get(endGridPos);
    const bool merges = under && !under->InBox && under->PrefabName == storeItemData->PrefabName && under->CanVoriv();
    RefreshVorivAboveEffect(merges, under && under->ItemGO ? under->ItemGO->Object()->Position() : Vec3{});
}

// The effect object is made on first use and then reused. Until it exists a call with showEffect
// false creates it as well, inactive.
void VorivController::RefreshVorivAboveEffect(bool showEffect, Vec3 endPos) {
    if (!effect_VorivAbove) {
        AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
        if (!pools || !UIField.vorivEffectTran)
            return;
        effect_VorivAbove = pools->Instantiate("Effect_VorivAboveOther", UIField.vorivEffectTran);
        if (!effect_VorivAbove)
            return;
        effect_VorivAbove->SetActive(false);
    }
    effect_VorivAbove->SetPosition(endPos);
    // This runs with each drag event, so the effect is switched only when the state changes;
    // playing it anew each time would keep restarting it. The position above follows in any case.
    if (showEffect != isShowAboveEffect) {
        effect_VorivAbove->SetActive(showEffect);
        if (showEffect)
            VorivEffects::Play(effect_VorivAbove);
        else
            VorivEffects::Stop(effect_VorivAbove);
        isShowAboveEffect = showEffect;
    }
}

// One effect object serves all merges and is moved under the newest item, so a merge that follows
// quickly takes the glow away from the one before.
void VorivController::PlayVorivEffect(Ref<SceneObject> parentTF) {
    if (!parentTF)
        return;
    if (!vorivEffect) {
        AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
        if (!pools)
            return;
        vorivEffect = pools->Instantiate(VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemVoriv_Effect), Object());
        if (!vorivEffect)
            return;
    }
    vorivEffect->SetActive(true);
    vorivEffect->SetParent(parentTF, false);
    vorivEffect->SetLocalPosition({});
    vorivEffect->SetLocalRotation(0);
    vorivEffect->SetLocalScale(0.6f);
    // As first sibling it is drawn behind the item's picture.
    vorivEffect->SetAsFirstSibling();
    VorivEffects::Play(vorivEffect);
    // The glow swells under the new item and is gone again.
    const Ref<SceneObject> glow = vorivEffect;
    // A tween left from the previous merge would otherwise shrink and hide the object while the
    // new glow is growing.
    Tweens::Stop(glow);
    Tweens::Sequence(glow)
        .Append(Tweens::ScaleTo(glow, 1.2f, 0.3f).SetEase(Ease::OutQuad))
        .Append(Tweens::ScaleTo(glow, 0, 0.3f).SetEase(Ease::InQuad))
        .OnComplete(Bind(glow, [glow] { glow->SetActive(false); }));
}

// Sends a wave outwards from the booster: each item's delay grows with its distance. A direct
// neighbour starts at once, and one three cells away after (3 − 1) · 0.1 = 0.2 seconds.
void VorivController::ShowTimeBoosterEffect(VorivGridPos pos) {
    if (!MapData)
        return;
    for (const Shared<VorivItemData>& record : MapData->ItemDataDic.Values()) {
        if (!record->ItemGO || record->GridPos == pos)
            continue;
        const float d =
            std::hypot(static_cast<float>(record->GridPos.x - pos.x), static_cast<float>(record->GridPos.y - pos.y));
        record->ItemGO->PlayTween_BoxExpand(std::max(0.0f, (d - 1) * 0.1f));
    }
}

} // namespace MiniGame::VorivTwo

namespace MiniGame::VorivTwo {

using Category = VorivItemCategoryType;

namespace {

// Limits the draws for one item, so loot tables that name each other in a circle cannot keep the
// loop running.
constexpr int kLootDraws = 51;

bool IsLoot(const std::string& name) {
    return Text::StartsWith(name, "Loot_");
}

} // namespace

// Records the discovery and announces it. The event goes out whatever TryDiscovery answers, so a
// listener cannot take it as proof of a first find.
void VorivController::Unlocked(const std::string& prefabName) {
    VorivItemDiscoverySystem::TryDiscovery(prefabName, VorivItemDiscoveryState::Unlock);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_ShowNewDiscovery, prefabName);
}

// Follows loot names until an item comes out: "Loot_A" may draw "Loot_B", which then draws the
// item itself. A name without the loot prefix is returned unchanged. If a table is unknown or the
// draws run out, the loot name itself comes back, so callers still have to check the result.
std::string VorivController::FindItemFromPool(const std::string& pondID) const {
    std::string name = pondID;
    for (int i = 0; i < kLootDraws && IsLoot(name); ++i) {
        const Shared<VorivTwoLootTable> table = VorivTwoLootTable::LootTableDic.Get(name);
        if (!table)
            break;
        const VorivRewardItem drawn = table->pool.GetRandomItem();
        // An invalid draw keeps the current table and draws again, which uses up one of the
        // permitted draws.
        if (drawn.IsValidReward())
            name = drawn.name;
    }
    return name;
}

// Puts a new item into a cell without asking whether it is free: a record already there is
// replaced, and merges, upgrades and splits depend on that. The view of the replaced record is
// left to the caller.
bool VorivController::CreateItem_InGridDirectly(const std::string& prefabName, VorivGridPos targetGridPos,
                                                bool showEffect, int leftCount) {
    if (prefabName.empty() || !MapData)
        return false;
    const std::string name = IsLoot(prefabName) ? FindItemFromPool(prefabName) : prefabName;
    // Both tests come before the map is changed, so an unknown name or cell leaves the board as it
    // was.
    if (!VorivItemConfig::Find(name) || !MapData->GridDataDic.ContainsKey(targetGridPos))
        return false;
    // After the cell come the lock, the bubble's seconds and the left count. The left count hands
    // on the uses that two merged containers still had.
    const Shared<VorivItemData> record = VorivItemData::CreateInPlay(name, targetGridPos, false, 0, leftCount);
    MapData->ChangeItemData(this, targetGridPos, record);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    // Without an asset system the board works on records alone; the new item is then selected but
    // gets no view or frame.
    if (VorivTwoSystem::AssetSystem) {
        const Ref<VorivItem> view = SpawnView(record, WorldPositionOfCell(targetGridPos));
        if (!view)
            return false;
        if (showEffect) {
            SetCurrentSelectData(record);
            view->PlayTween_CreateByScale();
            ShowBoxSelected_WithTween(WorldPositionOfCell(targetGridPos), {}, false, 0.15f);
            PlayVorivEffect(view->itemRoot);
        }
    } else if (showEffect) {
        SetCurrentSelectData(record);
    }
    Unlocked(name);
    return true;
}

// The new item occupies its cell from the start, while its view is still flying. Callers that
// place several items in a row depend on this: the next search for a free cell already passes over
// this one.
void VorivController::CreateItem_FlyToGrid(const std::string& prefabName, Vec3 fromWorldPos, VorivGridPos toGrid,
                                           int inbubbleSecond, bool isLocked, bool selected, bool deafaultJump) {
    if (prefabName.empty() || !MapData || !MapData->GridDataDic.ContainsKey(toGrid))
        return;
    const std::string name = FindItemFromPool(prefabName);
    const Shared<VorivItemData> record = VorivItemData::CreateInPlay(name, toGrid, isLocked, inbubbleSecond, 0);
    if (!record)
        return;
    MapData->ChangeItemData(this, toGrid, record);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    if (selected) {
        SetCurrentSelectData(record);
        ShowBoxSelected_WithTween(WorldPositionOfCell(toGrid), {}, false, 0.3f);
    }
    if (const Ref<VorivItem> view = SpawnView(record, fromWorldPos))
        view->PlayTween_CreateByFly(WorldPositionOfCell(toGrid), deafaultJump);
    Unlocked(name);
}

// Brings the bag's own record onto the board, not a new one, so its state comes along. It does not
// leave the bag here; callers remove it right afterwards. In spite of its name, endWorldPos is
// where the view starts, and the flight ends at targetGridPos.
void VorivController::CreateItem_ByClickStoreItem(const Shared<VorivItemData>& vorivItemData, Vec3 endWorldPos,
                                                  VorivGridPos targetGridPos, bool showFlyTween) {
    if (!vorivItemData || !MapData || !VorivItemConfig::Find(vorivItemData->PrefabName) ||
        !MapData->GridDataDic.ContainsKey(targetGridPos))
        return;
    MapData->ChangeItemData(this, targetGridPos, vorivItemData);
    const Ref<VorivItem> view = SpawnView(vorivItemData, endWorldPos);
    SetCurrentSelectData(vorivItemData);
    if (!view)
        return;
    // For the flight the view hangs under the drag layer, keeping its place in the world.
    if (UIField.dragRoot)
        view->Object()->SetParent(UIField.dragRoot, true);
    const Vec3 cell = WorldPositionOfCell(targetGridPos);
    const Ref<VorivItem> landed = view;
    // Runs on landing, so the frame does not appear on a cell that still looks empty. The view is
    // tested again because it may be gone by then.
    const Action<> land = Bind(this, [this, cell, landed] {
        ShowBoxSelected_WithTween(cell, {}, false, 0.15f);
        if (landed)
            landed->RefreshBagToMapEffet();
    });
    if (showFlyTween)
        view->PlayTween_FlyingFromStore(endWorldPos, cell, land);
    else
        view->PlayTween_Flying(cell, land, 1);
}

void VorivController::StorePackUIReturnMap(VorivGridPos grid, Shared<VorivItemData> itemData) {
    // IsFreeCell is false without a map, so MapData is known to be set below.
    if (!itemData || !IsFreeCell(grid))
        return;
    MapData->RemoveStorePackList(itemData);
    MapData->ChangeItemData(this, grid, itemData);
    const Ref<VorivItem> view = SpawnView(itemData, WorldPositionOfCell(grid));
    if (view)
        view->PlayTween_CreateByScale();
    if (VorivPanel)
        VorivPanel->RefreshBottomStore(-1);
    SetCurrentSelectData(itemData);
    ShowBoxSelected_WithTween(WorldPositionOfCell(grid), {}, false, 0.15f);
    if (view)
        view->RefreshBagToMapEffet();
}

// Makes just the view. The bubble's record belongs in BubbleDataList, where the callers put it or
// already found it.
void VorivController::ShowBubble(const Shared<VorivItemData>& bubble, Vec3 worldPos) {
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    if (!pools || !UIField.bubbleRoot)
        return;
    const Ref<BubbleItem> view = pools->SpawnBubbleItem(UIField.bubbleRoot);
    if (!view)
        return;
    view->Object()->SetActive(true);
    view->Object()->SetPosition(worldPos);
    view->InitItem(this, bubble);
}

void VorivController::CreateBubbleItem(const std::string& prefabName, int inbubbleSecond, Vec3 fromWorldPos) {
    if (prefabName.empty() || !MapData)
        return;
    // A bubble goes into the bubble list and not into a cell, so it can appear on a full board.
    if (const Shared<VorivItemData> bubble = VorivItemData::CreateBubble(prefabName, inbubbleSecond)) {
        MapData->AddDataToBubbleList(bubble);
        AudioSystem::PlayEffectClip("Produce_Bubble");
        ShowBubble(bubble, fromWorldPos);
    }
}

// Returns true when the bubble's time is over and its output has been handed out, which tells
// EnterMap to drop it from the list. False means that it is still running and is shown again, or
// that there was nothing to do.
bool VorivController::CreateBubbleItemByLocalData(const Shared<VorivItemData>& bubble) {
    if (!bubble || !MapData)
        return false;
    if (bubble->bubbleDieTime > ItemNow()) {
        ShowBubble(bubble, UIField.bubbleRoot ? UIField.bubbleRoot->Position() : Vec3{});
        return false;
    }
    const std::string output = bubble->ItemConfig ? bubble->ItemConfig->BubbleDieOutputPrefab : "";
    VorivGridPos free;
    // The output goes to the first free cell found from {1, 1}, without a grid-full event. On a
    // full board it goes to the reward box of this level, so it is not lost.
    if (TryGetNearEmptyGrid({1, 1}, free, false))
        CreateItem_InGridDirectly(output, free, false, 0);
    else
        RewardBoxSystem::Instance().AddItem(MapData->LevelName, {output, 1, ""}, false, nullptr);
    return true;
}

// Opens the boxes on the four sides of a cell where something has just merged or been freed;
// diagonal ones stay shut. Positions off the board have no record and drop out.
void VorivController::OpenNearBox(VorivGridPos targetPos) {
    if (!MapData)
        return;
    bool opened = false;
    const auto [x, y] = targetPos;
    for (const VorivGridPos pos : {VorivGridPos{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        const Shared<VorivItemData> record = MapData->ItemDataDic.Get(pos);
        if (!record || !record->InBox)
            continue;
        // The level limit counts only when the host supplies a level; without that callback
        // neighbouring boxes open whatever their limit.
        if (VorivTwoSystem::CurrentLevelCallBack && VorivTwoSystem::CurrentLevel() < record->OpenBoxLimit)
            continue;
        OpenBox(*record, opened);
    }
}

// Shared by both ways of opening. The flag passes from box to box, so one sweep plays the breaking
// sound once. An item that is still locked after its box is gone is not announced as discovered
// yet; TryVorivItem does so when a cleaning item frees it.
void VorivController::OpenBox(VorivItemData& record, bool& anyOpened) {
    record.SetData_OpenBox(this);
    if (!anyOpened)
        AudioSystem::PlayEffectClip("Break_Box");
    anyOpened = true;
    if (!record.Locked)
        Unlocked(record.PrefabName);
}

// Opens the boxes whose level has been reached, without a merge beside them. At level 5 a limit of
// 3 opens and a limit of 6 stays; a box with limit 0 waits for a neighbour instead. Returns true
// if at least one opened.
bool VorivController::RefreshOpenBoxLimitGrid() {
    if (!VorivTwoSystem::CurrentLevelCallBack || !MapData)
        return false;
    const int level = VorivTwoSystem::CurrentLevel();
    if (level <= 0)
        return false;
    bool opened = false;
    for (const Shared<VorivItemData>& record : MapData->ItemDataDic.Values()) {
        if (!record->InBox || record->OpenBoxLimit < 1 || record->OpenBoxLimit > level)
            continue;
        OpenBox(*record, opened);
    }
    return opened;
}

// Drops.

void VorivController::RemoveFromBoard(Shared<VorivItemData> record, bool raise) {
    // The record is held by value, so it survives losing its map entry, even if the caller passed
    // SelectItemData and that changes. Its view remains and is the caller's to return.
    MapData->ChangeItemData(this, record->GridPos, nullptr);
    if (raise)
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
}

// Asked before the map is touched, so an item whose merge output has no config is refused while
// both records still stand.
bool VorivController::MergeResultFits(const Shared<VorivItemData>& dragItemData) const {
    return dragItemData->ItemConfig && VorivItemConfig::Find(dragItemData->ItemConfig->VorivOutputPrefab);
}

// Settles a drop on the records. The rules are tried in a fixed order and the first that fits
// wins: empty cell, merge, swallow, clean, upgrade, split, swap, else fly back. New items get
// their views here, but the views of the two items involved are left alone; the returned
// DropResult tells the view form below what to do with them.
VorivController::DropResult VorivController::TryVorivItem(Shared<VorivItemData> dragged, VorivGridPos endGridPos) {
    if (!dragged || !dragged->ItemConfig || !MapData)
        return DropResult::Ignored;
    const VorivGridPos origin = dragged->GridPos;
    if (!MapData->GridDataDic.ContainsKey(origin))
        return DropResult::Ignored;
    if (endGridPos == origin || !MapData->GridDataDic.ContainsKey(endGridPos))
        return DropResult::FlyBack;
    const Shared<VorivItemData> target = MapData->ItemDataDic.Get(endGridPos);
    if (!target) {
        // The old cell is emptied before the new one is filled, so the record does not stand under
        // two cells at once.
        MapData->ChangeItemData(this, origin, nullptr);
        MapData->ChangeItemData(this, endGridPos, dragged);
        return DropResult::Moved;
    }
    if (!target->ItemConfig) {
        MapData->ChangeItemData(this, endGridPos, nullptr);
        return DropResult::Ignored;
    }
    const Category targetCategory = target->Category();
    const Category draggedCategory = dragged->Category();

    // A merge whose result cannot be made leaves both items where they were.
    if (dragged->CanVoriv() && target->CanVoriv() && dragged->PrefabName == target->PrefabName) {
        if (!MergeResultFits(dragged))
            return DropResult::FlyBack;
        // Emptied before the merge, so that items thrown out by it may land in this cell. If the
        // merge fails, the dragged record is put back.
        MapData->ChangeItemData(this, origin, nullptr);
        if (!VorivTwoItem(dragged, endGridPos, WorldPositionOfCell(endGridPos))) {
            MapData->ChangeItemData(this, origin, dragged);
            return DropResult::FlyBack;
        }
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_Voriv, dragged->PrefabName);
        return DropResult::Merged;
    }

    // One category takes food whenever its own check agrees; the other three must also have
    // canSwallow set. SwallowVorivItem comes last in the condition because its yes means the
    // dragged item has been eaten.
    const bool swallows =
        targetCategory == Category::swallowB ||
        (target->canSwallow && (targetCategory == Category::swallowC || targetCategory == Category::swallowZ ||
                                targetCategory == Category::swallowF));
    if (swallows && target->SwallowVorivItem(dragged->PrefabName)) {
        SetCurrentSelectData(nullptr);
        MapData->ChangeItemData(this, origin, nullptr);
        if (targetCategory == Category::swallowB && target->IsFullSwallow()) {
            const Shared<VorivItemData> bin = target;
            // The draw waits 0.65 seconds, the same time after which the view form starts the
            // devouring animation. By then the bin may be gone or another map open, so it must
            // still stand in its cell. GridPos is read at that moment, which lets a bin moved
            // meanwhile be found.
            After(0.65f, Bind(this, [this, bin] {
                      if (!MapData || MapData->ItemDataDic.Get(bin->GridPos) != bin)
                          return;
                      const VorivRewardItem drawn =
                          VorivRewardItemPool::FindItemFromPool(bin->ItemConfig->PondId, bin.Get());
                      // Fetched before the new item takes over the cell, and returned to the pool
                      // only if that succeeded.
                      const Ref<VorivItem> oldView = bin->ItemGO;
                      if (CreateItem_InGridDirectly(drawn.name, bin->GridPos, true, 0) && oldView) {
                          bin->SetData_ItemGO({});
                          if (AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get())
                              pools->UnspawnVorivItem(oldView);
                      }
                  }));
        } else {
            // The full bin needs no event here: CreateItem_InGridDirectly raises it when the drawn
            // item appears.
            EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
        }
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_MapDataChange);
        return DropResult::Swallowed;
    }

    // A cleaning item frees a locked one and is used up. It counts like a merge for the
    // neighbours, whose boxes open too.
    if (target->Locked && !target->InBox && !target->InBubble && draggedCategory == Category::clean) {
        target->SetData_OpenPack(this);
        Unlocked(target->PrefabName);
        SetCurrentSelectData(nullptr);
        OpenNearBox(endGridPos);
        RemoveFromBoard(dragged, true);
        return DropResult::Cleaned;
    }

    // Task boxes and piggy banks are neither raised nor split by the two special items; a drop on
    // them falls through to the swap.
    const bool special = targetCategory != Category::taskBox && !Text::Contains(target->PrefabName, "PiggyBank_");
    Shared<VorivItemConfig> next;
    // A universal item raises the target by one step of its chain. It leaves its own cell only
    // once the higher item stands, so a failed creation lets it fly back.
    if (draggedCategory == Category::universal && special && target->CanVoriv() &&
        VorivItemChain::GetAfterChainItem(target->ItemConfig, next)) {
        if (!CreateItem_InGridDirectly(next->PrefabName, endGridPos, true, 0))
            return DropResult::FlyBack;
        OpenNearBox(endGridPos);
        MapData->ChangeItemData(this, origin, nullptr);
        return DropResult::Upgraded;
    }
    Shared<VorivItemConfig> before;
    // A splitting item turns the target into two of the step below: the third of a chain becomes
    // two of the second. The lower step must itself be able to merge, and the target must be
    // unlocked and out of its box.
    if (draggedCategory == Category::splitUp && special && !target->InBox && !target->InBubble && !target->Locked &&
        VorivItemChain::GetBeforeChainItem(target->ItemConfig, before) && before->CanVoriv) {
        if (!CreateItem_InGridDirectly(before->PrefabName, endGridPos, true, 0))
            return DropResult::FlyBack;
        // Emptied before the search, so even on a crowded board this cell is open to the second
        // piece.
        MapData->ChangeItemData(this, origin, nullptr);
        VorivGridPos free;
        if (TryGetNearEmptyGrid(endGridPos, free, true))
            CreateItem_FlyToGrid(before->PrefabName, WorldPositionOfCell(endGridPos), free, 0, false, false, false);
        return DropResult::Split;
    }

    // The dragged item takes the cell, and the one that stood there moves to a free cell at its
    // side, or else to the origin. Dragging from {1, 1} onto {4, 4} with {3, 4} free sends the old
    // item to {3, 4}. A boxed or locked item does not give way.
    if (!target->InBox && !target->Locked) {
        MapData->ChangeItemData(this, origin, nullptr);
        MapData->ChangeItemData(this, endGridPos, dragged);
        VorivGridPos side;
        if (TryGetEmptyGridAround(endGridPos, side, true))
            MapData->ChangeItemData(this, side, target);
        else
            MapData->ChangeItemData(this, origin, target);
        return DropResult::Swapped;
    }
    return DropResult::FlyBack;
}

void VorivController::TryVorivItem(Ref<VorivItem> draggingItem, VorivGridPos endGridPos) {
    if (!draggingItem || !draggingItem->ItemData || !MapData)
        return;
    // Target, its view and its lock are read now, because the data form below may replace the
    // record in the cell and change its state.
    const Shared<VorivItemData> dragged = draggingItem->ItemData;
    const VorivGridPos origin = dragged->GridPos;
    const Shared<VorivItemData> target = MapData->ItemDataDic.Get(endGridPos);
    const Ref<VorivItem> targetView = target ? target->ItemGO : Ref<VorivItem>();
    const bool targetLocked = target && target->Locked;
    if (endGridPos != origin) {
        // A cell that shows nothing takes no drop; an item there that shows nothing is a stale entry, cleared.
        const Shared<VorivGridData> cell = MapData->GridDataDic.Get(endGridPos);
        if (cell && !cell->GridGO)
            return;
        if (target && target != dragged && !targetView) {
            MapData->ChangeItemData(this, endGridPos, nullptr);
            return;
        }
    }
    // Sends a view to a cell. The frame follows on landing where asked for; a displaced item flies
    // without it, so the frame ends on the dragged one.
    const auto flyTo = [this](Ref<VorivItem> view, VorivGridPos cell, bool frame) {
        const Vec3 at = WorldPositionOfCell(cell);
        view->PlayTween_Flying(
            at, frame ? Action<>(Bind(this, [this, at] { ShowBoxSelected_WithTween(at, {}, false, 0); })) : Action<>(),
            1);
    };
    // A target that is flying in or back takes nothing yet.
    if (target && target != dragged && targetView && !targetView->interactable && endGridPos != origin)
        return flyTo(draggingItem, origin, true);
    // Takes an old view off the board. The record is cleared only if it still points at this view.
    // A view that was locked plays its opening effect instead of going straight back to the pool.
    const auto retire = [](Ref<VorivItem> view, bool unlock) {
        if (!view)
            return;
        if (view->ItemData && view->ItemData->ItemGO == view)
            view->ItemData->SetData_ItemGO({});
        if (unlock)
            view->ShowLockedOpenEffect(true);
        else if (AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get())
            pools->UnspawnVorivItem(view);
        else
            Destroy(view->Object());
    };
    switch (TryVorivItem(dragged, endGridPos)) {
    case DropResult::Ignored: return;
    case DropResult::FlyBack: return flyTo(draggingItem, origin, true);
    case DropResult::Moved: return flyTo(draggingItem, endGridPos, true);
    // The merged item already has its own view, so both old ones go, and the hint for this kind
    // ends with them.
    case DropResult::Merged:
        retire(draggingItem, false);
        retire(targetView, targetLocked);
        TryKillVorivTween(dragged);
        return;
    case DropResult::Swallowed: {
        // Detached first, so the record no longer leads to a view that is playing its last
        // animation.
        dragged->SetData_ItemGO({});
        draggingItem->PlayTween_BeSwallow();
        const Ref<VorivItem> eater = targetView;
        if (eater)
            After(0.65f, Bind(eater, [eater] { eater->PlayTween_Devour(); }));
        return;
    }
    // The freed target keeps its view; just the cleaning item's goes.
    case DropResult::Cleaned: return retire(draggingItem, false);
    case DropResult::Upgraded: retire(draggingItem, false); return retire(targetView, targetLocked);
    case DropResult::Split: retire(draggingItem, false); return retire(targetView, false);
    case DropResult::Swapped:
        // GridPos is read after the swap, so each view flies to the cell its record now names.
        flyTo(draggingItem, dragged->GridPos, true);
        if (targetView)
            flyTo(targetView, target->GridPos, false);
        return;
    }
}

// Carries out a merge whose partners the caller has checked: dragItemData must have a config and
// MapData must be set. The result replaces the record at endGridPos. Taking the dragged item from
// its cell or the bag and returning the old views are left to the caller, since this serves drops
// from both places.
bool VorivController::VorivTwoItem(Shared<VorivItemData> dragItemData, VorivGridPos endGridPos, Vec3 endGridWorldPos) {
    const Shared<VorivItemConfig> config = dragItemData->ItemConfig;
    AudioSystem::PlayVorivSound(config->Level, 1);
    int carryOver = 0;
    const Shared<VorivItemData> target = MapData->ItemDataDic.Get(endGridPos);
    if (target && config->CategoryType == Category::container && target->Category() == Category::container) {
        // Adds up what both containers could still give. One with 3 uses and 2 charges of 5 brings
        // 3 + 2 · 5 = 13; together with one that has 4 uses left, the new container starts with
        // 17.
        for (const Shared<VorivItemData>& record : {dragItemData, target})
            carryOver +=
                record->chargeRemainUseTimes + record->totalChargedCount * record->ItemConfig->CanSpawnCountByOneCharge;
    }
    if (!CreateItem_InGridDirectly(config->VorivOutputPrefab, endGridPos, true, carryOver))
        return false;
    // Boxes open only after the new item stands, so a failed merge has no side effects on its
    // neighbours.
    OpenNearBox(endGridPos);
    // Boards of the quick type merge without extra items or bubbles.
    if (MapData->LevelType != VorivLevelType::quickly_voriv) {
        if (config->fixedSpawnList) {
            for (const VorivRewardItem& entry : *config->fixedSpawnList) {
                // Each piece looks for its own cell, which works because the piece before has
                // already claimed one. With none free the search raises the grid-full event and
                // that piece is not made.
                for (int i = 0; i < entry.num; ++i) {
                    VorivGridPos free;
                    if (TryGetNearEmptyGrid(endGridPos, free, true))
                        CreateItem_FlyToGrid(entry.name, endGridWorldPos, free, 0, false, false, false);
                }
            }
        }
        // BubbleEqul is a chance in percent: 15 gives a bubble in about 15 of 100 merges. The
        // bubble holds another copy of the merge result.
        if (config->BubbleEqul > 0 && !config->VorivOutputPrefab.empty() &&
            Random::Range(0.0f, 100.0f) <= config->BubbleEqul)
            CreateBubbleItem(config->VorivOutputPrefab, config->DieTime, endGridWorldPos);
    }
    return true;
}

void VorivController::RemoveItemFromStore(Shared<VorivItemData> itemData) {
    if (!MapData)
        return;
    MapData->RemoveStorePackList(itemData);
    if (VorivPanel)
        VorivPanel->RefreshBottomStore(-1);
}

// Settles a drop from the bag by filling an empty cell, merging, or trading places. True means
// that the bag item was used and has left the bag; on false the slot flies back to the bar.
bool VorivController::TryVorivItemFromStore(Shared<VorivItemData> storeItemData, VorivGridPos endGridPos) {
    if (!storeItemData || !MapData)
        return false;
    if (const Shared<VorivGridData> cell = MapData->GridDataDic.Get(endGridPos); !cell || !cell->GridGO)
        return false;
    const Shared<VorivItemData> target = MapData->ItemDataDic.Get(endGridPos);
    if (!target) {
        CreateItem_ByClickStoreItem(storeItemData, WorldPositionOfCell(endGridPos), endGridPos, false);
        RemoveItemFromStore(storeItemData);
        return true;
    }
    if (target->InBox)
        return false;
    // Read before the merge, which puts a new record into the cell and may leave this one without
    // a place.
    const Ref<VorivItem> targetView = target->ItemGO;
    const bool targetLocked = target->Locked;
    if (target->PrefabName == storeItemData->PrefabName && target->CanVoriv() && storeItemData->CanVoriv()) {
        if (!MergeResultFits(storeItemData) ||
            !VorivTwoItem(storeItemData, endGridPos, WorldPositionOfCell(endGridPos)))
            return false;
        RemoveItemFromStore(storeItemData);
        if (targetView) {
            target->SetData_ItemGO({});
            if (targetLocked)
                targetView->ShowLockedOpenEffect(true);
            else if (AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get())
                pools->UnspawnVorivItem(targetView);
        }
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_Voriv, storeItemData->PrefabName);
        RefreshVorivAboveEffect(false, {});
        return true;
    }
    if (target->Locked)
        return false;
    // A trade: the board item's view goes first, then the bag item takes the cell. The slot it
    // leaves is passed on to the board item, so the bag keeps its order and its number of entries.
    UnspawnView(target);
    CreateItem_ByClickStoreItem(storeItemData, WorldPositionOfCell(endGridPos), endGridPos, false);
    const int slot = MapData->RemoveStorePackListWithCount(storeItemData);
    MapData->AddToStorePackList(target, slot);
    if (VorivPanel)
        VorivPanel->RefreshBottomStore(-1);
    return true;
}

// Taps.

void VorivController::Finish(Shared<VorivItemData> record) {
    // Expects the record to be off the board already, because its successor is created in the same
    // cell; GridPos must still hold that cell. Afterwards the view is gone and the frame hidden.
    UnspawnView(record);
    if (record->ItemConfig->IsSpawnPrefabWithDie())
        CreateItem_InGridDirectly(record->ItemConfig->DieCreatePrefab, record->GridPos, true, 0);
    HideBoxSelected_WithTween();
    // Creating a successor selects it, and that selection should stay. It is cleared only if it
    // still names the finished item or if no successor is due.
    if (SelectItemData == record || !record->ItemConfig->IsSpawnPrefabWithDie())
        SetCurrentSelectData(nullptr);
}

// Acts on a tap by category. Producers give an item and then leave the board once they are used
// up, consumables and boosters take effect, and the rest merely sound. A new category without its
// own case ends in the default.
void VorivController::OnClickSelectItem(Shared<VorivItemData> selected) {
    if (!selected || !selected->ItemConfig || !MapData)
        return;
    const auto tapped = [] { AudioSystem::PlayEffectClip("Tap_Eliminate"); };
    if (selected->InBubble || selected->InBox || selected->Locked)
        return tapped();
    // Runs one production. The step that uses up a charge is passed as a callback, which runs only
    // after an item has been made, so a tap without energy or on a full board costs the producer
    // nothing.
    const auto produce = [&](void (VorivItemData::*step)(VorivMapData*), bool locked = false) {
        AudioSystem::PlayEffectClip("Produce");
        const Shared<VorivItemData> record = selected;
        const bool made =
            SpawnRandomItem_ByContainer(record, [record, step](VorivMapData* map) { (*record.*step)(map); }, locked);
        if (VorivPanel)
            VorivPanel->RefreshSelectItemInfo();
        return made;
    };
    switch (selected->Category()) {
    case Category::container:
        if (selected->CanSpawnItem_ByContainer())
            produce(&VorivItemData::SpawnOneItem_ByInfiniteContainer);
        else
            tapped();
        break;
    case Category::dualSkills:
        // Both the uses left and the stored charges must be gone before the tap counts as empty.
        if (selected->chargeRemainUseTimes < 1 && selected->totalChargedCount < 1)
            tapped();
        else
            produce(&VorivItemData::SpawnOneItem_ByInfiniteContainer);
        break;
    case Category::swallowC:
    case Category::swallowF: {
        const bool isF = selected->Category() == Category::swallowF;
        if (!selected->CanSpawnItem_ByContainer()) {
            tapped();
            // A swallower that cannot give yet tells the listeners which item was tapped.
            EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_SwallowClick, selected);
            break;
        }
        produce(isF ? &VorivItemData::SpawnOneItem_BySwallowF : &VorivItemData::SpawnOneItem_BySwallowC);
        // Of these two kinds only the F one can be exhausted; the other stays on the board. The
        // removal itself raises no event here.
        if (isF && selected->IsSpawnFinish_BySwallowF()) {
            RemoveFromBoard(selected, false);
            Finish(selected);
        }
        break;
    }
    case Category::boxed:
    case Category::modelSwitch: {
        const bool boxed = selected->Category() == Category::boxed;
        if (!selected->CanSpawnItem_ByContainer()) {
            tapped();
            break;
        }
        // What a boxed item gives lands locked, unlike the output of the other producers.
        produce(boxed ? &VorivItemData::SpawnOneItem_ByBoxed : &VorivItemData::SpawnOneItem_ByModelSwitch, boxed);
        if (boxed ? selected->IsSpawnFinish_ByBoxed() : selected->IsSpawnFinish_ByModelSwitch()) {
            RemoveFromBoard(selected, true);
            Finish(selected);
        }
        break;
    }
    case Category::finiteContainer:
    case Category::wake:
    case Category::taskBox:
        if (selected->CanSpawnItem_ByContainer())
            produce(&VorivItemData::SpawnOneItem_ByFiniteContainer);
        else
            tapped();
        // Asked whether or not this tap gave something, so an item that was already empty is
        // cleared away as well.
        if (selected->IsSpawnFinish_ByFiniteContainer()) {
            RemoveFromBoard(selected, true);
            if (selected->Category() == Category::wake) {
                Finish(selected);
            } else {
                if (selected->ItemGO) {
                    const Ref<VorivItem> view = selected->ItemGO;
                    // The view leaves its record before the closing effect, so removing the
                    // record's view later finds nothing to return and the effect can play out.
                    selected->SetData_ItemGO({});
                    view->ShowItemDeadEffect();
                }
                AudioSystem::PlayEffectClip("Break_Initial");
                if (selected->ItemConfig->IsSpawnPrefabWithDie())
                    CreateItem_InGridDirectly(selected->ItemConfig->DieCreatePrefab, selected->GridPos, false, 0);
                HideBoxSelected_WithTween();
                SetCurrentSelectData(nullptr);
            }
        }
        break;
    case Category::consumable:
        AudioSystem::PlayEffectClip("Use_Coins");
        // Off the board before the reward is given, so a panel that throws cannot leave the item
        // there to be used again. The reward still starts from the record's GridPos, read after
        // the removal.
        RemoveFromBoard(selected, true);
        if (VorivPanel) {
            try {
                VorivPanel->GiveRewardItem_Outside(selected->ItemConfig->Strength, "CollectOnMap",
                                                   WorldPositionOf(selected));
            } catch (const std::exception&) {
                // The item is used either way.
            }
        }
        UnspawnView(selected);
        HideBoxSelected_WithTween();
        SetCurrentSelectData(nullptr);
        break;
    case Category::booster:
        tapped();
        selected->StartUpBooster();
        break;
    case Category::timeBoster:
        tapped();
        UseTimeBooster();
        break;
    default: tapped(); break;
    }
}

// Only asks and takes nothing. The tip event goes out just when showUI is set and the energy falls
// short.
bool VorivController::CanAffordEnergy(bool showUI, int count) const {
    if (VorivTwoEnergy::Amount() >= count)
        return true;
    if (showUI)
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_ShowEnergyLessTip);
    return false;
}

void VorivController::SpendEnergy(int count) const {
    // By now the new item is on the board, so a payment that fails is logged and the item stays.
    if (!VorivTwoEnergy::Pay(count, "default"))
        Log::Error(Format("The garden's energy did not cover {0}", count));
}

// Draws an item from the producer's pool and sends it to a free cell. The order keeps failures
// free of charge: energy check, draw, free cell, creation, then the callback that uses the charge,
// and the payment last. An early false leaves the energy untouched. Boards of the quick type
// produce nothing.
bool VorivController::SpawnRandomItem_ByContainer(const Shared<VorivItemData>& clickItem,
                                                  const std::function<void(VorivMapData*)>& cb, bool isLocked) {
    if (!MapData || MapData->LevelType == VorivLevelType::quickly_voriv)
        return false;
    // The current selection takes precedence and the tapped item is used only when nothing is
    // selected, while the callback works on the tapped one; callers should see to it that they are
    // the same.
    const Shared<VorivItemData> selected = SelectItemData ? SelectItemData : clickItem;
    if (!selected || !selected->ItemConfig || selected->Locked || selected->InBox || selected->InBubble)
        return false;
    const VorivItemConfig& config = *selected->ItemConfig;
    bool doubleMode = false;
    if (config.NeedEnergy) {
        // Double energy applies to plain containers alone and needs 2 energy. Without it, 1 is
        // enough to go on.
        doubleMode =
            config.CategoryType == Category::container && VorivTwoSystem::DoubleEnergyType && CanAffordEnergy(true, 2);
        if (!doubleMode && !CanAffordEnergy(true, 1))
            return false;
    }
    VorivRewardItem reward;
    switch (config.CategoryType) {
    case Category::taskBox: {
        if (selected->firstOpenTaskBoxPond.empty()) {
            selected->CheckFirstOpenTaskBoxPond();
            return false;
        }
        const std::string& pond = selected->firstOpenTaskBoxPond;
        // The pond is either a loot table or a single item, told apart by the prefix. One that
        // neither table knows is chosen anew before the draw.
        const bool exists = IsLoot(pond) ? VorivTwoLootTable::LootTableDic.ContainsKey(pond)
                                         : static_cast<bool>(VorivItemConfig::Find(pond));
        if (!exists)
            selected->CheckFirstOpenTaskBoxPond();
        reward = VorivRewardItemPool::FindItemFromPool(selected->firstOpenTaskBoxPond, selected.Get());
        break;
    }
    case Category::modelSwitch:
        reward = VorivRewardItemPool::FindItemFromPool(
            selected->modelSwitchChanged ? config.ModelSwitchPondID2 : config.ModelSwitchPondID1, selected.Get());
        break;
    case Category::container:
        reward = VorivRewardItemPool::FindItemFromPool_Without3(config.PondId, selected.Get(), MapData.Get());
        break;
    default: reward = VorivRewardItemPool::FindItemFromPool(config.PondId, selected.Get()); break;
    }
    int cost = 1;
    if (config.NeedEnergy && config.CategoryType == Category::container && VorivTwoSystem::DoubleEnergyType) {
        // With double energy the drawn item is replaced by the next step of its chain for 2
        // energy: a draw of the second gives the third. At the end of a chain the item stays as
        // drawn and costs 1. With just 1 energy left, a draw that has a next step is refused, and
        // one at the end still goes through.
        const Shared<VorivItemConfig> drawn = VorivItemConfig::Find(reward.name);
        const Shared<VorivItemConfig> nextLevel = drawn && drawn->Chain ? drawn->Chain->GetNextAfter(drawn) : nullptr;
        if (nextLevel) {
            if (!doubleMode)
                return false;
            reward = {nextLevel->PrefabName, 1, ""};
            cost = 2;
        }
    }
    VorivGridPos free;
    // The free cell is sought last, so the grid-full event appears only for a reward that could
    // really be placed.
    if (!reward.IsValidReward() || !reward.IsRewardPrefab() || !TryGetNearEmptyGrid(selected->GridPos, free, true))
        return false;
    CreateItem_FlyToGrid(reward.name, WorldPositionOf(selected), free, 0, isLocked, false, false);
    if (cb)
        cb(MapData.Get());
    if (config.NeedEnergy)
        SpendEnergy(cost);
    return true;
}

// Takes the selected item off the board and returns its view. SelectItemData keeps the sold record
// and isRevoking stays true until SetCurrentSelectData is next called, which resets the flag;
// calling it here would lose that state.
void VorivController::SellSelectedItem() {
    if (!SelectItemData) {
        Log::Error("Err:currentSelectItemData is null!");
        return;
    }
    isRevoking = true;
    RemoveFromBoard(SelectItemData, true);
    UnspawnView(SelectItemData);
}

// Works on the selection and not on the tapped record, so the booster has to be selected first.
void VorivController::UseTimeBooster() {
    if (!SelectItemData || !MapData)
        return;
    // Held in a local, since the selection is cleared at the end. The wave is started from the
    // booster's cell before the removal.
    const Shared<VorivItemData> booster = SelectItemData;
    ShowTimeBoosterEffect(booster->GridPos);
    RemoveFromBoard(booster, true);
    UnspawnView(booster);
    HideBoxSelected_WithTween();
    // The booster is off the board by now and is not among the items whose waiting time is
    // shortened. Without a config the amount is 0.
    VorivMapData::ClearMapItemCD(MapData.Get(), booster->ItemConfig ? booster->ItemConfig->SpeedUpSenconds : 0);
    SetCurrentSelectData(nullptr);
}

} // namespace MiniGame::VorivTwo
