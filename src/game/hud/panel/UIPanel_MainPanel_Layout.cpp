// The HUD's widgets, built once with the panel: the bars, the buttons at the sides and every entry. Where they stand
// afterwards, clear of each other, is in UIPanel_MainPanel_Clearance.cpp.
#include "game/economy/gifts/panels/DailyPassPopups.h"
#include "game/hud/panel/UIPanel_MainPanel.h"

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"
#include "game/economy/offers/GiftPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/premium/panels/PremiumShopButtons.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/shop/panels/Icon_TimedShop.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassSystem.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/goals/guide/Component_MainIconMove.h"
#include "game/goals/guide/panels/Component_MainUIMask.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/hud/buttons/Component_Kivo_Button_ScrollLock.h"
#include "game/hud/buttons/HUD_Button_Ad.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/hud/buttons/HudButtons.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel_Places.h"
#include "game/hud/panel/UI_FindTreasure_Progress.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/services/promotion/UIPanelData_CrossPromotion.h"
#include "game/ui/animation/SmallAnimations.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/tidying/VorivHelpPanelSystem.h"

using namespace MainPanelPlaces;

namespace {

using MainPanelBuilder = PanelBuilder<UIPanel_MainPanel>;
using HudParts::AddEntry;
using HudParts::AddObjectEntry;
using HudParts::Entry;

// The goal container's distance from the left edge. The star tally and the trophy hang from that
// container at negative x, so a smaller inset pushes them towards the edge as well.
constexpr float kGoalContainerInset = 220;
// The number of shop entries that BuildPackEntries makes, and so of the elements it adds to each
// topRightUberShop list.
constexpr int kLevelShopSlots = 5;

// Makes a click handler that shows the panel under key. The handler keeps the pointer and not a
// copy of the text, so key must live as long as the button; the string literals passed below do.
UiHandler<> Shows(const char* key, UIShowLayer layer) {
    return [=] { Hud::Show(key, layer); };
}

// Both cycle gifts open the same panel, so the handler gives the kind to CycleGiftConfig first. In
// the other order the panel could start to show before its kind is chosen.
UiHandler<> OpensCycleGift(CycleEventType type) {
    return [=] {
        CycleGiftConfig::Instance()->OpenPanel(type);
        Hud::Show("Kivo/UIPanel_CycleGift", UIShowLayer::Popup);
    };
}

// Covers the screen during an automatic merge, and tells it of any attempt to play.
class AutoMergeBlocker : public Component {
public:
    void OnClick() override { VorivHelpPanelSystem::Instance()->TryClick_WhenAutoMerging(); }
    // The argument is ignored, so press and release alike end the drag counted so far, and the
    // next drag is reported again.
    void OnPress(bool) override { m_dragging = false; }
    // A drag arrives as many small moves, but only the first counts as an attempt to play:
    // exchange sets the mark and returns its old value.
    void OnDrag(Vec2) override {
        if (!std::exchange(m_dragging, true))
            OnClick();
    }

private:
    // True once the current drag has been reported.
    bool m_dragging = false;
};

// Fills the given fields from an entry; the last three are optional.
void Keep(const Entry& entry, Ref<SceneObject>& button, Ref<Label>* label = nullptr, Ref<SceneObject>* pip = nullptr,
          Ref<SceneObject>* icon = nullptr) {
    button = entry.button;
    // A null pointer skips a part that the panel does not keep. Callers pass nullptr in its place
    // to reach the parameters after it.
    if (label)
        *label = entry.label;
    if (pip)
        *pip = entry.pip;
    if (icon)
        *icon = entry.icon;
}

// Builds a gem bar with its purchase button. The bar goes out through the parameter and the plus
// button is returned, because the panel keeps the two in separate fields.
UiNode AddGemBar(const UiNode& holder, Ref<Component_CurrencyBar>& bar) {
    bar = HudParts::CurrencyBar(holder, CurrencyID::Premium);
    const auto plus = holder.Box("PremiumButton", 250, 76);
    const auto purchase = plus.Add<Component_Kivo_PremiumPurchaseButton>();
    plus.Image("Plus", "Hud_Plus", 64).At(100, 1);
    purchase->m_purchaseLockIcon = plus.Image("Lock", "Icon_Lock", 44).At(112, -18).Hidden();
    // Component and button need each other: the click calls the component, and the component holds
    // the button. So the component is added first and captured by the handler, and the button is
    // stored once it can be clicked.
    purchase->m_button = plus.OnClick([purchase] { purchase->Event_Tapped(); });
    return plus;
}

// Builds the row of bars at the top; the order of the slot calls is the order in the row. Coins
// and gems are built twice, the second copy hidden on a raised layer, so that the bar can be shown
// in front of things that would cover the first.
void BuildCurrencyBars(MainPanelBuilder& ui) {
    const auto row = ui.Row("Currencies").Gap(22).Anchor(Side::Top, 0, -18);
    const auto slot = [&](const char* name) { return row.Box(name, 250, 76); };

    const auto energy = slot("Energy");
    ui->ChooseLevel_Bar_Energy = HudParts::CurrencyBar(energy, CurrencyID::Energy);
    ui->ChooseLevel_Bar_Energy->Object()->AddComponent<Component_Kivo_Button_Energy>();
    // A second energy bar, in a slot that starts hidden. Bar_Energy means this one, while the bar
    // that stands there at first is ChooseLevel_Bar_Energy.
    const auto chalices = slot("Obj_ChalicesEnergy").Hidden();
    ui->Obj_ChalicesEnergy = chalices;
    ui->Bar_Energy = HudParts::CurrencyBar(chalices, CurrencyID::Energy);
    ui->Bar_Energy->Object()->AddComponent<Component_Kivo_Button_Energy>();
    // The icon belongs to the bar, so this must follow the line that builds it.
    ui->Obj_ChaliceIcon = ui->Bar_Energy->m_iconSprite->Object();

    const auto coins = slot("Coins");
    ui->Obj_Bar_Coins = HudParts::LayerAt(coins, "Obj_Bar_Coins");
    ui->Bar_Coins = HudParts::CurrencyBar(ui->Obj_Bar_Coins, CurrencyID::Emblems);
    ui->Bar_Coins->Object()->AddComponent<Component_Kivo_Button_Coins>();
    ui->go_bar_Coins_Popuse = HudParts::LayerAt(coins, "Coins_Front", kRaisedLayerDepth).Hidden();
    // The front copy is reached through its holder, go_bar_Coins_Popuse, so the bar itself is not
    // kept. It gets the same button component as the first bar.
    HudParts::CurrencyBar(ui->go_bar_Coins_Popuse, CurrencyID::Emblems)
        ->Object()
        ->AddComponent<Component_Kivo_Button_Coins>();

    ui->Obj_Bar_Stone = HudParts::LayerAt(slot("Stone"), "Obj_Bar_Stone");
    ui->Bar_Stone = HudParts::CurrencyBar(ui->Obj_Bar_Stone, CurrencyID::Stone);
    ui->Bar_Stone->Object()->AddComponent<Component_Kivo_Button_Stones>();

    const auto gems = slot("Gems");
    ui->Obj_Bar_Premium = HudParts::LayerAt(gems, "Obj_Bar_Premium");
    // AddGemBar returns the plus button, so go_Premium_button is that button and not the bar.
    ui->go_Premium_button = AddGemBar(ui->Obj_Bar_Premium, ui->Bar_Premium);
    ui->go_bar_Premium_Popuse = HudParts::LayerAt(gems, "Gems_Front", kRaisedLayerDepth).Hidden();
    // AddGemBar needs somewhere to put the bar. For the front copy this handle is dropped at the
    // end of the function, and the objects stay in their holder.
    Ref<Component_CurrencyBar> frontGems;
    AddGemBar(ui->go_bar_Premium_Popuse, frontGems);
}

// Builds the profile button and the goals on the left. The star tally and the trophy hang from the
// goal container and move with it, while the to-win panel hangs from the left pin.
void BuildGoalColumn(MainPanelBuilder& ui, const UiNode& left) {
    const auto profile =
        left.Box("Profile", 132, 132).Anchor(Side::TopLeft, 24, -14).OnClick(&UIPanel_MainPanel::ClickProfileBtn);
    const auto frame = profile.Box("Bg");
    frame.Image("Plate", "Hud_Round", 132);
    frame.Image("profile", {}, 96).At(0, 3).Get<Image>()->round = true;
    ui->kivo_profile = profile;

    ui->GoalContainer = AddPart<UI_GoalContainer>(HudParts::LayerAt(left, "Goals"), "GoalContainer");
    // The node is made with the goal container as its component, which lets the tally below take
    // UI_GoalContainer::StarTallyTapped as its click handler.
    const UiNode goals =
        UiNode(ui->GoalContainer->Object(), ui->GoalContainer).Anchor(Side::Left, kGoalContainerInset, 0);

    const auto tally = goals.Box("StarTally", 132, 56)
                           .Background("Hud_Bar")
                           .At(-116, 330)
                           .OnClick(&UI_GoalContainer::StarTallyTapped)
                           .Hidden();
    ui->StarTally_Obj = tally;
    // The rays are made before the star and at the same x of -56, so that they lie behind it:
    // later siblings are drawn over earlier ones.
    ui->StarTally_RaysTransitioner = HudParts::Fading(HudParts::Rays(tally, "Rays", 200).At(-56, 0), 1.5f);
    tally.Image("Star", "Icon_Star", 76).At(-56, 3);
    ui->StarTally_Label = tally.Number("Count").FontSize(34).Size(76, 44).OneLine().At(18, 2);

    // Above the first goal with room for that goal's "!" badge, which stands over its top.
    const auto toWin = goals.Box("ToWinGoalStar", 112, 112).At(-125, 336).Hidden();
    const Ref<Component_ToWinStar> star = toWin.Add<Component_ToWinStar>();
    toWin.OnClick([star] { star->ClickToWinBtn(); });
    ui->ToWinGoalStar = toWin;
    ui->objectiveDisc = toWin.Image("Disc", "Hud_RoundGold", 112);
    toWin.Image("Trophy", "Icon_Trophy", 74).At(0, 3);
    ui->ToWinGoalStar_GlowRays = HudParts::Rays(toWin, "GlowRays", 240);
    // The to-win panel takes this same arrow as its m_starArrow at the end, so the arrow has to
    // exist by then.
    ui->ToWinGoalStarArrow = HudParts::Arrow(toWin, "Arrow", 60, 0, -90);
    ui->ToWinPanel = AddPart<Component_ToWinPanel>(left, "ToWinPanel");
    UiNode(ui->ToWinPanel->Object()).Anchor(Side::TopLeft, 104, -52).Scale(0.68f).Depth(-1).Hidden();
    ui->ToWinPanel->m_starArrow = ui->ToWinGoalStarArrow;
}

// The parts of this entry go into a UI_FindTreasure_Progress on its button and not into separate
// panel fields, so Keep is not used. RefreshFindTreasureProgress and the rank-change methods reach
// them all through findTreasure_Progress, which must therefore be filled before they run.
void BuildTreasureHuntEntry(MainPanelBuilder& ui, const UiNode& grid) {
    const Entry entry = AddObjectEntry(grid, "FindTreasure", &UIPanel_MainPanel::ClickFindTreasureBtn);
    const auto hunt = ui->findTreasure_Progress = entry.button.Add<UI_FindTreasure_Progress>();
    hunt->mainIcon = entry.icon;
    hunt->pip = entry.pip;
    // The entry's usual label carries the end text, which RefreshFindTreasureProgress shows for a
    // final task in place of the slider. The running count goes on the slider's own label.
    hunt->finalInfoLabel = entry.label.Term("Script/Event_end");
    hunt->slider = entry.button.ProgressBar("Progress", 130, 30).At(0, -54);
    hunt->progressLabel = hunt->slider->label;
    // ShowOrHideFindTreasureProgressBtn switches this off whenever it offers the entry.
    hunt->networkIcon = entry.button.Image("Network", "Icon_Cloud", 48).At(-44, 44);
    hunt->yellowArrow = HudParts::Arrow(entry.button, "Arrow", 0, 70);
    const auto tip = entry.button.Pill("RankTip").At(0, 110);
    // The green arrow is turned by 180 degrees to point up, while the other picture is used as
    // drawn. WriteRankChange leaves one of the two on.
    hunt->rankUpIcon = tip.Image("Up", "Arrow_Green", 40).Rotate(180);
    hunt->rankDownIcon = tip.Image("Down", "Arrow_Down", 40);
    hunt->rankLabel = tip.Number("Change");
    hunt->rankTip = HudParts::Fading(tip, 3);
}

// Fills the row at the bottom left and the parts around it. The order of the calls is the order in
// the row: tasks, seven-day tasks, treasure hunt, battle pass. The chests, the event progress and
// the info bar are not in the row, so laying it out again does not move them.
void BuildLeftBottom(MainPanelBuilder& ui, const UiNode& left) {
    // The gap is the wanted step less 124, so that entries 124 wide begin one kLeftGridStep apart;
    // a step of 140 would give a gap of 16. The pivot at the bottom left keeps the row's corner in
    // place while it grows to the right.
    const auto grid =
        left.Row("LeftBottomGrid").Gap(kLeftGridStep - 124).Pivot(Side::BottomLeft).Anchor(Side::BottomLeft, 24, 35);
    ui->grid_LeftBottomContainer = grid;

    const Entry daily = AddEntry(grid, "DailyTask", "Icon_Tasks", &UIPanel_MainPanel::OnBtnDailyTaskClicked);
    Keep(daily, ui->btn_DailyTaskContainer, nullptr, &ui->dailyTask_Pip);
    daily.label.Term("Hud/Tasks");
    ui->dailyTask_shine = HudParts::Rays(daily.button, "Shine", 220);

    const Entry week = AddEntry(grid, "SevenDayTask", "emoji:🌞",
                                Shows("Kivo/SevenDayTask/UIPanel_SevenDayTask", UIShowLayer::Normal));
    Keep(week, ui->activity_SevenDayTask, &ui->lbl_Activity_SevenDayTask, &ui->activityPip_SevenDayTask);
    ui->activityPipEffect_SevenDayTask = HudParts::Rays(week.button, "Shine", 220);
    BuildTreasureHuntEntry(ui, grid);

    const Entry pass = AddObjectEntry(grid, "BattlePass", [] { BattlePassSystem::Instance()->ClickBattlePassBtn(); });
    // The pass keeps the pip as its finish mark. Its icon is kept twice, here as a plain object
    // and in battlePassDrawnObjectIcon as the component that draws.
    Keep(pass, ui->battlePassContainer, &ui->lbl_battlePassProgress, &ui->battlePass_FinishContainer,
         &ui->Btn_BattlePassIcon);
    ui->battlePassDrawnObjectIcon = pass.icon;
    ui->battlePass_TaskIcon = pass.button.Image("Task", "Icon_Merge", 44).At(-44, -30);
    // The container is the task icon's own object, so switching the container switches the icon.
    ui->battlePass_TaskContainer = ui->battlePass_TaskIcon->Object();
    ui->battlePassAnim = BattlePassSystem::AddProgressAnimation(pass.button);
    // The chests stand 200 above the bottom, over the row that starts at 35, on a layer of their
    // own. Their entry gets no click handler here; its button goes to Build, which returns the
    // component that the panel keeps.
    ui->victoryChestsInventory = Component_Kivo_VictoryChestsEntryButton::Build(
        AddEntry(HudParts::LayerAt(left, "Chests"), "VictoryChests", "Icon_Chest", {})
            .button.Anchor(Side::BottomLeft, 24, 200));

    const Entry progress = AddObjectEntry(left, "EventProgress", &UIPanel_MainPanel::ClickEventPogressBtn);
    Keep(progress, ui->eventProgressBtn, &ui->eventProgressLabel);
    ui->eventProgress_drawnObjectIcon = progress.icon;
    // The entry's face while it names no next reward, so that it never stands as an empty plate.
    progress.button.Find("Icon").Image("Face", "emoji:🎁", 84).At(0, 4);
    // The whole entry gets its anchor inside this expression; only -48, -40 belongs to the
    // currency icon. The anchor of 30, 35 nearly meets the row's 24, 35, so the two claim the same
    // corner, and showing both would lay one over the other.
    ui->eventProgress_eventCurrencyIcon =
        GameUi::Icon(progress.button.Anchor(Side::BottomLeft, 30, 35), "Currency", 48).At(-48, -40);

    ui->ObjectInfoBar = AddPart<Component_ObjectInfoBar>(left, "ObjectInfoBar");
    // The widget gives up its anchor, so that the position set next holds and is not worked out
    // from the anchor again.
    ui->ObjectInfoBar->GetComponent<Widget>()->anchor.reset();
    UiNode(ui->ObjectInfoBar->Object()).At(0, 0);
}

// Builds a scroll lock button with one picture for each state, the free one showing at first. The
// click has no handler of its own here. BuildRightBottom makes two such buttons, the second for
// events.
Ref<Component_Kivo_Button_ScrollLock> AddScrollLock(const UiNode& corner, const char* name, Vec2 place) {
    const auto button = corner.Box(name, 92, 92).At(place.x, place.y).OnClick({});
    const auto lock = button.Add<Component_Kivo_Button_ScrollLock>();
    const auto face = button.Box("Face");
    lock->Obj_LockBright = face.Image("Locked", "Hud_Locked", 92).Hidden();
    lock->Obj_LockDark = face.Image("Free", "Hud_Unlocked", 92);
    // The shake sits on the face and not on the button, so the touch area stays still while the
    // picture jitters.
    lock->shakeAnimComponent = face.Add<Component_UI_ShakeAnim>();
    lock->shakeAnimComponent->m_jitterAmount = {8, 4};
    lock->shakeAnimComponent->m_jitterDelayRange = {0.1, 0.3};
    // The shake is set up but left off, so the button rests until something turns it on.
    lock->shakeAnimComponent->DisableAnim(true);
    return lock;
}

// Puts an arrow 70 above the button and hands it to a BouncingArrow. The type tells these arrows
// apart, so each button that gets one here passes its own.
void AddHelpArrow(const UiNode& button, HelpArrowTypeID type) {
    const auto arrow = button.Add<BouncingArrow>();
    arrow->ArrowType = type;
    arrow->ArrowObj = HudParts::Arrow(button, "HelpArrow", 0, 70);
}

// Builds the tiles of the lower right corner. The corner is a box of 1 by 1 and so serves as a
// point: places count from it, with negative x to the left and positive y up.
void BuildRightBottom(MainPanelBuilder& ui, const UiNode& right) {
    const auto corner = right.Box("RightBottom", 1, 1).Anchor(Side::BottomRight, -10, 8);
    // One component answers the shop, book and sort tiles. Their handlers capture it, so it is
    // added before them.
    const auto handlers = corner.Add<Component_UIButtonEventHandler>();

    const auto levels = HudParts::Tile(corner, "ChooseLevel", "Icon_Map", "Hud/Levels", 152,
                                       &UIPanel_MainPanel::Event_WorldMapButtonClicked);
    ui->btn_Home_ChooseLevel = levels;
    ui->WorldBtn_Arrow_Orange_Bouncing = HudParts::Arrow(levels, "Arrow", 0, 80);
    // A second arrow at the same spot as the one above, but wrapped to fade. The two have separate
    // fields, so each can be shown without the other.
    ui->Headline_DragonsAsleep_WorldMapArrowReminder =
        HudParts::Fading(HudParts::Arrow(levels, "AsleepReminder", 0, 80));
    // This exit takes its place from defaultLocalPos_LevelExit, while the event exit has a fixed
    // one. Both call the same handler, but only this one gets a help arrow.
    const auto exit =
        HudParts::Tile(corner, "LevelExit", "Icon_Camp", "Hud/Exit", 152, &UIPanel_MainPanel::Event_ExitBtn)
            .At(defaultLocalPos_LevelExit.x, defaultLocalPos_LevelExit.y);
    ui->btn_Level_Exit = exit;
    AddHelpArrow(exit, HelpArrowTypeID::ExitLevel);
    // At x -406 this stands 160 from the shop at -246. With tiles of 152 that leaves 8 between
    // them, so neither can grow or move closer without touching the other.
    ui->btn_EventLevel_Exit =
        HudParts::Tile(corner, "EventExit", "Icon_Camp", "Hud/Exit", 152, &UIPanel_MainPanel::Event_ExitBtn)
            .At(-406, 82);

    const auto shop = HudParts::Tile(corner, "UberShopButton", "Icon_Shop", "Hud/Shop", 152, [handlers] {
                          handlers->UberShop_Buton_Pressed();
                      }).At(-246, 82);
    ui->UberShopButton = shop.Add<Component_Kivo_ShopButton>();
    // Kept over the shop's own corner, clear of the levels button beside it.
    const auto shopPip = shop.Badge("Pip").Anchor(Side::TopRight, 2, 8).Hidden();
    // One badge fills both fields, the mark to switch on and the count to write. The book, the
    // sort tile and the friends button are wired the same way.
    ui->UberShopButton->Button_Pip = shopPip;
    ui->UberShopButton->Button_PipCount = shopPip;
    // Both spend banners stand at -100, 130 over the shop, so showing the two together would lay
    // one on the other.
    ui->Obj_BuildButtonSpendBannerTransitioner =
        HudParts::Fading(HudParts::Banner(shop, "SpendStone", "Hud/SpendStone", 28).At(-100, 130), 4);
    ui->Obj_EggButtonSpendBannerTransitioner =
        HudParts::Fading(HudParts::Banner(shop, "SpendCoins", "Hud/SpendCoins", 28).At(-100, 130), 4);

    const auto book = HudParts::Tile(corner, "DragonBook", "Icon_Book", "Hud/Book", 124,
                                     [handlers] { handlers->DragonBookButton_Pressed(); });
    const auto bookPip = book.Badge("Pip").Hidden();
    ui->Obj_DragonBookButton = book;
    ui->DragonBook_Pip = bookPip;
    ui->Label_DragonBook_PipCount = bookPip;
    // An empty box: it draws nothing and just gives a position on the book tile.
    ui->dragonBookFlyTran = book.Box("FlyTarget");
    AddHelpArrow(book, HelpArrowTypeID::DragonBook);

    const auto sort = HudParts::Tile(corner, "AutoSort", "Icon_Sort", "Hud/Sort", 124,
                                     [handlers] { handlers->AutoSortButton_Pressed(); })
                          .At(-526, 67.5f)
                          .Hidden();
    const auto sortPip = sort.Badge("Pip").Hidden();
    ui->Obj_AutoSortButton = sort;
    ui->AutoSortPip = sortPip;
    ui->Label_AutoSortPipCount = sortPip;

    ui->ScrollLockButton = AddScrollLock(corner, "ScrollLock", {-58, 220});
    ui->ScrollLockButtonInEvent = AddScrollLock(corner, "ScrollLockAway", {-250, 60});
    AddHelpArrow(ui->ScrollLockButton->Object(), HelpArrowTypeID::ScrollLock);
    // The entry is made without a handler, and HUD_Button_Discovery is added to its button below.
    // The shine is switched on explicitly, so it shows whenever the entry does.
    const Entry discovery = AddEntry(corner, "Discovery", "Icon_Discovery", {});
    discovery.label.Term("Hud/New");
    HudParts::Rays(discovery.button, "Shine", 200).Object()->SetActive(true);
    ui->DiscoveryHudButton = discovery.button.At(-74, 345).Add<HUD_Button_Discovery>();

    const Entry ad = AddObjectEntry(corner, "AdButton", {});
    ad.label.Term("Hud/Free");
    // The place comes from a shared constant that the daily gems below use too, so the ad and the
    // gems must not be shown at the same time.
    const auto eggForAd = ad.button.At(MainPanelPlaces::kCornerSpotInTheCamp.x, MainPanelPlaces::kCornerSpotInTheCamp.y)
                              .Add<HUD_Button_Ad>();
    eggForAd->m_drawnButtonIcon = ad.icon;
    eggForAd->PossibleRewardPrefabs = {"Mystery_Egg_1", "Mystery_Egg_2", "Mystery_Egg_3"};

    // The daily gems share the ad's spot.
    const Entry dailyGems = AddEntry(corner, "DailyGems", "Icon_Gem", &Component_Kivo_DailyPassHudButton::Pressed);
    dailyGems.label.Term("Hud/DailyGems");
    dailyGems.button.At(MainPanelPlaces::kCornerSpotInTheCamp.x, MainPanelPlaces::kCornerSpotInTheCamp.y)
        .Add<Component_Kivo_DailyPassHudButton>();
}

// Stacks buttons down the top right edge, 8 apart; the order of the calls is the order down the
// column.
void BuildSettingGroup(MainPanelBuilder& ui, const UiNode& right) {
    const auto group = right.Column("SettingGroup").Gap(8).Anchor(Side::TopRight, -22, -12);
    ui->settingGroup = group;
    const auto settings = group.Box("Settings", 104, 104).OnClick(&UIPanel_MainPanel::ClickSettingBtn);
    settings.Image("Plate", "Hud_Round", 104);
    settings.Image("Icon", "Icon_Settings", 70).At(0, 3);
    ui->settingBtn = settings;
    ui->settingPip = settings.Badge("Pip").Hidden();

    const Entry friends = AddEntry(group, "Friends", "emoji:👥", &UIPanel_MainPanel::ClickFriendsBtn);
    Keep(friends, ui->friendBtn, nullptr, &ui->friendBtnPip);
    ui->friendBtnPipLabel = friends.pip;
    // The arrow points at the button from its left side, hence the offset of -66 and the turn by
    // 90.
    ui->friendBtnArrow = HudParts::Arrow(friends.button, "Arrow", -66, 0, 90);
    const Entry league = AddEntry(group, "League", "emoji:🛡", &UIPanel_MainPanel::OnBtnLeagueClicked);
    Keep(league, ui->btn_League, nullptr, &ui->pip_League);
    // Starts hidden, and ShowOrHideLeagueBtn switches it off again at each call.
    ui->league_lock = league.button.Image("Lock", "Icon_Lock", 48).At(36, -36).Hidden();
    Keep(AddEntry(group, "CollectCard", "CollectCard_Icon", &UIPanel_MainPanel::ClickCollectCardBtn),
         ui->collectCardBtn, nullptr, &ui->collectCardBtnPip);
}

// Adds the entries of the passes, cycle gifts and payment events to the right grid. Each entry's
// parts go to the panel's fields through Keep in the order button, label, pip, icon, so a field in
// the wrong place would receive another part without any error if the types match.
void BuildPassEntries(MainPanelBuilder& ui, const UiNode& grid) {
    using enum UIShowLayer;
    UIPanel_MainPanel& p = *ui.Panel();
    // A lambda is used because ClickLogInReward takes an argument, which a bare member pointer
    // could not supply. It captures the panel by reference; the button belongs to that panel, so
    // the two live together.
    const Entry login = AddEntry(grid, "LogInReward", "emoji:🗓", [&p] { p.ClickLogInReward(true); });
    Keep(login, p.logInReward, nullptr, &p.logInRewardPip);
    p.logInReward_Network = login.button.Image("Network", "Icon_Cloud", 48).At(-44, 44).Hidden();
    // The last field receives the icon alone, so a shake moves the picture and not the whole entry
    // with its label. The cycle gifts do the same.
    Keep(AddEntry(grid, "NewPass", "emoji:🎫", Shows("Kivo/NewPassPanel", Popup)), p.NewPassIcon, &p.NewPassSecondsLeft,
         &p.NewPassIconPip, &p.NewPassShakeTran);
    Keep(AddEntry(grid, "LevelPass", "Icon_Map", Shows("Kivo/UIPanel_LevelPass", Popup)), p.levelPassBtn, nullptr,
         &p.LevelPassIconPip);
    Keep(AddEntry(grid, "PowerPass", "Icon_Power", Shows("Kivo/UIPanel_TumlinPowerPass", Popup)), p.tumlinPowerPassBtn,
         nullptr, &p.TumlinPowerPassIconPip);
    Keep(AddEntry(grid, "MonthCard", "Icon_Gem",
                  [] { UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CollectedGems>(true)); }),
         p.monthCardBtn, nullptr, &p.monthCardPip);
    // The numbers are shifted: Cycle2 fills the fields without a number, and Cycle3 those that end
    // in _2.
    Keep(AddEntry(grid, "CycleGift", "Icon_Gift", OpensCycleGift(CycleEventType::Cycle2)), p.activity_CycleGift,
         &p.lbl_Activity_CycleGift, &p.activityPip_CycleGift, &p.cycleGiftShakeTran);
    Keep(AddEntry(grid, "CycleGift2", "Icon_CycleGift3", OpensCycleGift(CycleEventType::Cycle3)),
         p.activity_CycleGift_2, &p.lbl_Activity_CycleGift_2, &p.activityPip_CycleGift_2, &p.cycleGiftShakeTran_2);
    Keep(AddEntry(grid, "CycleGiftSpecial", "Icon_CycleGiftSpecial", Shows("Kivo/UIPanel_CycleGift_Special", Popup)),
         p.activity_CycleGift_Special, &p.lbl_Activity_CycleGift_Special, &p.activityPip_CycleGift_Special,
         &p.cycleGiftShakeTran_Special);
    Keep(AddEntry(grid, "MysteryBox", "emoji:🎰", Shows("Kivo/MysteryBox/UIPanel_MysteryBox", Normal)),
         p.activity_MysteryBox, &p.lbl_Activity_MysteryBox, &p.activityPip_MysteryBox);
    Keep(AddEntry(grid, "CumulativeByDay", "emoji:🛒", Shows("Kivo/CumulativePayment/UIPanel_CumulativeByDay", Normal)),
         p.activity_CumulativeByDay, &p.lbl_Activity_CumulativeByDay, &p.activityPip_CumulativeByDay);
    Keep(AddEntry(grid, "CumulativePayment", "emoji:🏅",
                  Shows("Kivo/CumulativePayment/UIPanel_CumulativePayment", Normal)),
         p.activity_CumulativePayment, &p.lbl_Activity_CumulativePayment, &p.activityPip_CumulativePayment);
    Keep(AddEntry(grid, "ComeBack", "emoji:💌", &UIPanel_MainPanel::ClickComeBackBtn), p.btn_ComeBack);
    // PackageID is read at the click, so a promotion chosen after the HUD was built is still the
    // one that opens.
    const Entry promotion = AddEntry(grid, "CrossPromotion", "emoji:🎮", [] {
        UIManager::Instance()->AddToWaitShowList(
            MakeShared<UIPanelData_CrossPromotion>(Activity_CrossPromotion::Instance()->PackageID, Popup));
    });
    Keep(promotion, p.CrossPromotionIcon, &p.CrossPromotionSecondsLeft);
    p.CrossPromotionUISprite = promotion.icon;
}

