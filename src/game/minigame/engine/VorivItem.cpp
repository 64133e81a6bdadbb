/*
 * Drives the view of one board item: it binds to a record, draws its badges, runs its timers,
 * takes taps and drags and plays its animations. Update ticks boosters several times a second and
 * production, bubbles and charges about once a second; changes to the board go through the
 * controller and its map, and the badges are then drawn from the record. Record and view are
 * linked through ItemGO, which is checked again after steps that can take the item off the board.
 * Tweens made by StartKind are kept by kind in sequenceDict, and a view in flight is not
 * interactable until it lands.
 */
#include "game/minigame/engine/VorivItem.h"

#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/AudioSystem.h"
#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivEffects.h"
#include "game/minigame/host/VorivTwoEnergy.h"

namespace MiniGame::VorivTwo {

using Category = VorivItemCategoryType;

namespace {

// Seconds between two looks at the boosters; kStateTick is the slower beat for production,
// bubbles, charges and the box's hop.
constexpr float kBoosterTick = 0.2f;
constexpr float kDesignCell = 150;
constexpr float kStateTick = 1;
// The bag takes an item dropped this near its bar, in world units.
constexpr float kStoreReachX = 1.5f;
constexpr float kStoreReachY = 0.4f;

// Can be null, so each use below tests it first and goes without the badge, effect or pool when
// there is none.
AssetSystemCore* Pools() {
    return VorivTwoSystem::AssetSystem.Get();
}

// How many interface units one world unit is, where the object is drawn.
float InterfaceUnitsPerWorld(const Ref<SceneObject>& object) {
    // The parent's scale is used rather than the object's own, so an item that a tween has shrunk
    // or grown still measures the same. A parent scale of 0.01 gives 100 units; no parent, or a
    // scale that is not positive, gives 1 and avoids a division by zero.
    const Ref<SceneObject> parent = object->Parent();
    const float scale = parent ? parent->WorldScale().x : 1;
    return scale > 0 ? 1 / scale : 1;
}

// The board's camera shows ten units from the bottom of the interface to its top.
constexpr float kInterfacePerBoardUnit = UiRoot::kHeight / 10;

// A point of the quadratic curve through p0 to p2, bent towards p1.
Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Depth is not blended: the point keeps the z of p0 all the way. Halfway, the three points
    // weigh 1/4, 1/2 and 1/4, so the curve rises only half as far as p1 does.
    const float u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y, p0.z};
}

} // namespace

void VorivGrid::SetAlpha(float a) {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>())
        graphic->SetAlpha(a);
}

void VorivGrid::SetSprite(const Picture& sprite) {
    if (const Ref<Image> image = GetComponent<Image>())
        image->picture = sprite;
}

// Binding and ticks.

void VorivItem::InitItem(Ref<VorivController> controller, Shared<VorivItemData> data) {
    // A record without a config leaves the view exactly as it was, with no binding and no refresh.
    if (!data || !data->ItemConfig)
        return;
    CurrentController = controller;
    ItemData = data;
    SetEnabled(true);
    // The way back from record to view. Update compares this link with itself to find out whether
    // the record still shows through this view.
    data->SetData_ItemGO(this);
    StartRoutine(FirstRefresh(), "FirstRefresh");
    Object()->SetLocalScale(DefaultLocalScale());
}

Routine VorivItem::FirstRefresh() {
    // Waiting a frame lets the rest of InitItem, and whatever its caller does right after it,
    // finish before the first badges are made.
    co_await NextFrame();
    RefreshAllStates();
    RefreshDoubleEnergyIcon();
}

void VorivItem::Update() {
    if (!ItemData || !ItemData->ItemConfig || !CurrentController)
        return;
    // Both timers have their period subtracted instead of being set to zero, so the remainder
    // counts towards the next tick: 0.25 s on the booster timer leaves 0.05 s. At most one tick of
    // each kind runs per frame, and a long frame is caught up over the next ones.
    countDownTimer += Time::Delta();
    countDownTimer2 += Time::Delta();
    if (countDownTimer >= kBoosterTick) {
        countDownTimer -= kBoosterTick;
        CheckBooster();
    }
    // CheckBooster can end a booster and give this view back, so the record is tested once more
    // before the slower tick.
    if (!ItemData || countDownTimer2 <= kStateTick)
        return;
    countDownTimer2 -= kStateTick;
    TryAutoSpawn();
    // A producer may have used itself up in TryAutoSpawn, and the same holds for a bubble in
    // RefreshBubbleState below. Without these checks the remaining refreshes would draw badges for
    // an item that has left the view.
    if (!ItemData || ItemData->ItemGO != this)
        return;
    RefreshSpinParticle();
    RefreshBubbleState();
    if (!ItemData || ItemData->ItemGO != this)
        return;
    RefreshChargeAndClockState();
    // A box with an opening time hops as long as its opening has not been started. This asks for a
    // hop on every slow tick; PlayTween_BoxJump turns the request down while one is still running.
    const Category category = ItemData->Category();
    if ((category == Category::finiteContainer || category == Category::taskBox) &&
        ItemData->ItemConfig->BoxOpenTime >= 1 && ItemData->boxOpenDelayEndTime == EarliestTime() &&
        !ItemData->boxOpenDelayStart && !ItemData->InBox && !ItemData->Locked)
        PlayTween_BoxJump();
}

// Badges.

float VorivItem::CellScale() const {
    // Cells of 120 units give 0.8. A view without a controller counts as full size.
    return CurrentController ? CurrentController->UIField.gridWidth / kDesignCell : 1;
}

// Badges are drawn for a cell of 150 units; a smaller board shrinks them with it.
void VorivItem::FitToCell(const Ref<SceneObject>& badge) const {
    const float k = CellScale();
    if (!badge || k == 1)
        return;
    // The badge's own offset shrinks with the cell too, so it keeps its place relative to the
    // item: at a scale of 0.8, an offset of (47, 38) becomes (37.6, 30.4).
    badge->SetLocalPosition(badge->LocalPosition() * k);
    for (const Ref<Widget>& part : badge->GetComponentsInChildren<Widget>(true))
        part->SetSize(part->Size() * k);
    for (const Ref<SceneObject>& child : badge->Children())
        child->SetLocalPosition(child->LocalPosition() * k);
}

Ref<SceneObject> VorivItem::Badge(Ref<SceneObject>& badge, const std::string& templateName,
                                  std::optional<Vec3> position, bool first) {
    // Made on first use and kept in the caller's field, so later calls return the same object. It
    // is fitted to the cell only at that moment, because a second pass would shrink it again.
    // Without a position the template's own placement holds. The result can still be null, which
    // ShowBadge accepts.
    if (!badge && Pools() && itemRoot) {
        badge = position ? Pools()->Instantiate(templateName, itemRoot, *position, {}, {1, 1, 1})
                         : Pools()->Instantiate(templateName, itemRoot);
        FitToCell(badge);
        if (badge && first)
            badge->SetAsFirstSibling();
    }
    return badge;
}

