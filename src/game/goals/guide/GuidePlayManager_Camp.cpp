// The guide's steps in the camp. Each case is a sub-step; `break` goes on to the next, `return` stays.
#include "game/goals/guide/GuidePlayManager.h"

#include "game/creatures/behaviour/Monster.h"
#include "game/goals/guide/Component_FingelGuide.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/input/CameraManager.h"
#include "game/world/objects/BoardTools.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr float kWideZoom = 7.73f;
constexpr float kWelcomeZoom = 5.66f;
constexpr float kEggZoom = 4.73f;
constexpr float kZoomSeconds = 1.2f;
constexpr char kFingelKey[] = "fingelComponent";

// Four world points; corners 0 and 2 lie opposite each other, which PlayEggFinger relies on to
// find the middle.
const Component_FingelGuide::Hole kEggHole = {
    {-5.7957497, 17.37665}, {-5.2757492, 16.74665}, {-2.8457494, 17.27665}, {-3.3557496, 17.926649}};

// PartOfTheHud is empty while no HUD stands, and calling an empty std::function throws, so callers
// get none instead.
Ref<SceneObject> HudPartOrNone(GuidePlayManager::HudPart part) {
    return GuidePlayManager::PartOfTheHud ? GuidePlayManager::PartOfTheHud(part) : nullptr;
}

// Without scenery the offset counts from the world's origin.
Vec2 FromCampScenery(Vec2 offset) {
    const Ref<SceneObject> scenery = HudPartOrNone(GuidePlayManager::HudPart::CampScenery);
    return (scenery ? scenery->Position().XY() : Vec2()) + offset;
}

bool IsCameraIdle() {
    return CameraManager::Instance()->CurrentState() == CameraStateID::Idle;
}

void ShowGuideTip(const std::string& id) {
    TomeTip::SetGuideControl(id);
    TomeTip::ShowDialog(id);
}

void RaiseAboveMask(Ref<DrawnObject> object) {
    object->SetSortLayer(SortingLayers::IndexOf("Screen UI"));
}

} // namespace

// Zooms from the wide view in to the camp, shows the welcome tip, waits, then zooms back out. One
// timer serves both zooms and the wait, so each sub-step sets it for the one that follows.
void GuidePlayManager::PlayWelcome() {
    switch (GuideSubStep) {
    case 0:
    case 1:
        // The camera is placed twice: at once in sub-step 0, and again in sub-step 1 when its
        // state is Idle, so the zoom starts from a known place.
        if (GuideSubStep == 1 && !IsCameraIdle())
            return;
        CameraManager::SetZoom(kWideZoom);
        CameraManager::SetPosition({FromCampScenery({-2.67f, 19.33f}), CameraManager::Z()});
        actionTimer.Set(kZoomSeconds);
        break;
    case 2:
        actionTimer.Update(Time::Delta(), true);
        // At half the time the zoom is (7.73 + 5.66) / 2 = 6.695. It is set before the timer is
        // checked, so the last frame also lands on its end value.
        CameraManager::SetZoom(std::lerp(kWideZoom, kWelcomeZoom, actionTimer.PercentElapsed()));
        if (actionTimer.Going())
            return;
        break;
    case 3:
        ShowGuideTip("SD_BabyWelcome");
        actionTimer.Set(1);
        break;
    case 4:
        if (!TimerRunsOut())
            return;
        actionTimer.Set(kZoomSeconds);
        break;
    default:
        actionTimer.Update(Time::Delta(), true);
        CameraManager::SetZoom(std::lerp(kWelcomeZoom, kWideZoom, actionTimer.PercentElapsed()));
        if (actionTimer.Done())
            FinishStep();
        // Returning here keeps the FinishSubStep below from running after FinishStep.
        return;
    }
    FinishSubStep();
}

void GuidePlayManager::PlayEggFinger() {
    switch (GuideSubStep) {
    case 0: {
        // The hole is fixed on the camp's first eggs; the camera goes to its middle, wherever the scenery stands.
        const Vec2 eggs = (kEggHole[0] + kEggHole[2]) / 2.f;
        // The middle comes to about (-4.32, 17.33).
        CameraManager::SetZoom(kEggZoom);
        CameraManager::Instance()->SwoopTo(eggs.x, eggs.y);
        break;
    }
    case 1:
        if (!IsCameraIdle())
            return;
        break;
    case 2:
        ShowGuideTip("SD_DragonEggs");
        actionTimer.Set(1);
        break;
    case 3:
        if (!TimerRunsOut())
            return;
        break;
    case 4: ShowEggFinger(); break;
    default:
        // One egg gone is enough to end the step, and so is a missing finger, so the player is not
        // held by a guide that no longer shows.
        if (EggsAreGone() || !IsObject(kFingelKey)) {
            DestroyObject(kFingelKey);
            FinishStep();
            OnInfoBarShielded.Raise(false);
        }
        return;
    }
    FinishSubStep();
}

