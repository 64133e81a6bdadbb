/*
 * Draws a sliding command line over the game, runs typed lines against a table of registered
 * methods and offers completions. Install creates the one console, in developer mode only, and
 * fills its tables before activating it. From then on Update drives each frame: it moves the
 * slide, takes in edits of the input field, rebuilds completions when the text changed, handles
 * keys and draws. consoleText is the line that the rest works from, and previousConsoleText tells
 * whether it changed. Printed text collects in consoleOutput, from which Draw makes labels.
 */
#include "game/devtools/DeveloperConsole.h"

#include "base/Format.h"
#include "engine/theme/UiNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/WidgetPanel.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/devtools/ConsoleLine.h"
#include "game/devtools/DeveloperActions.h"
#include "game/devtools/SdkSocialCommands.h"
#include "game/devtools/demo/ConsoleDemo.h"
#include "game/persistence/service/SaveSet.h"

#include <cxxabi.h>

namespace {

constexpr float kCameraDepth = 90;
constexpr std::string_view kPrintPrefix = "print ";
constexpr Color kBackground(0.05f, 0.06f, 0.1f, 0.86f);
constexpr Color kWindowBackground(0.12f, 0.13f, 0.2f, 0.95f);
constexpr Color kText(0.92f, 0.94f, 0.9f);
constexpr float kTextFill = 0.78f;

constinit Ref<DeveloperConsole> g_console;

// Compares without regard to case; an empty prefix matches every text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Text::ToLower(text.substr(0, prefix.size())) == Text::ToLower(prefix);
}

// LastPart("Outer::Note", ':') gives "Note"; a name without the separator comes back whole.
std::string LastPart(const std::string& typeName, char separator) {
    const size_t at = typeName.rfind(separator);
    return at == std::string::npos ? typeName : typeName.substr(at + 1);
}

// Strips the given characters from the ends only: trimming "~" from "~a~b~" leaves "a~b".
std::string TrimChars(std::string text, const std::string& chars) {
    while (!text.empty() && chars.find(text.front()) != std::string::npos)
        text.erase(0, 1);
    while (!text.empty() && chars.find(text.back()) != std::string::npos)
        text.pop_back();
    return text;
}

std::string ComponentTypeName(const Component& component) {
    int status = 0;
    // The demangled name is allocated with malloc, so it must be released with std::free and not
    // with delete. When demangling fails, the status is not 0 and the raw type name is used
    // instead.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return LastPart(status == 0 ? std::string(name.get()) : typeid(component).name(), ':');
}

Ref<SceneObject> FindActiveObject(const std::string& name) {
    const Ref<SceneObject> object = Scenes::Find(name);
    return object && object->IsActiveInHierarchy() ? object : nullptr;
}

// Walks the tree depth first. An inactive object hides its whole subtree, and objects that share a
// name are each listed.
void CollectActiveNames(const Ref<SceneObject>& object, std::vector<std::string>& names) {
    if (!object->IsActiveSelf())
        return;
    names.push_back(object->Name());
    for (const Ref<SceneObject>& child : object->Children())
        CollectActiveNames(child, names);
}

} // namespace

std::string DeveloperConsoleAlias::ToString() const {
    return Format("{0}: {1}, {2}: {3}", "aliasName", aliasName, "aliasValue", aliasValue);
}

