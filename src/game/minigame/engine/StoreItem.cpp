/*
 * Builds the slots of the bag bar and turns touches on a slot into moves of its item from the bag
 * to the board. RefreshBar rebuilds the slots from the map's StorePackList, and InitItem ties each
 * slot to its record and place. A press stores the starting positions, the first two drag events
 * decide between scrolling and carrying, and the release or the click hands the item to the
 * controller. The controller changes board and bag; the slot keeps just the state of the gesture.
 */
#include "game/minigame/engine/StoreItem.h"

#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/VorivController.h"

namespace MiniGame::VorivTwo {

namespace {

// The scrolling list under the bag bar, made once.
Ref<SceneObject> BarContent(Ref<SceneObject> bar, Vec2 slotSize) {
    if (const Ref<SceneObject> content = bar->Find("Scroll View/Viewport/Content"))
        return content;
    const Ref<SceneObject> scroll = SceneObject::Create("Scroll View", bar);
    const Ref<ScrollView> view = scroll->AddComponent<ScrollView>();
    view->axis = ScrollView::Axis::Horizontal;
    if (const Ref<Widget> frame = bar->GetComponent<Widget>())
        view->SetSize(frame->Size());
    else
        view->SetSize({slotSize.x * 5, slotSize.y});
    // The nesting matters beyond the path looked up above: InitItem climbs two levels from Content
    // to find the ScrollView.
    const Ref<SceneObject> viewport = SceneObject::Create("Viewport", scroll);
    const Ref<Widget> port = viewport->AddComponent<Widget>();
    port->SetSize(view->Size());
    const Ref<SceneObject> content = SceneObject::Create("Content", viewport);
    const Ref<Widget> row = content->AddComponent<Widget>();
    row->flow.kind = Flow::Kind::Row;
    row->flow.gap = 6;
    row->flow.along = Flow::Align::Start;
    row->widthSizing = Sizing::Fit;
    row->SetHeight(slotSize.y);
    view->content = row;
    return content;
}

} // namespace

void StoreItem::RefreshBar(Ref<VorivController> controller, Vec2 slotSize) {
    if (!controller || !controller->MapData || !controller->UIField.storeTrans)
        return;
    const Ref<SceneObject> content = BarContent(controller->UIField.storeTrans, slotSize);
    // The old slots go before the level type is tested, so a board of another type ends up with an
    // empty bar.
    content->DestroyChildren();
    if (controller->MapData->LevelType != VorivLevelType::normal)
        return;
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    // A copy, so a change to the bag while the slots are being made does not disturb the loop.
    const std::vector<Shared<VorivItemData>> entries = controller->MapData->StorePackList;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const Ref<SceneObject> slot = SceneObject::Create("Slot" + ToText(index + 1), content);
        const Ref<Widget> touch = slot->AddComponent<Widget>();
        touch->SetSize(slotSize);
        touch->SetBlocksPointer(true);
        if (pools) {
            if (const Ref<SceneObject> picture = pools->Instantiate(entries[index]->PrefabName, slot)) {
                if (const Ref<Image> image = picture->GetComponent<Image>()) {
                    const Vec2 size = image->picture ? image->picture.Size() : image->Size();
                    // Pictures are shrunk, not enlarged. With a slot 120 wide the limit is 102, so
                    // a 204 by 100 picture becomes 102 by 50.
                    const float largest = std::max(size.x, size.y);
                    if (largest > slotSize.x * 0.85f)
                        image->SetSize(size * (slotSize.x * 0.85f / largest));
                }
            }
        }
        // Comes after the picture is made, because InitItem hangs the top-level mark on the slot's
        // first child.
        slot->AddComponent<StoreItem>()->InitItem(controller, entries[index], index);
    }
}

void StoreItem::InitItem(Ref<VorivController> controller, Shared<VorivItemData> vorivItemData, int index) {
    CurrentController = controller;
    ItemData = std::move(vorivItemData);
    curIndex = index;
    parentTrans = Object()->Parent();
    Ref<SceneObject> list = parentTrans;
    for (int up = 0; up < 2 && list; ++up)
        list = list->Parent();
    scrollRect = list ? list->GetComponent<ScrollView>() : Ref<ScrollView>();
    if (Object()->ChildCount() > 0)
        CheckMaxLevelIcon(ItemData, Object()->Child(0));
}

void StoreItem::CheckMaxLevelIcon(const Shared<VorivItemData>& itemData, Ref<SceneObject> parent) {
    if (!itemData || itemData->InBox || itemData->InBubble || itemData->Locked || !parent)
        return;
    const Shared<VorivItemConfig> config = VorivItemConfig::Find(itemData->PrefabName);
    if (!config || !config->IsMaxLevel())
        return;
    if (AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get())
        pools->Instantiate(VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemState_MaxLevel), parent, {-40, -40, 0},
                           {}, {1, 1, 1});
}

Vec3 StoreItem::PointerWorld() const {
    return PointerWorldAt(Object());
}

