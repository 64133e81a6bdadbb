#pragma once

// Destroys its object after a number of seconds.
class Component_AutoKillTimer : public Component {
public:
    void Init(float secondsToLive) { SecondsLeftToLive = secondsToLive; }
    void Update() override;

    float SecondsLeftToLive = 10;
};
