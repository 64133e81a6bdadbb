/*
 * Draws the task pass: a scrolling track of reward tiers above a list of tasks whose points fill
 * it. OnRefresh reads the current TaskPassInfo and redraws the tiers, the task cards and the
 * purchase row, in that order. A claimed task comes back through ClaimEvent, which records it,
 * flies points to the track and refreshes with isNeedBarAnimation set; Update then raises the bar
 * and redraws the newly reached tiers as it passes them. A tier tapped while claimable pays its
 * rewards itself, and otherwise it opens the tip. NewPassManager holds the state shared by cards
 * and panel: needEffectSlotsDic lists tasks still to be animated, effectOverSlot those already
 * played while this panel is open.
 */
#include "game/events/passes/panels/UIPanel_NewPass.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/core/config/Consts.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/economy/catalog/PackAnalytics.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingSystemBase.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/PassFlight.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelManager.h"
#include "game/level/input/CameraManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float kGiftSize = 112;
constexpr float kTrackHeight = 250;
constexpr float kQuestListHeight = 430;
constexpr float kBannerWidth = 400;
constexpr float kBannerHeight = 150;
// The tip has room for this many rewards; OpenTip hides the unused places and shows no reward
// beyond the third.
constexpr int kTipIcons = 3;
constexpr int kPayMarks = 4;
// The reward tip stands under the track, over the tasks, so that it hides no other tier.
constexpr float kTipY = -215;
constexpr float kTipArrowY = -128;
constexpr float kTipArrowSize = 40;
// The flight of a point, in the flying layer's units.
constexpr float kFlightDrop = 180;
constexpr float kFlightSpread = 30;
constexpr float kFlightSeconds = 0.6f;
// Longer than kFlightSeconds, so that a point is destroyed only after it has arrived.
constexpr float kFlightLife = 0.7f;
// Share of the whole track per second: a rise from 0.1 to 0.8 takes one second.
constexpr float kBarRise = 0.7f;
// Scroll fractions beyond which the arrows at the track's ends show. A small margin on both sides
// keeps an arrow from showing for a track that is all but at its end.
constexpr float kLeftHint = 0.047f;
constexpr float kRightHint = 0.98f;
constexpr Color kClaimableBoard = Color::Hex(0xE9FBD2);
constexpr Color kFinishedBoard = Color::Hex(0xD9D4CC);
constexpr Color kWorkingBoard = Color::Hex(0xFFF6E2);
constexpr Color kAheadPlate = Color::Hex(0x35467A);
// Where the tiers' numbers stand in a tier card, from its middle; the bar runs through them.
constexpr float kLevelRowY = -52;
constexpr float kBarHeight = 22;

Ref<Activity_TaskPass> PanelTaskPass() {
    return Activity_TaskPass::Instance();
}

Ref<NewPassManager> PanelManager() {
    return NewPassManager::Instance();
}

// The names are compared after GetGiftRewardShowPrefabName, because that is the name the icon was
// last shown with. An icon that already shows the right object is left alone.
void ShowTipIcon(Ref<Component_Kivo_DrawnObjectIcon> icon, const std::string& name) {
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(name);
    if (icon->PrefabNameOfDrawnObject() != shown)
        icon->Show(shown);
}

// Only ever switches the badge off, and only when neither a task nor a tier is left to claim. It
// has to run after a claim is recorded, or the claim just made would still count.
void HideBadgeWhenDone(const TaskPassInfo& info) {
    if (info.HasTaskCanClaim() || info.HasPassCanClaim())
        return;
    if (const auto panel = CommonUISystem::MainPanel())
        panel->SetNewPassPip(false);
}

// Gives an empty reference while the panel is not open, so callers must test the result. A tier
// card uses it to refresh the panel, to which it holds no reference of its own.
Ref<NewPassPanel> OpenPanel() {
    Ref<PopupUIBase> panel;
    if (!UIManager::Instance()->TryGetUI(Consts::UIPanel_NewPass, panel))
        return {};
    return panel.As<NewPassPanel>();
}

} // namespace

REGISTER_PANEL(Consts::UIPanel_NewPass, NewPassPanel);
REGISTER_PANEL(Consts::UIPanel_NewPassQuestSlot, NewPassQuestSlot);
REGISTER_PANEL(Consts::UIPanel_NewPassRewardSlot, NewPassRewardSlot);
REGISTER_PANEL(Consts::NewPassMovingUIItem, NewPassMovingUIItem);

// --- A task ---

void NewPassQuestSlot::Build(PanelBuilder<NewPassQuestSlot>& ui) {
    const auto self = ui.Panel();
    ui.Size(kWidth, kHeight);
    const auto card = ui.Card("Card").Size(kWidth - 10, kHeight - 8).AsRow().Gap(16).Padding(16, 6);
    ui->board = card;
    const auto iconBox = card.Box("IconBox", 120, 120);
    ui->leftQuestionSprite = iconBox.Image("Back", "Hud_Round", 116);
    ui->drawnObjectIcon = GameUi::Icon(iconBox, "Icon", 104);

    const auto middle = card.Column("Middle").Width(440).Gap(6).Align(Side::Left);
    ui->title_leftLabel = middle.Label("Title").FontSize(28).Width(440);
    const auto line = middle.Row("Line").Gap(10);
    const auto stars = line.Row("Stars").Gap(2);
    // The three lists run in parallel: index k is the same star's box, its empty picture and its
    // earned picture. SetUIStatus hides the boxes beyond the task's MaxStar.
    for (int k = 0; k < 3; ++k) {
        const auto star = stars.Box(Concat("Star", k + 1), 46, 46);
        ui->starSpritesObj.push_back(star);
        ui->starFinishSprites.push_back(star.Image("Open", "Icon_StarEmpty", 44));
        ui->starSprites.push_back(star.Image("Earned", "Icon_Star", 44));
    }
    ui->bar = line.ProgressBar("Bar", 250, 36);
    ui->barLabel = ui->bar->label;
    ui->particleObj = HudParts::Rays(stars, "Sparkle", 90).Hidden();

    const auto right = card.Column("Reward").Width(130).Gap(2);
    ui->title_rightLabel = right.Small("Dialogs/Level_UI_Reward", "RewardTitle").FontSize(22);
    const auto points = right.Box("Points", 120, 86);
    // The glow turns behind the points' icon, and at any angle its corners stay within their row, off the word above.
    ui->rightEffectSprite = HudParts::Rays(points, "Glow", 60).Anchor(Side::Left, 2, 0);
    ui->rightIconSprite = points.Image("PointIcon", "Icon_Points", 56).Anchor(Side::Left, 4, 0);
    ui->rightLabel = points.Number("Count").FontSize(32).Anchor(Side::Right, -8, 0);
    ui->rightFinishSprite = points.Image("Done", "Icon_Check", 64);
    // ClickClaim passes this box's position on as the place from which the points fly.
    ui->startSpritePos = points;

    const auto buttons = card.Column("Buttons").Gap(6);
    ui->getRewardBtn = buttons.Button("Claim", "Script/RV_ClaimButton", [self] { self->ClickClaim(); }).Scale(0.7f);
    ui->searchBtn = buttons.Button("Go", "UI/Btn/Go", [self] { self->SearchBtn(); }, ButtonStyle::Blue).Scale(0.7f);
}

