#pragma once

#include "engine/assets/Picture.h"
#include "engine/render/TextLayout.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Widget.h"

#include <functional>
#include <string>

// What a control calls: a member function of the panel that is being built, a lambda, or nothing.
// A lambda is skipped once that panel is gone.
template <class... Args>
class UiHandler {
public:
    UiHandler() = default;
    UiHandler(std::nullptr_t) {}
    template <class Panel, class Result, class... Parameters>
    UiHandler(Result (Panel::*member)(Parameters...))
        : m_call([member](Ref<Component> panel, Args... args) { (dynamic_cast<Panel&>(*panel).*member)(args...); }) {}
    template <class Function>
        requires std::is_constructible_v<Action<Args...>, Function>
    UiHandler(Function function)
        : m_call([action = Action<Args...>(std::move(function))](Ref<Component>, Args... args) { action(args...); }) {}

    explicit operator bool() const { return m_call != nullptr; }

    void Connect(Event<Args...>& event, Ref<Component> panel) const {
        if (m_call && panel)
            event.Add(panel, [call = m_call, panel](Args... args) { call(panel, args...); });
        else if (m_call)
            event.Add([call = m_call](Args... args) { call(nullptr, args...); });
    }

private:
    std::function<void(Ref<Component>, Args...)> m_call;
};

// One widget of a layout under construction. Parts add a themed child and return its node; modifiers change this
// node and return it. A node converts to a Ref of its object or of any component on it:
//
//     auto body = ui.Dialog("Dialogs/Wake_Title");
//     body.Text("Dialogs/Wake_Body");
//     auto row = body.Row();
//     ui->m_timeLeft = row.Countdown("TimeLeft");
//     ui->m_wake = row.PriceButton("Wake", &WakePopup::Confirm).Hidden();
//
// Containers fit their content and centre it; inactive children take no room. A term is a localisation key, and may be
// empty for a text that code fills in. At run time, UiNode(object, this) adds to a live widget, such as a list.
class UiNode {
public:
    UiNode(Ref<SceneObject> object, Ref<Component> panel = {});

    // --- Frames ---
    // Under this node: the dimming "BgMaskContainer/BgMask" and "Container", a paper sheet in a wooden frame with the
    // ribbon "Title" (none for an empty term; Find("Title") is its label). Returns the column inside, whose height fits
    // its content, up to about 820. With a handler, the sheet has a "Close" button; a tap on the mask does the same.
    UiNode Dialog(const std::string& titleTerm, UiHandler<> close = {}, float width = Theme::kDialogWidth) const;
    // The same with a ribbon whose text code sets.
    UiNode TitledDialog(UiHandler<> close = {}, float width = Theme::kDialogWidth) const;
    // The shade over the whole screen: a group holding a pressable area. Returns the group.
    UiNode Mask(UiHandler<> tap = {}, const std::string& group = "BgMaskContainer",
                const std::string& area = "BgMask") const;
    // The framed sheet alone, under any name. Returns the column inside.
    UiNode Sheet(const std::string& name, const std::string& titleTerm, UiHandler<> close = {},
                 float width = Theme::kDialogWidth) const;

    // --- Containers ---
    UiNode Row(const std::string& name = "Row") const;
    UiNode Column(const std::string& name = "Column") const;
    UiNode Grid(const std::string& name, int columns) const;
    // Children stand where At or Anchor puts them, by default in the middle.
    UiNode Box(const std::string& name, float width = 0, float height = 0) const;
    // A Box as large as its parent.
    UiNode Layer(const std::string& name) const;
    // Columns on a background: a raised card, a sunken well, a white speech bubble.
    UiNode Card(const std::string& name = "Card") const;
    UiNode Well(const std::string& name = "Well") const;
    UiNode Bubble(const std::string& name = "Bubble") const;
    // A row on a dark, rounded plate, for numbers that stand over the world.
    UiNode Pill(const std::string& name = "Pill") const;
    // A square Box with a background, for an icon or a reward.
    UiNode Slot(const std::string& name, float size = 150) const;
    // Scroll views, as wide as their parent. They return the moving row, column or grid, "Content"; its node also
    // converts to Ref<ScrollView>, and Up() is the view.
    UiNode ScrollRow(const std::string& name, float height) const;
    UiNode ScrollColumn(const std::string& name, float height) const;
    UiNode ScrollGrid(const std::string& name, float height, int columns) const;
    // Takes the room that is left in a row or column, or a fixed amount.
    UiNode Spacer(float size = 0) const;
    UiNode Divider() const;

