#pragma once

// A line or a speech bubble that stands in the world, such as the explanation of immune land or of a keyhole.
class WorldNote : public Component {
public:
    static void BuildImmuneLine(PanelBuilder<WorldNote>& ui);
    static void BuildImmuneBubble(PanelBuilder<WorldNote>& ui) { BuildBubble(ui, "Script/ImmuneLand_Popup"); }
    static void BuildKeyBubble(PanelBuilder<WorldNote>& ui) { BuildBubble(ui, "Script/KeyObject_Popup"); }

    void OnStart() override;

private:
    static void BuildBubble(PanelBuilder<WorldNote>& ui, const std::string& term);

    // Without one, the note stays until its owner removes it.
    std::optional<float> m_lifetime;
};
