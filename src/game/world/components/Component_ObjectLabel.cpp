#include "game/world/components/Component_ObjectLabel.h"

#include "engine/assets/Terms.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/meters/ClearOfTheHud.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/templates/PartMotion.h"

namespace {

// The signs over things, in the order they were made: an earlier sign keeps its place.
std::vector<Ref<Component_ObjectLabel>>& Signs() {
    static std::vector<Ref<Component_ObjectLabel>> signs;
    return signs;
}

} // namespace

Ref<Component_ObjectLabel> Component_ObjectLabel::Create(Ref<DrawnObject> drawnObject, const std::string& newLabel) {
    const Ref<Component_ObjectLabel> label = drawnObject->Object()->AddComponent<Component_ObjectLabel>();
    label->m_owner = drawnObject;
    label->m_textObject = Templates::Instantiate("FloatingTextPro_ObjectLabel1");
    label->m_textObjectToggler = label->m_textObject->GetComponentInChildren<Localization_TextObjectToggler>();
    label->SetLabel(newLabel);
    label->SetPosition();
    if (!drawnObject->IsABeing())
        Signs().push_back(label);
    return label;
}

void Component_ObjectLabel::SetLabel(const std::string& newLabel) {
    _localeKey = newLabel;
    m_termsRevision = Terms::Revision();
    SetText(ScriptLocalization::GetOrKey(newLabel));
}

std::string Component_ObjectLabel::Text() const {
    return m_textObjectToggler ? m_textObjectToggler->GetText() : "";
}

void Component_ObjectLabel::SetText(const std::string& text) {
    if (m_textObjectToggler)
        m_textObjectToggler->SetText(text);
    else
        GuiManager::ErrorMessage("Null Text Object Toggler in Component_ObjectLabel for text: " + text);
}

void Component_ObjectLabel::SetPosition() {
    // Measured at rest: a new object is still growing into its size.
    const float top = m_owner->Y() + m_owner->m_originalHeightOffsetToTop;
    m_textObject->SetParent(m_owner->Root());
    m_textObject->SetLocalScale(1);
    m_textObject->SetPosition({m_owner->X(), top + k_verticalSpacer, m_owner->Z()});
    // The anchor of a creature is mirrored when it turns, and a text must not be.
    if (!m_owner->IsABeing())
        m_textObject->SetParent(m_owner->LocalPositionAnimTarget());
    // A sign over what it names, such as the gift row's over the rewards that it sends to the camp: it slides out from
    // under the HUD's bars and entries, which reach far over the world at 4:3, as the fogs' signs do.
    ClearOfTheHud::AddTo(m_textObject, ClearOfTheHud::Way::Slide);
    m_restingPlace = m_textObject->LocalPosition();
    m_rise = 0;
}

// A sign stands for the whole run, and speaks a language chosen meanwhile: a term is read again.
void Component_ObjectLabel::Update() {
    if (m_termsRevision != Terms::Revision())
        SetLabel(_localeKey);
    KeepSignsApart();
}

std::optional<Rect> Component_ObjectLabel::DrawnAt(Vec3 place) const {
    std::optional<Rect> drawn;
    const Vec2 shift = (place - m_textObject->Position()).XY();
    for (const Ref<Graphic>& graphic : m_textObject->GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsActiveAndEnabled())
            continue;
        const Rect world = graphic->WorldBounds().ToRect();
        const Rect moved(world.min + shift, world.max + shift);
        drawn = drawn ? drawn->Union(moved) : moved;
    }
    return drawn;
}