    // --- Texts: all are Labels ---
    // A paragraph that wraps to its parent's width.
    UiNode Text(const std::string& term, const std::string& name = "Text") const;
    UiNode Heading(const std::string& term, const std::string& name = "Heading") const;
    UiNode Small(const std::string& term, const std::string& name = "Small") const;
    // For code to fill; `text` is shown as it is.
    UiNode Label(const std::string& name, const std::string& text = {}) const;
    // White with a dark outline, for amounts and for text over pictures.
    UiNode Number(const std::string& name, const std::string& text = {}) const;
    // A clock on a pill. Returns the label; Up() is the pill.
    UiNode Countdown(const std::string& name) const;
    // A red dot on the parent's top right corner, with room for a count. Converts to its Label too.
    UiNode Badge(const std::string& name = "Badge") const;

    // --- Pictures ---
    // At its own size, or fitted into a square.
    UiNode Image(const std::string& name, Picture picture = {}, float size = 0) const;

    // --- Controls: those with a caption also convert to that Label ---
    UiNode Button(const std::string& name, const std::string& term, UiHandler<> click = {},
                  ButtonStyle style = ButtonStyle::Green) const;
    // A picture on a round plate.
    UiNode IconButton(const std::string& name, Picture picture, UiHandler<> click = {}, float size = 110) const;
    UiNode PriceButton(const std::string& name, UiHandler<> click = {}, ButtonStyle style = ButtonStyle::Orange) const;
    UiNode CloseButton(UiHandler<> click, const std::string& name = "Close") const;
    UiNode Toggle(const std::string& name, UiHandler<bool> change = {}) const;
    UiNode Checkbox(const std::string& name, UiHandler<bool> change = {}) const;
    UiNode Slider(const std::string& name, UiHandler<float> change = {}, float width = 420) const;
    // A Slider that takes no input, with a label on it.
    UiNode ProgressBar(const std::string& name, float width = 420, float height = 44) const;
    UiNode TextInput(const std::string& name, const std::string& placeholderTerm = {}, float width = 560) const;
    // A TabBar with a tab "Tab0", "Tab1"... for each term.
    UiNode Tabs(const std::string& name, const std::vector<std::string>& terms, UiHandler<int> select = {}) const;
    // A copy of another template as a child.
    UiNode Template(const std::string& key) const;

    // --- Modifiers ---
    UiNode Named(const std::string& name) const;
    UiNode Size(float width, float height) const;
    UiNode Width(float width) const;
    UiNode Height(float height) const;
    UiNode MinSize(float width, float height = 0) const;
    UiNode MaxSize(float width, float height = 0) const;
    UiNode FillWidth() const;
    UiNode FillHeight() const;
    UiNode Fill() const;
    // These two take it out of the parent's flow. At sets its local position once; Anchor keeps it at a side.
    UiNode At(float x, float y) const;
    UiNode Anchor(Side side, float x = 0, float y = 0) const;
    UiNode Pivot(Side side) const;
    UiNode Gap(float gap) const;
    UiNode Padding(float all) const;
    UiNode Padding(float horizontal, float vertical) const;
    // Where the children gather: in a column, Side::TopLeft stacks them from the top along the left edge.
    UiNode Align(Side side) const;
    UiNode AsRow() const;
    UiNode AsColumn() const;
    // Stretches a picture behind the node's children.
    UiNode Background(Picture picture, Color tint = {}) const;
    UiNode Tint(Color color) const;
    UiNode Alpha(float alpha) const;
    UiNode Scale(float scale) const;
    UiNode Rotate(float degrees) const;
    UiNode Depth(int depth) const;
    UiNode Hidden() const;
    // For a label, or a control's caption.
    UiNode Term(const std::string& term) const;
    UiNode FontSize(float size) const;
    UiNode Outline(Color color = Theme::kOutline) const;
    UiNode AlignText(TextAlign align) const;
    UiNode OneLine() const;
    // Makes any node a Button.
    UiNode OnClick(UiHandler<> click, bool animates = true) const;
    UiNode BlockPointer() const;

    // --- Access ---
    Ref<SceneObject> Object() const { return m_object; }
    UiNode Up() const;
    // Throws when there is no such descendant.
    UiNode Find(const std::string& path) const;
    template <class T>
    Ref<T> Add() const {
        return m_object->AddComponent<T>();
    }
    // The component on this object, else the first below it, else the nearest above. Throws when there is none.
    template <class T>
    Ref<T> Get() const {
        Ref<T> found = m_object->GetComponentInChildren<T>(true);
        if (!found)
            found = m_object->GetComponentInParent<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return found;
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, SceneObject>)
            return m_object;
        else
            return Get<T>();
    }

private:
    template <class W>
    UiNode Child(const std::string& name) const;
    UiNode Plate(const std::string& name, Picture picture, Flow::Kind kind) const;
    UiNode Scroll(const std::string& name, float height, Flow::Kind kind) const;
    UiNode Switch(const std::string& name, UiHandler<bool> change, Picture on, Picture off) const;
    Widget& Self() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Ref<SceneObject> m_object;
    Ref<Component> m_panel;
};
