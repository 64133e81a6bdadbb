/*
 * Runs the player's guide as a saved step number. UpdatePlaying looks up the script of the current
 * step, checks that the player is where it belongs and calls its play method. FinishStep works out
 * the next step and passes it through SetStep to StoreStep, which drops what the old step held and
 * saves the new one. PlayAction records player actions as values for the running step, while
 * ForceControl and MaskIsDone light a HUD control and wait for it, sharing actionTimer.
 */
#include "game/goals/guide/GuidePlayManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/world/loot/WindLoot.h"

#include "game/core/debug/DebugSetting.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/goals/guide/Component_MainIconMove.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/Level.h"
#include "game/level/PlayLevel.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/world/objects/DrawnObject.h"

AT_START_UP((
    WindLoot::GuideBeforeEssence =
        [] {
            // Without a manager the answer is false. Steps are compared by size, so the numeric
            // order of the constants matters here.
            const Ref<GuidePlayManager> guide = GuidePlayManager::Instance();
            return guide && guide->GuideStep <= GuidePlayManager::GUIDE_TOME_ESSENCE;
        },
    true));

namespace {
constexpr int kMergeActionId = 3;

bool LevelIsWon() {
    const Shared<Level> level = PlayLevel::ActiveLevel();
    return level && level->State() == LevelStateID::Complete;
}

bool HidesMainIcons(int step) {
    return step >= GuidePlayManager::GUIDE_TOMTIP_WELCOMECAMP && step <= GuidePlayManager::GUIDE_TOME_ESSENCE;
}

// The camera does not drag until the guide has taken the player into a level.
bool HoldsTheCamera() {
    const auto guide = GuidePlayManager::Instance();
    return guide && guide->GuideStep < GuidePlayManager::GUIDE_ENTER_LEVEL;
}
// The constant exists only for its initializer, which installs the camera's hook during static
// initialization.
[[maybe_unused]] const bool kCameraAnswered = (CameraManager::GuideHoldsTheCamera = &HoldsTheCamera, true);
} // namespace

bool GuidePlayManager::IsNoPlay() {
    return !s_instance || s_instance->IsGuideStep(GUIDE_INTERRUPT) || s_instance->IsGuideStep(GUIDE_WAIT_ENTER_LEVEL);
}

bool GuidePlayManager::IsShieldButton() {
    return s_instance &&
           (s_instance->IsGuideStep(GUIDE_BLACK_FINGELMOVE) || s_instance->IsGuideStep(GUIDE_TOME_ESSENCE));
}

int GuidePlayManager::OnNextStep(int step) {
    const bool isCampStep = step >= GUIDE_START_PLAYANIMATION && step <= GUIDE_WAIT_ENTER_LEVEL;
    const bool isLevelStep = step >= GUIDE_LEVEL_START_1 && step <= GUIDE_LEVEL_START_3;
    // The last steps of a run, and both ranges with their ends included, lead to GUIDE_INTERRUPT.
    // That step leads to itself, since adding one would set the guide going again.
    return isCampStep || isLevelStep || step == GUIDE_INTERRUPT ? GUIDE_INTERRUPT : step + 1;
}

void GuidePlayManager::OnCreate() {
    s_instance = this;
    ReadStep();
    // A reload of the camp's keys can bring another step, so it is read again each time.
    CampKeys::OnReload.Add(this, &GuidePlayManager::ReadStep);
}

// The step saved with the camp; a save of an older version kept it in the preferences, where it is read once.
void GuidePlayManager::ReadStep() {
    GuideStep = CampKeys::GetInt(Key_Guide_Step, 0, CampKeys::From::Preferences);
    GuideSubStep = CampKeys::GetInt(Key_guide_subStep, 0, CampKeys::From::Preferences);
}

void GuidePlayManager::SetStep(int step) {
    const auto icons = Component_MainIconMove::Instance();
    // Judged by the old step, so it has to come before StoreStep overwrites GuideStep. Between two
    // steps that both hide the icons, SetMoveOut below replaces this move before it has moved
    // anything, and icons that are fully out stay there.
    if (icons && HidesMainIcons(GuideStep))
        icons->SetDefault();
    StoreStep(step);
    if (icons && HidesMainIcons(step))
        icons->SetMoveOut();
}

void GuidePlayManager::StoreStep(int step) {
    // Taken before the step changes, so that OnPlayDone is raised only on the change from playing
    // to not playing, not on each later store.
    const bool wasPlaying = !IsNoPlay();
    // The mask and the finger are looked up by key, so both must be dealt with before the
    // dictionary is cleared. The mask is only hidden, as it is found in the HUD and not made here.
    SetActive(Find("mask"), false);
    DestroyObject("fingerControl");
    GuideStep = step;
    GuideSubStep = 0;
    GuideObjectDict.clear();
    GuideValueDict.clear();
    // The guide's step is saved with the camp it was taken on.
    CampKeys::SetInt(Key_Guide_Step, GuideStep);
    CampKeys::SetInt(Key_guide_subStep, GuideSubStep);
    SaveSet::Request();
    // The shop's daily strip waits for the guide.
    if (wasPlaying && IsNoPlay())
        OnPlayDone.Raise();
}

void GuidePlayManager::FinishStep(int step) {
    // Zero stands for the current step.
    SetStep(OnNextStep(step != 0 ? step : GuideStep));
}

void GuidePlayManager::FinishSubStep(int subStep) {
    // With -1 the current sub-step moves on by one; a given 3 leads to 4. Nothing is saved here.
    GuideSubStep = (subStep == -1 ? GuideSubStep : subStep) + 1;
}