void DeveloperConsole::Install() {
    // g_console is set by OnCreate, so a second call ends here and there is never a second console
    // from Install.
    if (!Application::IsDeveloperMode() || g_console)
        return;
    const Ref<UiRoot> root = UiRoot::Create("DeveloperConsoleRoot", kCameraDepth);
    root->Object()->KeepAcrossScenes();
    const Ref<SceneObject> layer = root->AddLayer("DeveloperConsoleLayer", 0)->Object();
    // Created inactive and switched on only after the tables are filled, because OnStart copies
    // the aliases into the completion dictionary once.
    const Ref<SceneObject> object = SceneObject::CreateInactive("DeveloperConsole", layer);
    const Ref<DeveloperConsole> console = object->AddComponent<DeveloperConsole>();
    console->Init("ConsoleCommands", ConsoleCommands::Methods());
    console->AddCommands("DeveloperActions", DeveloperActions::Methods());
    console->AddCommands("SdkSocialCommands", SdkSocialCommands::Methods());
    object->SetActive(true);

    // The frame rate, in the corner under everything the console draws.
    const UiNode corner(root->AddLayer("FrameRateLayer", -1)->Object());
    const UiNode label = corner.Label("FrameRate").FontSize(22).Tint(Color(1, 1, 1, 0.9f)).Outline().OneLine();
    label.Anchor(Side::BottomRight, -12, 8).AlignText(TextAlign::Right).Size(220, 30);
    label.Object()->AddComponent<Component_ShowTargetFPS>();
}

Ref<DeveloperConsole> DeveloperConsole::Instance() {
    return g_console;
}

// Goes by the slide and not by the showing flag, so the console still holds the keyboard while it
// is sliding shut.
bool DeveloperConsole::HasKeyboard() {
    return g_console && g_console->displayAmount > 0;
}

// Replaces whatever was registered before. Each method gets an alias from its bare name to its
// qualified one, such as "GiveGift" to "ConsoleCommands.GiveGift". The type name kept here is the
// one that completion of methods checks a component against.
void DeveloperConsole::Init(const std::string& typeName, const std::vector<ConsoleMethod>& methods) {
    registeredTypeName = typeName;
    registeredMethods = methods;
    aliasList.clear();
    for (const ConsoleMethod& method : methods)
        aliasList.push_back({method.name, typeName + "." + method.name});
}

// Adds to the tables without changing registeredTypeName. Call it before OnStart: methods added
// later can be run, but their aliases do not reach the dictionary that completions read.
void DeveloperConsole::AddCommands(const std::string& typeName, const std::vector<ConsoleMethod>& methods) {
    Lists::AddRange(registeredMethods, methods);
    for (const ConsoleMethod& method : methods)
        aliasList.push_back({method.name, typeName + "." + method.name});
}

// Writes to the dictionary as well as the list, so an alias is offered even when it is added after
// OnStart.
void DeveloperConsole::AddAlias(const std::string& name, const std::string& value) {
    aliasList.push_back({name, value});
    dictionaryOfAliases.Set(name, value);
}

void DeveloperConsole::OnCreate() {
    g_console = this;
    Build();
}

void DeveloperConsole::OnStart() {
    StartRoutine(RefreshObjectNames());
    for (const DeveloperConsoleAlias& alias : aliasList)
        dictionaryOfAliases.Set(alias.aliasName, alias.aliasValue);
    // A negative m_logSink means that no sink is registered, which keeps log lines from being
    // copied twice.
    if (copyLogOutput && m_logSink < 0) {
        m_logSink = Log::AddSink([console = Ref(this)](Log::Severity severity, const std::string& message) {
            if (console)
                console->CopyLogOutout(message, {}, ToText(static_cast<int>(severity)));
        });
    }
}

void DeveloperConsole::OnDisable() {
    // The exchange resets the handle to -1 in the same step, so a second disable removes nothing.
    if (m_logSink >= 0)
        Log::RemoveSink(std::exchange(m_logSink, -1));
}

void DeveloperConsole::PrintToConsole(const std::string& text) {
    consoleOutput.push_back(text);
    const float count = static_cast<float>(consoleOutput.size());
    const float screenHeight = static_cast<float>(Screen::Height());
    // Follows the output only when the view is already near its end. With 20-pixel lines, a
    // console half the height of a 1000-pixel screen and a 30-pixel field, the 100th line gives
    // 2000 - 500 - 30 = 1470: a scroll of 1470 or more jumps to 2000, and a smaller one stays
    // where the reader left it.
    if (scrollPosition.y >= lineHeight * count - ySizePercent * screenHeight - textFieldHeight)
        scrollPosition.y = lineHeight * count;
}