// Branch levels dress their boxes and locks in badges of their own.
const char* VorivItem::BranchSuffix() const {
    // The suffix is added to the template's name, so each box and lock used on a branch level
    // needs a template under the longer name as well.
    const bool branch = CurrentController && CurrentController->MapData &&
                        CurrentController->MapData->LevelType == VorivLevelType::branch;
    return branch ? "_Branch" : "";
}

void VorivItem::ShowBadge(Ref<SceneObject>& badge, bool show) {
    // Hiding a badge that was never made does nothing, so callers can switch off everything that
    // does not apply. A badge already in the wanted state is left alone and not activated a second
    // time.
    if (badge && badge->IsActiveSelf() != show)
        badge->SetActive(show);
}

void VorivItem::RefreshAllStates() {
    if (!ItemData || !ItemData->ItemConfig)
        return;
    // The box comes first, since it decides whether the item itself is visible. The bubble and
    // booster checks further down can take the item off the board, which is why the refreshes
    // after them test the record themselves.
    RefreshBoxState();
    // A box hides the lock: an item that is both boxed and locked shows its lock only after the
    // box is gone.
    const bool locked = ItemData->Locked && !ItemData->InBox;
    if (locked)
        Badge(_LockedWidget, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemState_Locked) + BranchSuffix(),
              std::nullopt);
    ShowBadge(_LockedWidget, locked);
    RefreshTaskCheckIcon();
    RefreshChargeAndClockState();
    RefreshSpinParticle();
    RefreshBubbleState();
    CheckBooster();
    RefreshMaxLevelIcon();
    RefreshSwallowIcon();
}

// Expects a bound record, which RefreshAllStates has tested. The cover's look is drawn at random
// once and stays until BeforeUnspawn hands the cover back, so repeated refreshes do not change it.
void VorivItem::RefreshBoxState() {
    if (ItemData->InBox && !_BoxWidget && Pools()) {
        _boxKey = std::string(VorivTwoConsts::ItemState_Box) + ToText(Random::Range(1, 4)) + BranchSuffix();
        // The cover hangs on the view itself and not on itemRoot, because itemRoot is switched off
        // while the item is boxed and would take the cover with it.
        _BoxWidget = Pools()->SpawnUI(_boxKey, Object());
        FitToCell(_BoxWidget);
        _BoxUnlockLimitText = _BoxWidget ? _BoxWidget->GetComponentInChildren<Label>(true) : Ref<Label>();
    }
    ShowBadge(_BoxWidget, ItemData->InBox);
    if (_BoxWidget && ItemData->InBox && _BoxUnlockLimitText) {
        // The number's frame shows only for a limit of 1 or more; at 0 the cover appears without
        // it.
        _BoxUnlockLimitText->Object()->Parent()->SetActive(ItemData->OpenBoxLimit >= 1);
        _BoxUnlockLimitText->SetText(ToText(ItemData->OpenBoxLimit));
    }
    if (itemRoot)
        itemRoot->SetActive(!ItemData->InBox);
    // Every refresh puts the breaking effect away, so ShowBoxBrokeEffect has to refresh first and
    // show the effect afterwards.
    ShowBadge(_BoxBrokeEffect, false);
}

void VorivItem::RefreshTaskCheckIcon() {
    // With no task hook set, no item carries the check mark.
    showTaskFinishCheck =
        ItemData && VorivTwoSystem::IsTaskFinishVorivItem && VorivTwoSystem::IsTaskFinishVorivItem(ItemData);
    if (showTaskFinishCheck)
        Badge(_TaskFinishIconBg, VorivTwoConsts::ItemState_TaskFinish, Vec3{}, true);
    ShowBadge(_TaskFinishIconBg, showTaskFinishCheck);
}

void VorivItem::ShowCharge(bool show, bool energySync) {
    if (show)
        Badge(_ChargeOverWidget, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemState_Charge), std::nullopt);
    ShowBadge(_ChargeOverWidget, show);
    // The energy sign is tied to the charge sign and cannot stay behind alone: hiding the charge
    // hides both.
    const bool energy = show && energySync;
    if (energy)
        Badge(_needEnergyGO, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemState_NeedEnergy), Vec3{40, -30, 0});
    ShowBadge(_needEnergyGO, energy);
}

void VorivItem::ShowClock(DateTime date, int period) {
    if (Badge(_ClockWidget, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemState_Clock), Vec3{47, 38, 0})) {
        // The share of the period still to run: 15 s left of 60 gives 0.25. A date already past is
        // clamped to 0, and a period of 0 or less gives 0 instead of a division by zero.
        const float left =
            period > 0 ? std::clamp(static_cast<float>((date - ItemNow()).TotalSeconds() / period), 0.0f, 1.0f) : 0;
        if (const Ref<Slider> slider = _ClockWidget->GetComponentInChildren<Slider>(true))
            slider->SetValue(left);
        else if (const Ref<SceneObject> fill = _ClockWidget->Find("Fill"))
            if (const Ref<Image> image = fill->GetComponent<Image>())
                image->fillAmount = left;
    }
    ShowBadge(_ClockWidget, true);
    // Clock and charge sign exclude each other; whoever shows the clock need not hide the charge.
    ShowCharge(false, false);
}

