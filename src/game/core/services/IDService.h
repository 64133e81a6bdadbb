/*
 * Gives the game one place to read and assign the ids of this install. The public getters and
 * Assign methods are not virtual: they pick a kind and go through idOfKind and assignID, which the
 * implementation supplies. The stored kinds live in one JSON map that Start loads, while the user,
 * native and advertising ids come from the user service. Until Start has run, the map reads empty
 * and assignments are refused.
 */
#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/module/IService.h"

class IPersistencyService;
class IUserService;

struct IDServiceConsts {
    static constexpr char SDK_VERSION[] = "0.1.0";
    static constexpr char SLUG[] = "ID";
    // The whole map is saved under this key. With another key the stored ids would no longer be
    // found, and the next start would make a new device id.
    static constexpr char PERSISTENCY__ID_MAP[] = "sttg/id/idmap";
    static constexpr char CONTEXT_NAME[] = "ctx/idservice";
    static constexpr char CONTEXT_KEY__ZO_DEVICE_ID[] = "zodeviceid";

    // The kinds of id.
    static constexpr char ZO_DEVICE_ID[] = "zodevice_id";
    // These values are also the field names inside the saved JSON, so changing one orphans the ids
    // already stored under it.
    static constexpr char APPLE_GAME_CENTER_ID[] = "apple_gamecenter_id";
    static constexpr char GOOGLE_PLAY_ID[] = "google_play_id";
    static constexpr char FACEBOOK_ID[] = "facebook_id";
    static constexpr char AMAZON_ID[] = "amazon_id";
};

class IIDProvider {
public:
    virtual ~IIDProvider() = default;
    virtual std::string GetIDKey() = 0;
    virtual std::string GetID() = 0;
};

// The identifiers of this install. An absent id reads empty, and the first id of a kind is never replaced.
class IIDService : public virtual IService {
public:
    virtual std::string GetModuleUserID() = 0;
    virtual std::string GetNativeDeviceID() = 0;
    virtual std::string GetIDFA() = 0;

    std::string GetZoDeviceID() const { return idOfKind(IDServiceConsts::ZO_DEVICE_ID); }
    std::string GetGameCenterID() const { return idOfKind(IDServiceConsts::APPLE_GAME_CENTER_ID); }
    std::string GetGooglePlayID() const { return idOfKind(IDServiceConsts::GOOGLE_PLAY_ID); }
    std::string GetFacebookID() const { return idOfKind(IDServiceConsts::FACEBOOK_ID); }
    std::string GetAmazonID() const { return idOfKind(IDServiceConsts::AMAZON_ID); }
    // True means the id was taken and saved. False means the service has not started or the kind
    // already has an id, even if it is the same one.
    bool AssignGameCenterID(const std::string& id) { return assignID(IDServiceConsts::APPLE_GAME_CENTER_ID, id); }
    bool AssignGooglePlayID(const std::string& id) { return assignID(IDServiceConsts::GOOGLE_PLAY_ID, id); }
    bool AssignFacebookID(const std::string& id) { return assignID(IDServiceConsts::FACEBOOK_ID, id); }
    bool AssignAmazonID(const std::string& id) { return assignID(IDServiceConsts::AMAZON_ID, id); }

    // Providers of further kinds are not consulted.
    void RegisterIDProvider(const Shared<IIDProvider>&) {}
    std::string GetID(const std::string&) const { return ""; }

protected:
    // Must answer empty for an absent kind, because assignID takes an empty answer to mean that
    // the kind is still free.
    virtual std::string idOfKind(const std::string& idType) const = 0;
    virtual bool assignID(const std::string& idType, const std::string& idValue) = 0;
};

// Keeps the identifiers as one JSON object in the settings store, and makes the device id on the first start.
class IDService : public AbstractService, public IIDService {
public:
    void Start() override;

    std::string GetModuleUserID() override;
    std::string GetNativeDeviceID() override;
    std::string GetIDFA() override;

private:
    void resolveDependencies() override;
    std::string idOfKind(const std::string& idType) const override { return idMap[idType].AsString(); }
    bool assignID(const std::string& idType, const std::string& idValue) override;
    std::string MakeDeviceID();

    Shared<IPersistencyService> persistencyService;
    Shared<IUserService> userService;
    Json idMap = Json::Object();
    // Guards the stored map: no id can be written before Start has read what is there.
    bool initialized = false;
};
