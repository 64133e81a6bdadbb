/*
 * Checks that error reports can name functions: first by looking up addresses directly, then
 * through the error that an empty handle throws. ReportProbe supplies functions whose names the
 * tests know.
 */
#include <gmock/gmock.h>

#include <cstdlib>

using testing::HasSubstr;

namespace {

struct Note {
    int count = 0;
};

} // namespace

// Out of line and named, so that a report has frames of its own to name.
struct ReportProbe {
    [[gnu::noinline]] static int Named(int value);
    [[gnu::noinline]] static int CountOf(const Shared<Note>& note);
};

int ReportProbe::Named(int value) {
    return value * 3 + 1;
}

int ReportProbe::CountOf(const Shared<Note>& note) {
    // With an empty handle this throws, so Named is never reached.
    const int count = note->count;
    return count + ReportProbe::Named(count);
}

TEST(ErrorReport, NamesTheFunctionsOfTheProgramAndOfItsLibraries) {
    const auto named = reinterpret_cast<char*>(&ReportProbe::Named);
    // An address inside a function must give its name as well as the first one does, and null
    // gives an empty name.
    const struct {
        void* address;
        std::string name;
    } cases[] = {
        {named, "ReportProbe::Named(int)"},
        {named + 1, "ReportProbe::Named(int)"},
        {reinterpret_cast<void*>(&std::abort), "abort"},
        {nullptr, ""},
    };
    for (const auto& [address, name] : cases)
        EXPECT_EQ(FunctionNameAt(address), name) << address;
}

TEST(ErrorReport, AnEmptyHandleNamesItsNearestCaller) {
    try {
        // The message must name the function that used the handle, not the handle's own code.
        ReportProbe::CountOf(Shared<Note>());
        FAIL() << "no error";
    } catch (const NullError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Use of an empty or destroyed handle in ReportProbe::CountOf"));
    }
}
