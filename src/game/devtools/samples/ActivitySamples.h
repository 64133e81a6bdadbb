#pragma once

#include "game/sdk/social/ActivityBases.h"

class Label;
class TextInput;
struct TaskPassInfo;

namespace Oxa::Activity::Sample {

// The activities of the sample: sign-in, cross promotion, task pass and cycle gift, mirrored in "activities".
class CustomActivitySystemConfig : public ActivitySystemConfig {
public:
    std::vector<ActivityConfigKey> Configs() const override;
};

// Starts the activity registry with the sample's list when it wakes.
class TestActivity_Start : public Component {
public:
    void OnCreate() override;
};

} // namespace Oxa::Activity::Sample

namespace Oxa::Activity::SignIn::Sample {

// Signs in, signs in on a missed day and collects a cumulative reward, and shows the sign-in data.
class TestActivity_UI_SignIn : public Component {
public:
    static void Build(PanelBuilder<TestActivity_UI_SignIn>& ui);

    void OnStart() override;
    void RefreshUText();
    void ClickSignIn();
    void ClickSignInMiss();
    void ClickCollect();

    Ref<Label> dataInfo;
    Ref<SceneObject> btn_SignIn;
    Ref<Label> txt_SignIn;
    Ref<TextInput> input_MissIndex;
    Ref<SceneObject> btn_SignInMiss;
    Ref<TextInput> input_CollectPos;
    Ref<SceneObject> btn_Collect;
};

} // namespace Oxa::Activity::SignIn::Sample

namespace Oxa::Activity::CycleGift::Sample {

// Claims a typed card of the cycle gift that in-app messages start, and shows its current card.
class TestActivity_UI_CycleGiftPack : public Component {
public:
    static void Build(PanelBuilder<TestActivity_UI_CycleGiftPack>& ui);

    void OnStart() override;
    void ClickBuy();
    void RefreshText();

    Ref<Label> text;
    Ref<TextInput> input;
    Ref<SceneObject> btn_Buy;
};

} // namespace Oxa::Activity::CycleGift::Sample

// Buys the task pass and counts a task, for the sample.
class TestActivity_UI_TaskPass : public Component {
public:
    static void Build(PanelBuilder<TestActivity_UI_TaskPass>& ui);

    void OnStart() override;
    void OnBuyPassBtnClick();
    void OnAddScoreBtnClick();

    Ref<SceneObject> btn_BuyPass;
    Ref<SceneObject> btn_AddCount;
    Shared<TaskPassInfo> taskPassInfo;
};
