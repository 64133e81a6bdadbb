#include "game/ui/text/ScriptLocalization.h"

#include "engine/app/Engine.h"
#include "game/ui/text/TermTables.h"

AT_START_UP((Terms::SetResolver(&ScriptLocalization::Get), true));

namespace {

std::optional<std::string> TranslateNow(const std::string& term) {
    TermTables& tables = TermTables::Instance();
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