// Resets the steps of AnimationStep. isNeedFinishAnimation is deliberately not among them: it has
// to last until the finished card is next drawn by SetUIStatus.
void NewPassQuestSlot::ClearAnimationFlags() {
    isBarAnimationOver = false;
    isTextAnimationOver = false;
    isFinishAnimationOver = false;
    isNeedStarAnimation = false;
}

// Fills a card for a task, on first use and on later refreshes alike. With an earlier state
// waiting in needEffectSlotsDic, the card is first drawn as it was and then animated to the
// present; otherwise it shows the present state at once.
void NewPassQuestSlot::Info(const std::string& animationTaskID, const Shared<TaskInfo>& task_, Action<> hideAction,
                            Action<std::string, Shared<TaskInfo>, Vec3> claim, bool isNeedAnim) {
    // A refresh can arrive while the card is still playing, for example when another task's points
    // land. Clearing the steps then would start the sequence over.
    if (!isAnimating)
        ClearAnimationFlags();
    task = task_;
    hideTipAction = std::move(hideAction);
    claimAction = std::move(claim);
    isFinished = task->IsFinish;
    target = task->Target;
    // A type that the enum lacks becomes None, for which the Go button merely closes the panel.
    actionTypeID = EnumParse<GameActionTypeID>(task->Type).value_or(GameActionTypeID::None);
    // The icon is built again only for a new name; a card that keeps its task just has the icon's
    // object switched off and on.
    if (task->Icon != iconName) {
        if (task->Icon.empty())
            drawnObjectIcon->Clear();
        else
            drawnObjectIcon->Show(task->Icon);
        iconName = task->Icon;
    } else {
        drawnObjectIcon->Object()->SetActive(false);
        drawnObjectIcon->Object()->SetActive(true);
    }
    // The description's count placeholder is blanked, as the count stands on the bar.
    title_leftLabel->SetText(Text::Replace(ScriptLocalization::Get(task->Description), "{0}", ""));
    title_rightLabel->SetText(ScriptLocalization::Get("Dialogs/Level_UI_Reward"));
    rightLabel->SetText(ToText(task->targetRewardPoint));
    const Shared<TaskInfo>* earlier = isNeedAnim ? PanelManager()->needEffectSlotsDic.Find(task->TaskID) : nullptr;
    if (earlier) {
        // Copies, so that the two ends of the animation stay fixed while the live task goes on
        // changing, as it does on a claim.
        nowInfo = MakeShared<TaskInfo>(*task);
        oldInfo = MakeShared<TaskInfo>(**earlier);
        SetUIStatus(*oldInfo, true);
    } else {
        SetUIStatus(*task, false);
    }
    // The panel names the task whose last star was just claimed; only that card pulses its check
    // mark. This must follow SetUIStatus, since FinishAnimation looks at what that left visible.
    if (animationTaskID == task->TaskID)
        FinishAnimation();
}

// Text and fill of the bar, both capped at the target: 3 of 5 gives "3/5" and 0.6, while 7 of 5
// gives "5/5" and 1. A target of zero takes the second return too, so nothing is divided by zero.
std::pair<std::string, float> NewPassQuestSlot::BarOf(const TaskInfo& task) {
    if (task.progress < task.targtCount)
        return {Concat(task.progress, "/", task.targtCount), float(task.progress) / float(task.targtCount)};
    return {Concat(task.targtCount, "/", task.targtCount), 1.0f};
}

// Draws one state of a task, which during an animation is the earlier one rather than `task`. A
// finished task is never claimable here, so the card is in exactly one of three states: working
// with the Go button, claimable with the Claim button, or finished with neither.
void NewPassQuestSlot::SetUIStatus(const TaskInfo& shown, bool isNeedAnim) {
    for (int i = 0; i < 3; ++i) {
        starSprites[size_t(i)]->SetActive(shown.finishStar > i);
        starSpritesObj[size_t(i)]->SetActive(i < shown.MaxStar);
    }
    const auto [text, fill] = BarOf(shown);
    barLabel->SetText(text);
    bar->SetValue(fill);
    const bool finished = shown.IsFinish;
    const bool claimable = !finished && shown.CanClaim;
    board->GetComponent<Widget>()->SetColor(claimable ? kClaimableBoard : finished ? kFinishedBoard : kWorkingBoard);
    rightEffectSprite->SetActive(claimable);
    getRewardBtn->SetActive(claimable);
    searchBtn->SetActive(!finished && !claimable);
    const Color labels = finished ? finishColor : Color::White();
    barLabel->SetColor(labels);
    if (finished) {
        rightLabel->Object()->SetActive(false);
        title_rightLabel->Object()->SetActive(false);
        rightIconSprite->SetActive(false);
        // The flag is used up by this one draw. It keeps the points visible and the check mark
        // hidden; the next draw finds it cleared and swaps them, which is when FinishAnimation can
        // pulse the check mark.
        const bool pulsePending = std::exchange(isNeedFinishAnimation, false);
        if (pulsePending) {
            rightIconSprite->SetActive(true);
            rightLabel->Object()->SetActive(true);
        }
        rightFinishSprite->SetActive(!pulsePending);
        for (const auto& earned : starSprites)
            earned->SetActive(true);
        drawnObjectIcon->GetComponent<Widget>()->SetAlpha(0.4f);
    } else {
        rightFinishSprite->SetActive(false);
        rightLabel->Object()->SetActive(true);
        title_rightLabel->Object()->SetActive(true);
        rightIconSprite->SetActive(true);
        drawnObjectIcon->GetComponent<Widget>()->SetAlpha(1);
    }
    leftQuestionSprite->SetActive(!finished);
    // A finished task lights as many stars as it has, whatever its finishStar says. For a working
    // one, finishStar 1 lights the star at index 0 alone.
    for (size_t i = 0; i < starSprites.size(); ++i)
        starSprites[i]->SetActive(finished ? int(i) < shown.MaxStar : shown.finishStar > int(i));
    // Starts the animation: from here on Update calls AnimationStep, which clears isAnimating at
    // its end. Until then ClickClaim ignores taps.
    if (isNeedAnim) {
        isAnimating = true;
        bar->SetValue(BarOf(shown).second);
    }
}

void NewPassQuestSlot::Update() {
    if (isAnimating)
        AnimationStep();
}

