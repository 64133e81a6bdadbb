#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

// Where a profile photo would come from: the device's album or its camera. The picker's answer, a path, comes back
// through AndroidBridge; the photo is neither loaded nor uploaded, and the profile keeps one of the built-in pictures.
class UIPanel_UploadPhoto : public PopupUIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UIPanel_UploadPhoto";
    static constexpr const char* FILE_PREFIX = "file://";

    static void Build(PanelBuilder<UIPanel_UploadPhoto>& ui);

    void InitPanel() override;
    void OpenAlbum();
    void OpenCamera();
    void GetImage(const std::string& path);
    // The picture is empty when the file cannot be read.
    static void LoadTextureFromLocal(const std::string& relativePath, Action<Picture> callback);

private:
    Ref<SceneObject> btn_Album;
    Ref<SceneObject> btn_Camera;
    Ref<SceneObject> btn_Close;
};

// The profile editor's photo button.
class UI_EditProfile_UploadPhoto : public UIBase {
public:
    static void Build(PanelBuilder<UI_EditProfile_UploadPhoto>& ui);
    void OnUploadPhotoClicked();

    Ref<SceneObject> btn_UploadPhoto;
};

// The receiver of the native picture picker's answer: the native side sends "GetImage" with the picture's path to
// the object of this name. It hands the path to the photo popup that waits for it.
class AndroidBridge : public Component {
public:
    static constexpr const char* kObjectName = "AndroidBridge";
    // The callbacks that the native side sends here rather than to the SDK's listener.
    static bool IsItsCallback(const std::string& callback);

    static Ref<AndroidBridge> Instance();

    void OnCreate() override;
    void GetImage(const std::string& imagePath);
    void LogDebug(const std::string& /*text*/) {}
    void LogError(const std::string& /*text*/) {}

    Ref<UIPanel_UploadPhoto> changeHead;

private:
    void Receive(const std::string& callback, const std::string& text);

    static inline Ref<AndroidBridge> s_instance;
};
