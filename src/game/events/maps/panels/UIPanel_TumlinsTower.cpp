/*
 * Builds and drives the tower event's popup: a scrolling path of islands, each with a lock or a
 * star count, joined by lines of small pieces. Build makes the scene, and OnRefresh fills it from
 * TumlinsTowerSystem, which holds the unlock state that this panel reads and advances. OnRefresh
 * then starts a routine that may open the next level, light the line to it and play the lock's
 * clip, whose callbacks report the unlock and colour the island. Level configs arrive
 * asynchronously, so their callbacks test whether the panel still shows before they touch it.
 * Level numbers start at 1, while the vectors here start at 0.
 */
#include "game/events/maps/panels/UIPanel_TumlinsTower.h"

#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_TumlinsTower", UIPanel_TumlinsTower);

namespace {

using LockState = TumlinsTowerSystem::TumlinsTowerLevelLockState;
using CloudState = TumlinsTowerSystem::TumlinsTowerLevelCloudState;

constexpr int kPiecesPerLine = 3;
constexpr float kPathHeight = 540;
// The wide dialog's path opens on four isles whole, their names too, up to its edge: four places and the three lines
// between them take 1220 of its 1232 units, beside the path's margin of 8.
constexpr float kLevelWidth = 230;
constexpr float kLineWidth = 100;
// The path climbs and falls between two heights.
constexpr float kLevelRise = 90;
constexpr float kLightUpSeconds = 0.3f;
constexpr float kPieceSeconds = 0.3f;
constexpr float kUnlockDelaySeconds = 1.5f;

Ref<TumlinsTowerSystem> TowerSystem() {
    return TumlinsTowerSystem::Instance();
}

// Indices 0, 2, 4 stand at -90 and 1, 3, 5 at +90, so two neighbours never share a height and the
// line between them slopes.
float LevelHeight(int index) {
    return index % 2 == 0 ? -kLevelRise : kLevelRise;
}

// A null slot reads as None, so a caller may ask for the state before it has tested the slot.
CloudState StateOf(const Shared<TumlinsTowerShowLevel>& slot) {
    return slot ? TowerSystem()->GetCurrentLevelCloudState(slot->eventID) : CloudState::None;
}

// Runs once the level-config manager knows its versions.
void AfterVersions(Action<> then) {
    DownloadLevelConfigManager::Instance()->DownloadConfigVersionAsync(std::move(then));
}

void ShowWaitingNotice() {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Missing_Art_Title"), ScriptLocalization::Get("Dialogs/Missing_Art_Title_Desc"),
        UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK2"), Action<>(), Action<>(), UIShowLayer::PopupFront));
}

// The node name given here is the one the tracks in AddLockClip refer to, so the two must change
// together.
void BuildLock(const UiNode& lock) {
    lock.Image("Shackle", "Hud_Locked", 96);
}

// The lock shakes, breaks open and falls away; the clip's middle is the moment it breaks.
void AddLockClip(ClipAnimator& animator) {
    using enum Clip::Property;
    // The shake returns to 0 at 0.5 s with the lock still opaque; from there it grows from 1.2 to
    // 1.6, fades out and moves to -40. ShowUnlockAnim takes half the clip's duration as the break,
    // so the keys at 0.5 must stay in the middle if the length changes.
    animator.clips[UI_TumlinsTower_LevelHUD::kLockClip] = {
        1.0f,
        {{"Shackle", Rotation, {{0, 0}, {0.1f, -12}, {0.2f, 12}, {0.3f, -12}, {0.4f, 10}, {0.5f, 0}}},
         {"Shackle", Scale, {{0, 1}, {0.5f, 1.2f}, {1.0f, 1.6f}}},
         {"Shackle", Alpha, {{0, 1}, {0.5f, 1}, {1.0f, 0}}},
         {"Shackle", Y, {{0, 0}, {0.5f, 8}, {1.0f, -40}}}}};
}

} // namespace

// UI_TumlinsTower_LevelHUD calls this from a delayed call at half the clip, and
// UnlockFinishCallBack when the clip has ended. Either callback may be unset.
void AnimEvent_TumlinsTowerLevel_Lock::BreakLockCallBack() {
    if (breakLockCB)
        breakLockCB();
}

void AnimEvent_TumlinsTowerLevel_Lock::UnlockFinishCallBack() {
    if (finishCB)
        finishCB();
}

