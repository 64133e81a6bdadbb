#pragma once

#include "game/services/ads/AdManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

// Opens the bar with an offer that found no ad.
class UIPanelData_TopNoticeBar : public ModalDialogDefinition {
public:
    explicit UIPanelData_TopNoticeBar(AdManager::ADFailLoadEvent offer)
        : ModalDialogDefinition("Kivo/UIPanel_TopNoticeBar", UIShowLayer::Popup), adFailEvent(std::move(offer)) {}

    AdManager::ADFailLoadEvent adFailEvent;
};
