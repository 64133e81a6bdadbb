#pragma once

class DrawnObject;

// Sits on a direct child of a spawner and shows one of its sprites for each spawn charge left.
class SpawnVisualizer : public Component {
public:
    void OnStart() override;
    void Update() override;

private:
    void RemoveSelf(const std::string& report = "");

    std::vector<Ref<SpriteRenderer>> m_visualizers;
    Ref<DrawnObject> m_drawnObject;
};
