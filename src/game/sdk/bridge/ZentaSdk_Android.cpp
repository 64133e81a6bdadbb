#include "game/sdk/bridge/ZentaSdk_Android.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/sdk/helpers/GameMessageUtil.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

constexpr double kReadyTimeoutSeconds = 10;
constexpr float kSettleSeconds = 0.5f;

Routine CompleteOnceSettled(Action<> completed) {
    co_await RealSeconds(kSettleSeconds);
    completed();
}

} // namespace

void ZentaSdk_Android::Init() {
    if (std::exchange(hasInit, true))
        return;
    PrepareListeners();
    StartNativeSide();
}

void ZentaSdk_Android::Init(Action<> completed) {
    if (hasInit)
        return completed();
    Init();
    Routines::Start(CompleteOnceSettled(std::move(completed)));
}

Routine ZentaSdk_Android::InitAsync() {
    if (std::exchange(hasInit, true))
        co_return;
    const DateTime startTime = DateTime::UtcNow();
    ZentaSdkListener::OnInitialized.Add(this, [this] { hasInitSdk = true; });
    PrepareListeners();
    co_await NextFrame();

    StartNativeSide();
    while (!hasInitSdk && (DateTime::UtcNow() - startTime).TotalSeconds() <= kReadyTimeoutSeconds)
        co_await NextFrame();
    co_await Seconds(kSettleSeconds);
}

void ZentaSdk_Android::PrepareListeners() {
    RemoteConfigSystem::Instance()->Initialize();
    ZentaSdkListener::Instance()->SetEnabled(true);
}

void ZentaSdk_Android::StartNativeSide() {
    try {
        if (!NativeBridge::Current())
            throw Error("There is no native SDK");
        NativeBridge::Current()->Call("onCreate", {});
        m_hasNativeSide = true;
    } catch (const std::exception& exception) {
        Log::Error(Concat("ZentaSdk Init Error:::\n", exception.what()));
    }
    GameMessageUtil::Init();
}

Json ZentaSdk_Android::Call(const std::string& method, const std::vector<Json>& arguments) const {
    return m_hasNativeSide && NativeBridge::Current() ? NativeBridge::Current()->Call(method, arguments) : Json();
}

Json ZentaSdk_Android::TryCall(const std::string& method, const std::vector<Json>& arguments) const {
    try {
        return Call(method, arguments);
    } catch (const std::exception&) {
        return {};
    }
}