// Shows either the lock or the stars, never both. Behind a lock the loading sign stays off even
// when the config is missing; on an open level it shows exactly when getCloudSuccess is false.
void UI_TumlinsTower_LevelHUD::SetInfo(const std::string& levelName, bool showLock, bool getCloudSuccess, int starCount,
                                       int totalStarCount) {
    if (showLock) {
        container_Lock->SetActive(true);
        container_Star->SetActive(false);
        networkIcon->SetActive(false);
    } else {
        container_Lock->SetActive(false);
        // A refresh can arrive while the stars are still popping in. Without the stop and the
        // reset to full scale they could stay at a size between 0 and 1.
        Tweens::Stop(container_Star);
        container_Star->SetLocalScale(Vec3(1, 1, 1));
        container_Star->SetActive(true);
        networkIcon->SetActive(!getCloudSuccess);
    }
    // Also behind the lock, so that the stars that pop in at the unlock say something.
    lbl_StarCount->SetText(Concat(starCount, "/", totalStarCount));
    lbl_LevelName->SetText(levelName);
}

void UI_TumlinsTower_LevelHUD::ShowCloudLoading() {
    networkIcon->SetActive(true);
}

void UI_TumlinsTower_LevelHUD::HideCloudLoading() {
    networkIcon->SetActive(false);
}

