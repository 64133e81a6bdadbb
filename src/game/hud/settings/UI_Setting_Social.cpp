/*
 * Lays out one row of buttons for the social pages and opens the matching address when one is
 * tapped.
 */
#include "game/hud/settings/UI_Setting_Social.h"

#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/AppLinks.h"

// The addresses are filled from the build settings on the first call. The caller gets a reference
// to the one shared copy, so a change made through it applies from the next tap on.
UI_Setting_Social::Pages& UI_Setting_Social::Addresses() {
    static Pages pages{AppBuildSettings::kYoutubePageUrl, AppBuildSettings::kFacebookPageUrl,
                       AppBuildSettings::kInsPageUrl, AppBuildSettings::kTiktokPageUrl, AppBuildSettings::kXPageUrl};
    return pages;
}

// Each table entry ties a name to its handler. The name serves both as the button's node name and
// as its visible label, so it is not translated.
void UI_Setting_Social::Build(PanelBuilder<UI_Setting_Social>& ui) {
    const struct {
        const char* name;
        void (UI_Setting_Social::*handler)();
    } buttons[] = {{"YouTube", &UI_Setting_Social::OnClickYoutubeBtn},
                   {"Facebook", &UI_Setting_Social::OnClickFacebookBtn},
                   {"Instagram", &UI_Setting_Social::OnClickInsBtn},
                   {"TikTok", &UI_Setting_Social::OnClickTiktokBtn},
                   {"X", &UI_Setting_Social::OnClickXBtn}};
    const UiNode row = ui.FitContent().Bubble().AsRow().Gap(12);
    for (const auto& [name, handler] : buttons) {
        const UiNode button = row.Button(name, "", handler).Width(215).FontSize(30);
        button.Get<Label>()->SetText(name);
    }
}

void UI_Setting_Social::OnClickYoutubeBtn() {
    AppLinks::OpenWebPageThroughSdk(Addresses().youtube);
}

void UI_Setting_Social::OnClickFacebookBtn() {
    AppLinks::OpenWebPage(Addresses().facebook);
}

void UI_Setting_Social::OnClickInsBtn() {
    AppLinks::OpenWebPageThroughSdk(Addresses().instagram);
}

void UI_Setting_Social::OnClickTiktokBtn() {
    AppLinks::OpenWebPageThroughSdk(Addresses().tiktok);
}

void UI_Setting_Social::OnClickXBtn() {
    AppLinks::OpenWebPageThroughSdk(Addresses().x);
}
