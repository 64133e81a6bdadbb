/*
 * Creates the single listener, ties it to the native bridge and the SDK's life cycle, and handles
 * the start-up, message, network and save callbacks. The application's pause, resume and quit are
 * passed on to ZentaSdk. In-app messages and deep links are stored when no one subscribes, and the
 * two result callbacks leave before parsing in that case, so malformed text throws only when
 * somebody listens.
 */
#include "game/sdk/listener/ZentaSdkListener.h"

#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/CallbackFields.h"

Ref<ZentaSdkListener> ZentaSdkListener::Instance() {
    if (!_instance)
        _instance = Scenes::FindComponent<ZentaSdkListener>();
    // A listener already placed in a scene is preferred; a new one must survive scene changes, or
    // native reports would stop with its scene.
    if (!_instance) {
        const Ref<SceneObject> object = SceneObject::Create("ZentaSdkListener");
        object->KeepAcrossScenes();
        _instance = object->AddComponent<ZentaSdkListener>();
    }
    return _instance;
}

void ZentaSdkListener::OnCreate() {
    // Joining the bridge comes before starting the SDK, so reports raised during the start are not
    // missed.
    NativeBridge::Received().Add(this, &ZentaSdkListener::Receive);
    ZentaSdk::Instance()->OnStart();
}

void ZentaSdkListener::OnApplicationPause(bool paused) {
    if (paused)
        ZentaSdk::Instance()->OnPause();
    else
        ZentaSdk::Instance()->OnResume();
}

void ZentaSdkListener::OnApplicationQuit() {
    ZentaSdk::Instance()->OnStop();
    ZentaSdk::Instance()->OnDestroy();
}

void ZentaSdkListener::onInitialized(const std::string&) {
    OnInitialized.Raise();
}

void ZentaSdkListener::onInAppMessageDisplayed(const std::string& text) {
    if (OnInAppMessageDisplayed.IsEmpty())
        inAppMessageDisplayed_DelayDisplay.push_back(text);
    else
        OnInAppMessageDisplayed.Raise(text);
}

void ZentaSdkListener::onDeepLinkReceived(const std::string& text) {
    if (OnDeepLinkReceived.IsEmpty())
        DeepLinkReceivedData = text;
    else
        OnDeepLinkReceived.Raise(text);
}

void ZentaSdkListener::onNetworkChanged(const std::string& text) {
    // Text that is no number raises nothing, so the last known status stands.
    if (const std::optional<int> status = Parse::Int(text))
        OnNetworkChangedEvent.Raise(*status > 0 ? NetworkStatus::StatusReachable : NetworkStatus::StatusNotReachable);
}

void ZentaSdkListener::onServerResult(const std::string& text) {
    if (OnReceiveServerResult.IsEmpty())
        return;
    const CallbackFields fields(text);
    OnReceiveServerResult.Raise(fields.StrictInt(0), fields.StrictInt(1) == 0, fields.At(2));
}

void ZentaSdkListener::onCacheUrlResult(const std::string& text) {
    if (OnCacheUrlResult.IsEmpty())
        return;
    const CallbackFields fields(text);
    // Here the id comes first and the status second: "5|0|path" raises (true, 5, "path"). A
    // failure may omit the third field, which is read only on success.
    const bool succeeded = fields.StrictInt(1) == 0;
    OnCacheUrlResult.Raise(succeeded, fields.StrictInt(0), succeeded ? fields.At(2) : "");
}

// Readers take any other text for a success, or for save data.
void ZentaSdkListener::onSaveGameFailed(const std::string&) {
    OnSaveGameSuccess.Raise("1");
}
