/*
 * Runs a game session from a script, one command a line, read from a file or from standard input.
 * The options are read first, because the session is built from the seed, time and device that
 * they fill in. The script then runs until its end or its first failing line, and the session is
 * quit either way. The exit code tells whether both the script and the game's error log came out
 * without failures.
 */
#include "Script.h"
#include "base/Format.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

// False at the first line that fails.
bool RunScript(Session& session, uint64_t seed, std::istream& lines, const std::string& name) {
    // Kept outside the try so that the handler can name where the run stood. It reads as start-up
    // until the first line is read, which covers settling the session and making the script.
    std::string place = name + ": start-up";
    try {
        session.Settle();
        Script script(session, seed);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            // Blank lines are counted too, so the number matches the file. Only the message gets
            // the trimmed text; the script gets the line as it was read.
            place = Format("{0}:{1}: {2}", name, ++number, Text::Trim(line));
            script.Run(line);
        }
        return true;
    } catch (const std::exception& failure) {
        std::cerr << place << ": " << failure.what() << '\n';
        return false;
    }
}

int Drive(int argc, char** argv) {
    uint64_t seed = 1;
    std::optional<DateTime> now;
    Session::Device device;
    LaunchOptions options;
    const std::vector<LaunchOptions::Option> ownOptions{
        {"--seed", "N", "the seed of all chance (1)",
         [&](const std::string& text) { seed = Parse::Int64OrThrow(text); }},
        {"--now", "ISO-8601", "the time at the start (that at which the data folder's last run ended)",
         [&](const std::string& text) { now = DateTimeOffset::Parse(text).UtcDateTime(); }},
        {"--locale", "LL_CC",
         "the device's language and country, such as ko_KR, which a new player's game starts in "
         "(en_US)",
         [&](const std::string& text) { Application::SetSystemLocale(text); }},
        {"--remote", "KEY=VALUE",
         "a remote value served from the start of the run, as `sdk remote` serves one later (repeatable)",
         [&](const std::string& text) {
             // The first equals sign splits the text: a=b=c gives the key a and the value b=c, and
             // a= gives an empty value, while =b is refused.
             const size_t equals = text.find('=');
             if (equals == std::string::npos || equals == 0)
                 throw UsageError("--remote takes KEY=VALUE");
             device.remoteValues.emplace_back(text.substr(0, equals), text.substr(equals + 1));
         }},
        {"--zone", "HOURS", "the device's time zone, hours ahead of UTC (0)",
         [&](const std::string& text) { device.zoneOffset = TimeSpan::FromHours(Parse::DoubleOrThrow(text)); }}};
    if (!options.Read(argc, argv, "tumlins-drive [options] [SCRIPT]", ownOptions))
        return 0;
    if (options.arguments.size() > 1)
        throw UsageError("unexpected argument " + options.arguments[1]);

    const bool fromFile = !options.arguments.empty();
    const std::string name = fromFile ? options.arguments.front() : "input";
    std::ifstream file(fromFile ? name : "");
    if (fromFile && !file)
        throw UsageError("cannot read " + name);

    options.Apply();
    Session session(options, seed, now, device);
    const bool succeeded = RunScript(session, seed, fromFile ? file : std::cin, name);
    // Quitting comes before the errors are read, so that those logged while the session closes
    // count as well.
    session.Quit();
    for (const std::string& error : session.Errors())
        std::cerr << name << ": logged error: " << error << '\n';
    return succeeded && session.Errors().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // A driven game stops at a held value written outside the save set, as every test does, unless the environment
    // says TUMLINS_CHECK_HELD_WRITES=0.
    setenv("TUMLINS_CHECK_HELD_WRITES", "1", 0);
    // RunScript reports a script's failures itself, so the exceptions that reach this guard come
    // from the rest of Drive, such as a UsageError for a bad option.
    return LaunchOptions::Guard("tumlins-drive", [&] { return Drive(argc, argv); });
}
