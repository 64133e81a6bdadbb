/*
 * Finds children by name, and destroys or toggles the direct children of an object. The
 * single-result search runs the full search and takes its first hit, so it costs as much as
 * finding them all. Only the searches accept a null object.
 */
#include "game/core/scene/TransformExtension.h"

Ref<SceneObject> TransformExtension::GetChildByName(Ref<SceneObject> trans, const std::string& name, bool recursion) {
    const std::vector<Ref<SceneObject>> found = GetChildrenByName(trans, name, recursion);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> TransformExtension::GetChildrenByName(Ref<SceneObject> trans, const std::string& name,
                                                                    bool recursion) {
    if (!trans)
        return {};
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject> child : trans->Children()) {
        if (child->Name() == name)
            found.push_back(child);
        // The search goes on below a child that matched, so nested objects of the same name are
        // found too.
        if (recursion)
            Lists::AddRange(found, GetChildrenByName(child, name, true));
    }
    return found;
}

void TransformExtension::DestoryAllChildren(Ref<SceneObject> trans, float delayDestoryTime,
                                            const std::function<bool(Ref<SceneObject>)>& checkAction) {
    // Counting down keeps the remaining indexes valid if destroying a child shortens the list.
    for (int i = trans->ChildCount() - 1; i >= 0; --i) {
        const Ref<SceneObject> child = trans->Child(i);
        // The check returns true for a child to destroy; with no check, all of them go.
        if (checkAction && !checkAction(child))
            continue;
        if (delayDestoryTime > 0)
            Destroy(child, delayDestoryTime);
        else
            Destroy(child);
    }
}

void TransformExtension::SetAllChildrenActive(Ref<SceneObject> trans, bool active) {
    for (const Ref<SceneObject> child : trans->Children())
        SetActive(child, active);
}
