/*
 * Draws the plinth of the daily chest frame by frame: Update asks ZoDailyChestsManager whether the
 * chest is due and sets the chest, flames, light and progress bar to match. OnStart first finds
 * these parts by name and attaches the bar. The view decides nothing about claims; it remembers
 * only what it last showed, so that the steps for a newly due chest run once and the bar is
 * written only on a change. In a friend's camp a fixed look takes the place of all this.
 */
#include "game/economy/gifts/ZoDailyChestView.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/meters/MeterParts.h"
#include "game/world/objects/DrawnObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Collider.h"

REGISTER_COMPONENT(ZoDailyChestView);

namespace {

constexpr const char* kProgressBar = "Kivo/InWorld/WorldUI_Slider_AlarmBonus";
constexpr float kBarOffset = -4.69f;
constexpr float kBarScale = 0.1f; // The bar's offset is in the chest picture's own units.

// Takes a missing part without complaint and acts only on a change, since it is called for several
// parts in every frame.
void ShowPart(Ref<SceneObject> object, bool shown) {
    if (object && object->IsActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

bool ZoDailyChestView::IsAway() {
    return PlayState::GameState == GameStateID::LoadingFriendCamp || PlayState::GameState == GameStateID::InFriendCamp;
}

Ref<SceneObject> ZoDailyChestView::Part(const char* name) const {
    return Object()->Find(Concat("Body/", name));
}

void ZoDailyChestView::OnStart() {
    Chest = Part("Daily_Chest_2");
    LeftFlameLarge = Part("DailyChest_FlameLarge");
    LeftFlameSmall = Part("DailyChest_FlameSmall");
    if (!ChestLight)
        ChestLight = Part("Rays");
    // The parts are looked up before this return because the friend's camp look needs them too;
    // only the bar is left out there.
    if (IsAway() || PlayState::isInLoadingScene())
        return;
    const Ref<DrawnObject> plinth = GetComponent<DrawnObject>();
    if (!plinth || plinth->IsIcon)
        return;
    // The offset handed over is -4.69 * 0.1 = -0.469. Without a chest part the bar hangs on the
    // plinth's root.
    meter = plinth->AttachProgressBar(kProgressBar, false, kBarOffset * kBarScale, Chest ? Chest : plinth->Root());
    if (meter && meter->ProgressBar)
        progressMeterRider = meter->ProgressBar->GetComponent<Component_ProgressMeterRider>();
    UpdateProgressMeter();
}

void ZoDailyChestView::OnDestroy() {
    // The arrow is kept by UIGlobal, not by this object, so it has to be taken down when the
    // plinth goes.
    if (arrowShow)
        UIGlobal::RemoveFollowArrow();
}

// The chest stands on top of the plinth, where the arrow points at it and a player taps it: while it shows, a press on
// it is a press on the plinth.
void ZoDailyChestView::ShowChest(bool shown) {
    ShowPart(Chest, shown);
    const Ref<BoxCollider> collider = GetComponent<BoxCollider>();
    const Ref<SpriteRenderer> chest = Chest ? Chest->GetComponent<SpriteRenderer>() : nullptr;
    if (!collider || !chest)
        return;
    // The collider's own shape is kept once, before the first change. Each reach is worked out
    // from it, so repeated calls neither widen the collider further nor lose the way back.
    if (!m_plinthOnlyCollider)
        m_plinthOnlyCollider = Rect::Around(collider->offset, collider->size);
    Rect reach = *m_plinthOnlyCollider;
    if (shown) {
        const Rect picture = chest->LocalRect();
        const Vec2 scale = Chest->LocalScale().XY();
        const Vec2 at = Chest->LocalPosition().XY();
        // Each corner is scaled, then moved: a picture from (-1, -1) to (1, 1) at scale 0.5 and
        // position (0, 2) covers (-0.5, 1.5) to (0.5, 2.5).
        reach = reach.Union({at + Vec2(picture.min.x * scale.x, picture.min.y * scale.y),
                             at + Vec2(picture.max.x * scale.x, picture.max.y * scale.y)});
    }
    collider->offset = reach.Center();
    collider->size = reach.Size();
}

void ZoDailyChestView::ShowFriendCampLook() {
    // Nothing in this class clears the flag again, so from here on Update keeps this look for the
    // life of the view.
    m_friendCamp = true;
    ShowChest(false);
    ShowPart(LeftFlameLarge, false);
    ShowPart(LeftFlameSmall, true);
    ShowPart(ChestLight, false);
}

void ZoDailyChestView::Update() {
    if (IsAway() || m_friendCamp) {
        ShowFriendCampLook();
        return;
    }
    if (ZoDailyChestsManager::IsDailyChestUnlocked()) {
        // Also when the chest stands due from the plinth's first frame, as in a camp entered or started again with
        // the chest waiting: the picture's reach and the first chest's arrow come with it.
        if (Chest && !std::exchange(m_chestShown, true)) {
            ShowChest(true);
            TryMoveCameraToChest();
        }
        ShowPart(LeftFlameLarge, true);
        ShowPart(LeftFlameSmall, false);
    } else {
        // Clearing the flag lets the next due chest run its first-show steps again.
        m_chestShown = false;
        ShowChest(false);
        if (std::exchange(arrowShow, false))
            UIGlobal::RemoveFollowArrow();
        ShowPart(LeftFlameLarge, false);
        ShowPart(LeftFlameSmall, true);
    }
    UpdateProgressMeter();
    ShowPart(ChestLight, ZoDailyChestsManager::IsShowLight());
}

// The arrow points a new player at the first chest that comes due, once.
void ZoDailyChestView::TryMoveCameraToChest() {
    if (SaveUtils::GetBool(kShownArrowKey))
        return;
    UIGlobal::AddFollowArrow(Chest);
    arrowShow = true;
    SaveUtils::SetBool(kShownArrowKey, true);
}

void ZoDailyChestView::UpdateProgressMeter() {
    if (!meter)
        return;
    // Without the server's time the bar stays hidden, as its countdown would rest on the device's
    // clock.
    const bool shown = LevelDataManager::EverCompleted("Level_1_1") && PlayState::InAHomeArea() &&
                       DrawnObject::TotalDragonPower > ZoDailyChestsManager::kPowerForChest - 1 &&
                       TimeSystem::IsGetServerSuccess();
    ShowPart(meter->ProgressBar, shown);
    if (!shown)
        return;
    const float fill = std::max(0.0f, ZoDailyChestsManager::GetFractionOfTimeLeft());
    // The remembered fill starts at -1, below what the clamp can give, so the first pass always
    // writes the bar.
    if (std::abs(fill - m_shownFill) > std::numeric_limits<float>::epsilon()) {
        m_shownFill = fill;
        meter->SetFill(std::min(fill, 1.0f));
    }
    const TimeSpan left = ZoDailyChestsManager::GetTimeUntilDailyChestUnlocked();
    // Below zero means due, matching the strict comparison in IsDailyChestUnlocked; exactly zero
    // still shows the countdown. The number is that of the chest to collect: after 4 collected it
    // reads (5).
    const std::string label = left < TimeSpan::Zero()
                                  ? Format("{0} ({1})", ScriptLocalization::Get("Script/Chest_Room_Collect"),
                                           ZoDailyChestsManager::GetTotalChestsCollected() + 1)
                                  : Format(ScriptLocalization::Get("Script/Event_Camp_Side_Button_Before"),
                                           UIGlobal::GetFormatTime_BySecond_TwoUnit(left));
    if (label != m_shownLabel && progressMeterRider && progressMeterRider->OptionalLabel_1) {
        m_shownLabel = label;
        progressMeterRider->OptionalLabel_1->SetText(label);
    }
}
