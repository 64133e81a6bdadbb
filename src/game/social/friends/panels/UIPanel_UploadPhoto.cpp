/*
 * Offers album or camera for a profile photo, starts the chosen picker through ZentaSdk and
 * receives the path that it answers with. Either choice first stores the popup in the bridge's
 * changeHead. The answer then comes in by callback name at AndroidBridge::Receive, passes through
 * the bridge's GetImage and ends in the popup's GetImage, which only logs it. The bridge is one
 * shared object, found or created on first use and kept across scenes.
 */
#include "game/social/friends/panels/UIPanel_UploadPhoto.h"

#include "game/creatures/behaviour/Monster.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"

REGISTER_PANEL(UIPanel_UploadPhoto::kTemplate, UIPanel_UploadPhoto);

// --- The photo popup ---

void UIPanel_UploadPhoto::Build(PanelBuilder<UIPanel_UploadPhoto>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Script/Setting_Edit_Profile_Title", &PopupUIBase::ClickCloseBtnEvent, 760);
    ui->btn_Close = ui.Find("Close");
    const UiNode buttons = body.Row("Sources").Gap(30);
    ui->btn_Album = buttons.Button("Album", "Script/Picture_Album", &UIPanel_UploadPhoto::OpenAlbum);
    ui->btn_Camera =
        buttons.Button("Camera", "Script/Picture_Camera", &UIPanel_UploadPhoto::OpenCamera, ButtonStyle::Blue);
}

void UIPanel_UploadPhoto::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
}

void UIPanel_UploadPhoto::OpenAlbum() {
    // Stored before the picker starts, because the bridge drops a path that comes while changeHead
    // is empty. Calling Instance here also makes sure that a receiver exists by the time the
    // answer arrives.
    AndroidBridge::Instance()->changeHead = this;
    ZentaSdk::Instance()->OpenAlbum();
}

void UIPanel_UploadPhoto::OpenCamera() {
    AndroidBridge::Instance()->changeHead = this;
    ZentaSdk::Instance()->OpenPhoto();
}

void UIPanel_UploadPhoto::GetImage(const std::string& path) {
    // The photo stays on the device: nothing loads it, uploads it or puts it on the profile.
    Log::Info("A picked photo stays where it is: /images/" + path);
}

void UIPanel_UploadPhoto::LoadTextureFromLocal(const std::string& relativePath, Action<Picture> callback) {
    Monster::LoadTextureFromLocal(relativePath, std::move(callback));
}

// --- The editor's photo button ---

void UI_EditProfile_UploadPhoto::Build(PanelBuilder<UI_EditProfile_UploadPhoto>& ui) {
    ui->btn_UploadPhoto =
        ui.FitContent().IconButton("UploadPhoto", "Icon_Camera", &UI_EditProfile_UploadPhoto::OnUploadPhotoClicked, 96);
}

void UI_EditProfile_UploadPhoto::OnUploadPhotoClicked() {
    UIManager::Instance()->OpenUIPanel(UIPanel_UploadPhoto::kTemplate, UIShowLayer::Popup, ShowUIType::AddFirst);
}

// --- The picker's answer ---

bool AndroidBridge::IsItsCallback(const std::string& callback) {
    return callback == "GetImage" || callback == "LogDebug" || callback == "LogError";
}

// Tries the stored reference, then a component already in the scenes, and creates an object only
// when both are missing. A second bridge would subscribe as well, and each callback would be
// handled twice.
Ref<AndroidBridge> AndroidBridge::Instance() {
    if (!s_instance)
        s_instance = Scenes::FindComponent<AndroidBridge>();
    if (!s_instance) {
        const Ref<SceneObject> object = SceneObject::Create(kObjectName);
        object->KeepAcrossScenes();
        s_instance = object->AddComponent<AndroidBridge>();
    }
    return s_instance;
}

void AndroidBridge::OnCreate() {
    NativeBridge::Received().Add(this, &AndroidBridge::Receive);
}

// Tests the same names as IsItsCallback, and any other name falls through with no effect. A new
// callback has to be added in both places.
void AndroidBridge::Receive(const std::string& callback, const std::string& text) {
    if (callback == "GetImage")
        GetImage(text);
    else if (callback == "LogDebug")
        LogDebug(text);
    else if (callback == "LogError")
        LogError(text);
}

void AndroidBridge::GetImage(const std::string& imagePath) {
    Log::Info("Android get image callback." + imagePath);
    if (changeHead)
        changeHead->GetImage(imagePath);
}

namespace {

// The comma expression registers the name test while static objects are initialised and then
// yields true for the constant, so no bridge object is needed for the registration.
[[maybe_unused]] const bool kBridgeCallbacksGiven =
    (ZentaSdkListener::AddOtherReceiver(&AndroidBridge::IsItsCallback), true);

} // namespace
