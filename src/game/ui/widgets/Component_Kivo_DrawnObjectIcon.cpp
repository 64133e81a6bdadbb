/*
 * Fits a world object's picture into the area of the icon's collider or widget. AttachDrawnObject
 * only stores the object with its options and clears m_started. The next Update then runs Init,
 * which measures, scales, shifts and orders the picture and sets m_started again. Whatever the
 * layout depends on is changed the same way: store the value, clear the flag and leave the work to
 * Update. Until that has run, Punch does nothing.
 */
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/effects/Component_RenderQueueModifier.h"
#include "game/ui/helpers/UIGlobal.h"

void Component_Kivo_DrawnObjectIcon::OnEnable() {
    if (m_started)
        ResetRenderQueue();
    Punch();
}

void Component_Kivo_DrawnObjectIcon::Update() {
    if (!m_drawnObject)
        return;
    // An area that fills its parent gets its size only from the first layout.
    if (!m_started || m_fittedArea != TargetArea().value_or(Vec2()))
        Init();
    // Init may have let go of the object, hence the second check. The exchange makes this happen
    // once for each attachment, even when Init gave up early for want of a size.
    if (m_drawnObject && !std::exchange(m_initializedVisibility, true))
        GlobalValues::SetVisibility(m_drawnObject->Root(), VisibilityID::Visible);
}

Ref<PicturedObject> Component_Kivo_DrawnObjectIcon::Show(const std::string& prefabName, bool alignToBottom) {
    return Show(prefabName, alignToBottom, true, RenderQueueModifierID::FRONT);
}

Ref<PicturedObject> Component_Kivo_DrawnObjectIcon::Show(const std::string& prefabName, bool alignToBottom,
                                                         bool removeParticles,
                                                         RenderQueueModifierID renderQueueModifier) {
    // Without MakePicture the result is null and the picture already shown stays.
    return MakePicture ? MakePicture(prefabName, this, alignToBottom, removeParticles, renderQueueModifier) : nullptr;
}

void Component_Kivo_DrawnObjectIcon::Clear() {
    // The member is emptied before the picture is destroyed, so a call that comes back here
    // meanwhile finds no object and does nothing.
    if (const auto held = std::exchange(m_drawnObject, {}))
        held->DestroyPicture();
}

void Component_Kivo_DrawnObjectIcon::StopIdleMotion() {
    UIGlobal::RemoveAnimTween(m_drawnObject);
}

void Component_Kivo_DrawnObjectIcon::SetGrey(bool grey) {
    GlobalValues::SetGrayOnAll(Object(), grey);
}

std::string Component_Kivo_DrawnObjectIcon::PrefabNameOfDrawnObject() const {
    return m_drawnObject ? m_drawnObject->PicturedPrefabName() : "";
}

void Component_Kivo_DrawnObjectIcon::AttachDrawnObject(Ref<PicturedObject> drawnObject, bool alignToBottom,
                                                       bool adjustScaleByChainSize) {
    AttachDrawnObject(drawnObject, alignToBottom, RenderQueueModifierID::FRONT, adjustScaleByChainSize);
}

void Component_Kivo_DrawnObjectIcon::AttachDrawnObject(Ref<PicturedObject> drawnObject, bool alignToBottom,
                                                       RenderQueueModifierID renderQueueModifier,
                                                       bool adjustScaleByChainSize) {
    // Attaching the same object again keeps it and only redoes its layout; a different one, or
    // null, destroys the old picture first.
    if (drawnObject != m_drawnObject)
        Clear();
    m_drawnObject = drawnObject;
    m_alignToBottom = alignToBottom;
    m_renderQueueModifier = renderQueueModifier;
    IsAdjustScaleByChainSize = adjustScaleByChainSize;
    m_initializedVisibility = false;
    // Cleared before the component is enabled, so that an OnEnable run by that neither reorders
    // nor punches a picture that is not laid out yet.
    m_started = false;
    SetEnabled(true);
}

void Component_Kivo_DrawnObjectIcon::SetIconScale(float scale) {
    // Only a real change of scale costs a new layout.
    if (std::exchange(m_scale, scale) != scale)
        m_started = false;
}

void Component_Kivo_DrawnObjectIcon::ResetRenderQueue() {
    if (m_drawInFrontOf && m_drawnObject)
        m_drawnObject->Root()->GetOrAddComponent<Component_RenderQueueModifier>()->Init(m_drawInFrontOf,
                                                                                        m_renderQueueModifier);
}

// The punch of a new icon's appearing, on the root above the icon, unless something scales it already.
void Component_Kivo_DrawnObjectIcon::Punch() {
    if (!m_drawnObject || !m_started)
        return;
    // The punch scales the anchor, while the fit is a scale on the root, so the two do not
    // overwrite each other.
    const Ref<SceneObject> icon = m_drawnObject->PictureAnchor();
    if (!Tween::ObjectHasScaleAnimPlaying(icon))
        Tween::PunchScale(icon, "NewUIIconObjectAppear_Scale_ObjectAnim", 1.5f, 0.05f);
}