// Adds the entries of packs and gifts to the same grid, after the passes, and ends with the level
// shop's slots.
void BuildPackEntries(MainPanelBuilder& ui, const UiNode& grid) {
    using enum UIShowLayer;
    UIPanel_MainPanel& p = *ui.Panel();
    Keep(AddEntry(grid, "SuperThreeDay", "emoji:💝", &UIPanel_MainPanel::OnBtnSuperThreeDayPackClicked),
         p.superThreeDayIcon, &p.superThreeDaySecondsLeft, &p.superThreeDay_pip);
    // An entry made with an empty handler does nothing at a click until it is given one; this
    // holds for the sales gift and the level shop's slots too.
    Keep(AddEntry(grid, "OfferEventPack", "Icon_Gift", {}), p.offerEventPackIcon, &p.offerEventPackSecondsLeft);
    // The gift pack's time label is the one kept as newYearPackIconSecondsLeft.
    Keep(AddEntry(grid, "GiftPack", "Icon_Gift", [] { GiftPackManager::Instance()->OpenPanel(); }), p.giftPackIcon,
         &p.newYearPackIconSecondsLeft);
    Keep(AddEntry(grid, "ReturnedPack", "emoji:🧳",
                  [] { EventReturnedPlayerManager::Instance()->ShowEventPanelPackages(); }),
         p.returnedPackIcon, &p.returnedPackIconSecondsLeft);
    Keep(AddEntry(grid, "SalesPacks", "emoji:🏷", &UIPanel_MainPanel::ClickSalesPackIntegration),
         p.btn_SalesPackIntegration, nullptr, &p.SalesPackPip);
    Keep(AddEntry(grid, "SalesGift", "emoji:🛍", {}), p.salesGiftBtnPrefab);
    Keep(AddEntry(grid, "NewbieStepPack", "emoji:🌱", Shows("Kivo/NewbieStepPack/UIPanel_NewbieStepPack_Type2", Popup)),
         p.newbieStepPackBtn, &p.lbl_NewbieStepPack);
    Keep(AddEntry(grid, "RemotePushPack", "emoji:📦", Shows("Kivo/RemotePushPack/UIPanel_RemotePushPack", Normal)),
         p.remotePushPackBtn);
    Keep(AddEntry(grid, "NewComerGift", "Icon_Gift", [] { NewComerGiftManager::Instance()->OpenGift(false); }),
         p.newComerGiftBtn);
    Keep(AddEntry(grid, "ThreeForTwo", "Icon_Gift", [] { ThreeForTwoGiftManager::Instance()->OpenGift(false); }),
         p.threeForTwoGiftBtn, &p.t_threeForTwoGiftTime);
    Keep(AddEntry(grid, "ThreeInOne", "Icon_Gift", [] { ThreeInOneGiftManager::Instance()->OpenGift(false); }),
         p.threeInOneGiftBtn, &p.t_threeInOneGiftTime);
    Keep(AddEntry(grid, "PiggyGift", "emoji:🐷", Shows("Kivo/UIPanel_PiggyGift", Popup)), p.piggyGiftBtn,
         &p.t_piggyGiftTime);
    Keep(AddEntry(grid, "SevenDayPack", "Icon_Gift", [] { SevenDayTaskManager::Instance()->ShowPackagePanel(); }),
         p.activity_SevenDayPack, &p.lbl_Activity_SevenDayPack);
    const Entry match =
        AddObjectEntry(grid, "MatchPack", [] { TumlinsBookGiftPackSystem::Instance()->OpenCurPackPanel(); });
    Keep(match, p.matchPackBtn, &p.matchPackLeftTime);
    p.matchPackDrawnObject = match.icon;

    // One entry with two faces: the ad picture, which is the entry's own icon, and a box with the
    // gift pictures. The two gift pictures share one spot, so just one of them should be on at a
    // time. The countdown writes on the entry's label.
    const Entry segment = AddEntry(grid, "UserLayer", "Icon_Ad", &UIPanel_MainPanel::Event_UserLayerContainer);
    Keep(segment, p.userLayerIconContainer, nullptr, nullptr, &p.userLayerIcon_AD);
    const auto pack = segment.button.Box("GiftPack");
    p.userLayerIcon_GiftPack = pack;
    p.userLayerIcon_GiftPack_Normal = pack.Image("Normal", "Icon_Gift", 84);
    p.userLayerIcon_GiftPack_AutoChooseShop = pack.Image("AutoChooseShop", "Icon_Shop", 84);
    p.userLayerIcon_GiftPack_CountDownLabel = segment.label;

    // Slot i is found at index i of each of the five lists, so each pass must add to all of them.
    // The entries are named LevelShop0 to LevelShop4.
    for (int slot = 0; slot < kLevelShopSlots; ++slot) {
        const Entry chest = AddObjectEntry(grid, "LevelShop" + ToText(slot), {});
        const auto price = chest.button.Box("Price", 124, 42).Background("Hud_Bar").At(0, -52);
        // The whole entry is both the item and its buy button, so the same object goes into two
        // lists.
        p.topRightUberShop_Items.push_back(chest.button);
        p.topRightUberShop_itemsIcon.push_back(chest.icon);
        p.topRightUberShop_Btn_Buy.push_back(chest.button);
        p.topRightUberShop_CurrencyIcon.push_back(GameUi::Icon(price, "Currency", 42).At(-42, 1));
        p.topRightUberShop_lbl_Buy.push_back(price.Number("Cost").FontSize(27).Size(74, 34).OneLine().At(16, 1));
    }
}

