/*
 * Open relies on Require, which shows the notice and returns false for an empty address, so
 * nothing is opened.
 */
#include "game/app/services/AppLinks.h"

#include "game/hud/effects/FloatingText.h"
#include "game/ui/text/Toast.h"

void AppLinks::Open(const std::string& url) {
    if (Require(url))
        Application::OpenUrl(url);
}

bool AppLinks::Require(const std::string& url) {
    if (url.empty())
        Toast::ShowTip("App/LinkUnavailable", InfoTextColorID::Red, TextTypeID::LocKey);
    return !url.empty();
}
