/*
 * Runs the puzzle popup, from unlocking waiting pieces to paying out the boxes on its bar.
 * OnRefresh unlocks positions through Activity_Jigsaw and queues them in the manager's
 * waitAnimationPuzzleSlotList; after the opening tween a flying item is spawned for each entry.
 * Destroying an item is its arrival signal: it reports its index in that list, the picture cell
 * shows, and Update fades the cover. The list must therefore keep its order while pieces fly, and
 * is cleared when the panel is removed. Ready boxes pay themselves, while other taps come back to
 * the panel as a request for the tip.
 */
#include "game/events/passes/panels/PuzzlePanel.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/core/config/Consts.h"
#include "game/core/time/SecondTick.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/PassFlight.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace {

constexpr float kPictureWidth = 720;
constexpr float kPictureHeight = 360;
constexpr float kBarWidth = 1000;
constexpr float kBoxSize = 110;
constexpr int kPuzzleTipIcons = 3;
constexpr float kPieceFlightDelay = 0.5f;
constexpr float kPieceEffectSeconds = 0.5f;
constexpr float kPieceDrop = 130;
constexpr float kPieceSpread = 30;
constexpr float kFadePerSecond = 2;
// Distances of the flying layer per second of flight, and the flight's bounds.
constexpr float kFlightPace = 1000;
constexpr float kShortestFlight = 0.4f;
constexpr float kLongestFlight = 0.8f;

Ref<NewPassManager> PuzzleManager() {
    return NewPassManager::Instance();
}

// Shown at once rather than queued: the queue of waiting panels also waits for the camp's pointing arrow, which can
// stay for as long as its target is out of sight.
void OpenTaskPassFromPuzzle() {
    // Set before the panel is shown, so that the flag already stands when the task pass opens.
    PuzzleManager()->isOpenByPuzzleTip = true;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(Consts::UIPanel_NewPass, UIShowLayer::Popup));
}

void RefreshPuzzleMarker() {
    if (const auto hud = CommonUISystem::MainPanel())
        hud->UpdatePuzzlePip();
}

} // namespace

REGISTER_PANEL(Consts::UIPanel_Puzzle, PuzzlePanel);
REGISTER_PANEL("Kivo/PuzzleRewardSlot", PuzzleRewardSlot);
REGISTER_PANEL(Consts::PuzzleMovingUIItem, PuzzleMovingUIItem);

// --- A box ---

void PuzzleRewardSlot::Build(PanelBuilder<PuzzleRewardSlot>& ui) {
    ui.Size(kBoxSize + 20, kBoxSize + 50);
    const auto column = ui.Column("Box").Gap(0);
    const auto button = column.Box("Button", kBoxSize, kBoxSize).OnClick(&PuzzleRewardSlot::Click);
    ui->rewardBtn = button;
    ui->rewardBack = HudParts::Rays(button, "Ready", kBoxSize + 30);
    ui->back = button.Image("Picture", "box_1", kBoxSize - 6);
    ui->rewardPointUILabel = column.Number("Count").FontSize(28);
}

// The index passed here is the number of revealed positions that opens the box, while boxLevel_ is
// its place from 0. Picture names count from 1, so a claimed box at place 0 takes "boxOpen_1" and
// an unclaimed one "box_1".
void PuzzleRewardSlot::Info(const std::vector<RewardPack>& rewards_, int index, int boxLevel_, bool isCanCliam_,
                            bool isCompleted, Action<std::vector<RewardPack>, int> action_) {
    rewards = rewards_;
    threshold = index;
    boxLevel = boxLevel_;
    action = std::move(action_);
    rewardPointUILabel->SetText(ToText(index));
    back->picture = Concat(isCompleted ? "boxOpen_" : "box_", boxLevel + 1);
    isCanCliam = isCanCliam_;
    rewardBack->SetActive(isCanCliam);
}

