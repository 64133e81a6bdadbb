/*
 * Runs a bubble from its setup to its return to the pool. InitItem links bubble and item data, and
 * Update then drives the drift, the idle bobbing and the once-a-second check of the time limit.
 * Press, drag and click come in between and share the velocity and the drag flags with Update.
 * Expire and UnlockBubble are the two ways out: both take the data off the map's bubble list, may
 * put an item on the board, and end in Broke, which hands the object back.
 */
#include "game/minigame/engine/BubbleItem.h"

#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/AudioSystem.h"
#include "game/minigame/engine/VorivController.h"

namespace MiniGame::VorivTwo {

namespace {

// Share of the last drag step that the release turns into movement per frame.
constexpr float kFlingFactor = 0.125f;

// A point of the quadratic curve through p0 to p2, bent towards p1.
Vec3 BubbleCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // The weights are u², 2ut and t², which add up to 1. Halfway, p1 counts for half and each end
    // for a quarter, so ends at height 0 and a p1 at 400 give 200. The depth stays that of p0.
    const float u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y, p0.z};
}

} // namespace

void BubbleItem::InitItem(Ref<VorivController> control, Shared<VorivItemData> data) {
    CurrentController = control;
    ItemData = std::move(data);
    ItemData->SetData_BubbleGO(this);
    // The rest check measures from here, so the bubble should already be in its place when this is
    // called.
    _lastPos = Object()->LocalPosition();
    // A bubble from the pool may still hold the picture of its last item, shrunk to nothing by
    // Broke.
    if (_itemObj)
        Destroy(_itemObj);
    if (AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get(); pools && ItemData->ItemConfig) {
        _itemObj = pools->Instantiate(ItemData->ItemConfig->PrefabName, Object());
        if (_itemObj) {
            _itemObj->SetLocalPosition({});
            _itemObj->SetLocalScale(1);
        }
    }
    // Per second, towards the upper right; the board is drawn in interface units.
    velocity = {Random::Range(50, 130) / 10.0f * 10, Random::Range(50, 130) / 10.0f * 10};
    SetEnabled(true);
}

void BubbleItem::Update() {
    const float dt = Time::Delta();
    // The opposite rotation keeps the picture upright while the bubble turns.
    if (_itemObj)
        _itemObj->SetLocalRotation(-Object()->LocalRotation());
    if (!_onDragging && velocity != Vec2()) {
        Object()->SetLocalPosition(Object()->LocalPosition() + Vec3{velocity.x * dt, velocity.y * dt, 0});
        const Vec3 at = Object()->LocalPosition();
        // Past an edge the speed turns round and loses a fifth: at x 465 a speed of 100 becomes
        // −80. HoldInside then puts the bubble back at 460. Without that it could still be outside
        // in the next frame, and the speed would turn outwards again.
        if (at.x < Border_Min_X || at.x > Border_Max_X)
            velocity.x = -velocity.x * bounceDamping;
        if (at.y < Border_Min_Y || at.y > Border_Max_Y)
            velocity.y = -velocity.y * bounceDamping;
        HoldInside();
    }
    _checkInterval += dt;
    if (_checkInterval > 1) {
        // Taking off one second instead of setting zero carries the surplus over, so the checks
        // don't drift with the frame rate.
        _checkInterval -= 1;
        if (!_onDragging) {
            const Vec3 moved = Object()->LocalPosition() - _lastPos;
            // Compares squared distance, so at rest means less than about 0.55 units from the
            // place noted at the last check.
            _readyToFloat = moved.x * moved.x + moved.y * moved.y < 0.3f;
        }
        _lastPos = Object()->LocalPosition();
    }
    if (_readyToFloat) {
        _readyFloatInterval += dt;
        if (_readyFloatInterval > 0.5f) {
            _readyFloatInterval -= 0.5f;
            Float();
        }
    }
    _checkInterval2 += dt;
    if (_checkInterval2 >= 1) {
        _checkInterval2 -= 1;
        // The time limit is looked at about once a second, so a bubble can outlast it by a moment.
        // Expire relies on the data and config tested here.
        if (ItemData && ItemData->ItemConfig && ItemData->bubbleDieTime <= ItemNow())
            Expire();
    }
}

