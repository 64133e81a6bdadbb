/*
 * Plays a tower run floor by floor as a chain of delayed callbacks over state kept in the panel.
 * The show path ends in FirstAnimation, which leads to SetShow and FloorReady; a chest click then
 * goes through Reveal, ClickSecond, BankStep and ShowOthers, and TryHide leads through SetHide and
 * Animation back to SetShow for the next floor. The run itself lives in WonderLandManager, while
 * the panel keeps the pick in hand (selectIndex, SelectName, SelectNum) and flags such as
 * isMoving, which blocks most input while a step plays. nowLevel trails the manager's floor until
 * SetShow catches it up. The delays are tied to clip lengths and to each other, so changing one
 * usually means changing its partners.
 */
#include "game/events/maps/panels/UIPanel_WonderLand_Playing.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/maps/panels/WonderLandSlots.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UIPanel_WonderLand_Playing", UIPanel_WonderLand_Playing);

namespace {

// Where the three columns wait between floors. The layout is 1920 by 1080 about its centre, so 800
// up and 1500 to the side lie beyond the edges at 540 and 960. SetShow starts its slides here and
// SlideSlotsOut ends here.
constexpr float kLevelOutY = 800;
constexpr float kProgressOutX = -1500;
constexpr float kRewardOutX = 1500;
constexpr int kRewardColumns = 3;
// The leave dialog's finds: five in a row, in a view as tall as two rows and a half at most, which then scrolls.
constexpr int kEndRewardColumns = 5;
constexpr float kEndRewardsMostHeight = 280;

Ref<WonderLandManager> Run() {
    return WonderLandManager::Instance();
}

// Fills the "{0}" of a localized term with a value that is already text.
std::string RunText(const std::string& term, const std::string& value) {
    return Text::Replace(ScriptLocalization::Get(term), "{0}", value);
}

// The motions of the crawl tower's animated pictures.
void AddChestClips(ClipAnimator& animator) {
    using enum Clip::Property;
    // The first and last keys are both 1, so the idle loop that SetDefault starts repeats without
    // a jump.
    animator.clips["ani_01"] = {1.6f, {{"Body", ScaleY, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}}}};
    // The 0.4 seconds of this opening clip are counted on by Btn_ChooseChest and RevealOther,
    // which show the contents after exactly that delay.
    animator.clips["ani_02"] = {0.4f,
                                {{"Body", ScaleY, {{0, 1}, {0.12f, 0.82f}, {0.26f, 1.18f}, {0.4f, 1.1f}}},
                                 {"Body", ScaleX, {{0, 1}, {0.12f, 1.16f}, {0.26f, 0.9f}, {0.4f, 1.05f}}},
                                 {"Lid", Y, {{0, 0}, {0.2f, 0}, {0.4f, 40}}},
                                 {"Lid", Rotation, {{0, 0}, {0.2f, 0}, {0.4f, 24}}}}};
}

void AddBackClips(ClipAnimator& animator) {
    using enum Clip::Property;
    animator.clips["ani_01"] = {0.6f,
                                {{"Scene", Alpha, {{0, 0}, {0.6f, 1}}}, {"Scene", Scale, {{0, 1.08f}, {0.6f, 1}}}}};
    // Grows and slightly dims the picture, as if the viewer passed through it. The callers raise
    // the picture above the next background or switch it off afterwards, since the clip ends at
    // alpha 0.85 and not at zero.
    animator.clips["ani_02"] = {
        1.2f, {{"Scene", Scale, {{0, 1}, {1.2f, 1.12f}}}, {"Scene", Alpha, {{0, 1}, {0.9f, 1}, {1.2f, 0.85f}}}}};
    // Slides the picture down by 1080, one screen height. The climb pictures are built 2160 tall
    // for this, and Animation waits the same 1.4 seconds before it changes the background behind
    // them.
    animator.clips["ani1to2"] = {1.4f, {{"Scene", Y, {{0, 0}, {1.4f, -1080}}}}};
}

void AddFrameClips(ClipAnimator& animator) {
    using enum Clip::Property;
    animator.clips["ani_01"] = {2, {{"Scene", Rotation, {{0, 0}, {2, 30}}}}};
    // Lasts one second, the delay that BigRewardStep leaves before the big reward flies to the
    // reward column.
    animator.clips["ani_02"] = {1, {{"Scene", Scale, {{0, 1}, {0.3f, 1.3f}, {1, 0.6f}}}}};
}

// Builds a box with one picture and the clips to move it. The picture must be named "Scene",
// because the clips find it by that name. Fades from code go to the box's own widget, so they do
// not compete with the clips' alpha on the child.
UIPanel_WonderLand_Playing::Skeleton MakeSkeleton(const UiNode& parent, const std::string& name, Picture picture,
                                                  Vec2 size, void (*clips)(ClipAnimator&)) {
    const UiNode box = parent.Box(name, size.x, size.y);
    box.Image("Scene", picture).Size(size.x, size.y);
    UIPanel_WonderLand_Playing::Skeleton skeleton;
    skeleton.object = box;
    skeleton.widget = box.Object()->GetComponent<Widget>();
    skeleton.animator = box.Add<ClipAnimator>();
    clips(*skeleton.animator);
    return skeleton;
}

} // namespace

// ---- Skeletons

void UIPanel_WonderLand_Playing::Skeleton::Reinit() {
    // Stops both 0 and 1, because Animation also starts a clip with 1 as its last argument.
    // Without the reset to the rest pose, the scale, offset or alpha at which the last clip
    // stopped would carry over to the next one.
    initialised = true;
    animator->Stop(0);
    animator->Stop(1);
    animator->ResetToRestPose();
}

void UIPanel_WonderLand_Playing::Skeleton::Play(const std::string& clip, bool loop) {
    initialised = true;
    animator->Play(clip, loop);
}

void UIPanel_WonderLand_Playing::Skeleton::SetOn(bool on) const {
    object->SetActive(on);
}

void UIPanel_WonderLand_Playing::Skeleton::SetAlpha(float alpha) const {
    widget->SetAlpha(alpha);
}

bool UIPanel_WonderLand_Playing::Skeleton::IsOn() const {
    return object->IsActiveSelf();
}

// ---- Layout