bool StoreItem::CellUnder(Vec3 world, VorivGridPos& cell) const {
    if (!CurrentController)
        return false;
    // ConvertLocalPositionToGrid works in the item root's local space, so the world point is
    // converted first.
    const Ref<SceneObject> items = CurrentController->UIField.itemRoot;
    return CurrentController->ConvertLocalPositionToGrid(items ? items->InverseTransformPoint(world) : world, cell);
}

void StoreItem::OnClick() {
    // The release that ends a drag clicks too; and a slot whose item has left the bag has nothing to bring.
    if (!canClick || dragCount > 0 || !CurrentController || !ItemData || !CurrentController->MapData ||
        !Lists::Contains(CurrentController->MapData->StorePackList, ItemData))
        return;
    // Used just for the grid-full event, which then appears at the bar and not at a cell.
    const Vec3 tipAt = scrollRect ? scrollRect->Object()->Position() : Object()->Position();
    VorivGridPos cell;
    if (!CurrentController->TryGetNearEmptyGrid({1, 1}, cell, tipAt))
        return;
    // Held in locals, so the two calls below do not depend on this slot's fields should the bar be
    // rebuilt meanwhile.
    const Ref<VorivController> controller = CurrentController;
    const Shared<VorivItemData> record = ItemData;
    controller->CreateItem_ByClickStoreItem(record, Object()->Position(), cell, true);
    controller->RemoveItemFromStore(record);
}

void StoreItem::OnPress(bool pressed) {
    m_pressed = pressed;
    if (pressed) {
        dragCount = 0;
        canClick = true;
        moveVertical = false;
        startEventDataPos = {Input::MousePosition(), 0};
        startWorldPos = Object()->Position();
        // Keeps the grip point: with the slot at x = 100 and the pointer at 90 the offset is 10,
        // and the slot does not jump to the pointer when the drag begins.
        _offsetPos = startWorldPos - PointerWorld();
        return;
    }
    // A tap or a sideways drag has no drop to settle, so neither enters here.
    if (dragCount >= 2 && moveVertical) {
        VorivGridPos cell;
        const Shared<VorivItemData> record = ItemData;
        const bool taken = CellUnder(PointerWorld(), cell) && CurrentController &&
                           CurrentController->TryVorivItemFromStore(record, cell);
        if (CurrentController)
            CurrentController->RefreshVorivAboveEffect(false, {});
        // A refused drop goes back to the bar. After an accepted one the slot may hang under
        // dragRoot, where RefreshBar's clearing of the list does not reach it, so it is destroyed
        // here.
        if (!taken)
            ReturnStartPos();
        else if (CurrentController && !Lists::Contains(CurrentController->MapData->StorePackList, record))
            Destroy(Object());
    }
    // A drag's release is no tap: the slot takes taps again from its next press.
    dragCount = 0;
}

void StoreItem::OnDrag(Vec2 /*pixels*/) {
    if (!m_pressed)
        return;
    canClick = false;
    if (dragCount < 2) {
        // The direction is settled once, from the whole way since the press: (3, 10) carries the
        // item, (10, 3) leaves it to the scrolling, and a tie counts as sideways. The slot itself
        // starts to move with the third event.
        if (++dragCount == 2) {
            const Vec2 moved = Input::MousePosition() - startEventDataPos.XY();
            moveVertical = std::abs(moved.y) > std::abs(moved.x);
        }
        return;
    }
    if (!moveVertical || !CurrentController)
        return;
    Object()->SetPosition(PointerWorld() + _offsetPos);
    if (!hasSetParent && CurrentController->UIField.dragRoot) {
        Object()->SetParent(CurrentController->UIField.dragRoot, true);
        hasSetParent = true;
    }
    VorivGridPos cell;
    if (CellUnder(PointerWorld(), cell)) {
        CurrentController->MoveAboveVorivItem(ItemData, cell);
        Object()->SetLocalScale(Vec3{1.5f, 1.5f, 1});
    } else {
        CurrentController->RefreshVorivAboveEffect(false, {});
        Object()->SetLocalScale(Vec3{1, 1, 1});
    }
}

void StoreItem::ReturnStartPos() {
    Object()->SetPosition(startWorldPos);
    if (parentTrans) {
        Object()->SetParent(parentTrans, true);
        if (curIndex >= 0)
            Object()->SetSiblingIndex(curIndex);
    }
    // The slot reopens from nothing: its scale grows to 1 while its width grows from 0 to 120 in
    // the same 0.4 seconds, so its neighbours in the row make room gradually.
    Object()->SetLocalScale(0);
    const Ref<Widget> widget = GetComponent<Widget>();
    if (widget)
        widget->SetSize({0, 150});
    Tweens::ScaleTo(Object(), 1, 0.4f);
    if (widget)
        Tweens::Value(Object(), 0, 120, 0.4f, Bind(widget, [widget](float w) { widget->SetSize({w, 150}); }));
    hasSetParent = false;
}

} // namespace MiniGame::VorivTwo
