/*
 * Keeps one configuration document in memory and answers look-ups from it. Initialize takes the
 * built-in document, LoadSaveData may swap in a stored copy of a higher version, and
 * RequestNetConfigJson then decides whether to ask the server. A download goes through
 * AdoptDownload, which stores it and replaces the document, and LoadComplete raises one of the two
 * events. The state sits in the static fields of ConfigModel, so Version and CdnRemoteUrl must be
 * set before LoadNetConfig runs.
 */
#include "game/core/config/ConfigService.h"

#include "game/core/config/BuiltInConfig.h"
#include "game/core/config/ConfigTimeouts.h"
#include "game/core/module/SceneAttachment.h"
#include "game/core/time/TimerSystem.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {
// 64 times 2^20 is 67,108,864 bytes. It bounds the response body and, separately, the unpacked
// text, since a small archive can unfold into a very large one.
constexpr size_t kLargestDocument = 64u << 20;
constexpr char kDefaultSegment[] = "default";

bool IsWholeDocument(const Json& document) {
    return document.Has("version") && document.Has("remoteUrl");
}

// The reference points into ConfigInfo, so it must be used before Keep or RemoveKey changes the
// document. A null entry counts as absent.
const Json& FindEntry(const std::string& key) {
    const Json& lowerCased = ConfigModel::ConfigInfo[Text::ToLower(key)];
    return lowerCased.IsNull() ? ConfigModel::ConfigInfo[key] : lowerCased;
}

// The document as it is kept for the whole run. Its tables were read row by row, each list and row keeping room for
// more; a copy holds just what they hold.
void Keep(const Json& document) {
    ConfigModel::ConfigInfo = Json(document);
}

// An entry may also hold its value as JSON text.
Json ParsedEntry(const Json& entry) {
    return entry.IsString() ? Json::TryParse(entry.AsString()).value_or(Json()) : entry;
}

Shared<HttpResponse> RequestDocument(const std::string& method, float timeoutSeconds) {
    HttpRequest request;
    request.method = method;
    // The server time changes the address from second to second, so a cache keyed by the full
    // address does not answer with an older response. The remote address must have no query of its
    // own, as ?t= is appended to it.
    request.url = Format("{0}?t={1}", ConfigModel::CdnRemoteUrl, Oxa::TimerSystem::ServerUtcNow().ToUnixTimeSeconds());
    request.timeoutSeconds = timeoutSeconds;
    request.maxBytes = kLargestDocument;
    return Http::Send(request);
}
} // namespace

Promise<> ConfigService::Initialize(bool firstUnRequest) {
    IsFirstUnRequest = firstUnRequest;
    const auto fail = [](const std::string& message) {
        LoadComplete();
        return Promise<>::Rejected(Error(message));
    };

    Json document;
    try {
        document = BuiltInConfig::Read();
    } catch (const std::exception& error) {
        return fail(Concat("[ConfigService] load net_config.json error!", error.what()));
    }
    if (!IsWholeDocument(document))
        return fail("[ConfigService] net_config.json unuse,it's bad!");

    ConfigModel::Version = document["version"].AsInt64();
    ConfigModel::CdnRemoteUrl = document["remoteUrl"].AsString();
    Keep(document);
    LoadNetConfig();
    return Promise<>::Resolved();
}

void ConfigService::LoadNetConfig() {
    LoadSaveData();
    RequestNetConfigJson();
}

bool ConfigService::TryGetValue(const std::string& key, std::vector<ConfigRow>& rows) {
    const Json& entry = FindEntry(key);
    rows = entry.IsArray() ? ConfigRow::TableFromJson(entry) : ConfigRow::TableFromJson(ParsedEntry(entry));
    return !entry.IsNull();
}

// The result tells whether the entry exists, not whether its text parsed: a string that is not
// JSON gives true with a null value.
bool ConfigService::TryGetValue(const std::string& key, Json& value) {
    const Json& entry = FindEntry(key);
    value = ParsedEntry(entry);
    return !entry.IsNull();
}

std::vector<ConfigRow> ConfigService::GetTable(const std::string& key) {
    std::vector<ConfigRow> rows;
    TryGetValue(key, rows);
    return rows;
}

std::string ConfigService::GetJson(const std::string& key) {
    return FindEntry(key).ToString();
}

void ConfigService::RemoveKey(const std::string& key) {
    ConfigModel::ConfigInfo.Remove(Text::ToLower(key));
}

