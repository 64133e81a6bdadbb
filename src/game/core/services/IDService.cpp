/*
 * Loads the stored id map at start, makes the device id if the map has none, and publishes that id
 * to the shared context.
 */
#include "game/core/services/IDService.h"

#include "game/core/module/Context.h"
#include "game/core/module/ModuleUtilities.h"
#include "game/core/services/UserService.h"
#include "game/persistence/stores/IPersistencyService.h"

void IDService::resolveDependencies() {
    persistencyService = Require<IPersistencyService>();
    userService = Require<IUserService>();
}

void IDService::Start() {
    // Missing or unreadable text leaves idMap the empty object it began as.
    const auto stored = Json::TryParse(persistencyService->GetString(IDServiceConsts::PERSISTENCY__ID_MAP));
    if (stored && stored->IsObject())
        idMap = *stored;
    // Set after the load and before the first assignID, which refuses to work without it.
    // Assigning before the load would save a map that lacks the stored ids.
    initialized = true;
    if (GetZoDeviceID().empty())
        assignID(IDServiceConsts::ZO_DEVICE_ID, MakeDeviceID());
    Context::GetInstance()->PutData(IDServiceConsts::CONTEXT_NAME, IDServiceConsts::CONTEXT_KEY__ZO_DEVICE_ID,
                                    GetZoDeviceID());
}

std::string IDService::MakeDeviceID() {
    const std::string device = GetNativeDeviceID();
    // The native id may be equal on many machines, so the user id and the fresh GUID are what tell
    // installs apart.
    return MD5Tool::CalculateMD5Hash(
        Text::Join("-", {device.empty() ? Digest::NewGuid() : device, GetModuleUserID(), GetIDFA(),
                         ToText(TimeUtils::GetEpochTimestamp()), Digest::NewGuid()}));
}

bool IDService::assignID(const std::string& idType, const std::string& idValue) {
    // With no Facebook id yet, assigning "a" saves it and returns true; assigning "b" afterwards
    // returns false and keeps "a".
    if (!initialized || !idOfKind(idType).empty())
        return false;
    idMap.Set(idType, idValue);
    persistencyService->SetString(IDServiceConsts::PERSISTENCY__ID_MAP, idMap.Dump(), true);
    return true;
}

std::string IDService::GetModuleUserID() {
    return userService->GetUserID();
}

std::string IDService::GetNativeDeviceID() {
    return userService->GetDeviceID();
}

std::string IDService::GetIDFA() {
    return userService->GetIDFA();
}