// The box is opened in the puzzle first; only an opening that the puzzle accepts pays.
void PuzzleRewardSlot::Click() {
    // A box that is not ready hands its rewards and place to the panel, which shows or hides the
    // tip.
    if (!isCanCliam) {
        if (action)
            action(rewards, boxLevel);
        return;
    }
    // Cleared before the claim, so that a second tap lands in the tip branch above and cannot
    // claim twice.
    isCanCliam = false;
    rewardBack->SetActive(false);
    if (!Activity_Jigsaw::Instance()->TryClaimReward(threshold))
        return;
    PassFlight::PayBox(rewards);
    ZoAnalyticsHelper::Track_EventAction("puzzle_get_reward", ToText(threshold));
    back->picture = Concat("boxOpen_", boxLevel + 1);
    RefreshPuzzleMarker();
}

void PuzzleRewardSlot::Update() {
    if (!isCanCliam)
        return;
    time -= Time::Delta();
    if (time > 0)
        return;
    // Adding the period keeps the overshoot: a timer that ran to -0.02 restarts at 3.98, so the
    // wiggles do not drift apart on slow frames.
    time += kWiggleSeconds;
    const Ref<SceneObject> box = back->Object();
    // The resting place is read afresh for each wiggle. The three moves take 0.45 seconds together
    // and end where they began, well within the 4 second period, so x is never read in mid-swing.
    const float x = box->LocalPosition().x;
    Tweens::Sequence(box)
        .Append(Tweens::MoveToX(box, x - 5, 0.15f).SetEase(Ease::OutBack))
        .Append(Tweens::MoveToX(box, x + 5, 0.15f).SetEase(Ease::OutBack))
        .Append(Tweens::MoveToX(box, x, 0.15f).SetEase(Ease::OutBack));
}

// --- A flying piece ---

void PuzzleMovingUIItem::Build(PanelBuilder<PuzzleMovingUIItem>& ui) {
    ui.Size(90, 90);
    ui->effect = HudParts::Rays(ui, "Effect", 130);
    ui->sprite = ui.Image("Piece", "Puzzle_Cover", 84);
}

void PuzzleMovingUIItem::InfoSprite(Picture picture, int index_, Action<int> action_) {
    sprite->picture = picture;
    index = index_;
    action = std::move(action_);
    SetEffectActive(true);
    // The rays last as long as the panel's delay before the flight, half a second, so they go out
    // as the piece is about to leave.
    After(kPieceEffectSeconds, Bind(this, [this] { SetEffectActive(false); }));
}

void PuzzleMovingUIItem::SetEffectActive(bool isShow) {
    effect->SetActive(isShow);
}

// FlyPiece destroys the item when its flight time is up, and that destruction is what tells the
// panel that the piece has arrived.
void PuzzleMovingUIItem::OnDestroy() {
    if (action)
        action(index);
}

// --- The panel ---

