#include "game/events/maps/TumlinsTowerSystem.h"

#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/backend/config/RemoteConfig.h"

void TumlinsTowerSystem::GetRemoteConfigPassPrice() {
    GetRemoteConfigPassPriceFrom(RemoteConfig::TryGetRemoteConfig("tower_pass"));
}

void TumlinsTowerSystem::GetRemoteConfigPassPriceFrom(const std::string& text) {
    PackRemoteConfigPriceInfo price;
    try {
        const std::optional<Json> json = Json::TryParse(text);
        if (json && json->IsObject()) {
            const auto field = [&](const char* key) -> std::string {
                const Json& value = (*json)[key];
                return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
            };
            if (const auto pay = Parse::Bool(field("pay")))
                price.isPay = *pay;
            if (const auto payId = Parse::Int(field("payid")))
                price.payID = *payId;
            if (const auto gems = Parse::Int(field("gems")))
                price.gems = *gems;
        }
    } catch (const std::exception&) {
        price = {};
    }
    packRemoteConfigPriceInfo = price;
}

const PackRemoteConfigPriceInfo& TumlinsTowerSystem::PassPrice() {
    if (!packRemoteConfigPriceInfo)
        GetRemoteConfigPassPrice();
    return *packRemoteConfigPriceInfo;
}

void TumlinsTowerSystem::GetCloudConfigSuccessCB(const std::string& eventID, const std::string& levelName) {
    DownloadLevelConfigManager::Instance()->DownloadRemoteOrLocalLevelConfigAsync(
        true, levelName, eventID,
        [eventID] {
            const auto tower = TumlinsTowerSystem::Instance();
            Action<> waiting;
            if (tower->requestTumlinsTowerCloudConfigSuccessCBDict.TryGetValue(eventID, waiting)) {
                tower->requestTumlinsTowerCloudConfigSuccessCBDict.Remove(eventID);
                if (waiting)
                    waiting();
            }
        },
        {});
}
