/*
 * Builds the themed parts of the interface as scene objects below the node that a builder is
 * called on, and returns a node for chaining. Child makes the bare object, Plate adds a picture
 * and a flow to it, and larger parts such as Sheet, Button and Slider are put together from these.
 * The panel is handed down from node to node, and the events of switches, sliders and tabs are
 * connected with it. Some builders return an inner part for the caller to fill, not the outermost
 * one. Sheets share one widget, set through Theme, which SheetFitter reads at each update.
 */
#include "engine/theme/UiNode.h"

#include "base/Format.h"
#include "engine/app/Application.h"
#include "engine/scene/Templates.h"
#include "engine/theme/PriceButton.h"
#include "engine/theme/TabBar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiRoot.h"

namespace {

constexpr float kButtonHeight = 100;
constexpr float kButtonText = 40;
constexpr float kRibbonHeight = 112;
// Of the wooden frame, with the margin of the paper inside it.
constexpr float kSheetPadding = 54;

struct ButtonLook {
    const char* picture;
    Color outline;
};

// Indexed by the number of a ButtonStyle with no check of the range, so the rows must stay in the
// order of that enum, and a new style needs a row here before it is used.
constexpr ButtonLook kButtonLooks[] = {{"Theme_ButtonGreen", Color::Hex(0x2C6B1A)},
                                       {"Theme_ButtonOrange", Color::Hex(0x9A4A0C)},
                                       {"Theme_ButtonBlue", Color::Hex(0x1C5A96)},
                                       {"Theme_ButtonRed", Color::Hex(0x8C2219)}};

// One reference shared by all sheets, created at the first call. It is returned by reference
// because KeepSheetsClearOf assigns through it.
Ref<Widget>& SheetsKeepClearOf() {
    static Ref<Widget> widget;
    return widget;
}

// The height, in interface units, from the foot of the screen to the top of what the sheets keep clear of.
float KeptClearAtTheFoot() {
    const Ref<Widget> widget = SheetsKeepClearOf();
    // The height of the screen is tested here because the next line divides by it.
    if (!widget || !widget->IsVisible() || Screen::Height() <= 0)
        return 0;
    // Turns pixels into interface units: a top edge at 270 pixels on a screen 1080 high gives a
    // quarter of UiRoot::kHeight. The clamp gives 0 for a widget that has slid out below the
    // screen.
    return std::clamp(widget->ScreenRect().max.y * UiRoot::kHeight / Screen::Height(), 0.f, UiRoot::kHeight);
}

// Scales a sheet down where the screen is too small for it, with its ribbon and close button, and raises it into the
// room that is left above what it keeps clear of at the foot of the screen.
class SheetFitter : public Component {
public:
    void LateUpdate() override {
        const float foot = KeptClearAtTheFoot();
        const Vec2 room = UiRoot::ScreenSize() - Vec2(50, 110 + foot);
        const Ref<Widget> sheet = GetComponent<Widget>();
        // The tighter direction decides, and a sheet is never enlarged: room of 900 by 600 for a
        // sheet of 1000 by 1000 gives 0.6. The floor of 0.1 keeps the scale positive even where
        // the foot leaves no height at all.
        const float scale = std::clamp(std::min(room.x / sheet->Width(), room.y / sheet->Height()), 0.1f, 1.f);
        if (std::exchange(m_scale, scale) != scale)
            Object()->SetLocalScale(scale);
        // The lift is added to the place that the sheet has of its own, so that it goes back there once the foot is
        // free again.
        const float lift = foot / 2;
        // Only the difference from the last lift is applied. A foot that goes from 0 to 200 raises
        // the sheet by 100, an unchanged one moves nothing, and its return to 0 takes the same 100
        // off again.
        if (const float raise = lift - std::exchange(m_lift, lift); raise != 0)
            Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(0, raise, 0));
    }

private:
    // The scale and the lift that were applied last. They start at the values of a sheet that has
    // not been touched, so one that fits is never written to.
    float m_scale = 1;
    float m_lift = 0;
};

} // namespace