void DeveloperConsole::CopyLogOutout(const std::string& condition, const std::string&, const std::string&) {
    PrintToConsole("Log Output: " + condition);
}

void DeveloperConsole::RunMethod(const std::string& methodName, const std::vector<std::string>& arguments,
                                 bool printResult) {
    // Choose picks the entry by name and arguments and turns the arguments into the values for the
    // call. A negative index means that none fits, and then nothing runs or prints.
    const ConsoleLine::Choice choice = ConsoleLine::Choose(registeredMethods, methodName, arguments);
    if (choice.method < 0)
        return;
    // The result is empty for a call with nothing to report, so even a "print" line may add no
    // output.
    const std::optional<std::string> result = registeredMethods[choice.method].call(choice.values);
    if (printResult && result)
        PrintToConsole(*result);
}

void DeveloperConsole::SetInput(const std::string& text) {
    // Both copies of the line must change together. If only consoleText did, Update would find the
    // field different and take its old text for an edit.
    consoleText = TrimChars(text, disallowedChars);
    if (m_input)
        m_input->SetText(consoleText);
}

Routine DeveloperConsole::RefreshObjectNames() {
    // Walking every scene is too much for each keystroke, so completions read this list, which can
    // be up to findObjectsFrequency seconds old. Real time keeps it fresh while the game's clock
    // is stopped.
    while (!Application::IsQuitRequested()) {
        objectNames.clear();
        for (const Ref<SceneObject>& root : Scenes::Roots())
            CollectActiveNames(root, objectNames);
        co_await RealSeconds(findObjectsFrequency);
    }
}

void DeveloperConsole::Update() {
    transitionTime = std::max(transitionTime, 0.f);
    // The slide runs on unscaled time, so it moves even when the game is paused. With a transition
    // of 0.5 seconds and a frame of 0.1, the step is 0.2 and the console opens in five frames. A
    // transition of 0 gives a step of 1, which opens it in one frame and avoids the division.
    const float step = transitionTime > 0 ? Time::UnscaledDelta() / transitionTime : 1;
    if (showing && displayAmount < 1)
        displayAmount += step;
    else if (!showing && displayAmount > 0)
        displayAmount -= step;
    displayAmount = std::clamp(displayAmount, 0.f, 1.f);

    bool toggledThisFrame = false;
    // Opening from fully closed happens here, since HandleKeys runs only while the console shows.
    // toggledThisFrame then skips HandleKeys for this frame; it would see the same key release and
    // close the console again.
    if (!showing && displayAmount == 0 && (Input::KeyUp(toggleKeyCode) || ConsoleSwitches::ShowConsoleButtonPressed)) {
        ConsoleSwitches::ShowConsoleButtonPressed = false;
        showing = true;
        focusOnTextField = true;
        toggledThisFrame = true;
    }
    // Counts down by a fixed amount per frame and not by elapsed time: a wait of 0.1 lasts about
    // ten frames.
    if (timeUntilAutocompleteSelectionChangeAllowed > 0)
        timeUntilAutocompleteSelectionChangeAllowed -= 0.01f;

    // The input field's own edits.
    if (m_input && m_input->GetText() != consoleText) {
        const std::string edited = TrimChars(m_input->GetText(), disallowedChars);
        m_input->SetText(edited);
        // A disallowed character typed at either end is taken out of the field again but leaves
        // consoleText as it was, so it neither reopens closed completions nor loses the place in
        // the history.
        if (edited != consoleText) {
            consoleText = edited;
            closeAutocomplete = false;
            previousEntriesIndex = Lists::Count(previousTextEntries);
        }
    }
    // Must come after the field's edits and before previousConsoleText is brought up to date, or a
    // change would go unnoticed.
    if (consoleText != previousConsoleText && !closeAutocomplete)
        RebuildCompletions();
    previousConsoleText = consoleText;

    if (displayAmount > 0 || showing) {
        if (focusOnTextField && m_input) {
            m_input->SetFocus(true);
            focusOnTextField = false;
        }
        // While completions show, an arrow's press counts as well as its release. If both arrows
        // are active in one frame, Up is the one passed on.
        if (!toggledThisFrame) {
            const bool arrowUp = Input::KeyDown(Key::Up) || Input::KeyUp(Key::Up);
            const bool arrowDown = Input::KeyDown(Key::Down) || Input::KeyUp(Key::Down);
            HandleKeys(showingAutocomplete && (arrowUp || arrowDown), arrowUp ? Key::Up : Key::Down);
        }
    }
    Draw();
}

