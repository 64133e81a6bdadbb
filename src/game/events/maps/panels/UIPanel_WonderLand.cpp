/*
 * Holds three popups of the tower event that WonderLandManager runs: the entrance, a notice for
 * players short of power, and a four-page rules sheet. The entrance copies the event's end and the
 * next free play in InitPanel, and OnRefresh picks the start buttons from that copy and the
 * manager's state. A tick once a second updates both countdowns, brings in the free button when
 * its time comes and closes the panel when the event ends. The start buttons hand over to the
 * manager, which does the actual entering. The rules sheet keeps one page index that its arrows,
 * strip and marker follow.
 */
#include "game/events/maps/panels/UIPanel_WonderLand.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UIPanel_WonderLand", UIPanel_WonderLand);
REGISTER_PANEL("Kivo/UIPanel_WonderLandNotEnoughTip", UIPanel_WonderLandNotEnoughTip);
REGISTER_PANEL("Kivo/UIPanel_WonderLandTip", UIPanel_WonderLandTip);

namespace {

constexpr float kButtonsY = 0;
constexpr int kSamplesPerSide = 5;

Ref<WonderLandManager> Tower() {
    return WonderLandManager::Instance();
}

// Fills the {0} of a translated term, so the number can stand wherever the language needs it.
std::string Localized(const std::string& term, const std::string& value) {
    return Text::Replace(ScriptLocalization::Get(term), "{0}", value);
}

// A start button over its price, as one piece that shows and hides together.
struct PricedButton {
    UiNode box;
    Ref<Label> caption;
    Ref<Label> price;
};

// The returned box is what OnRefresh shows, hides and moves, so button and price travel together.
// An empty currency leaves out the picture but still builds the price pill.
template <class Panel>
PricedButton MakeStart(const UiNode& parent, const std::string& name, UiHandler<> click, Picture currency,
                       ButtonStyle style = ButtonStyle::Green) {
    const UiNode box = parent.Column(name + "Box").Gap(6);
    const UiNode button = box.Button(name, "", std::move(click), style);
    const UiNode price = box.Pill("Price").Gap(6);
    if (currency)
        price.Image("Currency", currency, 40);
    // The button is created without text and doubles as the caption, which InitPanel fills in.
    return {box, button, price.Number("Amount").FontSize(30)};
}

} // namespace

// ---- Entry panel

