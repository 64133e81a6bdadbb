#include "game/ui/text/ScriptLocalization.h"

#include "engine/app/Engine.h"
#include "game/ui/text/TermTables.h"

AT_START_UP((Terms::SetResolver(&ScriptLocalization::Get), true));

namespace {

// Between the terms of a joined key: a character that no term or text holds.
constexpr char kBetweenTerms = '\x1f';

std::optional<std::string> TranslateNow(const std::string& term) {
    TermTables& tables = TermTables::Instance();
    if (term.find(kBetweenTerms) != std::string::npos) {
        std::vector<std::string> texts;
        for (const std::string& part : Text::Split(term, kBetweenTerms))
            texts.push_back(tables.Translate(part, tables.CurrentCode()).value_or(part));
        return Text::Join(" ", texts);
    }
    return term.empty() ? "" : tables.Translate(term, tables.CurrentCode());
}

} // namespace

std::string ScriptLocalization::Get(const std::string& term) {
    if (const auto text = TranslateNow(term))
        return *text;
    // Once in each world, so that each start of the game in a process tells its own listeners.
    static std::set<std::string> reported;
    static int reportedInWorld = 0;
    if (std::exchange(reportedInWorld, Engine::WorldsEnded()) != Engine::WorldsEnded())
        reported.clear();
    if (reported.insert(term).second)
        Log::Error("Missing term: " + term);
    return term;
}

std::string ScriptLocalization::GetOrKey(const std::string& term) {
    return TranslateNow(term).value_or(term);
}

bool ScriptLocalization::Has(const std::string& term) {
    return !term.empty() && TranslateNow(term);
}

std::string ScriptLocalization::Joined(const std::vector<std::string>& terms) {
    return Text::Join(std::string(1, kBetweenTerms), terms);
}