bool ConfigService::TryGetProductSegmentValue(const std::string& key, Json& config) {
    const Json segments = ParsedEntry(FindEntry("prod_segment"));
    const std::string segment = ZentaSdk::Instance()->GetProductSegment();
    config = segments[segment.empty() ? kDefaultSegment : segment][key];
    // A key missing from the current segment is looked up in the default one, so a segment needs
    // to list just the values that differ.
    if (config.IsNull())
        config = segments[kDefaultSegment][key];
    return !config.IsNull();
}

void ConfigService::LoadSaveData() {
    if (!SaveUtils::HasKey(ConfigModel::SaveData_Version))
        return;
    const int64_t stored = SaveUtils::GetLong(ConfigModel::SaveData_Version);
    for (std::string* key : {&ConfigModel::SaveData_ETag, &ConfigModel::SaveData_ConfigInfo})
        *key = Text::Replace(*key, "{0}", ToText(stored));

    // With 12 built in and 11 stored, the stored copy is outdated. Removing First_Enter as well
    // makes RequestNetConfigJson treat this run as a first entry.
    if (ConfigModel::Version > stored) {
        SaveUtils::DeleteKey(ConfigModel::SaveData_Version);
        SaveUtils::DeleteKey(ConfigModel::SaveData_ConfigInfo);
        SaveUtils::DeleteKey(ConfigModel::SaveData_ETag);
        SaveUtils::DeleteKey(ConfigModel::First_Enter);
        return;
    }
    // On equal versions neither branch runs: the built-in document stays and the stored tag is
    // still read below.
    if (ConfigModel::Version < stored) {
        ConfigModel::Version = stored;
        std::optional<Json> copy = Json::TryParse(SaveUtils::GetString(ConfigModel::SaveData_ConfigInfo, "{}"));
        // The tag of a copy that cannot be used would stop its replacement from being fetched.
        if (!copy || !IsWholeDocument(*copy))
            return;
        Keep(*copy);
    }
    ConfigModel::ETagLastStr = SaveUtils::GetString(ConfigModel::SaveData_ETag);
}

void ConfigService::RequestNetConfigJson() {
    if (ConfigModel::ConfigInfo.Size() == 0)
        return;
    if (ConfigModel::CdnRemoteUrl.empty()) {
        LoadComplete();
    } else if (IsFirstUnRequest && !SaveUtils::HasKey(ConfigModel::First_Enter)) {
        LoadComplete();
        // What counts is that First_Enter exists, not its value, so storing false is enough to let
        // later runs ask the server.
        SaveUtils::SetBool(ConfigModel::First_Enter, false);
    } else {
        SceneAttachment::AttachCoroutine(ConfigModel::ETagLastStr.empty() ? YieldGetNetConfig() : GetNetConfigHead());
    }
}

Routine ConfigService::GetNetConfigHead() {
    const Shared<HttpResponse> response = RequestDocument("HEAD", ConfigTimeouts::head);
    co_await Until([response] { return response->isDone; });
    // A failed HEAD request or an unchanged tag keeps the document in use and ends the refresh.
    if (response->IsOk() && response->Header("ETag") != ConfigModel::ETagLastStr)
        co_await YieldGetNetConfig();
    else
        LoadComplete();
}

Routine ConfigService::GetNetConfigFromCDN() {
    const Shared<HttpResponse> response = RequestDocument("GET", ConfigTimeouts::download);
    co_await Until([response] { return response->isDone; });
    if (response->IsOk())
        AdoptDownload(*response);
}

void ConfigService::AdoptDownload(const HttpResponse& response) {
    const std::string text = Gzip::Decompress(response.body, Gzip::Wrapping::Gzip, kLargestDocument).value_or("");
    std::optional<Json> document = Json::TryParse(text);
    // Nothing is stored or replaced before this test, so a damaged download leaves the document in
    // use as it was.
    if (!document || !document->Has("version"))
        return;
    SaveUtils::SetString(ConfigModel::SaveData_ETag, response.Header("ETag"));
    SaveUtils::SetString(ConfigModel::SaveData_ConfigInfo, text);
    SaveUtils::SetLong(ConfigModel::SaveData_Version, (*document)["version"].AsInt64());
    Keep(*document);
}

Routine ConfigService::YieldGetNetConfig() {
    co_await GetNetConfigFromCDN();
    LoadComplete();
}

// Success means that some document is in use, not that a download worked: after a timeout, the
// document already loaded is still passed to DownLoadSuccess.
void ConfigService::LoadComplete() {
    if (ConfigModel::ConfigInfo.Size() == 0)
        DownloadError.Raise();
    else
        DownLoadSuccess.Raise(ConfigModel::ConfigInfo);
}