void UIPanel_WonderLand::Build(PanelBuilder<UIPanel_WonderLand>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const auto body =
        ui.Dialog("Fairyland/Entrance/Title", &UIPanel_WonderLand::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(12);
    ui->titleLabel = ui.Find("Title");
    const auto top = body.Row("Top").Gap(30);
    const auto balances = top.Row("Balances").Gap(14);
    balances.Image("GemIcon", "Icon_Gem", 48);
    ui->gemLabel = balances.Number("Gems").FontSize(32);
    balances.Image("CoinIcon", "Coin_Tower", 48);
    ui->coinLabel = balances.Number("TowerCoins").FontSize(32);
    top.Spacer(60);
    ui->countdownLabel = top.Countdown("TimeLeft");

    const auto banner = body.Box("Banner", Theme::kWideDialogWidth - 80, 360).Background("Fairylandback3");
    const auto left = banner.Column("Left").Gap(6).At(-430, 0);
    const auto right = banner.Column("Right").Gap(6).At(430, 0);
    // Both sides grow in step, so leftIcons and rightIcons have the same length and InitPanel can
    // walk them with one index.
    for (int k = 0; k < kSamplesPerSide; ++k) {
        ui->leftIcons.push_back(GameUi::Icon(left.Slot(Concat("Sample", k), 64), "Icon", 56));
        ui->rightIcons.push_back(GameUi::Icon(right.Slot(Concat("Sample", k), 64), "Icon", 56));
    }
    const auto middle = banner.Column("Middle").Gap(4);
    ui->tipLabel_1 = middle.Number("BigRewardTitle").FontSize(34).Tint(Theme::kGold);
    ui->bigIcon = GameUi::Icon(middle.Box("BigReward", 220, 200).Background("Fairylandframe"), "Icon", 180);
    ui->tipLabel_2 = middle.Number("BigRewardLevel").FontSize(28);
    ui->tipLabel_3 = body.Text("", "Rules").AlignText(TextAlign::Center);
    ui->tipLabel_4 = body.Label("FreeCountdown").FontSize(28);

    const auto buttons = body.Box("Buttons", Theme::kWideDialogWidth - 80, 170);
    const PricedButton continueButton = MakeStart<UIPanel_WonderLand>(
        buttons, "Continue", &UIPanel_WonderLand::Continue, "Icon_Gem", ButtonStyle::Blue);
    ui->continueBtn = continueButton.box;
    ui->continueLabel = continueButton.caption;
    ui->continueGemLabel = continueButton.price;
    // Price is the name MakeStart gives the pill; a rename there has to be repeated here and for
    // the free button below. InitPanel swaps this pill for the hidden FreeLook text when
    // continuing costs nothing.
    ui->normalPlayObj = continueButton.box.Find("Price");
    ui->freePlayObj = continueButton.box.Small("", "FreeLook").Hidden();
    const PricedButton coins =
        MakeStart<UIPanel_WonderLand>(buttons, "StartCoins", &UIPanel_WonderLand::StartForCoins, "Coin_Tower");
    ui->startBtn_coin = coins.box;
    ui->startLabel_coin = coins.caption;
    ui->startGemLabel_coin = coins.price;
    const PricedButton gems = MakeStart<UIPanel_WonderLand>(buttons, "StartGems", &UIPanel_WonderLand::StartForGems,
                                                            "Icon_Gem", ButtonStyle::Orange);
    ui->startBtn_gem = gems.box;
    ui->startLabel_gem = gems.caption;
    ui->startGemLabel_gem = gems.price;
    const PricedButton free = MakeStart<UIPanel_WonderLand>(buttons, "StartFree", &UIPanel_WonderLand::StartFree, {});
    ui->freePlayBtn = free.box;
    ui->freePlayLabel = free.caption;
    // MakeStart always adds the pill, and a free start has no amount to put in it.
    free.box.Find("Price").Hidden();
}

// Fills in what stays fixed while the panel is open and copies the two dates. It has to run before
// OnRefresh and Tick, which read NextPlayDate, EndDate and timeStr.
void UIPanel_WonderLand::InitPanel() {
    PopupUIBase::InitPanel();
    const Ref<WonderLandManager> tower = Tower();
    gemLabel->SetText(ToText(Currencies::GetCurrencyAmount(CurrencyID::Premium)));
    coinLabel->SetText(ToText(tower->Coins()));
    tipLabel_1->SetText(ScriptLocalization::Get("Fairyland/Entrance/Big_reward"));
    // The key is tested before the lookup, so an unknown reward leaves a null definition and the
    // level label gets an empty number.
    const Shared<MatchObjectDefinition> big = MatchObjectDefinition::ContainsKey(tower->tumlin_bigReward)
                                                  ? MatchObjectDefinition::GetDefinition(tower->tumlin_bigReward)
                                                  : nullptr;
    tipLabel_2->SetText(Localized("Script/ObjectLevelLabel_WithNumber", big ? ToText(big->ItemLevel) : ""));
    tipLabel_3->SetText(ScriptLocalization::Get("Fairyland/Entrance/Tips1"));
    startLabel_coin->SetText(ScriptLocalization::Get("Script/Challenge_Start_Go"));
    startLabel_gem->SetText(ScriptLocalization::Get("Script/Challenge_Start_Go"));
    freePlayLabel->SetText(ScriptLocalization::Get("Script/Challenge_Start_Go"));
    continueLabel->SetText(Localized("Fairyland/Entrance/Tips3", ToText(tower->NowFloorNum)));
    freePlayObj->SetText(Localized("Fairyland/Entrance/Tips3", ToText(tower->NowFloorNum)));

    EndDate = tower->EndDate;
    NextPlayDate = tower->NextPlayDate;
    // MinValue stands for a free play that is available now, so there is nothing to count down to.
    // Otherwise timeStr keeps its {0} so that Tick can fill it again each second; the first text
    // is written here so that the label is not blank until then.
    if (NextPlayDate != DateTime::MinValue()) {
        timeStr = ScriptLocalization::Get("Fairyland/Entrance/Tips2") + "[76F758]{0}";
        tipLabel_4->SetText(Text::Replace(
            timeStr, "{0}", UIGlobal::GetFormatTime_BySecond_ThreeUnit(NextPlayDate - TimeSystem::ServerUtcNow())));
    }
    const int continuePrice = tower->GetContinueGems();
    // A price of 0 means the run can be continued free of charge: the FreeLook text replaces the
    // gem price under the button.
    if (continuePrice != 0) {
        continueGemLabel->SetText(ToText(continuePrice));
    } else {
        freePlayObj->Object()->SetActive(true);
        normalPlayObj->SetActive(false);
    }
    // Five coins or more turn the player's count green, fewer turn it red, and [-] ends the colour
    // before the price. With 3 coins the text begins [FF0000]3[-]/ and the entry price follows.
    startGemLabel_coin->SetText(Concat(tower->Coins() > 4 ? "[00FF00]" : "[FF0000]", tower->Coins(), "[-]/",
                                       WonderLandManager::kCoinEntryPrice));
    startGemLabel_gem->SetText(ToText(WonderLandManager::kGemEntryPrice));

    // The icons are scenery: they leave the game's random sequence as it was.
    const Random::KeptSequence kept;
    bigIcon->Show(UIGlobal::GetGiftRewardShowPrefabName(tower->tumlin_bigReward));
    // Entries 0 to 4 of showRewards go to the left and 5 to 9 to the right. With seven entries the
    // left side is full, the right gets two, and its other three icons are not set.
    for (size_t k = 0; k < leftIcons.size(); ++k) {
        if (k < tower->showRewards.size())
            leftIcons[k]->Show(UIGlobal::GetGiftRewardShowPrefabName(tower->showRewards[k]));
        if (k + kSamplesPerSide < tower->showRewards.size())
            rightIcons[k]->Show(UIGlobal::GetGiftRewardShowPrefabName(tower->showRewards[k + kSamplesPerSide]));
    }
}

// Chooses which start buttons are visible and where they stand. Tick calls it again when the free
// play becomes due, so it works from NextPlayDate in this panel and not from the manager's copy.
void UIPanel_WonderLand::OnRefresh() {
    const Ref<WonderLandManager> tower = Tower();
    const bool free = NextPlayDate == DateTime::MinValue();
    // Continuing needs four things at once: no earlier continue, a run waiting to be recovered,
    // floor 3 or higher, and a floor within MaxCanRecoverLevel. Floor 5 with a limit of 4 hides
    // the button; floor 4 with the same limit can show it.
    const bool noContinue = tower->isHaveContinued || !tower->IsWaitRecover || tower->NowFloorNum < 3 ||
                            tower->MaxCanRecoverLevel < tower->NowFloorNum;
    tipLabel_4->Object()->SetActive(!free);
    // An empty x hides the button and leaves its old position alone; a value shows it there.
    const auto place = [](const Ref<SceneObject>& button, std::optional<float> x) {
        button->SetActive(x.has_value());
        if (x)
            button->SetLocalPosition({*x, kButtonsY});
        if (const Ref<Widget> widget = button->GetComponent<Widget>())
            widget->floating = true;
    };
    // One to three buttons share the row, so each combination has its own positions. A free play
    // replaces both paid starts, whose x then stays empty. With a run to continue and no free
    // play, all three of continue, coins and gems appear, at -369, 0.3 and 370.7.
    std::optional<float> continueX, coinX, gemX, freeX;
    if (noContinue && free) {
        freeX = 0;
    } else if (noContinue) {
        coinX = -198;
        gemX = 251.3f;
    } else if (free) {
        continueX = -198;
        freeX = 251.3f;
    } else {
        continueX = -369;
        coinX = 0.3f;
        gemX = 370.7f;
    }
    place(continueBtn, continueX);
    place(startBtn_coin, coinX);
    place(startBtn_gem, gemX);
    place(freePlayBtn, freeX);
}

void UIPanel_WonderLand::Update() {
    if (!WholeSecondPassed(timer))
        return;
    Tick();
}

// Called once a second from Update. The event's end is checked first and returns, so a closing
// panel does not also switch its buttons.
void UIPanel_WonderLand::Tick() {
    const TimeSpan left = EndDate - TimeSystem::ServerDateTimeOffsetNow();
    countdownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(left));
    // IsClosing keeps the close from being requested again in later seconds, while the panel is on
    // its way out.
    if (left.Ticks() < 0 && !IsClosing()) {
        ClickCloseBtnEvent();
        return;
    }
    if (NextPlayDate == DateTime::MinValue())
        return;
    const TimeSpan toFree = NextPlayDate - TimeSystem::ServerUtcNow();
    if (toFree.Ticks() < 0) {
        // Setting MinValue marks the free play as due. OnRefresh then hides this countdown and
        // shows the free button in place of the paid ones, and later ticks return early at the
        // test above.
        NextPlayDate = DateTime::MinValue();
        OnRefresh();
    } else {
        tipLabel_4->SetText(Text::Replace(timeStr, "{0}", UIGlobal::GetFormatTime_BySecond_ThreeUnit(toFree)));
    }
}

