#pragma once

#include "game/services/ads/AdManager.h"

// TODO(ads): not built yet.

// The bar that offers a refused ad again.
class UIPanel_TopNoticeBar {
public:
    static void Open(const AdManager::ADFailLoadEvent&) { AdManager::ClearFailEvent(); }
};
