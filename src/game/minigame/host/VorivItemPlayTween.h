#pragma once

#include "game/minigame/engine/VorivTwoSystem.h"

// The garden's item effect: a box breaking plays its "die" clip once, after which the effect is hidden again.
class VorivItemPlayTween : public MiniGame::VorivTwo::ItemPlayTweenBase {
public:
    static constexpr const char* kClip = "die";

    static void Build(Ref<SceneObject> root);
    void PlayTween() override;

private:
    void OnClipDone(const std::string& clip);

    Ref<ClipAnimator> skeletonAnimation;
};
