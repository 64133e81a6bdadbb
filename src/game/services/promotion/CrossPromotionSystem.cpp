/*
 * Reads a list of promotable apps from JSON and answers which to offer, with what texts and
 * pictures, and when the resume panel may open. InitSystem learns the running app's id and then
 * calls Parse, which fills _crossPromotionInfo and sets InitSuccess. CheckCanShow leads through
 * CanShowResumePromotion to ShowResumePromotionUI, and stored timestamps in milliseconds keep the
 * panel from appearing too often. The remaining lookups search the same list by package, and those
 * that open an app also record the click.
 */
#include "game/services/promotion/CrossPromotionSystem.h"

#include "engine/scene/Templates.h"
#include "game/core/random/RandomExtensions.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/helpers/ZentaJson.h"
#include "game/services/analytics/AnalyticsUtils.h"

namespace Oxa::CrossPromotion {

namespace {

// A member of the wrong type makes the whole configuration unreadable; an absent or null one keeps its default.
const Json* Present(const Json& object, const char* key) {
    // The pointer leads into the given object, so it must not outlive it.
    if (!object.IsObject() || !object.Has(key) || object[key].IsNull())
        return nullptr;
    return &object[key];
}

// The overloads are chosen by the type of the target field, so changing a field's type in the info
// structures also changes which JSON type is accepted.
void Read(const Json& object, const char* key, std::string& into) {
    if (const Json* value = Present(object, key)) {
        if (!value->IsString())
            throw Error(std::string("\"") + key + "\" is no text");
        into = value->AsString();
    }
}

void Read(const Json& object, const char* key, int& into) {
    if (const Json* value = Present(object, key)) {
        if (!value->IsNumber())
            throw Error(std::string("\"") + key + "\" is no number");
        into = value->AsInt();
    }
}

void Read(const Json& object, const char* key, bool& into) {
    if (const Json* value = Present(object, key)) {
        if (!value->IsBool())
            throw Error(std::string("\"") + key + "\" is no boolean");
        into = value->AsBool();
    }
}

// Null means the section is absent and its defaults stand; a section of another type throws.
const Json* ReadObject(const Json& object, const char* key) {
    const Json* value = Present(object, key);
    if (value && !value->IsObject())
        throw Error(std::string("\"") + key + "\" is no object");
    return value;
}

AppInfo ReadApp(const Json& entry) {
    if (!entry.IsObject())
        throw Error("an app is no object");
    AppInfo app;
    Read(entry, "android", app.android);
    Read(entry, "ios", app.ios);
    Read(entry, "orientation", app.orientation);
    Read(entry, "name", app.nameKey);
    Read(entry, "promotion_url", app.promotion_url);
    if (const Json* resume = ReadObject(entry, "resume_promotion")) {
        Read(*resume, "bottom", app.resume_promotion.bottom);
        Read(*resume, "bottom_desc", app.resume_promotion.bottom_desc_key);
    }
    if (const Json* moreGame = ReadObject(entry, "more_game")) {
        Read(*moreGame, "bg", app.more_game.bg);
        Read(*moreGame, "icon", app.more_game.icon);
        Read(*moreGame, "banner", app.more_game.banner);
    }
    return app;
}

// Builds a separate result and returns it whole, so an exception half way through the list never
// leaves a partly read configuration in the system.
CrossPromotionInfo ReadInfo(const std::string& text) {
    const Json config = ZentaJson::Deserialize(text);
    if (!config.IsObject())
        throw Error("the configuration is no JSON object");
    CrossPromotionInfo info;
    if (const Json* apps = Present(config, "app_info")) {
        if (!apps->IsArray())
            throw Error("\"app_info\" is no list");
        for (const Json& entry : apps->Items())
            info.app_info.push_back(ReadApp(entry));
    }
    Read(config, "texture_url", info.texture_url);
    if (const Json* resume = ReadObject(config, "resume_promotion")) {
        Read(*resume, "show", info.resume_promotion.show);
        Read(*resume, "freshman_delay", info.resume_promotion.freshman_delay);
        Read(*resume, "pause_delay", info.resume_promotion.pause_delay);
        Read(*resume, "interval", info.resume_promotion.interval);
    }
    if (const Json* localize = ReadObject(config, "localize"))
        info.localize = *localize;
    return info;
}

int64_t NowMilliseconds() {
    return static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
}

// Whether a stored instant plus a quiet time still lies ahead.
bool StillQuiet(int64_t storedMilliseconds, int seconds, int64_t now) {
    // The product is widened to 64 bits first: 30 days are 2,592,000 seconds, and their
    // 2,592,000,000 milliseconds exceed a 32-bit int. The quiet time ends exactly on its last
    // instant: 1,000,000 stored plus 60 seconds is quiet at 1,059,999 and no longer at 1,060,000.
    return storedMilliseconds + static_cast<int64_t>(seconds) * 1000 > now;
}

// The SDK's panels stand on a root of their own, in front of the game's.
Ref<SceneObject> PanelLayer() {
    constexpr float kCameraDepth = 14;
    // Looks for the existing layer first, so repeated panels share one root, which outlives scene
    // changes.
    if (const Ref<SceneObject> layer = Scenes::Find("DrennicUIRoot/Layer"))
        return layer;
    const Ref<UiRoot> root = UiRoot::Create("DrennicUIRoot", kCameraDepth);
    root->Object()->KeepAcrossScenes();
    return root->AddLayer("Layer", 0)->Object();
}

void TrackClick(const std::string& label, const std::string& app) {
    Analytics::AnalyticsUtils::TrackEvent("click_promote_link", {{"label", label}, {"promoteapp", app}});
}

} // namespace

// Stores the built-in configuration without parsing it; until InitSystem runs, the lookups that
// check InitSuccess find nothing.
CrossPromotionSystem::CrossPromotionSystem() : _configJson(BuiltInConfiguration()) {}

void CrossPromotionSystem::InitSystem() {
    // Must precede Parse, which uses the id to take the running app out of the list.
    _currentAppID = ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_PACKAGE_NAME);
    Parse(_configJson);
}