void PuzzlePanel::Build(PanelBuilder<PuzzlePanel>& ui) {
    const auto body = ui.TitledDialog(&PuzzlePanel::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    ui->titleLabel = ui.Find("Container").Find("Title").Get<Label>();

    const auto head = body.Row("Head").Gap(20);
    ui->countDownLabel = head.Countdown("CountDown");
    ui->tipBtn = head.IconButton("Help", "Icon_Info", &PuzzlePanel::ClickTip, 80);
    ui->rewardTipBtn = head.IconButton("About", "Icon_Tasks", &PuzzlePanel::OpenRewardTip, 80);
    ui->searchBtn = head.Button("Go", "UI/Btn/Go", &PuzzlePanel::SearchBtn, ButtonStyle::Blue).Scale(0.8f);

    const auto picture = body.Box("Picture", kPictureWidth, kPictureHeight);
    ui->Bg = picture.Image("Bg", "NewPass_DefaultBanner").Size(kPictureWidth, kPictureHeight);
    // With 32 positions in 8 columns there are 4 rows, so a cell of the 720 by 360 picture
    // measures 90 by 90.
    const int rows = kShownTotal / kColumns;
    const float cellWidth = kPictureWidth / kColumns;
    const float cellHeight = kPictureHeight / float(rows);
    for (int p = 0; p < kShownTotal; ++p) {
        // Places are measured from the picture's middle and filled row by row from the top left: p
        // = 0 stands at (-315, 135) and p = 31 at (315, -135). Position numbers count from 1, so
        // position n is entry n - 1 of both lists filled here.
        const float x = (float(p % kColumns) + 0.5f) * cellWidth - kPictureWidth / 2;
        const float y = kPictureHeight / 2 - (float(p / kColumns) + 0.5f) * cellHeight;
        const auto cell = picture.Box(Concat("Piece", p + 1), cellWidth, cellHeight).At(x, y);
        // The cover is 2 wider and higher than its cell, so that neighbouring covers overlap and
        // no seam shows the picture between them.
        ui->opaqueObjs.push_back(cell.Image("Cover", "Puzzle_Cover").Size(cellWidth + 2, cellHeight + 2));
        ui->transparentObjs.push_back(cell.Image("Shown", "Puzzle_Frame").Size(cellWidth, cellHeight).Hidden());
    }
    ui->tipLabel = body.Label("Tip").FontSize(26).Width(kPictureWidth + 200);

    const auto boxes = body.Box("Boxes", kBarWidth + 120, kBoxSize + 80);
    // The bar runs behind the boxes' feet, so that the number under each box stands below it, not across its edge.
    ui->slider = boxes.ProgressBar("Bar", kBarWidth, 34).At(0, -8);
    ui->slider->label->Object()->SetActive(false);
    ui->boxRow = boxes.Box("Row", kBarWidth, kBoxSize + 60).At(0, 10);
    const auto count = boxes.Pill("Count").Anchor(Side::Left, -40, -8);
    count.Image("Piece", "Puzzle_Cover", 40);
    ui->barLabel = count.Number("Number").FontSize(28);
    // The pill with the count is where the flying pieces head for.
    ui->effectEndPos = count;

    const auto rewardTip = body.Bubble("AboutTip").Width(860).At(0, 0).Hidden().OnClick(&PuzzlePanel::CloseRewardTip);
    ui->rewardTipObj = rewardTip;
    ui->rewardTipLabel = rewardTip.Label("Text").FontSize(26).Width(820);

    const auto tip = boxes.Bubble("BoxTip").Gap(6).At(0, 150).Depth(6).OnClick(&PuzzlePanel::CloseTip).Hidden();
    ui->tipObj = tip;
    ui->backBtn = tip;
    ui->RewardCards_tipBackSprite = tip;
    const auto items = tip.Row("Items").Gap(20);
    for (int k = 0; k < kPuzzleTipIcons; ++k) {
        const auto item = items.Column(Concat("Item", k + 1)).Gap(2);
        ui->RewardCards_tipItemIcons.push_back(GameUi::Icon(item, "Icon", 90));
        ui->RewardCards_tipItemLabels.push_back(item.Number("Count").FontSize(26));
    }
    ui->tipArrowObj = boxes.Image("TipArrow", "Icon_Back", 40).Rotate(90).At(0, 70).Hidden();
    ui->effectPanel = ui.Layer("Flying").Depth(10);
}

void PuzzlePanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&PuzzlePanel::ClickCloseBtnEvent);
    // Without an open task pass the panel hides and info stays empty, on which OnRefresh returns
    // early.
    if (!Activity_TaskPass::Instance()->IsOpen()) {
        Object()->SetActive(false);
        return;
    }
    const Ref<NewPassManager> manager = PuzzleManager();
    titleLabel->SetText(ScriptLocalization::Get(manager->Title));
    tipLabel->SetText(ScriptLocalization::Get("Obj/Desc/Puzzle_pieces"));
    if (manager->BgSprite)
        Bg->picture = manager->BgSprite;
    info = Activity_Jigsaw::Instance()->GetCurrentInfo();
    if (info) {
        // Taken by reference, because AddRewardData rewrites the names in the shared info itself;
        // a copy would lose the change.
        for (auto& [threshold, box] : *info->rewards)
            AddRewardData(box.Rewards);
    }
    PlaceBoxes();
}

// The featured Tumlins of the cycle take the place of the placeholders, for the rest of the run.
void PuzzlePanel::AddRewardData(std::vector<RewardPack>& rewards) const {
    const Ref<NewPassManager> manager = PuzzleManager();
    for (RewardPack& reward : rewards) {
        if (Text::Contains(reward.Name, "Tumlin1"))
            reward.Name = Text::Replace(reward.Name, "Tumlin1", manager->Tumlin1);
        else if (Text::Contains(reward.Name, "Tumlin2"))
            reward.Name = Text::Replace(reward.Name, "Tumlin2", manager->Tumlin2);
    }
}

