/*
 * Converts a pack to and from its stored JSON, and gives the message readers their shared helpers
 * for listener lists and for the SDK's waiting messages. One walk over the members, `VisitStored`,
 * serves both directions: `ToJson` passes it a writer, `FromJson` a reader, and the type of each
 * member picks the overload that handles it. The keys therefore cannot differ between writing and
 * reading.
 */
#include "game/economy/inappmessage/InAppMessagePackData.h"

#include "game/sdk/listener/ZentaSdkListener.h"

namespace Oxa::InAppMessage {

namespace {

// Each stored member under its key, in the order of the stored text. The id and the version lead, apart.
template <class Pack, class Visit>
void VisitStored(Pack& pack, Visit&& visit) {
    // A new stored member needs one line here, plus an overload in both visitors if its type is
    // new. The keys are the stored format: after a key is renamed, the value in an existing save
    // is no longer found.
    visit("catalog", pack.catalog);
    visit("packType", pack.packType);
    visit("costNum", pack.costNum);
    visit("discount", pack.discount);
    visit("payID", pack.payID);
    visit("titleStr", pack.titleStr);
    visit("bodyStr", pack.bodyStr);
    visit("imageStr", pack.imageStr);
    visit("lifeTime", pack.lifeTime);
    visit("itemid", pack.itemid);
    visit("uiType", pack.uiType);
    visit("remoteConfigKey", pack.remoteConfigKey);
    visit("rewards", pack.RewardsContainer);
    visit("packArea", pack.packArea);
    visit("flagType", pack.flagType);
    visit("sort", pack.sort);
    visit("hasShow", pack._hasShow);
    visit("ShowEndDate", pack.ShowEndDate);
    visit("ExtraParameter1", pack.ExtraParameter1);
    visit("ExtraParameter2", pack.ExtraParameter2);
    visit("actionStr", pack.actionStr);
    visit("CR_PackageID", pack.crossPromotion_packageID);
    visit("CG_RemoteConfig", pack.cycleGift_RemoteConfig);
    visit("CG_RemoteConfigKey", pack.cycleGift_RemoteConfigKey);
}

// Writes a member, leaving out what holds its empty or default value; the kind is always written.
struct StoredWriter {
    Json& object;

    void operator()(const char* key, const std::string& value) const {
        if (!value.empty())
            object.Set(key, value);
    }
    void operator()(const char* key, int value) const {
        if (value != 0)
            object.Set(key, value);
    }
    void operator()(const char* key, float value) const {
        // Floats are stored as text, and the reader parses them back from text.
        if (value != 0)
            object.Set(key, ToText(value));
    }
    void operator()(const char* key, bool value) const {
        if (value)
            object.Set(key, true);
    }
    void operator()(const char* key, InAppMessagePackType value) const { object.Set(key, static_cast<int>(value)); }
    void operator()(const char* key, const std::optional<RewardPackContainer>& value) const {
        if (value && value->Count() > 0)
            object.Set(key, value->ToString());
    }
    // The minimum date stands for no date and is left out. Otherwise the moment is stored as UTC
    // ticks, and the reader rebuilds it with a zero offset: the instant survives, the original
    // offset does not.
    void operator()(const char* key, DateTimeOffset value) const {
        if (value != DateTimeOffset::MinValue())
            object.Set(key, value.UtcTicks());
    }
};

// Reads the members that the object holds, from their text; a number that does not read keeps what the member held.
struct StoredReader {
    const Json& object;

    void operator()(const char* key, std::string& field) const {
        if (object.Has(key))
            field = object[key].ToString();
    }
    void operator()(const char* key, int& field) const {
        if (object.Has(key))
            field = Parse::Int(object[key].ToString()).value_or(field);
    }
    void operator()(const char* key, float& field) const {
        if (object.Has(key))
            field = Parse::Float(object[key].ToString()).value_or(field);
    }
    void operator()(const char* key, bool& field) const {
        // Unlike a number, a flag that does not read becomes false instead of keeping its value.
        if (object.Has(key))
            field = Parse::Bool(object[key].ToString()).value_or(false);
    }
    void operator()(const char* key, InAppMessagePackType& field) const {
        if (object.Has(key))
            field =
                static_cast<InAppMessagePackType>(Parse::Int(object[key].ToString()).value_or(static_cast<int>(field)));
    }
    void operator()(const char* key, std::optional<RewardPackContainer>& field) const {
        if (object.Has(key))
            field = RewardPackContainer::ToContainer(object[key].ToString());
    }
    void operator()(const char* key, DateTimeOffset& field) const {
        // Ticks that do not parse leave the date as it was.
        if (object.Has(key))
            if (const auto ticks = Parse::Int64(object[key].ToString()))
                field = DateTimeOffset(*ticks, TimeSpan());
    }
};

} // namespace

bool IsSecureImageAddress(const std::string& address) {
    return address.starts_with("https://");
}

Json InAppMessagePackData::ToJson() const {
    if (id.empty())
        return Json();
    // Version and id are set here and not in the walk, because `FromJson` turns down an object
    // that lacks either.
    Json object = Json::Object({{"version", version}, {"id", id}});
    VisitStored(*this, StoredWriter{object});
    return object;
}

Shared<InAppMessagePackData> InAppMessagePackData::FromJson(const Json& object) {
    // The version must be an integer, but its value is not compared, so text stored under another
    // number is read by the same keys.
    if (!object.IsObject() || !object["version"].IsInteger() || !object.Has("id"))
        return {};
    // Starts from the member defaults, which stay wherever a key is absent. Whether the pack was
    // shown comes back from the text, while the run-time flags start at false, so a loaded pack
    // goes through its download steps again.
    auto pack = MakeShared<InAppMessagePackData>();
    pack->id = object["id"].ToString();
    VisitStored(*pack, StoredReader{object});
    return pack;
}

void AddEventListener(InAppEventListeners& listeners, const std::string& type, InAppEventCallback action) {
    if (!listeners.ContainsKey(type))
        listeners.Add(type, {});
    // Duplicates are kept: a callback added twice is called twice and takes two removals to
    // silence.
    listeners[type].push_back(action);
}

void RemoveEventListener(InAppEventListeners& listeners, const std::string& type, InAppEventCallback action) {
    auto* list = listeners.Find(type);
    if (!list)
        return;
    // The search runs from the front, so of several equal entries the oldest goes. The list stays
    // under its type even when this empties it.
    const auto found = std::find(list->begin(), list->end(), action);
    if (found != list->end())
        list->erase(found);
}

void ReadWaitingMessages(const Action<const std::string&>& read) {
    auto& waiting = ZentaSdkListener::inAppMessageDisplayed_DelayDisplay;
    while (!waiting.empty()) {
        // The message is taken off the queue before it is read, so a reader that throws or comes
        // back here does not meet it again. Since the loop tests the queue each time, messages
        // added during a read are handed on too.
        const std::string json = std::move(waiting.front());
        waiting.pop_front();
        read(json);
    }
}

} // namespace Oxa::InAppMessage
