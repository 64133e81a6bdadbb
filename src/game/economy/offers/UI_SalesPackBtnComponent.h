#pragma once

// TODO(sales-packs): not built yet.

// The HUD entry of one sale.
class UI_SalesPackBtnComponent : public Component {
public:
    void Init(const Shared<SalesPackData_Base>& pack) { packData = pack; }
    void RefreshState() {}
    void TryShowPackagePanel() {}
    void TryShowEveryLogin() {}

    Shared<SalesPackData_Base> packData;
    bool showed = false;
};