void UIPanel_WonderLand::OnHideEnd() {
    Tower()->CheckIsNewTurn();
}

// IsClosing drops a second tap made during the closing animation, so ContinueFloor runs once for
// this panel. The panel closes itself here, whereas the three start methods leave that to others.
void UIPanel_WonderLand::Continue() {
    if (IsClosing())
        return;
    Tower()->ContinueFloor();
    ClickCloseBtnEvent();
}

// TryStartPlay takes a flag for free and a flag for gems. Coins are the case with both false, gems
// pass false and true, and the free start passes true and false.
void UIPanel_WonderLand::StartForCoins() {
    if (!IsClosing())
        Tower()->TryStartPlay(false, false);
}

void UIPanel_WonderLand::StartForGems() {
    if (!IsClosing())
        Tower()->TryStartPlay(false, true);
}

void UIPanel_WonderLand::StartFree() {
    if (!IsClosing())
        Tower()->TryStartPlay(true, false);
}

// ---- Not enough power

void UIPanel_WonderLandNotEnoughTip::Build(PanelBuilder<UIPanel_WonderLandNotEnoughTip>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const auto body =
        ui.Dialog("Fairyland/Entrance/Title", &UIPanel_WonderLandNotEnoughTip::ClickCloseBtnEvent).Gap(14);
    ui->titleLabel = ui.Find("Title");
    body.Image("Tower", "Fairylandtower", 200);
    ui->bodyLabel = body.Text("", "Body").AlignText(TextAlign::Center);
    const auto power = body.Pill("Power").Gap(8);
    power.Image("PowerIcon", "Icon_Power", 44);
    ui->powerLabel = power.Label("PowerValue").FontSize(32);
    const auto ways = body.Grid("Ways", 2).Gap(10);
    // The array's fixed size sets how many labels are made. They get no text here; InitPanel fills
    // them in the same order.
    for (size_t i = 0; i < ui->tipLabels.size(); ++i)
        ui->tipLabels[i] = ways.Small("", Concat("Tip", i + 1));
    ui->okButtonLabel = body.Button("OK", "", &UIPanel_WonderLandNotEnoughTip::ClickCloseBtnEvent);
}