// Starts from the number of slots already made, so repeated calls add just the missing ones.
// OnRefresh calls it again before it indexes rewardSlots by box, which needs a slot for each entry
// of the rewards.
void PuzzlePanel::PlaceBoxes() {
    const int boxCount = info ? info->rewards->Count() : 0;
    for (int i = int(rewardSlots.size()); i < boxCount; ++i) {
        const Ref<PuzzleRewardSlot> slot = AddPart<PuzzleRewardSlot>(UiNode(boxRow, this), Concat("Box", i + 1));
        // BoxPlace runs from 0 to 1 and the row's origin is its middle: box 0 at 0.16 stands at
        // -340, and box 4 at 0.96 at 460.
        slot->Object()->SetLocalPosition({(BoxPlace(i) - 0.5f) * kBarWidth, 0, 0});
        rewardSlots.push_back(slot);
    }
}

// Each reached threshold adds its box's weight, and the first unreached one adds the share of the
// way to it, so that the fill ends under a box exactly when its count is reached. With thresholds
// 4 and 10 and 7 revealed, the result is 0.16 + 0.2 * 3 / 6 = 0.26. Thresholds must ascend, as the
// loop stops at the first one not reached; past the last box the value stays put.
float PuzzlePanel::BarValue(int revealed, const std::vector<int>& thresholds) {
    float value = 0;
    int below = 0;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const float weight = i == 0 ? kFirstBoxWeight : kBoxWeight;
        const int at = thresholds[i];
        if (revealed >= at) {
            value += weight;
        } else {
            if (revealed > below && at > below)
                value += weight * float(revealed - below) / float(at - below);
            break;
        }
        below = at;
    }
    return value;
}

void PuzzlePanel::OnRefresh() {
    // Matches no box, so the first tap on any box opens its tip instead of closing it.
    lastIndex = -99;
    if (!info)
        return;
    // Uncovers what was unlocked before this opening. It has to run ahead of the unlocking below,
    // so that new positions keep their covers until their pieces land.
    for (const int p : info->unlockJigsaw) {
        if (Lists::HasIndex(opaqueObjs, p - 1)) {
            opaqueObjs[size_t(p - 1)]->SetActive(false);
            transparentObjs[size_t(p - 1)]->SetActive(true);
        }
    }
    const Ref<NewPassManager> manager = PuzzleManager();
    const Ref<Activity_Jigsaw> jigsaw = Activity_Jigsaw::Instance();
    if (jigsaw->IsOpen()) {
        int position = 0;
        // Each successful call reports the unlocked position through its argument, and the loop
        // ends when nothing more can be placed.
        while (jigsaw->TryUnlockJigsaw(position)) {
            manager->waitAnimationPuzzleSlotList.push_back(position);
            ZoAnalyticsHelper::Track_EventAction("puzzle_unlock", Concat("pieces_", position));
        }
    }
    // Counted after the unlocking, so that the count, the bar and the boxes go by the new total
    // while the pieces are still in the air.
    const int revealed = int(info->unlockJigsaw.size());
    barLabel->SetText(Concat(revealed, "/", kShownTotal));
    std::vector<int> thresholds = info->rewards->Keys();
    slider->SetValue(BarValue(revealed, thresholds));
    PlaceBoxes();
    const Action<std::vector<RewardPack>, int> tip =
        Bind(this, [this](std::vector<RewardPack> rewards, int index) { OpenTip(rewards, index); });
    int boxLevel = 0;
    for (const auto& [threshold, box] : *info->rewards) {
        const bool claimed = info->claimedRewards.contains(threshold);
        rewardSlots[size_t(boxLevel)]->Info(box.Rewards, threshold, boxLevel, revealed >= threshold && !claimed,
                                            claimed, tip);
        ++boxLevel;
    }
    timer = 1;
    StartRoutine(PlayAnimations());
}