// One step a frame, from the earlier state to the present one.
void NewPassQuestSlot::AnimationStep() {
    // The stages run in a fixed order, with a return after each: the bar rises, the text pulses,
    // the star pulses, then the present state is drawn. The first 0.3 seconds show the old state
    // unmoved; ClickClaim sets the time to 0.3 to skip that wait.
    uiTweenTime += Time::Delta();
    if (uiTweenTime < 0.3f || !nowInfo || !oldInfo)
        return;
    const float ratio = nowInfo->targtCount > 0 ? float(nowInfo->progress) / float(nowInfo->targtCount) : 1.0f;
    if (!isBarAnimationOver) {
        const float target = std::min(ratio, 1.0f);
        // The bar only ever rises here. If it already stands at or above its goal it is set
        // straight to it, and the last step is capped so that it cannot overshoot.
        if (bar->Value() < target) {
            bar->SetValue(std::min(target, bar->Value() + Time::Delta() * animation_barSpeed));
            return;
        }
        bar->SetValue(target);
        isBarAnimationOver = true;
        // A full bar means that a star can be claimed. finishStar counts the earned ones, so as an
        // index it names the next: with one star earned, index 1 is the second star. After a claim
        // isNeedStarAnimation is already set, and the star chosen by ClickClaim is kept.
        if (target >= 1 && !isNeedStarAnimation) {
            isNeedStarAnimation = true;
            animation_startCount = nowInfo->finishStar;
        }
        return;
    }
    if (!isTextAnimationOver) {
        isTextAnimationOver = true;
        Pulse(barLabel->Object(), hover);
        barLabel->SetText(Concat(std::min(nowInfo->progress, nowInfo->targtCount), "/", nowInfo->targtCount));
        barLabel->SetColor(Color::White());
        const bool justFinished = !oldInfo->IsFinish && nowInfo->IsFinish;
        // True when the star now claimable is the last one: with MaxStar 3 and finishStar 2 the
        // difference is 1. The flag then makes ClickClaim hand the task's ID to the panel, so that
        // the check mark is pulsed after the claim.
        const bool lastStarClaimable = nowInfo->CanClaim && nowInfo->MaxStar - nowInfo->finishStar <= 1;
        if ((justFinished || lastStarClaimable) && !isFinishAnimationOver)
            isNeedFinishAnimation = true;
        return;
    }
    if (isNeedStarAnimation) {
        isNeedStarAnimation = false;
        // The index can lie outside the stars: a task with all three earned gives 3, and then
        // nothing pulses.
        if (animation_startCount >= 0 && animation_startCount < int(starSpritesObj.size())) {
            Pulse(starSpritesObj[size_t(animation_startCount)], hover * 1.6f);
            // Set only by ClickClaim, so the sparkle marks a star just earned, not one that has
            // merely become claimable.
            if (needParticle) {
                particleObj->SetPosition(starSpritesObj[size_t(animation_startCount)]->Position());
                particleObj->SetActive(true);
                After(1, Bind(this, &NewPassQuestSlot::HideParticle));
            }
        }
        return;
    }
    isAnimating = false;
    uiTweenTime = 0;
    needParticle = false;
    const Ref<NewPassManager> manager = PanelManager();
    // Taken off the waiting list, so that the next refresh draws the present state instead of
    // playing again. The entry in effectOverSlot keeps the card in the leading group of
    // QuestOrder, so it does not jump away under the player's finger, and lets ClickClaim play on
    // it again.
    manager->needEffectSlotsDic.Remove(nowInfo->TaskID);
    if (!Lists::Contains(manager->effectOverSlot, nowInfo->TaskID))
        manager->effectOverSlot.push_back(nowInfo->TaskID);
    SetUIStatus(*nowInfo, false);
}

// Grows to `to` and settles at `pressed`, 0.2 seconds each way. The object is left at `pressed`,
// whatever its scale was before.
void NewPassQuestSlot::Pulse(Ref<SceneObject> pulsed, Vec3 to) {
    Tweens::Sequence(pulsed).Append(Tweens::ScaleTo(pulsed, to, 0.2f)).Append(Tweens::ScaleTo(pulsed, pressed, 0.2f));
}

void NewPassQuestSlot::HideParticle() {
    particleObj->SetActive(false);
}

void NewPassQuestSlot::FinishAnimation() {
    // The points are still visible when SetUIStatus has just used up its pending pulse; the check
    // mark is hidden then and must not appear beside them.
    if (rightLabel->Object()->IsActiveSelf())
        return;
    rightFinishSprite->SetActive(true);
    Pulse(rightFinishSprite, hover);
    isFinishAnimationOver = true;
}

// Hands the claim to the panel and, on a card that has already played its animation, plays it once
// more from an empty bar. Other cards are redrawn by the refresh that follows the flight of the
// points.
void NewPassQuestSlot::ClickClaim() {
    if (isAnimating || !task || !task->CanClaim)
        return;
    const Ref<SceneObject> self = Object();
    Tweens::Sequence(self).Append(Tweens::ScaleTo(self, down, 0.1f)).Append(Tweens::ScaleTo(self, pressed, 0.1f));
    // Held across the callback, so that the replay starts from the state shown before the claim
    // even if nowInfo is replaced during it.
    const Shared<TaskInfo> before = nowInfo;
    // A filled ID tells the panel that this claim finishes the task; an empty one asks for no
    // check mark pulse.
    claimAction(isNeedFinishAnimation ? task->TaskID : "", task, startSpritePos->Position());
    if (!oldInfo || !before || !Lists::Contains(PanelManager()->effectOverSlot, task->TaskID))
        return;
    // The claim plays again on this card: from an empty bar to what is left after it.
    oldInfo = MakeShared<TaskInfo>(*before);
    oldInfo->CanClaim = false;
    oldInfo->progress = 0;
    nowInfo = MakeShared<TaskInfo>(*task);
    ClearAnimationFlags();
    // With the last star earned there is no star pulse; the finish is shown by the check mark
    // instead.
    if (nowInfo->finishStar != nowInfo->MaxStar) {
        isNeedStarAnimation = true;
        needParticle = true;
    }
    // After the claim finishStar already counts the new star, so its index is one less: finishStar
    // 2 pulses index 1.
    animation_startCount = nowInfo->finishStar - 1;
    uiTweenTime = 0.3f;
    bar->SetValue(0);
    SetUIStatus(*oldInfo, true);
    // BarOf shows a target of zero as a full bar, so the bar is emptied again after the status has
    // been drawn.
    bar->SetValue(0);
}

// Sends the player to where the task can be worked on. The action called first is the panel's
// Close, so the target is not covered by the panel. Types without a case of their own do no more
// than close it.
void NewPassQuestSlot::SearchBtn() {
    if (isFinished)
        return;
    if (hideTipAction)
        hideTipAction();
    using enum GameActionTypeID;
    switch (actionTypeID) {
    case Match:
    case Match5Plus: GoToMatch(); break;
    case CompleteLevel:
        // The level panel, like the shop below, is opened only in a home area; elsewhere the
        // button just closes the pass.
        if (PlayState::InAHomeArea())
            LevelManager::ShowLevelPanel();
        break;
    case CoinSpend:
    case CurrencySpend:
    case OreSpend:
    case ShopShopping:
        if (PlayState::InAHomeArea())
            UberShopSystem::OpenUberShop();
        break;
    case VisitOthers:
    case GiveGifts:
        if (const auto panel = CommonUISystem::MainPanel())
            panel->ShowFriendBtnArrow();
        break;
    case EnergySpend:
        // Put on the waiting list rather than shown at once, as the pass panel is only now being
        // closed.
        UIManager::Instance()->AddToWaitShowList(
            MakeShared<UIPanelDataBase>("Kivo/UIPanel_ChooseLevel", UIShowLayer::Normal));
        break;
    default: break;
    }
}