void DeveloperConsole::HandleKeys(bool arrowTaken, Key arrow) {
    // Taken once at the start, so the arrows below go by the state before this frame's
    // autocomplete key, which can open the lists.
    const bool listsOpen = showingAutocomplete && !closeAutocomplete;
    if (listsOpen && (Input::KeyUp(Key::Left) || Input::KeyUp(Key::Right))) {
        const int windows = Lists::Count(Windows());
        autocompleteWindowIndex =
            std::clamp(autocompleteWindowIndex + (Input::KeyUp(Key::Right) ? 1 : -1), 0, std::max(windows - 1, 0));
        ScrollToDisplaySelected();
    }
    // With the lists closed by Back, the first release of this key only opens them again; the next
    // one applies the selected entry.
    if (Input::KeyUp(autocompleteKeyCode)) {
        if (!closeAutocomplete)
            ApplyAutocompleteText();
        closeAutocomplete = false;
    }
    // With the lists open, arrows move the selection, and the wait keeps a quick tap, seen first
    // as a press and then as a release, from moving it twice. Otherwise they step through the
    // history, on release only.
    for (const Key key : {Key::Down, Key::Up}) {
        const int step = key == Key::Down ? 1 : -1;
        if (!(arrowTaken && arrow == key) && !Input::KeyUp(key))
            continue;
        if (!listsOpen) {
            if (Input::KeyUp(key))
                StepHistory(step);
        } else if (timeUntilAutocompleteSelectionChangeAllowed <= 0) {
            MoveSelection(step);
        }
    }
    if (Input::KeyUp(Key::Back))
        closeAutocomplete = true;
    if (ConsoleSwitches::ShowConsoleButtonPressed || Input::KeyUp(toggleKeyCode)) {
        ConsoleSwitches::ShowConsoleButtonPressed = false;
        Toggle();
    }
    if (Input::KeyUp(Key::Enter))
        RunLine();
}

// Only sets the direction; Update moves the slide. Called in the middle of a slide, it turns the
// console around from where it is.
void DeveloperConsole::Toggle() {
    if (showing) {
        showing = false;
        if (m_input)
            m_input->SetFocus(false);
    } else {
        showing = true;
        focusOnTextField = true;
    }
}

// The index runs from 0, the oldest line, to the count, which stands for the empty line after the
// newest. With "a" and "b" entered and the index at 2, Up gives "b", then "a", and stays there;
// Down gives "b" and then an empty line.
void DeveloperConsole::StepHistory(int step) {
    const int count = Lists::Count(previousTextEntries);
    if (step > 0) {
        if (previousEntriesIndex < count)
            ++previousEntriesIndex;
        SetInput(previousEntriesIndex < count ? previousTextEntries[previousEntriesIndex] : std::string());
    } else {
        if (previousEntriesIndex > 0)
            --previousEntriesIndex;
        if (count > 0)
            SetInput(previousTextEntries[std::min(previousEntriesIndex, count - 1)]);
    }
    // Marks the recalled line as already seen, so Update does not build completions for it, which
    // could then claim the next arrow.
    previousConsoleText = consoleText;
}

void DeveloperConsole::MoveSelection(int step) {
    // Only the lower bound is kept here; DrawWindows brings the index back to the last entry of
    // the selected list.
    autocompleteIndex = std::max(autocompleteIndex + step, 0);
    timeUntilAutocompleteSelectionChangeAllowed = timeBetweenAutocompleteSelectionChange;
    ScrollToDisplaySelected();
}