void CrossPromotionSystem::Parse(const std::string& json) {
    // An unreadable text leaves nothing of an earlier list behind.
    InitSuccess = false;
    _crossPromotionInfo = {};
    if (json.empty())
        return;
    try {
        _crossPromotionInfo = ReadInfo(json);
    } catch (const std::exception& failure) {
        Log::Warning("[CrossPromotion] The configuration cannot be read: " + std::string(failure.what()));
        return;
    }
    // The running app moves from the list to currentApp, so it is never offered to its own player.
    // It is copied before the erase, which invalidates the iterator. An app missing from the list
    // leaves currentApp empty.
    if (!_currentAppID.empty()) {
        std::vector<AppInfo>& apps = _crossPromotionInfo.app_info;
        const auto current = std::ranges::find_if(apps, [&](const AppInfo& app) { return app.Matches(_currentAppID); });
        if (current != apps.end()) {
            _crossPromotionInfo.currentApp = *current;
            apps.erase(current);
        }
    }
    InitSuccess = true;
}

// Falls back to the key itself when no text is found, so a missing translation shows as its key.
std::string CrossPromotionSystem::GetLocalizedText(const std::string& langKey) const {
    if (langKey.empty())
        return "";
    const std::optional<Json>& localize = _crossPromotionInfo.localize;
    if (!localize || !localize->Has(langKey))
        return langKey;
    const Json& texts = (*localize)[langKey];
    // The installed culture's name, such as "zh-CN", then its language, then English.
    const std::string culture = Text::Replace(Application::SystemLocale(), "_", "-");
    const std::string language = Text::Split(culture, '-').front();
    // A locale of "pt_BR" tries "pt-BR", then "pt", then "en". Empty names are skipped.
    for (const std::string& key : {culture, language, std::string("en")}) {
        if (!key.empty() && texts.IsObject() && texts.Has(key) && !texts[key].IsNull())
            return texts[key].AsString();
    }
    return langKey;
}

void CrossPromotionSystem::OpenPromotionUrl(const AppInfo& appInfo) const {
    ZentaSdk::Instance()->OpenPromoteUrl(appInfo.android, appInfo.promotion_url);
}

// Waits a frame and a tenth of a second, then decides on the state as it is by then. The flag is
// tested first because CanShowResumePromotion can write to the saves.
Routine CrossPromotionSystem::CheckCanShow() {
    co_await NextFrame();
    co_await Seconds(0.1f);
    if (!IsShowingResumePromotion && CanShowResumePromotion())
        ShowResumePromotionUI();
}

// Not a pure query: the first call that gets past the show rule stores the present as the first
// entry and refuses, even with a freshman_delay of 0. Later calls need all three quiet times to be
// over and at least one app to show.
bool CrossPromotionSystem::CanShowResumePromotion() {
    const ResumePromotionInfo& rules = _crossPromotionInfo.resume_promotion;
    if (!InitSuccess || !rules.show)
        return false;
    const int64_t now = NowMilliseconds();
    if (!SaveUtils::HasKey(kFirstEnterKey)) {
        SaveUtils::SetLong(kFirstEnterKey, now);
        return false;
    }
    if (StillQuiet(SaveUtils::GetLong(kFirstEnterKey), rules.freshman_delay, now) ||
        StillQuiet(SaveUtils::GetLong(kLastPauseKey), rules.pause_delay, now) ||
        StillQuiet(SaveUtils::GetLong(kLastShowKey), rules.interval, now))
        return false;
    const std::optional<std::vector<AppInfo>> apps = GetShowResumePromotionAppInfo();
    return apps && !apps->empty();
}

