#pragma once

#include "game/minigame/engine/VorivItemData.h"

namespace MiniGame::VorivTwo {

class VorivController;

// A bonus item in a bubble that floats over the board until its time runs out. It drifts by its velocity and bounces
// off the edges of the bubble layer; a drag carries it and the release flings it.
class BubbleItem : public Component {
public:
    int Border_Min_X = -460;
    int Border_Max_X = 460;
    int Border_Min_Y = -490;
    int Border_Max_Y = 490;
    // Local units a second, and what is kept of it at each bounce.
    Vec2 velocity;
    float bounceDamping = 0.8f;
    Ref<SceneObject> _itemObj;
    Vec3 _lastPos;
    Ref<VorivController> CurrentController;
    Shared<VorivItemData> ItemData;
    bool _readyToFloat = false;
    float _readyFloatInterval = 0;
    float _checkInterval = 0;
    float _checkInterval2 = 0;
    bool _onDragging = false;
    Vec3 _lastDragPos;
    Vec3 _offsetPos;
    TweenHandle _floatTween;

    void InitItem(Ref<VorivController> control, Shared<VorivItemData> data);
    void UnlockBubble();
    void StopTweenBubbleFloat();
    void StopAllBubbleStates();

    void Update() override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(Vec2 pixels) override;

private:
    void Float();
    void Expire();
    void CreateItemFromBubble(const std::string& prefabName, bool selected);
    void ShowAddToRewardBoxTween(const std::string& prefabName);
    void PlayBubbleBrokeEffect();
    Routine Broke();
    Vec3 PointerWorld() const;
    void HoldInside();
    bool m_pressed = false;
    bool m_dragged = false;
};

} // namespace MiniGame::VorivTwo