template <class W>
UiNode UiNode::Child(const std::string& name) const {
    // Both directions start out fitted to the content; builders that want a fixed or filling size
    // set it afterwards.
    const Ref<W> widget = SceneObject::Create(name, m_object)->AddComponent<W>();
    widget->widthSizing = widget->heightSizing = Sizing::Fit;
    return {widget->Object(), m_panel};
}

UiNode UiNode::Plate(const std::string& name, Picture picture, Flow::Kind kind) const {
    // The leading colons are needed because UiNode has a method called Image, which hides the
    // widget class of that name in here. The same goes for Label, Button, Toggle, Slider,
    // TextInput and PriceButton.
    const UiNode plate = Child<::Image>(name).Background(picture);
    plate.Self().flow.kind = kind;
    return plate;
}

UiNode UiNode::Dialog(const std::string& titleTerm, UiHandler<> close, float width) const {
    // The mask and the container are siblings made in this order, and the same handler serves a
    // tap on the mask and the sheet's close button.
    Mask(close);
    return Layer("Container").Sheet("Sheet", titleTerm, close, width);
}

UiNode UiNode::TitledDialog(UiHandler<> close, float width) const {
    // The title is a single space because Sheet makes the ribbon, and the label in it, only for a
    // title that is not empty.
    const UiNode body = Dialog(" ", close, width);
    body.Find("Title").Term({});
    return body;
}

UiNode UiNode::Mask(UiHandler<> tap, const std::string& group, const std::string& area) const {
    const UiNode layer = Layer(group);
    layer.Image(area, Picture::Solid()).Fill().Tint(Theme::kShade).OnClick(tap, false);
    // Returns the layer and not the shade, so that what the caller adds stands beside the shade
    // instead of inside it.
    return layer;
}

// Returns the body, not the sheet. The ribbon and the close button hang on the sheet itself,
// outside the column that the caller fills.
UiNode UiNode::Sheet(const std::string& name, const std::string& titleTerm, UiHandler<> close, float width) const {
    const UiNode sheet =
        Plate(name, "Theme_Sheet", Flow::Kind::Column).Width(width).Padding(kSheetPadding).BlockPointer();
    // The fitter sits on the outer plate, so its scale and lift carry the body, ribbon and close
    // button along.
    sheet.Add<SheetFitter>();
    const UiNode body = sheet.Column("Body").FillWidth().MinSize(0, 120);
    if (!titleTerm.empty()) {
        // Makes room for the ribbon at the top; a sheet without a title keeps its plain padding.
        sheet.Self().flow.padding.top += 34;
        const UiNode ribbon = sheet.Plate("Ribbon", "Theme_Ribbon", Flow::Kind::Row).Height(kRibbonHeight);
        // The inner minimum keeps the lower bound from passing the upper one: a width of 900
        // allows 460 to 760, while a width of 500 gives 360 for both.
        ribbon.MinSize(std::min(460.f, width - 140)).MaxSize(width - 140).Anchor(Side::Top, 0, 46);
        ribbon.Self().flow.padding = {96, 0, 96, 22};
        ribbon.Number("Title").Term(titleTerm).FontSize(Theme::kTitleText).Outline(Color::Hex(0x8C2A1E));
    }
    if (close)
        sheet.CloseButton(close).Anchor(Side::TopRight, 18, 18);
    return body;
}

UiNode UiNode::Row(const std::string& name) const {
    return Child<Widget>(name).AsRow().Gap(Theme::kGap);
}

UiNode UiNode::Column(const std::string& name) const {
    return Child<Widget>(name).AsColumn().Gap(Theme::kGap);
}

UiNode UiNode::Grid(const std::string& name, int columns) const {
    const UiNode grid = Child<Widget>(name);
    // Replaces the whole flow, so the fields that are not named here go back to their defaults.
    grid.Self().flow = {.kind = Flow::Kind::Grid, .gap = Theme::kGap, .columns = columns};
    return grid;
}

