/*
 * Checks an address, then opens it in the system browser or through the SDK, or shows a red toast.
 * Open tests only for an empty address; the web page functions also test the scheme.
 */
#include "game/core/services/AppLinks.h"

#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/text/Toast.h"

namespace {

bool RequireWebAddress(const std::string& url) {
    // Passing "" for an address that isn't a web page reuses the toast for a missing one.
    return AppLinks::Require(AppLinks::IsWebAddress(url) ? url : "");
}

} // namespace

void AppLinks::Open(const std::string& url) {
    if (Require(url))
        Application::OpenUrl(url);
}

bool AppLinks::Require(const std::string& url) {
    if (url.empty())
        Toast::ShowTip("App/LinkUnavailable", InfoTextColorID::Red, TextTypeID::LocKey);
    return !url.empty();
}

bool AppLinks::IsWebAddress(const std::string& url) {
    for (const std::string_view scheme : {"https://", "http://"})
        if (url.size() > scheme.size() && url.starts_with(scheme))
            return true;
    return false;
}

void AppLinks::OpenWebPage(const std::string& url) {
    if (RequireWebAddress(url))
        Application::OpenUrl(url);
}

void AppLinks::OpenWebPageThroughSdk(const std::string& url) {
    if (RequireWebAddress(url))
        ZentaSdk::Instance()->OpenUrl(url);
}
