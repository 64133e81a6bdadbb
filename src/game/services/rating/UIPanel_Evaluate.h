#pragma once

#include "game/ui/framework/PopupUIBase.h"

class TextInput;

// Asks for a rating in stars; the rate button opens the game's store page.
class UIPanel_Evaluate : public PopupUIBase {
public:
    static constexpr int kStars = 5;
    static constexpr float kStarSpacing = 0.2f;
    static constexpr float kStarSeconds = 0.5f;
    static constexpr float kFirstStarDelay = 0.3f;

    // The chosen number of stars; it outlives the panel, and the feedback panel reports it.
    static inline int CurrentSelectStarNum = 5;

    static void Build(PanelBuilder<UIPanel_Evaluate>& ui);
    void InitPanel() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void Update() override;

    void StarBtnClick(int index);
    void CloseBtnClick();
    void RateBtnClick();
    // Stars grow in from the left and shrink from the right, one every 0.2 s after the delay.
    void PlayStarAction(int num, float delay);

    int ShownStars() const { return showStar; }
    float StarScale(int index) const;

private:
    struct StarTween {
        int star = 0;
        float start = 0;
        bool grow = true;
    };

    void ShowRateButton(bool on);

    Ref<Label> t_Title;
    Ref<Label> t_Desc;
    Ref<Label> t_Rate;
    Ref<Label> t_Rate_grey;
    Ref<SceneObject> btn_Close;
    Ref<SceneObject> btn_Rate;
    Ref<SceneObject> btn_Rate_grey;
    std::vector<Ref<SceneObject>> btn_Star;
    std::vector<Ref<SceneObject>> star;
    int showStar = 0;
    std::vector<StarTween> m_starAction;
    float m_clock = 0;
};

// Takes the player's suggestions, which go to the publisher's feedback address when one is set.
class UIPanel_EvaluateSuggest : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_EvaluateSuggest>& ui);
    void InitPanel() override;
    void OnShowBegin() override;

    void RateBtnClick();
    void CloseBtnClick();
    // {"app_name":"vorivtumlins","rate":N,"feedback":"..."}, without white space.
    static std::string FeedbackJson(int rate, const std::string& feedback);

private:
    Ref<Label> t_Title;
    Ref<Label> t_Desc;
    Ref<Label> t_Rate;
    Ref<TextInput> t_Suggest;
    Ref<SceneObject> btn_Close;
    Ref<SceneObject> btn_Rate;
};

// The older yes, no or remind-me question before the store's own rating prompt.
class Component_Kivo_ModalRateApp : public PopupUIBase {
public:
    static constexpr int k_RATE_REWARD = 55;

    static void Build(PanelBuilder<Component_Kivo_ModalRateApp>& ui);
    void InitPanel() override;

    void Show();
    void Hide();
    void Event_Button_Yes();
    void Event_Button_No();
    void Event_Button_RemindMe();
    void Event_CloseBoxPressed() { Event_Button_RemindMe(); }
    void HideRateButton() {}

private:
    Ref<class Component_Kivo_DrawnObjectIcon> m_dragonIcon;
    Ref<class Component_Kivo_DrawnObjectIcon> m_premiumIcon;
    Ref<Label> m_rewardAmountLabel;
};