// Adds the event entries to the right grid. Their clicks go to the handlers in
// UIPanel_MainPanel_Events.cpp, whose show methods also switch these entries on and off and draw
// their icons.
void BuildEventEntries(MainPanelBuilder& ui, const UiNode& grid) {
    UIPanel_MainPanel& p = *ui.Panel();
    // Makes an entry whose picture is drawn by object name and stores the drawing component in
    // icon. Keep cannot store it, since its fields take plain objects, so the entry is returned
    // and passed on to Keep for the rest.
    const auto objectEntry = [&](const char* name, UiHandler<> click, Ref<Component_Kivo_DrawnObjectIcon>& icon) {
        const Entry entry = AddObjectEntry(grid, name, click);
        icon = entry.icon;
        return entry;
    };
    // Turns the entry's own label into a hidden free tag, so an entry that uses this has no label
    // left for a countdown. That is why Keep gets nullptr for the bubble's label.
    const auto freeTag = [](const Entry& entry) { return entry.label.Term("Hud/Free").Hidden(); };

    const Entry event = objectEntry("Event", &UIPanel_MainPanel::ClickEventBtn, p.eventBtn_drawnObjectIcon);
    Keep(event, p.eventBtn, &p.eventBtn_CountDownLabel);
    p.eventNetworkIcon = event.button.Image("Network", "Icon_Cloud", 48).At(-44, 44).Hidden();
    Keep(objectEntry("EventPack", &UIPanel_MainPanel::ClickEventShopPack, p.eventShopPack_icon), p.event_ShopPack,
         &p.eventShopPack_countDownLabel);
    Keep(objectEntry("EventPack2", &UIPanel_MainPanel::ClickEventShopPack2, p.eventShopPack2_Icon), p.event_ShopPack2,
         &p.eventShopPack2_CountDownLabel);
    Keep(objectEntry("EventPack4", &UIPanel_MainPanel::ClickEventShopPack4, p.eventShopPack4_Icon), p.event_ShopPack4,
         &p.eventShopPack4_CountDownLabel);
    const Entry bubble = objectEntry("ColorBubble", &UIPanel_MainPanel::ClickEventColorBubble, p.eventGachaPack_icon);
    Keep(bubble, p.event_ColorBubble, nullptr, &p.eventGachaPack_PipIcon);
    p.eventGachaPack_FreeIcon = freeTag(bubble);

    const Entry score = AddEntry(grid, "ScoreActivity", "Icon_Points", &UIPanel_MainPanel::ClickScoreActivity);
    Keep(score, p.btn_scoreActivity, &p.label_scoreActivity_countDown, &p.scoreActivity_PipIcon);
    // This entry needs its label for the countdown, so the free tag is a text of its own.
    // RefreshEventScoreActivityPip switches it.
    p.scoreActivity_FreeIcon = score.button.Number("Free").Term("Hud/Free").FontSize(24).At(0, 54).Hidden();
    Keep(AddEntry(grid, "Competition", "emoji:⚔", &UIPanel_MainPanel::OnBtnEventCompetitonClicked),
         p.activity_CompetitionIcon, &p.lbl_Activity_Competition);
    Keep(AddEntry(grid, "CompetitionShop", "Icon_Shop", &UIPanel_MainPanel::OnBtnEventCompetitionShopClicked),
         p.activity_CompetitionShopIcon);

    const Entry rank = AddEntry(grid, "EventRank", "Icon_Trophy", &UIPanel_MainPanel::OnBtnClickMoonRankIcon);
    // activityMoonRankIcon_Container is the icon alone, so the punch in
    // SetEventRank_Points_InEvent scales the picture, while the rank number, a child of the
    // button, keeps its size.
    Keep(rank, p.activity_MoonRankIcon, &p.lbl_Rank_CountDown, nullptr, &p.activityMoonRankIcon_Container);
    p.lbl_Rank_rankPoint = rank.button.Number("Rank").At(0, 14);
    // Stands to the left of the entry, hidden until ShowRankChangeContainer writes a change, shows
    // it and fades it out again.
    const auto change = rank.button.Pill("RankChange").At(-130, 0).Hidden();
    p.changeLabelContainer = change;
    p.rankChangeIcon_Up = change.Image("Up", "Arrow_Green", 40).Rotate(180);
    p.rankChangeIcon_Down = change.Image("Down", "Arrow_Down", 40);
    p.lbl_ChangeLabel = change.Number("Change");
    // The counterpart for the camp: it opens the ranking of the reward event, where the entry
    // above opens that of the current one.
    const Entry result =
        AddEntry(grid, "EventResult", "Icon_Trophy", &UIPanel_MainPanel::OnBtnClickMoonRankIcon_InHome);
    Keep(result, p.activity_MoonRankIcon_InHome, &p.lbl_Rank_CountDown_InHome);
    p.lbl_Rank_RankPoint_InHome = result.button.Number("Rank").At(0, 14);
}