void BubbleItem::Float() {
    _readyToFloat = false;
    // A set handle means the bobbing already runs. StopTweenBubbleFloat clears it so that a later
    // rest can start it again.
    if (_floatTween)
        return;
    // Up 20 units in a second and down again in the next, so a full loop ends where it began.
    _floatTween = Tweens::Sequence(Object())
                      .Append(Tweens::MoveBy(Object(), {0, 20, 0}, 1).SetEase(Ease::InOutSine))
                      .Append(Tweens::MoveBy(Object(), {0, -20, 0}, 1).SetEase(Ease::InOutSine))
                      .SetLoops(LoopType::Loop);
}

void BubbleItem::StopTweenBubbleFloat() {
    _readyToFloat = false;
    _floatTween.Kill(true);
    _floatTween = nullptr;
}

void BubbleItem::StopAllBubbleStates() {
    SetEnabled(false);
    StopTweenBubbleFloat();
}

void BubbleItem::Expire() {
    const Ref<VorivController> controller = CurrentController;
    // The selection is dropped only if it is this bubble's item; another selected item stays
    // selected.
    if (controller && controller->SelectItemData == ItemData) {
        controller->HideBoxSelected_WithTween();
        controller->SetCurrentSelectData(nullptr);
    }
    if (controller && controller->MapData)
        controller->MapData->RemoveDataFromBubbleList(ItemData);
    // A config without an output name lets the bubble vanish and leave nothing behind.
    if (!ItemData->ItemConfig->BubbleDieOutputPrefab.empty())
        CreateItemFromBubble(ItemData->ItemConfig->BubbleDieOutputPrefab, false);
    PlayBubbleBrokeEffect();
}

void BubbleItem::UnlockBubble() {
    const Ref<VorivController> controller = CurrentController;
    if (!controller || !ItemData)
        return;
    controller->SetCurrentSelectData(nullptr);
    if (controller->MapData)
        controller->MapData->RemoveDataFromBubbleList(ItemData);
    // Unlike Expire, this yields the bubble's own item and asks for it to be selected.
    CreateItemFromBubble(ItemData->PrefabName, true);
    PlayBubbleBrokeEffect();
}

void BubbleItem::CreateItemFromBubble(const std::string& prefabName, bool selected) {
    const Ref<VorivController> controller = CurrentController;
    if (!controller || !controller->MapData)
        return;
    VorivGridPos under, free;
    const Vec3 world = Object()->Position();
    const Vec3 local =
        controller->UIField.itemRoot ? controller->UIField.itemRoot->InverseTransformPoint(world) : world;
    // Tries the free cell nearest the bubble, then the one nearest cell (1, 1), and only then the
    // reward box. The order of the conditions matters: `under` is used only once the conversion
    // has succeeded.
    if (!controller->ConvertLocalPositionToGrid(local, under) || !controller->TryGetNearEmptyGrid(under, free, false)) {
        if (!controller->TryGetNearEmptyGrid({1, 1}, free, false)) {
            RewardBoxSystem::Instance().AddItem(controller->MapData->LevelName, {prefabName, 1, ""}, false, nullptr);
            ShowAddToRewardBoxTween(prefabName);
            return;
        }
    }
    controller->CreateItem_FlyToGrid(prefabName, world, free, 0, false, selected, false);
}

void BubbleItem::ShowAddToRewardBoxTween(const std::string& prefabName) {
    AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get();
    const Ref<VorivController> controller = CurrentController;
    if (!pools || !controller || !controller->UIField.rewardBoxTrans)
        return;
    // The picture hangs beside the bubble, not under it, so it doesn't depend on the bubble, which
    // goes back to the pool in the meantime.
    const Ref<SceneObject> picture = pools->Instantiate(prefabName, Object()->Parent());
    if (!picture)
        return;
    picture->SetLocalScale(0.5f);
    const Vec3 p0 = Object()->Position();
    picture->SetPosition(p0);
    const Vec3 p2 = controller->UIField.rewardBoxTrans->Position();
    // In units of the board's camera, which shows ten from the bottom of the interface to its top.
    const Ref<SceneObject> layer = picture->Parent();
    const float perWorld = layer && layer->WorldScale().x > 0 ? 1 / layer->WorldScale().x : 1;
    const float boardUnit = UiRoot::kHeight / 10;
    const float d = Vec3::Distance(p0, p2) * perWorld / boardUnit;
    // The bend point lies midway across and as far above the start as the whole straight distance,
    // which gives a high arc.
    const Vec3 p1{(p0.x + p2.x) / 2, p0.y + d * boardUnit / perWorld, p0.z};
    // A distance of 5 board units takes 0.9 seconds, with the growth to full size done after 0.5.
    // At distance 0 the growth time would be 0, hence its lower bound of 0.01.
    const float seconds = 0.1f * d + 0.4f;
    Tweens::Value(picture, 0, 1, seconds,
                  Bind(picture, [picture, p0, p1, p2](float v) { picture->SetPosition(BubbleCurve(p0, p1, p2, v)); }))
        .SetEase(Ease::OutQuad)
        .OnComplete(Bind(controller, [picture, controller] {
            Destroy(picture);
            controller->RefreshRewardBox();
        }));
    Tweens::ScaleTo(picture, 1, std::max(0.01f, seconds - 0.4f)).SetEase(Ease::OutQuad);
}