// Points at a live object of the task's target, or else at a lower one of its chain.
void NewPassQuestSlot::GoToMatch() const {
    const auto follow = [](const Ref<DrawnObject>& object) {
        object->AddArrowWithTimer(5);
        if (const auto camera = CameraManager::Instance()) {
            camera->SetFollowTarget(object, true);
            camera->SetCameraCenterOffset(0, 0, 0, 0);
        }
    };
    // A task without a target, or with one that has no definition, leaves the camera where it is.
    if (target.empty() || !MatchObjectDefinition::ContainsKey(target))
        return;
    const Shared<MatchObjectDefinition> wanted = MatchObjectDefinition::GetDefinition(target);
    if (const auto* objects = DrawnObject::DrawnObjectLists.Find(wanted); objects && !objects->empty()) {
        follow(objects->front());
        return;
    }
    // No object of the target itself is on the map, so one that can lead to it will do: for a
    // level 5 target, a level 2 or level 4 object of the same chain. The first one found is taken,
    // not the highest.
    for (const auto& [definition, objects] : DrawnObject::DrawnObjectLists) {
        if (!objects.empty() && definition->m_locKey_Chain == wanted->m_locKey_Chain &&
            definition->ItemLevel < wanted->ItemLevel) {
            follow(objects.front());
            return;
        }
    }
}

// --- A tier ---

void NewPassRewardSlot::Build(PanelBuilder<NewPassRewardSlot>& ui) {
    const auto self = ui.Panel();
    ui.Size(kWidth, kTrackHeight - 20);
    const auto column = ui.Column("Tier").Gap(4);
    const auto gift = column.Box("Gift", kGiftSize + 20, kGiftSize + 20).OnClick([self] { self->Press(); });
    ui->TipBtnObj = gift;
    ui->isCanClaimSpriteObj = HudParts::Rays(gift, "Glow", kGiftSize + 40);
    ui->back_1 = gift.Image("Back", "Hud_Round", kGiftSize + 8);
    ui->sprite = gift.Image("Picture", "gift_2", kGiftSize - 10);
    ui->lockObj = gift.Image("Lock", "Hud_Locked", 48).Anchor(Side::TopLeft, 0, 0);
    ui->claimSpriteObj = gift.Image("Claimed", "Icon_Check", 56).Anchor(Side::TopRight, 0, 0);
    const auto level = column.Box("Level", kWidth, 56);
    level.Image("Ahead", "Hud_Round", 50).Tint(kAheadPlate);
    // A little larger than the plate under it, 54 against 50, so that a reached tier covers the
    // plate completely.
    ui->finishObj = level.Image("Reached", "Hud_RoundGold", 54);
    ui->blockSprite = level.Image("End", "Icon_Trophy", 40).Anchor(Side::Right, 8, 0);
    ui->levelLabel = level.Number("Number").FontSize(28);
    ui->pointLabel = column.Label("Points").FontSize(24);
}

// Draws the tier and stores what Press needs. index_ is the tier's number counted from one, which
// is also what is claimed and what the tip is opened for; pointText comes ready from the panel,
// which alone knows the tier being worked on.
void NewPassRewardSlot::Info(int index_, const Shared<PassInfo>& info, const std::string& pointText, bool isBuyPass,
                             bool isfinish, bool isLastOne, bool isCanClaim_,
                             Action<std::vector<RewardPack>, int> action) {
    const Ref<NewPassManager> manager = PanelManager();
    // The placeholder names are replaced in the shared PassInfo itself, not in a copy, so the tip
    // and the payout get the real names as well. While the manager has no name yet, the
    // placeholder stays and a later draw replaces it.
    for (RewardPack& reward : info->Rewards.Rewards) {
        if (Text::Contains(reward.Name, "Tumlin1") && !manager->Tumlin1.empty())
            reward.Name = Text::Replace(reward.Name, "Tumlin1", manager->Tumlin1);
        else if (Text::Contains(reward.Name, "Tumlin2") && !manager->Tumlin2.empty())
            reward.Name = Text::Replace(reward.Name, "Tumlin2", manager->Tumlin2);
    }
    rewards = info->Rewards.Rewards;
    index = index_;
    isCanClaim = isCanClaim_;
    claimSpriteObj->SetActive(info->HasClaimed);
    sprite->SetAlpha(info->HasClaimed ? 0.4f : 1);
    pointLabel->SetText(pointText);
    levelLabel->SetColor(isfinish ? Color::White() : blendColor);
    levelLabel->style.outline = isfinish ? Theme::kOutline : Color::Clear();
    levelLabel->SetText(ToText(index));
    // The lock marks a paid tier without the pass, whether or not its points are reached; the
    // claim glow is decided separately by the caller.
    lockObj->SetActive(info->IsPayReward && !isBuyPass);
    finishObj->SetActive(isfinish);
    blockSprite->SetActive(isLastOne);
    sprite->picture = info->IsPayReward ? "gift_1" : "gift_2";
    back_1->picture = info->IsPayReward ? "Hud_RoundGold" : "Hud_Round";
    TipAction = std::move(action);
    isCanClaimSpriteObj->SetActive(isCanClaim);
}

// Keeps a drawing for later. During a bar animation the card goes on showing its unreached look
// until the panel calls ReInfo.
void NewPassRewardSlot::SaveInfo(int index_, const Shared<PassInfo>& info, const std::string& pointText, bool isBuyPass,
                                 bool isfinish, bool isLastOne, bool isCanClaim_,
                                 Action<std::vector<RewardPack>, int> action) {
    m_saved = {index_, info, pointText, isBuyPass, isfinish, isLastOne, isCanClaim_, std::move(action)};
}

void NewPassRewardSlot::ReInfo() {
    // A card for which nothing was saved has no info and is left as it is.
    if (m_saved.info)
        Info(m_saved.index, m_saved.info, m_saved.pointText, m_saved.isBuyPass, m_saved.isfinish, m_saved.isLastOne,
             m_saved.isCanClaim, m_saved.action);
}

// The claim is recorded first; only a claim that the pass accepts pays.
void NewPassRewardSlot::Press() {
    // A tier that is unreached, locked or already claimed answers a tap with its rewards. A second
    // tap closes the tip, as OpenTip toggles on the same tier.
    if (!isCanClaim) {
        if (TipAction)
            TipAction(rewards, index);
        return;
    }
    // Cleared before the claim, so that a second tap before the redraw can only open the tip and
    // not claim again.
    isCanClaim = false;
    if (!PanelTaskPass()->TryClaimPassReward(index))
        return;
    PassFlight::PayBox(rewards);
    ZoAnalyticsHelper::Track_EventAction("newpass_get_reward", ToText(index));
    if (const Ref<NewPassPanel> panel = OpenPanel()) {
        // Keeps the track where the player scrolled it: SetBeginBarPos uses this up and returns
        // instead of jumping to the next claimable tier. It must be set before OnRefresh.
        panel->isJustSetBarPos = true;
        panel->OnRefresh();
    }
    if (const Shared<TaskPassInfo> info = PanelTaskPass()->GetCurrentInfo())
        HideBadgeWhenDone(*info);
    if (const auto hud = CommonUISystem::MainPanel())
        hud->UpdatePuzzlePip();
}

void NewPassMovingUIItem::Build(PanelBuilder<NewPassMovingUIItem>& ui) {
    ui.Size(56, 56);
    ui.Image("Point", "Icon_Points", 52);
}

// --- The panel ---