void UIPanel_WonderLand_Playing::Build(PanelBuilder<UIPanel_WonderLand_Playing>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    ui.Mask(&PopupUIBase::ClickCloseBtnEvent).Layer("Dusk").Background(Picture::Solid(), Theme::kShade);
    const UiNode container = ui.Layer("Container");

    const UiNode backs = container.Box("Backs", 1920, 1080);
    ui->back_1 = MakeSkeleton(backs, "Back1", "Fairylandback1", {1920, 1080}, AddBackClips);
    ui->back_2 = MakeSkeleton(backs, "Back2", "Fairylandback2", {1920, 1080}, AddBackClips);
    // Twice the screen height, so that a picture still covers the screen after "ani1to2" has moved
    // it by 1080. There are two of them because Animation alternates between them from floor to
    // floor.
    ui->backAnimation_1 = MakeSkeleton(backs, "Climb1", "Fairylandclimb", {1920, 2160}, AddBackClips);
    ui->backAnimation_2 = MakeSkeleton(backs, "Climb2", "Fairylandclimb", {1920, 2160}, AddBackClips);
    ui->back_3 = MakeSkeleton(backs, "Back3", "Fairylandback3", {1920, 1080}, AddBackClips);

    ui->Containbtn(container);

    ui->titleLabel = container.Number("Title").FontSize(46).At(0, 470);
    ui->btn_Tip =
        container.IconButton("Rules", "Icon_Info", &UIPanel_WonderLand_Playing::Btn_TipEvent, 76).At(640, 470);

    // The three columns.
    const UiNode slots = container.Box("Slots", 1440, 1080);
    // The widget over all three columns, through which SetShow can make them visible together.
    ui->slotsWidget = slots.Object()->GetComponent<Widget>();
    const UiNode levels = slots.Box("Floors", 940, 90).At(0, 380);
    ui->levelSlot = levels;
    ui->grid_Level = levels.ScrollRow("FloorList", 90);
    // The list is the scroll view's content, so the view is fetched from its parent. The other
    // lists do the same; a node put between list and view would break the lookup.
    ui->bar_Level = ui->grid_Level->Parent()->GetComponent<ScrollView>();

    // Tall enough for a tower of thirty floors (six treasure rows), whose rows then show whole; a taller one scrolls.
    const UiNode progress = slots.Column("Treasures").Width(310).Gap(6).At(-555, -40);
    ui->progressSlot = progress;
    const UiNode progressHead = progress.Row("Head").Gap(8);
    ui->titleLabel_Progress = progressHead.Number("TreasureTitle").FontSize(28);
    progressHead.IconButton("ProgressTip", "Icon_Chest", &UIPanel_WonderLand_Playing::BtnTip_Progress, 60);
    ui->grid_Progress = progress.ScrollColumn("TreasureList", 680);
    ui->bar_Progress = ui->grid_Progress->Parent()->GetComponent<ScrollView>();

    const UiNode rewards = slots.Column("Rewards").Width(350).Gap(6).At(555, -20);
    ui->rewardSlot = rewards;
    ui->titleLabel_Reward = rewards.Number("RewardTitle").FontSize(28);
    ui->grid_Reward = rewards.ScrollGrid("RewardList", 560, kRewardColumns);
    ui->bar_Reward = ui->grid_Reward->Parent()->GetComponent<ScrollView>();
    const UiNode leave = rewards.Box("Leave", 260, 100).OnClick(&UIPanel_WonderLand_Playing::BtnLevel_Reward);
    ui->btnLevelSprite = leave.Image("LeafButton", "Leaf Button Green").Size(260, 100);
    ui->btnLevelLabel = leave.Number("LeaveLabel").FontSize(32);

    // The progress tip: the kinds of chest, by rarity.
    const UiNode tip = container.Card("ProgressTip").Width(520).Gap(6).Padding(18).At(-260, 120).Hidden();
    ui->tipSlotObj = tip;
    ui->titleLabel_Tip = tip.Heading("", "TipTitle");
    ui->titleLabel_Tip_1 = tip.Small("", "TipLine1");
    const UiNode rarities = tip.Grid("Rarities", 3).Gap(8);
    // The order must match kRarities in InitPanel, since chest i gets name i from there. It is not
    // sorted by worth: Epic comes before Rare and Uncommon.
    static constexpr std::array<const char*, 6> kChestOrder{"Ch_Tower_Common",    "Ch_Tower_Epic",
                                                            "Ch_Tower_Rare",      "Ch_Tower_Uncommon",
                                                            "Ch_Tower_Legendary", "Ch_Tower_Mythical"};
    for (size_t i = 0; i < kChestOrder.size(); ++i) {
        const UiNode cell = rarities.Column(Concat("Rarity", i)).Gap(2);
        cell.Image("Chest", kChestOrder[i], 60);
        ui->rareLabel_Tip[i] = cell.Small("", "Name");
    }
    ui->titleLabel_Tip_2 = tip.Small("", "TipLine2");

    // The chests.
    const UiNode chests = container.Box("Chests", 900, 760);
    for (int i = 0; i < 4; ++i) {
        // Each chest is a holder with separate parts inside. The holder, widget_chests, is what
        // gets moved and what tells by its alpha whether the chest is still in play. The skeleton
        // plays the clips, iconArray carries the contents and flies to the reward column, and
        // chestSprites takes the click.
        const UiNode chest = chests.Box(Concat("ChestHolder", i), 240, 240).At(posArray[i].x, posArray[i].y);
        ui->widget_chests[i] = chest.Object()->GetComponent<Widget>();
        ui->chestEffectSprites[i] = chest.Image("Glow", "Fairylandglow").Size(260, 200).At(0, -30);
        const UiNode skeleton = chest.Box("Skeleton", 200, 200);
        // SetShow looks this picture up by the name "Body" to swap in the floor's kind of chest,
        // and the chest clips move it by the same name.
        skeleton.Image("Body", "Ch_Tower_Common", 170);
        ui->chestAnimations[i].object = skeleton;
        ui->chestAnimations[i].widget = skeleton.Object()->GetComponent<Widget>();
        ui->chestAnimations[i].animator = skeleton.Add<ClipAnimator>();
        AddChestClips(*ui->chestAnimations[i].animator);
        ui->chestEffectParticles[i] = chest.Image("Sparkle", "Fairylandsparkle", 220).Hidden();
        ui->chestEffect_badParticles[i] = chest.Image("Smoke", "Fairylandsmoke", 220).Hidden();
        const UiNode icon = chest.Box("Content", 150, 150);
        ui->iconArray[i] = icon;
        ui->chestIcons[i] = GameUi::Icon(icon, "Icon", 130);
        ui->chestNumLabel[i] = icon.Number("Count").FontSize(30).Anchor(Side::BottomRight, -8, 6);
        ui->chestNameLabel[i] = chest.Number("Name").FontSize(26).At(0, -100);
        const int index = i;
        ui->chestSprites[i] =
            chest.Box(Concat("Chest", i), 200, 200).OnClick(Bind(ui.Panel(), [panel = ui.Panel(), index] {
                panel->Btn_ChooseChest(index, false);
            }));
        const UiNode price = chest.Pill("Price").Gap(6).At(0, -120).Hidden();
        ui->buyItems[i] = price;
        price.Image("Gem", "Icon_Gem", 38);
        ui->buyItemLabel[i] = price.Number("Amount").FontSize(28);
    }

    // The big reward of the top floor.
    const UiNode last = container.Box("BigReward", 320, 320).At(-6, 60).OnClick(&UIPanel_WonderLand_Playing::TryHide);
    ui->lastIcon = last;
    ui->lastIconBackSkeleton = MakeSkeleton(last, "FrameBack", "Fairylandrays", {320, 320}, AddFrameClips);
    ui->lastIconView = GameUi::Icon(last.Box("LastIcon", 220, 220), "Icon", 200);
    ui->lastIconFrontSkeleton = MakeSkeleton(last, "FrameFront", "Fairylandframe", {260, 260}, AddFrameClips);
    ui->lastIconUILabel_1 = container.Number("IntroText1").FontSize(44).Tint(Theme::kGold).At(0, 100);
    ui->lastIconUILabel_2 = container.Number("IntroText2").FontSize(44).At(0, 100);

    // After a monster: pay to go on.
    const UiNode pay = container.Column("PayBox").Gap(6).At(-6, -330).Hidden();
    ui->payBtn = pay;
    ui->payTitleLabel_1 = pay.Number("PayTitle1").FontSize(32);
    ui->payTitleLabel_2 = pay.Number("PayTitle2").FontSize(26);
    const UiNode payButton = pay.Button("PayButton", "", &UIPanel_WonderLand_Playing::Pay, ButtonStyle::Orange);
    ui->payBtnLabel = payButton;
    const UiNode payPrice = pay.Pill("PayPrice").Gap(6);
    payPrice.Image("Gem", "Icon_Gem", 40);
    ui->payNumLabel = payPrice.Number("Amount").FontSize(30);
    ui->paySpriteLabel_1 = pay.Number("PayNote").FontSize(24);

    // The second-chest offer of a treasure floor.
    ui->continueTipLabel = container.Number("OfferTip").FontSize(30).At(0, -390).Hidden();
    ui->continueBtn = container.Button("OfferContinue", "", &UIPanel_WonderLand_Playing::ShowOthers, ButtonStyle::Blue)
                          .At(0, -460)
                          .Hidden();
    ui->continueBtnLabel = ui->continueBtn->GetComponentInChildren<Label>();

    // The safe floors and the cycle gift.
    const UiNode safe = container.Pill("SafeIcon").Gap(8).At(-300, -470).Hidden();
    ui->safeIcon = safe;
    safe.Image("Shield", "Fairylandsafe", 56);
    ui->safeIconUILabel = safe.Number("SafeText").FontSize(28);
    const UiNode cycle = container.Column("CycleGift").Gap(2).At(300, -460).OnClick([panel = ui.Panel()] {
        if (panel && !panel->isMoving)
            CycleGiftConfig::Instance()->OpenPanel(CycleEventType::Cycle3);
        if (panel && !panel->isMoving)
            UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_CycleGift", UIShowLayer::Popup);
    });
    cycle.Image("Gift", "Icon_Gift", 80);
    ui->cycleLabel = cycle.Number("CycleTime").FontSize(24);
    ui->cycleContainer = cycle;
    cycle.Hidden();

    // The leave dialog.
    const UiNode end = container.Layer("EndDialog").Hidden();
    // The dialog starts hidden; BtnLevel_Reward fills and sizes it each time it opens. Both the
    // mask and the sheet's close lead to CancelEnd, which only hides it and leaves the run as it
    // was.
    ui->endContainer = end;
    end.Mask(&UIPanel_WonderLand_Playing::CancelEnd, "EndMask", "EndMaskBtn");
    const UiNode sheet =
        end.Sheet("EndSheet", "Dialogs/Settings_OpenTipsButton", &UIPanel_WonderLand_Playing::CancelEnd, 860).Gap(12);
    ui->endMainLabel = sheet.Text("", "EndMain").AlignText(TextAlign::Center);
    ui->endGrid = sheet.ScrollGrid("EndRewards", kEndRewardsMostHeight, kEndRewardColumns);
    ui->endBar = ui->endGrid->Parent()->GetComponent<ScrollView>();
    ui->endMainLabel_2 = sheet.Text("", "EndMain2").AlignText(TextAlign::Center);
    const UiNode endButtons = sheet.Row("EndButtons").Gap(40);
    ui->endBtn_LeftLabel = endButtons.Button("EndLeave", "", &UIPanel_WonderLand_Playing::End, ButtonStyle::Red);
    ui->endBtn_RightLabel = endButtons.Button("EndStay", "", &UIPanel_WonderLand_Playing::CancelEnd);
}