// A width or height of 0 or less leaves that direction fitted to the content, as Child set it.
UiNode UiNode::Box(const std::string& name, float width, float height) const {
    const UiNode box = Child<Widget>(name);
    if (width > 0)
        box.Width(width);
    return height > 0 ? box.Height(height) : box;
}

UiNode UiNode::Layer(const std::string& name) const {
    return Child<Widget>(name).Size(Self().Width(), Self().Height()).Fill().At(0, 0);
}

UiNode UiNode::Card(const std::string& name) const {
    return Plate(name, "Theme_Card", Flow::Kind::Column).Gap(10).Padding(22);
}

UiNode UiNode::Well(const std::string& name) const {
    return Plate(name, "Theme_Well", Flow::Kind::Column).Gap(10).Padding(22);
}

UiNode UiNode::Bubble(const std::string& name) const {
    return Plate(name, "Theme_Bubble", Flow::Kind::Column).Gap(10).Padding(32, 24);
}

UiNode UiNode::Pill(const std::string& name) const {
    return Plate(name, "Theme_Pill", Flow::Kind::Row).Gap(8).Padding(20, 6);
}

UiNode UiNode::Slot(const std::string& name, float size) const {
    return Plate(name, "Theme_Slot", Flow::Kind::Free).Size(size, size);
}

// Returns the content, not the frame, so that the caller's children scroll. Only a row scrolls
// sideways; a column or a grid scrolls vertically.
UiNode UiNode::Scroll(const std::string& name, float height, Flow::Kind kind) const {
    const UiNode frame = Child<ScrollView>(name).Height(height).FillWidth().MinSize(300);
    const bool sideways = kind == Flow::Kind::Row;
    const UiNode content = frame.Child<Widget>("Content").At(0, 0);
    content.Self().flow = {.kind = kind, .gap = Theme::kGap * 0.8f, .padding = {8, 8, 8, 8}};
    const Ref<ScrollView> view = frame;
    view->axis = sideways ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical;
    view->content = content;
    // The content fills the frame across the axis but stays fitted along it, so it can outgrow the
    // frame. That excess is what ScrollView::MaxOffset measures: content 900 high in a frame of
    // 600 can scroll by 300.
    return sideways ? content.FillHeight() : content.FillWidth();
}

UiNode UiNode::ScrollRow(const std::string& name, float height) const {
    return Scroll(name, height, Flow::Kind::Row);
}

UiNode UiNode::ScrollColumn(const std::string& name, float height) const {
    return Scroll(name, height, Flow::Kind::Column);
}

UiNode UiNode::ScrollGrid(const std::string& name, float height, int columns) const {
    const UiNode content = Scroll(name, height, Flow::Kind::Grid);
    // Scroll replaces the content's flow, so the columns can only be set after it.
    content.Self().flow.columns = columns;
    return content;
}

UiNode UiNode::Spacer(float size) const {
    const UiNode spacer = Child<Widget>("Spacer");
    // The direction is read from this node's flow now, so the flow has to be set before a spacer
    // is added. Anything but a row counts as vertical. A size of 0 or less takes up the free room
    // instead of a fixed length.
    const bool inRow = Self().flow.kind == Flow::Kind::Row;
    if (size > 0)
        return inRow ? spacer.Width(size) : spacer.Height(size);
    return inRow ? spacer.FillWidth() : spacer.FillHeight();
}

UiNode UiNode::Divider() const {
    return Image("Divider", Picture::Solid()).Height(3).FillWidth().Tint(Theme::kFaintInk.WithAlpha(0.35f));
}

UiNode UiNode::Text(const std::string& term, const std::string& name) const {
    // Filling the width gives the label a size to wrap in, where Heading and Small stay fitted to
    // their words.
    return Label(name).Term(term).FillWidth();
}

UiNode UiNode::Heading(const std::string& term, const std::string& name) const {
    return Label(name).Term(term).FontSize(Theme::kHeadingText);
}

UiNode UiNode::Small(const std::string& term, const std::string& name) const {
    return Label(name).Term(term).FontSize(Theme::kSmallText).Tint(Theme::kFaintInk);
}

