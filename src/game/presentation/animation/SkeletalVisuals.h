#pragma once

// Dresses an animated character: a base skin copied from a template, with single pictures equipped over it.
class Component_ClothesVisuals : public Component {
public:
    void OnStart() override;
    void Equip(const std::string& slot, const Picture& attachment);
    // Flattens the default and base skins into one, and forgets what was equipped.
    void OptimizeSkin();
    void ResetDefault();
    void RefreshSkeletonAttachments();

    Ref<ClipAnimator> skeletonAnimation;
    std::string templateSkinName;

private:
    Skin SkinNamed(const std::string& name) const;
    void Wear(const Skin& skin);

    Skin newClothesSkin;
    Skin collectedSkin;
};

// Keeps a group of baby creatures in step: they idle three times, then all pull the same random face.
class TavrelAnimationPlay : public Component {
public:
    struct AnimationPlay {
        std::string animatioName;
        float duration = 0;
    };

    static constexpr int UpdateInterralFace = 3;

    static void SetBabyList(const std::vector<Ref<ClipAnimator>>& skeletons);
    // Whoever shows the group calls this once a frame.
    static void OnPlayUpdate();
    static AnimationPlay GetRandomBabyAnimationState();
    static bool IsDaiJiCountMax() { return CurentDaijiFace >= UpdateInterralFace; }

    void OnStart() override;
    void Idle() { Play(daijiAnimation); }
    void Play(const std::string& animationName);

    Ref<ClipAnimator> skeletonAnimation;
    std::string daijiAnimation = "idle";
    std::string zuoyoukanAnimation = "look";
    std::string jingyaAnimation = "surprise";
    std::string paishouAnimation = "clap";
    std::string daxiaoAnimation = "laugh";
    std::string henaiAnimation = "drink";

private:
    static inline std::vector<AnimationPlay> animationStateList;
    static inline std::vector<Ref<TavrelAnimationPlay>> babyAnimList;
    static inline std::string CurentPlayAnimationName;
    static inline float playAnimTimer = 0;
    static inline float daijiDuration = 0;
    static inline int CurentDaijiFace = 0;
};
