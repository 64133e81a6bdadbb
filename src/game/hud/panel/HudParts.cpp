/*
 * Lays out the pieces of the HUD as trees of widgets: each builder hangs its boxes, pictures and
 * texts under the node it is given and returns the node or component that the caller goes on with.
 * Child names such as "Icon" and "Text" tie the builders together, since some find what others
 * made by name. Motion comes from components added to the nodes, through Repeat and Fading. The
 * lessons' headline is the one piece registered as a template, and it fits its own width to the
 * window while it lives. What is built hidden stays so until its user shows it.
 */
#include "game/hud/panel/HudParts.h"

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/widgets/GameUi.h"

namespace HudParts {

namespace {

constexpr float kEntrySize = 124;
// From a banner's text to the ends of its band, and the widest that its text runs.
constexpr float kBannerPadding = 44;
constexpr float kBannerWidest = 820;

// The "Icon" box is added before anything else, which makes it the button's first child as Entry
// promises. AddEntry and AddObjectEntry find it by that name to put their picture in.
UiNode EntryPlate(const UiNode& parent, const std::string& name, UiHandler<> click) {
    const auto button = parent.Box(name, kEntrySize, kEntrySize).OnClick(click).Hidden();
    button.Box("Icon", kEntrySize, kEntrySize).Image("Plate", "Hud_Round", kEntrySize);
    return button;
}

// `icon` is already built when this runs, and a braced list is evaluated from left to right, so
// the label is added to the button before the pip.
Entry FinishEntry(const UiNode& button, const UiNode& icon) {
    // Narrower than a grid cell, so that the counts of neighbours never meet; a name too long for one line takes two.
    return {button, icon, button.Label("Label").Outline().FontSize(24).Size(138, 56).At(0, -54),
            button.Badge("Pip").Hidden()};
}

// Sets where the motion ends, not where it starts, so callers place the node first and count on
// the tweener's own start.
void Repeat(const UiNode& node, WidgetTweener::Property property, Vec3 to, float seconds, LoopType loop, Ease ease) {
    const auto tweener = node.Add<WidgetTweener>();
    tweener->property = property;
    tweener->to = to;
    tweener->duration = seconds;
    tweener->loop = loop;
    tweener->ease = ease;
}

// The lessons' headline stands at its height over the middle of the screen, where in a level the goal's card beside
// the goal column reaches under it on a narrow window, as at 4:3. Its text takes as many lines as keep the ribbon clear
// of the card, as far from the other side, and one line where the window leaves room.
class TipHeadlineClearOfTheCard : public Component {
public:
    // Both are in interface units, not in screen pixels, as the banner's widths are.
    static constexpr float kNarrowest = 300;
    static constexpr float kMargin = 12;

