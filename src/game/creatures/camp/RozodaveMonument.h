#pragma once

class DrawnObject;
class MatchObjectDefinition;
class WorkableOn;

// A monument that creatures work on until it grows into the next one of its chain.
class RozodaveMonument : public Component {
public:
    static constexpr const char* K_CHAIN_NAME = "Rozodave Monuments";

    void Init();
    void Update() override;
    void Tapped();
    void Event_SendConfirmed();
    bool HasNextMonument() const { return bool(m_nextMonumentDef); }

private:
    Ref<DrawnObject> m_owner;
    Ref<WorkableOn> m_workComponent;
    bool m_initialized = false;
    Shared<MatchObjectDefinition> m_nextMonumentDef;
};
