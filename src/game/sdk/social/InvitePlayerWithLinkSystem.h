#pragma once

#include "BuildSettings.h"
#include "game/core/patterns/Singleton.h"

namespace Oxa::InvitePlayerWithLink {

using InviteData = OrderedMap<std::string, std::string>;
using InviteDataAction = Action<const InviteData&>;

// Invites through a shared link and two web endpoints of the publisher: it shares the link, fetches the invite data
// recorded for this installation, and sends a caller's notice with the install-attribution data once that is present,
// keeping a notice that failed for one retry.
class InvitePlayerWithLinkSystem : public SingletonClass<InvitePlayerWithLinkSystem> {
public:
    static constexpr const char* kShareKey = "invite_with_link_share";
    static constexpr const char* kLastJsonKey = "invite_with_link_last_json";
    // Written by the native side; only read and passed on here.
    static constexpr const char* kConversionKey = "_af_conversion";
    // Put before the app id to make the app token.
    static constexpr const char* kAppTokenPrefix = "vt";

    // The endpoints, from the build's settings. An empty address sends nothing and counts as a failed request.
    static inline std::string URL_GET_NOTIFY_INVITE_DATA = BuildSettings::kInviteDataUrl;
    static inline std::string URL_NOTIFY_INVITE = BuildSettings::kInviteNotifyUrl;

    void InvitePlayer();
    // With `checkInvite`, an installation that never shared a link gets an empty map at once.
    void GetInviteDataAsync(InviteDataAction action, bool checkInvite);
    void NotifyInviter(const std::string& json);
    // An "ok" reply's data as texts; an empty map for a reply that is not "ok" or has no data. Nothing at all for
    // text that is no JSON or data that is no object.
    static void ParseInviteData(const std::string& json, const InviteDataAction& action);

private:
    static std::string AppToken();
    static Routine InviteDataRoutine(InviteDataAction action);
    static Routine NotifyRoutine(std::string json);
};

} // namespace Oxa::InvitePlayerWithLink
