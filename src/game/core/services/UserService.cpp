/*
 * Loads or makes the user id at start, saves it and publishes it to the app context.
 */
#include "game/core/services/UserService.h"

#include "game/core/module/Context.h"
#include "game/core/module/ModuleUtilities.h"
#include "game/core/module/ZoApp.h"
#include "game/persistence/stores/IPersistencyService.h"

void UserService::resolveDependencies() {
    dataStoreProvider = Require<IPersistencyService>();
}

void UserService::Start() {
    if (dataStoreProvider) {
        const char* key = UserServiceConsts::PERSISTENCY__USER_ID_KEY;
        // Must be read before the SetString below, which creates the key and would make every
        // install look like an old one.
        firstInstallFlag = !dataStoreProvider->HasKey(key);
        userID = dataStoreProvider->GetString(key);
        // An id known to be shared by several installs is dropped, so GetUserID makes a new one
        // and the save below replaces it. The first-install flag stays false in that case, since
        // the key existed.
        if (Lists::Contains(UserServiceConsts::KNOWN_DUPLICATE_USER_ID_MAP, userID))
            userID.clear();
        dataStoreProvider->SetString(key, GetUserID(), true);
    }
    Context::GetInstance()->PutData(CoreConsts::APP_CONTEXT, "userid", userID);
}

std::string UserService::GetUserID() {
    if (userID.empty())
        userID = MD5Tool::CalculateMD5Hash(Digest::NewGuid());
    return userID;
}
