/*
 * Shows the pushed packs that are still available as pages of one panel, one page at a time,
 * turned by two arrows. OnRefresh builds a tab for each available pack and fills it through Init.
 * A tab watches its own pack: when the pack is bought to its limit or its time ends, the tab marks
 * itself gone, hides and calls the panel's Refresh. Refresh then counts the remaining pages,
 * corrects the current index, updates the HUD entry, and closes the panel when no page is left.
 */
#include "game/economy/offers/panels/UIPanel_RemotePushPack.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/purchase/Billing.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(RemotePushPackManager::PanelKey, UIPanel_RemotePushPack);
REGISTER_PANEL(UI_RemotePushPack_Tab::TemplateKey, UI_RemotePushPack_Tab);

namespace {

constexpr float kPushPageWidth = 1160;
constexpr float kPushPageHeight = 600;
constexpr float kPushRewardSize = 130;
constexpr float kPushArrowSize = 96;
constexpr float kPushArrowGap = 24;

void RefreshHudEntry() {
    if (const auto hud = CommonUISystem::Instance(); hud && hud->mainPanel)
        hud->mainPanel->ShowRemotePushPack();
}

// Exists is asked first, so an index without artwork gives an empty Picture. That one tests false,
// and Init uses the test to hide the image.
Picture PictureOrNone(const std::string& name) {
    return Picture::Exists(name) ? Picture(name) : Picture();
}

} // namespace

// --- A page ---

void UI_RemotePushPack_Tab::Build(PanelBuilder<UI_RemotePushPack_Tab>& ui) {
    ui.Size(kPushPageWidth, kPushPageHeight);
    ui->background = ui.Layer("Background").Image("Picture").Fill();
    const UiNode front = ui.Layer("Front").AsColumn().Padding(40, 34).Gap(18).Align(Side::Top);
    ui->header = front.Heading("", "Header").FontSize(52).Outline(Color::Hex(0x6B3A12)).MaxSize(900, 80);
    const UiNode rewards = front.Row("Rewards").Gap(14);
    ui->rewardGrid = rewards;
    for (int i = 0; i < kRewardSlots; ++i)
        ui->rewardItems.push_back(GameUi::RewardSlot(rewards, Concat("Reward", i), kPushRewardSize));
    front.Spacer();
    const UiNode foot = front.Row("Foot").Gap(30);
    ui->countdown = foot.Countdown("TimeLeft");
    const UiNode buy = foot.Button("Buy", "", &UI_RemotePushPack_Tab::ClickBuy, ButtonStyle::Orange).Width(320);
    ui->buyButton = buy;
    ui->priceLabel = buy;
    UI_CumulativePoint::AddTo(buy);

    const UiNode badge = ui.Box("Discount", 190, 190).Anchor(Side::TopLeft, -24, -24).Depth(2);
    ui->_discount_panel = badge;
    ui->discountBadge = badge.Layer("Badge").Image("Picture").Fill();
    ui->discountLabel =
        badge.Number("Label").FontSize(44).Outline(Color::Hex(0x8C2219)).Rotate(12).MaxSize(150, 90).At(0, 0);
}

void UI_RemotePushPack_Tab::Init(const RemotePushPack& shown, int imageIndex, Picture picture) {
    // The tab keeps its own copy of the pack, so the countdown, the limit check and the purchase
    // go on working from the values it was opened with.
    pack = shown;
    header->SetText(ScriptLocalization::Get(pack.titleKey));
    // The slots were all made in Build and are shown or hidden here. A pack with 4 rewards fills
    // slots 0 to 3 and hides 4 and 5; rewards past the sixth are not shown.
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        const bool used = i < pack.rewards.size();
        rewardItems[i]->Object()->SetActive(used);
        if (used)
            rewardItems[i]->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(pack.rewards[i].name),
                                          pack.rewards[i].num);
    }
    const Picture badge = UIPanel_RemotePushPack::BadgeAt(imageIndex);
    _discount_panel->SetActive(static_cast<bool>(badge));
    discountBadge->picture = badge;
    discountLabel->SetText(pack.discount);
    background->picture = picture;
    background->Object()->SetActive(static_cast<bool>(picture));
    // The pay id is text. One that is not a number asks the store for no price, and ClickBuy turns
    // it down as well.
    if (const auto payId = Parse::Int(pack.payId))
        Billing::ShowPrice(priceLabel, *payId);
    CumulativePaymentManager::TryShowCumulativePoint(buyButton, pack.saveId);
    timer = 0;
    countdown->SetText(OfferTime::Letters(pack.endTime - DateTime::UtcNow(), 3));
    CheckSoldOut();
}

// With a limit of 2, the first purchase keeps the page and the second removes it. The gone flag
// has to be set before Refresh is called, because Refresh counts pages through ActiveTabs, which
// skips the tabs marked gone.
void UI_RemotePushPack_Tab::CheckSoldOut() {
    if (RemotePushPackManager::GetPackageBuyNum(pack.saveId) < pack.limitBuyNum)
        return;
    gone = true;
    Object()->SetActive(false);
    if (panel)
        panel->Refresh();
}

// Each second: the end counts down, and an ended pack's page goes.
void UI_RemotePushPack_Tab::Update() {
    timer += Time::Delta();
    if (timer <= 1)
        return;
    timer = 0;
    const DateTime now = DateTime::UtcNow();
    if (now > pack.endTime) {
        gone = true;
        Object()->SetActive(false);
        if (panel)
            return panel->Refresh();
    }
    countdown->SetText(OfferTime::Letters(pack.endTime - now, 3));
}

