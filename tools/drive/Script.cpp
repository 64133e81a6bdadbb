#include "Script.h"

#include "GameState.h"
#include "base/Format.h"
#include "game/core/data/IntVector2.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "session/SetUp.h"

#include <cstdio>

namespace {

// How far, in pixels, a hand lifts a bag slot out of the bag before carrying it to a cell.
constexpr float kBagLift = 60;

int IntAt(const std::vector<std::string>& words, int index) {
    return Parse::IntOrThrow(words[index]);
}

float FloatAt(const std::vector<std::string>& words, int index) {
    return Parse::FloatOrThrow(words[index]);
}

IntVector2 GridAt(const std::vector<std::string>& words, int index) {
    return {IntAt(words, index), IntAt(words, index + 1)};
}

// Scripts count pixels from the top left, as a picture viewer does.
Vec2 PixelAt(const std::vector<std::string>& words, int index) {
    return {FloatAt(words, index), Screen::Height() - FloatAt(words, index + 1)};
}

void SaveShot(const std::string& file) {
    if (!WriteScreenshotPng(std::filesystem::absolute(file)))
        throw Error("cannot write " + file);
}

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

constexpr int kFramesToHearAPoll = 16;

// A raw client's request: one native call as this device's game would send it (`sdk call METHOD ARGS`, the arguments a
// JSON array), or one cloud function with its raw text (`sdk function NAME TEXT`). Prints what came back as JSON lines:
// the call's answer (or the error that it threw), each callback that the call posted, which are the raw client's and
// never reach the game, then each callback that the device hears over the stand-in's next poll, such as the messages
// of a channel that the call listened to.
bool RawCall(Session& session, const std::vector<std::string>& words) {
    std::string method;
    std::vector<Json> arguments;
    if (words.size() == 3 && words[0] == "call") {
        const std::optional<Json> read = Json::TryParse(words[2]);
        if (!read || !read->IsArray())
            throw Error("sdk call takes a method and its arguments as a JSON array");
        method = words[1];
        arguments = read->Items();
    } else if (words.size() == 3 && words[0] == "function") {
        method = "cloudfunction";
        arguments = {words[1], words[2]};
    } else {
        return false;
    }
    const auto line = [](const std::string& callback, const std::string& text) {
        PrintLine(Json::Object({{"callback", callback}, {"text", text}}).Dump());
    };
    // What the game had been sent before goes to it as it would have.
    const auto earlier = NativeBridge::TakePosted();
    Json answer;
    try {
        answer = Json::Object({{"answer", session.Sdk().Call(method, arguments)}});
    } catch (const Error& error) {
        answer = Json::Object({{"error", error.what()}});
    }
    const auto posted = NativeBridge::TakePosted();
    for (const auto& [callback, text] : earlier)
        NativeBridge::Post(callback, text);
    PrintLine(answer.Dump());
    for (const auto& [callback, text] : posted)
        line(callback, text);
    struct Heard : Tracked {
    } heard;
    NativeBridge::Received().Add(&heard, line);
    session.StepFrames(kFramesToHearAPoll);
    return true;
}

} // namespace