// Makes the middle of the screen a click area that dismisses the leave dialog and the progress
// tip. The callback tests its Ref first, since the panel may be gone by the time it runs.
void UIPanel_WonderLand_Playing::Containbtn(const UiNode& container) {
    container.Box("Body", 920, 820)
        .OnClick(
            [panel = Ref<UIPanel_WonderLand_Playing>(this)] {
                if (!panel)
                    return;
                panel->endContainer->SetActive(false);
                panel->tipSlotObj->SetActive(false);
            },
            false);
}

// ---- Creating and showing

void UIPanel_WonderLand_Playing::InitPanel() {
    PopupUIBase::InitPanel();
    const Ref<WonderLandManager> tower = Run();
    // The manager's rarity index decides where a reward goes in the list. OnRefresh fills the
    // empty list from the start, so positions counted for an earlier list must be dropped first.
    tower->ClearRewardRarityIndex();

    titleLabel_Reward->SetText(ScriptLocalization::Get("Dialogs/Event_Reward_Popup_Reward"));
    titleLabel_Progress->SetText(ScriptLocalization::Get("Fairyland/LookFloor/Tips2"));
    payBtnLabel->SetText(ScriptLocalization::Get("Script/Button_Continue"));
    continueBtnLabel->SetText(ScriptLocalization::Get("Script/Button_Continue"));
    endBtn_RightLabel->SetText(ScriptLocalization::Get("Script/Button_Continue"));
    payTitleLabel_1->SetText(ScriptLocalization::Get("Fairyland/Dragon/tips1"));
    payTitleLabel_2->SetText(ScriptLocalization::Get("Fairyland/Dragon/tips2"));
    titleLabel_Tip->SetText(ScriptLocalization::Get("Fairyland/LookFloor/Tips3"));
    titleLabel_Tip_1->SetText(ScriptLocalization::Get("Fairyland/LookFloor/Tips4"));
    titleLabel_Tip_2->SetText(ScriptLocalization::Get("Fairyland/LookFloor/Tips5"));
    // Same order as kChestOrder in Build, because rareLabel_Tip[i] sits under chest picture i.
    static constexpr std::array<const char*, 6> kRarities{"Script/Rarity_Common",    "Script/Rarity_Epic",
                                                          "Script/Rarity_Rare",      "Script/Rarity_Uncommon",
                                                          "Script/Rarity_Legendary", "Script/Rarity_Mythical"};
    for (size_t i = 0; i < kRarities.size(); ++i)
        rareLabel_Tip[i]->SetText(ScriptLocalization::Get(kRarities[i]));
    continueTipLabel->SetText(ScriptLocalization::Get("Fairyland/Entrance/Tips4"));
    endBtn_LeftLabel->SetText(ScriptLocalization::Get("Fairyland/Botton/Leave"));
    SetLeaveLook(false);
    paySpriteLabel_1->SetText(ScriptLocalization::Get("Fairyland/Dragon/tips4"));
    SetTitle();

    tower->IsWaitRecover = false;
    // Covers a panel that opens with the run already on the top floor, where SetShow lays out the
    // big reward in place of chests.
    isLastFloor = tower->NowFloorNum == tower->MaxLevel;

    const Shared<LevelData> second = LevelManager::GetActiveLevelData(2);
    const Ref<Activity_CycleGift3> gift = Activity_CycleGift3::Instance();
    // Settled once here; Update and FloorReady go by the result. The gift shows once level 2 has
    // been completed and the home power is at least 25, with its config read, in a home or event
    // area, and with the activity ready and holding a gift. The tests stop at the first that
    // fails, so the activity is asked last.
    isOpenCycleGift = second && second->EverCompleted() && UIGlobal::GetHomeTumlinsPower() > 24 &&
                      !CycleGiftConfig::Instance()->isReadError &&
                      (PlayState::InAHomeArea() || PlayState::InAnEventArea()) &&
                      gift->InitState() == ActivityModuleState::Success && gift->HasCycleGift();
    // With no gift to show, the safe-floor pill takes the gift's place on the right.
    if (!isOpenCycleGift)
        safeIcon->SetLocalPosition(cycleContainer->LocalPosition());
}

void UIPanel_WonderLand_Playing::SetTitle() {
    const Ref<WonderLandManager> tower = Run();
    const int floor = tower->NowFloorNum;
    // Names the next treasure floor above the current one: floor 7 gives 7 / 5 * 5 + 5 = 10, and
    // floor 10 already gives 15. On the top floor it stays at MaxLevel. The result stays inside
    // the tower when MaxLevel is a multiple of five.
    const int next = floor < tower->MaxLevel ? floor / 5 * 5 + 5 : tower->MaxLevel;
    titleLabel->SetText(RunText("Fairyland/LookFloor/Tips1", ToText(next)));
}

// Switches the leave button and the reward title between their normal look and the one for a
// waiting monster. Reveal turns the monster look on, and Pay turns it off again.
void UIPanel_WonderLand_Playing::SetLeaveLook(bool monster) {
    btnLevelSprite->picture = Picture(monster ? "Leaf Button Red" : "Leaf Button Green");
    btnLevelLabel->SetText(ScriptLocalization::Get(monster ? "Fairyland/Dragon/tips3" : "Fairyland/Botton/Leave"));
    titleLabel_Reward->SetText(
        ScriptLocalization::Get(monster ? "Fairyland/Entrance/Tips7" : "Dialogs/Event_Reward_Popup_Reward"));
}

// Builds the floor row, the treasure column and the finds banked so far, and leaves everything for
// SetShow to reveal. It adds to the slot lists without emptying them, so it counts on running once
// per panel; a second run would double every slot.
void UIPanel_WonderLand_Playing::OnRefresh() {
    const Ref<WonderLandManager> tower = Run();
    const int maxFloor = tower->MaxLevel;
    int currentTreasure = 0;
    for (int floor = 1; floor <= maxFloor; ++floor) {
        const auto slot =
            Templates::Instantiate(WonderLandLevelSlot::kKey, grid_Level)->GetComponent<WonderLandLevelSlot>();
        slot->Info(floor, floor == tower->NowFloorNum, floor % 5 == 0);
        wonderLandLevelSlots.push_back(slot);
        if (floor % 5 != 0)
            continue;
        const Ref<SceneObject> made = Templates::Instantiate(WonderLandTreasureSlot::kKey, grid_Progress);
        // Floors are made in rising order, so putting each new row first leaves the highest at the
        // top. wonderLandTreasureSlots stays in rising order, with floor 5 at index 0.
        made->SetAsFirstSibling();
        const auto treasure = made->GetComponent<WonderLandTreasureSlot>();
        // True for the one treasure floor at or next above the current floor. On floor 7, floor 10
        // is 3 away and matches, while 15 is 8 away and floor 5 lies below.
        const bool isNow = floor >= tower->NowFloorNum && floor - tower->NowFloorNum < 5;
        if (isNow)
            currentTreasure = floor;
        treasure->Info(floor, isNow, floor == maxFloor, tower->FloorDic.ContainsKey(floor), tower->GetChestName(floor));
        wonderLandTreasureSlots.push_back(treasure);
        // Ends as the highest treasure floor, which the treasure column's scrolling is worked out
        // from.
        maxLevel = floor;
    }
    for (const auto& [floor, picks] : tower->FloorDic) {
        if (floor < 1)
            continue;
        for (const auto& [chest, item] : picks) {
            int sibling = 0;
            // Sets sibling to the place in the list that this find's rarity gives it. The slots
            // are made hidden and remembered, so that SetShow can switch them on after the columns
            // have slid in.
            tower->SetRewardRarityIndex(WonderLandManager::RarityOf(item.Name), sibling);
            wonderLandRewardSlots.push_back(
                MakeRewardSlot(grid_Reward, item.Num, item.ShowPrefabName(), true, sibling));
        }
    }
    // The current floor comes first in view where it can: floor 11 of 30 gives 10 / 25 = 0.4. With
    // five floors or fewer there is nothing to scroll, and the test also keeps the divisor above
    // zero.
    if (maxFloor > 5)
        bar_Level->SetFraction(std::clamp(float(tower->NowFloorNum - 1) / float(maxFloor - 5), 0.f, 1.f));
    // Turned round because the highest floor is at the top: in a tower of 50 with floor 10 next, 1
    // - 5 / 25 = 0.8, near the bottom end. The test keeps the divisor above zero.
    if (maxLevel > 25)
        bar_Progress->SetFraction(std::clamp(1 - float(currentTreasure - 5) / float(maxLevel - 25), 0.f, 1.f));
    // Set one floor behind on purpose, so that SetShow can treat the opening floor like any step
    // up from the floor below. SetShow then brings it level with the manager.
    nowLevel = tower->NowFloorNum - 1;
    lastIcon->SetActive(false);
    for (int i = 0; i < 4; ++i) {
        widget_chests[i]->SetAlpha(0);
        chestSprites[i]->SetActive(false);
    }
}

