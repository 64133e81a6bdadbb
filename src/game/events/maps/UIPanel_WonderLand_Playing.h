#pragma once

// TODO(crawl-tower): not built yet.

// A run up the crawl tower.
class UIPanel_WonderLand_Playing : public Component {
public:
    void BtnLevel_Reward() {}
};