void VorivItem::RefreshChargeAndClockState() {
    if (!ItemData || !ItemData->ItemConfig)
        return;
    VorivItemData& r = *ItemData;
    const VorivItemConfig& c = *r.ItemConfig;
    // The category picks between three looks: neither sign, the charge sign, or the clock. Some
    // branches return or break without choosing, and the badges then stay as the last refresh left
    // them.
    const auto nothing = [&] {
        ShowBadge(_ClockWidget, false);
        ShowCharge(false, false);
    };
    const auto idle = [&] {
        ShowBadge(_ClockWidget, false);
        ShowCharge(c.NeedShowChargeIcon, true);
    };
    if (r.InBox || r.Locked || r.InBubble)
        return nothing();
    const bool usesLeft = r.chargeRemainUseTimes > 0 || r.totalChargedCount > 0;
    const bool autoLeft = r.chargeRemainUseTimes_Auto > 0 || r.totalChargedCount_Auto > 0;
    VorivMapData* map = CurrentController ? CurrentController->MapData.Get() : nullptr;
    switch (c.CategoryType) {
    case Category::container:
        // The recharge runs before the counts are read, so uses that have just come back show at
        // once. The counts are read afresh here, since usesLeft was taken before it. A negative
        // TotalChargeCount shows the charge sign whatever the counts say.
        r.TryRefreshChargeDate_ByInfiniteContainer(map);
        if (r.chargeRemainUseTimes > 0 || r.totalChargedCount > 0 || c.TotalChargeCount < 0)
            idle();
        else
            ShowClock(r.ChargeFinishDate, c.ChargeLoopCDSecond);
        break;
    case Category::finiteContainer:
    case Category::taskBox:
        // A box with an opening time passes through stages: not started shows no sign, running
        // shows the clock, and a clock that has run out is cleared. That call ends there, and the
        // charge sign waits for a later refresh. Boxes without an opening time go straight to
        // their uses.
        if (c.BoxOpenTime >= 1) {
            if (!r.boxOpenDelayStart)
                return nothing();
            if (r.IsInOpenDelay()) {
                if (r.boxOpenDelayEndTime > ItemNow())
                    ShowClock(r.boxOpenDelayEndTime, c.BoxOpenTime);
                else
                    r.ClearCD(map);
                return;
            }
        }
        if (!usesLeft)
            return;
        ShowBadge(_ClockWidget, false);
        ShowCharge(c.NeedShowChargeIcon, c.CategoryType == Category::taskBox);
        break;
    case Category::boxed:
        // Uses in hand go before any recharge. With none left, a cooldown shorter than 1 s changes
        // no badge, while a longer one is shown as a clock.
        if (usesLeft)
            return idle();
        if (c.ChargeLoopCDSecond < 1)
            return;
        r.TryRefreshChargeDate_ByInfiniteContainer(map);
        ShowClock(r.ChargeFinishDate, c.ChargeLoopCDSecond);
        break;
    // Here the finish date alone decides; the use counts are not consulted.
    case Category::wake:
        if (r.ChargeFinishDate <= ItemNow())
            idle();
        else
            ShowClock(r.ChargeFinishDate, c.ChargeLoopCDSecond);
        break;
    case Category::dualSkills:
        r.TryRefreshChargeDate_ByInfiniteContainer(map);
        if (r.chargeRemainUseTimes > 0 || r.totalChargedCount > 0)
            idle();
        else
            ShowClock(r.ChargeFinishDate, c.ChargeLoopCDSecond);
        break;
    case Category::modelSwitch:
        r.CheckModelSwitch();
        idle();
        break;
    case Category::produced:
        if (autoLeft)
            idle();
        else
            ShowClock(r.ChargeFinishDate_Auto, c.ChargeLoopCDSecond_Auto);
        break;
    // These two show the charge sign only once they have been fed, that is when canSwallow has
    // gone false. The clock is not touched here.
    case Category::swallowC:
    case Category::swallowF: ShowCharge(c.NeedShowChargeIcon && !r.canSwallow, false); break;
    // Still hungry, it shows neither sign. Once fed it behaves like a producer and follows the
    // automatic charges and their own finish date.
    case Category::swallowZ:
        if (r.canSwallow)
            nothing();
        else if (autoLeft)
            idle();
        else
            ShowClock(r.ChargeFinishDate_Auto, c.ChargeLoopCDSecond_Auto);
        break;
    default: nothing(); break;
    }
}

void VorivItem::RefreshSpinParticle() {
    // The box, lock and bubble flags come before the question whether the container can spawn, so
    // an item that cannot be tapped for output does not sparkle, however many uses it holds.
    const bool show = ItemData && !ItemData->InBubble && !ItemData->InBox && !ItemData->Locked &&
                      ItemData->ItemConfig->NeedShowParticle && ItemData->CanSpawnItem_ByContainer();
    if (show)
        Badge(_SpinParticle, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemSpine_BoxParticle), std::nullopt);
    ShowBadge(_SpinParticle, show);
}

void VorivItem::RefreshMaxLevelIcon() {
    // The config is looked up by the record's prefab name and not taken from ItemConfig; a name
    // without a config simply gets no tag. One setting hides the tag for all items.
    const Shared<VorivItemConfig> config = ItemData ? VorivItemConfig::Find(ItemData->PrefabName) : nullptr;
    const bool show = config && !ItemData->InBox && !ItemData->Locked &&
                      !VorivTwoSystem::GetConfig_Bool("Hide_ItemState_MaxLevel") && config->IsMaxLevel();
    if (show)
        Badge(saveMaxLevelTag, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemState_MaxLevel), Vec3{-40, -40, 0});
    ShowBadge(saveMaxLevelTag, show);
}

void VorivItem::RefreshDoubleEnergyIcon() {
    // Not part of RefreshAllStates, so FirstRefresh calls it separately. It uses the same offset
    // as the energy sign in ShowCharge, so the two share a spot when both are on.
    const bool show = ItemData && ItemData->ItemConfig && VorivTwoSystem::DoubleEnergyType &&
                      ItemData->ItemConfig->CanUseDoubleEnergy() && !ItemData->InBox && !ItemData->InBubble &&
                      !ItemData->Locked;
    if (show)
        Badge(_doubleEnergyGO, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemState_DoubleEnergy),
              Vec3{40, -30, 0});
    ShowBadge(_doubleEnergyGO, show);
}

std::string VorivItem::GetSwallowPrefabName() const {
    if (!ItemData || !ItemData->ItemConfig)
        return {};
    // The picture stands for one wanted item even if several are wanted: the first key of the
    // record's wanted list, or for swallowB the first entry of the config's list. An empty name
    // means that there is nothing to picture.
    switch (ItemData->Category()) {
    case Category::swallowC:
    case Category::swallowZ:
    case Category::swallowT:
    case Category::swallowF:
        return ItemData->curSwallowItemDic && !ItemData->curSwallowItemDic->IsEmpty()
                   ? ItemData->curSwallowItemDic->Keys().front()
                   : "";
    case Category::swallowB:
        return ItemData->ItemConfig->swallowPondIdList.empty() ? "" : ItemData->ItemConfig->swallowPondIdList.front();
    default: return {};
    }
}

void VorivItem::RefreshSwallowIcon() {
    if (!ItemData || !ItemData->ItemConfig)
        return;
    const Category category = ItemData->Category();
    // Three of the swallowers show what they want at all times, the other two only while
    // canSwallow holds. For everything else the picture is hidden and its pulse ended.
    const bool always =
        category == Category::swallowZ || category == Category::swallowT || category == Category::swallowB;
    const bool whileHungry = (category == Category::swallowC || category == Category::swallowF) && ItemData->canSwallow;
    if (!always && !whileHungry) {
        ShowBadge(_SwallowGO, false);
        _swallowPulse.Kill(true);
        return;
    }
    const std::string name = GetSwallowPrefabName();
    // The picture is rebuilt only when the wanted name changes or none exists yet; an empty name
    // keeps the present one. Otherwise each refresh would destroy and make it again.
    if (!name.empty() && (name != _lastSwallowPrefab || !_SwallowGO) && Pools() && itemRoot) {
        if (_SwallowGO)
            Destroy(_SwallowGO);
        _SwallowGO = Pools()->Instantiate(name, itemRoot, {33, -33, 0}, {}, {0.5f, 0.5f, 0.5f});
        FitToCell(_SwallowGO);
        _lastSwallowPrefab = name;
    }
    ShowBadge(_SwallowGO, true);
    if (_SwallowGO && !_swallowPulse) {
        const Ref<SceneObject> picture = _SwallowGO;
        // The picture is made at half size and swings between 0.5 and 0.4, taking 1.5 s each way.
        // Ending the pulse puts it back to 0.5.
        _swallowPulse = Tweens::ScaleTo(picture, 0.4f, 1.5f)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(LoopType::PingPong)
                            .OnComplete(Bind(picture, [picture] { picture->SetLocalScale(0.5f); }));
    }
}

// The bubble and the boosters.