void DeveloperConsole::RunLine() {
    closeAutocomplete = true;
    // A copy, because SetInput empties consoleText before the line's use is over for good.
    const std::string line = consoleText;
    const ConsoleLine::Command command = ConsoleLine::Parse(line);
    // This test only asks whether the name is known, ignoring case; RunMethod then picks the entry
    // that fits the arguments. A line with an unknown name runs nothing but still enters the
    // history.
    const auto named = std::ranges::find_if(registeredMethods, [&](const ConsoleMethod& method) {
        return Text::ToLower(method.name) == Text::ToLower(command.name);
    });
    // A command that throws leaves its line in the input and out of the history. One that runs may change anything the
    // camp holds, and asks for a save of the set as a step of play does.
    if (named != registeredMethods.end()) {
        RunMethod(command.name, command.arguments, command.print);
        SaveSet::Request();
    }
    previousTextEntries.push_back(line);
    SetInput({});
    // The cleared line now equals the previous one, so Update sees no change and builds no
    // completions for an empty input.
    previousConsoleText.clear();
    // Points just past the newest entry, so it has to follow the push; the next Up then recalls
    // the line that was just run.
    previousEntriesIndex = Lists::Count(previousTextEntries);
    focusOnTextField = true;
}

void DeveloperConsole::RebuildCompletions() {
    foundComponentNames.clear();
    foundMethodNames.clear();
    foundFieldNames.clear();
    foundPropertyNames.clear();
    foundObjectNames.clear();
    showingAutocomplete = false;

    std::string body = consoleText;
    if (StartsWithIgnoringCase(body, kPrintPrefix))
        body.erase(0, kPrintPrefix.size());
    // The number of parts between dots decides what is offered: one part completes objects and
    // aliases, two complete the components of the named object, three complete methods. With
    // onlyAcceptAliases, only aliases are offered.
    const std::vector<std::string> segments = Text::Split(body, '.');
    const auto starts = [](const std::string& name, const std::string& prefix) {
        return StartsWithIgnoringCase(name, prefix);
    };

    if (segments.size() == 1) {
        if (!onlyAcceptAliases)
            for (const std::string& name : objectNames)
                if (starts(name, segments[0]))
                    foundObjectNames.push_back(name);
        // Aliases share the list with object names, so they appear under the same heading.
        for (const auto& [name, value] : dictionaryOfAliases)
            if (starts(name, segments[0]))
                foundObjectNames.push_back(name);
    } else if (segments.size() == 2 && !onlyAcceptAliases) {
        // Component names are matched by prefix without regard to case, and only on an active
        // object.
        if (const Ref<SceneObject> object = FindActiveObject(segments[0]))
            for (const Ref<Component>& component : object->GetComponents<Component>())
                if (const std::string name = ComponentTypeName(*component); starts(name, segments[1]))
                    foundComponentNames.push_back(name);
    } else if (segments.size() == 3 && !onlyAcceptAliases) {
        const Ref<SceneObject> object = FindActiveObject(segments[0]);
        bool hasComponent = false;
        if (object)
            for (const Ref<Component>& component : object->GetComponents<Component>())
                hasComponent = hasComponent || ComponentTypeName(*component) == segments[1];
        // Only the registered command table's operations are known by name; components expose no members.
        if (hasComponent && segments[1] == registeredTypeName)
            for (const ConsoleMethod& method : registeredMethods)
                if (starts(method.name, segments[2]) && !Lists::Contains(foundMethodNames, method.name))
                    foundMethodNames.push_back(method.name);
    }
    showingAutocomplete = !foundObjectNames.empty() || !foundComponentNames.empty() || !foundMethodNames.empty();
}

// Gives one flat list in order of precedence: members if there are any, else components, else
// objects and aliases. Windows follows the same order.
std::vector<std::string> DeveloperConsole::Completions() const {
    if (!foundMethodNames.empty() || !foundFieldNames.empty() || !foundPropertyNames.empty()) {
        std::vector<std::string> names = foundMethodNames;
        Lists::AddRange(names, foundFieldNames);
        Lists::AddRange(names, foundPropertyNames);
        return names;
    }
    return foundComponentNames.empty() ? foundObjectNames : foundComponentNames;
}