UiNode UiNode::Label(const std::string& name, const std::string& text) const {
    const UiNode label = Child<::Label>(name).FontSize(Theme::kBodyText).Tint(Theme::kInk);
    // Sets plain words that are not looked up as a term; Text, Heading and Small chain a term
    // after it.
    label.Get<::Label>()->SetText(text);
    return label;
}

// Serves for any outlined single line, titles and button captions included, not just for digits.
UiNode UiNode::Number(const std::string& name, const std::string& text) const {
    return Label(name, text).Outline().OneLine();
}

// Returns the label inside the pill, so hiding or moving the result leaves the pill and its clock
// where they are. The name "Offer" gives a pill "OfferPill" that holds "Clock" and "Offer".
UiNode UiNode::Countdown(const std::string& name) const {
    const UiNode pill = Pill(name + "Pill");
    pill.Image("Clock", "Theme_Clock", 40);
    return pill.Number(name).FontSize(32);
}

UiNode UiNode::Badge(const std::string& name) const {
    // The least width equals the height, so a short count leaves the badge as wide as it is high,
    // and a longer one widens it.
    const UiNode badge = Plate(name, "Theme_Badge", Flow::Kind::Row).MinSize(42).Height(42).Padding(11, 0);
    badge.Number("Count").FontSize(26).Outline(kButtonLooks[static_cast<int>(ButtonStyle::Red)].outline);
    return badge.Anchor(Side::TopRight, 8, 8).Depth(1);
}

UiNode UiNode::Image(const std::string& name, Picture picture, float size) const {
    const UiNode image = Child<::Image>(name);
    image.Get<::Image>()->picture = picture;
    // Without a size the picture's own is used, which Image::ContentSize supplies.
    return size > 0 ? image.Size(size, size) : image;
}

UiNode UiNode::Button(const std::string& name, const std::string& term, UiHandler<> click, ButtonStyle style) const {
    const ButtonLook& look = kButtonLooks[static_cast<int>(style)];
    const UiNode button = Plate(name, look.picture, Flow::Kind::Row).MinSize(240).Height(kButtonHeight).Gap(10);
    // The lip at the bottom is not part of the face.
    button.Self().flow.padding = {30, 0, 30, 10};
    button.Number("Label").Term(term).FontSize(kButtonText).Outline(look.outline);
    return button.OnClick(click);
}

Picture Theme::ButtonPicture(ButtonStyle style) {
    return kButtonLooks[static_cast<int>(style)].picture;
}

// Takes effect at the next update of each sheet. A later call replaces the widget, and an empty
// reference lets the sheets sink back to their places.
void Theme::KeepSheetsClearOf(Ref<Widget> widget) {
    SheetsKeepClearOf() = std::move(widget);
}

void Theme::SetStyle(Ref<Button> button, ButtonStyle style) {
    UiNode(button->Object()).Background(ButtonPicture(style));
    // Goes through several labels because a price button has two, the caption and the amount.
    for (const Ref<Label>& label : button->Object()->GetComponentsInChildren<Label>(true))
        UiNode(label->Object()).Outline(kButtonLooks[static_cast<int>(style)].outline);
}

UiNode UiNode::IconButton(const std::string& name, Picture picture, UiHandler<> click, float size) const {
    const UiNode button = Plate(name, "Theme_Round", Flow::Kind::Free).Size(size, size).OnClick(click);
    // For a size of 100 the icon is 66 across and set off by 3.
    button.Image("Icon", picture, size * 0.66f).At(0, size * 0.03f);
    return button;
}

UiNode UiNode::PriceButton(const std::string& name, UiHandler<> click, ButtonStyle style) const {
    const UiNode face = Button(name, {}, {}, style);
    // The plain button made by Button is taken off at once, so that PriceButton has the face to
    // itself when the click is connected at the end. The plate and its label are kept.
    DestroyImmediate(face.Get<::Button>());
    const Ref<::PriceButton> button = face.Add<::PriceButton>();
    button->caption = face.Find("Label").Hidden();
    button->icon = face.Image("Currency", {}, 54).Hidden();
    // Takes the outline from the caption, which must therefore be assigned first.
    button->amount = face.Number("Amount").FontSize(kButtonText).Outline(button->caption->style.outline);
    return face.OnClick(click);
}

