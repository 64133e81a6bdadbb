#pragma once

#include <optional>
#include <string>
#include <utility>

// A shared library opened when first needed, rather than linked, so that a run that never needs it never holds it,
// and the functions looked up in it. It stays open for the rest of the run.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* file);

    // Sets the function to the library's one of that name, or to null.
    template <class Function>
    void Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Symbol(name));
    }

    // Why the library or a function looked up so far is missing, as in "cannot be loaded: ..." or "lacks NAME";
    // empty while all is there.
    const std::string& Failure() const { return m_failure; }

private:
    void* Symbol(const char* name);

    void* m_handle = nullptr;
    std::string m_failure;
};

// One function of a table that `LoadFunctions` fills: the member that holds it and the name it has in the library.
template <class Table, class Function>
std::pair<Function * Table::*, const char*> LibraryFunction(Function* Table::* member, const char* name) {
    return {member, name};
}

// Opens the library and fills a table with its functions, or gives none and sets `failure` to what is missing.
template <class Table, class... Functions>
std::optional<Table> LoadFunctions(const char* file, std::string& failure,
                                   std::pair<Functions * Table::*, const char*>... functions) {
    SharedLibrary library(file);
    Table table{};
    (library.Find(table.*functions.first, functions.second), ...);
    failure = library.Failure();
    if (!failure.empty())
        return std::nullopt;
    return table;
}
