#pragma once

// Tells the player that the game cannot go on, and why. Its only way out is to quit.
class FatalFailurePopup : public Component {
public:
    static void Build(PanelBuilder<FatalFailurePopup>& ui);

    void Show(const std::string& reason);

private:
    Ref<Label> m_reason;
};