Ref<WonderLandRewardSlot> UIPanel_WonderLand_Playing::MakeRewardSlot(Ref<SceneObject> grid, int num,
                                                                     const std::string& name, bool hidden,
                                                                     int sibling) {
    const Ref<SceneObject> made = Templates::Instantiate(WonderLandRewardSlot::kKey, grid);
    // The new slot already counts as a child, so the last valid place is ChildCount - 1. The clamp
    // takes in a place worked out for a fuller list.
    made->SetSiblingIndex(std::clamp(sibling, 0, grid->ChildCount() - 1));
    const auto slot = made->GetComponent<WonderLandRewardSlot>();
    slot->Info(num, name, WonderLandManager::RarityOf(name), hidden, 4);
    return slot;
}

void UIPanel_WonderLand_Playing::OnShowEnd() {
    // The columns' resting places must be read before the first SetShow, which moves them off
    // screen and slides them back to these values. SlideSlotsOut uses them too.
    pos_levelSlot = levelSlot->LocalPosition().XY();
    pos_progressSlot = progressSlot->LocalPosition().XY();
    pos_rewardSlot = rewardSlot->LocalPosition().XY();
    FirstAnimation();
}

void UIPanel_WonderLand_Playing::OnHideEnd() {
    // Gives the main panel's premium button its normal place back, in case the panel closes while
    // a gem price has it in front.
    SetPremiumFront(false);
    Run()->CheckIsNewTurn();
    PopupUIBase::OnHideEnd();
}

// Rewrites the gift's countdown once per whole second, with timer holding the progress between
// frames. The gift is asked for again each time, because it can run out while the panel is open.
void UIPanel_WonderLand_Playing::Update() {
    if (!isOpenCycleGift)
        return;
    if (!WholeSecondPassed(timer))
        return;
    const Ref<Activity_CycleGift3> gift = Activity_CycleGift3::Instance();
    if (gift->HasCycleGift())
        cycleLabel->SetText(
            UIGlobal::GetFormatTime_BySecond_TwoUnit(gift->EndDate().UtcDateTime() - TimeSystem::ServerUtcNow()));
}

// Brings the main panel's premium button in front of this panel, or puts it back. OfferStep and
// MonsterStep raise it when they show a gem price. Nothing happens when there is no main panel.
void UIPanel_WonderLand_Playing::SetPremiumFront(bool front) {
    if (const auto main = CommonUISystem::MainPanel())
        main->SetWonderLandPremiumBtnDepth(Object(), front, true);
}

// ---- The intro and the floors

void UIPanel_WonderLand_Playing::FirstAnimation() {
    const Ref<WonderLandManager> tower = Run();
    lastIcon->SetActive(true);
    lastIconView->Show(UIGlobal::GetGiftRewardShowPrefabName(tower->tumlin_bigReward));
    back_3.SetOn(true);
    backAnimation_1.SetOn(false);
    backAnimation_2.SetOn(false);
    back_1.SetOn(false);
    back_2.SetOn(false);
    After(0.8f, Bind(this, [this] {
              lastIconUILabel_1->SetText(ScriptLocalization::Get("Fairyland/Dragon/tips7"));
              Tweens::ScaleTo(lastIconUILabel_1->Object(), 1.4f, 0.5f);
              Tweens::MoveToY(lastIconUILabel_1->Object(), 167, 0.8f);
          }));
    After(1.0f, Bind(this, [this] {
              lastIconUILabel_2->SetText(ScriptLocalization::Get("Fairyland/Dragon/tips7"));
              Tweens::ScaleTo(lastIconUILabel_2->Object(), 1.4f, 0.5f);
              Tweens::MoveToY(lastIconUILabel_2->Object(), 180, 0.8f);
          }));
    After(2.4f, Bind(this, [this] {
              lastIconUILabel_1->SetText("");
              lastIconUILabel_2->SetText("");
              back_3.Reinit();
              back_3.Play("ani_02");
              // Lifts the outgoing picture above back_1, which is switched on beneath it in the
              // same step. The step at 4.1 seconds puts the depth back to 1.
              back_3.widget->SetDepth(3);
              back_1.SetOn(true);
          }));
    After(3.1f, Bind(this, [this] {
              Tweens::FadeTo(lastIcon->GetComponent<Widget>(), 0, 0.6f);
              Tweens::FadeTo(lastIconBackSkeleton.widget, 0, 0.15f);
              Tweens::FadeTo(lastIconFrontSkeleton.widget, 0, 0.15f);
              back_1.SetOn(false);
              back_2.SetOn(true);
              backAnimation_1.Reinit();
              backAnimation_1.Play("ani_02");
          }));
    After(4.1f, Bind(this, [this] {
              lastIcon->SetActive(false);
              back_3.SetOn(false);
              back_3.widget->SetDepth(1);
              const Ref<WonderLandManager> manager = Run();
              // A run can open on a treasure floor, which has back_3 as its background, so the
              // picture that has just been zoomed away is played in again.
              if (manager->NowFloorNum % 5 == 0) {
                  back_3.Reinit();
                  back_3.Play("ani_01");
                  back_3.SetOn(true);
                  back_1.SetOn(false);
                  back_2.SetOn(false);
                  if (isLastFloor) {
                      // The step at 3.1 seconds faded the big reward and its frames to zero, so on
                      // the top floor their alphas must be restored or the reward would be active
                      // but unseen.
                      lastIconBackSkeleton.SetAlpha(1);
                      lastIconFrontSkeleton.SetAlpha(1);
                      lastIcon->SetActive(true);
                      lastIcon->GetComponent<Widget>()->SetAlpha(1);
                  }
              }
              SetShow();
          }));
}

void UIPanel_WonderLand_Playing::ClearFloorIcons() {
    for (const auto& icon : chestIcons)
        icon->Clear();
}

// Puts the panel back to a floor with no pick: flags, counters, prices and all four chests. The
// chests stay invisible, with holders at alpha 0 and skeletons off, until SetShow brings them in.
// The content boxes keep their scale, which is harmless because Reveal and RevealOther both set it
// before they grow an icon.
void UIPanel_WonderLand_Playing::SetDefault() {
    continueBtn->SetActive(false);
    continueTipLabel->Object()->SetActive(false);
    isRewardedFloor = isPaid = isMoving = false;
    needWaitCount = 0;
    selectIndex = -1;
    SelectName.clear();
    SelectNum = 0;
    // TryHide reads this sum to tell that the other chests have been shown. If it kept its value,
    // the next call would count the new floor as finished.
    time = 0;
    lastIconBackSkeleton.SetAlpha(1);
    lastIconFrontSkeleton.SetAlpha(1);
    for (int i = 0; i < 4; ++i) {
        widget_chests[i]->SetAlpha(0);
        widget_chests[i]->Object()->SetLocalPosition(posArray[i]);
        chestSprites[i]->SetActive(true);
        chestAnimations[i].Reinit();
        chestAnimations[i].SetOn(false);
        chestAnimations[i].Play("ani_01", true);
        chestAnimations[i].SetAlpha(1);
        chestEffectSprites[i]->Object()->SetActive(true);
        // Undoes the tint that SetShow gives the glows on a treasure floor.
        chestEffectSprites[i]->SetColor(Color::White());
        chestEffectParticles[i]->SetActive(false);
        chestEffect_badParticles[i]->SetActive(false);
        buyItems[i]->SetActive(false);
        chestNameLabel[i]->SetText("");
        chestNumLabel[i]->SetText("");
        iconArray[i]->SetLocalPosition({0, 0});
        iconArray[i]->SetActive(true);
    }
    ClearFloorIcons();
}

// Leaves a finished floor. SetTitle can already name the goal of the next one, since ShowOthers
// has called SetNextFloor, while nowLevel still holds the floor being left, which Animation relies
// on.
void UIPanel_WonderLand_Playing::SetHide() {
    SetTitle();
    isMoving = true;
    SetDefault();
    cycleContainer->SetActive(false);
    SlideSlotsOut();
    for (int i = 0; i < 4; ++i)
        chestAnimations[i].SetOn(false);
    Animation();
}

