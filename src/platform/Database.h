#pragma once

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// A connection to an SQLite file that other processes may have open too. A commit survives a kill at once; whether it
// also waits for the disk, and so survives a power cut, is chosen when the file is opened. Every failure throws.
//
// Another game may keep the file aside as damaged and put a mended one in its place while this one has it open. What
// this one writes goes to the file at its path all the same. The mending game holds the write lock from before it moves
// the file until the new one is in its place; a transaction looks at the path once it holds the lock, and opens the
// file there when it is another, and a statement outside a transaction looks first, and at its commit, which is undone
// and made again in the new file when the path names another by then.
class Database {
public:
    using Row = std::vector<std::string>;
    enum class Commit { SurvivesAKill, SurvivesAPowerCut };

    explicit Database(const Files::Path& file, Commit commit = Commit::SurvivesAKill);
    // The connection's hooks know it by its address.
    Database(Database&&) = delete;

    // Runs one statement with texts and integers for its "?" marks, and gives its rows as text.
    std::vector<Row> Run(const char* sql, const std::vector<Json>& parameters = {});
    // The first column of the first row.
    std::optional<std::string> Find(const char* sql, const std::vector<Json>& parameters = {});
    // The first column of every row.
    std::vector<std::string> Column(const char* sql, const std::vector<Json>& parameters = {});
    // Keeps other writers out while the work runs, and undoes it if it throws. Inside another transaction the work
    // simply joins it, so a server request and the helpers it calls share one.
    void Transaction(const std::function<void()>& work);
    // Runs the work with its commits made as `commit` asks rather than as the file was opened; inside a transaction
    // the work joins it, and its commit is that transaction's.
    void Committing(Commit commit, const std::function<void()>& work);
    // Moves the journal into the file. This waits for the disk, so it is for when the game is idle.
    void Checkpoint();

private:
    void Open();
    void SetCommit(Commit commit);
    // Opens the file at the path again when it is another than the one open; true when it did.
    bool FollowThePath();
    bool PathNamesAnother() const;
    std::vector<Row> Execute(const char* sql, const std::vector<Json>& parameters);

    // A statement prepared once and run again with other values; `busy` while a run uses it.
    struct Prepared {
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
        bool busy = false;
    };

    void Check(int status) const;

    const Files::Path m_file;
    const Commit m_commit;
    // The device and the node of the file open, as the system names them.
    std::pair<uint64_t, uint64_t> m_identity{};
    // Set when the last commit was undone because the path names another file.
    bool m_refusedCommit = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    int m_transactionDepth = 0;
    // By their text; finalised before the connection closes.
    std::unordered_map<std::string, Prepared> m_prepared;
};

} // namespace Platform