void VorivItem::RefreshBubbleState() {
    // While the burst plays, a second tick must neither burst the bubble again nor hide the effect
    // before its time.
    if (!ItemData || showingBorkeEffect)
        return;
    if (ItemData->InBubble && !ItemData->InBox && ItemData->bubbleDieTime <= ItemNow()) {
        // Both are held in locals because the calls below can unbind or reuse this view.
        const Shared<VorivItemData> record = ItemData;
        const Ref<VorivController> controller = CurrentController;
        // The cell is emptied before the bubble's output is made, since the output goes into that
        // same cell. The selection is dropped here only when nothing takes the bubble's place.
        controller->MapData->ChangeItemData(controller.Get(), record->GridPos, nullptr);
        const std::string& output = record->ItemConfig->BubbleDieOutputPrefab;
        if (!output.empty())
            controller->CreateItem_InGridDirectly(output, record->GridPos, true, 0);
        else if (controller->SelectItemData == record) {
            controller->HideBoxSelected_WithTween();
            controller->SetCurrentSelectData(nullptr);
        }
        // The view is not returned here; the effect does that when it ends, or at once if there is
        // no effect to show.
        ShowBubbleBrokeEffect(true);
        return;
    }
    ShowBadge(_BubbleBrokeEffect, false);
}

void VorivItem::CheckBooster() {
    if (!ItemData || !CurrentController)
        return;
    VorivMapData* map = CurrentController->MapData.Get();
    // The two sides of a booster meet here: an ordinary item asks whether a booster affects it,
    // while a booster looks after its own end.
    if (ItemData->Category() != Category::booster) {
        ItemData->CheckAffectByBooster(map);
        return;
    }
    if (!ItemData->CheckBoosterDie()) {
        ItemData->IsBoosterStart();
        return;
    }
    // The view is given back below, so what follows works on these copies. The order matters: the
    // cell is cleared, the change is announced, the view leaves, and only then is a successor put
    // into the empty cell.
    const Shared<VorivItemData> record = ItemData;
    const Ref<VorivController> controller = CurrentController;
    map->ChangeItemData(controller.Get(), record->GridPos, nullptr);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    ReturnSelf();
    if (record->ItemConfig->IsSpawnPrefabWithDie()) {
        controller->CreateItem_InGridDirectly(record->ItemConfig->DieCreatePrefab, record->GridPos, true, 0);
    } else if (controller->SelectItemData == record) {
        controller->HideBoxSelected_WithTween();
        controller->SetCurrentSelectData(nullptr);
    }
}

void VorivItem::TryAutoSpawn() {
    if (!ItemData || ItemData->InBox || ItemData->Locked || ItemData->InBubble || CurrentController->isRevoking)
        return;
    const Category category = ItemData->Category();
    // Producers and dualSkills items spawn by themselves at any time, swallowZ only after it has
    // been fed.
    if (category != Category::produced && category != Category::dualSkills &&
        !(category == Category::swallowZ && !ItemData->canSwallow))
        return;
    VorivMapData* map = CurrentController->MapData.Get();
    // With no automatic charge left, this tick only asks for a recharge. A charge gained that way
    // is used on a later tick at the earliest.
    if (ItemData->chargeRemainUseTimes_Auto <= 0 && ItemData->totalChargedCount_Auto <= 0) {
        ItemData->TryRefreshChargeDate_ByAutoContainer(map);
        return;
    }
    VorivGridPos free;
    const std::string& output = ItemData->ItemConfig->autoSpawnPrefab;
    // With no free cell next to the item nothing is spent, so the charge waits until there is
    // room.
    if (output.empty() || !CurrentController->TryGetEmptyGridAround(ItemData->GridPos, free, false))
        return;
    const Shared<VorivItemData> record = ItemData;
    const Ref<VorivController> controller = CurrentController;
    AudioSystem::PlayEffectClip("Produce");
    controller->CreateItem_FlyToGrid(output, Object()->Position(), free, 0, false, false, false);
    // The charge is taken after the new item has set off. Energy is taken only if there is enough,
    // and a lack of it does not hold back the item already made.
    record->SpawnOneItem_ByAutoContainer(map);
    if (record->ItemConfig->NeedEnergy && controller->CanAffordEnergy(false, 1))
        controller->SpendEnergy(1);
    // A swallowZ that has given its last item leaves the board the way a spent booster does: cell
    // first, then view, then its successor if the config names one.
    if (category == Category::swallowZ && record->IsSpawnFinish_BySwallowZ()) {
        map->ChangeItemData(controller.Get(), record->GridPos, nullptr);
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
        ReturnSelf();
        if (record->ItemConfig->IsSpawnPrefabWithDie())
            controller->CreateItem_InGridDirectly(record->ItemConfig->DieCreatePrefab, record->GridPos, true, 0);
        controller->HideBoxSelected_WithTween();
        controller->SetCurrentSelectData(nullptr);
    } else if (controller->SelectItemData == record) {
        controller->SetCurrentSelectData(record);
    }
}

void VorivItem::ReturnSelf() {
    // After this the view may be in the pool or gone, so callers copy the record and controller
    // beforehand if they still need them.
    if (Pools())
        Pools()->UnspawnVorivItem(this);
    else
        Destroy(Object());
}

void VorivItem::BeforeUnspawn() {
    // Tweens are ended while the view is still whole, because their completion steps put parent,
    // position and scale back in order for the next use.
    StopPlayAllTween();
    if (_BoxWidget && Pools()) {
        try {
            Pools()->UnspawnUI(_BoxWidget->Name(), _BoxWidget, 30);
        } catch (const std::exception&) {
            // The cover goes with the view then.
        }
    }
    _BoxWidget = nullptr;
    _BoxUnlockLimitText = nullptr;
    // BeginDrag refuses a view whose CurDraggingPos is set. A drag cut short by the pool is
    // therefore wiped here, or the view could not be dragged in its next use.
    CurDraggingPos = m_dragging ? VorivGridPos{} : CurDraggingPos;
    m_dragging = false;
}

void VorivItem::OnDestroy() {
    StopAllRoutines();
    StopPlayAllTween();
}

std::vector<Shared<VorivItemData>> VorivItem::aroundItemData() const {
    std::vector<Shared<VorivItemData>> around;
    if (ItemData && CurrentController)
        ItemData->CalculateAroundGridItem(CurrentController->MapData.Get(), around);
    return around;
}

void VorivItem::SetItemSibling(const std::string& s) {
    // Any other word leaves the order as it is.
    if (s == "First")
        Object()->SetAsFirstSibling();
    else if (s == "Last")
        Object()->SetAsLastSibling();
}

// Touch.

Vec3 VorivItem::PointerWorld() const {
    return PointerWorldAt(Object());
}

// With no bag this is false. The reach works out at 0.15 of the interface's height to either side
// of the bar and 0.04 of it above and below, edges included.
bool VorivItem::NearStore(Vec3 world) const {
    const Ref<SceneObject> store = CurrentController ? CurrentController->UIField.storeTrans : nullptr;
    if (!store)
        return false;
    // Measured in the interface, whose height stands for ten units of the board's camera.
    const Ref<SceneObject> frame = store->Parent();
    const Vec3 point = frame ? frame->InverseTransformPoint(world) : world;
    const Vec3 bar = store->LocalPosition();
    const float unit = UiRoot::kHeight / 10;
    return std::abs(point.x - bar.x) <= kStoreReachX * unit && std::abs(point.y - bar.y) <= kStoreReachY * unit;
}

