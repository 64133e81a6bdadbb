#pragma once

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// A connection to an SQLite file that other processes may have open too. A commit survives a kill at once; whether it
// also waits for the disk, and so survives a power cut, is chosen when the file is opened. Every failure throws.
class Database {
public:
    using Row = std::vector<std::string>;
    enum class Commit { SurvivesAKill, SurvivesAPowerCut };

    explicit Database(const Files::Path& file, Commit commit = Commit::SurvivesAKill);

    // Runs one statement with texts and integers for its "?" marks, and gives its rows as text.
    std::vector<Row> Run(const char* sql, const std::vector<Json>& parameters = {});
    // The first column of the first row.
    std::optional<std::string> Find(const char* sql, const std::vector<Json>& parameters = {});
    // The first column of every row.
    std::vector<std::string> Column(const char* sql, const std::vector<Json>& parameters = {});
    // Keeps other writers out while the work runs, and undoes it if it throws. Inside another transaction the work
    // simply joins it, so a server request and the helpers it calls share one.
    void Transaction(const std::function<void()>& work);
    // Moves the journal into the file. This waits for the disk, so it is for when the game is idle.
    void Checkpoint();

private:
    // A statement prepared once and run again with other values; `busy` while a run uses it.
    struct Prepared {
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
        bool busy = false;
    };

    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    int m_transactionDepth = 0;
    // By their text; finalised before the connection closes.
    std::unordered_map<std::string, Prepared> m_prepared;
};

} // namespace Platform