void NewPassPanel::Build(PanelBuilder<NewPassPanel>& ui) {
    const auto body = ui.TitledDialog(&NewPassPanel::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    // The dialog builds its title itself, so the label has to be fetched by its path in the
    // dialog.
    ui->titleLabel = ui.Find("Container").Find("Title").Get<Label>();

    const auto times = body.Row("TimesCards").Gap(18);
    const auto banner = times.Box("Banner", kBannerWidth, kBannerHeight);
    ui->TimesCards_defaultbanner = banner.Image("Default", "NewPass_DefaultBanner").Size(kBannerWidth, kBannerHeight);
    ui->TimesCards_banner = banner.Image("Picture").Size(kBannerWidth, kBannerHeight);
    const auto info = times.Column("Info").Gap(8);
    const auto about = info.Row("About").Gap(8).OnClick(&NewPassPanel::ToggleTimesTip);
    ui->TimesCards_Objs = about;
    const auto marks = about.Row("Marks").Gap(4);
    // Each mark is an empty star with a crown over it; only the crowns are kept, and
    // RefreshTimesCards switches them by the number of payments.
    for (int k = 0; k < kPayMarks; ++k) {
        const auto mark = marks.Box(Concat("Mark", k + 1), 44, 44);
        mark.Image("Empty", "Icon_StarEmpty", 42);
        ui->TimesCards_sprites.push_back(mark.Image("Paid", "GoldPassCrown", 42));
    }
    about.Image("Help", "Icon_Info", 44);
    ui->countDownLabel = info.Countdown("CountDown");
    const auto buy = times.Button("Buy", "", &NewPassPanel::TryBuyPass, ButtonStyle::Orange);
    ui->TimesCards_buyBtn = buy;
    ui->TimesCards_priceLabel = buy.Get<Label>();
    const auto tip =
        body.Bubble("TimesTip").Width(900).At(0, 130).Hidden().Depth(5).OnClick(&NewPassPanel::ToggleTimesTip);
    ui->TimesCards_tipObj = tip;
    ui->TimesCards_tipLabel = tip.Label("Text").FontSize(26).Width(860);

    // Drawn after the tasks below it, so that the reward tip stands over them.
    const auto trackArea = body.Box("TrackArea", Theme::kWideDialogWidth - 80, kTrackHeight + 50).Depth(1);
    const auto content =
        trackArea.Column("TrackColumn").Width(Theme::kWideDialogWidth - 160).ScrollRow("Track", kTrackHeight + 40);
    ui->RewardCards_view = content.Up();
    // The bar and the cards share this box, one over the other: the grid has the greater depth, so
    // the bar runs behind the tiers' numbers. RefreshRewardCards sets its real width once the
    // number of tiers is known.
    const auto inner = content.Box("Inner", NewPassRewardSlot::kWidth, kTrackHeight - 20);
    ui->RewardCards_barBox = inner;
    ui->RewardCards_bar = inner.ProgressBar("Bar", NewPassRewardSlot::kWidth, kBarHeight).At(0, kLevelRowY);
    ui->RewardCards_bar->label->Object()->SetActive(false);
    ui->RewardCards_grid = inner.Row("Grid").Gap(0).Depth(1);
    ui->leftPart = trackArea.Image("MoreLeft", "Icon_Back", 56).Anchor(Side::Left, 0, 0);
    ui->rightPart = trackArea.Image("MoreRight", "Icon_Back", 56).Anchor(Side::Right, 0, 0).Rotate(180);

    const auto rewardTip = trackArea.Bubble("RewardTip").Gap(6).At(0, kTipY).Depth(6).OnClick(&NewPassPanel::CloseTip);
    ui->RewardCards_tip = rewardTip;
    ui->RewardCards_tipLabel = rewardTip.Label("Text").FontSize(24);
    const auto tipRow = rewardTip.Row("Items").Gap(12);
    for (int k = 0; k < kTipIcons; ++k) {
        const auto item = tipRow.Column(Concat("Item", k + 1)).Gap(2);
        const Ref<Component_Kivo_DrawnObjectIcon> icon = GameUi::Icon(item, "Icon", 90);
        ui->RewardCards_tipItemIcons.push_back(icon);
        ui->RewardCards_tipItemLabels.push_back(item.Number("Count").FontSize(26));
    }
    // Over the tip's top edge, pointing at the tier.
    ui->RewardCards_tipArrow =
        trackArea.Image("TipArrow", "Icon_Back", kTipArrowSize).Rotate(-90).At(0, kTipArrowY).Depth(7);

    ui->QuestCards_grid = body.ScrollColumn("Quests", kQuestListHeight).Gap(6);
    // Spans the panel above the track and its tips. Flying points are its children, which is why
    // ClaimEvent converts both ends of the flight to its coordinates.
    ui->QuestCards_animationPanel = ui.Layer("Flying").Depth(10);
}

void NewPassPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&NewPassPanel::ClickCloseBtnEvent);
    // Without an open pass there is nothing to show: the panel hides itself before it subscribes
    // to the track or remembers a cycle.
    if (!PanelTaskPass()->IsOpen()) {
        Object()->SetActive(false);
        return;
    }
    timer = 1;
    // Update compares the current view with this one to notice that a new cycle has replaced it.
    m_shownCycle = PanelTaskPass()->GetCurrentInfo();
    const Ref<NewPassManager> manager = PanelManager();
    TimesCards_defaultbanner->Object()->SetActive(!manager->BannerSprite);
    TimesCards_banner->Object()->SetActive(bool(manager->BannerSprite));
    if (manager->BannerSprite)
        TimesCards_banner->picture = manager->BannerSprite;
    titleLabel->SetText(ScriptLocalization::Get("Obj/VARNEKPASS/Title"));
    TimesCards_tipLabel->SetText(ScriptLocalization::Get("Obj/VARNEKPASS/Tips"));
    // Stands until the price arrives through MarketPaymentCB_Pass, or until a paid pass overwrites
    // it.
    TimesCards_priceLabel->SetText("???");
    // The tip is placed for the track's position at that moment, so it would point at the wrong
    // tier once the track moves.
    RewardCards_view->onDragStarted.Add(this, &NewPassPanel::CloseTip);
    RewardCards_view->onMoved.Add(this, &NewPassPanel::ShowScrollHints);
    CloseTip();
}

// Redraws the panel from the current view, both on opening and after claims. The tiers come first,
// because they set lastFinishCount and canReceiveRewardCardIndex, on which the tips and the
// starting scroll below depend.
void NewPassPanel::OnRefresh() {
    CloseTip();
    const Shared<TaskPassInfo> info = PanelTaskPass()->GetCurrentInfo();
    if (!info)
        return;
    RefreshRewardCards(*info);
    RefreshQuestCards(*info);
    RefreshTimesCards(*info);
    lastIndex = -99;
    const Ref<NewPassManager> manager = PanelManager();
    // The request is cleared as it is read, so later refreshes do not open the tip again. Tier 2
    // is shown only while at most one tier is reached, and tier 1 below only while none is.
    if (std::exchange(manager->isOpenByOrganizeTip, false)) {
        if (lastFinishCount <= 1)
            if (const Shared<PassInfo>* tier = info->CurrentPass.Find(2))
                OpenTip((*tier)->Rewards.Rewards, 2);
    } else if (std::exchange(manager->isOpenByPuzzleTip, false)) {
        if (lastFinishCount == 0)
            if (const Shared<PassInfo>* tier = info->CurrentPass.Find(1))
                OpenTip((*tier)->Rewards.Rewards, 1);
    }
    // After a flight of points the track stays where it is, so that the player sees the bar rise.
    if (!isNeedBarAnimation)
        SetBeginBarPos();
}