std::span<const Script::Command> Script::Commands() {
    using W = const Words&;
    static constexpr Command kCommands[] = {
        {"tap", 2, [](Script& s, W w) { s.m_player.Tap(GridAt(w, 0)); }},
        {"doubletap", 2, [](Script& s, W w) { s.m_player.Tap(GridAt(w, 0), 2); }},
        {"hold", 3, [](Script& s, W w) { s.m_player.Hold(GridAt(w, 0), FloatAt(w, 2)); }},
        {"drag", 4, [](Script& s, W w) { s.m_player.Drag(GridAt(w, 0), GridAt(w, 2)); }},
        {"carry", 4, [](Script& s, W w) { s.m_player.Carry(GridAt(w, 0), GridAt(w, 2)); }},
        {"let-go", 0, [](Script& s, W) { s.m_player.LetGo(); }},
        {"merge-all", -1,
         [](Script& s, W w) {
             if (w.size() != 2 && w.size() != 3)
                 throw Error("it takes a name, a count and at most how many drags");
             s.m_tactics.MergeAll(w[0], IntAt(w, 1), w.size() == 3 ? std::optional(IntAt(w, 2)) : std::nullopt);
         }},
        {"tap-each", 2, [](Script& s, W w) { s.m_tactics.TapEach(w[0], 1, FloatAt(w, 1)); }},
        {"doubletap-each", 2, [](Script& s, W w) { s.m_tactics.TapEach(w[0], 2, FloatAt(w, 1)); }},
        {"bring", 3, [](Script& s, W w) { s.m_tactics.Bring(w[0], GridAt(w, 1)); }},
        {"mg-tap", 2, [](Script& s, W w) { s.m_player.Click(MiniGameCellPixel(IntAt(w, 0), IntAt(w, 1))); }},
        {"mg-drag", 4,
         [](Script& s, W w) {
             s.m_player.Swipe(MiniGameCellPixel(IntAt(w, 0), IntAt(w, 1)), MiniGameCellPixel(IntAt(w, 2), IntAt(w, 3)));
         }},
        {"mg-to-bag", 2,
         [](Script& s, W w) { s.m_player.Swipe(MiniGameCellPixel(IntAt(w, 0), IntAt(w, 1)), MiniGameBagBarPixel()); }},
        {"mg-tap-bag", 1, [](Script& s, W w) { s.m_player.Click(MiniGameBagPixel(IntAt(w, 0))); }},
        {"mg-drag-bag", 3,
         [](Script& s, W w) {
             // The bag scrolls sideways: a slot leaves it only by a drag that starts upwards or downwards.
             const Vec2 slot = MiniGameBagPixel(IntAt(w, 0));
             const Vec2 cell = MiniGameCellPixel(IntAt(w, 1), IntAt(w, 2));
             const float lift = cell.y < slot.y ? -kBagLift : kBagLift;
             s.m_player.Swipe(slot, {slot.x, slot.y + lift}, cell);
         }},
        {"press", 1, [](Script& s, W w) { s.m_player.Press(w[0]); }},
        {"touch", 2, [](Script& s, W w) { s.m_player.Click(PixelAt(w, 0)); }},
        {"tap-object", 1, [](Script& s, W w) { s.m_player.TapObject(w[0]); }},
        {"bring-onto", 2, [](Script& s, W w) { s.m_player.BringOnto(w[0], w[1]); }},
        {"swipe", 4, [](Script& s, W w) { s.m_player.Swipe(PixelAt(w, 0), PixelAt(w, 2)); }},
        {"pan", 4, [](Script& s, W w) { s.m_player.Pan(PixelAt(w, 0), PixelAt(w, 2)); }},
        {"wheel", 1, [](Script& s, W w) { s.m_player.Roll(Screen::Size() / 2, FloatAt(w, 0)); }},
        {"type", 1, [](Script& s, W w) { s.m_player.Type(w[0]); }},
        {"back", 0, [](Script& s, W) { s.m_player.Back(); }},
        {"key", 1, [](Script& s, W w) { s.m_player.PressKey(w[0]); }},
        {"wait", 1, [](Script& s, W w) { s.m_session.Wait(FloatAt(w, 0)); }},
        {"settle", 0, [](Script& s, W) { s.m_session.Settle(); }},
        {"away", 1, [](Script& s, W w) { s.m_session.Away(Parse::DoubleOrThrow(w[0])); }},
        {"monkey", 1, [](Script& s, W w) { s.m_monkey.Play(FloatAt(w, 0)); }},

        {"skip-tutorial", 0, [](Script& s, W) { SetUp::SkipTutorial(s.m_session); }},
        {"enter", 1, [](Script& s, W w) { SetUp::Enter(s.m_session, w[0]); }},
        {"unfog", 0, [](Script& s, W) { SetUp::Unfog(s.m_session); }},
        {"heal", 0, [](Script& s, W) { SetUp::Heal(s.m_session); }},
        {"clear", 0, [](Script& s, W) { SetUp::Clear(s.m_session); }},
        {"put", 3, [](Script& s, W w) { SetUp::Put(s.m_session, w[0], GridAt(w, 1)); }},
        {"mg-put", 3,
         [](Script& s, W w) {
             MiniGamePut(w[0], IntAt(w, 1), IntAt(w, 2));
             s.m_session.StepFrames(2);
         }},
        {"fill", 2, [](Script& s, W w) { SetUp::Fill(s.m_session, w[0], IntAt(w, 1)); }},
        {"give", 2, [](Script&, W w) { SetUp::Give(w[0], IntAt(w, 1)); }},
        {"open", 1, [](Script& s, W w) { SetUp::Open(s.m_session, w[0]); }},
        {"save", 0, [](Script& s, W) { s.m_session.Away(0); }},
        {"sdk", -1,
         [](Script& s, W w) {
             if (!RawCall(s.m_session, w))
                 s.m_session.Sdk().Steer(w);
         }},

        {"state", 0, [](Script& s, W) { PrintLine(DescribeGame(s.m_session).Dump()); }},
        {"show", 1, [](Script& s, W w) { PrintLine(ValueAt(DescribeGame(s.m_session), w[0]).Dump()); }},
        {"where", -1,
         [](Script& s, W w) {
             if (w.size() != 1 && w.size() != 2)
                 throw Error("it takes a name, or a cell");
             const Vec2 pixel = w.size() == 1 ? s.m_player.Find(w[0]) : s.m_player.Find(GridAt(w, 0));
             PrintLine(Format("{0} {1}", Math::RoundToInt(pixel.x), Math::RoundToInt(Screen::Height() - pixel.y)));
         }},
        {"trace", -1,
         [](Script&, W w) {
             if (w.size() > 2)
                 throw Error("it takes a file and a folder for pictures, a file, or nothing");
             Player::TraceTo(w.empty() ? "" : w[0], w.size() == 2 ? w[1] : "");
         }},
        {"held", 0, [](Script& s, W) { PrintLine(DescribeHoldings(s.m_session)); }},
        {"record-held", 1, [](Script& s, W w) { s.m_held.Start(w[0], s.m_monkey.Pressed()); }},
        {"granted", 1, [](Script&, W w) { PrintLine(SaveSet::WasGranted(w[0]) ? "true" : "false"); }},
        {"shot", 1, [](Script&, W w) { SaveShot(w[0]); }},
        {"expect", 2, [](Script& s, W w) { s.Expect(w[0], w[1]); }},
        {"expect-error", 1,
         [](Script& s, W w) {
             if (!s.m_session.Forgive(w[0]))
                 throw Error("no such error was logged");
         }},
    };
    return kCommands;
}

