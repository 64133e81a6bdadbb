#pragma once

class CommonUISystem;
class InLevel_UIEventHandler;

// Builds the HUD's scene objects.
class HudScene {
public:
    // Once a run: `CommonUISystem` with the main panel and its sister panels, under the common UI root.
    static Ref<CommonUISystem> BuildCommonUI(Ref<SceneObject> commonUIRoot);
    // With each level scene, after the common UI: the area HUD controller with its cinematic bars and backdrop, the
    // button spot, the effect managers and the spawner of the boat and bottles. They go with the scene. The event
    // islands' background picture rides on the world camera, so that it stays over the whole view.
    static Ref<InLevel_UIEventHandler> BuildAreaUI(Ref<Camera> worldCamera);
};