// Turns points into a bar position. With five tiers, needs of 100 and 250 and 175 points, tier 1
// is reached, 75 of tier 2's 150 points remain, and part is about 0.5. The first number stands at
// 0.4 / 5 = 0.08, so the value is 0.08 + 0 + 0.5 / 5 = 0.18. The tiers must come in rising order,
// as the first unreached one is taken as the one being worked on.
NewPassPanel::TrackFill NewPassPanel::Fill(const TaskPassInfo& info) {
    TrackFill fill;
    const int n = info.CurrentPass.Count();
    int remainder = info.Points;
    bool found = false;
    for (const Shared<PassInfo>& tier : info.CurrentPass.Values()) {
        if (info.Points >= tier->NeedPoints) {
            remainder -= tier->TierPoints;
            ++fill.reached;
        } else if (!found) {
            found = true;
            // The small addition keeps the part above zero for a tier just begun. A tier of zero
            // points gets that alone, which avoids a division by zero.
            fill.part = tier->TierPoints > 0 ? float(remainder) / float(tier->TierPoints) + 0.0001f : 0.0001f;
        }
    }
    if (n == 0)
        return fill;
    const float first = 0.4f / float(n);
    if (fill.reached == 0)
        fill.value = fill.part * first;
    else
        fill.value = first + (n > 1 ? float(fill.reached - 1) / float(n - 1) : 1.0f) + fill.part / float(n);
    // The first number's offset would carry a full track past its end: 0.08 + 1 for five of five
    // tiers.
    fill.value = std::min(fill.value, 1.0f);
    return fill;
}

// The first four tiers need no scrolling. Beyond them the track moves on with the tier: for tier 7
// of 20, b is 0.085 and the result 0.119 + 0.255 = 0.374. Large indexes are held at the end by the
// clamp.
float NewPassPanel::BeginScroll(int canReceiveIndex, int tierCount) {
    if (canReceiveIndex <= 4 || tierCount <= 0)
        return 0;
    const float b = 1.7f / float(tierCount);
    return std::clamp(b * 1.4f + b * float(canReceiveIndex - 4), 0.0f, 1.0f);
}

// Reuses the cards by position, adding missing ones and destroying those left over. An ordinary
// refresh draws each tier and sets the bar; an animated one holds back the newly reached tiers and
// leaves the bar to Update.
void NewPassPanel::RefreshRewardCards(const TaskPassInfo& info) {
    const TrackFill fill = Fill(info);
    const int n = info.CurrentPass.Count();
    int position = 0;
    bool workingFound = false;
    canReceiveRewardCardIndex = 0;
    canReceiveRewardCardCount = n;
    const Action<std::vector<RewardPack>, int> tip =
        Bind(this, [this](std::vector<RewardPack> rewards, int tier) { OpenTip(rewards, tier); });
    for (const Shared<PassInfo>& tier : info.CurrentPass.Values()) {
        if (position >= int(m_rewardSlots.size()))
            m_rewardSlots.push_back(AddPart<NewPassRewardSlot>(UiNode(RewardCards_grid, this), "Tier"));
        const Ref<NewPassRewardSlot> slot = m_rewardSlots[size_t(position)];
        ++position;
        slot->Object()->SetName(Concat("Tier", position));
        slot->Object()->SetActive(true);
        const bool reached = info.Points >= tier->NeedPoints;
        std::string text = ToText(tier->NeedPoints);
        // Only the first unreached tier shows progress, such as "175/250"; the others show just
        // their need. Its card is also remembered as the goal of the flying points.
        if (!reached && !workingFound) {
            workingFound = true;
            text = Concat(info.Points, "/", tier->NeedPoints);
            lastNewPassRewardSlot = slot;
            lastNewPassRewardCardIndex = position;
        }
        const bool mayClaim = !tier->HasClaimed && (!tier->IsPayReward || info.IsPay);
        const bool claimable = reached && mayClaim;
        // The first unclaimed tier that the pass allows, reached or not, is where the panel opens
        // its track. Zero means there is none, and BeginScroll then stays at the start.
        if (mayClaim && canReceiveRewardCardIndex == 0)
            canReceiveRewardCardIndex = position;
        if (!isNeedBarAnimation) {
            // lastFinishCount is still the count of the previous refresh here. Having gone from 2
            // to 4 reached tiers, an animated refresh saves tiers 3 and 4 for the bar and leaves
            // the other cards as last drawn.
            slot->Info(position, tier, text, info.IsPay, reached, position == n, claimable, tip);
        } else if (position > lastFinishCount && position <= fill.reached) {
            slot->SaveInfo(position, tier, text, info.IsPay, reached, position == n, claimable, tip);
            const float at = 0.4f / float(n) + (n > 1 ? float(position - 1) / float(n - 1) : 0.0f);
            barAnimationActionList.emplace_back(at, Bind(slot, [slot] { slot->ReInfo(); }));
        }
    }
    for (size_t i = size_t(n); i < m_rewardSlots.size(); ++i)
        Destroy(m_rewardSlots[i]->Object());
    m_rewardSlots.resize(size_t(n));

    // At least one card wide, so that a pass without tiers does not give the bar a negative width.
    const float width = NewPassRewardSlot::kWidth * float(std::max(n, 1));
    RewardCards_barBox->GetComponent<Widget>()->SetSize({width, kTrackHeight - 20});
    RewardCards_bar->GetComponent<Widget>()->SetSize({width - 26, kBarHeight});
    if (isNeedBarAnimation)
        animBarValue = fill.value;
    else
        RewardCards_bar->SetValue(fill.value);
    // Written only after the loop, which compares the tiers with the old count.
    lastFinishCount = fill.reached;
    ShowScrollHints();
}

// Gives the task indexes in display order: animated, claimable, working, finished. a, b and c are
// the ends of the first three groups, so an insertion into one group moves the ends of those after
// it. For a finished, a working, a claimable and an animated task in this order, the list grows as
// 0, then 1 0, then 2 1 0, then 3 2 1 0. Tasks within a group keep their order.
std::vector<int> NewPassPanel::QuestOrder(const std::vector<Shared<TaskInfo>>& tasks,
                                          const std::function<bool(const TaskInfo&)>& animated) {
    std::vector<int> order;
    int a = 0, b = 0, c = 0;
    for (int i = 0; i < int(tasks.size()); ++i) {
        const TaskInfo& task = *tasks[size_t(i)];
        int at = i;
        if (animated(task)) {
            at = a++;
            ++b;
            ++c;
        } else if (task.CanClaim) {
            at = b++;
            ++c;
        } else if (!task.IsFinish) {
            at = c++;
        }
        order.insert(order.begin() + std::min(at, int(order.size())), i);
    }
    return order;
}

