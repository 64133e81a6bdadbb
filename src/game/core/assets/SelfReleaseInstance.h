#pragma once

NAMED_ENUM(SelfReleaseType, None = 0, ReleaseInstance = 1, ReleaseKey = 2);

// Gives an object's hold on an asset back, once, at the latest when the object is destroyed.
class SelfReleaseInstance : public Component {
public:
    // Names a copy that the catalogue made, and marks it as one to hand back.
    static void Track(Ref<SceneObject> copy, const std::string& name);

    void SetReleaseInstance();
    void SetReleaseKey(const std::string& assetKey);
    // Handing an instance back destroys it. False when nothing was held.
    bool Release();

    void OnDestroy() override;

private:
    std::string key;
    SelfReleaseType releaseType = SelfReleaseType::None;
};
