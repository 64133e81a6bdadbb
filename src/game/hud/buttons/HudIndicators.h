#pragma once

#include "game/core/patterns/Singleton.h"

class UI_BannerTip;

// The dot that shows while support has written to the player. It removes itself when there is nothing to read.
class HUD_HelpshiftMailPip : public Component {
public:
    void Event_HasNumberOfMessagesChanged(int numMessages) { Event_HasMessagesPollCompleted(numMessages > 0); }
    void Event_HasMessagesPollCompleted(bool hasMessages);
    void ShowSprites() { ToggleSprites(true); }
    void HideSprites() { ToggleSprites(false); }
    void ToggleSprites(bool on);
    void PollForMessages() {}

    std::vector<Ref<Widget>> renderers;
};

// The button of a retired event; it complains when a layout still uses it.
class PuzzleEventMagicButton : public Singleton<PuzzleEventMagicButton> {
public:
    void OnStart() override;
};

// Shows the time left of the live event.
class HUD_EventCountdown : public Component {
public:
    void Init() { Update(); }
    void Update() override;

    Ref<::Label> Label;
};

// Wires the season button of an area's HUD, and shows the pass's prize creature on it.
class LevelSceneCommonUISystem : public Singleton<LevelSceneCommonUISystem> {
public:
    void OnStart() override;

    Ref<SceneObject> kivo_battlePassBtnGO;
    Ref<SceneObject> redNumberTipBg;
    Ref<Label> redNumberTipLabel;
    Ref<Image> greenBackGroud;
    Ref<Label> progressLabel;
    Ref<UI_BannerTip> bannerTip;
};
