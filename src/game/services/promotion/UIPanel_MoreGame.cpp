/*
 * Shows a scrolling list of banners, one for each app in the cross-promotion configuration, and
 * rebuilds it whenever the panel is shown. OnShowBegin clears old banners and adds new ones, and
 * SetPack starts loading each picture in the background. A press on a banner passes on the package
 * and label that SetPack stored. cacheList holds the banners made this way but not the template,
 * so CleanBanners leaves the template alone.
 */
#include "game/services/promotion/UIPanel_MoreGame.h"

#include "game/core/assets/RemoteTextureSystem.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_MoreGame", UIPanel_MoreGame);

namespace {

constexpr const char* kTrackLabel = "moregame";

} // namespace

void UI_MoreGame_Banner::Build(PanelBuilder<UI_MoreGame_Banner>& ui) {
    const auto card = ui.Size(860, 250).Box("Banner", 860, 250);
    card.Image("Frame", Picture::Solid(), 0).Size(860, 250).Tint(Theme::kShade);
    ui->texture = card.Image("Texture", {}, 0).Size(860, 230);
    const UiNode play = card.Button("Play", "Script/PlayNow", &UI_MoreGame_Banner::ClickPlay, ButtonStyle::Green)
                            .Anchor(Side::BottomRight, 20, 16);
    // Both references come from the same button node: one to show or hide it, the other to set its
    // text.
    ui->btn = play;
    ui->label = play;
}

void UI_MoreGame_Banner::OnEnable() {
    label->SetText(ScriptLocalization::Get("Script/PlayNow"));
}

// An empty id returns early, so the stored package, the label and the picture stay as they were.
void UI_MoreGame_Banner::SetPack(const std::string& packID, const std::string& label_) {
    if (packID.empty()) {
        btn->SetActive(false);
        return;
    }
    btn->SetActive(true);
    packid = packID;
    trackLabel = label_;
    // The picture may arrive after CleanBanners has destroyed this banner, so the callback tests
    // the reference before it touches the texture.
    const Ref<UI_MoreGame_Banner> self = this;
    RemoteTextureSystem::LoadTextureAsync(Activity_CrossPromotion::GetCrossPromoteBannerUrl(packID),
                                          [self](Picture picture) {
                                              if (self && self->texture)
                                                  self->texture->picture = picture;
                                          });
}

void UI_MoreGame_Banner::ClickPlay() {
    Activity_CrossPromotion::Instance()->GetMoreGameApp(packid, trackLabel);
}

void UIPanel_MoreGame::Build(PanelBuilder<UIPanel_MoreGame>& ui) {
    auto body = ui.Dialog("Script/MoreGames", &UIPanel_MoreGame::ClickCloseBtnEvent, 1000);
    ui->lbl_Title = ui.Find("Container/Title");
    const UiNode grid = body.ScrollColumn("Banners", 620).Gap(16);
    ui->bannerGrid = grid;
    ui->bannerScrollView = grid.Up().Width(920);
    ui->bannerTemplete = AddPart<UI_MoreGame_Banner>(grid, "Template");
}

void UIPanel_MoreGame::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
    SetMaskAction(&UIPanel_MoreGame::ClickCloseBtnEvent);
}

// Banners are destroyed at once, so that the child count by which OnShowBegin places the template
// no longer includes them.
void UIPanel_MoreGame::CleanBanners() {
    for (auto banner = cacheList.rbegin(); banner != cacheList.rend(); ++banner) {
        if (*banner)
            DestroyImmediate((*banner)->Object());
    }
    cacheList.clear();
}

// With three apps the grid holds four children, and the template moves to index 3.
void UIPanel_MoreGame::OnShowBegin() {
    lbl_Title->SetText(ScriptLocalization::Get("Script/MoreGames"));
    CleanBanners();
    for (const CrossPromotionInfo& app : Activity_CrossPromotion::Instance()->Config().CrossPromotionInfos) {
        const Ref<UI_MoreGame_Banner> banner = AddPart<UI_MoreGame_Banner>(bannerGrid, "Banner");
        banner->SetPack(app.Android_ID, kTrackLabel);
        cacheList.push_back(banner);
    }
    // The template stays last, without its play button.
    bannerTemplete->Object()->SetSiblingIndex(bannerGrid->ChildCount() - 1);
    bannerTemplete->SetPack("", "");
    if (bannerScrollView)
        bannerScrollView->ResetPosition();
}

void UIPanel_MoreGame::OnHideEnd() {
    CleanBanners();
}
