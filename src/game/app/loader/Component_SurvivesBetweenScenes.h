#pragma once

// Keeps its object across scene loads, from its first frame on.
class Component_SurvivesBetweenScenes : public Component {
public:
    void OnStart() override;
};
