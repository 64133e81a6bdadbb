#pragma once

// TODO(mini-game): not built yet.

// The mini-game's screen.
class UIPanel_VorivTwo : public Component {
public:
    Ref<SceneObject> GemsTrans;
    Ref<SceneObject> EnergyTrans;
    Ref<SceneObject> btn_RewardBox;
};