// Runs in a fixed order: the clip starts, breakLockCB fires half-way, the clip's end hides the
// lock, the stars grow for 0.5 s, and then finishUnlockCB fires. OnRefresh must have set both
// callbacks before, since they carry the unlock back to the panel.
void UI_TumlinsTower_LevelHUD::ShowUnlockAnim() {
    Tweens::Stop(container_Star);
    // The stars start at zero size so that activating them now shows nothing until the tween of
    // finishCB scales them up.
    container_Star->SetLocalScale(Vec3(0, 0, 1));
    container_Star->SetActive(true);
    animEvent_Lock->finishCB = Bind(this, [this] {
        Tweens::ScaleTo(container_Star, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(Bind(this, [this] {
            if (finishUnlockCB)
                finishUnlockCB();
        }));
    });
    animEvent_Lock->breakLockCB = Bind(this, [this] {
        if (breakLockCB)
            breakLockCB();
    });
    // Removing an earlier subscription first keeps a second play from running OnLockClipEnded
    // twice.
    unlockAnim->completed.RemoveAll(this);
    unlockAnim->completed.Add(this, &UI_TumlinsTower_LevelHUD::OnLockClipEnded);
    unlockAnim->Play(kLockClip);
    // The key frame of the break, half-way through the clip.
    Tweens::DelayedCall(unlockAnim->Duration(kLockClip) / 2,
                        Bind(this, [this] { animEvent_Lock->BreakLockCallBack(); }), Object());
}

// The lock is hidden before UnlockFinishCallBack starts the stars' tween, so the two do not
// overlap. Ends of other clips are ignored and leave the subscription in place.
void UI_TumlinsTower_LevelHUD::OnLockClipEnded(const std::string& clip) {
    if (clip != kLockClip)
        return;
    unlockAnim->completed.RemoveAll(this);
    container_Lock->SetActive(false);
    animEvent_Lock->UnlockFinishCallBack();
}

// Switches the whole line at once. The unlock routine instead swaps the pieces one at a time,
// which relies on both vectors having the same length and order.
void UI_TumlinsTower_Level_Line::ShowLine(bool showLight) {
    for (const auto& piece : gO_light)
        piece->SetActive(showLight);
    for (const auto& piece : gO_dark)
        piece->SetActive(!showLight);
}

void UIPanel_TumlinsTower::Build(PanelBuilder<UIPanel_TumlinsTower>& ui) {
    const auto body =
        ui.Dialog("LevelsTower.name", &UIPanel_TumlinsTower::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    const auto top = body.Row("Top").Gap(16);
    top.Small("LevelsTower.season", "SeasonCaption");
    ui->lbl_CountDown = top.Countdown("TimeLeft");
    const UiNode path = body.ScrollRow("Path", kPathHeight).Gap(0);
    ui->scrollView = path.Get<ScrollView>();
    for (int i = 0; i < TumlinsTowerSystem::kLevelCount; ++i) {
        // The first place has no line before it, so levelLines[i - 1] leads to the level at index
        // i: entry 0 joins levels 1 and 2.
        if (i > 0) {
            const UiNode gap = path.Box(Concat("Line", i), kLineWidth, kPathHeight);
            const auto line = gap.Add<UI_TumlinsTower_Level_Line>();
            const float from = LevelHeight(i - 1);
            const float to = LevelHeight(i);
            for (int piece = 0; piece < kPiecesPerLine; ++piece) {
                // Dividing by one more than the piece count leaves a gap at both ends. With three
                // pieces t is 0.25, 0.5 and 0.75, which gives x = -25, 0, 25 and, on a line from
                // -90 to 90, y = -45, 0, 45.
                const float t = (piece + 1.0f) / (kPiecesPerLine + 1.0f);
                const float x = -kLineWidth / 2 + kLineWidth * t;
                const float y = from + (to - from) * t;
                line->gO_dark.push_back(gap.Image(Concat("Dark", piece), "TumlinsTower_PathDark", 30).At(x, y));
                line->gO_light.push_back(gap.Image(Concat("Lit", piece), "TumlinsTower_PathLit", 36).At(x, y).Hidden());
            }
            ui->levelLines.push_back(line);
        }
        const UiNode place = path.Box(Concat("Place", i + 1), kLevelWidth, kPathHeight);
        const UiNode level = place.Column(Concat("Level", i + 1)).Gap(2).At(0, LevelHeight(i));
        const UiNode island = level.Box("Island", 200, 190);
        const UiNode picture = island.Image("Picture", "TumlinsTower_Island", 190);
        ui->sprite_Levels.push_back(picture.Get<Image>());
        // The handler is empty here because the slot behind the island is known only in OnRefresh,
        // which sets the real one on the stored button.
        island.OnClick(UiHandler<>());
        ui->btn_Levels.push_back(island.Get<Button>());
        const auto hud = level.Add<UI_TumlinsTower_LevelHUD>();
        const UiNode lock = island.Box("Lock", 100, 100).At(0, 10);
        BuildLock(lock);
        hud->container_Lock = lock;
        hud->unlockAnim = lock.Add<ClipAnimator>();
        AddLockClip(*hud->unlockAnim);
        hud->animEvent_Lock = lock.Add<AnimEvent_TumlinsTowerLevel_Lock>();
        hud->networkIcon = island.Image("Loading", "TumlinsTower_Loading", 64).At(60, 60).Hidden();
        const UiNode stars = level.Pill("Stars").Gap(6);
        stars.Image("Star", "TumlinsTower_Star", 40);
        hud->lbl_StarCount = stars.Number("Count").FontSize(28);
        hud->container_Star = stars;
        hud->lbl_LevelName = level.Label("Name").FontSize(26).OneLine();
        ui->levelHUDs.push_back(hud);
    }
}

void UIPanel_TumlinsTower::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

// Downloads, the clip and the routine's waits can all finish after the panel was hidden or began
// to close; the code that resumes then asks this first.
bool UIPanel_TumlinsTower::IsShownNow() const {
    return Object()->IsActiveInHierarchy() && !IsClosing();
}

void UIPanel_TumlinsTower::LightUp(int levelIndex) {
    levelHUDs[levelIndex]->HideCloudLoading();
    Tweens::ColorTo(sprite_Levels[levelIndex], Color(1, 1, 1, 1), kLightUpSeconds);
}

// Makes the callback for a finished config request. With onlyUnlocked false the level is lit
// without another look at its state, which suits levels already drawn as open. With true it needs
// both a Success state and an unlocked level, so a config that comes in before the lock breaks
// does not colour the island early.
Action<> UIPanel_TumlinsTower::LightUpWhenReady(int levelIndex, bool onlyUnlocked) {
    return Bind(this, [this, levelIndex, onlyUnlocked] {
        if (!IsShownNow())
            return;
        const auto slot = TowerSystem()->Slot(levelIndex + 1);
        const bool ready = StateOf(slot) == CloudState::Success;
        if (!onlyUnlocked || (ready && TowerSystem()->GetCurrentLevelLockState(levelIndex + 1) == LockState::Unlock))
            LightUp(levelIndex);
    });
}

// Redraws every level from the tower's state, then restarts the unlock routine. Handlers and
// callbacks are replaced each time because they capture the slot of the current refresh.
void UIPanel_TumlinsTower::OnRefresh() {
    const auto tower = TowerSystem();
    if (!tower->IsInitFinish_ResetData)
        tower->TryRefreshEvent();
    tower->RefreshCurrentShowEventLevel();
    for (int i = 0; i < TumlinsTowerSystem::kLevelCount; ++i) {
        const auto slot = tower->Slot(i + 1);
        const int n = i + 1;
        btn_Levels[i]->SetOnClick(Bind(this, [this, slot] { ClickLevelBtn(slot); }));
        const auto hud = levelHUDs[i];
        // If the config is still not in when the stars have popped in, the loading sign takes over
        // until the request's callback lights the level.
        hud->finishUnlockCB = Bind(this, [hud, slot] {
            if (StateOf(slot) != CloudState::Success)
                hud->ShowCloudLoading();
        });
        // The unlock is reported first, so the lock state tested next already reflects it. The
        // download callback from TryShowUnlockTween tests the same two conditions, so the level
        // can take its colour from whichever comes later.
        hud->breakLockCB = Bind(this, [this, i, n, slot] {
            TowerSystem()->SetShowUnlockFinish();
            if (StateOf(slot) == CloudState::Success && TowerSystem()->GetCurrentLevelLockState(n) == LockState::Unlock)
                LightUp(i);
        });
        const Shared<LevelData> data = slot ? LevelDataManager::Find(slot->levelID) : nullptr;
        const std::string name = data ? data->LevelBanner() : "";
        // A level whose unlock has not been played yet still counts as locked. With
        // maxUnlockLevelNumber 4 and needShowUnlock set, levels 1 to 3 are open and 4 onwards show
        // a lock; once it is cleared, 4 is open too.
        const bool showLock =
            tower->maxUnlockLevelNumber < n || (n == tower->maxUnlockLevelNumber && tower->needShowUnlock);
        int total = 0;
        const int finished = tower->GetStarCount(slot ? slot->levelID : "", total);
        const bool ready = StateOf(slot) == CloudState::Success;
        hud->SetInfo(name, showLock, ready, finished, total);
        sprite_Levels[i]->SetColor(ready && !showLock ? Color(1, 1, 1, 1) : UnlockGray);
        // A line follows the level it leads to, so the one before a pending unlock stays dark for
        // the routine to light.
        if (i >= 1)
            levelLines[i - 1]->ShowLine(!showLock);
        const bool unlocked = tower->maxUnlockLevelNumber >= n;
        // Requests configs for open levels that lack one. The level with a pending unlock is left
        // out because TryShowUnlockTween requests it with the stricter callback.
        if (slot && unlocked && !ready && (n < tower->maxUnlockLevelNumber || !tower->needShowUnlock)) {
            const Action<> lightUp = LightUpWhenReady(i, false);
            AfterVersions([slot, lightUp] { TowerSystem()->RequestCloudConfig(slot, lightUp); });
        }
    }
    // Stopping the running routine first keeps two refreshes from playing the same unlock side by
    // side.
    StopRoutine("TryShowUnlockTween");
    StartRoutine(TryShowUnlockTween(), "TryShowUnlockTween");
}

void UIPanel_TumlinsTower::OnHideBegin() {
    StopRoutine("TryShowUnlockTween");
}

// Levels 1 and 2 go to the start of the path and 11 and 12 to its end, where centring would run
// past the edge. Levels 3 to 10 are centred: level 5 uses levelHUDs[4].
void UIPanel_TumlinsTower::ScrollToCurrent() {
    const int current = TowerSystem()->maxUnlockLevelNumber;
    if (current <= 2)
        UIGlobal::ScrollViewMoveToValueWithSpring(scrollView, 0, -1, 8);
    else if (current >= 11)
        UIGlobal::ScrollViewMoveToValueWithSpring(scrollView, 1, -1, 8);
    else
        UIGlobal::UIScrollViewCenterOnTarget(scrollView, levelHUDs[current - 1]->Object(), 4);
}

// Opens the next level if the stars allow it, scrolls to it, and plays the unlock. Each co_await
// may resume in a changed panel, and OnHideBegin stops the routine.
Routine UIPanel_TumlinsTower::TryShowUnlockTween() {
    const auto tower = TowerSystem();
    // An unlock still waiting to be shown comes first, so no further level is opened on top of it.
    // The limit of 11 keeps the number from passing the twelfth and last level.
    if (!tower->needShowUnlock) {
        const auto highest = tower->Slot(tower->maxUnlockLevelNumber);
        int total = 0;
        const int finished = tower->GetStarCount(highest ? highest->levelID : "", total);
        if (finished >= TumlinsTowerSystem::OpenNextLevelStar && tower->maxUnlockLevelNumber <= 11)
            tower->SetUnlockNextData();
    }
    // The exchange stands on the left so that it runs each time and clears the flag even when an
    // unlock is pending. The flag is static, so later panels scroll by themselves only for an
    // unlock.
    if (std::exchange(IsFirstOpen, false) || tower->needShowUnlock)
        ScrollToCurrent();
    if (!tower->needShowUnlock)
        co_return;

    const int number = tower->maxUnlockLevelNumber;
    const auto slot = tower->Slot(number);
    tower->SetShowUnlockSaveData(slot);
    if (StateOf(slot) != CloudState::Success) {
        const Action<> lightUp = LightUpWhenReady(number - 1, true);
        AfterVersions([slot, lightUp] { TowerSystem()->RequestCloudConfig(slot, lightUp); });
    }
    co_await Seconds(kUnlockDelaySeconds);
    // During the pause the panel may have closed, or the unlock may have been completed elsewhere.
    if (!IsShownNow() || !tower->needShowUnlock)
        co_return;
    // Level 1 has no line leading to it, and number - 2 would index before the start of
    // levelLines. Level 2 uses entry 0.
    if (number == 1) {
        levelHUDs[0]->ShowUnlockAnim();
        co_return;
    }
    const auto line = levelLines[number - 2];
    // Three pieces at 0.3 s each take 0.9 s, so the lock starts about 2.4 s after the routine
    // began its pause.
    for (size_t piece = 0; piece < line->gO_light.size(); ++piece) {
        line->gO_light[piece]->SetActive(true);
        line->gO_dark[piece]->SetActive(false);
        co_await Seconds(kPieceSeconds);
    }
    levelHUDs[number - 1]->ShowUnlockAnim();
}

void UIPanel_TumlinsTower::Update() {
    if (!WholeSecondPassed(timer))
        return;
    timeSpan = TowerSystem()->eventEndDate - TimeSystem::ServerDateTimeOffsetNow();
    lbl_CountDown->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(timeSpan));
    // At exactly zero the panel stays open. IsClosing keeps the hide and the event refresh from
    // being repeated on each second of the closing animation.
    if (timeSpan.Ticks() < 0 && !IsClosing()) {
        UIManager::Instance()->HideUI(this);
        TowerSystem()->TryRefreshEvent();
    }
}

// Success opens the level's popup and Downloading shows the notice. With None, a locked level is
// fetched for a preview behind a progress bar, while an open one is fetched quietly and lights up
// when it arrives.
void UIPanel_TumlinsTower::ClickLevelBtn(const Shared<TumlinsTowerShowLevel>& slot) {
    if (!slot)
        return;
    const auto tower = TowerSystem();
    const int n = slot->levelIndex + 1;
    // The level is between locked and open until its lock breaks, so taps on it are dropped.
    if (n == tower->maxUnlockLevelNumber && tower->needShowUnlock)
        return;
    const auto showProgress = [slot] {
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_Activity_MoonProgress>(slot, UIShowLayer::Popup));
    };
    switch (StateOf(slot)) {
    case CloudState::Success: return showProgress();
    case CloudState::Downloading: return ShowWaitingNotice();
    case CloudState::None: break;
    }
    if (tower->maxUnlockLevelNumber < n) {
        // A locked level may be previewed. The indicator waits as long as a download may take, and then gives way to
        // the waiting notice.
        ZentaSdk::Instance()->ShowProgressBar();
        // The flag is shared because both lambdas outlive this call: the download sets it, and the
        // timeout reads it to decide whether the bar and the notice are still its business.
        const auto arrived = MakeShared<bool>(false);
        const Action<> opened = Bind(this, [this, showProgress] {
            if (IsShownNow())
                showProgress();
        });
        AfterVersions([slot, opened, arrived] {
            TowerSystem()->RequestCloudConfig(slot, [opened, arrived] {
                *arrived = true;
                ZentaSdk::Instance()->HideProgressBar();
                opened();
            });
        });
        Tweens::DelayedCall(static_cast<float>(TumlinsTowerSystem::kDownloadingSeconds), [arrived] {
            if (*arrived)
                return;
            ZentaSdk::Instance()->HideProgressBar();
            ShowWaitingNotice();
        });
        return;
    }
    const Action<> lightUp = LightUpWhenReady(slot->levelIndex, true);
    AfterVersions([slot, lightUp] { TowerSystem()->RequestCloudConfig(slot, lightUp); });
}

void UIPanel_TumlinsTower::OnBtnEventClicked() {
    LevelManager::EnterLevelAndChargeEnergy("Level_Event_Sea");
}
