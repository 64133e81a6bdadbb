#pragma once

// Delivers pictures that are not shipped with the game, from "RemoteAsset" in the data folder or from the web.
// Callers never hear of a failure.
class DownloadTextureManager : public Component {
public:
    static constexpr const char* inAppMessageIconPath = "assets/tumlin_jocker3_body.png";
    static constexpr const char* comeback0IconPath = "assets/retainfloor0.png";
    static constexpr const char* comeback1IconPath = "assets/retainfloor1.png";
    static constexpr const char* comeback2IconPath = "assets/retainfloor2.png";
    static constexpr const char* comeback3IconPath = "assets/retainfloor3.png";
    static constexpr const char* comeback4IconPath = "assets/retainfloor4.png";

    static Ref<DownloadTextureManager> Instance() { return s_instance; }

    // A full path must be an "https://" address; any other path is relative to the asset host.
    void SetSpriteFromFileOrRemote(bool isFullPath, const std::string& path, Action<Picture> finishCB);

    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<DownloadTextureManager> s_instance;
};