void VorivItem::OnPress(bool pressed) {
    m_pressed = pressed;
    if (pressed) {
        // Cleared at the next press and not at release, so that OnClick can still tell that the
        // touch just ended was a drag and ignore it.
        m_dragged = false;
        return;
    }
    if (m_dragging)
        EndDrag();
}

void VorivItem::OnDrag(Vec2 /*pixels*/) {
    if (!m_pressed)
        return;
    // BeginDrag may refuse, and m_dragging tells whether it did. A refused drag is tried again at
    // the next movement while the finger is down. The item follows the pointer's place, so the
    // pixel offset is not needed.
    if (!m_dragging) {
        BeginDrag();
        if (!m_dragging)
            return;
    }
    m_dragged = true;
    DragTo(PointerWorld());
}

void VorivItem::OnClick() {
    // A view in flight takes no taps, as it takes no drags.
    if (InTutor_OnClick() || m_dragged || !interactable)
        return;
    if (!ItemData || !ItemData->ItemConfig || ItemData->InBox || !CurrentController || !CurrentController->MapData ||
        !CurrentController->MapData->ItemDataDic.ContainsKey(ItemData->GridPos))
        return;
    const Ref<VorivController> controller = CurrentController;
    PlayTween_Selected();
    // A tap, like the start of a drag, puts off the merge hint by starting its countdown anew.
    controller->countDownTime = 0;
    if (!ItemData->ItemConfig->CanSelect) {
        controller->SetCurrentSelectData(nullptr);
        return;
    }
    controller->ShowBoxSelected_WithTween(Object()->Position(), {}, true, 0);
    const Shared<VorivItemData> selected = controller->SelectItemData;
    // The first tap selects and a further tap on the same item uses it. Sameness is judged by cell
    // and prefab name, not by comparing the records themselves.
    if (selected && selected->GridPos == ItemData->GridPos && selected->PrefabName == ItemData->PrefabName) {
        controller->OnClickSelectItem(ItemData);
    } else {
        AudioSystem::PlayEffectClip("Tap_Eliminate");
        controller->SetCurrentSelectData(ItemData);
    }
    if (controller->VorivPanel)
        controller->VorivPanel->TryTweenTaskBack();
}

void VorivItem::BeginDrag() {
    if (InTutor_OnDrag() || !ItemData || !ItemData->ItemConfig || ItemData->Locked || ItemData->InBox ||
        !CurrentController || !CurrentController->MapData ||
        !CurrentController->MapData->ItemDataDic.ContainsKey(ItemData->GridPos) || !ItemData->ItemConfig->CanMove ||
        CurDraggingPos != VorivGridPos{} || !IsCanMove || !interactable)
        return;
    m_dragging = true;
    // This cell identifies the drag: DragTo and EndDrag go on only while the record still has the
    // same position, so an item moved by other means drops out of the drag. A set value also keeps
    // a second drag from starting.
    CurDraggingPos = ItemData->GridPos;
    if (CurrentController->UIField.dragRoot)
        Object()->SetParent(CurrentController->UIField.dragRoot, true);
    CurrentController->countDownTime = 0;
    CurrentController->hasItemDragging = true;
    CurrentController->HideBoxSelected_WithTween();
    CurrentController->SetCurrentSelectData(ItemData);
    if (CurrentController->VorivPanel)
        CurrentController->VorivPanel->TryTweenTaskBack();
}

void VorivItem::DragTo(Vec3 world) {
    if (!ItemData || ItemData->GridPos != CurDraggingPos || InTutor_OnDrag())
        return;
    CurrentController->hasItemDragging = true;
    Object()->SetPosition(world);
    CurrentController->MoveAboveVorivItem(this);
    // The same conditions on level, bag and bubble as in EndDrag, so the item takes on the bag's
    // scale only where a drop is considered for the bag.
    if (CurrentController->MapData->LevelType == VorivLevelType::normal && CurrentController->UIField.storeTrans &&
        !ItemData->InBubble)
        Object()->SetLocalScale(NearStore(Object()->Position()) ? DefaultStoreScale() : DefaultLocalScale());
}

void VorivItem::EndDrag() {
    m_dragging = false;
    if (!ItemData || ItemData->GridPos != CurDraggingPos)
        return;
    // The drag is closed before any drop rule runs, as those rules may move the record, merge it
    // or give the view back.
    CurDraggingPos = {};
    if (InTutor_OnDrag())
        return;
    const Ref<VorivController> controller = CurrentController;
    controller->hasItemDragging = false;
    // The item goes back to the board's layer first, keeping its place, so that the drop is worked
    // out and any flight begins from there.
    if (controller->UIField.itemRoot)
        Object()->SetParent(controller->UIField.itemRoot, true);
    const Vec3 world = PointerWorld();
    Object()->SetPosition(world);
    try {
        VorivGridPos cell;
        const Vec3 local =
            controller->UIField.itemRoot ? controller->UIField.itemRoot->InverseTransformPoint(world) : world;
        // A cell under the pointer comes first; the bag is considered only for a drop outside the
        // grid.
        if (controller->ConvertLocalPositionToGrid(local, cell)) {
            controller->TryVorivItem(this, cell);
            controller->RefreshVorivAboveEffect(false, {});
            return;
        }
        const Shared<VorivMapData> map = controller->MapData;
        if (map->LevelType == VorivLevelType::normal && controller->UIField.storeTrans && !ItemData->InBubble) {
            if (controller->VorivPanel)
                controller->VorivPanel->RefreshStoreEffect(false);
            if (NearStore(world)) {
                if (Lists::Count(map->StorePackList) < StoreManager::Instance().curMaxStoreGridCount()) {
                    // The place is the first slot lying to the right of the drop. With slots at x
                    // 1, 2 and 3, a drop at 2.4 gives place 2, and one at 3.5 leaves -1.
                    int place = -1;
                    if (const Ref<SceneObject> content =
                            controller->UIField.storeTrans->Find("Scroll View/Viewport/Content")) {
                        const std::vector<Ref<SceneObject>> slots = content->Children();
                        for (int i = 0; i < static_cast<int>(slots.size()); ++i)
                            if (slots[i]->Position().x > world.x) {
                                place = i;
                                break;
                            }
                    }
                    const Shared<VorivItemData> record = ItemData;
                    // The item is deselected and taken off the map before it enters the bag, so it
                    // is not in both. The view goes next, and the bag is redrawn last, with the
                    // new item in it.
                    controller->SetCurrentSelectData(nullptr);
                    map->ChangeItemData(controller.Get(), record->GridPos, nullptr);
                    map->AddToStorePackList(record, place);
                    ReturnSelf();
                    if (controller->VorivPanel)
                        controller->VorivPanel->RefreshBottomStore(place);
                    return;
                }
                // The bag is full: the item loses the bag's scale and then flies home below.
                Object()->SetLocalScale(DefaultLocalScale());
            }
        }
        ReturnToSelfGridPos(false);
    } catch (const std::exception&) {
        // The drop simply ends.
    }
}

