#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

class PremiumCurrencyPackDefinition;

// Opens the push-pack panel with the products of the current in-app pack.
class UIPanelData_PushPack : public ModalDialogDefinition {
public:
    static constexpr const char* TemplateKey = "Kivo/UIPanel_PushPack";

    explicit UIPanelData_PushPack(std::vector<Shared<PremiumCurrencyPackDefinition>> packs)
        : ModalDialogDefinition(TemplateKey, UIShowLayer::Popup), packDefinitionList(std::move(packs)) {}

    std::vector<Shared<PremiumCurrencyPackDefinition>> packDefinitionList;
};
