/*
 * Carries out the modifiers and lookups of layout nodes and prepares the widget at a panel's root.
 * A node holds only an object and the panel being built; modifiers write straight to the object's
 * components and return a copy of the node, so a chain takes effect in the order it is written.
 * Modifiers of size and flow add a Widget where there is none, while most of those for text search
 * for a label and throw if none is in reach.
 */
#include "engine/theme/UiNode.h"

#include "engine/theme/PanelBuilder.h"
#include "engine/theme/PriceButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRoot.h"

UiNode::UiNode(Ref<SceneObject> object, Ref<Component> panel) : m_object(object), m_panel(panel) {}

void MakePanelRoot(Ref<SceneObject> root) {
    const Ref<Widget> widget = root->GetOrAddComponent<Widget>();
    widget->SetSize(UiRoot::ScreenSize());
    widget->widthSizing = widget->heightSizing = Sizing::Fill;
}

// Adds the Widget on first need, so a modifier also works on a bare object.
Widget& UiNode::Self() const {
    return *m_object->GetOrAddComponent<Widget>();
}

void UiNode::ThrowMissing(const std::type_info& type) const {
    throw Error(m_object->Path() + " has no " + Demangle(type.name()));
}

// Passes the panel on, so that handlers connected from the parent's node still belong to it.
UiNode UiNode::Up() const {
    return {m_object->Parent(), m_panel};
}

UiNode UiNode::Find(const std::string& path) const {
    // The parts of a frame stand beside the column that Dialog and Sheet return.
    Ref<SceneObject> found = m_object->Find(path);
    // Goes by the column's name: `Find("Title")` on "Body" finds nothing below it and searches
    // from the parent instead. A column renamed with `Named` loses this second search.
    if (!found && m_object->Name() == "Body" && m_object->Parent())
        found = m_object->Parent()->Find(path);
    if (!found)
        throw Error(m_object->Path() + " has no child " + path);
    return {found, m_panel};
}

UiNode UiNode::Named(const std::string& name) const {
    m_object->SetName(name);
    return *this;
}
UiNode UiNode::Size(float width, float height) const {
    return Width(width).Height(height);
}
UiNode UiNode::Width(float width) const {
    Self().SetWidth(width);
    return *this;
}
UiNode UiNode::Height(float height) const {
    Self().SetHeight(height);
    return *this;
}
// Writes both measures: `MinSize(150)` also sets the least height back to 0.
UiNode UiNode::MinSize(float width, float height) const {
    Self().minSize = {width, height};
    return *this;
}
UiNode UiNode::MaxSize(float width, float height) const {
    Self().maxSize = {width, height};
    return *this;
}
UiNode UiNode::FillWidth() const {
    Self().widthSizing = Sizing::Fill;
    return *this;
}
UiNode UiNode::FillHeight() const {
    Self().heightSizing = Sizing::Fill;
    return *this;
}
UiNode UiNode::Fill() const {
    return FillWidth().FillHeight();
}

// Drops the anchor, which would otherwise keep holding the node at its side; of `Anchor` and a
// later `At`, the later one wins.
UiNode UiNode::At(float x, float y) const {
    Self().floating = true;
    Self().anchor.reset();
    m_object->SetLocalPosition({x, y});
    return *this;
}

UiNode UiNode::Anchor(Side side, float x, float y) const {
    Self().anchor = {side, {x, y}};
    return *this;
}
UiNode UiNode::Pivot(Side side) const {
    Self().pivot = FractionOf(side);
    return *this;
}
UiNode UiNode::Gap(float gap) const {
    Self().flow.gap = gap;
    return *this;
}
UiNode UiNode::Padding(float all) const {
    return Padding(all, all);
}

UiNode UiNode::Padding(float horizontal, float vertical) const {
    Self().flow.padding = {horizontal, vertical, horizontal, vertical};
    return *this;
}

