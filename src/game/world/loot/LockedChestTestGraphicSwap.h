#pragma once

// Sits on a child of a chest and shows its own picture in place of the chest's.
class LockedChestTestGraphicSwap : public Component {
public:
    void OnStart() override { Init(); }
    void Update() override;
    void Init();

private:
    void SwapArt();

    Ref<SpriteRenderer> originalArt;
    Ref<SpriteRenderer> newArt;
    int m_updatedFrames = 0;
};