void Component_Kivo_DrawnObjectIcon::Init() {
    // An object that no longer stands as an icon is dropped, which leaves m_drawnObject empty when
    // Init returns.
    if (!m_drawnObject->StandsAsIcon()) {
        Clear();
        return;
    }
    // Both nodes go back to neutral before measuring; otherwise a second layout would build on the
    // scale and shift of the first.
    for (const Ref<SceneObject>& node : {m_drawnObject->Root(), m_drawnObject->PictureAnchor()}) {
        node->SetLocalPosition({});
        node->SetLocalScale(1);
    }
    m_drawnObject->PictureAnchor()->SetLocalRotation(0);
    m_drawnObjectBounds = MeasureBounds();
    // A picture without width or height cannot be fitted, as the scale divides by both. m_started
    // stays false, so Update tries again each frame.
    if (m_drawnObjectBounds.extents.x == 0 || m_drawnObjectBounds.extents.y == 0)
        return;

    ScaleToFitInTargetBounds();
    ShiftPosition();
    ResetRenderQueue();
    // Falls back to zero just as Update does, so an icon without an area is not laid out anew each
    // frame.
    m_fittedArea = TargetArea().value_or(Vec2());
    m_started = true;
}

Bounds Component_Kivo_DrawnObjectIcon::MeasureBounds() const {
    return GlobalValues::GetUITotalBounds(m_drawnObject->PictureAnchor());
}

std::optional<Vec2> Component_Kivo_DrawnObjectIcon::TargetArea() const {
    // The collider comes first, so it can give the picture an area other than the widget's own.
    if (const auto box = GetComponent<BoxCollider>())
        return box->size;
    if (const auto widget = GetComponent<Widget>())
        return widget->Size();
    return std::nullopt;
}

// Early tiers of a chain are drawn smaller, and compact shapes larger than flat ones.
float Component_Kivo_DrawnObjectIcon::ChainAndShapeFactor(Vec2 size) const {
    // The place gives 0.7 to 1 and the shape 1 to 1.2, the most for a square. A picture of 100 by
    // 50 halfway along its chain gets 0.85 * 1.1 = 0.935. At the end of a chain the factor is at
    // least 1, so the picture may reach beyond the area.
    const float place = m_drawnObject->ChainPlace();
    const float shape = size.x < size.y ? 1.2f - 0.2f * size.x / size.y : 1 + 0.2f * size.y / size.x;
    return (0.7f + 0.3f * place) * shape;
}

void Component_Kivo_DrawnObjectIcon::ScaleToFitInTargetBounds() {
    const std::optional<Vec2> area = TargetArea();
    if (!area)
        return;
    const Vec2 size = m_drawnObjectBounds.Size().XY();
    // The smaller ratio keeps the whole picture inside: 200 by 100 in an area of 150 by 150 gives
    // min(0.75, 1.5) = 0.75.
    float scale = m_scale * std::min(area->x / size.x, area->y / size.y);
    if (IsAdjustScaleByChainSize)
        scale *= ChainAndShapeFactor(size);
    m_drawnObject->Root()->SetLocalScale({scale, scale, 1});
}

void Component_Kivo_DrawnObjectIcon::ShiftPosition() {
    // Measured afresh, because the scale has changed since Init measured; the shift must therefore
    // come after the scaling.
    m_drawnObjectBounds = MeasureBounds();
    const Vec3 center = m_drawnObjectBounds.center;
    Vec2 position = -center.XY();
    if (m_alignToBottom) {
        const std::optional<Vec2> area = TargetArea();
        if (!area)
            return;
        // The way from centred down to the bottom edge: an area 150 high and a half height of 50
        // give 25.
        float drop = area->y / 2 - m_drawnObjectBounds.extents.y;
        // With a centre at 10 the companion goes to -15 and the picture to max(-10 - 40, -50) =
        // -50. With a centre at -20 they go to 20 and to 20 - 40 = -20.
        if (anotherToButtom && center.y < 40) {
            anotherToButtom->SetLocalPosition({Object()->LocalPosition().x, center.y > -15 ? -15 : -center.y});
            drop = 40;
        } else if (anotherToButtom) {
            // From a centre of 40 upwards the companion only follows sideways and keeps its
            // height.
            anotherToButtom->SetLocalPosition({-center.x, anotherToButtom->LocalPosition().y});
        }
        position.y = anotherToButtom ? std::max(position.y - drop, -50.f) : position.y - drop;
    }
    m_drawnObject->PictureAnchor()->SetLocalPosition(position);
}

// Show depends on MakePicture being set from outside, so that need is registered at start-up.
AT_START_UP(NeededAnswers::Need("world object pictures in panels",
                                [] { return Component_Kivo_DrawnObjectIcon::MakePicture != nullptr; }));
