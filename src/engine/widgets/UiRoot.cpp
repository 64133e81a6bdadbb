/*
 * Creates the scaled root of a screen interface, with its own camera as a child, and the layers
 * that span it.
 */
#include "engine/widgets/UiRoot.h"

#include "engine/app/Application.h"

Ref<UiRoot> UiRoot::Create(const std::string& name, float cameraDepth, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->SetLayer(Layers::kUi);
    object->SetLocalScale(2 / kHeight);
    const Ref<UiRoot> root = object->AddComponent<UiRoot>();
    root->SetSize(ScreenSize());
    // This must follow SetSize, which makes both axes Fixed and would undo it.
    root->widthSizing = root->heightSizing = Sizing::Fill;

    root->camera = SceneObject::Create("Camera", object)->AddComponent<Camera>();
    root->camera->orthographicSize = 1;
    root->camera->depth = cameraDepth;
    root->camera->layerMask = Layers::Mask(Layers::kUi) | Layers::Mask(Layers::kTutorUi);
    return root;
}

Vec2 UiRoot::ScreenSize() {
    // A window of 1280 by 720 pixels gives 1080 * 1280 / 720 = 1920 units by 1080.
    return {kHeight * Screen::Width() / Screen::Height(), kHeight};
}

Ref<WidgetPanel> UiRoot::AddLayer(const std::string& name, int depthOfLayer) {
    const Ref<WidgetPanel> layer = SceneObject::Create(name, Object())->AddComponent<WidgetPanel>();
    layer->SetSize(ScreenSize());
    layer->widthSizing = layer->heightSizing = Sizing::Fill;
    layer->layerDepth = depthOfLayer;
    return layer;
}
