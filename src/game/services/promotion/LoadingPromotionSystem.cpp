/*
 * Turns the JSON text that the SDK supplies for the loading screen's promotion into a PackageInfo,
 * and passes a press on to the SDK. InitSystem fetches the text, and ParsePackage reads it key by
 * key through the small readers below. InitSuccess tells whether the last parse worked; check it
 * before using PackageInfoDict, which keeps its earlier contents after a failure.
 */
#include "game/services/promotion/LoadingPromotionSystem.h"

#include "game/core/data/JsonUtil.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/AnalyticsUtils.h"

namespace Oxa::LoadingPromotion {

namespace {

// An absent key keeps the default. A present value that is not a number, null included, throws and
// so rejects the whole package.
void ReadInt(const Json& record, const char* key, int& into) {
    if (record.Has(key)) {
        if (!record[key].IsNumber())
            throw Error(std::string("\"") + key + "\" is no whole number");
        into = record[key].AsInt();
    }
}

// Unlike ReadInt, this accepts null, which clears the value.
void ReadText(const Json& record, const char* key, std::optional<std::string>& into) {
    if (!record.Has(key))
        return;
    if (record[key].IsNull())
        into.reset();
    else if (record[key].IsString())
        into = record[key].AsString();
    else
        throw Error(std::string("\"") + key + "\" is no text");
}

// Absent keeps the default; present goes through its text, so that null, "" and "north" all read 0.
void ReadFloat(const Json& record, const char* key, float& into) {
    if (record.Has(key))
        into = FloatStringJsonConverter::Read(record[key]);
}

} // namespace

// An unset text is written as null, which ReadText reads back as unset.
Json LoadingPromotionSystem::PackageInfo::ToJson() const {
    Json json = Json::Object();
    json.Set("width", width);
    json.Set("height", height);
    json.Set("icon_path", icon_path ? Json(*icon_path) : Json());
    json.Set("package_name", package_name ? Json(*package_name) : Json());
    json.Set("anchor_x", FloatStringJsonConverter::Write(anchor_x));
    json.Set("anchor_y", FloatStringJsonConverter::Write(anchor_y));
    json.Set("pivot_x", FloatStringJsonConverter::Write(pivot_x));
    json.Set("pivot_y", FloatStringJsonConverter::Write(pivot_y));
    json.Set("fps", fps);
    return json;
}

void LoadingPromotionSystem::InitSystem() {
    ParsePackage(ZentaSdk::Instance()->GetLoadingPromotion());
}

void LoadingPromotionSystem::ParsePackage(const std::string& package) {
    if (package.empty()) {
        InitSuccess = false;
        return;
    }
    try {
        const std::optional<Json> record = Json::TryParse(package);
        if (!record || !record->IsObject())
            throw Error("the loading promotion is no JSON object");
        // Filled apart from PackageInfoDict, so that a throw halfway through leaves no mixture of
        // old and new values.
        PackageInfo info;
        ReadInt(*record, "width", info.width);
        ReadInt(*record, "height", info.height);
        ReadText(*record, "icon_path", info.icon_path);
        ReadText(*record, "package_name", info.package_name);
        ReadFloat(*record, "anchor_x", info.anchor_x);
        ReadFloat(*record, "anchor_y", info.anchor_y);
        ReadFloat(*record, "pivot_x", info.pivot_x);
        ReadFloat(*record, "pivot_y", info.pivot_y);
        ReadInt(*record, "fps", info.fps);
        PackageInfoDict = info;
        InitSuccess = true;
    } catch (const std::exception& failure) {
        Log::Warning("[LoadingPromotion] " + std::string(failure.what()));
        InitSuccess = false;
    }
}

// The package comes from the caller, so neither InitSuccess nor PackageInfoDict is consulted here.
void LoadingPromotionSystem::GetApp(const std::string& package) {
    Analytics::AnalyticsUtils::TrackEvent("click_promote_link", {{"label", "loading"}, {"promoteapp", package}});
    ZentaSdk::Instance()->GetApp(package);
}

} // namespace Oxa::LoadingPromotion
