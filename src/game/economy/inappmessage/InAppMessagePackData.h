#pragma once

#include "game/core/data/RewardPack.h"

namespace Oxa::InAppMessage {

// What an in-app message offers. The "type=" key of an action gives kinds 1 to 7; the action's host alone gives 8 to
// 10. `None` is a message that is never queued.
NAMED_ENUM(InAppMessagePackType, None = 0, Gems = 1, Coins = 2, Pay = 3, AD = 4, Free = 5, UI = 6, remote_config = 7,
           CrossPromotion = 8, CycleGift = 9, Event = 10)

// The key/value pairs of an event message, all values text.
using InAppEventMap = OrderedMap<std::string, std::string>;
// Hears the key/value pairs of an event message.
using InAppEventCallback = void (*)(const InAppEventMap&);
// The callbacks of event messages by their type, each type's in the order they registered; one callback may stand in
// a list more than once, and a list may be empty.
using InAppEventListeners = OrderedMap<std::string, std::vector<InAppEventCallback>>;

void AddEventListener(InAppEventListeners& listeners, const std::string& type, InAppEventCallback action);
// Takes the first entry of the callback out of its type's list.
void RemoveEventListener(InAppEventListeners& listeners, const std::string& type, InAppEventCallback action);
// Hands each message that the SDK showed before a reader listened to `read`, oldest first, and forgets it.
void ReadWaitingMessages(const Action<const std::string&>& read);

// One in-app message as the queue keeps it: the message's texts and what its action string says.
class InAppMessagePackData {
public:
    static constexpr int version = 2;
    // Save ids of catalogue products sold by in-app messages begin with this.
    static constexpr const char* SaveID_InAppMessagePack = "iam_";

    bool IsValid() const { return !id.empty() && packType != InAppMessagePackType::None; }
    bool HasShow() const { return _hasShow; }

    // The stored form. A pack without an id writes JSON null.
    Json ToJson() const;
    // Null unless the object has an integer "version" and an "id".
    static Shared<InAppMessagePackData> FromJson(const Json& object);

    std::string id;
    std::string catalog;
    InAppMessagePackType packType = InAppMessagePackType::None;
    int costNum = 0;
    float discount = 2.0f;
    std::string payID;
    std::string titleStr;
    std::string bodyStr;
    // Kept only for an address of the secure web scheme.
    std::string imageStr;
    // Seconds that a shown pack stays queued; 0 or less leaves the queue at its showing.
    int lifeTime = -1;
    std::string itemid;
    std::string uiType;
    std::string remoteConfigKey;
    std::optional<RewardPackContainer> RewardsContainer;
    // "event", "level", or anything else for the camp.
    std::string packArea;
    std::string flagType;
    int sort = 0;
    DateTimeOffset ShowEndDate;
    std::string ExtraParameter1;
    std::string ExtraParameter2;
    std::string actionStr;
    std::string crossPromotion_packageID;
    std::string cycleGift_RemoteConfig;
    std::string cycleGift_RemoteConfigKey;
    std::string cycleGift_displayName; // Not stored.

    bool _hasShow = false;
    // Run-time flags, not stored.
    bool _hasAutoShowExecute = false;
    bool _hasCheckDownloadAsset = false;
    bool _hasTryDownloadAsset = false;

    // Event messages only.
    std::string eventTypeStr;
    std::optional<InAppEventMap> eventKeyValueDict;
};

// True for text that begins with the secure web scheme, which is the only one a pack's picture may use.
bool IsSecureImageAddress(const std::string& address);

} // namespace Oxa::InAppMessage
