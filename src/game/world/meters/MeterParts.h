#pragma once

#include "game/ui/widgets/IListData.h"
#include "game/world/meters/Component_ProgressMeter.h"

class Component_ProgressMeter;

// Extra texts on a bar.
class Component_ProgressMeterRider : public Component {
public:
    Ref<Label> OptionalLabel_1;
    Ref<Label> OptionalLabel_2;
};

// One step marker of a bar, lit or not by the data of its list.
class Component_ProgressMeterState : public Component, public IListData {
public:
    bool Active() const { return _active; }
    void SetActive(bool active);
    void SetData(const Json& value) override;

    Ref<SceneObject> ActiveMarker;

private:
    bool _active = false;
};

// The button on a bar that buys the waiting time off.
class Component_SpeedUpButton : public Component {
public:
    void Init(Ref<Component_ProgressMeter> progressMeter) { m_progressMeter = progressMeter; }
    void OnStart() override;
    void Clicked();

private:
    Ref<Component_ProgressMeter> m_progressMeter;
};

// A popup over an object or cell that goes away whole when detached.
class Component_Detachable : public Component, public IDetachable {
public:
    void Detach() override;
};
