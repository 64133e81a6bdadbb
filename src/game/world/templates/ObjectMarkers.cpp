/*
 * Registers the templates for marks on and around objects: ground highlights, bouncing arrows, a
 * ring of rays, a lock and a text label. Registration runs at start-up and stores builders under
 * string keys; a builder adds its parts to the root it is given when the template is used. The
 * highlight keys are put together from a colour and a footprint, so code that asks for one must
 * spell the key in the same way.
 */
#include "game/world/templates/ObjectMarkers.h"

#include "game/presentation/effects/Legible.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/world/templates/PartMotion.h"

namespace {

struct MarkerSize {
    int width;
    int height;

    // Width comes first: {3, 2} gives "3x2". The suffix is part of both the template key and the
    // picture's name, so the two must change together.
    std::string Suffix() const { return Concat(width, "x", height); }
};

// The footprints that get highlights of their own. {2, 1} and {1, 2} are separate entries because
// no picture is rotated here.
constexpr std::array<MarkerSize, 6> kMarkerSizes{{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}};
constexpr Color kSelectedColour = Color::Hex(0xFFFBC8);
constexpr std::array<std::pair<const char*, Color>, 3> kMarkerColours{
    {{"Blue", Color::Hex(0x5CC8FF)}, {"Brown", Color::Hex(0xB9834F)}, {"Yellow", Color::Hex(0xFFE14D)}}};

Ref<SpriteRenderer> AddGroundMark(Ref<SceneObject> root, const std::string& picture, Color colour) {
    const Ref<SpriteRenderer> mark = SpriteRenderer::Create("Mark", root, picture, "Ground Overlay", 10);
    mark->SetColor(colour);
    return mark;
}

// The builder runs after this call has returned, so it captures copies of the picture name and the
// colour.
void RegisterHighlight(const std::string& key, const std::string& picture, Color colour) {
    Templates::Register(key, [=](Ref<SceneObject> root) { AddGroundMark(root, picture, colour); });
}

// These keys join the numbers with underscores, unlike the other highlights: a 3 by 2 footprint
// has the key "SelectEffect_W_3_2" but the picture "Highlight_3x2".
void RegisterWhiteLight(MarkerSize size) {
    Templates::Register(Concat("SelectEffect_W_", size.width, "_", size.height), [size](Ref<SceneObject> root) {
        const Ref<SceneObject> mark =
            AddGroundMark(root, "Highlight_" + size.Suffix(), Color(1, 1, 1, 0.75f))->Object();
        // A little smaller than its footprint, once the root has been given its scale.
        mark->SetLocalScale(0.85f / ObjectMarkers::WhiteLightScale(size.width, size.height));
        mark->AddComponent<PartMotion>()->Kind = PartMotionID::Pulse;
    });
}

bool RegisterHighlights() {
    for (const MarkerSize size : kMarkerSizes) {
        const std::string picture = "Highlight_" + size.Suffix();
        // For 2x1 this pass registers "Highlight_SelectedObject2x1", then "Highlight_Blue2x1" and
        // its Brown and Yellow versions, and last the white light.
        RegisterHighlight("Highlight_SelectedObject" + size.Suffix(), picture, kSelectedColour);
        for (const auto& [name, colour] : kMarkerColours)
            RegisterHighlight(Concat("Highlight_", name, size.Suffix()), picture, colour);
        RegisterWhiteLight(size);
    }
    // The coloured circles exist for one cell only, and their keys have a space after "Highlight".
    for (const auto& [name, colour] : kMarkerColours)
        RegisterHighlight(Concat("Highlight Circle_", name, "1x1"), "Highlight_Circle", colour);
    // Keys without a size, for callers that ask for the plain name; they use the one-cell picture
    // and the circle.
    RegisterHighlight("Highlight_SelectedObject", "Highlight_1x1", kSelectedColour);
    RegisterHighlight("Highlight Circle", "Highlight_Circle", kSelectedColour);
    RegisterHighlight("Highlight_Red1x1", "Highlight_Fill", Color(1, 0.2f, 0.15f, 0.6f));
    return true;
}

// Gives back the arrow so that a caller can still move it.
Ref<SceneObject> AddBouncingPicture(Ref<SceneObject> root, const std::string& picture, float scale, float height = 0) {
    const Ref<SceneObject> arrow = SpriteRenderer::Create("Arrow", root, picture, "Floating Text")->Object();
    arrow->SetLocalPosition({0, height});
    arrow->SetLocalScale(scale);
    arrow->AddComponent<PartMotion>()->Kind = PartMotionID::Bob;
    return arrow;
}

void BuildDoubleTapArrow(Ref<SceneObject> root) {
    AddBouncingPicture(root, "Arrow_Down", 0.7f, 0.3f);
    // The second arrow hangs 0.3 below the first. Setting its position again adds a small depth
    // offset, so the two do not lie in the same plane.
    AddBouncingPicture(root, "Arrow_Down", 0.7f)->SetLocalPosition({0, 0, -0.01f});
}

void BuildRing(Ref<SceneObject> root) {
    const Ref<SpriteRenderer> rays = SpriteRenderer::Create("Rays", root, "Rays", "Shadows");
    rays->SetColor(Theme::kGold);
    rays->Object()->AddComponent<PartMotion>()->Kind = PartMotionID::Spin;
}

void BuildObjectLabel(Ref<SceneObject> root) {
    const Ref<WorldText> text = WorldText::Create("Text", root, "", ObjectMarkers::kLabelLetters);
    text->Object()->SetLocalPosition({0, 0.12f});
    // The text starts empty and is handed to the toggler, which needs the reference to reach it.
    root->AddComponent<Localization_TextObjectToggler>()->m_vantelTextObjs = {text};
    Legible::KeepReadable(root);
}

} // namespace

AT_START_UP(RegisterHighlights());
REGISTER_TEMPLATE("Root", [](Ref<SceneObject>) {});
REGISTER_TEMPLATE("Lock", [](Ref<SceneObject> root) { SpriteRenderer::Create("Lock", root, "Lock"); });
REGISTER_TEMPLATE("TapArrow_Root", [](Ref<SceneObject> root) { AddBouncingPicture(root, "Arrow_Down", 0.8f); });
REGISTER_TEMPLATE("GreenDownArrow_Root", [](Ref<SceneObject> root) { AddBouncingPicture(root, "Arrow_Green", 0.8f); });
REGISTER_TEMPLATE("BlueUseArrow_Root", [](Ref<SceneObject> root) { AddBouncingPicture(root, "Arrow_Blue", 0.8f); });
REGISTER_TEMPLATE("DoubleTapArrow_Root", BuildDoubleTapArrow);
REGISTER_TEMPLATE("Ring_Holder", BuildRing);
REGISTER_TEMPLATE("FloatingTextPro_ObjectLabel1", BuildObjectLabel);

// The 3x3 and 2x2 footprints have scales of their own, and the rest share 0.73. The white light
// divides by the same value, so a root scaled by it shows the mark at 0.85: for 2x2, 0.85 / 1.5 is
// about 0.57, and 0.57 times 1.5 is 0.85 again.
float ObjectMarkers::WhiteLightScale(int widthInCells, int heightInCells) {
    if (widthInCells == 3 && heightInCells == 3)
        return 2.1f;
    return widthInCells == 2 && heightInCells == 2 ? 1.5f : 0.73f;
}
