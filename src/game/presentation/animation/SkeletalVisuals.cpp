/*
 * Dresses an animated character in skins and runs the shared clock that keeps a group of babies in
 * one animation. Dressing goes through a single path that sets a skin and then resets the
 * skeleton. The babies' list, timer and idle count are static, so there is one group for the whole
 * program, and OnPlayUpdate moves it on when the timer runs out.
 */
#include "game/presentation/animation/SkeletalVisuals.h"

#include "game/core/globals/GlobalValues.h"

namespace {
constexpr const char* kDefaultSkin = "default";
}

void Component_ClothesVisuals::OnStart() {
    if (!skeletonAnimation)
        skeletonAnimation = GetComponent<ClipAnimator>();
    newClothesSkin = SkinNamed(templateSkinName);
    Wear(newClothesSkin);
}

void Component_ClothesVisuals::Equip(const std::string& slot, const Picture& attachment) {
    // The first picture goes onto a copy of the base skin and later ones onto that same copy, so
    // pictures in different slots add up.
    if (collectedSkin.empty())
        collectedSkin = newClothesSkin;
    collectedSkin[slot] = attachment;
    Wear(collectedSkin);
}

void Component_ClothesVisuals::OptimizeSkin() {
    Skin flattened = newClothesSkin;
    // The merge takes over only the slots that the base skin lacks, so a base picture wins over a
    // default one.
    flattened.merge(SkinNamed(kDefaultSkin));
    collectedSkin.clear();
    Wear(flattened);
}

void Component_ClothesVisuals::ResetDefault() {
    Wear(SkinNamed(kDefaultSkin));
}

void Component_ClothesVisuals::RefreshSkeletonAttachments() {
    skeletonAnimation->ResetToRestPose();
}

Skin Component_ClothesVisuals::SkinNamed(const std::string& name) const {
    const auto found = skeletonAnimation->skins.find(name);
    return found == skeletonAnimation->skins.end() ? Skin() : found->second;
}

void Component_ClothesVisuals::Wear(const Skin& skin) {
    skeletonAnimation->SetSkin(skin);
    RefreshSkeletonAttachments();
}

void TavrelAnimationPlay::OnStart() {
    if (!skeletonAnimation)
        skeletonAnimation = GetComponent<ClipAnimator>();
    // The list is static: the first baby to start fills it, and its clip lengths then serve the
    // whole group.
    if (animationStateList.empty())
        for (const std::string& name :
             {zuoyoukanAnimation, jingyaAnimation, paishouAnimation, daxiaoAnimation, henaiAnimation})
            animationStateList.push_back({name, skeletonAnimation->Duration(name)});
    daijiDuration = skeletonAnimation->Duration(daijiAnimation);
    Idle();
    playAnimTimer = daijiDuration;
}

void TavrelAnimationPlay::Play(const std::string& animationName) {
    skeletonAnimation->Play(animationName);
}

void TavrelAnimationPlay::SetBabyList(const std::vector<Ref<ClipAnimator>>& skeletons) {
    babyAnimList.clear();
    for (const auto& skeleton : skeletons) {
        if (const auto baby = skeleton->GetComponent<TavrelAnimationPlay>()) {
            baby->skeletonAnimation = skeleton;
            babyAnimList.push_back(baby);
        }
    }
}

TavrelAnimationPlay::AnimationPlay TavrelAnimationPlay::GetRandomBabyAnimationState() {
    return GlobalValues::DecorRandomElement(animationStateList);
}

void TavrelAnimationPlay::OnPlayUpdate() {
    std::erase(babyAnimList, nullptr);
    if (babyAnimList.empty() || (playAnimTimer -= Time::Delta()) > 0)
        return;
    const std::string idle = babyAnimList.front()->daijiAnimation;
    // The count reaches 1, 2 and 3 over three idles; when the third runs out a face is due, and
    // the count returns to 0.
    const bool pullFace = CurentPlayAnimationName == idle && IsDaiJiCountMax();
    const AnimationPlay next = pullFace ? GetRandomBabyAnimationState() : AnimationPlay{idle, daijiDuration};
    for (const auto& baby : babyAnimList)
        baby->Play(pullFace ? next.animatioName : baby->daijiAnimation);
    CurentPlayAnimationName = next.animatioName;
    playAnimTimer = next.duration;
    CurentDaijiFace = pullFace ? 0 : CurentDaijiFace + 1;
}
