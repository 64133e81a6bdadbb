#include "game/world/components/Component_ObjectLabel.h"

#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/meters/ClearOfTheHud.h"
#include "game/world/objects/DrawnObject.h"

Ref<Component_ObjectLabel> Component_ObjectLabel::Create(Ref<DrawnObject> drawnObject, const std::string& newLabel) {
    const Ref<Component_ObjectLabel> label = drawnObject->Object()->AddComponent<Component_ObjectLabel>();
    label->m_owner = drawnObject;
    label->m_textObject = Templates::Instantiate("FloatingTextPro_ObjectLabel1");
    label->m_textObjectToggler = label->m_textObject->GetComponentInChildren<Localization_TextObjectToggler>();
    label->SetLabel(newLabel);
    label->SetPosition();
    return label;
}

void Component_ObjectLabel::SetLabel(const std::string& newLabel) {
    _localeKey = newLabel;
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