void NewPassPanel::RefreshQuestCards(const TaskPassInfo& info) {
    const Ref<NewPassManager> manager = PanelManager();
    std::vector<Shared<TaskInfo>> tasks = info.CurrentTasks.Values();
    const Action<> close = Bind(this, &NewPassPanel::Close);
    const Action<std::string, Shared<TaskInfo>, Vec3> claim =
        Bind(this, [this](std::string id, Shared<TaskInfo> task, Vec3 start) { ClaimEvent(id, task, start); });
    // Cards that have played stay in the leading group along with those still waiting, so the list
    // does not rearrange itself when an animation ends.
    const auto animated = [&manager](const TaskInfo& task) {
        return manager->needEffectSlotsDic.Contains(task.TaskID) ||
               Lists::Contains(manager->effectOverSlot, task.TaskID);
    };
    for (const Shared<TaskInfo>& task : tasks) {
        // Cards are kept by task ID rather than by place, so that a card in the middle of its
        // animation stays with its task when the order changes.
        Ref<NewPassQuestSlot>* known = slotsDic.Find(task->TaskID);
        Ref<NewPassQuestSlot> slot = known ? *known : Ref<NewPassQuestSlot>();
        if (!slot) {
            const Ref<SceneObject> made = UIPoolManager::Spawn(Consts::UIPanel_NewPassQuestSlot, QuestCards_grid);
            slot = made->GetComponent<NewPassQuestSlot>();
            made->SetName(Concat("Quest_", task->TaskID));
            slotsDic.Set(task->TaskID, slot);
        }
        slot->Info(animationTaskID, task, close, claim, manager->needEffectSlotsDic.Contains(task->TaskID));
    }
    const std::vector<int> order = QuestOrder(tasks, animated);
    // Places are assigned from the top down, so that moving a card does not disturb those already
    // placed.
    for (int place = 0; place < int(order.size()); ++place)
        slotsDic.At(tasks[size_t(order[size_t(place)])]->TaskID)->Object()->SetSiblingIndex(place);
    // Cleared once the cards have seen it, so the check mark pulses in one refresh only.
    animationTaskID.clear();
    for (const std::string& id : slotsDic.Keys()) {
        if (!info.CurrentTasks.Contains(id)) {
            // A task no longer in the pass gives its card back to the pool. The entry is removed
            // last, as it is still needed to find the object.
            UIPoolManager::UnSpawn(Consts::UIPanel_NewPassQuestSlot, slotsDic.At(id)->Object());
            slotsDic.Remove(id);
        }
    }
}

void NewPassPanel::RefreshTimesCards(const TaskPassInfo& info) {
    // The grey button still takes taps; TryBuyPass itself turns them away for a paid pass.
    if (info.IsPay) {
        TimesCards_priceLabel->SetText(ScriptLocalization::Get("UI/Btn/Active"));
        GameUi::SetStyle(TimesCards_buyBtn->GetComponent<Button>(), UIBtnType::Grey);
    } else {
        BillingSystemBase::AddToPriceInfoWaitSearchList(
            PanelManager()->packRemoteConfigPriceInfo.payID,
            Bind(this, [this](BillingPriceInfo price) { MarketPaymentCB_Pass(price); }), true);
    }
    // With payCounts 2 the first two crowns show; beyond the last mark, further payments change
    // nothing.
    for (int k = 0; k < int(TimesCards_sprites.size()); ++k)
        TimesCards_sprites[size_t(k)]->SetActive(info.payCounts > k);
}

// The answer may come late. It is dropped if it is for another product or if the pass has been
// paid meanwhile, since the price would then replace the "Active" text.
void NewPassPanel::MarketPaymentCB_Pass(const BillingPriceInfo& price) {
    const Shared<TaskPassInfo> info = PanelTaskPass()->GetCurrentInfo();
    if (price.VantelID() == ToText(PanelManager()->packRemoteConfigPriceInfo.payID) && info && !info->IsPay)
        TimesCards_priceLabel->SetText(price.Price);
}

void NewPassPanel::SetBeginBarPos() {
    if (std::exchange(isJustSetBarPos, false))
        return;
    const float scroll = BeginScroll(canReceiveRewardCardIndex, canReceiveRewardCardCount);
    // Set through a zero delay and not within the refresh, because a scroll fraction only has
    // meaning once the track has been laid out at its new width.
    After(0, Bind(this, [this, scroll] {
              RewardCards_view->SetFraction(scroll);
              ShowScrollHints();
          }));
}

void NewPassPanel::ShowScrollHints() {
    // A track that fits entirely has nothing to scroll, and both arrows stay hidden. Otherwise
    // 0.03 shows the right arrow only, 0.5 both and 0.99 the left one only.
    const float at = RewardCards_view->MaxOffset() > 0 ? RewardCards_view->Fraction() : 0;
    leftPart->SetActive(at > kLeftHint);
    rightPart->SetActive(RewardCards_view->MaxOffset() > 0 && at < kRightHint);
}

void NewPassPanel::ToggleTimesTip() {
    TimesCards_tipObj->SetActive(!TimesCards_tipObj->IsActiveSelf());
}

void NewPassPanel::TryBuyPass() {
    const Shared<TaskPassInfo> info = PanelTaskPass()->GetCurrentInfo();
    if (!info || info->IsPay)
        return;
    CloseTip();
    // A free pass is claimed without the billing system and is shown at once by the refresh. A
    // purchase is only started here, and nothing below it assumes success.
    if (PanelTaskPass()->CanClaimFreePass()) {
        PanelTaskPass()->TryClaimFreePass();
        ZoAnalyticsHelper::Track_Event_GoldPass(NewPassManager::SaveID_PremiumFreePackDef,
                                                AnalyticsPack(PanelManager()->PremiumPackDef()));
        OnRefresh();
        return;
    }
    Billing::TryMakePurchase(PanelManager()->PremiumPackDef());
}

