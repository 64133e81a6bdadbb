#pragma once

#include "game/core/data/ConfigRow.h"
#include "game/core/patterns/Promise.h"

// The network configuration document in use, and the keys under which a downloaded copy is stored.
struct ConfigModel {
    static constexpr char CdnAddressableName[] = "net_config";
    static constexpr char SaveData_Version[] = "net_config_lastversion";
    static constexpr char First_Enter[] = "net_config_firstenter";

    static inline std::string SaveData_ConfigInfo = "net_config_{0}";
    static inline std::string SaveData_ETag = "net_config_t{0}";
    static inline int64_t Version = 0;
    static inline Json ConfigInfo;
    static inline std::string CdnRemoteUrl;
    static inline std::string ETagLastStr;
};

// Serves the game's configuration tables from one document: the built-in one, or a newer copy kept on the device or
// fetched at start-up.
class ConfigService {
public:
    static inline Event<const Json&> DownLoadSuccess;
    static inline Event<> DownloadError;
    static inline bool IsFirstUnRequest = false;

    // Settles when the refresh has started. One of the two events ends the refresh, possibly before this returns.
    static Promise<> Initialize(bool firstUnRequest);
    static void LoadNetConfig();

    // Looks the lower-cased name up first, then the name as given. Every call makes a fresh copy.
    static bool TryGetValue(const std::string& key, std::vector<ConfigRow>& rows);
    static bool TryGetValue(const std::string& key, Json& value);
    static std::vector<ConfigRow> GetTable(const std::string& key); // empty when absent
    static std::string GetJson(const std::string& key);
    static void RemoveKey(const std::string& key);
    static bool TryGetProductSegmentValue(const std::string& key, Json& config);

private:
    static void LoadSaveData();
    static void RequestNetConfigJson();
    static Routine GetNetConfigHead();
    static Routine GetNetConfigFromCDN();
    static Routine YieldGetNetConfig();
    static void AdoptDownload(const HttpResponse& response);
    static void LoadComplete();
};
