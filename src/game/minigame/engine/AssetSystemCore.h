#pragma once

namespace MiniGame::VorivTwo {

class BubbleItem;
class VorivGrid;
class VorivItem;

// The mini-game's one factory of things on screen, with pools of item views, cell views, bubbles and widgets that
// left the screen. The host's subclass replaces how a template name becomes an object.
class AssetSystemCore {
public:
    static constexpr int maxCycleCount = 2;

    virtual ~AssetSystemCore() = default;

    // A template of that name, else a picture of that name as an image; none for an empty or unknown name.
    virtual Ref<SceneObject> Instantiate(const std::string& prefabName, Ref<SceneObject> parent);
    Ref<SceneObject> Instantiate(const std::string& prefabName, Ref<SceneObject> parent, Vec3 pos, Vec3 eular,
                                 Vec3 scale);
    void InitSystem(Ref<SceneObject> poolRootTran) { PoolRootTran = poolRootTran; }
    void DestoryGameObject(const std::string& prefabName, Ref<SceneObject> gO);

    Ref<VorivGrid> SpawnVorivGrid(const std::string& key, Ref<SceneObject> parent);
    void UnspawnVorivGrid(const std::string& key, Ref<VorivGrid> gO, int maxCycleCount);
    Ref<VorivItem> SpawnVorivItem(const std::string& prefabName, Ref<SceneObject> parent);
    void UnspawnVorivItem(Ref<VorivItem> vorivItem);
    Ref<BubbleItem> SpawnBubbleItem(Ref<SceneObject> parent);
    void UnspawnBubbleItem(Ref<BubbleItem> bubbleItem);
    Ref<SceneObject> SpawnUI(const std::string& key, Ref<SceneObject> parent);
    void UnspawnUI(const std::string& key, Ref<SceneObject> gO, int maxCycleCount);
    void PrewarmUI(const std::string& key, int prewarmCount);
    // Fills the item pool for the items of the boards of this run: one waiting view for a name met once, two for one
    // met more often.
    void PreloadVorivItems();

    OrderedMap<std::string, std::vector<Ref<SceneObject>>> gameObjectPoolDict;
    OrderedMap<std::string, std::vector<Ref<VorivItem>>> vorivItemPoolDict;
    OrderedMap<std::string, std::vector<Ref<VorivGrid>>> vorivGridPoolDict;
    std::deque<Ref<BubbleItem>> BubbleItemPoolQueue;
    Ref<SceneObject> PoolRootTran;

private:
    // A view made ahead into the pool: built as a spawned one, under the pool root, untagged and left inactive.
    Ref<VorivItem> CreatePoolVorivItem(const std::string& prefabName);
    Ref<VorivItem> BuildItemView(const std::string& prefabName, Ref<SceneObject> parent, bool spawned);
    void Park(Ref<SceneObject> object);
    // Parks a handed-back view in the pool of its key while that pool holds fewer than `cycleCount`, else destroys
    // it; without a key or a count it is always destroyed. `object` is the view's own object.
    template <class View>
    void ParkOrDestroy(OrderedMap<std::string, std::vector<Ref<View>>>& pools, const std::string& key, Ref<View> view,
                       Ref<SceneObject> object, int cycleCount);
};

} // namespace MiniGame::VorivTwo
