/*
 * Lays out one row of buttons from a fixed table, and a press hands that entry's address to
 * `AppLinks::Open`.
 */
#include "game/app/settings/UI_Setting_Social.h"

#include "game/app/services/AppBuildSettings.h"
#include "game/app/services/AppLinks.h"

namespace {
struct SocialPage {
    const char* name;
    const char* url;
};
constexpr SocialPage kSocialPages[] = {{"YouTube", AppBuildSettings::kYoutubePageUrl},
                                       {"Facebook", AppBuildSettings::kFacebookPageUrl},
                                       {"Instagram", AppBuildSettings::kInsPageUrl},
                                       {"TikTok", AppBuildSettings::kTiktokPageUrl},
                                       {"X", AppBuildSettings::kXPageUrl}};
} // namespace

void UI_Setting_Social::Build(PanelBuilder<UI_Setting_Social>& ui) {
    const UiNode row = ui.FitContent().Bubble().AsRow().Gap(12);
    for (const SocialPage& page : kSocialPages) {
        // The handler holds a reference to the table's own entry, not to a copy made by the loop,
        // and the table's static storage keeps it valid after `Build` returns.
        const UiNode button = row.Button(page.name, "", [&page] { AppLinks::Open(page.url); }).Width(215).FontSize(30);
        button.Get<Label>()->SetText(page.name);
    }
}