// Shows a tier's rewards under the track, or closes the tip when it is already open for that tier.
// A tier that the current pass lacks leaves the tip as it was.
void NewPassPanel::OpenTip(const std::vector<RewardPack>& rewards, int tier) {
    if (tier == lastIndex) {
        CloseTip();
        return;
    }
    const Shared<TaskPassInfo> info = PanelTaskPass()->GetCurrentInfo();
    const Shared<PassInfo>* pass = info ? info->CurrentPass.Find(tier) : nullptr;
    if (!pass)
        return;
    // The order matters: a claimed paid tier reads as received, and only an unclaimed one can ask
    // for the pass.
    const char* term = (*pass)->HasClaimed                    ? "TaskResult/Received"
                       : (*pass)->IsPayReward && !info->IsPay ? "Obj/VARNEKPASS/GoalsTitle"
                                                              : "Script/RV_ClaimButton";
    RewardCards_tipLabel->SetText(ScriptLocalization::Get(term));
    lastIndex = tier;
    RewardCards_tip->SetActive(true);
    RewardCards_tipArrow->SetActive(true);
    for (int k = 0; k < kTipIcons; ++k) {
        const bool shown = k < int(rewards.size());
        // The icon's parent is the item's column, so the count is hidden along with its icon.
        RewardCards_tipItemIcons[size_t(k)]->Object()->Parent()->SetActive(shown);
        if (!shown)
            continue;
        ShowTipIcon(RewardCards_tipItemIcons[size_t(k)], rewards[size_t(k)].Name);
        RewardCards_tipItemLabels[size_t(k)]->SetText(ToText(rewards[size_t(k)].Num));
    }
    // Tiers count from one and cards from zero: tier 2 is the card at index 1.
    if (Lists::HasIndex(m_rewardSlots, tier - 1)) {
        // A tip opened with the panel comes before its first layout, when every card still stands in the middle; the
        // tip itself is laid out with its rewards, for its width.
        RewardCards_view->LayOutNow();
        const Ref<NewPassRewardSlot> slot = m_rewardSlots[size_t(tier - 1)];
        const Ref<SceneObject> area = RewardCards_tip->Parent();
        const Vec3 local = area->InverseTransformPoint(slot->Object()->Position());
        // As near its tier as the whole tip can stand in the track's area, so that the arrow points into it.
        const float range = std::max(
            0.0f, (area->GetComponent<Widget>()->Width() - RewardCards_tip->GetComponent<Widget>()->Width()) / 2);
        // The arrow's point just under the tier's points, which it would otherwise hide, and the tip's top edge
        // under the arrow.
        const float pointsBottom = area->InverseTransformPoint(slot->pointLabel->WorldBounds().Min()).y;
        // Y grows upwards, so the smaller value is the lower place. With the points' text ending
        // at -120 the arrow goes to min(-128, -140) = -140.
        const float arrowY = std::min(kTipArrowY, pointsBottom - kTipArrowSize / 2);
        const float tipHeight = RewardCards_tip->GetComponent<Widget>()->Height();
        // The tip hangs from its middle, hence half its height; the 4 lets its edge overlap the
        // arrow, leaving no gap. For an arrow at -140 and a height of 200 this gives -256, below
        // the usual -215.
        const float tipY = std::min(kTipY, arrowY - kTipArrowSize / 2 + 4 - tipHeight / 2);
        // Only the tip is held within the area. In an area 800 wide, a tip of 500 moves at most
        // 150 from the middle; for a tier at 300 it stops there, and the arrow still points at
        // 300.
        RewardCards_tip->SetLocalPosition({std::clamp(local.x, -range, range), tipY, 0});
        RewardCards_tipArrow->SetLocalPosition({local.x, arrowY, 0});
    }
}

void NewPassPanel::CloseTip() {
    // Matches no tier, so the next tap opens a tip even for the tier shown last.
    lastIndex = -99;
    RewardCards_tip->SetActive(false);
    RewardCards_tipArrow->SetActive(false);
}

// Records the claim before anything moves, so a panel closed during the flight loses only the
// show. The bar and the cards follow when FlyPoints ends with its refresh.
void NewPassPanel::ClaimEvent(const std::string& animatedTaskID, const Shared<TaskInfo>& task, Vec3 start) {
    if (!task || !task->CanClaim)
        return;
    if (!task->TaskID.empty())
        PanelTaskPass()->ClaimTaskReward(task->TaskID);
    animationTaskID = animatedTaskID;
    if (const Shared<TaskPassInfo> info = PanelTaskPass()->GetCurrentInfo())
        HideBadgeWhenDone(*info);
    ZoAnalyticsHelper::Track_EventAction("newpass_get_questpoint", Concat(task->TaskID, "_", task->finishStar));
    // With every tier reached there is no tier being worked on: the points fly to the last one.
    Ref<NewPassRewardSlot> goal = lastNewPassRewardSlot;
    if (!goal && !m_rewardSlots.empty())
        goal = m_rewardSlots.back();
    const Ref<SceneObject> layer = QuestCards_animationPanel;
    const Vec3 from = layer->InverseTransformPoint(start);
    // Without a tier to fly to, the points end where they started.
    const Vec3 to = goal ? layer->InverseTransformPoint(goal->levelLabel->Object()->Position()) : from;
    StartRoutine(FlyPoints(FlyingPoints(*task), from, to));
}

// Sends the points off one by one, then refreshes the panel with the bar animation switched on. A
// point that the pool cannot supply is skipped, and the refresh still follows.
Routine NewPassPanel::FlyPoints(int count, Vec3 start, Vec3 end) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(seconds);
        const Ref<SceneObject> item = UIPoolManager::Spawn(Consts::NewPassMovingUIItem, QuestCards_animationPanel);
        if (!item)
            continue;
        // The shift adds to the previous one, so the starting places wander instead of scattering
        // around a fixed spot.
        start.x += Random::Decor::Range(-kFlightSpread, kFlightSpread);
        // The curve is pulled below the straight line: from a height of 0 to 200 its control point
        // lies at 100 - 180 = -80.
        const Vec3 control = (start + end) / 2 + Vec3(0, -kFlightDrop, 0);
        PassFlight::Fly(item, start, control, end, kFlightSeconds);
        Destroy(item, kFlightLife);
    }
    co_await Seconds(seconds_2);
    // Must be set before OnRefresh, which then holds back the new tiers, keeps the scroll and
    // leaves the bar at its old value for Update to raise.
    isNeedBarAnimation = true;
    OnRefresh();
}

void NewPassPanel::Update() {
    if (WholeSecondPassed(timer)) {
        // A new cycle begins in the frame in which the shown one ends, so the panel also closes on a view that is no
        // longer the one it showed.
        const Shared<TaskPassInfo> info = PanelTaskPass()->GetCurrentInfo();
        updateSpan = info ? info->EndDate.UtcDateTime() - DateTime::UtcNow() : TimeSpan::Zero();
        if (!info || info != m_shownCycle || updateSpan <= TimeSpan::Zero()) {
            Close();
            return;
        }
        countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(updateSpan));
    }
    // Raises the bar by kBarRise a second towards the value stored by the animated refresh: from
    // 0.18 to 0.53 in half a second. A goal at or below the present value is taken at once, and a
    // goal of zero ends the animation without moving the bar.
    if (isNeedBarAnimation && animBarValue != 0) {
        const float value = RewardCards_bar->Value() + kBarRise * Time::Delta();
        if (value >= animBarValue) {
            RewardCards_bar->SetValue(animBarValue);
            isNeedBarAnimation = false;
        } else {
            RewardCards_bar->SetValue(value);
        }
    } else if (isNeedBarAnimation) {
        isNeedBarAnimation = false;
    }
    const float reached = RewardCards_bar->Value();
    std::vector<std::pair<float, Action<>>> due;
    // The due redraws are taken off the list before any of them runs, so they run once and never
    // while the list is being changed. The small tolerance absorbs rounding between the bar's
    // value and the stored one.
    std::erase_if(barAnimationActionList, [&due, reached](const auto& entry) {
        if (entry.first > reached + 1e-4f)
            return false;
        due.push_back(entry);
        return true;
    });
    for (const auto& [at, show] : due)
        show();
}

void NewPassPanel::Close() {
    // A panel already on its way out is not hidden a second time, for instance when Update finds
    // the cycle over again.
    if (!IsClosing())
        UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
}

void NewPassPanel::OnRemove() {
    // The next opening sorts these cards by their state again. needEffectSlotsDic is left alone,
    // so an animation that was not finished is still waiting then.
    PanelManager()->effectOverSlot.clear();
}
