#pragma once

class Component_ProgressMeter;
class DrawnObject;

// The progress of an object that creatures work on. Its bar shows only while work is going on.
class WorkableOn : public Component {
public:
    void Init(float workNeededToFinish);
    void Update() override;

    void AddWorkProgress(float progress);
    float PercentDone() const { return TotalWorkNeededToFinish > 0 ? WorkProgress / TotalWorkNeededToFinish : 1; }
    bool Done() const { return WorkProgress >= TotalWorkNeededToFinish; }

    float WorkProgress = 0;
    float TotalWorkNeededToFinish = 1;

private:
    Ref<DrawnObject> m_owner;
    Ref<Component_ProgressMeter> m_progressMeter;
    int m_updatesSinceLastProgress = 0;
};
