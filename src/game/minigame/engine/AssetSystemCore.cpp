/*
 * Hands out the views of the mini-game's board (cells, items, bubbles and widgets) and takes them
 * back for reuse. A spawn looks in the pool first and builds a new view when no live one waits
 * there. An unspawn switches the view off, moves it under PoolRootTran if there is one, and keeps
 * it up to a limit, beyond which it is destroyed. Pooled handles can die while they wait, so they
 * are tested before use.
 */
#include "game/minigame/engine/AssetSystemCore.h"

#include "game/minigame/engine/BubbleItem.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/minigame/engine/VorivMapData.h"

namespace MiniGame::VorivTwo {

namespace {

// Clears what the last user left, so a reused view starts at its parent's origin, unturned and at
// full size.
void ResetPose(const Ref<SceneObject>& object) {
    object->SetLocalPosition({});
    object->SetLocalRotation(0);
    object->SetLocalScale(1);
    // Under a laid-out parent the layout puts it back in its place, even the place it had before it was pooled.
    if (const Ref<Widget> widget = object->GetComponent<Widget>())
        widget->ForgetPlace();
}

// Takes the live view that a pool hands out next (the last of a list, the first of a queue), dropping the handles of
// views that died while they waited; none when no live one is left.
template <class Pool>
typename Pool::value_type TakeLive(Pool& pool) {
    // With a list of a, b and a dead handle, the dead one is dropped, b is returned and a stays.
    while (!pool.empty()) {
        typename Pool::value_type view;
        // A vector has no pop_front, so the lists take the second branch and the bubble queue the
        // first.
        if constexpr (requires { pool.pop_front(); }) {
            view = pool.front();
            pool.pop_front();
        } else {
            view = pool.back();
            pool.pop_back();
        }
        if (view)
            return view;
    }
    return {};
}

} // namespace

// A template wins over a picture of the same name. An empty name, or one that is neither, gives
// none, so callers must test the result.
Ref<SceneObject> AssetSystemCore::Instantiate(const std::string& prefabName, Ref<SceneObject> parent) {
    if (prefabName.empty())
        return {};
    Ref<SceneObject> object;
    if (Templates::Exists(prefabName)) {
        object = Templates::Instantiate(prefabName, parent);
    } else if (Picture::Exists(prefabName)) {
        object = SceneObject::Create(prefabName, parent);
        const Ref<Image> image = object->AddComponent<Image>();
        image->picture = Picture(prefabName);
        image->SetNativeSize();
        // Lets touches pass to the widget around the picture, such as the shell that BuildItemView
        // makes.
        image->ignoresPointer = true;
    }
    if (object)
        object->SetName(prefabName);
    return object;
}

Ref<SceneObject> AssetSystemCore::Instantiate(const std::string& prefabName, Ref<SceneObject> parent, Vec3 pos,
                                              Vec3 eular, Vec3 scale) {
    const Ref<SceneObject> object = Instantiate(prefabName, parent);
    if (object) {
        object->SetLocalPosition(pos);
        // Objects turn in the plane alone, so the x and y angles are not used.
        object->SetLocalRotation(eular.z);
        object->SetLocalScale(scale);
    }
    return object;
}

void AssetSystemCore::DestoryGameObject(const std::string& /*prefabName*/, Ref<SceneObject> gO) {
    if (gO)
        Destroy(gO);
}

void AssetSystemCore::Park(Ref<SceneObject> object) {
    object->SetActive(false);
    // Without a pool root the object stays under its present parent, switched off.
    if (PoolRootTran)
        object->SetParent(PoolRootTran, false);
}

// Shared by cells and widgets. cycleCount is the most that may wait under a key: with 2, a view is
// kept while none or one waits and destroyed when two do. A count of 0 or an empty key destroys it
// at once.
template <class View>
void AssetSystemCore::ParkOrDestroy(OrderedMap<std::string, std::vector<Ref<View>>>& pools, const std::string& key,
                                    Ref<View> view, Ref<SceneObject> object, int cycleCount) {
    object->SetActive(false);
    if (cycleCount > 0 && !key.empty()) {
        std::vector<Ref<View>>* stack = pools.Find(key);
        if (!stack || static_cast<int>(stack->size()) < cycleCount) {
            Park(object);
            pools[key].push_back(view);
            return;
        }
    }
    Destroy(object);
}

// Cells.

Ref<VorivGrid> AssetSystemCore::SpawnVorivGrid(const std::string& key, Ref<SceneObject> parent) {
    // A reused cell does not go through ResetPose, unlike items and bubbles, so its place is up to
    // the caller.
    if (const Ref<VorivGrid> grid = TakeLive(vorivGridPoolDict[key])) {
        grid->Object()->SetParent(parent, true);
        grid->Object()->SetActive(true);
        return grid;
    }
    const Ref<SceneObject> object = Instantiate(key, parent);
    if (!object)
        return {};
    object->SetActive(true);
    return object->AddComponent<VorivGrid>();
}

void AssetSystemCore::UnspawnVorivGrid(const std::string& key, Ref<VorivGrid> gO, int cycleCount) {
    if (gO)
        ParkOrDestroy(vorivGridPoolDict, key, gO, gO->Object(), cycleCount);
}

// Items.

Ref<VorivItem> AssetSystemCore::CreatePoolVorivItem(const std::string& prefabName) {
    return BuildItemView(prefabName, PoolRootTran, false);
}

// Builds a shell that holds "SpriteRoot", which holds the picture. The shell is inactive while it
// is put together; SpawnVorivItem switches it on once the parts are linked, and a view for the
// pool stays off.
Ref<VorivItem> AssetSystemCore::BuildItemView(const std::string& prefabName, Ref<SceneObject> parent, bool spawned) {
    const Ref<SceneObject> shell = SceneObject::CreateInactive(prefabName, parent);
    const Ref<SceneObject> spriteRoot = SceneObject::Create("SpriteRoot", shell);
    const Ref<SceneObject> picture = Instantiate(prefabName, spriteRoot);
    // A name that yields no picture takes the shell down with it, so no empty shell stays in the
    // scene.
    if (!picture) {
        Destroy(shell);
        return {};
    }
    ResetPose(picture);
    picture->SetActive(true);
    if (spawned)
        shell->SetTag("VorivTwoItem");
    // A plain picture ignores the pointer, so the shell carries the touch area for the whole item.
    const Ref<Widget> touch = shell->AddComponent<Widget>();
    touch->SetSize({150, 150});
    touch->SetBlocksPointer(true);
    const Ref<VorivItem> view = shell->AddComponent<VorivItem>();
    view->itemRoot = spriteRoot;
    view->mainSpriteGO = picture;
    return view;
}

Ref<VorivItem> AssetSystemCore::SpawnVorivItem(const std::string& prefabName, Ref<SceneObject> parent) {
    if (prefabName.empty()) {
        Log::Error("[SpawnVorivItem] prefab name is null");
        return {};
    }
    if (std::vector<Ref<VorivItem>>* stack = vorivItemPoolDict.Find(prefabName); stack && !stack->empty()) {
        const Ref<VorivItem> view = stack->back();
        stack->pop_back();
        // A dead handle is dropped and a new view is built instead.
        if (view) {
            view->Object()->SetParent(parent, false);
            ResetPose(view->Object());
            // itemRoot has its own scale, which resetting the shell does not reach.
            if (view->itemRoot)
                view->itemRoot->SetLocalScale(1);
            view->SetEnabled(true);
            return view;
        }
    }
    const Ref<VorivItem> view = BuildItemView(prefabName, parent, true);
    if (view)
        view->Object()->SetActive(true);
    return view;
}

void AssetSystemCore::UnspawnVorivItem(Ref<VorivItem> vorivItem) {
    if (!vorivItem) {
        Log::Error("[UnspawnVorivItem] vorivItem is null!");
        return;
    }
    // Runs first, while the view is still in its place and linked to its record.
    vorivItem->BeforeUnspawn();
    const Ref<SceneObject> object = vorivItem->Object();
    object->SetActive(false);
    vorivItem->SetEnabled(true);
    if (PoolRootTran)
        object->SetParent(PoolRootTran, false);
    const Shared<VorivItemData> record = vorivItem->ItemData;
    // The record's name is the pool key. Without it, or without the picture, the view could not be
    // found or shown again, so it is destroyed.
    if (!record || !vorivItem->mainSpriteGO || record->PrefabName.empty()) {
        Log::Error("[UnspawnVorivItem] vorivItem data lost!");
        Destroy(object);
        return;
    }
    // The record may already point to another view, and that link must stay.
    if (record->ItemGO == vorivItem)
        record->SetData_ItemGO({});
    std::vector<Ref<VorivItem>>* stack = vorivItemPoolDict.Find(record->PrefabName);
    if (!stack) {
        vorivItemPoolDict.Set(record->PrefabName, {vorivItem});
    } else if (static_cast<int>(stack->size()) <= maxCycleCount) {
        // A view returned twice must stand in the pool once, or two later spawns would share it.
        if (!Lists::Contains(*stack, vorivItem))
            stack->push_back(vorivItem);
    } else {
        Destroy(object);
    }
}

// Bubbles.

Ref<BubbleItem> AssetSystemCore::SpawnBubbleItem(Ref<SceneObject> parent) {
    if (const Ref<BubbleItem> bubble = TakeLive(BubbleItemPoolQueue)) {
        bubble->Object()->SetParent(parent, false);
        ResetPose(bubble->Object());
        bubble->SetEnabled(true);
        return bubble;
    }
    const Ref<SceneObject> object = Instantiate("BubbleItem", parent);
    if (!object)
        return {};
    // The "BubbleItem" prefab may bring its own component and touch widget; what it lacks is added
    // here.
    const Ref<BubbleItem> bubble = object->GetOrAddComponent<BubbleItem>();
    Ref<Widget> touch = object->GetComponent<Widget>();
    if (!touch) {
        touch = object->AddComponent<Widget>();
        touch->SetSize({150, 150});
    }
    // Instantiate sets this flag on a plain picture, but a bubble has to take the touch itself.
    touch->ignoresPointer = false;
    touch->SetBlocksPointer(true);
    ResetPose(object);
    return bubble;
}

void AssetSystemCore::UnspawnBubbleItem(Ref<BubbleItem> bubbleItem) {
    if (!bubbleItem) {
        Log::Error("[UnspawnVorivItem] vorivItem is null!");
        return;
    }
    bubbleItem->SetEnabled(false);
    // The float tween must not go on moving a bubble that lies in the pool.
    bubbleItem->StopTweenBubbleFloat();
    Park(bubbleItem->Object());
    // Up to three bubbles wait; a further one is destroyed. One that is already waiting is not
    // queued again.
    if (BubbleItemPoolQueue.size() < 3) {
        if (std::find(BubbleItemPoolQueue.begin(), BubbleItemPoolQueue.end(), bubbleItem) == BubbleItemPoolQueue.end())
            BubbleItemPoolQueue.push_back(bubbleItem);
    } else {
        Destroy(bubbleItem->Object());
    }
}

// Widgets.

Ref<SceneObject> AssetSystemCore::SpawnUI(const std::string& key, Ref<SceneObject> parent) {
    std::vector<Ref<SceneObject>>* stack = gameObjectPoolDict.Find(key);
    // Find may give no list for a key that was never pooled, and then a new widget is built.
    if (const Ref<SceneObject> object = stack ? TakeLive(*stack) : nullptr) {
        object->SetParent(parent, false);
        object->SetActive(true);
        ResetPose(object);
        return object;
    }
    const Ref<SceneObject> object = Instantiate(key, parent);
    if (!object)
        return {};
    // A new widget that comes up active keeps the pose its template gave it. One that comes up
    // inactive is switched on and reset, like a reused one.
    if (!object->IsActiveSelf()) {
        object->SetActive(true);
        ResetPose(object);
    }
    return object;
}

void AssetSystemCore::UnspawnUI(const std::string& key, Ref<SceneObject> gO, int cycleCount) {
    if (gO)
        ParkOrDestroy(gameObjectPoolDict, key, gO, gO, cycleCount);
}

// Tops the pool up to prewarmCount: with 2 waiting and 5 wanted it builds 3. The same number goes
// to UnspawnUI as the limit, so the new ones are kept and not destroyed. A key that cannot be
// built adds nothing.
void AssetSystemCore::PrewarmUI(const std::string& key, int prewarmCount) {
    const std::vector<Ref<SceneObject>>* stack = gameObjectPoolDict.Find(key);
    const int have = stack ? static_cast<int>(stack->size()) : 0;
    for (int i = have; i < prewarmCount; ++i)
        if (const Ref<SceneObject> object = Instantiate(key, PoolRootTran))
            UnspawnUI(key, object, prewarmCount);
}

void AssetSystemCore::PreloadVorivItems() {
    // Names repeat, once for each item on a board, and the loop below relies on that.
    std::vector<std::string> names;
    for (const auto& [level, board] : VorivMapData::TotalMapDataDict)
        for (const auto& [pos, record] : board->ItemDataDic)
            if (record)
                names.push_back(record->PrefabName);
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        std::vector<Ref<VorivItem>>* stack = vorivItemPoolDict.Find(name);
        // Each mention of a name adds one view until two wait. From an empty pool, an item that
        // lies on five cells gets two views and an item on one cell gets one.
        if (stack && stack->size() > 1)
            continue;
        const Ref<VorivItem> view = CreatePoolVorivItem(name);
        if (!view)
            continue;
        view->Object()->SetActive(false);
        vorivItemPoolDict[name].push_back(view);
    }
}

} // namespace MiniGame::VorivTwo
