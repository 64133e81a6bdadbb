#pragma once

// The sky behind the land: a gradient, with clouds and far islands that slide slowly as the camera pans.
class SkyScenery : public Component {
public:
    static void Create(Ref<Camera> camera);

    void LateUpdate() override;

    static constexpr int kUpdateOrder = 100; // after the camera has moved

private:
    std::vector<Ref<SceneObject>> m_pieces;
};