// Adds the seasonal entries to a row of their own at the lower right, in the order of the calls.
void BuildSeasonalEntries(MainPanelBuilder& ui, const UiNode& row) {
    UIPanel_MainPanel& p = *ui.Panel();
    const Entry party =
        AddEntry(row, "ChristmasParty", "emoji:🎄", Shows("Kivo/UIPanel_ChristmasParty", UIShowLayer::Popup));
    Keep(party, p.ChristmasPartyContainer, &p.ChristmasPartySecondsLeft, &p.ChristmasPartyPip);
    // Container and button are the same object, as for the wonderland and VorivTwo entries, so
    // switching either field switches the whole entry.
    p.ChristmasPartyBtn = party.button;
    p.ChristmasPartySprite = party.icon;
    p.ChristmasPartyBtnSprites = party.button.Image("Hearts", "emoji:💕", 48).At(-44, 44).Hidden();
    Keep(AddEntry(row, "Wonderland", "emoji:🏰", Shows("Kivo/UIPanel_WonderLand", UIShowLayer::Popup)),
         p.WonderlandContainer, &p.wonderlandSecondsLeft);
    p.WonderlandBtn = p.WonderlandContainer;
    Keep(AddEntry(row, "LeagueEvent", "Salon_WishingWell", &UIPanel_MainPanel::ClickBtnLeagueEvent),
         p.LeagueEventContainer, &p.leagueEventSecondsLeft);
    Keep(AddEntry(row, "VorivTwo", "Icon_Merge", &UIPanel_MainPanel::EnterMiniGame), p.VorivTwoContainer,
         &p.lbl_VorivTwo);
    // The task pass's puzzle is an event of its own weeks, and the right grid is full in a camp with many offers.
    Keep(AddEntry(row, "Puzzle", GameUi::kPuzzlePicture, Shows("Kivo/PuzzlePanel", UIShowLayer::Popup)), p.PuzzleIcon,
         &p.PuzzleSecondsLeft, &p.PuzzleIconPip, &p.PuzzleShakeTran);
    p.VorivTwoBtn = p.VorivTwoContainer;
}

