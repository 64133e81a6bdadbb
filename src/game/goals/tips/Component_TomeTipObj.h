#pragma once

class DrawnObject;
class TomeTip;

// Sits on the world object that holds a level's tip: shows a question mark while the tip is unread, and opens it on a
// tap.
class Component_TomeTipObj : public Component {
public:
    // Raised as a tip's object starts on the board, which the level of a club event keeps.
    static inline Event<Ref<Component_TomeTipObj>> OnStartedOnBoard;

    void OnCreate() override;
    void OnStart() override;

    void DrawnObjectTapped();
    void UpdateQuestionMarkAndEffectsState();
    void CompletedTheTip();

    Ref<SceneObject> m_bouncingArrow;
    Ref<DrawnObject> m_drawnObject;

private:
    bool HasUnreadTip() const;
    void AddArrow();

    Shared<TomeTip> m_tomeTip;
};
