/*
 * Plays the entrance of a HUD icon unless its save key exists, either directly or from a queue
 * that gives up one entry per call. Nothing here moves on to the next entry by itself, so the
 * caller must ask again.
 */
#include "game/hud/controller/IconEnterAnimateManager.h"

#include "game/hud/controller/CommonUISystem.h"
#include "game/persistence/stores/SaveUtils.h"

bool IconEnterAnimateManager::NeedShowIconEnterAnimate(const std::string& saveKey) const {
    return !SaveUtils::HasKey(saveKey);
}

void IconEnterAnimateManager::ShowIconEnterAnimate(const std::string& saveKey, Ref<SceneObject> iconContainer,
                                                   Ref<SceneObject> parent, Action<> onComplete) {
    // When there is nothing to play, the callback still runs, at once, and the icon keeps its
    // parent.
    if (!iconContainer || !parent || saveKey.empty() || !NeedShowIconEnterAnimate(saveKey))
        return onComplete();
    // The key is written before the animation, so one cut short is not repeated.
    SaveUtils::SetBool(saveKey, true);
    const auto stage = CommonUISystem::MainPanel()->BlockObj_Icon_Anim;
    iconContainer->SetParent(stage);
    iconContainer->SetLocalPosition({});
    iconContainer->SetLocalScale(0);
    stage->SetActive(true);
    // Lasts 0.9 seconds: 0.5 growing, 0.1 settling, 0.3 flying.
    Tweens::Sequence(iconContainer)
        .Append(Tweens::ScaleTo(iconContainer, 1.2f, 0.5f))
        .Append(Tweens::ScaleTo(iconContainer, 1.f, 0.1f))
        .Append(Tweens::MoveTo(iconContainer, parent->Position(), 0.3f, Space::World))
        .AppendCallback([=] {
            iconContainer->SetParent(parent);
            iconContainer->SetAsFirstSibling();
            iconContainer->SetLocalPosition({});
            stage->SetActive(false);
            onComplete();
        });
}

void IconEnterAnimateManager::TryPlayShowIconAnim() {
    if (queue.empty())
        return;
    const ShowIconAnimData next = std::move(queue.front());
    queue.pop_front();
    if (next.iconContainer && next.parent && !next.saveKey.empty())
        ShowIconEnterAnimate(next.saveKey, next.iconContainer, next.parent, next.onComplete);
}