UiNode UiNode::CloseButton(UiHandler<> click, const std::string& name) const {
    const UiNode button = Image(name, "Theme_Close", 92).OnClick(click);
    button.Self().hitPadding = {10, 10};
    return button;
}

UiNode UiNode::Switch(const std::string& name, UiHandler<bool> change, Picture on, Picture off) const {
    // The box has the size of the "on" picture, and both pictures fill it, so the "off" one takes
    // that size too.
    const UiNode box = Box(name, on.Size().x, on.Size().y).BlockPointer();
    const Ref<::Toggle> toggle = box.Add<::Toggle>();
    toggle->offLook = box.Image("Off", off).Fill();
    // Hidden to begin with, so a new switch shows its "off" look.
    toggle->onLook = box.Image("On", on).Fill().Hidden();
    change.Connect(toggle->onChange, m_panel);
    return box;
}

UiNode UiNode::Toggle(const std::string& name, UiHandler<bool> change) const {
    return Switch(name, change, "Theme_SwitchOn", "Theme_SwitchOff");
}

UiNode UiNode::Checkbox(const std::string& name, UiHandler<bool> change) const {
    return Switch(name, change, "Theme_CheckOn", "Theme_CheckOff");
}

UiNode UiNode::Slider(const std::string& name, UiHandler<float> change, float width) const {
    // ProgressBar already adds the slider component, which is fetched below; this adds the thumb,
    // the handler and the blocking of the pointer that a plain bar lacks.
    const UiNode bar = ProgressBar(name, width, 32).BlockPointer();
    bar.Self().hitPadding = {24, 18};
    const Ref<::Slider> slider = bar;
    slider->thumb = bar.Image("Thumb", "Theme_Round", 62).At(0, 0);
    change.Connect(slider->onChange, m_panel);
    return bar;
}

UiNode UiNode::ProgressBar(const std::string& name, float width, float height) const {
    const UiNode bar = Plate(name, "Theme_Track", Flow::Kind::Free).Size(width, height);
    const Ref<::Slider> slider = bar.Add<::Slider>();
    slider->fill = bar.Image("Fill", "Theme_Fill").Fill();
    slider->label = bar.Number("Label").FontSize(height * 0.64f);
    // Comes last, so that the fill and the label are in place when the first value is set.
    slider->SetValue(0);
    return bar;
}

UiNode UiNode::TextInput(const std::string& name, const std::string& placeholderTerm, float width) const {
    const UiNode field = Plate(name, "Theme_Field", Flow::Kind::Free).Size(width, 84).BlockPointer();
    const Ref<::TextInput> input = field.Add<::TextInput>();
    // Both labels get the same size and alignment, so the placeholder stands where the typed text
    // will. A field 500 wide leaves them 448.
    const auto line = [&](UiNode label) { return label.Size(width - 52, 64).OneLine().AlignText(TextAlign::Left); };
    input->label = line(field.Label("Label"));
    input->placeholder = line(field.Label("Placeholder").Term(placeholderTerm).Tint(Theme::kFaintInk).Alpha(0.7f));
    return field;
}

UiNode UiNode::Tabs(const std::string& name, const std::vector<std::string>& terms, UiHandler<int> select) const {
    const UiNode row = Row(name).Gap(10);
    const Ref<TabBar> tabs = row.Add<TabBar>();
    for (const std::string& term : terms)
        tabs->AddTab(Concat("Tab", tabs->Count()), term);
    // Connected after the tabs are added, so an event raised while they are being added does not
    // reach the handler.
    select.Connect(tabs->onSelect, m_panel);
    return row;
}

UiNode UiNode::Template(const std::string& key) const {
    // Passes the panel on, so handlers connected below the instance go with the same one as here.
    return {Templates::Instantiate(key, m_object), m_panel};
}