void VorivItem::ReturnToSelfGridPos(bool showSelect) {
    // Home is the cell in the record, so the record's position must still be the old one when a
    // drop is turned down. A record whose cell is not on the map stays where it is.
    if (!ItemData || !CurrentController || !CurrentController->MapData ||
        !CurrentController->MapData->GridDataDic.ContainsKey(ItemData->GridPos))
        return;
    const Ref<VorivController> controller = CurrentController;
    const Vec3 target = controller->WorldPositionOfCell(ItemData->GridPos);
    PlayTween_Flying(target,
                     showSelect ? Action<>(Bind(controller,
                                                [controller, target] {
                                                    controller->ShowBoxSelected_WithTween(target, {}, false, 0);
                                                }))
                                : Action<>(),
                     1);
}

// Animations.

TweenHandle VorivItem::StartKind(VorivItemTweenType kind, bool completeOld) {
    // Replaces the running tween of this kind and leaves other kinds alone. With completeOld the
    // old one's completion still runs, so a flight that is cut off still calls its callback;
    // without it the old one stops where it is and the caller must reset what it had changed.
    ItemTweenSequence& entry = sequenceDict[kind];
    if (entry.sequence)
        entry.sequence.Kill(completeOld);
    entry.sequence = Tweens::Sequence(Object());
    return entry.sequence;
}

float VorivItem::FlightSeconds(float distance, float durationScale) {
    // At a scale of 1, 800 units take 0.4 s; anything up to 400 units takes the minimum of 0.2 s.
    return std::max(0.2f, distance / 160 * 0.2f * 0.4f * durationScale);
}

void VorivItem::PlayTween_CreateByFly(Vec3 targetWorldPos, bool deafaultJump) {
    interactable = false;
    if (CurrentController && CurrentController->UIField.dragRoot)
        Object()->SetParent(CurrentController->UIField.dragRoot, true);
    Object()->SetLocalScale(1);
    const Vec3 p0 = Object()->Position();
    const float perWorld = InterfaceUnitsPerWorld(Object());
    // The distance is turned into board units, so the timing does not depend on how large the
    // interface is drawn. Four units give a flight of 0.8 s.
    const float d = Vec3::Distance(p0, targetWorldPos) * perWorld / kInterfacePerBoardUnit;
    // This lifts the bend of the curve, not its top: between two level points the item climbs half
    // as high. The default jump lifts it by the same amount at any distance, the other one higher
    // the farther it goes.
    const float rise = (deafaultJump ? 2 : d) * kInterfacePerBoardUnit / perWorld;
    const Vec3 p1{(p0.x + targetWorldPos.x) / 2, p0.y + rise, p0.z};
    const float seconds = 0.1f * d + 0.4f;
    const Ref<SceneObject> self = Object();
    const TweenHandle sequence = StartKind(VorivItemTweenType::CreateByFlying, false);
    sequence.Append(Tweens::Value(self, 0, 1, seconds,
                                  Bind(self, [self, p0, p1, targetWorldPos](
                                                 float v) { self->SetPosition(Bezier(p0, p1, targetWorldPos, v)); }))
                        .SetEase(Ease::OutSine));
    // The item reaches its full size 0.4 s before landing; very short flights get at least 0.01 s
    // for it, so the length never becomes zero.
    sequence.Insert(0, Tweens::ScaleTo(self, DefaultLocalScale(), std::max(0.01f, seconds - 0.4f)));
    sequence.OnComplete(Bind(this, [this, targetWorldPos] {
        if (CurrentController && CurrentController->UIField.itemRoot)
            Object()->SetParent(CurrentController->UIField.itemRoot, true);
        // The curve kept the starting depth, so the exact target, depth included, is set on
        // landing.
        Object()->SetPosition(targetWorldPos);
        interactable = true;
    }));
}

void VorivItem::PlayTween_CreateByScale() {
    if (!itemRoot)
        return;
    // Works on itemRoot and not on the view itself, so it can run beside a flight, which scales
    // the view.
    itemRoot->SetLocalScale(0.01f);
    const Ref<SceneObject> root = itemRoot;
    StartKind(VorivItemTweenType::CreateByScale, false)
        .Append(Tweens::ScaleTo(root, 1, 0.5f).SetEase(Ease::OutBack))
        .OnComplete(Bind(root, [root] { root->SetLocalScale(1); }));
}

void VorivItem::PlayTween_Selected() {
    if (!itemRoot)
        return;
    // The previous tween is dropped without its completion, so the size is reset by hand.
    // Otherwise quick taps would start from a half-finished punch.
    itemRoot->SetLocalScale(1);
    const Ref<SceneObject> root = itemRoot;
    StartKind(VorivItemTweenType::Select, false)
        .InsertCallback(0, Bind(root,
                                [root] {
                                    const Vec3 scale = root->LocalScale();
                                    root->SetLocalScale(1);
                                    Tweens::PunchScale(root, {0.2f * scale.x, 0.2f * scale.y, 1}, 0.2f);
                                }))
        .AppendInterval(1.5f)
        .OnComplete(Bind(root, [root] { root->SetLocalScale(1); }));
}

void VorivItem::PlayTween_Flying(Vec3 targetWorldPos, Action<> completeCB, float durationScale) {
    interactable = false;
    if (CurrentController && CurrentController->UIField.dragRoot)
        Object()->SetParent(CurrentController->UIField.dragRoot, true);
    const Vec3 from = Object()->Position();
    // Only x and y count towards the duration; a difference in depth does not make the flight
    // longer.
    const float distance = Vec2::Distance(from.XY(), targetWorldPos.XY()) * InterfaceUnitsPerWorld(Object());
    StartKind(VorivItemTweenType::Flying, true)
        .Append(Tweens::MoveTo(Object(), targetWorldPos, FlightSeconds(distance, durationScale), Space::World)
                    .SetEase(Ease::OutQuad))
        .OnComplete(Landing(targetWorldPos, completeCB));
}

Action<> VorivItem::Landing(Vec3 position, Action<> completeCB) {
    // Shared by the flights. The callback comes last, when the view is back in the board's layer,
    // in its place and open to touch, because it may start something new or give the view away.
    return Bind(this, [this, position, completeCB] {
        if (CurrentController && CurrentController->UIField.itemRoot)
            Object()->SetParent(CurrentController->UIField.itemRoot, true);
        Object()->SetPosition(position);
        interactable = true;
        completeCB();
    });
}

void VorivItem::PlayTween_FlyToOriginPos() {
    if (ItemData && CurrentController)
        PlayTween_Flying(CurrentController->WorldPositionOfCell(ItemData->GridPos), {}, 1);
}

