#pragma once

#include "game/core/debug/ConsoleSwitches.h"
#include "game/devtools/ConsoleMethod.h"

class Label;
class TextInput;
class Widget;

// A name a command can be completed to, and what it stands for.
struct DeveloperConsoleAlias {
    std::string aliasName;
    std::string aliasValue;

    std::string ToString() const;
};

// A command line for developers: it slides down from the top of the screen, takes one line, offers completions while
// it is typed, keeps a history and the output, and runs one of the registered commands. It exists only in developer
// mode (`--developer`), where the back-quote key and the level HUD's console button show and hide it.
class DeveloperConsole : public Component {
public:
    // Makes the console's object and registers the cheat commands, once, in developer mode only.
    static void Install();
    static Ref<DeveloperConsole> Instance();
    // True while the console holds the keyboard, so that the game's own keys leave it alone.
    static bool HasKeyboard();

    // --- Settings ---
    float ySizePercent = 0.5f;
    float xSizePercent = 0.9f;
    float textFieldHeight = 24;
    float lineHeight = 22;
    float transitionTime = 1;
    std::string disallowedChars = "`";
    Vec2 autocompleteBoxMaxSize{200, 250};
    Color autocompleteSelectedColor{0, 1, 0, 1};
    Key toggleKeyCode = Key::Backquote;
    Key autocompleteKeyCode = Key::Tab;
    bool copyLogOutput = true;
    bool showCursorWhenActive = true;
    bool onlyAcceptAliases = false;
    std::vector<DeveloperConsoleAlias> aliasList;

    static constexpr float findObjectsFrequency = 5;
    static constexpr float autocompleteButtonHeight = 20;
    static constexpr float autocompleteTitleHeight = 26;
    static constexpr float autocompleteBoxBottomPadding = 4;
    static constexpr float autocompleteScrollBarBuffer = 16;
    static constexpr float autocompleteWindowPadding = 10;
    static constexpr float timeBetweenAutocompleteSelectionChange = 0.1f;

    // Registers the operations of a command table, replacing what was there, with one alias per operation named
    // `typeName` + "." + the operation.
    void Init(const std::string& typeName, const std::vector<ConsoleMethod>& methods);
    // Adds the operations of another command table, with their aliases, after those that are there.
    void AddCommands(const std::string& typeName, const std::vector<ConsoleMethod>& methods);
    // An alias that a scene brings with it, usable at once.
    void AddAlias(const std::string& name, const std::string& value);
    void PrintToConsole(const std::string& text);
    void CopyLogOutout(const std::string& condition, const std::string& stackTrace, const std::string& type);
    void RunMethod(const std::string& methodName, const std::vector<std::string>& arguments, bool printResult);
    void ApplyAutocompleteText();
    void ScrollToDisplaySelected();

    // For scripts and tests.
    bool IsShowing() const { return showing; }
    float DisplayAmount() const { return displayAmount; }
    const std::string& Input() const { return consoleText; }
    void SetInput(const std::string& text);
    const std::vector<std::string>& History() const { return previousTextEntries; }
    const std::vector<std::string>& Output() const { return consoleOutput; }
    // The names offered now: objects and aliases, components, or operations, fields and properties.
    std::vector<std::string> Completions() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void Update() override;

private:
    struct CompletionWindow {
        std::string title;
        std::vector<std::string> names;
        float x = 0;
    };

    void Build();
    Routine RefreshObjectNames();
    void RebuildCompletions();
    void HandleKeys(bool arrowTaken, Key arrow);
    void Toggle();
    void RunLine();
    void StepHistory(int step);
    void MoveSelection(int step);
    std::vector<CompletionWindow> Windows() const;
    void Draw();
    void DrawWindows();
    float PixelsToUnits() const;

    bool showing = false;
    float displayAmount = 0;
    std::string consoleText;
    std::string previousConsoleText;
    std::vector<std::string> previousTextEntries;
    int previousEntriesIndex = 0;
    std::vector<std::string> consoleOutput;
    Vec2 scrollPosition;
    std::vector<std::string> objectNames;
    std::vector<std::string> foundComponentNames;
    std::vector<std::string> foundMethodNames;
    std::vector<std::string> foundFieldNames;
    std::vector<std::string> foundPropertyNames;
    std::vector<std::string> foundObjectNames;
    int autocompleteIndex = 0;
    int autocompleteWindowIndex = 0;
    std::array<Vec2, 2> autocompleteScrollPos{};
    bool closeAutocomplete = false;
    bool showingAutocomplete = false;
    float timeUntilAutocompleteSelectionChangeAllowed = 0;
    bool focusOnTextField = false;
    OrderedMap<std::string, std::string> dictionaryOfAliases;
    std::string registeredTypeName;
    std::vector<ConsoleMethod> registeredMethods;
    int m_logSink = -1;
    // The output lines, and the completion windows, as last drawn.
    size_t m_drawnOutputSize = SIZE_MAX;
    std::string m_drawnWindows;

    Ref<Widget> m_frame;
    Ref<TextInput> m_input;
    Ref<SceneObject> m_outputLines;
    Ref<SceneObject> m_windows;
};