// The notes that come and go under the currency bars.
void BuildStatusColumn(MainPanelBuilder& ui) {
    UIPanel_MainPanel& p = *ui.Panel();
    // The currency row starts 18 below the top and is 76 high, so it ends at 94. Starting at 116
    // leaves 22 free; a taller bar needs a lower column.
    const auto column = ui.Column("Status").Gap(10).Anchor(Side::Top, 0, -116);
    p.LevelTimer = AddPart<Component_Kivo_LevelTimer>(column, "LevelTimer");
    p.LevelTimer->Object()->SetActive(false);

    const auto boosts = column.Row("Boosts");
    // Makes one boost: a picture and a time bar that starts full and whose own label is the
    // countdown. The row starts hidden, and its parts go out through the references, so the three
    // boosts differ only in picture and fields.
    const auto boost = [&](const char* name, const char* picture, Ref<SceneObject>& container, Ref<Slider>& slider,
                           Ref<Label>& countdown) {
        const auto row = boosts.Row(name).Gap(4).Hidden();
        row.Image("Icon", picture, 52);
        container = row;
        slider = row.ProgressBar("TimeLeft", 170, 38);
        slider->SetValue(1);
        countdown = slider->label;
    };
    boost("InfiniteEnergy", "Icon_Energy", p.tumlinInfinityEnergyContainer, p.tumlinInfinityEnergySlider,
          p.tumlinInfinityCountDown);
    boost("FreeSorting", "Icon_Sort", p.limitOrganizeContainer, p.limitOrganizeSlider, p.limitOrganizeCountDown);
    boost("FreeMerging", "Icon_Merge", p.limitVorivContainer, p.limitVorivSlider, p.limitVorivCountDown);

    // The cancel button sits inside the pill, so it can be tapped only while
    // ShowOrHideSearchMatchContainer has the search showing.
    const auto search = column.Pill("SearchMatch").Hidden();
    p.searchMatchContainer = search;
    p.lbl_SearMatchCountDown = search.Number("Time");
    search.IconButton("Cancel", "Icon_Cross", &UIPanel_MainPanel::OnBtnCompetitionCancelmatchClicked, 56);

    // ShowActivityCompetitionMatchProgress fills these parts and then shows the transition that
    // wraps them, so a part added here also needs its value set there.
    const auto match = column.Pill("MatchProgress");
    p.competitionMatchDrawnObject = GameUi::Icon(match, "Object", 64);
    p.competitionMatchSlider = match.ProgressBar("Progress", 220, 38);
    p.competitionMatchLabel = p.competitionMatchSlider->label;
    p.competitionMatchFinishMask = match.Image("Finished", "Icon_Lock", 44);
    p.competitionMatchFinishCheckIcon = match.Image("Check", "Icon_Check", 44);
    p.competitionMatchUITransition = HudParts::Fading(match, 3);

    // Built like the hunt's rank tip and filled by the same WriteRankChange, so both tips need an
    // up arrow, a down arrow and a number.
    const auto rank = column.Pill("MatchRank");
    p.matchRankUpIcon = rank.Image("Up", "Arrow_Green", 40).Rotate(180);
    p.matchRankDownIcon = rank.Image("Down", "Arrow_Down", 40);
    p.matchRankLabel = rank.Number("Change");
    p.matchRankUITransition = HudParts::Fading(rank, 3);

    // ShowActivityPKLevelProgress writes the text before it shows the banner.
    const auto level = HudParts::Banner(column, "VersusLevel", "", 34);
    p.pkLevel_Lbl_LevelIndex = level;
    p.pkLevel_ProgressUITransition = HudParts::Fading(level, 3);
}

