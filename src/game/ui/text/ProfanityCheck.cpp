/*
 * Checks typed text against two word lists, which are read from the assets on first use and then
 * kept. Names are reduced to plain letters and searched for blocked words, unless the whole
 * reduced name is on the allowed list. Club texts are only lower-cased and compared word by word.
 */
#include "game/ui/text/ProfanityCheck.h"

#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

using WordSet = std::set<std::string, std::less<>>;

WordSet ReadWords(const std::string& path) {
    // Blanks part entries just as line ends do, so an entry of either list cannot contain one.
    const auto words = Text::SplitAny(Assets::Read(path), " \r\n", Text::RemoveEmpty);
    return {words.begin(), words.end()};
}

const WordSet& BlockedWords() {
    static const WordSet words = ReadWords("text/blocked_words.txt");
    return words;
}

const WordSet& AllowedNames() {
    static const WordSet names = ReadWords("text/allowed_names.txt");
    return names;
}

} // namespace

std::string ProfanityCheck::GetReducedInput(const std::string& input) {
    constexpr std::string_view kDisguises = "!@0123456789";
    constexpr std::string_view kLetters = "iaoizeasgtbg";
    std::string reduced;
    for (const char character : Text::ToLower(input)) {
        // The two strings pair up by position, and characters outside both tests are dropped:
        // "B0b_42" becomes "bobaz".
        if (const size_t disguise = kDisguises.find(character); disguise != std::string_view::npos)
            reduced += kLetters[disguise];
        else if ((character >= 'a' && character <= 'z') || character == ' ' || character == '-')
            reduced += character;
    }
    return reduced;
}

bool ProfanityCheck::IsProfane(const std::string& input) {
    const std::string reduced = GetReducedInput(input);
    // The allowed list is compared with the whole reduced name, so an allowed name passes even
    // with a blocked word inside it, but a longer name containing it is still searched.
    if (reduced.size() < 3 || AllowedNames().contains(reduced))
        return false;
    return Lists::Any(BlockedWords(), [&](const std::string& word) { return Text::Contains(reduced, word); });
}

bool ProfanityCheck::IsLimitChat(const std::string& input) {
    return Lists::Any(Text::Split(Text::ToLower(input), ' '),
                      [](const std::string& word) { return BlockedWords().contains(word); });
}

void ProfanityCheck::ShowNameNotAllowedModal(const std::string& input, Action<> callback) {
    using Script = ScriptLocalization::Script;
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Script::Dialog_ProfaneName_Header(), input + "\n\n" + Script::Dialog_ProfaneName_Body(), Script::Button_Okay(),
        true, std::move(callback)));
}
