#include "game/minigame/engine/VorivController.h"

#include "game/minigame/engine/AudioSystem.h"
#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/VorivItemChain.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/engine/VorivTwoLootTable.h"
#include "game/minigame/host/VorivTwoEnergy.h"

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

namespace MiniGame::VorivTwo {

using Category = VorivItemCategoryType;

namespace {

constexpr int kLootDraws = 51;

bool IsLoot(const std::string& name) {
    return Text::StartsWith(name, "Loot_");
}

} // namespace

void VorivController::Unlocked(const std::string& prefabName) {
    VorivItemDiscoverySystem::TryDiscovery(prefabName, VorivItemDiscoveryState::Unlock);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_ShowNewDiscovery, prefabName);
}

std::string VorivController::FindItemFromPool(const std::string& pondID) const {
    std::string name = pondID;
    for (int i = 0; i < kLootDraws && IsLoot(name); ++i) {
        const Shared<VorivTwoLootTable> table = VorivTwoLootTable::LootTableDic.Get(name);
        if (!table)
            break;
        const VorivRewardItem drawn = table->pool.GetRandomItem();
        if (drawn.IsValidReward())
            name = drawn.name;
    }
    return name;
}

bool VorivController::CreateItem_InGridDirectly(const std::string& prefabName, VorivGridPos targetGridPos,
                                                bool showEffect, int leftCount) {
    if (prefabName.empty() || !MapData)
        return false;
    const std::string name = IsLoot(prefabName) ? FindItemFromPool(prefabName) : prefabName;
    if (!VorivItemConfig::Find(name) || !MapData->GridDataDic.ContainsKey(targetGridPos))
        return false;
    const Shared<VorivItemData> record = VorivItemData::CreateInPlay(name, targetGridPos, false, 0, leftCount);
    MapData->ChangeItemData(this, targetGridPos, record);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    if (showEffect)
        SetCurrentSelectData(record);
    Unlocked(name);
    return true;
}

void VorivController::CreateItem_FlyToGrid(const std::string& prefabName, Vec3 /*fromWorldPos*/, VorivGridPos toGrid,
                                           int inbubbleSecond, bool isLocked, bool selected, bool /*deafaultJump*/) {
    if (prefabName.empty() || !MapData || !MapData->GridDataDic.ContainsKey(toGrid))
        return;
    const std::string name = FindItemFromPool(prefabName);
    const Shared<VorivItemData> record = VorivItemData::CreateInPlay(name, toGrid, isLocked, inbubbleSecond, 0);
    if (!record)
        return;
    MapData->ChangeItemData(this, toGrid, record);
    EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    if (selected)
        SetCurrentSelectData(record);
    Unlocked(name);
}

void VorivController::CreateItem_ByClickStoreItem(const Shared<VorivItemData>& vorivItemData, Vec3 /*endWorldPos*/,
                                                  VorivGridPos targetGridPos, bool /*showFlyTween*/) {
    if (!vorivItemData || !MapData || !VorivItemConfig::Find(vorivItemData->PrefabName) ||
        !MapData->GridDataDic.ContainsKey(targetGridPos))
        return;
    MapData->ChangeItemData(this, targetGridPos, vorivItemData);
    SetCurrentSelectData(vorivItemData);
}

void VorivController::StorePackUIReturnMap(VorivGridPos grid, Shared<VorivItemData> itemData) {
    if (!itemData || !IsFreeCell(grid))
        return;
    MapData->RemoveStorePackList(itemData);
    MapData->ChangeItemData(this, grid, itemData);
    if (VorivPanel)
        VorivPanel->RefreshBottomStore(-1);
    SetCurrentSelectData(itemData);
}

void VorivController::CreateBubbleItem(const std::string& prefabName, int inbubbleSecond, Vec3 /*fromWorldPos*/) {
    if (prefabName.empty() || !MapData)
        return;
    if (const Shared<VorivItemData> bubble = VorivItemData::CreateBubble(prefabName, inbubbleSecond)) {
        MapData->AddDataToBubbleList(bubble);
        AudioSystem::PlayEffectClip("Produce_Bubble");
    }
}