Routine PuzzlePanel::PlayAnimations() {
    // Flights are measured from the places of cells and count on screen, so they wait for the
    // opening tween to finish.
    co_await Seconds(ShowTweenTime);
    const size_t waiting = PuzzleManager()->waitAnimationPuzzleSlotList.size();
    for (size_t w = 0; w < waiting; ++w)
        CreateAnimationSlot(int(w));
}

// The index is a place in the waiting list, not a position in the picture; the position is the
// entry found there. Either may be out of range, and then no piece is made.
void PuzzlePanel::CreateAnimationSlot(int index) {
    const std::vector<int>& waiting = PuzzleManager()->waitAnimationPuzzleSlotList;
    if (!Lists::HasIndex(waiting, index))
        return;
    const int p = waiting[size_t(index)];
    if (!Lists::HasIndex(opaqueObjs, p - 1))
        return;
    const Ref<SceneObject> made = UIPoolManager::Spawn(Consts::PuzzleMovingUIItem, effectPanel);
    const Ref<PuzzleMovingUIItem> item = made ? made->GetComponent<PuzzleMovingUIItem>() : Ref<PuzzleMovingUIItem>();
    const Ref<Image> cover = opaqueObjs[size_t(p - 1)]->GetComponent<Image>();
    if (!item || !cover)
        return;
    item->InfoSprite(cover->picture, index, Bind(this, [this](int w) { OnPieceArrived(w); }));
    // The cell and the flying layer have different parents, so the cell's world position is
    // converted into the layer's own frame.
    const Vec3 piece = effectPanel->InverseTransformPoint(transparentObjs[size_t(p - 1)]->Position());
    made->SetLocalPosition(piece);
    // The item may be gone by the time the delay ends, hence the check inside. The end point is
    // worked out at that moment, not when the piece is made.
    After(kPieceFlightDelay, Bind(this, [this, item] {
              if (item)
                  StartRoutine(FlyPiece(item, item->Object()->LocalPosition(),
                                        effectPanel->InverseTransformPoint(effectEndPos->Position())));
          }));
}

Routine PuzzlePanel::FlyPiece(Ref<PuzzleMovingUIItem> item, Vec3 start, Vec3 end) {
    animationSprites.clear();
    co_await Seconds(seconds);
    if (!item)
        co_return;
    start.x += Random::Decor::Range(-kPieceSpread, kPieceSpread);
    // The curve's control point lies 130 below the midpoint, so the piece dips on its way. From
    // (0, 200) to (-400, -200) it is (-200, -130).
    const Vec3 control = (start + end) / 2 + Vec3(0, -kPieceDrop, 0);
    // Time follows distance within bounds: 300 would take 0.3 seconds and is raised to 0.4, 600
    // takes 0.6, and 1200 is cut to 0.8.
    const float flight = std::clamp(Vec3::Distance(start, end) / kFlightPace, kShortestFlight, kLongestFlight);
    Tweens::ScaleTo(item->Object(), 0.8f, flight);
    PassFlight::Fly(item->Object(), start, control, end, flight);
    Destroy(item->Object(), flight);
}

// The piece has landed: its place in the picture shows, and its cover fades away.
void PuzzlePanel::OnPieceArrived(int waitIndex) {
    const std::vector<int>& waiting = PuzzleManager()->waitAnimationPuzzleSlotList;
    if (!Lists::HasIndex(waiting, waitIndex))
        return;
    const int p = waiting[size_t(waitIndex)];
    if (!Lists::HasIndex(opaqueObjs, p - 1))
        return;
    const Ref<Image> cover = opaqueObjs[size_t(p - 1)]->GetComponent<Image>();
    cover->SetAlpha(1);
    animationSprites.push_back(cover);
    transparentObjs[size_t(p - 1)]->SetActive(true);
}