std::vector<DeveloperConsole::CompletionWindow> DeveloperConsole::Windows() const {
    std::vector<CompletionWindow> windows;
    if (foundMethodNames.empty() && foundFieldNames.empty() && foundPropertyNames.empty()) {
        if (!foundComponentNames.empty())
            windows.push_back({"Components", foundComponentNames});
        else if (!foundObjectNames.empty())
            windows.push_back({"GameObjects", foundObjectNames});
        return windows;
    }
    // Offsets are in screen pixels, and DrawWindows scales them. Members stand to the right of the
    // methods, and become the first window when there are no methods.
    float x = 0;
    if (!foundMethodNames.empty()) {
        windows.push_back({"Methods", foundMethodNames, x});
        x += autocompleteBoxMaxSize.x + 10;
    }
    std::vector<std::string> members = foundFieldNames;
    Lists::AddRange(members, foundPropertyNames);
    if (!members.empty())
        windows.push_back({"Fields & Properties", members, x + autocompleteWindowPadding});
    return windows;
}

void DeveloperConsole::ApplyAutocompleteText() {
    std::string prefix;
    std::string body = consoleText;
    // Set aside as it was typed and put back in front later. For "print Dev.Con" the prefix is
    // "print ", the part before the last dot is "Dev", and picking "ConsoleCommands" gives "print
    // Dev.ConsoleCommands".
    if (StartsWithIgnoringCase(body, kPrintPrefix)) {
        prefix = body.substr(0, kPrintPrefix.size());
        body.erase(0, kPrintPrefix.size());
    }
    const size_t lastDot = body.rfind('.');
    const std::string beforeLastDot = lastDot == std::string::npos ? std::string() : body.substr(0, lastDot);
    const auto pick = [&](const std::vector<std::string>& names) {
        // The test for an empty list must come first: the clamp's upper bound would be -1, below
        // its lower one, which std::clamp does not allow.
        return names.empty() ? std::string() : names[std::clamp(autocompleteIndex, 0, Lists::Count(names) - 1)];
    };

    std::string text = consoleText;
    if (!foundMethodNames.empty() || !foundFieldNames.empty() || !foundPropertyNames.empty()) {
        const std::vector<CompletionWindow> windows = Windows();
        // Window 0 holds the methods only when there are some; otherwise it is the members'
        // window.
        const bool methodsSelected = !foundMethodNames.empty() && autocompleteWindowIndex == 0;
        std::vector<std::string> members = foundFieldNames;
        Lists::AddRange(members, foundPropertyNames);
        text = prefix + beforeLastDot + "." + pick(methodsSelected ? foundMethodNames : members);
    } else if (!foundComponentNames.empty()) {
        text = prefix + beforeLastDot + "." + pick(foundComponentNames);
    } else if (!foundObjectNames.empty()) {
        text = prefix + (lastDot == std::string::npos ? std::string() : beforeLastDot + ".") + pick(foundObjectNames);
    }
    // An empty pick leaves a bare dot at the end, which is taken off here.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    SetInput(text);
    focusOnTextField = true;
}

void DeveloperConsole::ScrollToDisplaySelected() {
    // Scroll positions are kept for two windows, the most that Windows returns.
    const int window = std::clamp(autocompleteWindowIndex, 0, 1);
    const float boxHeight = autocompleteBoxMaxSize.y;
    // Positions are in pixels, with the title counted in. With a title and entries of 20 and a box
    // of 100, entry 4 spans 100 to 120; from a scroll of 0 only 80 pixels are in view, so the
    // scroll becomes 120 - 80 = 40.
    const float entryTop = autocompleteTitleHeight + autocompleteButtonHeight * static_cast<float>(autocompleteIndex);
    float& scroll = autocompleteScrollPos[window].y;
    if (entryTop < scroll)
        scroll = entryTop;
    else if (entryTop + autocompleteButtonHeight > scroll + boxHeight - autocompleteTitleHeight)
        scroll = entryTop + autocompleteButtonHeight - (boxHeight - autocompleteTitleHeight);
}