bool VorivController::CreateBubbleItemByLocalData(const Shared<VorivItemData>& bubble) {
    if (!bubble || !MapData)
        return false;
    if (bubble->bubbleDieTime > ItemNow())
        return false;
    const std::string output = bubble->ItemConfig ? bubble->ItemConfig->BubbleDieOutputPrefab : "";
    VorivGridPos free;
    if (TryGetNearEmptyGrid({1, 1}, free, false))
        CreateItem_InGridDirectly(output, free, false, 0);
    else
        RewardBoxSystem::Instance().AddItem(MapData->LevelName, {output, 1, ""}, false, nullptr);
    return true;
}

void VorivController::OpenNearBox(VorivGridPos targetPos) {
    if (!MapData)
        return;
    bool opened = false;
    const auto [x, y] = targetPos;
    for (const VorivGridPos pos : {VorivGridPos{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        const Shared<VorivItemData> record = MapData->ItemDataDic.Get(pos);
        if (!record || !record->InBox)
            continue;
        if (VorivTwoSystem::CurrentLevelCallBack && VorivTwoSystem::CurrentLevel() < record->OpenBoxLimit)
            continue;
        record->SetData_OpenBox(this);
        if (!opened)
            AudioSystem::PlayEffectClip("Break_Box");
        opened = true;
        if (!record->Locked)
            Unlocked(record->PrefabName);
    }
}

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
        record->SetData_OpenBox(this);
        if (!opened)
            AudioSystem::PlayEffectClip("Break_Box");
        opened = true;
        if (!record->Locked)
            Unlocked(record->PrefabName);
    }
    return opened;
}

// Drops.

void VorivController::RemoveFromBoard(Shared<VorivItemData> record, bool raise) {
    MapData->ChangeItemData(this, record->GridPos, nullptr);
    if (raise)
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
}

bool VorivController::MergeResultFits(const Shared<VorivItemData>& dragItemData) const {
    return dragItemData->ItemConfig && VorivItemConfig::Find(dragItemData->ItemConfig->VorivOutputPrefab);
}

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
        MapData->ChangeItemData(this, origin, nullptr);
        if (!VorivTwoItem(dragged, endGridPos, WorldPositionOfCell(endGridPos))) {
            MapData->ChangeItemData(this, origin, dragged);
            return DropResult::FlyBack;
        }
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_Voriv, dragged->PrefabName);
        return DropResult::Merged;
    }

    const bool swallows =
        targetCategory == Category::swallowB ||
        (target->canSwallow && (targetCategory == Category::swallowC || targetCategory == Category::swallowZ ||
                                targetCategory == Category::swallowF));
    if (swallows && target->SwallowVorivItem(dragged->PrefabName)) {
        SetCurrentSelectData(nullptr);
        MapData->ChangeItemData(this, origin, nullptr);
        if (targetCategory == Category::swallowB && target->IsFullSwallow()) {
            const Shared<VorivItemData> bin = target;
            After(0.65f, Bind(this, [this, bin] {
                      if (!MapData || MapData->ItemDataDic.Get(bin->GridPos) != bin)
                          return;
                      const VorivRewardItem drawn =
                          VorivRewardItemPool::FindItemFromPool(bin->ItemConfig->PondId, bin.Get());
                      CreateItem_InGridDirectly(drawn.name, bin->GridPos, true, 0);
                  }));
        } else {
            EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
        }
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_MapDataChange);
        return DropResult::Swallowed;
    }

    if (target->Locked && !target->InBox && !target->InBubble && draggedCategory == Category::clean) {
        target->SetData_OpenPack(this);
        Unlocked(target->PrefabName);
        SetCurrentSelectData(nullptr);
        OpenNearBox(endGridPos);
        RemoveFromBoard(dragged, true);
        return DropResult::Cleaned;
    }

    const bool special = targetCategory != Category::taskBox && !Text::Contains(target->PrefabName, "PiggyBank_");
    Shared<VorivItemConfig> next;
    if (draggedCategory == Category::universal && special && target->CanVoriv() &&
        VorivItemChain::GetAfterChainItem(target->ItemConfig, next)) {
        if (!CreateItem_InGridDirectly(next->PrefabName, endGridPos, true, 0))
            return DropResult::FlyBack;
        OpenNearBox(endGridPos);
        MapData->ChangeItemData(this, origin, nullptr);
        return DropResult::Upgraded;
    }
    Shared<VorivItemConfig> before;
    if (draggedCategory == Category::splitUp && special && !target->InBox && !target->InBubble && !target->Locked &&
        VorivItemChain::GetBeforeChainItem(target->ItemConfig, before) && before->CanVoriv) {
        if (!CreateItem_InGridDirectly(before->PrefabName, endGridPos, true, 0))
            return DropResult::FlyBack;
        MapData->ChangeItemData(this, origin, nullptr);
        VorivGridPos free;
        if (TryGetNearEmptyGrid(endGridPos, free, true))
            CreateItem_FlyToGrid(before->PrefabName, WorldPositionOfCell(endGridPos), free, 0, false, false, false);
        return DropResult::Split;
    }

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