void Script::Run(const std::string& line) {
    const Words words = SplitWords(line);
    if (words.empty())
        return;
    const auto command = std::ranges::find(Commands(), words.front(), &Command::name);
    if (command == Commands().end())
        throw Error("there is no such command");
    const Words arguments(words.begin() + 1, words.end());
    if (command->argumentCount >= 0 && std::ssize(arguments) != command->argumentCount)
        throw Error(Format("it takes {0} arguments", command->argumentCount));
    command->run(*this, arguments);
    // A command's game time passes in far less real time than the store's writer takes, which in play has seconds;
    // what the command saved is on disk before the next line is read, as it would be by then in play.
    ZoSaveLoad::WaitForDisk();
}

// Double quotes take a backslash before the next character as that character; single quotes take all up to the next
// single quote as it stands, so that JSON needs no backslashes.
Script::Words Script::SplitWords(const std::string& line) {
    Words words;
    for (size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) != line.npos && line[at] != '#';) {
        const char quote = line[at] == '"' || line[at] == '\'' ? line[at] : '\0';
        std::string& word = words.emplace_back();
        for (at += quote ? 1 : 0; at < line.size() && (quote ? line[at] != quote : !Text::IsWhiteSpace(line[at])); ++at)
            word += quote == '"' && line[at] == '\\' && at + 1 < line.size() ? line[++at] : line[at];
        if (quote && at++ == line.size())
            throw Error("a quote is never closed");
    }
    return words;
}

void Script::Expect(const std::string& pointer, const std::string& value) const {
    const Json state = DescribeGame(m_session);
    Json actual = ValueAt(state, pointer);
    // What is not on the board is there 0 times.
    if (actual.IsNull() && pointer.starts_with("/counts/") && value != "null")
        actual = 0;
    const std::optional<Json> expected = Json::TryParse(value);
    if (actual.IsString() ? actual.AsString() != value : !expected || expected->Dump() != actual.Dump())
        throw Error("it is " + Text::Truncate(actual.Dump(), 400));
}