// Builds the parts that lie over the middle or the whole of the screen. They hang from the panel
// and not from the side pins, so moving the pins leaves them in place.
void BuildOverlays(MainPanelBuilder& ui) {
    ui->icon_TimedShop = AddPart<Icon_TimedShop>(ui.Layer("TimedShop"), "TimedShopStrip");
    UiNode(ui->icon_TimedShop->Object()).Anchor(Side::Bottom, 0, 12).Hidden();
    // The name of the area entered, on a ribbon through which nothing shows: low, where it covers no sign of the fog,
    // which stand clear of the bars above, and out of the way of the HUD's entries (PlaceHeadline).
    const auto headline = ui.Row("Headline")
                              .Background("Theme_Ribbon")
                              .Height(112)
                              .Padding(96, 11)
                              .At(kHeadlinePlace.x, kHeadlinePlace.y);
    // The ribbon grows with its text, so the text is held to 820. With a padding of 96 at either
    // side the ribbon is then at most 1012 wide.
    headline.Number("Text").FontSize(52).MaxSize(820).Outline(Color::Hex(0x8C2A1E));
    ui->HeadlineGeneric_Label = headline;
    ui->HeadlineGeneric_Transitioner = HudParts::Fading(headline, 2.5f);
    ui->Headline_DragonsAsleep_Transitioner =
        HudParts::Fading(HudParts::Banner(ui, "AllAsleep", "Hud/AllAsleep", 34).At(0, 345));
    // Defeat and time up share the place 0, 120, so they are to be shown one at a time.
    ui->Headline_Defeat = HudParts::Banner(ui, "Defeat", "Hud/Defeat", 72).At(0, 120).Hidden();
    ui->TimeUpBanner = HudParts::Banner(ui, "TimeUp", "Hud/TimeUp", 84).At(0, 120).Hidden();

    // An alpha of 0 makes the edge invisible without switching it off, so Component_FadeInOut can
    // work on it. Stretching lets the one picture cover the screen at any size.
    const auto lockWarning = ui.Image("LockedEdge", "Hud_Vignette").Fill().Alpha(0);
    lockWarning.Get<Image>()->stretch = true;
    ui->fadeInOutComponent = lockWarning.Add<Component_FadeInOut>();
    ui->dragonTweenRoot = ui.Box("DragonTweenRoot");
    // The panel keeps the mask's object and not its component. It is switched off at once, so the
    // mask covers nothing until it is needed.
    ui->GuideYinyingTF = AddPart<Component_MainUIMask>(ui, "GuideMask")->Object();
    ui->GuideYinyingTF->SetActive(false);
    // The empty handler makes the layer take touches and leaves the answer to AutoMergeBlocker.
    // Hidden at first, it holds back no input until it is switched on for an automatic merge.
    ui->BlockObj = ui.Layer("BlockObj").OnClick({}, false).Hidden().Add<AutoMergeBlocker>()->Object();
    ui->BlockObj_Icon_Anim = ui.Layer("BlockObj_Icon_Anim").BlockPointer().Hidden();
    ui->MainfaceEffectPoint = HudParts::LayerAt(ui, "Effects", 550).Box("MainfaceEffectPoint");
}

} // namespace