bool VorivController::VorivTwoItem(Shared<VorivItemData> dragItemData, VorivGridPos endGridPos, Vec3 endGridWorldPos) {
    const Shared<VorivItemConfig> config = dragItemData->ItemConfig;
    AudioSystem::PlayVorivSound(config->Level, 1);
    int carryOver = 0;
    const Shared<VorivItemData> target = MapData->ItemDataDic.Get(endGridPos);
    if (target && config->CategoryType == Category::container && target->Category() == Category::container) {
        for (const Shared<VorivItemData>& record : {dragItemData, target})
            carryOver +=
                record->chargeRemainUseTimes + record->totalChargedCount * record->ItemConfig->CanSpawnCountByOneCharge;
    }
    if (!CreateItem_InGridDirectly(config->VorivOutputPrefab, endGridPos, true, carryOver))
        return false;
    OpenNearBox(endGridPos);
    if (MapData->LevelType != VorivLevelType::quickly_voriv) {
        if (config->fixedSpawnList) {
            for (const VorivRewardItem& entry : *config->fixedSpawnList) {
                for (int i = 0; i < entry.num; ++i) {
                    VorivGridPos free;
                    if (TryGetNearEmptyGrid(endGridPos, free, true))
                        CreateItem_FlyToGrid(entry.name, endGridWorldPos, free, 0, false, false, false);
                }
            }
        }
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

bool VorivController::TryVorivItemFromStore(Shared<VorivItemData> storeItemData, VorivGridPos endGridPos) {
    if (!storeItemData || !MapData || !MapData->GridDataDic.ContainsKey(endGridPos))
        return false;
    const Shared<VorivItemData> target = MapData->ItemDataDic.Get(endGridPos);
    if (!target) {
        CreateItem_ByClickStoreItem(storeItemData, WorldPositionOfCell(endGridPos), endGridPos, false);
        RemoveItemFromStore(storeItemData);
        return true;
    }
    if (target->InBox)
        return false;
    if (target->PrefabName == storeItemData->PrefabName && target->CanVoriv() && storeItemData->CanVoriv()) {
        if (!MergeResultFits(storeItemData) ||
            !VorivTwoItem(storeItemData, endGridPos, WorldPositionOfCell(endGridPos)))
            return false;
        RemoveItemFromStore(storeItemData);
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_Voriv, storeItemData->PrefabName);
        return true;
    }
    if (target->Locked)
        return false;
    CreateItem_ByClickStoreItem(storeItemData, WorldPositionOfCell(endGridPos), endGridPos, false);
    const int slot = MapData->RemoveStorePackListWithCount(storeItemData);
    MapData->AddToStorePackList(target, slot);
    if (VorivPanel)
        VorivPanel->RefreshBottomStore(-1);
    return true;
}

// Taps.

void VorivController::Finish(Shared<VorivItemData> record) {
    if (record->ItemConfig->IsSpawnPrefabWithDie())
        CreateItem_InGridDirectly(record->ItemConfig->DieCreatePrefab, record->GridPos, true, 0);
    else
        SetCurrentSelectData(nullptr);
}

void VorivController::OnClickSelectItem(Shared<VorivItemData> selected) {
    if (!selected || !selected->ItemConfig || !MapData)
        return;
    const auto tapped = [] { AudioSystem::PlayEffectClip("Tap_Eliminate"); };
    if (selected->InBubble || selected->InBox || selected->Locked)
        return tapped();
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
            EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_SwallowClick, selected);
            break;
        }
        produce(isF ? &VorivItemData::SpawnOneItem_BySwallowF : &VorivItemData::SpawnOneItem_BySwallowC);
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
        if (selected->IsSpawnFinish_ByFiniteContainer()) {
            RemoveFromBoard(selected, true);
            if (selected->Category() == Category::wake) {
                Finish(selected);
            } else {
                AudioSystem::PlayEffectClip("Break_Initial");
                Finish(selected);
            }
        }
        break;
    case Category::consumable:
        AudioSystem::PlayEffectClip("Use_Coins");
        RemoveFromBoard(selected, true);
        if (VorivPanel) {
            try {
                VorivPanel->GiveRewardItem_Outside(selected->ItemConfig->Strength, "CollectOnMap",
                                                   WorldPositionOf(selected));
            } catch (const std::exception&) {
                // The item is used either way.
            }
        }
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

