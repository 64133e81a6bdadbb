/*
 * Declares the naming popup and the definition that opens it, which carries the creature, the
 * choice of header and the callback to the popup's InitFromDefinition.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Monster;

class SetDragonNamePopupDefinition : public ModalDialogDefinition {
public:
    SetDragonNamePopupDefinition(bool isFirstDragon, Ref<Monster> dragon, Action<const std::string&> callback);

    bool IsFirstDragon;
    Ref<Monster> Dragon;
    // Runs only when a name is accepted, with the name as the creature received it, quotation
    // marks included.
    Action<const std::string&> Callback;
};

// The popup in which the player names a creature.
class Modal_SetDragonName : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_SetDragonName>& ui);
    static bool HasOnlyAllowedCharacters(const std::string& name);
    // Adds the quotation marks that are missing.
    static std::string Quoted(const std::string& name);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ResetInputDefaults();
    void Event_OkayPressed();

private:
    Ref<Label> Header;
    Ref<SceneObject> FirstDragonLabel;
    Ref<TextInput> Input;
    Ref<Component_Kivo_DrawnObjectIcon> DragonIconObj;
    // Empty until a valid definition arrives; Event_OkayPressed does nothing without it.
    Ref<Monster> _currentDragon;
    Action<const std::string&> _callback;
};
