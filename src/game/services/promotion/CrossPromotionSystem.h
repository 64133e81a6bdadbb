#pragma once

#include "game/core/patterns/Singleton.h"

namespace Oxa::CrossPromotion {

// How an app looks in the resume carousel: the name of its cell's block template and the key of its description.
struct ResumePromotionAppInfo {
    std::string bottom;
    std::string bottom_desc_key;
};

// The pictures of an app in a more-games list, file names under the picture address.
struct MoreGameAppInfo {
    std::string bg;
    std::string icon;
    std::string banner;
};

// One app of the publisher.
struct AppInfo {
    std::string android;
    std::string ios;
    std::string orientation;
    // A key of the display texts; a plain name shows as itself.
    std::string nameKey;
    std::string promotion_url;
    ResumePromotionAppInfo resume_promotion;
    MoreGameAppInfo more_game;

    bool Matches(const std::string& package) const { return android == package || ios == package; }
};

// When the resume panel may show, in seconds.
struct ResumePromotionInfo {
    bool show = false;
    int freshman_delay = 0;
    int pause_delay = 0;
    int interval = 0;
};

struct CrossPromotionInfo {
    AppInfo currentApp;
    std::vector<AppInfo> app_info;
    std::string texture_url;
    ResumePromotionInfo resume_promotion;
    std::optional<Json> localize;
};

// The SDK's own promotion of the publisher's other apps: a built-in list of them, the running app taken out, and the
// rule of when the resume carousel may show.
class CrossPromotionSystem : public Oxa::Singleton<CrossPromotionSystem> {
public:
    static constexpr const char* kFirstEnterKey = "ResumePromotion_FirstEnter";
    static constexpr const char* kLastPauseKey = "ResumePromotion_LastPause";
    static constexpr const char* kLastShowKey = "ResumePromotion_LastShow";
    static constexpr const char* kPanelName = "DrennicUI_ResumePromotion";

    CrossPromotionSystem();

    void InitSystem();
    // Reads a configuration; the built-in one unless a caller gives another.
    void Parse(const std::string& json);

    std::string GetLocalizedText(const std::string& langKey) const;
    void OpenPromotionUrl(const AppInfo& appInfo) const;
    // Waits a frame and a tenth of a second, then shows the carousel when it may.
    Routine CheckCanShow();
    bool CanShowResumePromotion();
    // Null when there are no apps; else those with a carousel block, freshly shuffled.
    std::optional<std::vector<AppInfo>> GetShowResumePromotionAppInfo() const;
    void ShowResumePromotionUI();
    static std::string GetUIPath() { return "DrennicPrefabs/"; }

    bool CanShowCurrentAppInfo() const;
    bool TryGetCurrentAppInfo(AppInfo& appInfo) const;
    std::vector<AppInfo> GetShowMoreGameAppInfo() const;
    std::string GetCrossPromoteBgUrl(const std::string& package) const;
    std::string GetCrossPromoteIconUrl(const std::string& package) const;
    std::string GetCrossPromoteBannerUrl(const std::string& package) const;
    void OpenCrossPromoteUrl(const std::string& package) const;
    // A null label is sent as "unknow".
    void GetMoreGameApp(const std::string& package, const std::optional<std::string>& trackLabel) const;
    void SetActiveSystem(bool active) { ActiveResumePromotion = active; }
    void SetResumePromotionActive(bool active) { ActiveResumePromotion = active; }

    const CrossPromotionInfo& Info() const { return _crossPromotionInfo; }
    static const std::string& BuiltInConfiguration();

    bool InitSuccess = false;
    bool ActiveResumePromotion = true;
    bool IsShowingResumePromotion = false;

private:
    const AppInfo* FirstMatch(const std::string& package) const;
    std::string PictureUrl(const std::string& package, std::string MoreGameAppInfo::* picture) const;

    CrossPromotionInfo _crossPromotionInfo;
    std::string _currentAppID;
    std::string _configJson;
};

} // namespace Oxa::CrossPromotion