// Moves the background on to the next floor, then calls SetShow. With back_3 up, the treasure room
// is zoomed away in 2.5 seconds; otherwise a climb picture scrolls for 1.4 seconds and is cleared
// at 4.2.
void UIPanel_WonderLand_Playing::Animation() {
    if (back_3.IsOn()) {
        back_3.Reinit();
        back_3.Play("ani_02");
        back_3.widget->SetDepth(3);
        back_1.SetOn(true);
        After(2.5f, Bind(this, [this] {
                  SetShow();
                  back_3.SetOn(false);
                  back_3.widget->SetDepth(1);
              }));
        return;
    }
    back_3.SetOn(false);
    // The floor being left picks the climb picture and the background it ends on: leaving floor 3
    // uses backAnimation_1 and lands on back_2, leaving floor 4 uses the other pair. The value is
    // captured, so the later steps work on the same pictures.
    const bool odd = nowLevel % 2 != 0;
    Skeleton& climb = odd ? backAnimation_1 : backAnimation_2;
    Skeleton& other = odd ? backAnimation_2 : backAnimation_1;
    climb.Reinit();
    climb.SetOn(true);
    other.SetOn(false);
    climb.Play("ani1to2");
    After(1.4f, Bind(this, [this, odd] {
              Skeleton& climbing = odd ? backAnimation_1 : backAnimation_2;
              back_1.SetOn(!odd);
              back_2.SetOn(odd);
              climbing.Reinit();
              climbing.Play("ani_02");
              // nowLevel is still the floor being left, so leaving floor 4 means arriving on
              // treasure floor 5, and back_3 takes over from the two plain backgrounds.
              if ((nowLevel + 1) % 5 == 0) {
                  back_3.Reinit();
                  back_3.Play("ani_01");
                  back_3.SetOn(true);
                  back_1.SetOn(false);
                  back_2.SetOn(false);
                  // Counted from inside the step at 1.4 seconds, so it falls at 4.2, together with
                  // SetShow. On the top floor the big reward fades in along with the columns.
                  After(2.8f, Bind(this, [this] {
                            if (!isLastFloor)
                                return;
                            lastIconBackSkeleton.SetAlpha(0);
                            lastIconFrontSkeleton.SetAlpha(0);
                            Tweens::FadeTo(lastIconBackSkeleton.widget, 1, 0.6f);
                            Tweens::FadeTo(lastIconFrontSkeleton.widget, 1, 0.6f);
                            lastIcon->SetActive(true);
                            Tweens::FadeTo(lastIcon->GetComponent<Widget>(), 1, 0.6f);
                        }));
              }
          }));
    After(4.2f, Bind(this, [this, odd] {
              Skeleton& climbing = odd ? backAnimation_1 : backAnimation_2;
              climbing.SetOn(false);
              // Played with 1 as the last argument and then cleared at once by Reinit, which stops
              // both 0 and 1.
              climbing.animator->Play("ani_01", false, 1);
              climbing.Reinit();
              SetShow();
          }));
}

// Scrolls from wherever the bar stands to a fraction. Callers may pass values outside 0 to 1,
// which are clamped here. The 0.15 seconds match what SetShow adds to its clock for each bar.
void UIPanel_WonderLand_Playing::TweenBar(const Ref<ScrollView>& bar, float to) {
    const float from = bar->Fraction();
    Tweens::Value(bar->Object(), from, std::clamp(to, 0.f, 1.f), 0.15f, [bar](float value) {
        if (bar)
            bar->SetFraction(value);
    });
}

// Brings in a floor: columns, bars, banked finds, then the chests or the big reward, and
// FloorReady last. Down to where nowLevel is updated, the code works with the previous floor;
// after that, with the new one.
void UIPanel_WonderLand_Playing::SetShow() {
    const Ref<WonderLandManager> tower = Run();
    tipSlotObj->SetActive(false);
    levelSlot->SetLocalPosition({pos_levelSlot.x, kLevelOutY});
    progressSlot->SetLocalPosition({kProgressOutX, pos_progressSlot.y});
    rewardSlot->SetLocalPosition({kRewardOutX, pos_rewardSlot.y});
    slotsWidget->SetAlpha(1);
    isMoving = true;

    // A running clock for the delays below. For floor 7 of 30, the slide takes 0.7, the two bars
    // 0.15 each and the four chests 0.12 each, so FloorReady comes at 1.48 seconds.
    float at = 0.7f;
    Tweens::MoveToY(levelSlot, pos_levelSlot.y, 0.7f).SetEase(Ease::OutBack);
    Tweens::MoveToX(progressSlot, pos_progressSlot.x, 0.7f).SetEase(Ease::OutBack);
    Tweens::MoveToX(rewardSlot, pos_rewardSlot.x, 0.7f).SetEase(Ease::OutBack);
    if (nowLevel + 1 < tower->MaxLevel && tower->MaxLevel > 5) {
        const float to = float(nowLevel) / float(tower->MaxLevel - 5);
        After(at, Bind(this, [this, to] { TweenBar(bar_Level, to); }));
        at += 0.15f;
    }
    if (nowLevel >= 5) {
        // Slot 0 stands for floor 5, so with nowLevel at 12, slot 1 (floor 10) is marked completed
        // and slot 2 (floor 15) becomes the current one. The bounds tests cover the end of the
        // tower, where no next slot exists.
        const int done = nowLevel / 5 - 1;
        const int now = nowLevel / 5;
        if (done >= 0 && done < int(wonderLandTreasureSlots.size()))
            wonderLandTreasureSlots[done]->SetCompleted();
        if (now < int(wonderLandTreasureSlots.size()))
            wonderLandTreasureSlots[now]->SetNow();
        if (maxLevel / 5 - 5 != 0) {
            // Agrees with the fraction in OnRefresh: in a tower of 50 with nowLevel at 6, 1 - 1 /
            // 5 = 0.8. The test above shuts out only a zero divisor. With fewer than five treasure
            // rows the divisor is negative and the result exceeds 1, which TweenBar clamps.
            const float to = 1 - float(nowLevel / 5) / float(maxLevel / 5 - 5);
            After(at, Bind(this, [this, to] { TweenBar(bar_Progress, to); }));
        }
        at += 0.15f;
    }
    // From here on nowLevel is the floor being shown.
    nowLevel = tower->NowFloorNum;
    if (nowLevel > 1 && nowLevel - 1 < int(wonderLandLevelSlots.size())) {
        // Slots count from 0, so on floor 7 index 5 (floor 6) is switched off and index 6 (floor
        // 7) on. Floor 1 needs neither, as OnRefresh has marked it.
        wonderLandLevelSlots[nowLevel - 2]->SetStatus(false);
        wonderLandLevelSlots[nowLevel - 1]->SetStatus(true);
    }
    lastChooseIndex = tower->AlreadyChooseIndex;
    // A chest of this floor was already taken before the panel opened. The other three spread over
    // the three-chest places, and the loop that shows the chests skips the taken one.
    if (lastChooseIndex != -1) {
        size_t k = 0;
        for (int i = 0; i < 4; ++i) {
            if (i != lastChooseIndex && k < pos_three.size())
                widget_chests[i]->Object()->SetLocalPosition(pos_three[k++]);
        }
    }
    const std::array<std::string, 4> kinds =
        nowLevel % 5 == 0
            ? tower->GetChestName(nowLevel)
            : std::array<std::string, 4>{"Ch_Tower_Common", "Ch_Tower_Common", "Ch_Tower_Common", "Ch_Tower_Common"};
    for (int i = 0; i < 4; ++i) {
        // Zero scale keeps each chest unseen until its own delayed step sets it to 1, although its
        // skeleton is already on.
        chestAnimations[i].object->SetLocalScale(0.f);
        chestSprites[i]->SetLocalScale(0.f);
        const Ref<Image> body = chestAnimations[i].object->Find("Body")->GetComponent<Image>();
        body->picture = Picture(WonderLandTreasureSlot::ChestPicture(kinds[i]).first);
    }
    // Shows the finds that OnRefresh made hidden, then forgets them, so later floors skip this.
    // Finds banked during play are made visible by BankStep and do not go through this list.
    if (!wonderLandRewardSlots.empty()) {
        After(at, Bind(this, [this] {
                  for (const auto& slot : wonderLandRewardSlots) {
                      if (slot)
                          slot->SetOn();
                  }
                  wonderLandRewardSlots.clear();
              }));
    }
    if (isLastFloor) {
        After(at, Bind(this, [this] { lastIcon->SetActive(true); }));
    } else {
        if (nowLevel % 5 == 0) {
            for (const auto& glow : chestEffectSprites)
                glow->SetColor(kTreasureGlow);
        }
        for (int i = 0; i < 4; ++i) {
            if (i == lastChooseIndex)
                continue;
            // Switched on before its turn; the zero scale and the holder's alpha still hide it
            // until the delayed step.
            chestAnimations[i].SetOn(true);
            After(at, Bind(this, [this, i] {
                      widget_chests[i]->SetAlpha(1);
                      chestAnimations[i].object->SetLocalScale(1.f);
                      chestSprites[i]->SetLocalScale(1.f);
                      chestSprites[i]->SetActive(true);
                  }));
            at += 0.12f;
        }
    }
    After(at, Bind(this, [this] { FloorReady(); }));
}

