/*
 * Starts the native SDK and carries later requests to it as a method name with JSON arguments. The
 * ways to start share one flag, so the first one used does the work: listeners first, then the
 * native onCreate. Requests go through Call, or through TryCall where a failure is to read as
 * null. While MMWriteTogether runs, Call holds back writes of the store, and SendGatheredWrites
 * delivers them as one batch, sooner if another call depends on them.
 */
#include "game/sdk/bridge/ZentaSdk_Android.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/sdk/helpers/GameMessageUtil.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

constexpr double kReadyTimeoutSeconds = 10;
constexpr float kSettleSeconds = 0.5f;

// The action is taken by value, so the coroutine still owns it after Init has returned.
Routine CompleteOnceSettled(Action<> completed) {
    co_await RealSeconds(kSettleSeconds);
    completed();
}

bool IsStoreWrite(const std::string& method) {
    return method.starts_with("mmSet") || method.starts_with("mmRemoveKey");
}

bool IsStoreRead(const std::string& method) {
    return method.starts_with("mmGet") || method.starts_with("mmContainsKey");
}

// The collection (empty for the default one) and the key that a call of the store addresses.
std::pair<std::string, std::string> StoreAddress(const std::string& method, const std::vector<Json>& arguments) {
    // `mmSetIntValue2` with ("shop", "coins", 5) gives ("shop", "coins"), while `mmSetIntValue`
    // with ("coins", 5) gives ("", "coins").
    const bool inCollection = method.ends_with('2');
    const auto text = [&](size_t index) { return index < arguments.size() ? arguments[index].ToString() : ""; };
    return inCollection ? std::pair(text(0), text(1)) : std::pair(std::string(), text(0));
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
    // Added before the native side starts, so that a report made during onCreate is not missed.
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
    // Reached after a failed start too, since the exception ends in the handler above.
    GameMessageUtil::Init();
}

Json ZentaSdk_Android::Call(const std::string& method, const std::vector<Json>& arguments) const {
    if (m_gatheredWrites) {
        if (IsStoreWrite(method)) {
            std::vector<Json> write{method};
            write.insert(write.end(), arguments.begin(), arguments.end());
            m_gatheredWrites->push_back(Json(std::move(write)));
            return {};
        }
        // A read of a key written since comes after that write; anything else, after all of them.
        const bool readsAnother =
            IsStoreRead(method) && !Lists::Any(*m_gatheredWrites, [&](const Json& write) {
                return StoreAddress(write[0].ToString(), {write.Items().begin() + 1, write.Items().end()}) ==
                       StoreAddress(method, arguments);
            });
        // With only `coins` waiting, a read of `gems` goes straight through, but a read of `coins`
        // sends the whole batch first.
        if (!readsAnother)
            SendGatheredWrites();
    }
    return m_hasNativeSide && NativeBridge::Current() ? NativeBridge::Current()->Call(method, arguments) : Json();
}

void ZentaSdk_Android::MMWriteTogether(const Action<>& writes) {
    // Inside another, the writes join it.
    if (m_gatheredWrites)
        return writes();
    m_gatheredWrites.emplace();
    // Whatever fails, what was written so far is sent, and the store takes each write as it comes again.
    std::exception_ptr failure;
    try {
        writes();
    } catch (...) {
        failure = std::current_exception();
    }
    // If the sending fails too, its exception replaces the one kept from the writes.
    try {
        SendGatheredWrites();
    } catch (...) {
        // Without this reset, later writes would go on being gathered after the outermost call had
        // ended.
        m_gatheredWrites.reset();
        throw;
    }
    m_gatheredWrites.reset();
    if (failure)
        std::rethrow_exception(failure);
}

void ZentaSdk_Android::SendGatheredWrites() const {
    // Taken out before sending, so a batch that fails is not sent again by the next call.
    std::vector<Json> writes = std::exchange(*m_gatheredWrites, {});
    // Sent one by one, the calls below are not gathered again.
    const std::optional<std::vector<Json>> gathering = std::exchange(m_gatheredWrites, std::nullopt);
    const auto sendOneByOne = [&] {
        for (const Json& write : writes)
            Call(write[0].ToString(), {write.Items().begin() + 1, write.Items().end()});
    };
    // Two gathered writes must be answered with 2. An exception from the batch call is passed on
    // and does not lead to sending one by one.
    try {
        // A native side whose store has no such call answers something else, and takes them one by one.
        if (writes.size() == 1 ||
            (writes.size() > 1 && Call("mmWriteTogether", {Json(writes).Dump()}) != Json(Lists::Count(writes))))
            sendOneByOne();
    } catch (...) {
        m_gatheredWrites = gathering;
        throw;
    }
    // The list put back is the emptied one, so gathering goes on from nothing.
    m_gatheredWrites = gathering;
}

Json ZentaSdk_Android::TryCall(const std::string& method, const std::vector<Json>& arguments) const {
    try {
        return Call(method, arguments);
    } catch (const std::exception&) {
        return {};
    }
}