// Shields the info bar until the last sub-step of PlayEggFinger bares it, and registers the eggs
// for EggsAreGone.
void GuidePlayManager::ShowEggFinger() {
    OnInfoBarShielded.Raise(true);
    GetObjectSafe<Component_FingelGuide>(kFingelKey, Component_FingelGuide::kTemplateKey,
                                         Component_FingelGuide::kGuidePosition)
        ->StartPlay(GuideStep, GuideSubStep, kEggHole, Ref<DrawnObject>());
    int count = 0;
    for (const Ref<DrawnObject>& egg : DrawnObject::GetDefObject(UI_TutorManager::kFirstEggPrefab)) {
        RaiseAboveMask(egg);
        // Three eggs get the keys egg0, egg1 and egg2, and eggCount becomes 3; EggsAreGone builds
        // the same keys from that count.
        AddObject(Concat("egg", count++), egg);
    }
    AddValue("eggCount", count);
    OnHeadlineAsked.Raise("Script/Tips1");
}

// True as soon as any registered egg no longer stands: with eggCount 3 and egg1 gone, the loop
// stops at i = 1. With no eggs registered it is also true, so the step cannot wait for a merge
// that has nothing to merge.
bool GuidePlayManager::EggsAreGone() const {
    for (int i = 0; i < GetValue("eggCount"); ++i)
        if (!IsObject(Concat("egg", i)))
            return true;
    return GetValue("eggCount") < 1;
}

void GuidePlayManager::PlayEssence() {
    switch (GuideSubStep) {
    case 0:
        // The creature may be missing; the tip and the flower follow all the same. When found, it
        // stays above the mask and creatures stay paused until ReleaseFlowerAndCreature.
        if (const Ref<Monster> creature = Monster::FindAvailableMonster("Dragon_Grass_1_Root")) {
            RaiseAboveMask(creature);
            Monster::SetPausedFromGuide(true);
            AddObject("monster", creature);
        }
        ShowGuideTip("Tome_Essence");
        actionTimer.Set(1);
        OnHeadlineAsked.Raise("Script/Tips2");
        break;
    case 1:
        if (!TimerRunsOut())
            return;
        break;
    case 2: PointAtFlower(); break;
    case 3:
        // Waits only while there is something to tap. If PointAtFlower found no flower, the
        // "flower" key is empty and the step goes on at once.
        if (!GetValue("DoubleTap") && IsObject(kFingelKey) && IsObject("flower"))
            return;
        DestroyObject(kFingelKey);
        OnInfoBarShielded.Raise(false);
        break;
    default:
        ReleaseFlowerAndCreature();
        FinishStep();
        return;
    }
    FinishSubStep();
}

void GuidePlayManager::PointAtFlower() {
    // Shielded before the search, so it also holds when no flower is found; sub-step 3 of
    // PlayEssence bares the bar in either case.
    OnInfoBarShielded.Raise(true);
    const auto flowers = Tools::GetDefAvailableObject("Dreamflower_2", true, true);
    if (flowers.empty())
        return;
    RaiseAboveMask(flowers.front());
    AddObject("flower", flowers.front());
    GetObjectSafe<Component_FingelGuide>(kFingelKey, Component_FingelGuide::kTemplateKey,
                                         Component_FingelGuide::kGuidePosition)
        ->StartPlay(GuideStep, GuideSubStep, Tools::GetTargetRect(flowers.front()), flowers.front());
}

// Undoes what the essence step raised and paused, and works with either object missing. The pause
// is lifted before the creature is sent to the flower, and it is sent only when both still stand.
void GuidePlayManager::ReleaseFlowerAndCreature() {
    const auto flower = GetObject<DrawnObject>("flower");
    if (flower)
        flower->SetDefaultSortLayer();
    Monster::SetPausedFromGuide(false);
    if (const auto creature = GetObject<Monster>("monster")) {
        creature->SetDefaultSortLayer();
        if (flower)
            creature->DroppedOnPotentialActionObjectFromGuide(flower);
    }
}

void GuidePlayManager::PlayEnterLevel() {
    constexpr float kForcedSeconds = 5;
    if (GuideSubStep == 0) {
        OnHeadlineAsked.Raise("Script/Tips3");
        // Tried again each frame until it returns true. With no hole given, the mask uses its own
        // arrow, so the HUD's arrow is hidden below until the mask is done.
        if (!ForceControl(HudPartOrNone(HudPart::LevelsButton), kForcedSeconds))
            return;
        SetActive(HudPartOrNone(HudPart::LevelsButtonArrow), false);
        FinishSubStep();
    } else if (MaskIsDone()) {
        SetActive(HudPartOrNone(HudPart::LevelsButtonArrow), true);
        FinishStep();
    }
}

void GuidePlayManager::PlayWaitForMerges() {
    constexpr float kWaitSeconds = 10;
    constexpr int kMergesWanted = 3;
    if (GuideSubStep == 0) {
        actionTimer.Set(kWaitSeconds);
        FinishSubStep();
    } else if (TimerRunsOut() || GetValue("matchNum") >= kMergesWanted) {
        FinishStep();
    }
}