void PuzzlePanel::Update() {
    if (WholeSecondPassed(timer)) {
        // Without info the time left counts as zero, which closes the panel just as the end of the
        // cycle does.
        updateSpan = info ? info->endDate.UtcDateTime() - DateTime::UtcNow() : TimeSpan::Zero();
        if (updateSpan <= TimeSpan::Zero()) {
            Close();
            return;
        }
        countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(updateSpan));
    }
    tweenTimer += Time::Delta();
    if (tweenTimer >= tweenCDTime) {
        tweenTimer = 0;
        Tweens::ShakeScale(rewardTipBtn, Vec3(0.4, 0.4, 0), 0.3f);
    }
    // Fades and removes in one pass. At 2 per second a full cover falls below 0.05 in just under
    // half a second; it is then switched off and leaves the list, as does a cover that no longer
    // exists.
    std::erase_if(animationSprites, [](const Ref<Image>& cover) {
        if (!cover)
            return true;
        cover->SetAlpha(cover->Alpha() - kFadePerSecond * Time::Delta());
        if (cover->Alpha() >= 0.05f)
            return false;
        cover->Object()->SetActive(false);
        return true;
    });
}

void PuzzlePanel::ClickTip() {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"),
        ScriptLocalization::Get("Obj/Name/Puzzle_pieces/tip1"), UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK"),
        [] { OpenTaskPassFromPuzzle(); }, Action<>{}, UIShowLayer::PopupFront));
}

void PuzzlePanel::OpenRewardTip() {
    const bool open = !rewardTipObj->IsActiveSelf();
    rewardTipObj->SetActive(open);
    if (open)
        rewardTipLabel->SetText(ScriptLocalization::Get("Obj/Name/Puzzle_pieces/tip1"));
}

void PuzzlePanel::CloseRewardTip() {
    rewardTipObj->SetActive(false);
    CloseTip();
}

void PuzzlePanel::SearchBtn() {
    // The puzzle closes in any case; the task pass follows only when its data was read, its banner
    // has been downloaded and it is still open.
    Close();
    const Ref<NewPassManager> manager = PuzzleManager();
    if (!manager->isReadError && manager->isDownLoadBannerSprite && Activity_TaskPass::Instance()->IsOpen())
        OpenTaskPassFromPuzzle();
}

void PuzzlePanel::OpenTip(const std::vector<RewardPack>& list, int index) {
    if (index == lastIndex) {
        CloseTip();
        return;
    }
    lastIndex = index;
    const float x = (BoxPlace(index) - 0.5f) * kBarWidth;
    // The bubble rises over the line that explains the pieces, which gives way while it shows and keeps its room.
    tipLabel->SetAlpha(0);
    tipObj->SetActive(true);
    tipArrowObj->SetActive(true);
    // The bubble stays within 260 of the middle so that it does not overhang the bar's ends, while
    // the arrow keeps the box's own place. For box 4 at 460 the bubble stands at 260.
    tipObj->SetLocalPosition({std::clamp(x, -kBarWidth / 2 + 240, kBarWidth / 2 - 240), 150, 0});
    tipArrowObj->SetLocalPosition({x, 70, 0});
    for (int k = 0; k < kPuzzleTipIcons; ++k) {
        const bool shown = k < int(list.size());
        // The icon's parent is the column that also holds the count, so both vanish together.
        // Rewards beyond the third are not shown.
        RewardCards_tipItemIcons[size_t(k)]->Object()->Parent()->SetActive(shown);
        if (!shown)
            continue;
        const std::string name = UIGlobal::GetGiftRewardShowPrefabName(list[size_t(k)].Name);
        if (RewardCards_tipItemIcons[size_t(k)]->PrefabNameOfDrawnObject() != name)
            RewardCards_tipItemIcons[size_t(k)]->Show(name);
        RewardCards_tipItemLabels[size_t(k)]->SetText(ToText(list[size_t(k)].Num));
    }
}

void PuzzlePanel::CloseTip() {
    // Forgets the box, so that the next tap on the same one opens the tip again.
    lastIndex = -99;
    tipObj->SetActive(false);
    tipArrowObj->SetActive(false);
    tipLabel->SetAlpha(1);
}

void PuzzlePanel::Close() {
    // Update can ask again while the closing is under way, so a panel that is already closing is
    // left alone.
    if (!IsClosing())
        ClickCloseBtnEvent();
}

void PuzzlePanel::OnRemove() {
    // Emptied before the base class takes the panel down: a piece destroyed after this finds no
    // entry for its index and reveals nothing. It also keeps these positions from flying again at
    // the next opening.
    PuzzleManager()->waitAnimationPuzzleSlotList.clear();
    PopupUIBase::OnRemove();
    RefreshPuzzleMarker();
}