// Opens the floor for input, or picks up a floor that was left half played.
void UIPanel_WonderLand_Playing::FloorReady() {
    const Ref<WonderLandManager> tower = Run();
    // Must come before the replay below, because Btn_ChooseChest returns at once while isMoving is
    // set.
    isMoving = false;
    // The run was left facing a monster. That chest is set in the centre and opened again, with
    // the flag that mutes the click sound and tells SelectOneReward that this is a replay. The
    // normal path then leads to MonsterStep and the pay box.
    if (tower->IsWaitPay) {
        const int bad = tower->GetBadIndex();
        widget_chests[bad]->Object()->SetLocalPosition(pos_center);
        widget_chests[bad]->SetAlpha(1);
        chestAnimations[bad].SetOn(true);
        chestAnimations[bad].SetOn(false);
        Btn_ChooseChest(bad, true);
    }
    RefreshSafeIcon();
    if (isOpenCycleGift)
        cycleContainer->SetActive(true);
    // The first chest of this treasure floor was taken earlier, so the panel goes straight to the
    // offer of a second one. selectIndex names the taken chest so that OfferStep leaves it out.
    if (lastChooseIndex != -1 && nowLevel % 5 == 0 && !tower->IsWaitPay) {
        ChangeProgressSlot(nowLevel / 5, lastChooseIndex);
        selectIndex = lastChooseIndex;
        After(0.3f, Bind(this, [this] { OfferStep(); }));
        return;
    }
    tower->TryShowGuide();
}

// ---- Picks

bool UIPanel_WonderLand_Playing::ChestGone(int index) const {
    // A holder's alpha doubles as the record that its chest is out of play. ClickSecond and Pay
    // set it to zero for a used chest, so a fade of a holder for mere looks would also take that
    // chest out of the steps that ask here.
    return widget_chests[index]->Alpha() <= 0;
}

// Opens a chest. Clicks during a motion are dropped, and with a pick already in hand a click banks
// that pick. Once isRewardedFloor is set, the chest is a second one that must be paid for first;
// if the gems do not suffice, nothing is opened.
void UIPanel_WonderLand_Playing::Btn_ChooseChest(int index, bool IsIngore) {
    tipSlotObj->SetActive(false);
    if (isMoving)
        return;
    const Ref<WonderLandManager> tower = Run();
    if (selectIndex != -1 && !tower->IsWaitPay) {
        ClickSecond(false);
        return;
    }
    if (isRewardedFloor && !ClickBuyItem())
        return;
    if (!IsIngore)
        AudioManager::Play(AudioManager::SFX_Bundle_PageFlipSound[1]);
    selectIndex = index;
    isMoving = true;
    pickIsBad = false;
    pickIsRewardFloor = false;
    pickIsIgnored = IsIngore;
    if (!chestAnimations[index].initialised)
        chestAnimations[index].SetOn(true);
    chestAnimations[index].Play("ani_02");
    // Equal to the length of "ani_02", so the contents appear as the chest finishes opening.
    After(0.4f, Bind(this, [this] { Reveal(); }));
}

// Asks the manager what the chest holds and plays it out. SelectOneReward returns true for a
// monster and fills in the name, the count and gridIndex, the place that BankStep later gives the
// find in the reward list.
void UIPanel_WonderLand_Playing::Reveal() {
    const Ref<WonderLandManager> tower = Run();
    std::string name;
    int num = 0;
    const bool bad = tower->SelectOneReward(selectIndex, pickIsIgnored, name, num, gridIndex);
    if (bad) {
        pickIsBad = true;
        // Recorded at once, so that a panel opened again knows which chest was used.
        tower->SetAlreadyChoose(selectIndex);
        SetLeaveLook(true);
    }
    SelectNum = num;
    SelectName = name;
    chestEffectSprites[selectIndex]->Object()->SetActive(false);
    chestEffectParticles[selectIndex]->SetActive(true);
    chestIcons[selectIndex]->Show(name);
    chestNumLabel[selectIndex]->SetText(num >= 2 ? Concat("x", num) : "");
    if (nowLevel % 5 == 0) {
        ChangeProgressSlot(nowLevel / 5, selectIndex);
        pickIsRewardFloor = true;
    }
    const Ref<SceneObject> container = iconArray[selectIndex];
    container->SetLocalScale(0.2f);
    Tweens::MoveToY(container, kIconRaised, 0.3f);
    Tweens::ScaleTo(container, 1.f, 0.2f);
    if (pickIsBad) {
        After(0.8f, Bind(this, [this] { MonsterStep(); }));
        return;
    }
    // Copied because selectIndex can change before the steps below run; OfferStep and Pay both set
    // it to -1.
    const int chosen = selectIndex;
    After(0.8f, Bind(this, [this, chosen] { Tweens::FadeTo(chestAnimations[chosen].widget, 0, 0.15f); }));
    After(0.95f, Bind(this, [this, chosen] {
              Shared<MatchObjectDefinition> definition;
              // A find without a definition simply keeps its name label blank.
              if (MatchObjectDefinition::TryGetValue(SelectName, definition) && definition)
                  chestNameLabel[chosen]->SetText(definition->Name());
              Tweens::MoveToXY(widget_chests[chosen]->Object(), pos_center, 0.3f);
          }));
    After(1.0f, Bind(this, [this, chosen] {
              // Tells whether two chests or three are left beside the chosen one. Each of the
              // three signs means that another chest is already gone: a paid monster, a bought
              // second chest, or an index recorded by the manager.
              const bool two = isPaid || isRewardedFloor || Run()->AlreadyChooseIndex != -1;
              size_t k = 0;
              for (int i = 0; i < 4; ++i) {
                  if (i == chosen || ChestGone(i))
                      continue;
                  // The index is capped so that a chest more than expected would share the last
                  // place and not read past the array.
                  const Vec2 to = two ? pos_two[std::min<size_t>(k, 1)] : pos_three[std::min<size_t>(k, 2)];
                  ++k;
                  Tweens::MoveToXY(widget_chests[i]->Object(), to, 0.3f);
              }
          }));
    After(1.6f, Bind(this, [this] { AfterPick(); }));
}

// The first chest of a treasure floor goes on with isMoving still set, which ClickSecond(true)
// accepts. In the other case the flag has to be cleared first, or ClickSecond(false) would return
// without banking the find.
void UIPanel_WonderLand_Playing::AfterPick() {
    if (pickIsRewardFloor && !isRewardedFloor) {
        After(0.5f, Bind(this, [this] { ClickSecond(true); }));
        return;
    }
    isMoving = false;
    ClickSecond(false);
}

// Hides the other chests, enlarges the monster and shows the price for going on. When the move
// ends, isMoving is cleared, which also lets End accept a choice to leave.
void UIPanel_WonderLand_Playing::MonsterStep() {
    for (int i = 0; i < 4; ++i) {
        if (i != selectIndex)
            widget_chests[i]->SetAlpha(0);
        chestAnimations[i].SetOn(false);
    }
    chestSprites[selectIndex]->SetActive(false);
    chestEffectParticles[selectIndex]->SetActive(false);
    chestEffect_badParticles[selectIndex]->SetActive(true);
    chestNameLabel[selectIndex]->SetText("");
    Tweens::ScaleTo(iconArray[selectIndex], 2.8f, 0.3f);
    Tweens::MoveToXY(widget_chests[selectIndex]->Object(), pos_dragon, 0.3f);
    After(0.3f, Bind(this, [this] {
              payNumLabel->SetText(ToText(Run()->GetSafeGemsNum()));
              payBtn->SetActive(true);
              SetPremiumFront(true);
              isMoving = false;
          }));
}

// Banks the pick in hand: its icon flies to the reward column, and BankStep follows as it lands.
// Nothing happens while a monster awaits payment or without a pick. isRewardFloor marks the first
// chest of a treasure floor, which leads to the offer of a second.
void UIPanel_WonderLand_Playing::ClickSecond(bool isRewardFloor) {
    const Ref<WonderLandManager> tower = Run();
    if ((isMoving && !isRewardFloor) || tower->IsWaitPay || selectIndex < 0)
        return;
    isMoving = true;
    const int chosen = selectIndex;
    chestSprites[chosen]->SetActive(false);
    chestAnimations[chosen].SetOn(false);
    chestEffectParticles[chosen]->SetActive(false);
    chestNameLabel[chosen]->SetText("");
    chestNumLabel[chosen]->SetText("");
    const int children = grid_Reward->ChildCount();
    if (children + 1 > 6) {
        // Scrolls to the find's row once more than two rows of three are filled. With 11 slots and
        // gridIndex 4, rows is 14 / 3 = 4 and row is 6 / 3 - 1 = 1, so the bar goes to 1 / 2 =
        // 0.5. Values outside 0 to 1 are clamped by TweenBar.
        const int rows = (children + 1 + kRewardColumns - 1) / kRewardColumns;
        const int row = (gridIndex + kRewardColumns - 1) / kRewardColumns - 1;
        if (rows > 2)
            TweenBar(bar_Reward, float(row) / float(rows - 2));
    }
    const Ref<SceneObject> container = iconArray[chosen];
    Tweens::ScaleTo(container, 0.4f, 0.4f);
    // The icon moves within its chest holder, so the holder's and its parent's offsets are taken
    // off the column's position. Without that, the icon would miss by as much as the chest lies
    // from the centre.
    const Vec3 target = rewardSlot->LocalPosition() - widget_chests[chosen]->Object()->LocalPosition() -
                        widget_chests[chosen]->Object()->Parent()->LocalPosition();
    Tweens::MoveToXY(container, target.XY(), 0.4f).SetEase(Ease::InBack);
    if (isRewardFloor) {
        // Zero alpha makes ChestGone true for this chest. Recording it with the manager is what
        // lets FloorReady return to the offer if the panel is opened again on this floor.
        widget_chests[chosen]->SetAlpha(0);
        chestAnimations[chosen].SetOn(false);
        tower->SetAlreadyChoose(chosen);
    }
    After(0.4f, Bind(this, [this, isRewardFloor] { BankStep(isRewardFloor); }));
}