void UIPanel_WonderLandNotEnoughTip::InitPanel() {
    PopupUIBase::InitPanel();
    bodyLabel->SetText(Localized("Fairyland/Unlock/tip5", ToText(WonderLandManager::OpenLimitPower())));
    powerLabel->SetText(Concat(UIGlobal::GetHomeTumlinsPower(), "/", WonderLandManager::OpenLimitPower(), " ",
                               ScriptLocalization::Get("Dialogs/Clan_Join_Dragonpower")));
    okButtonLabel->SetText(ScriptLocalization::Get("Dialogs/Clan_Join_Dragon"));
    // The order matters: label i, built as Tip i + 1, takes kTerms[i], so Tip3 shows
    // Dialogs/Clan_Join_Sociality. The loop runs over tipLabels, which therefore must not hold
    // more entries than these six.
    static constexpr std::array<const char*, 6> kTerms{"Fairyland/Unlock/tip2",       "Fairyland/Unlock/tip1",
                                                       "Dialogs/Clan_Join_Sociality", "Fairyland/Unlock/tip3",
                                                       "Dialogs/Clan_Join_Event",     "Fairyland/Unlock/tip4"};
    for (size_t i = 0; i < tipLabels.size(); ++i)
        tipLabels[i]->SetText(ScriptLocalization::Get(kTerms[i]));
}

