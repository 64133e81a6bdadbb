#pragma once

// Settings that the scene publishes for the whole game.
class GlobalAsset : public Component {
public:
    // Saved keys whose presence adds a special profile picture.
    static constexpr const char* SaveKey_SpecialHeadIcon_VIP_1 = "SpecialHeadIcon_vip_1";
    static constexpr const char* SaveKey_SpecialHeadIcon_VIP_2 = "SpecialHeadIcon_vip_2";

    static Ref<GlobalAsset> Instance() { return s_instance; }

    void OnCreate() override { s_instance = this; }

    int playerProfileCount = 16;

private:
    static inline Ref<GlobalAsset> s_instance;
};