void UI_RemotePushPack_Tab::ClickBuy() {
    if (!Parse::Int(pack.payId))
        return Log::Warning("a pushed pack without a pay id: " + pack.saveId);
    Billing::TryMakePurchase(pack.Product(), Bind(this, [this](auto&&...) {
                                 // Below the limit CheckSoldOut returns without telling the panel,
                                 // so Refresh is called here too and the HUD entry is updated
                                 // after such a purchase as well.
                                 CheckSoldOut();
                                 if (panel)
                                     panel->Refresh();
                             }));
}

// --- The panel ---

Picture UIPanel_RemotePushPack::BackgroundAt(int imageIndex) {
    return PictureOrNone(Concat("RemotePushPack_Bg_", imageIndex));
}

Picture UIPanel_RemotePushPack::BadgeAt(int imageIndex) {
    return PictureOrNone(Concat("RemotePushPack_Badge_", imageIndex));
}

void UIPanel_RemotePushPack::Build(PanelBuilder<UIPanel_RemotePushPack>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    ui.Mask(&PopupUIBase::ClickCloseBtnEvent);
    const UiNode container = ui.Layer("Container");
    const UiNode row = container.Row("Pages");
    const UiNode grid = row.Box("TabGrid", kPushPageWidth, kPushPageHeight).BlockPointer();
    ui->tabGrid = grid;
    grid.CloseButton(&PopupUIBase::ClickCloseBtnEvent).Anchor(Side::TopRight, -30, -30).Depth(3);
    // Beside the page and out of its row, so that the page keeps its place while an arrow shows or hides.
    ui->leftArrow = grid.IconButton("Left", "Icon_Back", &UIPanel_RemotePushPack::ClickLeft, kPushArrowSize)
                        .Anchor(Side::Left, -kPushArrowSize - kPushArrowGap, 0)
                        .Depth(3);
    // The back icon turned by 180 degrees points right. Its offset is 96 + 24 = 120 past the
    // page's edge, the mirror of the left arrow.
    ui->rightArrow = grid.IconButton("Right", "Icon_Back", &UIPanel_RemotePushPack::ClickRight, kPushArrowSize)
                         .Rotate(180)
                         .Anchor(Side::Right, kPushArrowSize + kPushArrowGap, 0)
                         .Depth(3);
}

void UIPanel_RemotePushPack::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_RemotePushPack::OnRefresh() {
    for (const auto& tab : tabs)
        if (tab)
            Destroy(tab->Object());
    tabs.clear();
    for (const RemotePushPack& pack : RemotePushPackManager::Instance()->RemotePushPacks) {
        if (!pack.Avaliable())
            continue;
        const Ref<UI_RemotePushPack_Tab> tab =
            AddPart<UI_RemotePushPack_Tab>(UiNode(tabGrid, this), Concat("Tab", tabs.size() + 1));
        // The tab gets its panel and its place in the list before Init, because Init ends in
        // CheckSoldOut, which may call the panel's Refresh, and that counts the tabs.
        tab->panel = Ref<UIPanel_RemotePushPack>(this);
        tabs.push_back(tab);
        tab->Init(pack, pack.imageIndex, BackgroundAt(pack.imageIndex));
    }
    baseGridPosX = 0;
    currentIndex = 0;
    ShowPage();
    if (ActiveTabs().empty())
        UIManager::Instance()->HideUI(this);
}

// The index of the current page is a position in this filtered list, not in tabs. When the first
// of three tabs is gone, index 0 means the second tab.
std::vector<Ref<UI_RemotePushPack_Tab>> UIPanel_RemotePushPack::ActiveTabs() const {
    std::vector<Ref<UI_RemotePushPack_Tab>> active;
    for (const auto& tab : tabs)
        if (tab && !tab->gone)
            active.push_back(tab);
    return active;
}

// The tabs that are still on sale take turns on one page; the others are hidden for good.
void UIPanel_RemotePushPack::ShowPage() {
    const auto active = ActiveTabs();
    for (int i = 0; i < Lists::Count(active); ++i)
        active[i]->Object()->SetActive(i == currentIndex);
    RefreshArrows();
}

void UIPanel_RemotePushPack::RefreshArrows() {
    const int count = Lists::Count(ActiveTabs());
    // With three active pages, index 0 shows only the right arrow, index 1 shows both and index 2
    // only the left one.
    leftArrow->SetActive(currentIndex != 0);
    rightArrow->SetActive(count != currentIndex + 1);
}

void UIPanel_RemotePushPack::Refresh() {
    const int count = Lists::Count(ActiveTabs());
    if (count == 0) {
        RefreshHudEntry();
        UIManager::Instance()->HideUI(this);
        return;
    }
    // When the last of three pages goes while it is shown, index 2 is no longer below the count of
    // 2, so the first page is shown. When the middle one goes, index 1 stays and now means the
    // former third page.
    if (currentIndex >= count)
        currentIndex = 0;
    ShowPage();
    RefreshHudEntry();
}

void UIPanel_RemotePushPack::ClickLeft() {
    if (currentIndex >= 1)
        --currentIndex;
    ShowPage();
}

void UIPanel_RemotePushPack::ClickRight() {
    if (currentIndex + 1 < Lists::Count(ActiveTabs()))
        ++currentIndex;
    ShowPage();
}
