#pragma once

class PopupUIBase;

// What the pages of the tidying popups share: an explanation above a row of three buttons, the third for the shop.
class TidyingView : public Component {
public:
    static constexpr int k_powerNeededToAutoMerge = 25;

    static Vec3 GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end);

protected:
    static UiNode BuildExplanation(PanelBuilder<TidyingView> ui, const std::string& picture);
    static bool HasPermanentCard();
    void HideParent();
    void GoToShop();

    Ref<PopupUIBase> _parent;
    Ref<Label> tip2Label;
    Ref<SceneObject> btn_1;
    Ref<SceneObject> btn_2;
    Ref<SceneObject> btn_3;
};

// The page that moves like objects together.
class UI_AutoSort : public TidyingView {
public:
    static void Build(PanelBuilder<UI_AutoSort>& ui);

    void InitPanel(Ref<PopupUIBase> parentPanel);
    void ClickBtnEvent();
    void GotoBuySub() { GoToShop(); }
};

// The page that merges every large enough group, five into two or three into one.
class UI_AutoVoriv : public TidyingView {
public:
    static void Build(PanelBuilder<UI_AutoVoriv>& ui);

    void InitPanel(Ref<PopupUIBase> parent);
    void ClickBtnEvent_1() { ChooseGroupSize(true); }
    void ClickBtnEvent_2() { ChooseGroupSize(false); }
    void ClickBtnEvent(bool isVoriv5To2);
    void ClickGotoBtnEvent();

protected:
    static bool HasEnoughPower();

    // Access that costs no props.
    virtual bool HasFreeAccess() const;
    virtual std::string BodyTerm() const { return "SceneUI/PremiumShop/QuickVorivBody"; }
    virtual void StartMerging(bool isVoriv5To2);
    virtual void ShowNothingToMerge() { GoToShop(); }
    virtual void OfferAccess() { GoToShop(); }

private:
    bool HasAccess() const;
    void ChooseGroupSize(bool isVoriv5To2);

    Ref<SceneObject> tipObj;
    Ref<Label> tipLabel;
};

// The merge page as the props island offers it: without the cards, and with a flight over the camp.
class UI_OrganizeProps : public UI_AutoVoriv {
public:
    static void Build(PanelBuilder<UI_OrganizeProps>& ui);

protected:
    bool HasFreeAccess() const override;
    std::string BodyTerm() const override { return "Obj/Name/Organize_Props/tips1"; }
    void StartMerging(bool isVoriv5To2) override;
    void ShowNothingToMerge() override;
    void OfferAccess() override;

private:
    static Routine FlyOverCampAndMerge(bool isVoriv5To2);
};