// Turns screen pixels, in which the console's sizes are kept, into interface units. On a screen
// twice kHeight pixels high the factor is 0.5. The lower bound of 1 prevents a division by zero.
float DeveloperConsole::PixelsToUnits() const {
    return UiRoot::kHeight / std::max(1.f, static_cast<float>(Screen::Height()));
}

void DeveloperConsole::Build() {
    const UiNode root(Object(), this);
    root.Fill();
    const UiNode frame = root.Box("ConsoleFrame").Anchor(Side::Top);
    m_frame = frame;
    frame.Image("ConsoleBackground", Picture::Solid()).Fill().Tint(kBackground).BlockPointer();
    // A line longer than the console is wide is cut at its edge.
    m_outputLines = SceneObject::Create("ConsoleOutput", frame.Object());
    m_outputLines->AddComponent<WidgetPanel>()->clips = true;
    UiNode(m_outputLines, this).Anchor(Side::TopLeft);
    const UiNode field = frame.Box("ConsoleTextField").Anchor(Side::BottomLeft);
    field.Image("Field", Picture::Solid()).Fill().Tint(Color(1, 1, 1, 0.12f));
    const UiNode input = field.TextInput("Input").Fill();
    m_input = input;
    m_windows = frame.Box("AutocompleteWindows").Anchor(Side::BottomLeft).Object();
}

void DeveloperConsole::Draw() {
    // There is nothing to lay out until Build has made the widgets.
    if (!m_frame)
        return;
    const float units = PixelsToUnits();
    const Vec2 screen = UiRoot::ScreenSize();
    const float height = ySizePercent * screen.y;
    const float width = xSizePercent * screen.x;
    const float fieldHeight = textFieldHeight * units;
    const float line = lineHeight * units;
    m_frame->Object()->SetActive(displayAmount > 0);
    if (displayAmount <= 0)
        return;
    m_frame->SetSize({width, height});
    // Slides the frame down from above the screen: with a height of 400 and a quarter of the way
    // open, it sits 300 units above its final place.
    m_frame->anchor = Widget::Anchor{Side::Top, {0, (1 - displayAmount) * height}};

    const Ref<Widget> field = m_frame->Object()->Find("ConsoleTextField")->GetComponent<Widget>();
    field->SetSize({width - 10 * units, fieldHeight});
    field->anchor = Widget::Anchor{Side::BottomLeft, {5 * units, 0}};
    m_input->label->style.size = fieldHeight * kTextFill;
    m_input->label->style.align = TextAlign::Left;
    m_input->label->style.wrap = false;

    // The output: as many of the newest lines as the area holds, from the scroll position.
    const Ref<Widget> output = m_outputLines->GetComponent<Widget>();
    const float outputHeight = height - fieldHeight;
    output->SetSize({width - autocompleteScrollBarBuffer * units, outputHeight});
    // Labels are made anew only when the number of output lines has changed, which spares
    // rebuilding them in every frame.
    if (m_drawnOutputSize != consoleOutput.size()) {
        m_drawnOutputSize = consoleOutput.size();
        m_outputLines->DestroyChildren();
        const int fits = std::max(1, static_cast<int>(outputHeight / line));
        const int count = Lists::Count(consoleOutput);
        const int last = std::clamp(static_cast<int>(scrollPosition.y / lineHeight), 0, count);
        const int first = std::max(0, last - fits);
        for (int i = first; i < last; ++i) {
            const UiNode label = UiNode(m_outputLines, this)
                                     .Label(Format("Line{0}", i - first), consoleOutput[i])
                                     .FontSize(line * kTextFill)
                                     .AlignText(TextAlign::Left)
                                     .OneLine()
                                     .Tint(kText)
                                     .Anchor(Side::TopLeft, 8 * units, -line * static_cast<float>(i - first));
            // Printed text can hold anything, so markup is off and it shows as written instead of
            // being read as formatting.
            label.Get<Label>()->style.markup = false;
        }
    }
    DrawWindows();
}