void VorivItem::PlayTween_FlyingFromStore(Vec3 startPos, Vec3 endPos, Action<> completeCB) {
    interactable = false;
    if (CurrentController && CurrentController->UIField.dragRoot)
        Object()->SetParent(CurrentController->UIField.dragRoot, true);
    const float length = Vec3::Distance(startPos, endPos);
    // Start and end can coincide; the direction is then zero, which avoids dividing by a length of
    // nothing.
    const Vec3 direction = length > 0.00001f ? (endPos - startPos) * (1 / length) : Vec3{};
    // The flight has two legs: nine tenths of the way in 0.6 s and the rest in 0.3 s. Meanwhile
    // the item swells to 1.6 by 0.4 s, dips to 0.8 by 0.6 s and arrives at 1.1.
    const Vec3 way = startPos + direction * (length * 0.9f);
    const Ref<SceneObject> self = Object();
    StartKind(VorivItemTweenType::FlyingFromStore, true)
        .Append(Tweens::MoveTo(self, way, 0.6f, Space::World).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveTo(self, endPos, 0.3f, Space::World).SetEase(Ease::OutQuad))
        .Insert(0, Tweens::ScaleTo(self, 1.6f, 0.4f).SetEase(Ease::OutBack))
        .Insert(0.4f, Tweens::ScaleTo(self, 0.8f, 0.2f).SetEase(Ease::InQuad))
        .Insert(0.6f, Tweens::ScaleTo(self, 1.1f, 0.3f).SetEase(Ease::OutBack))
        .OnComplete(Landing(endPos, completeCB));
}

void VorivItem::PlayTween_BoxJump() {
    if (IsBoxJump || !itemRoot)
        return;
    IsBoxJump = true;
    const Ref<SceneObject> root = itemRoot;
    root->SetLocalScale(1);
    root->SetLocalPosition({});
    // Eight steps of this length make 1.5 s of movement, and a rest of 0.5 s follows, so a hop
    // takes 2 s in all. IsBoxJump stays set throughout and turns away the requests that Update
    // makes in between.
    const float step = 0.1875f;
    const TweenHandle sequence = StartKind(VorivItemTweenType::BoxJump, false);
    sequence.Insert(0, Tweens::ScaleTo(root, Vec3{1.15f, 1, 1}, step))
        .Insert(step, Tweens::ScaleTo(root, Vec3{1, 1, 1}, step))
        .Insert(step, Tweens::MoveToY(root, 30, step));
    // Tilts to 15, 0, 15 and 0 degrees between 0.375 s and 1.125 s, while the box is in the air.
    // It ends upright, so the completion has no rotation to undo.
    for (int i = 0; i < 4; ++i)
        sequence.Insert(2 * step + i * step, Tweens::RotateTo(root, i % 2 == 0 ? 15.0f : 0.0f, step));
    sequence.Insert(6 * step, Tweens::ScaleTo(root, Vec3{1.15f, 1, 1}, step))
        .Insert(6 * step, Tweens::MoveToY(root, 0, step))
        .Insert(7 * step, Tweens::ScaleTo(root, Vec3{1, 1, 1}, step))
        .Insert(8 * step, Tweens::DelayedCall(0.5f, {}, root))
        .OnComplete(Bind(this, [this] {
            itemRoot->SetLocalScale(1);
            itemRoot->SetLocalPosition({});
            IsBoxJump = false;
        }));
}

void VorivItem::KillPlayTween_BoxJump() {
    // Ending it without completion skips the resets in the tween, so they are done below. The
    // rotation is among them, as the hop may be cut off in mid tilt, and so is IsBoxJump, without
    // which the box would not hop again.
    if (ItemTweenSequence* entry = sequenceDict.Find(VorivItemTweenType::BoxJump))
        entry->sequence.Kill(false);
    if (itemRoot) {
        itemRoot->SetLocalScale(1);
        itemRoot->SetLocalPosition({});
        itemRoot->SetLocalRotation(0);
    }
    IsBoxJump = false;
}

void VorivItem::PlayTween_CanVoriv() {
    if (!itemRoot)
        return;
    // Put last among its siblings, so that it is not covered by its neighbours while it hops. Two
    // hops after a pause of 0.1 s take 1.6 s in all.
    Object()->SetAsLastSibling();
    const Ref<SceneObject> root = itemRoot;
    const float half = 0.375f;
    StartKind(VorivItemTweenType::CanVorivTween, true)
        .AppendInterval(0.1f)
        .Append(Tweens::ScaleTo(root, 1.15f, half).SetEase(Ease::OutQuad))
        .Join(Tweens::MoveToY(root, 30, half).SetEase(Ease::OutQuad))
        .Append(Tweens::ScaleTo(root, 1, half).SetEase(Ease::InQuad))
        .Join(Tweens::MoveToY(root, 0, half).SetEase(Ease::InQuad))
        .Append(Tweens::ScaleTo(root, 1.15f, half).SetEase(Ease::OutQuad))
        .Join(Tweens::MoveToY(root, 30, half).SetEase(Ease::OutQuad))
        .Append(Tweens::ScaleTo(root, 1, half).SetEase(Ease::InQuad))
        .Join(Tweens::MoveToY(root, 0, half).SetEase(Ease::InQuad))
        .OnComplete(Bind(root, [root] {
            root->SetLocalScale(1);
            root->SetLocalPosition({});
        }));
}

void VorivItem::KillPlayTween_CanVoriv() {
    // The pose is reset only if such a hint is actually running, so a call at another time does
    // not disturb a different tween on itemRoot.
    if (ItemTweenSequence* entry = sequenceDict.Find(VorivItemTweenType::CanVorivTween); entry && entry->sequence) {
        entry->sequence.Kill(false);
        if (itemRoot) {
            itemRoot->SetLocalScale(1);
            itemRoot->SetLocalPosition({});
        }
    }
}

void VorivItem::PlayTween_BoxExpand(float delay) {
    if (!ItemData || !ItemData->ItemConfig || ItemData->Locked || ItemData->InBox || !itemRoot)
        return;
    const Ref<SceneObject> root = itemRoot;
    // A negative delay counts as none. The effect appears after the delay, together with the
    // swelling, so items given different delays react one after another.
    StartKind(VorivItemTweenType::BoxExpand, false)
        .AppendInterval(std::max(0.0f, delay))
        .AppendCallback(Bind(root,
                             [root] {
                                 if (Pools())
                                     Pools()->Instantiate(
                                         VorivTwoSystem::GetConfig_String(VorivTwoConsts::TimeBoosterEffect), root);
                             }))
        .Append(Tweens::ScaleTo(root, 1.3f, 0.15f).SetEase(Ease::OutSine))
        .Append(Tweens::ScaleTo(root, 1, 0.1f).SetEase(Ease::InSine));
}

void VorivItem::PlayTween_BeSwallow() {
    // Keeps the item from being dragged while it is being eaten. It is set again just before the
    // view goes back, so that its next use can be moved.
    IsCanMove = false;
    const Ref<SceneObject> self = Object();
    Tweens::Sequence(self)
        .Append(Tweens::ScaleTo(self, 1.2f, 0.3f).SetEase(Ease::InQuad))
        .Append(Tweens::ScaleTo(self, 0.6f, 0.3f).SetEase(Ease::InQuad))
        .OnComplete(Bind(this, [this] {
            IsCanMove = true;
            ReturnSelf();
        }));
}

void VorivItem::ShowLockedOpenEffect(bool unspawnInFinish) {
    StartRoutine(LockedOpen(unspawnInFinish), "LockedOpen");
}

