#pragma once

#include "game/minigame/engine/VorivItemData.h"

class ScrollView;

namespace MiniGame::VorivTwo {

class VorivController;

// One slot of the bag bar. A tap sends its item to the free cell nearest the top left; a drag upwards carries it
// onto a cell; a sideways drag scrolls the bar.
class StoreItem : public Component {
public:
    Ref<VorivController> CurrentController;
    Shared<VorivItemData> ItemData;
    int curIndex = -1;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> parentTrans;
    bool hasSetParent = false;
    Vec3 startWorldPos;
    Vec3 startEventDataPos;
    Vec3 _offsetPos;
    int dragCount = 0;
    bool moveVertical = false;
    bool canClick = true;

    // Redraws the bag bar of the controller's board: one slot per entry, in slot order, under the bar's
    // "Scroll View/Viewport/Content", which is made the first time. Boards of other level types show no slots.
    static void RefreshBar(Ref<VorivController> controller, Vec2 slotSize = {120, 150});

    void InitItem(Ref<VorivController> controller, Shared<VorivItemData> vorivItemData, int index);
    // The top-of-chain mark of a free item that ends its chain.
    void CheckMaxLevelIcon(const Shared<VorivItemData>& itemData, Ref<SceneObject> parent);
    void CheckTaskIcon() {}
    void ReturnStartPos();

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(Vec2 pixels) override;

private:
    Vec3 PointerWorld() const;
    bool CellUnder(Vec3 world, VorivGridPos& cell) const;
    bool m_pressed = false;
};

} // namespace MiniGame::VorivTwo