void DeveloperConsole::DrawWindows() {
    const float units = PixelsToUnits();
    const std::vector<CompletionWindow> windows = closeAutocomplete ? std::vector<CompletionWindow>() : Windows();
    if (!windows.empty()) {
        // The lists may have become shorter since the selection was made, so both indices are
        // brought back into range before they are used. The window comes first, because the
        // entry's limit depends on it.
        autocompleteWindowIndex = std::clamp(autocompleteWindowIndex, 0, Lists::Count(windows) - 1);
        autocompleteIndex =
            std::clamp(autocompleteIndex, 0, std::max(0, Lists::Count(windows[autocompleteWindowIndex].names) - 1));
    }
    // Sums up the selection and the lists as text. While it stays the same, the boxes and their
    // click handlers are left alone. Closing the lists changes it too, so the old boxes are
    // removed and none are made.
    std::string signature = Format("{0}/{1}/", autocompleteWindowIndex, autocompleteIndex);
    for (const CompletionWindow& window : windows)
        signature += window.title + ":" + JoinText(",", window.names) + ";";
    if (signature == m_drawnWindows)
        return;
    m_drawnWindows = signature;
    m_windows->DestroyChildren();

    // An estimate of where the text ends, without measuring it: 10 characters in a 30-pixel field
    // put the lists 10 * 30 * 0.45 = 135 pixels along, before scaling.
    const float cursorX = static_cast<float>(Text::Length(consoleText)) * textFieldHeight * 0.45f * units;
    const float boxWidth = autocompleteBoxMaxSize.x * units;
    const float boxHeight = autocompleteBoxMaxSize.y * units;
    const float entry = autocompleteButtonHeight * units;
    for (int w = 0; w < Lists::Count(windows); ++w) {
        const CompletionWindow& window = windows[w];
        const UiNode box = UiNode(m_windows, this)
                               .Box(Format("AutocompleteWindow{0}", w), boxWidth, boxHeight)
                               .Anchor(Side::TopLeft, cursorX + boxWidth / 2 + window.x * units + 16 * units, 0)
                               .Pivot(Side::TopLeft);
        box.Image("Background", Picture::Solid()).Fill().Tint(kWindowBackground).BlockPointer();
        box.Label("Title", window.title)
            .FontSize(autocompleteTitleHeight * units * kTextFill)
            .Tint(kText)
            .OneLine()
            .Anchor(Side::Top);
        // Scrolling goes by whole entries, as the cast drops the fraction: a scroll of 50 with
        // 20-pixel entries starts at entry 2.
        const int firstShown = static_cast<int>(autocompleteScrollPos[std::min(w, 1)].y / autocompleteButtonHeight);
        const int fits =
            static_cast<int>((autocompleteBoxMaxSize.y - autocompleteTitleHeight) / autocompleteButtonHeight);
        // Only entries that fit under the title get a label, so a long list costs no more than a
        // full box.
        for (int i = std::max(0, firstShown); i < std::min(Lists::Count(window.names), firstShown + fits); ++i) {
            const bool selected = w == autocompleteWindowIndex && i == autocompleteIndex;
            // Runs on a later click, so it keeps its own copies of the two indices. Selecting
            // first and then applying takes the same path as the autocomplete key, and the next
            // Update rebuilds the completions for the new text.
            const auto choose = [console = Ref(this), w, i] {
                console->autocompleteWindowIndex = w;
                console->autocompleteIndex = i;
                console->ApplyAutocompleteText();
            };
            box.Label(Format("Entry{0}", i), window.names[i])
                .FontSize(entry * kTextFill)
                .OneLine()
                .AlignText(TextAlign::Left)
                .Tint(selected ? autocompleteSelectedColor : kText)
                .Anchor(Side::TopLeft, 8 * units,
                        -(autocompleteTitleHeight * units + entry * static_cast<float>(i - firstShown)))
                .OnClick(choose, false);
        }
    }
}