void UIPanel_WonderLand_Playing::BankStep(bool isRewardFloor) {
    // Read before the new slot is added, since a longer list changes what the end is. If the list
    // stood at its end, it is put back there once the slot has grown.
    const bool atEnd = bar_Reward->Fraction() >= 1;
    const auto slot = MakeRewardSlot(grid_Reward, SelectNum, SelectName, false, gridIndex);
    slot->Object()->SetLocalScale(0.f);
    Tweens::ScaleTo(slot->Object(), 1.f, 0.2f);
    if (selectIndex >= 0)
        iconArray[selectIndex]->SetActive(false);
    if (atEnd)
        After(0.2f, Bind(this, [this] { bar_Reward->SetFraction(1); }));
    if (isRewardFloor)
        After(0.3f, Bind(this, [this] { OfferStep(); }));
    else
        ShowOthers();
}

// Offers a second chest for gems: the remaining chests rise by 180 to make room for their prices.
// The loop needs the old selectIndex, so it is cleared only at the end. With it at -1 and
// isRewardedFloor set, the next chest click counts as a new pick that has to be paid for.
void UIPanel_WonderLand_Playing::OfferStep() {
    for (int i = 0; i < 4; ++i) {
        if (i == selectIndex || ChestGone(i))
            continue;
        const Ref<SceneObject> chest = widget_chests[i]->Object();
        Tweens::MoveToY(chest, chest->LocalPosition().y + 180, 0.3f);
        buyItems[i]->SetActive(true);
    }
    SetPremiumFront(true);
    // Kept in a field, so that ClickBuyItem charges the same amount that the labels show.
    buySecondChestGems = Run()->GetTreasureGems();
    for (const auto& label : buyItemLabel)
        label->SetText(ToText(buySecondChestGems));
    continueTipLabel->Object()->SetActive(true);
    continueBtn->SetActive(true);
    isRewardedFloor = true;
    isMoving = false;
    selectIndex = -1;
}

// Where a purchase goes when the gems fall short: to the offer gift while one is open, else to the
// premium shop. The callers pass the full price, not the amount missing.
void UIPanel_WonderLand_Playing::OpenShopForGems(int gems) {
    if (Run()->isOpenOfferGift) {
        Run()->OpenOfferGift(gems);
        return;
    }
    PremiumShopSystem::Instance()->ShowPanel(false, "default");
    if (const auto main = CommonUISystem::MainPanel())
        main->SetWonderLandPanel(false, Object());
}

// Returns true only when the second chest has been paid for. On false the offer stays up, so the
// player can come back to it with more gems.
bool UIPanel_WonderLand_Playing::ClickBuyItem() {
    if (!Currencies::CanAfford(CurrencyID::Premium, buySecondChestGems)) {
        OpenShopForGems(buySecondChestGems);
        return false;
    }
    // The pick that the second chest pays for follows in the same frame, and the save at its end holds both.
    WonderLandManager::BuySecondChest(buySecondChestGems);
    ZoAnalyticsHelper::Track_Event_LandGems("land_secondchestgems", buySecondChestGems);
    continueBtn->SetActive(false);
    continueTipLabel->Object()->SetActive(false);
    for (const auto& tag : buyItems)
        tag->SetActive(false);
    SetPremiumFront(false);
    return true;
}

// Buys the way past a monster. The first test also stops a repeated click, since selectIndex is -1
// after a purchase.
void UIPanel_WonderLand_Playing::Pay() {
    const Ref<WonderLandManager> tower = Run();
    if (!tower->IsWaitPay || selectIndex < 0)
        return;
    // Read before BuySafePick, so that the amount tested and the amount reported are the same.
    const int price = tower->GetSafeGemsNum();
    if (!Currencies::CanAfford(CurrencyID::Premium, price)) {
        OpenShopForGems(price);
        return;
    }
    // Tells Reveal and ShowOthers that one chest of this floor is already gone.
    isPaid = true;
    tower->BuySafePick();
    ZoAnalyticsHelper::Track_Event_LandGems("land_paydragongems", price);
    RefreshSafeIcon();
    const int monster = selectIndex;
    chestAnimations[monster].SetOn(false);
    widget_chests[monster]->SetAlpha(0);
    chestEffect_badParticles[monster]->SetActive(false);
    for (int i = 0; i < 4; ++i) {
        if (i == monster)
            continue;
        // Brings back the chests that MonsterStep hid; the used one stays at alpha 0 and so counts
        // as gone.
        widget_chests[i]->SetAlpha(1);
        chestAnimations[i].SetOn(true);
    }
    iconArray[monster]->SetActive(false);
    // MonsterStep left the box at 2.8 times its size.
    iconArray[monster]->SetLocalScale(1.f);
    isMoving = true;
    size_t k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i != monster && k < pos_three.size())
            Tweens::MoveToXY(widget_chests[i]->Object(), pos_three[k++], 0.3f);
    }
    tower->SetAlreadyChoose(monster);
    After(0.3f, Bind(this, [this] { isMoving = false; }));
    selectIndex = -1;
    payBtn->SetActive(false);
    SetLeaveLook(false);
}

// Opens the chests that were not picked, one after another, and ends the floor. It runs after a
// pick is banked, or from the offer's continue button, in which case selectIndex is -1 and all
// four chests are visited.
void UIPanel_WonderLand_Playing::ShowOthers() {
    const Ref<WonderLandManager> tower = Run();
    // The number of icons that must rise before TryHide lets the floor go: three after a first
    // pick, two when another chest had been used up before it.
    needWaitCount = isRewardedFloor || isPaid ? 2 : tower->AlreadyChooseIndex == -1 ? 3 : 2;
    isMoving = true;
    for (int i = 0; i < 4; ++i) {
        if (i == selectIndex)
            continue;
        // Adds 0.3 for each chest, so three chests bring it to the 0.9 that TryHide asks for.
        time += 0.3f;
        // Read now and carried by value into the delayed step, because SetNextFloor is called
        // below, before that step runs.
        const std::string name = tower->GetDataByIndex(i);
        After(time, Bind(this, [this, i, name] { RevealOther(i, name); }));
    }
    // Late enough for the slowest case: a fourth chest starts at 1.2, opens for 0.4 and lifts its
    // icon for 0.3, which ends at 1.9 seconds.
    After(2.4f, Bind(this, [this] { TryHide(); }));
    continueBtn->SetActive(false);
    continueTipLabel->Object()->SetActive(false);
    for (const auto& tag : buyItems)
        tag->SetActive(false);
    SetPremiumFront(false);
    tower->SetNextFloor(isLastFloor);
}

// Opens one chest that was not picked. Used chests are passed over, which is why ShowOthers can
// call it for them too. The count goes down only when the icon has finished rising, so TryHide
// waits for the motion to end.
void UIPanel_WonderLand_Playing::RevealOther(int index, const std::string& name) {
    if (ChestGone(index))
        return;
    chestAnimations[index].Play("ani_02");
    After(0.4f, Bind(this, [this, index, name] {
              chestEffectSprites[index]->Object()->SetActive(false);
              (name.starts_with("EvilMonster_") ? chestEffect_badParticles : chestEffectParticles)[index]->SetActive(
                  true);
              chestIcons[index]->Show(UIGlobal::GetGiftRewardShowPrefabName(name));
              const Ref<SceneObject> container = iconArray[index];
              container->SetLocalScale(0.f);
              Tweens::MoveToY(container, kIconRaised, 0.3f).OnComplete(Bind(this, [this] { needWaitCount -= 1; }));
              Tweens::ScaleTo(container, 1.f, 0.2f);
          }));
    After(0.6f, Bind(this, [this, index] { Tweens::FadeTo(chestAnimations[index].widget, 0, 0.15f); }));
}