void Component_ObjectLabel::KeepSignsApart() {
    static int lastFrame = -1;
    if (Time::FrameCount() == lastFrame)
        return;
    lastFrame = Time::FrameCount();
    std::erase_if(Signs(), [](const Ref<Component_ObjectLabel>& sign) { return !sign || !sign->m_textObject; });
    std::vector<Rect> placed;
    for (const Ref<Component_ObjectLabel>& sign : Signs()) {
        const Ref<SceneObject> text = sign->m_textObject;
        const Ref<SceneObject> parent = text->Parent();
        if (!text->IsActiveInHierarchy() || !parent)
            continue;
        const Vec3 rest = parent->TransformPoint(sign->m_restingPlace);
        // Measured as the thing stands, not as it bobs, so that a sign does not rise and fall again with a bob.
        const Vec3 steady = rest + (sign->m_owner->Root()->Position() - parent->Position());
        const std::optional<Rect> atRest = sign->DrawnAt(steady);
        if (!atRest)
            continue;
        // Up past each earlier sign that it would lie over, until it lies over none.
        float rise = 0;
        for (size_t tries = 0; tries <= placed.size(); ++tries) {
            const Rect risen(atRest->min + Vec2(0, rise), atRest->max + Vec2(0, rise));
            const auto under = std::ranges::find_if(placed, [&](const Rect& other) { return other.Overlaps(risen); });
            if (under == placed.end())
                break;
            rise = under->max.y + k_gapBetweenSigns - atRest->min.y;
        }
        if (std::abs(rise - sign->m_rise) > k_riseTolerance) {
            sign->m_rise = rise;
            text->SetLocalPosition(parent->InverseTransformPoint(rest + Vec3(0, rise, 0)));
        }
        placed.push_back(Rect(atRest->min + Vec2(0, rise), atRest->max + Vec2(0, rise)));
    }
    for (const Ref<Component_ObjectLabel>& sign : Signs())
        sign->KeepArrowAbove(placed);
}

void Component_ObjectLabel::KeepArrowAbove(const std::vector<Rect>& signs) {
    const Ref<SceneObject> arrow = m_owner ? m_owner->TapArrow() : nullptr;
    if (!arrow || !arrow->IsActiveInHierarchy() || !arrow->Parent()) {
        m_arrow.reset();
        return;
    }
    // Where a new arrow stands is where its owner put it. It is not moved again but by the HUD's clearance, which takes
    // the place given here as the arrow's own.
    if (!m_arrow || m_arrow->object != arrow) {
        std::optional<Rect> reach;
        for (const Ref<Graphic>& graphic : arrow->GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsActiveAndEnabled())
                continue;
            // As the arrow's bob stands at its lowest, at rest.
            Vec2 shift = -arrow->Position().XY();
            const Ref<SceneObject> part = graphic->Object();
            if (const Ref<PartMotion> motion = part->GetComponent<PartMotion>(); motion && part->Parent())
                shift += (part->Parent()->TransformPoint(motion->RestingPlace()) - part->Position()).XY();
            const Rect world = graphic->WorldBounds().ToRect();
            const Rect around(world.min + shift, world.max + shift);
            reach = reach ? reach->Union(around) : around;
        }
        if (!reach)
            return;
        m_arrow = Arrow{arrow, arrow->LocalPosition(), *reach};
    }
    const Ref<SceneObject> parent = arrow->Parent();
    const Vec3 rest = parent->TransformPoint(m_arrow->restingPlace);
    // Measured as the thing stands, not as it bobs, as the signs are.
    const Vec2 steady = (rest + (m_owner->Root()->Position() - parent->Position())).XY();
    const Rect atRest(steady + m_arrow->reach.min, steady + m_arrow->reach.max);
    float rise = 0;
    for (size_t tries = 0; tries <= signs.size(); ++tries) {
        const Rect risen(atRest.min + Vec2(0, rise), atRest.max + Vec2(0, rise));
        const auto under = std::ranges::find_if(signs, [&](const Rect& sign) { return sign.Overlaps(risen); });
        if (under == signs.end())
            break;
        rise = under->max.y + k_gapBetweenSigns - atRest.min.y;
    }
    if (std::abs(rise - m_arrow->rise) > k_riseTolerance) {
        m_arrow->rise = rise;
        arrow->SetLocalPosition(parent->InverseTransformPoint(rest + Vec3(0, rise, 0)));
    }
}

void Component_ObjectLabel::Remove() {
    Destroy(m_textObject);
    Destroy(Ref<Component>(this));
}

Shared<SaveData_ObjectLabelComponent> Component_ObjectLabel::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_ObjectLabelComponent>();
    record->m_labelText = _localeKey;
    return record;
}