void BubbleItem::PlayBubbleBrokeEffect() {
    // Disabled first, so that Update doesn't expire the bubble a second time while Broke is
    // waiting.
    SetEnabled(false);
    StopTweenBubbleFloat();
    StartRoutine(Broke(), "Broke");
}

Routine BubbleItem::Broke() {
    if (_itemObj)
        Tweens::ScaleTo(_itemObj, 0, 0.3f).SetEase(Ease::InSine);
    // The wait outlasts the 0.3 seconds of shrinking, so the bubble goes back only after its
    // picture is gone.
    co_await Seconds(0.8f);
    // The link is cleared only while it still points here; data that has since been given another
    // bubble keeps that one.
    if (ItemData && ItemData->BubbleGO == this)
        ItemData->SetData_BubbleGO({});
    if (AssetSystemCore* pools = VorivTwoSystem::AssetSystem.Get())
        pools->UnspawnBubbleItem(this);
    else
        Destroy(Object());
}

Vec3 BubbleItem::PointerWorld() const {
    return PointerWorldAt(Object());
}

void BubbleItem::HoldInside() {
    Vec3 at = Object()->LocalPosition();
    bool held = false;
    if (at.x < Border_Min_X || at.x > Border_Max_X) {
        // The borders are integers, and std::clamp needs all its arguments of one type.
        at.x = std::clamp(at.x, static_cast<float>(Border_Min_X), static_cast<float>(Border_Max_X));
        held = true;
    }
    if (at.y < Border_Min_Y || at.y > Border_Max_Y) {
        at.y = std::clamp(at.y, static_cast<float>(Border_Min_Y), static_cast<float>(Border_Max_Y));
        held = true;
    }
    if (held)
        Object()->SetLocalPosition({at.x, at.y, 0});
}

void BubbleItem::OnPress(bool pressed) {
    m_pressed = pressed;
    if (pressed) {
        m_dragged = false;
        return;
    }
    // A release without a drag leaves the motion alone; OnClick deals with it.
    if (!_onDragging)
        return;
    Object()->SetPosition(PointerWorld() + _offsetPos);
    HoldInside();
    // _lastDragPos is the place before the latest drag step, so this is that step plus any
    // movement up to the release. A step of 8 units gives 8 × 0.125 × 60 = 60 units a second.
    const Vec3 step = Object()->LocalPosition() - _lastDragPos;
    // The fling carries on what the last drag step was doing, per frame at 60 frames a second.
    velocity = Vec2{step.x, step.y} * (kFlingFactor * 60);
    _onDragging = false;
}

void BubbleItem::OnDrag(Vec2 /*pixels*/) {
    if (!m_pressed)
        return;
    if (!_onDragging) {
        _onDragging = true;
        // The bobbing must end before the offset is taken, or it would go on moving the bubble
        // against the pointer.
        StopTweenBubbleFloat();
        velocity = {};
        // Keeps the grabbed point under the pointer, so the bubble doesn't jump its centre there.
        _offsetPos = Object()->Position() - PointerWorld();
        _lastDragPos = Object()->LocalPosition();
    }
    m_dragged = true;
    // Noted before the move, because OnPress needs the start of the step.
    _lastDragPos = Object()->LocalPosition();
    Object()->SetPosition(PointerWorld() + _offsetPos);
    HoldInside();
}

void BubbleItem::OnClick() {
    velocity = {};
    // m_dragged stays set until the next press, so the end of a drag doesn't select the item.
    if (m_dragged || !CurrentController)
        return;
    CurrentController->ResetTipCountDown();
    CurrentController->HideBoxSelected_WithTween();
    AudioSystem::PlayEffectClip("Tap_Eliminate");
    CurrentController->SetCurrentSelectData(ItemData);
}

} // namespace MiniGame::VorivTwo