// The side's number divided by 3 gives the row, the remainder the column: 5 is row 1, column 2. In
// a row the children run along the columns, so along is 2 and across is 1; in a column it is the
// reverse. The kind is read now, so call `AsRow` or `AsColumn` first.
UiNode UiNode::Align(Side side) const {
    const auto [row, column] = std::div(static_cast<int>(side), 3);
    Flow& flow = Self().flow;
    const bool isRow = flow.kind == Flow::Kind::Row;
    flow.along = static_cast<Flow::Align>(isRow ? column : row);
    flow.across = static_cast<Flow::Align>(isRow ? row : column);
    return *this;
}

UiNode UiNode::AsRow() const {
    Self().flow.kind = Flow::Kind::Row;
    return *this;
}
UiNode UiNode::AsColumn() const {
    Self().flow.kind = Flow::Kind::Column;
    return *this;
}

// Uses the object's own image, else a background child made earlier, and only then makes one. A
// second call therefore changes the picture and tint instead of stacking another layer. The
// leading :: picks the widget class, as plain `Image` is a member function here.
UiNode UiNode::Background(Picture picture, Color tint) const {
    Ref<::Image> image = m_object->GetComponent<::Image>();
    if (!image && m_object->ChildCount() > 0 && m_object->Child(0)->Name() == "Background")
        image = m_object->Child(0)->GetComponent<::Image>();
    if (!image) {
        // Anchored, it stays out of the flow and takes no room among the children.
        image = Image("Background").Fill().Anchor(Side::Center).Depth(-1);
        // It has to be the first child, because the search above looks only at `Child(0)`.
        image->Object()->SetAsFirstSibling();
    }
    image->picture = picture;
    image->stretch = true;
    image->SetColor(tint);
    return *this;
}

UiNode UiNode::Tint(Color color) const {
    Self().SetColor(color);
    return *this;
}
UiNode UiNode::Alpha(float alpha) const {
    Self().SetAlpha(alpha);
    return *this;
}
UiNode UiNode::Scale(float scale) const {
    m_object->SetLocalScale(scale);
    return *this;
}
UiNode UiNode::Rotate(float degrees) const {
    m_object->SetLocalRotation(degrees);
    return *this;
}
UiNode UiNode::Depth(int depth) const {
    Self().SetDepth(depth);
    return *this;
}
UiNode UiNode::Hidden() const {
    m_object->SetActive(false);
    return *this;
}

UiNode UiNode::Term(const std::string& term) const {
    const Ref<::Label> label = Get<::Label>();
    label->SetTerm(term);
    // Only a price button drops its caption for an empty term; any other label stays on for code
    // to fill in.
    if (m_object->GetComponent<::PriceButton>())
        SetActive(label, !term.empty());
    return *this;
}

// Reaches every label on and below the object, inactive ones too, where the other text modifiers
// change a single one. Without labels it does nothing.
UiNode UiNode::FontSize(float size) const {
    for (const Ref<::Label> label : m_object->GetComponentsInChildren<::Label>(true))
        label->style.size = size;
    return *this;
}

UiNode UiNode::Outline(Color color) const {
    const Ref<::Label> label = Get<::Label>();
    label->style.outline = color;
    // Ink on its own outline could not be read.
    if (label->GetColor() == Theme::kInk || label->GetColor() == Theme::kFaintInk)
        label->SetColor(Color::White());
    return *this;
}

UiNode UiNode::AlignText(TextAlign align) const {
    Get<::Label>()->style.align = align;
    return *this;
}
UiNode UiNode::OneLine() const {
    Get<::Label>()->style.wrap = false;
    return *this;
}

// Handlers add up when this is called again on the same button. With an empty handler nothing is
// connected, yet the node still becomes a button and blocks the pointer. A member function as
// handler needs a node that carries its panel, since the call is made on that panel.
UiNode UiNode::OnClick(UiHandler<> click, bool animates) const {
    const Ref<::Button> button = m_object->GetOrAddComponent<::Button>();
    button->animates = animates;
    click.Connect(button->onClick, m_panel);
    return BlockPointer();
}

UiNode UiNode::BlockPointer() const {
    Self().SetBlocksPointer(true);
    return *this;
}