// ---- Rules

void UIPanel_WonderLandTip::Build(PanelBuilder<UIPanel_WonderLandTip>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const auto body =
        ui.Dialog("Dialogs/Engagement_Event_Challenge_Cost_Title", &UIPanel_WonderLandTip::ClickCloseBtnEvent).Gap(10);
    // Titles and pictures are matched by page index, so an entry moved in one array must move in
    // the other. The first page shows Tips2 and the last one Tips1.
    static constexpr std::array<const char*, 4> kTitles{"Fairyland/Rules/Tips2", "Fairyland/Rules/Tips3",
                                                        "Fairyland/Rules/Tips4", "Fairyland/Rules/Tips1"};
    static constexpr std::array<const char*, 4> kPictures{"Ch_Tower_Legendary", "EvilMonster_2", "Fairylandsafe",
                                                          "Fairylandtower"};
    const auto window = body.Box("Pages", 800, 560);
    const UiNode strip = window.Box("Strip", 800, 560);
    ui->tips = strip;
    for (int page = 0; page < 4; ++page) {
        // Pages stand 2000 apart in a window 800 wide, so a neighbour lies well outside it. Turn
        // moves the strip by the same 2000 for each page, and the two numbers must stay equal.
        const auto column = strip.Column(Concat("Page", page)).Width(760).Gap(10).At(2000.f * page, 0);
        ui->pages[page] = column;
        column.Heading(kTitles[page], "PageTitle");
        column.Image("Picture", kPictures[page], 150);
        for (int line = 1; line <= 3; ++line) {
            const std::string key = Concat(kTitles[page], "_", line);
            column.Text(key, Concat("Line", line));
        }
    }
    const auto controls = body.Box("Controls", 800, 90);
    ui->btn_Left = controls.IconButton("Left", "Icon_Back", &UIPanel_WonderLandTip::Left, 80).At(-320, 0);
    // The same arrow picture serves both sides; half a turn makes it point right.
    ui->btn_Right = controls.IconButton("Right", "Icon_Back", &UIPanel_WonderLandTip::Right, 80).At(320, 0).Rotate(180);
    for (int page = 0; page < 4; ++page)
        controls.Image(Concat("Dot", page), "Fairylanddot", 22).At(kMarkers[page].x, 0);
    ui->selectSprite = controls.Image("Marker", "Fairylandselect", 30).At(kMarkers[0].x, 0);
}

void UIPanel_WonderLandTip::InitPanel() {
    PopupUIBase::InitPanel();
}

// Returns the sheet to its first page at once, without the slide that Turn uses. Index, arrows,
// strip, marker and visible page are set together because they must agree.
void UIPanel_WonderLandTip::OnRefresh() {
    index = 0;
    btn_Left->SetActive(false);
    btn_Right->SetActive(true);
    tips->SetLocalPosition({0, 0});
    selectSprite->SetLocalPosition({kMarkers[0].x, 0});
    for (size_t page = 0; page < pages.size(); ++page)
        pages[page]->SetActive(page == 0);
}

// Index 3 is the last page. Turn hides this arrow there too, so the test is a second guard that
// keeps index within pages and kMarkers. Left does the same at 0.
void UIPanel_WonderLandTip::Right() {
    if (index >= 3)
        return;
    index += 1;
    Turn();
}

void UIPanel_WonderLandTip::Left() {
    if (index <= 0)
        return;
    index -= 1;
    Turn();
}

// Brings the view in line with index, which Left or Right has changed just before. For index 2 the
// strip slides to -4000, which puts the page built at 4000 in the middle of the window. The page
// being left disappears at once, and the marker jumps while the strip takes 0.3 s.
void UIPanel_WonderLandTip::Turn() {
    // Only the page in view is shown: the others stand beside the sheet.
    for (size_t page = 0; page < pages.size(); ++page)
        pages[page]->SetActive(int(page) == index);
    Tweens::MoveToX(tips, -2000.f * index, 0.3f);
    selectSprite->SetLocalPosition({kMarkers[index].x, 0});
    btn_Left->SetActive(index > 0);
    btn_Right->SetActive(index < 3);
}
