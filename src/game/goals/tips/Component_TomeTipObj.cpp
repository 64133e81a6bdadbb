/*
 * Ties an object on the board to the tip of its level. The tip is looked up in OnCreate and the
 * drawn object in OnStart, where an unread tip gets its question mark and, if the level asks for
 * it, an arrow. A tap arrives through the function registered under "CustomCall_TomeTipTapped" and
 * opens the tip. When its last page is done, TomeTip calls back to refresh the mark and deselect
 * the object.
 */
#include "game/goals/tips/Component_TomeTipObj.h"

#include "game/core/play/PlayState.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

REGISTER_COMPONENT(Component_TomeTipObj);

void Component_OnTapBehavior::CustomCall_TomeTipTapped(Component_OnTapBehavior& tap) {
    tap.GetComponent<Component_TomeTipObj>()->DrawnObjectTapped();
}

AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_TomeTipTapped",
                                                         &Component_OnTapBehavior::CustomCall_TomeTipTapped));

void Component_TomeTipObj::OnCreate() {
    const Shared<LevelData> level = PlayLevel::CurrentLevelData();
    if (level && level->HasTomeTip())
        m_tomeTip = TomeTip::GetTip(level->TomeTipID);
}

void Component_TomeTipObj::OnStart() {
    m_drawnObject = GetComponentInParent<DrawnObject>();
    if (!m_drawnObject)
        m_drawnObject = GetComponentInChildren<DrawnObject>();
    // An icon's copy of the object stops here, with no arrow and no event raised.
    if (!m_drawnObject || m_drawnObject->IsIcon)
        return;
    UpdateQuestionMarkAndEffectsState();
    if (HasUnreadTip() && PlayLevel::CurrentLevelData()->ShowArrowOnTomeTip)
        AddArrow();
    OnStartedOnBoard.Raise(this);
}

void Component_TomeTipObj::AddArrow() {
    constexpr Vec3 kAboveQuestionMark{0, 1.45f, 0};
    m_bouncingArrow = SpriteRenderer::Create("TipArrow", Object(), "Arrow_Down", "Floating Text")->Object();
    m_bouncingArrow->SetLocalPosition(kAboveQuestionMark);
    Tweens::MoveBy(m_bouncingArrow, {0, 0.2f, 0}, 0.45f).SetLoops(LoopType::PingPong);

    // The holder stays inactive until both fields are set, because BouncingArrow::OnCreate
    // destroys an arrow whose type is still NONE.
    const Ref<SceneObject> holder = SceneObject::CreateInactive("HelpArrow", Object());
    const auto arrow = holder->AddComponent<BouncingArrow>();
    arrow->ArrowType = HelpArrowTypeID::TomeTipPointer;
    arrow->ArrowObj = m_bouncingArrow;
    holder->SetActive(true);
}

bool Component_TomeTipObj::HasUnreadTip() const {
    return m_tomeTip && !m_tomeTip->EverViewed && (PlayState::TutorialOn || m_tomeTip->ForceEvenIfTutorialIsOff);
}

void Component_TomeTipObj::DrawnObjectTapped() {
    if (!m_tomeTip)
        return;
    // The first true marks a request by the player, which lets the tip open with the tutorial off.
    // The arrows go dark even if Show refuses.
    m_tomeTip->Show(this, true, true);
    BouncingArrow::Disable(HelpArrowTypeID::TomeTipPointer);
}

void Component_TomeTipObj::UpdateQuestionMarkAndEffectsState() {
    SetActive(Object()->Find("tip"), HasUnreadTip());
}

void Component_TomeTipObj::CompletedTheTip() {
    if (m_drawnObject)
        m_drawnObject->Deselect();
}
