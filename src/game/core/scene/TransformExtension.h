#pragma once

// Searches and sweeps over an object's children. A child is visited before its own subtree, and that before the
// next child.
class TransformExtension {
public:
    static Ref<SceneObject> GetChildByName(Ref<SceneObject> trans, const std::string& name, bool recursion = true);
    static std::vector<Ref<SceneObject>> GetChildrenByName(Ref<SceneObject> trans, const std::string& name,
                                                           bool recursion = true);
    static void DestoryAllChildren(Ref<SceneObject> trans, float delayDestoryTime = 0,
                                   const std::function<bool(Ref<SceneObject>)>& checkAction = {});
    static void SetAllChildrenActive(Ref<SceneObject> trans, bool active);
};

class GameObjectExtension {
public:
    template <class T>
    using Check = std::type_identity_t<std::function<bool(Ref<T>)>>;

    // `goOnRecursionCheckFunc` is also asked about objects that have no T, with an empty handle.
    template <class T>
    static void GetComponentsInChildrenByRecursion(Ref<SceneObject> obj, std::vector<Ref<T>>& saveList,
                                                   bool includeSelf = true, const Check<T>& addToListCheckFunc = {},
                                                   const Check<T>& goOnRecursionCheckFunc = {}) {
        if (includeSelf) {
            const Ref<T> component = obj->GetComponent<T>();
            if (component && (!addToListCheckFunc || addToListCheckFunc(component)))
                saveList.push_back(component);
            if (goOnRecursionCheckFunc && !goOnRecursionCheckFunc(component))
                return;
        }
        for (const Ref<SceneObject> child : obj->Children())
            GetComponentsInChildrenByRecursion(child, saveList, true, addToListCheckFunc, goOnRecursionCheckFunc);
    }
};

class ColorExtension {
public:
    static Color GetNewColorWithDifferentAlpha(Color col, float alpha) { return {col.r, col.g, col.b, alpha}; }
};