bool VorivController::CanAffordEnergy(bool showUI, int count) const {
    if (VorivTwoEnergy::Energy >= count)
        return true;
    if (showUI)
        EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_ShowEnergyLessTip);
    return false;
}

void VorivController::SpendEnergy(int count) const {
    VorivTwoEnergy::SpendEnergy(count, "default");
}

bool VorivController::SpawnRandomItem_ByContainer(const Shared<VorivItemData>& clickItem,
                                                  const std::function<void(VorivMapData*)>& cb, bool isLocked) {
    if (!MapData || MapData->LevelType == VorivLevelType::quickly_voriv)
        return false;
    const Shared<VorivItemData> selected = SelectItemData ? SelectItemData : clickItem;
    if (!selected || !selected->ItemConfig || selected->Locked || selected->InBox || selected->InBubble)
        return false;
    const VorivItemConfig& config = *selected->ItemConfig;
    bool doubleMode = false;
    if (config.NeedEnergy) {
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
    if (!reward.IsValidReward() || !reward.IsRewardPrefab() || !TryGetNearEmptyGrid(selected->GridPos, free, true))
        return false;
    CreateItem_FlyToGrid(reward.name, WorldPositionOf(selected), free, 0, isLocked, false, false);
    if (cb)
        cb(MapData.Get());
    if (config.NeedEnergy)
        SpendEnergy(cost);
    return true;
}

void VorivController::SellSelectedItem() {
    if (!SelectItemData) {
        Log::Error("Err:currentSelectItemData is null!");
        return;
    }
    isRevoking = true;
    RemoveFromBoard(SelectItemData, true);
}

void VorivController::UseTimeBooster() {
    if (!SelectItemData || !MapData)
        return;
    const Shared<VorivItemData> booster = SelectItemData;
    RemoveFromBoard(booster, true);
    VorivMapData::ClearMapItemCD(MapData.Get(), booster->ItemConfig ? booster->ItemConfig->SpeedUpSenconds : 0);
    SetCurrentSelectData(nullptr);
}

} // namespace MiniGame::VorivTwo