void GuidePlayManager::ReloadGameLoad() {
    if (const auto icons = Component_MainIconMove::Instance())
        icons->OnEndMoveAction();
    // StoreStep is called directly because SetStep would start a slide of the icons just put back
    // home.
    StoreStep(GUIDE_INTERRUPT);
}

void GuidePlayManager::UpdatePlaying() {
    // Between two areas it is not yet known where the player will be.
    if (IsGuideStep(GUIDE_INTERRUPT) || PlayState::GameState != GameStateID::InLevel)
        return;

    struct Script {
        int step;
        const char* levelID; // empty for the camp
        bool endsElsewhere;
        void (GuidePlayManager::*play)();
    };
    static constexpr Script kScripts[] = {
        {GUIDE_TOMTIP_WELCOMECAMP, nullptr, false, &GuidePlayManager::PlayWelcome},
        {GUIDE_BLACK_FINGELMOVE, nullptr, true, &GuidePlayManager::PlayEggFinger},
        {GUIDE_TOME_ESSENCE, nullptr, false, &GuidePlayManager::PlayEssence},
        {GUIDE_ENTER_LEVEL, nullptr, false, &GuidePlayManager::PlayEnterLevel},
        {GUIDE_WAIT_ENTER_LEVEL, nullptr, true, &GuidePlayManager::PlayWaitForMerges},
        {GUIDE_LEVEL_START_1, "Level_1_1", true, &GuidePlayManager::PlayFirstLevel},
        {GUIDE_LEVEL_START_2, "Level_1_2", true, &GuidePlayManager::PlaySecondLevel},
        {GUIDE_LEVEL_START_3, "Level_1_3", true, &GuidePlayManager::PlayThirdLevel},
    };
    // A step without an entry in the table plays nothing and stays as it is.
    const auto script = std::ranges::find(kScripts, GuideStep, &Script::step);
    if (script == std::end(kScripts))
        return;
    if (!(script->levelID ? PlayState::CurrentLevelID() == script->levelID : PlayState::InHomeCampArea())) {
        // Ended at once, even under a panel: a level's mask would otherwise lie over the area left to.
        if (script->endsElsewhere)
            FinishStep();
        // A step that does not end elsewhere is kept, and resumes once the player is back in its
        // area.
        return;
    }
    // A won level has nothing more to show, and its win sequence holds popups under which the guide would wait.
    if (script->levelID && LevelIsWon()) {
        FinishStep();
        return;
    }
    if (!Component_Kivo_IsModal::AreAnyPopupsShowing() && !TomeTip::AnyTutorialShowing())
        (this->*script->play)();
}

void GuidePlayManager::PlayAction(int actionId, Ref<DrawnObject>) {
    // Merges count only while this step runs, and StoreStep clears the count with the other
    // values.
    if (IsGuideStep(GUIDE_WAIT_ENTER_LEVEL) && actionId == kMergeActionId)
        AddValue("matchNum", GetValue("matchNum") + 1);
}

void GuidePlayManager::PlayAction(const std::string& reason, Ref<DrawnObject>) {
    // A double tap in an earlier or later sub-step is ignored.
    if (reason == "DoubleTap" && IsGuideStep(GUIDE_TOME_ESSENCE) && GuideSubStep == 3)
        AddValue(reason, true);
}

int GuidePlayManager::GetValue(const std::string& key, int defaultValue) const {
    return GuideValueDict.contains(key) ? GuideValueDict.at(key) : defaultValue;
}

Ref<Component> GuidePlayManager::Find(const std::string& key) const {
    return IsHaveGuide(key) ? GuideObjectDict.at(key) : nullptr;
}

void GuidePlayManager::DestroyObject(const std::string& key) {
    if (const Ref<Component> held = Find(key)) {
        held->Object()->SetActive(false);
        Destroy(held->Object());
    }
    // The key goes even when nothing is held under it any more.
    GuideObjectDict.erase(key);
}

Ref<SceneObject> GuidePlayManager::MakeObject(const std::string& prefabName, Vec3 position) {
    return Templates::InstantiateAt(prefabName, position);
}

void GuidePlayManager::ReportMissingComponent(const std::string& prefabName, const std::type_info& type) {
    DebugSetting::LogError(Concat("GetObjectSafe Error prefabName not T ,prefabName:", prefabName, " T:", type.name()));
}

bool GuidePlayManager::TimerRunsOut() {
    // Each call also advances the timer by a frame's time, so calling it twice in one frame would
    // halve the wait.
    return actionTimer.IsUpdateDone(Time::Delta());
}

bool GuidePlayManager::ForceControl(Ref<SceneObject> control, float seconds, const std::vector<Vec2>& fingerHole) {
    const Ref<SceneObject> holder = PartOfTheHud ? PartOfTheHud(HudPart::MaskHolder) : nullptr;
    const Ref<Component> mask = holder && HudMask.find ? HudMask.find(holder) : nullptr;
    // False means that nothing was lit and the timer was not set: the HUD, its mask or the control
    // is not there.
    if (!mask || !control)
        return false;
    holder->SetActive(true);
    SetActive(mask, true);
    HudMask.light(mask, control, fingerHole);
    // MaskIsDone and StoreStep find the mask under this key.
    AddObject("mask", mask);
    actionTimer.Set(seconds);
    return true;
}

bool GuidePlayManager::MaskIsDone() {
    const auto mask = GetObject<Component>("mask");
    // The wait ends when the time is up or the player has followed the mask, whichever comes
    // first. The timer is asked first, so it advances on every call that finds a mask; with no
    // mask the answer is true at once.
    if (mask && !TimerRunsOut() && !HudMask.followed(mask))
        return false;
    SetActive(mask, false);
    return true;
}
