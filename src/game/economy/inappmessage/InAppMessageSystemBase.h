#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/inappmessage/InAppMessagePackData.h"

namespace Oxa::InAppMessage {

// The queue of in-app messages: one current pack and up to five waiting ones, oldest first. The SDK's message callback
// feeds it; once a second it expires the current pack, promotes the next one and asks the game to show it. Both are
// kept in the SDK's key/value store, so that a pack whose show window runs survives a restart. Event messages are not
// queued; they go to the listeners registered for their "type".
//
// For other features (see docs/economy.md, "In-app messages"):
// - `CurrentPackData` is the pack to show; `SetPackShow(id)` once a panel shows it starts its life time, `SetPackHide`
//   reports its closing, `SetPackCollect(id, usd, clean)` a claim or purchase, and `CleanCurrentPack` drops it.
// - `Register(type, callback)` hears the key/value pairs of messages whose action has the host "event".
class InAppMessageQueue : public Tracked {
public:
    using EventCallback = InAppEventCallback;
    static constexpr int kWaitListLimit = 5;

    virtual ~InAppMessageQueue() = default;

    virtual std::string SaveKey_CurrentPack() const { return "Oxa_InAppMessage_CurrentPack"; }
    virtual std::string SaveKey_PackWaitList() const { return "Oxa_InAppMessage_WaitList"; }
    // A piece of a generic pack's action that no key matches.
    virtual void SetParseExtraParameter(const std::string& /*str*/, InAppMessagePackData& /*packData*/) {}
    virtual DateTimeOffset ServerDate() const { return DateTimeOffset::UtcNow(); }
    // Shows the current pack if the game can; true when a showing was started.
    virtual bool TryShowPackUIAuto() = 0;
    virtual void SaveData_CurrentPack(const std::string& dataStr);
    virtual std::string LoadData_CurrentPack();
    virtual void DeleteData_CurrentPack();
    virtual void SaveData_PackWaitList(const std::string& dataStr);
    virtual std::string LoadData_PackWaitList();
    virtual void DeleteData_PackWaitList();

    // Loads the stored queue, subscribes once to the messages and the SDK clock's seconds, and handles the messages
    // that came before.
    void InitSystem();
    void Register(const std::string& type, EventCallback action);
    void UnRegister(const std::string& type, EventCallback action);
    void RemoveAllRegister(const std::string& type);

    void TryRefreshCurrentPackData();
    void SetPackShow(const std::string& packID);
    void SetPackHide(const std::string& packID);
    void SetPackCollect(const std::string& packID, float payUsdCost, bool cleanPack);
    void CleanCurrentPack();
    // Hands the text to the SDK listener as if the device had delivered it.
    static void Debug_SendInAppMessage(const std::string& message);

    // A native message; null when it is not a JSON object.
    Shared<InAppMessagePackData> ParseJsonToPackData(const std::string& json);
    void ParseActionStr(InAppMessagePackData& packData, const std::string& actionParams);
    void TryParseRemoteConfigKey(InAppMessagePackData& packData);
    // Queues one message, or hands an event message to its listeners.
    void ParsePackData(const std::string& json);
    bool TryAddToPackDataList(const Shared<InAppMessagePackData>& packData);

    bool IsInitSuccess() const { return isInitSuccess; }

    Shared<InAppMessagePackData> CurrentPackData;
    // Null when a load found nothing.
    std::optional<std::vector<Shared<InAppMessagePackData>>> PackDataWaitList;
    InAppEventListeners EventDict;

protected:
    void CleanCurrentPackData();
    void SaveAllData();
    void Internal_SaveCurrentPackData();
    void Internal_SavePackDataList();

private:
    void OnMessage(const std::string& json);
    void OnReady();
    void Internal_LoadCurrentPackData();
    void Internal_LoadPackDataList();
    bool KindAllowsShowing();

    bool hasAddListener = false;
    bool isInitSuccess = false;
};

// The game's queue is `T`, made on first use.
template <class T>
class InAppMessageSystemBase : public InAppMessageQueue {
public:
    static Ref<T> Instance() { return &WorldInstance<T>(); }
};

} // namespace Oxa::InAppMessage
