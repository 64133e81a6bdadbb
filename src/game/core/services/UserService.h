/*
 * Supplies the ids that describe this install to other services; IDService builds its device id
 * from them. Start settles the user id and the first-install flag, and later calls return the
 * values held here.
 */
#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/module/IService.h"

class IPersistencyService;

struct UserServiceConsts {
    static constexpr char SDK_VERSION[] = "2.2.2";
    // The stored user id is found by this key, and its absence is what marks a first install.
    // Changing it would give every existing player a new id.
    static constexpr char PERSISTENCY__USER_ID_KEY[] = "userService_UserId";
    static constexpr char PERSISTENCY__DEVICE_ID_KEY[] = "userService_DeviceId";
    static constexpr char MOCK_IDFA_GAID[] = "Mock_IDFA_GAID";
    static constexpr std::array<std::string_view, 1> KNOWN_DUPLICATE_USER_ID_MAP = {"521214d453fe36d20ac094dec9916bbd"};
    static constexpr char CONTEXT_NAME[] = "UserService";
    static constexpr char CONTEXT_KEY__SKIP_DEVICE_ID_USAGE[] = "skipdeviceidusage";
};

class IUserService : public virtual IService {
public:
    virtual std::string GetUserID() = 0;
    virtual std::string GetIDFA() = 0;
    virtual bool IsFirstInstall() = 0;
    virtual std::string GetDeviceID() = 0;
};

// Owns the install's user id: 32 hexadecimal digits, made once and kept in the settings store.
class UserService : public AbstractService, public IUserService {
public:
    void Start() override;

    // Makes an id if none is held yet, so the answer is never empty.
    std::string GetUserID() override;
    std::string GetIDFA() override { return ""; } // a desktop has no advertising id
    bool IsFirstInstall() override { return firstInstallFlag; }
    // The same text on every machine, so it cannot tell two installs apart by itself.
    std::string GetDeviceID() override { return "desktop-device"; }

private:
    void resolveDependencies() override;

    std::string userID;
    bool firstInstallFlag = false;
    Shared<IPersistencyService> dataStoreProvider;
};
