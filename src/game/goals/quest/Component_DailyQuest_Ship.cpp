/*
 * Runs the quest ship in the scene: OnStart decorates it, lets it grow from nothing and makes its
 * popup, then Update removes a duplicate, wakes the ship once the camp has the power and refreshes
 * the popup. The collider doubles as the sleep flag: while it is off, Update keeps trying to wake
 * the ship. The pass's unseen-request flag chooses between the indicator with its taller tap area
 * and the popup.
 */
#include "game/goals/quest/Component_DailyQuest_Ship.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/board/Board.h"
#include "game/world/meters/ClearOfTheHud.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_COMPONENT(Component_DailyQuest_Ship);

namespace {

Shared<DailyQuestManager> ShipQuests() {
    return DailyQuestManager::Current();
}

bool IsRequestUnseen() {
    return DivoShipBattlePassManager::Instance()->battlePassData.isnewQuestIndicator;
}

} // namespace

void Component_DailyQuest_Ship::OnStart() {
    drawnObject = GetComponent<DrawnObject>();
    shipCollider = GetComponent<BoxCollider>();
    // An icon of the ship stops here, so it gets no decorations, popup or lesson.
    if (drawnObject->IsIcon)
        return SetEnabled(false);
    AddDecorations();
    shipCollider->SetEnabled(false);
    SpawnAnimation();
    if (DivoShipBattlePassManager::Instance()->isInfoSuccess)
        CreatePopup();
    ShowGuide();
}

void Component_DailyQuest_Ship::AddDecorations() {
    const auto vortex = [&](const char* name, Color color) {
        const auto sprite = SpriteRenderer::Create(name, Object(), "Rays", "Shadows");
        sprite->SetColor(color);
        return sprite->Object();
    };
    vortexOff = vortex("VortexOff", Color::Grey());
    vortexOff->SetActive(false);
    vortexOn = vortex("VortexOn", Theme::kGold);
    newQuestIndicator = SpriteRenderer::Create("NewQuest", Object(), "Question_Mark", "Floating Text")->Object();
    // The centre plus 0.6 of the height lies a tenth of the height above the collider's top edge.
    newQuestIndicator->SetLocalPosition({0, shipCollider->offset.y + shipCollider->size.y * 0.6f});
    // Measured once, before SetQuestIndicator first resizes the collider. Later calls all grow
    // from this box, not from one that has already grown.
    m_hull = Rect::Around(shipCollider->offset, shipCollider->size);
    SetQuestIndicator();
}

void Component_DailyQuest_Ship::WakeUp() {
    const bool open = ShipQuests()->CanOpenEvent();
    const bool asking = ShipQuests()->HasQuest();
    // An open ship without a request shows the grey vortex and takes no taps; its collider stays
    // off, so Update comes back here until there is a request.
    shipCollider->SetEnabled(open && asking);
    if (!open)
        return;
    SetQuestIndicator();
    vortexOff->SetActive(!asking);
    vortexOn->SetActive(asking);
}

void Component_DailyQuest_Ship::SpawnAnimation() {
    // Looked up afresh because DailyQuestManager::SpawnShip calls this on a new ship, when OnStart
    // may not have set drawnObject yet. OnStart calls it again, so the earlier scale tween is
    // stopped before the growth restarts from zero.
    const auto root = GetComponent<DrawnObject>()->m_root;
    Tweens::StopKind(root, "scale");
    root->SetLocalScale(0);
    Tweens::ScaleTo(root, Vec3::One(), 2).SetDelay(1.5f).SetEase(Ease::OutCubic);
}

// The tap area grows to take the indicator in.
void Component_DailyQuest_Ship::SetQuestIndicator() {
    // Without the indicator m_hull has not been measured either, and the collider must keep its
    // own size.
    if (!newQuestIndicator)
        return;
    newQuestIndicator->SetActive(IsRequestUnseen());
    // Half the height is added at the top only. A hull from -1 to 1 has height 2, so the size
    // becomes 3 and the centre moves up by 0.5, which gives -1 to 2.
    const Vec2 extra(0, IsRequestUnseen() ? m_hull.Height() / 2 : 0);
    shipCollider->size = m_hull.Size() + extra;
    shipCollider->offset = m_hull.Center() + extra / 2;
}

void Component_DailyQuest_Ship::CreatePopup() {
    // Made inactive; UpdatePopup decides when it appears.
    const auto popup =
        Templates::InstantiateInactive("KIVO/InWorld/WorldUI_DailyQuest_Progress", Board::InWorldUIRoot());
    popup->SetLocalScale(2 * Component_ProgressMeter::k_KivotoWorldProgressMeterScale);
    // At least 1.5 above the ship's position: a hull top at 1 still gives 1.5, a top at 2 gives 2.
    popup->SetPosition({drawnObject->X(), drawnObject->Y() + std::max(1.5f, m_hull.max.y)});
    ClearOfTheHud::AddTo(popup, ClearOfTheHud::Way::Slide);
    progressPopup = popup;
}

void Component_DailyQuest_Ship::ShowRequestItem(const std::string& prefab) {
    if (progressPopup && Popup.showItem)
        Popup.showItem(progressPopup, prefab);
}

// The lesson asks for a tap on the ship, so it waits until the ship takes one: a camp too weak to open it would be
// held by a lesson that cannot end.
void Component_DailyQuest_Ship::ShowGuide() {
    if (GuidePlayManager::IsNoPlay() && PlayState::InAHomeArea() && PlayState::GameState == GameStateID::InLevel &&
        ShipQuests()->GetShip() && ShipQuests()->CanOpenEvent() &&
        UI_TutorManager::GetTutorState(TutorStep::Tip_QuestGiver))
        UI_TutorManager::Instance()->CheckQuestGiverTutor();
}

void Component_DailyQuest_Ship::Update() {
    // The flag is set on the first Update whatever the outcome, so the search runs once. The ship
    // that GetShip finds first stays, and another one destroys itself.
    if (const auto first = ShipQuests()->GetShip();
        !std::exchange(checkedForDupes, true) && first && first != drawnObject)
        return drawnObject->DestroyDrawnObject(DeathReasonID::Error);
    if (!shipCollider->IsEnabled() && UIGlobal::GetHomeTumlinsPower() >= DailyQuestManager::k_powerToOpen) {
        WakeUp();
        ShowGuide();
    }
    UpdatePopup();
}

void Component_DailyQuest_Ship::UpdatePopup() {
    const auto pass = DivoShipBattlePassManager::Instance();
    const auto quests = ShipQuests();
    if (!progressPopup || !quests->HasQuest() ||
        pass->battlePassData.unLockCount == DivoShipBattlePassManager::k_exchangesPerSeason || !pass->isAllowed())
        return;
    // Read before the popup is switched, so that the item is set only on the frame when the popup
    // appears, while the progress is passed on every frame that gets this far.
    const bool wasShown = progressPopup->IsActiveSelf();
    progressPopup->SetActive(!IsRequestUnseen());
    if (IsRequestUnseen())
        return;
    if (!wasShown)
        ShowRequestItem(quests->GetRequestItemPrefab());
    if (Popup.showProgress)
        Popup.showProgress(progressPopup, pass->battlePassData.lastUnlockCount, quests->GetRequestItemCount());
}

void Component_DailyQuest_Ship::OnDisable() {
    // The popup hangs under the board's UI root and not under the ship, so it has to be hidden
    // here and destroyed in OnDestroy.
    SetActive(progressPopup, false);
}

void Component_DailyQuest_Ship::OnDestroy() {
    if (progressPopup)
        Destroy(progressPopup);
}