// Builds the HUD from its parts. The side pins come first because the left and right parts hang
// from them. Order matters further down too: later siblings are drawn over earlier ones, and the
// last steps use the shop button and the currency row, which must exist by then.
void UIPanel_MainPanel::Build(PanelBuilder<UIPanel_MainPanel>& ui) {
    const auto left = ui.Layer("LeftPin");
    const auto right = ui.Layer("RightPin");
    ui->leftPin = left;
    ui->rightPin = right;
    BuildLeftBottom(ui, left);
    BuildGoalColumn(ui, left);
    BuildRightBottom(ui, right);
    BuildSettingGroup(ui, right);

    // A point of 1 by 1 and not an area, so it lays nothing out by itself. The next three calls
    // add their entries in the order events, passes, packs.
    const auto grid = right.Box("RightTopGrid", 1, 1).Anchor(Side::TopRight, -84, -200);
    ui->rightTopContainerGrid = grid;
    BuildEventEntries(ui, grid);
    BuildPassEntries(ui, grid);
    BuildPackEntries(ui, grid);
    const auto seasonal = right.Row("RightActiveGrid").Anchor(Side::BottomRight, -280, 190);
    ui->rightActiveContainerGrid = seasonal;
    BuildSeasonalEntries(ui, seasonal);
    // The banners that point at the shop rise over the seasonal row, so the corner that holds them is drawn after it.
    ui->UberShopButton->Object()->Parent()->SetAsLastSibling();

    BuildCurrencyBars(ui);
    BuildStatusColumn(ui);
    BuildOverlays(ui);

    // The icon mover gets the HUD in three groups: top, left and right. The status column and the
    // overlays are in none of them.
    const auto icons = ui.Add<Component_MainIconMove>();
    // The row is looked up by name, so this must match the name given in BuildCurrencyBars and
    // come after that call.
    icons->TopButtons = {ui->Object()->Find("Currencies")};
    icons->LeftButtons = {left};
    icons->RightButtons = {right};
}