Routine VorivItem::LockedOpen(bool unspawnInFinish) {
    const TweenHandle sequence = StartKind(VorivItemTweenType::OpenPack, true);
    if (!mainSpriteGO)
        co_return;
    mainSpriteGO->SetLocalScale(1);
    if (unspawnInFinish) {
        sequence.Append(Tweens::ScaleTo(mainSpriteGO, 0.01f, 0.25f).SetEase(Ease::InQuad));
        // The wait outlasts the shrinking by 0.05 s. The sprite is then set back to full size, so
        // the view does not come out of the pool shrunken.
        co_await Seconds(0.3f);
        sequence.Kill(true);
        mainSpriteGO->SetLocalScale(1);
        ReturnSelf();
        co_return;
    }
    sequence.Append(Tweens::ScaleTo(mainSpriteGO, 0.6f, 0.15f).SetEase(Ease::OutSine))
        .Append(Tweens::ScaleTo(mainSpriteGO, 1, 0.18f).SetEase(Ease::OutBack));
    // The refresh falls at the moment when the sprite is smallest, so the lock's badge changes
    // there, before the sprite springs back.
    co_await Seconds(0.15f);
    RefreshAllStates();
}

void VorivItem::ShowItemDeadEffect() {
    RefreshAllStates();
    Badge(_ItemDeadEffect, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemDead_Effect), std::nullopt);
    // A view without the effect leaves at once, so that it never stays on the board.
    if (!_ItemDeadEffect)
        return ReturnSelf();
    StartRoutine(DeadEffect(), "DeadEffect");
}

Routine VorivItem::DeadEffect() {
    _ItemDeadEffect->SetActive(true);
    co_await Seconds(0.5f);
    // The sprite is switched on and the effect off before the view goes back, which leaves both
    // ready for the next use.
    if (mainSpriteGO)
        mainSpriteGO->SetActive(true);
    _ItemDeadEffect->SetActive(false);
    ReturnSelf();
}

void VorivItem::ShowBoxBrokeEffect() {
    RefreshAllStates();
    if (!Badge(_BoxBrokeEffect, VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemBoxBroke_Effect), std::nullopt))
        return;
    _BoxBrokeEffect->SetActive(true);
    const Ref<ItemPlayTweenBase> tween = _BoxBrokeEffect->GetComponent<ItemPlayTweenBase>();
    try {
        // An effect with a tween component is left to run. Without one, or if it throws, the
        // effect is hidden at once so that it does not stay on the item.
        if (tween) {
            tween->PlayTween();
            return;
        }
    } catch (const std::exception&) {
        // Hidden below.
    }
    _BoxBrokeEffect->SetActive(false);
}

void VorivItem::ShowBubbleBrokeEffect(bool unspawnInFinish) {
    Badge(_BubbleBrokeEffect, VorivTwoSystem::GetConfig_String(VorivTwoConsts::BubbleBroke_Effect), std::nullopt);
    // With no effect to wait for, the closing step of BubbleBroke is taken at once, so the view
    // leaves or refreshes either way.
    if (!_BubbleBrokeEffect) {
        if (unspawnInFinish)
            ReturnSelf();
        else
            RefreshTaskCheckIcon();
        return;
    }
    StartRoutine(BubbleBroke(unspawnInFinish), "BubbleBroke");
}

Routine VorivItem::BubbleBroke(bool unspawnInFinish) {
    // Holds RefreshBubbleState off for the half second of the burst; its tick would otherwise hide
    // the effect.
    showingBorkeEffect = true;
    if (unspawnInFinish && itemRoot)
        itemRoot->SetLocalScale(0);
    _BubbleBrokeEffect->SetActive(true);
    co_await Seconds(0.5f);
    _BubbleBrokeEffect->SetActive(false);
    showingBorkeEffect = false;
    if (unspawnInFinish)
        ReturnSelf();
    else
        RefreshTaskCheckIcon();
}

void VorivItem::PlayClearCDEffect() {
    AudioSystem::PlayEffectClip("Recharge");
    if (!_ClockWidget || !_ClockWidget->IsActiveSelf())
        return;
    // A copy is animated, so the real clock stays free to be hidden or updated by the next
    // refresh. The copy is destroyed 0.2 s after its tweens end. The sound plays even if no clock
    // was showing.
    const Ref<SceneObject> clone = _ClockWidget->Clone(_ClockWidget->Parent());
    clone->SetLocalPosition(_ClockWidget->LocalPosition());
    Tweens::MoveTo(clone, {}, 0.5f).SetEase(Ease::OutSine);
    Tweens::ScaleTo(clone, 1.6f, 0.5f);
    Destroy(clone, 0.7f);
}

void VorivItem::RefreshBagToMapEffet() {
    if (!Badge(fromBagToMapEffect, VorivTwoSystem::GetConfig_String(VorivTwoConsts::FromBagToMapEffect), std::nullopt))
        return;
    fromBagToMapEffect->SetActive(true);
    // The badge is kept from earlier use and may already be active, so its particles are started
    // explicitly.
    VorivEffects::Play(fromBagToMapEffect);
    fromBagToMapEffect->SetAsFirstSibling();
}

void VorivItem::PlayTween_Devour() {
    // Made once and reused. It hangs on the view and not on itemRoot, so tweens of itemRoot do not
    // distort it, and its pose is reset on each use.
    if (!devour && Pools())
        devour = Pools()->Instantiate(VorivTwoSystem::GetConfig_String(VorivTwoConsts::ItemVoriv_Effect), Object());
    if (!devour)
        return;
    devour->SetActive(true);
    devour->SetAsLastSibling();
    devour->SetLocalPosition({});
    devour->SetLocalRotation(0);
    devour->SetLocalScale(1);
    VorivEffects::Play(devour);
}

void VorivItem::StopPlayAllTween() {
    for (auto& [kind, entry] : sequenceDict) {
        try {
            // Completing a tween runs its callback, which may throw. That tween is then stopped
            // without it, and the rest are still ended.
            entry.sequence.Kill(true);
        } catch (const std::exception&) {
            entry.sequence.Kill(false);
        }
    }
    sequenceDict.Clear();
}

// A wanted item of a swallower.

void SwallowItem::OnStart() {
    // InitWithData can come before or after the start. Data that comes earlier is shown from here,
    // and later data at once.
    hasStart = true;
    Show();
}

void SwallowItem::InitWithData(Shared<VorivItemData> data, const std::string& name) {
    ItemData = std::move(data);
    _prefabName = name;
    if (hasStart)
        Show();
}

void SwallowItem::Show() {
    // The old picture goes first, so setting a new name does not leave two on top of each other.
    if (_itemObj)
        Destroy(_itemObj);
    if (Pools() && !_prefabName.empty()) {
        _itemObj = Pools()->Instantiate(_prefabName, Object());
        if (_itemObj && _itemTrans) {
            _itemObj->SetParent(_itemTrans, false);
            _itemObj->SetLocalPosition({});
            _itemObj->SetLocalScale(1);
        }
    }
    if (!ItemData || !_itemComplete)
        return;
    // An item that is not on the wanted list reads as -1 and has its mark hidden, as has one eaten
    // 2 times out of 3. At 3 of 3 the mark is left as it stands.
    const int wanted = ItemData->curSwallowItemDic->Get(_prefabName, -1);
    const int eaten = ItemData->swallowedItemDic->Get(_prefabName, 0);
    if (wanted < 0 || eaten < wanted)
        _itemComplete->SetActive(false);
}

} // namespace MiniGame::VorivTwo