// No value means the list is empty; an empty vector means that no listed app has a bottom picture.
// CanShowResumePromotion treats both as nothing to show. The shuffle works on copies, so the
// configured order stays and each call may return a different one.
std::optional<std::vector<AppInfo>> CrossPromotionSystem::GetShowResumePromotionAppInfo() const {
    if (_crossPromotionInfo.app_info.empty())
        return std::nullopt;
    std::vector<AppInfo> apps;
    for (const AppInfo& app : _crossPromotionInfo.app_info) {
        if (!app.resume_promotion.bottom.empty())
            apps.push_back(app);
    }
    RandomExtensions::Shuffle(apps);
    return apps;
}

void CrossPromotionSystem::ShowResumePromotionUI() {
    try {
        const std::string key = GetUIPath() + kPanelName;
        // A missing template returns before the time is stored, so it does not use up the
        // interval.
        if (!Templates::Exists(key))
            return;
        SaveUtils::SetLong(kLastShowKey, NowMilliseconds());
        IsShowingResumePromotion = true;
        // Created inactive and switched on afterwards, so the time and the flag are already set
        // when the panel becomes active.
        const Ref<SceneObject> panel = Templates::InstantiateInactive(key, PanelLayer());
        panel->SetActive(true);
    } catch (const std::exception& failure) {
        // No panel came up to clear the flag, which would otherwise keep every later check from showing it.
        IsShowingResumePromotion = false;
        Log::Warning("[CrossPromotion] The resume panel did not open: " + std::string(failure.what()));
    }
}

bool CrossPromotionSystem::CanShowCurrentAppInfo() const {
    // An empty nameKey covers both a running app that the configuration does not list and one
    // listed without a name.
    return !_currentAppID.empty() && !_crossPromotionInfo.currentApp.nameKey.empty();
}

bool CrossPromotionSystem::TryGetCurrentAppInfo(AppInfo& appInfo) const {
    if (!CanShowCurrentAppInfo()) {
        // The caller's object is cleared on failure too, so values from an earlier call do not
        // remain in it.
        appInfo = {};
        return false;
    }
    appInfo = _crossPromotionInfo.currentApp;
    return true;
}

// An app qualifies with all three pictures; one that lacks, say, its banner is left out. The order
// is the configuration's, unlike the shuffled resume list.
std::vector<AppInfo> CrossPromotionSystem::GetShowMoreGameAppInfo() const {
    std::vector<AppInfo> apps;
    if (!InitSuccess)
        return apps;
    for (const AppInfo& app : _crossPromotionInfo.app_info) {
        const MoreGameAppInfo& pictures = app.more_game;
        if (!pictures.bg.empty() && !pictures.icon.empty() && !pictures.banner.empty())
            apps.push_back(app);
    }
    return apps;
}

// The pointer is valid until the next Parse replaces the list. The running app's own id normally
// finds nothing, since Parse has taken its entry out.
const AppInfo* CrossPromotionSystem::FirstMatch(const std::string& package) const {
    if (!InitSuccess || package.empty())
        return nullptr;
    for (const AppInfo& app : _crossPromotionInfo.app_info) {
        if (app.Matches(package))
            return &app;
    }
    return nullptr;
}

// If a package is listed twice and the first entry has no icon, the icon comes from the second,
// while FirstMatch would still return the first. With a texture_url of "pics" and an icon of
// "i.png" the result is "pics/i.png".
std::string CrossPromotionSystem::PictureUrl(const std::string& package, std::string MoreGameAppInfo::* picture) const {
    if (package.empty() || !InitSuccess || _crossPromotionInfo.texture_url.empty())
        return "";
    // A matching app without that picture is passed over for a later one.
    for (const AppInfo& app : _crossPromotionInfo.app_info) {
        if (app.Matches(package) && !(app.more_game.*picture).empty())
            return _crossPromotionInfo.texture_url + "/" + app.more_game.*picture;
    }
    return "";
}

std::string CrossPromotionSystem::GetCrossPromoteBgUrl(const std::string& package) const {
    return PictureUrl(package, &MoreGameAppInfo::bg);
}

std::string CrossPromotionSystem::GetCrossPromoteIconUrl(const std::string& package) const {
    return PictureUrl(package, &MoreGameAppInfo::icon);
}

std::string CrossPromotionSystem::GetCrossPromoteBannerUrl(const std::string& package) const {
    return PictureUrl(package, &MoreGameAppInfo::banner);
}

// An unknown or empty package does nothing, and no click is recorded for it.
void CrossPromotionSystem::OpenCrossPromoteUrl(const std::string& package) const {
    if (const AppInfo* app = FirstMatch(package)) {
        TrackClick("crosspromotion", app->android);
        ZentaSdk::Instance()->OpenPromoteUrl(app->android, app->promotion_url);
    }
}

void CrossPromotionSystem::GetMoreGameApp(const std::string& package,
                                          const std::optional<std::string>& trackLabel) const {
    if (const AppInfo* app = FirstMatch(package)) {
        // Without a label the click is still recorded, under the fixed text "unknow"; changing
        // that spelling would split the event's figures.
        TrackClick(trackLabel.value_or("unknow"), app->android);
        ZentaSdk::Instance()->GetApp(app->android);
    }
}

} // namespace Oxa::CrossPromotion