    // Works the width out anew each frame, so that it follows the card as it comes and goes and
    // the window as it changes size.
    void LateUpdate() override {
        const Ref<UIPanel_MainPanel> hud = Object()->GetComponentInParent<UIPanel_MainPanel>();
        const Ref<Label> text = Object()->GetComponentInChildren<Label>(true);
        if (!hud || !text || !hud->ToWinPanel)
            return;
        float widest = kBannerWidest;
        if (hud->ToWinPanel->IsShowing() || (hud->ToWinGoalStar && hud->ToWinGoalStar->IsActiveInHierarchy())) {
            const Ref<Widget> card = hud->ToWinPanel->GetComponent<Widget>();
            // The card's rectangle is read just below, so its layout has to be up to date by then.
            card->LayOutNow();
            const float unitsPerPixel = UiRoot::kHeight / Screen::Height();
            // The room from the card's right edge to the middle, doubled because the ribbon is
            // centred. With the edge 400 units left of the middle, halfRoom is 388 and the text
            // gets 2 * (388 - 44) = 688. With 200 units it would get 288, which the clamp raises
            // to 300; a card past the middle ends at 300 too.
            const float halfRoom = (Screen::Width() / 2 - card->ScreenRect().max.x) * unitsPerPixel - kMargin;
            widest = std::clamp(2 * (halfRoom - kBannerPadding), kNarrowest, kBannerWidest);
        }
        // An exact compare is enough: the same window and card give the same number, so a still
        // screen leaves the label alone.
        if (text->maxSize.x != widest)
            text->maxSize.x = widest;
    }
};

// The component looks for the main panel among the headline's parents, so the width is only fitted
// when the headline stands under that panel. Elsewhere the text keeps the limit that Banner gave
// it.
void BuildTipHeadline(Ref<SceneObject> root) {
    MakePanelRoot(root);
    // It wraps, where the area's name and the other banners shrink to one line.
    Banner(UiNode(root).Size(10, 10), "Banner", "", 38).Find("Text").Get<Label>()->style.wrap = true;
    root->AddComponent<TipHeadlineClearOfTheCard>();
}

} // namespace

// The builder has no name outside this file; it is reached by this path, which has to match what
// callers ask for.
REGISTER_TEMPLATE("Kivo/Headline_UnLockHome", BuildTipHeadline);

Entry AddEntry(const UiNode& parent, const std::string& name, const std::string& picture, UiHandler<> click) {
    const auto button = EntryPlate(parent, name, click);
    return FinishEntry(button, button.Find("Icon").Image("Picture", picture, 84).At(0, 4));
}

// Differs from AddEntry in the picture alone: no object is named here, so the caller sets it
// through the returned `icon`.
Entry AddObjectEntry(const UiNode& parent, const std::string& name, UiHandler<> click) {
    const auto button = EntryPlate(parent, name, click);
    return FinishEntry(button, GameUi::Icon(button.Find("Icon"), "Picture", 88).At(0, 4));
}

// Everything scales with `size`. At 200 the picture is 144 wide and raised by 20, and the
// caption's text is 40 high in a box of 168 by 56 placed at -62.
UiNode Tile(const UiNode& parent, const std::string& name, const std::string& picture, const std::string& term,
            float size, UiHandler<> click) {
    const auto tile = parent.Box(name, size, size).OnClick(click);
    tile.Image("Plate", "Hud_Tile", size);
    tile.Image("Icon", picture, size * 0.72f).At(0, size * 0.1f);
    // As wide as the plate where its rounded corners begin, near its foot.
    tile.Number("Caption")
        .Term(term)
        .FontSize(size * 0.2f)
        .Size(size * 0.84f, size * 0.28f)
        .OneLine()
        .At(0, -size * 0.31f);
    return tile;
}

// The optional is handed on as it is, which keeps "no depth of its own" apart from a depth of 0.
UiNode LayerAt(const UiNode& parent, const std::string& name, std::optional<int> layerDepth) {
    const auto object = SceneObject::Create(name, parent.Object());
    object->AddComponent<WidgetPanel>()->layerDepth = layerDepth;
    return UiNode(object).Fill();
}

// The text stops at 820 units, so with 44 of padding at either end the band grows to 908 at most.
// BuildTipHeadline finds the label by the name "Text".
UiNode Banner(const UiNode& parent, const std::string& name, const std::string& term, float fontSize) {
    const auto band = parent.Pill(name).Padding(kBannerPadding, 18);
    band.Number("Text").Term(term).FontSize(fontSize).MaxSize(kBannerWidest);
    return band;
}

// The holder has the place and the turn, and the picture inside it does the bouncing. So the
// bounce runs along the arrow's own direction, and moving or turning the holder doesn't disturb
// it.
UiNode Arrow(const UiNode& parent, const std::string& name, float x, float y, float degrees) {
    const auto holder = parent.Box(name).At(x, y).Rotate(degrees).Hidden();
    Repeat(holder.Image("Arrow", "Arrow_Down", 100).Pivot(Side::Bottom).At(0, 0), WidgetTweener::Property::Position,
           {0, 26}, 0.45f, LoopType::PingPong, Ease::InOutQuad);
    return holder;
}

// First among its siblings, so that the rays lie behind what they shine around. The turn is a
// whole 360 degrees at an even speed, so the loop starts over without a jump.
UiNode Rays(const UiNode& parent, const std::string& name, float size) {
    const auto rays = parent.Image(name, "Rays", size).Tint(Theme::kGold).At(0, 0).Hidden();
    rays.Object()->SetAsFirstSibling();
    Repeat(rays, WidgetTweener::Property::Rotation, {-360, 0}, 14, LoopType::Loop, Ease::Linear);
    return rays;
}

// With a hold of 0 the trigger is off, and the node stays until something else fades it out.
Ref<Component_Kivo_UITransition> Fading(const UiNode& node, float holdSeconds) {
    const auto transition = node.Hidden().Add<Component_Kivo_UITransition>();
    transition->m_transInSeconds = 0.2f;
    transition->m_transOutSeconds = 0.3f;
    transition->m_delayTransOutBySeconds = holdSeconds;
    transition->m_triggerTransOutAfterTransIn = holdSeconds > 0;
    return transition;
}

// The premium currency has a value alone: its bar's m_progressBar and maxLabel are not set here,
// and label_infinite is set for energy alone. Code that works on any bar has to allow for that.
Ref<Component_CurrencyBar> CurrencyBar(const UiNode& parent, CurrencyID currency) {
    const auto plate = parent.Box("Bar", 216, 62).Background("Hud_Bar").At(14, 0).OnClick({});
    const auto bar = plate.Add<Component_CurrencyBar>();
    bar->m_currencyType = currency;
    if (currency == CurrencyID::Premium) {
        bar->m_valueLabel = plate.Number("Value").FontSize(36).Size(116, 48).OneLine().At(-2, 2);
    } else {
        // The fill is a child of the slider's own object and has the slider's size, 182 by 46.
        // Emblems and stone have their own tints; energy and whatever else comes here share the
        // last one.
        bar->m_progressBar = plate.Box("Fill", 182, 46).At(10, 0).Add<Slider>();
        bar->m_progressBar->fill = UiNode(bar->m_progressBar->Object())
                                       .Image("Level", "Hud_BarFill")
                                       .Size(182, 46)
                                       .Tint(currency == CurrencyID::Emblems ? Color::Hex(0xF7B733)
                                             : currency == CurrencyID::Stone ? Color::Hex(0x9FB2CF)
                                                                             : Color::Hex(0x4FC3F7));
        bar->m_valueLabel = plate.Number("Value").FontSize(36).Size(144, 48).OneLine().At(24, 2);
        bar->maxLabel =
            plate.Number("Max").FontSize(21).Size(170, 26).OneLine().AlignText(TextAlign::Right).At(12, -38);
    }
    if (currency == CurrencyID::Energy)
        bar->label_infinite = plate.Number("Infinite", "∞").FontSize(48).At(18, 2).Hidden();
    bar->m_iconSprite = plate.Image("Icon", GameUi::CurrencyPicture(currency), 88).At(-98, 2);
    return bar;
}

// Closing hides the layer and doesn't destroy it, so the same showcase can be shown again. The
// dialog's own close and the Okay button share one handler, which holds the object and not the
// local node.
UiNode LegendaryShowcase(const UiNode& parent) {
    const auto showcase = parent.Layer("LegendaryItemsShowcase").Hidden();
    const auto close = [object = showcase.Object()] { object->SetActive(false); };
    const auto body = showcase.Dialog("Hud/Showcase_Title", close);
    const auto wonders = body.Row();
    for (const char* wonder : {"Temple_1", "Wonder_Bloom", "Temple_2"})
        wonders.Image(wonder, wonder, 220);
    body.Text("Hud/Showcase_Body");
    body.Button("Okay", "Script/Button_Okay", close);
    return showcase;
}

} // namespace HudParts