// Decides what comes next, for the timer in ShowOthers as well as for a click on the big reward.
// If the other chests have been shown, the floor is left; a pick still in hand is banked; on the
// top floor the big reward is claimed. SetHide clears time through SetDefault, so a further call
// does not leave the floor twice.
void UIPanel_WonderLand_Playing::TryHide() {
    if (isOver)
        return;
    endContainer->SetActive(false);
    tipSlotObj->SetActive(false);
    if (time >= 0.9f && needWaitCount < 1)
        SetHide();
    else if (selectIndex != -1)
        ClickSecond(false);
    else if (isLastFloor)
        BigRewardStep();
}

// Claims the big reward. isMoving turns away a second click, so AddLastReward is not repeated
// while the motion plays.
void UIPanel_WonderLand_Playing::BigRewardStep() {
    const Ref<WonderLandManager> tower = Run();
    if (isMoving)
        return;
    isMoving = true;
    lastIconBackSkeleton.Play("ani_02");
    lastIconFrontSkeleton.Play("ani_02");
    tower->AddLastReward();
    After(1.0f, Bind(this, [this] {
              Tweens::ScaleTo(lastIcon, 0.4f, 0.4f);
              const Vec3 target = rewardSlot->LocalPosition() - lastIcon->Parent()->LocalPosition();
              Tweens::MoveToXY(lastIcon, target.XY(), 0.4f).SetEase(Ease::InBack);
          }));
    After(1.4f, Bind(this, [this] {
              const Ref<WonderLandManager> manager = Run();
              // Put at the front of the list, and the bar is set to 0 so that it is in view.
              const auto slot = MakeRewardSlot(grid_Reward, 1, manager->tumlin_bigReward, false, 0);
              slot->Object()->SetLocalScale(0.f);
              Tweens::ScaleTo(slot->Object(), 1.f, 0.2f);
              bar_Reward->SetFraction(0);
              lastIcon->SetActive(false);
              // Makes TryHide return at once and lets End through even while isMoving is set. It
              // has to be set before End is called half a second later.
              isOver = true;
              isMoving = false;
          }));
    After(1.9f, Bind(this, [this] { End(); }));
}

void UIPanel_WonderLand_Playing::ChangeProgressSlot(int treasureIndex, int chestIndex) {
    // treasureIndex counts from 1: floor 10 is 2 and marks slot 1. An index outside the list is
    // ignored.
    const int index = treasureIndex - 1;
    // The column lists the highest treasure floor first; the list keeps them in floor order.
    if (index >= 0 && index < int(wonderLandTreasureSlots.size()))
        wonderLandTreasureSlots[index]->Select(chestIndex);
}

// Shows how many safe floors are left. It never hides the pill, which SlideSlotsOut does between
// floors. Treasure floors leave the premium button alone, since the offer there has gem prices of
// its own.
void UIPanel_WonderLand_Playing::RefreshSafeIcon() {
    const Ref<WonderLandManager> tower = Run();
    if (tower->safeLevelNum <= 0)
        return;
    safeIcon->SetActive(true);
    safeIconUILabel->SetText(RunText("Fairyland/Entrance/Tips6", ToText(tower->safeLevelNum)));
    if (nowLevel % 5 != 0)
        SetPremiumFront(false);
}

// ---- Tips and leaving

void UIPanel_WonderLand_Playing::Btn_TipEvent() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_WonderLandTip", UIShowLayer::Tip);
}

void UIPanel_WonderLand_Playing::OnCreate() {
    // Only the play panel that the panel system holds open shows the guide's tip.
    WonderLandManager::OnProgressGuideDue.Add(this, [this] {
        if (Ref<Oxa::UI::UIBase> open; UIManager::Instance()->TryGetUI(kKey, open) && open == this)
            BtnTip_Progress();
    });
}

void UIPanel_WonderLand_Playing::BtnTip_Progress() {
    // A toggle, so a caller that wants the tip shown needs it closed beforehand. SetShow closes it
    // at the start of a floor.
    tipSlotObj->SetActive(!tipSlotObj->IsActiveSelf());
}

void UIPanel_WonderLand_Playing::BtnLevel_Reward() {
    if (endContainer->IsActiveSelf())
        return;
    const Ref<WonderLandManager> tower = Run();
    const std::vector<RewardPackItem> rewards = tower->BankedRewards();
    endMainLabel->Object()->SetLocalPosition({0, rewards.empty() ? 111.f : 175.f});
    endMainLabel_2->Object()->SetLocalPosition({0, rewards.empty() ? -91.f : -107.3f});
    endContainer->SetActive(true);
    endGrid->Parent()->Parent()->SetActive(!rewards.empty());
    // The slots are rebuilt only when the number of finds has changed since the dialog was last
    // filled. The rarity index is cleared first, so that the places are counted from an empty
    // grid.
    if (endGrid->ChildCount() != int(rewards.size())) {
        endGrid->DestroyChildren();
        tower->ClearRewardRarityIndex();
        for (const RewardPackItem& item : rewards) {
            int sibling = 0;
            tower->SetRewardRarityIndex(WonderLandManager::RarityOf(item.Name), sibling);
            MakeRewardSlot(endGrid, item.Num, item.ShowPrefabName(), false, sibling);
        }
    }
    // As tall as its rows, so that one row of finds leaves no empty space under it.
    const Flow& grid = endGrid->GetComponent<Widget>()->flow;
    // Rounds up: 7 finds give 11 / 5 = 2 rows. With no finds the height below has no visible
    // effect, since the grid's holder has been hidden above.
    const int rows = (int(rewards.size()) + kEndRewardColumns - 1) / kEndRewardColumns;
    endBar->SetHeight(std::min(kEndRewardsMostHeight, rows * WonderLandRewardSlot::kSize + (rows - 1) * grid.gap +
                                                          grid.padding.top + grid.padding.bottom));
    endBar->SetFraction(rewards.size() <= 5 ? 0.5f : 0.f);
    // Floors still to go to the next treasure floor: on floor 7 it is 5 - 2 = 3. On a treasure
    // floor the line is left blank.
    endMainLabel_2->SetText(nowLevel % 5 == 0 ? "" : RunText("Fairyland/Dragon/tips6", ToText(5 - nowLevel % 5)));
    endMainLabel->SetText(
        ScriptLocalization::Get(tower->IsWaitPay ? "Fairyland/Dragon/tips5" : "Fairyland/Entrance/Tips5"));
}

void UIPanel_WonderLand_Playing::CancelEnd() {
    endContainer->SetActive(false);
}

// Leaves the run. Before an unpaid monster the panel closes without GetRewardBack, and up to
// MaxCanRecoverLevel the run is also marked as waiting for recovery. The top floor plays its own
// exit first, and elsewhere GetRewardBack is called directly. The recovery test comes first, so it
// takes precedence over the top floor's exit.
void UIPanel_WonderLand_Playing::End() {
    if (isMoving && !isOver)
        return;
    const Ref<WonderLandManager> tower = Run();
    endContainer->SetActive(false);
    if (tower->IsWaitPay && nowLevel <= tower->MaxCanRecoverLevel) {
        tower->IsWaitRecover = true;
        ClickCloseBtnEvent();
        SetPremiumFront(false);
        tower->LeaveFloor();
    } else if (isLastFloor) {
        TopFloorExit();
    } else if (!tower->IsWaitPay) {
        tower->GetRewardBack();
    } else {
        ClickCloseBtnEvent();
        SetPremiumFront(false);
        tower->LeaveFloor();
    }
}

void UIPanel_WonderLand_Playing::SlideSlotsOut() {
    tipSlotObj->SetActive(false);
    safeIcon->SetActive(false);
    // The columns are put in their resting places first, so the slide starts from the same spot
    // even if an earlier motion had not finished.
    levelSlot->SetLocalPosition(pos_levelSlot);
    progressSlot->SetLocalPosition(pos_progressSlot);
    rewardSlot->SetLocalPosition(pos_rewardSlot);
    Tweens::MoveToY(levelSlot, kLevelOutY, 0.3f).SetEase(Ease::InBack);
    Tweens::MoveToX(progressSlot, kProgressOutX, 0.3f).SetEase(Ease::InBack);
    Tweens::MoveToX(rewardSlot, kRewardOutX, 0.3f).SetEase(Ease::InBack);
    for (const auto& chest : widget_chests)
        Tweens::FadeTo(chest, 0, 0.1f);
}

void UIPanel_WonderLand_Playing::TopFloorExit() {
    isMoving = true;
    SlideSlotsOut();
    // Waits for the columns' slide of 0.3 seconds. The final step at 2.8 then leaves the
    // background 2.5 seconds, as Animation does for the same clip.
    After(0.3f, Bind(this, [this] {
              back_3.Reinit();
              back_3.Play("ani_02");
          }));
    After(2.8f, Bind(this, [this] {
              // Hides the panel's contents and its mask before GetRewardBack, so that whatever
              // follows does not appear over the finished floor.
              _mainContainer->Object()->SetActive(false);
              _bgMaskContainer->Object()->SetActive(false);
              Run()->GetRewardBack();
          }));
}
