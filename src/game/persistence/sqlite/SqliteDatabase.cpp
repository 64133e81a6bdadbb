/*
 * Keeps the store's tables in one SQLite file and turns rows of named, typed fields into SQL
 * statements and back. Construction mends the file, connects and creates or extends the tables;
 * afterwards each statement goes through a short-lived `SqliteStatement` that prepares, binds,
 * steps and finalizes. `Run` and `QueryTable` let SQLite errors out as exceptions, while the row
 * writers answer with a count or `kFailed`. Writes of several rows share one transaction, in which
 * one refused row undoes the batch.
 */
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/stores/StoreGate.h"

#include "engine/app/DamagedStore.h"

#include <sqlite3.h>

namespace {

// Negative, because 0 is a valid answer: a delete that found no row. `ChangeRowsInTable` relies on
// that difference.
constexpr int kFailed = -1;
// How long SQLite keeps trying when another connection holds the lock, before a statement fails as
// busy.
constexpr int kBusyTimeoutMilliseconds = 250;
// The store's rows are read once, at start, and written once a save: a cache of the default 2 MB would only keep the
// pages of the camp's row resident.
constexpr const char* kCacheSize = "PRAGMA cache_size = -128";
// A save changes far more pages than that cache holds. Spilling them into the file before the commit makes SQLite sync
// the journal at each spill, some twenty times a save of the camp where the commit itself needs two; kept in memory
// until the commit instead, they are let go of once it is done.
constexpr const char* kNoSpill = "PRAGMA cache_spill = OFF";
// The position is the number of the `SqliteFieldType`, so the order must follow the enum. Entry 0
// is also the answer for a type that is not known.
constexpr std::array kNativeTypes{"UNDEFINED", "INTEGER", "REAL", "TEXT"};

// A prepared statement with its parameters bound by name. They are not copied, and must outlive it.
class SqliteStatement {
public:
    // Throws if the text does not compile or a parameter cannot be bound. Only the first statement
    // of the text is compiled, so each command needs a statement of its own.
    SqliteStatement(sqlite3& connection, const std::string& text, const SqliteRow& parameters = {})
        : m_connection(connection) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(&connection, text.c_str(), -1, &statement, nullptr));
        // Owned before the binding starts, so that a `Bind` that throws still has the statement
        // finalized.
        m_statement.reset(statement);
        for (const SqliteField& parameter : parameters)
            Bind(parameter);
    }

    // Answers whether a row is ready.
    bool Step() {
        const int result = sqlite3_step(m_statement.get());
        // `Check` takes everything but `SQLITE_OK` for an error, so the two codes of a successful
        // step must be kept from it.
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            Check(result);
        return result == SQLITE_ROW;
    }

    // Copies the row that the last `Step` made ready, and is meaningful only after that answered
    // true. The copy stays usable when the statement moves on.
    SqliteRow Row() const {
        SqliteRow row;
        for (int column = 0; column < sqlite3_column_count(m_statement.get()); ++column)
            row.push_back(Column(column));
        return row;
    }

private:
    // The message is the connection's latest one, so the check has to follow the failing call
    // before any other call on the connection.
    void Check(int result) const {
        if (result != SQLITE_OK)
            throw Error(std::string("SQLite error: ") + sqlite3_errmsg(&m_connection));
    }

    // A value that is neither text, integer nor real is left unbound, which SQLite reads as NULL.
    void Bind(const SqliteField& field) {
        sqlite3_stmt* statement = m_statement.get();
        // Fields carry their name without the sign: `id` is looked up as `@id`. A name that the
        // statement does not use gives index 0, which SQLite refuses, so binding a value to it
        // throws.
        const int index = sqlite3_bind_parameter_index(statement, ("@" + field.name).c_str());
        if (const auto* text = std::get_if<std::string>(&field.value))
            Check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        else if (const auto* integer = std::get_if<int>(&field.value))
            Check(sqlite3_bind_int(statement, index, *integer));
        else if (const auto* real = std::get_if<float>(&field.value))
            Check(sqlite3_bind_double(statement, index, *real));
    }

    SqliteField Column(int column) const {
        sqlite3_stmt* statement = m_statement.get();
        // Null for a result column that is not a plain table column; the empty name then gives the
        // undefined type.
        const char* declaredType = sqlite3_column_decltype(statement, column);
        SqliteField field{sqlite3_column_name(statement, column),
                          SqliteField::GetFieldTypeFromNativeType(declaredType ? declaredType : "")};
        // SQLite keeps a type with each value and not only with the column, so the value's kind
        // follows what was stored while the field's type follows the declaration. The two can
        // differ.
        const int storedType = sqlite3_column_type(statement, column);
        if (storedType == SQLITE_INTEGER) {
            field.value = sqlite3_column_int(statement, column);
        } else if (storedType == SQLITE_FLOAT) {
            field.value = static_cast<float>(sqlite3_column_double(statement, column));
        } else if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            // The length is asked for after the text, since fetching the text may convert the
            // value and change its size. For NULL there is no text, and the field keeps its empty
            // value.
            field.value = std::string(text, text + sqlite3_column_bytes(statement, column));
        }
        return field;
    }

    sqlite3& m_connection;
    // Finalizes the statement on every way out, including an exception thrown while stepping.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement{nullptr, sqlite3_finalize};
};

// Answers a copy of the first element with that name, so changing it does not change the list.
template <class Named>
std::optional<Named> FindNamed(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

// Lets a writer log its reason and return the failure in one statement.
int FailWrite(const std::string& message) {
    Log::Error(message);
    return kFailed;
}

} // namespace

// A number outside the list gives "UNDEFINED" and does not index past its end.
std::string SqliteField::GetNativeTypeFromFieldType(SqliteFieldType type) {
    const int index = static_cast<int>(type);
    return kNativeTypes[Lists::HasIndex(kNativeTypes, index) ? index : 0];
}

SqliteFieldType SqliteField::GetFieldTypeFromNativeType(const std::string& nativeType) {
    // "TEXT" is found at 3 and becomes that type. A name that is not in the list, such as "BLOB",
    // is raised to 0, the undefined type.
    return static_cast<SqliteFieldType>(std::max(Lists::IndexOf(kNativeTypes, nativeType), 0));
}

std::string SqliteField::GetStringValue() const {
    return ToText(value);
}

SqliteTable::SqliteTable(std::string tableName, std::string primaryKeyName, SqliteFieldType primaryKeyType)
    : name(std::move(tableName)), fields{{std::move(primaryKeyName), primaryKeyType}} {}

std::optional<SqliteField> SqliteTable::GetField(const std::string& fieldName) const {
    return FindNamed(fields, fieldName);
}

// A table `saves` with the key `id` as INTEGER and an optional `note` as TEXT gives CREATE TABLE
// IF NOT EXISTS 'saves' ('id' INTEGER PRIMARY KEY, 'note' TEXT); a field that is not optional gets
// NOT NULL as well.
std::string SqliteTable::GetCreateCommand() const {
    std::string command = Format("CREATE TABLE IF NOT EXISTS '{0}' ('{1}' {2} PRIMARY KEY", name, primaryKey().name,
                                 primaryKey().sqliteNativeType());
    for (const SqliteField& field : fields) {
        if (field.name != primaryKey().name)
            command += Format(", '{0}' {1}{2}", field.name, field.sqliteNativeType(),
                              IsOptional(field.name) ? "" : " NOT NULL");
    }
    return command + ");";
}

// Answers an empty string when the row fits, otherwise a message on the first field that does not.
// It compares the types the fields declare, not their values, and does not notice columns that the
// row leaves out.
std::string SqliteTable::ValidateSchema(const SqliteRow& row) const {
    for (const SqliteField& field : row) {
        const std::optional<SqliteField> column = GetField(field.name);
        if (!column)
            return "[SQLITE] schema validation failed in table " + name + ": field " + field.name + " not found";
        if (column->type != field.type)
            return Format("[SQLITE] type {0} for field {1} in table {2} does not match expected type {3}", field.type,
                          field.name, name, column->type);
    }
    return "";
}

// Follows the same rule as `ValidateSchema`: empty means valid.
std::string SqliteTable::ValidatePrimaryKey(const SqliteField& index) const {
    if (index.name != primaryKey().name)
        return "[SQLITE] schema validation failed in table " + name + ": index " + index.name +
               " does not match primary key " + primaryKey().name;
    if (index.type != primaryKey().type)
        return Format(
            "[SQLITE] schema validation failed in table {0}: index type {1} does not match primary key type {2}", name,
            index.type, primaryKey().type);
    return "";
}

std::optional<SqliteTable> SqliteSchema::GetTable(const std::string& name) const {
    return FindNamed(tables, name);
}

std::vector<std::string> SqliteSchema::GetCreateCommands() const {
    return Lists::Select(tables, std::mem_fn(&SqliteTable::GetCreateCommand));
}

// The table, condition and order go into the text as they are, with nothing bound, so the
// condition must already be valid SQL. A limit of 0 or less means no limit.
std::string SqliteQuery::GetCommandText() const {
    std::string command = "SELECT * FROM " + tableName;
    if (!condition.empty())
        command += Format(" WHERE {0}", condition);
    if (!orderByFieldName.empty())
        command +=
            Format(" ORDER BY {0} {1}", orderByFieldName, orderType == SqliteOrderType::Ascending ? "ASC" : "DESC");
    if (limit > 0)
        command += Format(" LIMIT {0}", limit);
    return command + ";";
}

// A damaged page can hide rows without making any statement fail, so the file is checked before it is opened.
SqliteDatabase::SqliteDatabase(SqliteSchema schema, const DamagedStore::Options& check) : _schema(std::move(schema)) {
    _damage = DamagedStore::Mend(SqliteUtilities::GetPathToDatabaseFile(_schema.databaseName), check);
    OpenConnection();
    CreateSchema(_schema);
}

void SqliteDatabase::OpenConnection() {
    const std::string path = SqliteUtilities::GetPathToDatabaseFile(_schema.databaseName);
    // SQLite creates a missing database file but not the folder it lies in.
    StoreGate::Files::CreateFolder(Application::DataFolder());
    const std::optional<std::filesystem::path> file = StoreGate::Files::ForDatabase(path);
    if (!file)
        throw Error("Could not open " + path + ": it leads outside the data folder");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file->c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Takes over the handle before the result is looked at, because a failed open usually hands
    // one back too, and it has to be closed.
    std::shared_ptr<sqlite3> connection(opened, sqlite3_close_v2);
    if (result != SQLITE_OK)
        throw Error("Could not open " + path + ": " + sqlite3_errstr(result));
    // These three settings are not checked: they tune waiting and memory, and the connection is
    // used even if one does not take effect.
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    sqlite3_exec(opened, kCacheSize, nullptr, nullptr, nullptr);
    sqlite3_exec(opened, kNoSpill, nullptr, nullptr, nullptr);
    // Set last, so that an open that throws leaves the member as it was.
    _connection = std::move(connection);
}

void SqliteDatabase::CreateSchema(const SqliteSchema& schema) {
    for (const std::string& command : schema.GetCreateCommands())
        Run(command);
    // IF NOT EXISTS leaves a table from an earlier schema as it is, so its missing columns are
    // added here. Only optional ones can be: SQLite does not add a NOT NULL column without a
    // default.
    for (const SqliteTable& table : schema.tables) {
        if (table.optionalFields.empty())
            continue;
        std::vector<std::string> columns;
        // Yields one row per existing column, with the column's name in the field called "name".
        SqliteStatement info(*_connection, Format("PRAGMA table_info('{0}')", table.name));
        while (info.Step())
            columns.push_back(Lists::Find(info.Row(), [](const SqliteField& field) {
                                  return field.name == "name";
                              }).GetStringValue());
        // Every optional name must also be among the table's fields, because the answer of
        // `GetField` is used unchecked.
        for (const std::string& name : table.optionalFields)
            if (!Lists::Contains(columns, name))
                Run(Format("ALTER TABLE '{0}' ADD COLUMN '{1}' {2}", table.name, name,
                           table.GetField(name)->sqliteNativeType()));
    }
}

// True only for the call that really let go of a connection; a second call answers false.
bool SqliteDatabase::TryCloseConnection() {
    return std::exchange(_connection, nullptr) != nullptr;
}

// Steps once, which completes a statement that returns no rows. Throws when the connection is
// closed or SQLite reports an error.
int SqliteDatabase::Run(const std::string& statement, const SqliteRow& parameters) {
    if (!_connection)
        throw Error("The database connection is closed");
    SqliteStatement(*_connection, statement, parameters).Step();
    // Counts the rows of the latest insert, update or delete, so the answer means something only
    // after one of those.
    return sqlite3_changes(_connection.get());
}

// Nothing means a closed connection, while a query that matches no row gives a result with an
// empty list.
std::optional<SqliteQueryResult> SqliteDatabase::QueryTable(const SqliteQuery& query) {
    if (!IsConnectionOpen())
        return std::nullopt;
    SqliteQueryResult result;
    SqliteStatement statement(*_connection, query.GetCommandText());
    while (statement.Step())
        result.rows.push_back(statement.Row());
    return result;
}

int SqliteDatabase::ReplaceRowInTable(const std::string& tableName, const SqliteRow& row) {
    if (!IsConnectionOpen())
        return FailWrite(
            Format("[SQLITE] tried to replace row in table {0} but database connection is closed", tableName));
    if (row.empty())
        return FailWrite(Format("[SQLITE] tried to replace row in table {0} but no data was provided", tableName));
    if (EnableSchemaValidation && !ValidateSchemaTable(tableName, row).empty())
        return kFailed;

    // The names serve both as columns and as parameters: fields `id` and `data` give (id, data)
    // VALUES (@id, @data). A column that the row omits does not keep its old value, since the old
    // row is replaced whole.
    const auto names = Lists::Select(row, std::mem_fn(&SqliteField::name));
    const std::string statement = "INSERT OR REPLACE INTO " + tableName + " (" + Text::Join(", ", names) +
                                  ") VALUES (@" + Text::Join(", @", names) + ");";
    int changed = 0;
    Log::Guard("[SQLITE]", [&] { changed = Run(statement, row); });
    // SQLite does not count the old row that a replace removes, so success is 1 for a new key and
    // for a known one. After an error the count is still 0.
    return changed == 1 ? 1 : kFailed;
}

int SqliteDatabase::ReplaceRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& rows) {
    // A lone statement is a transaction by itself and needs none around it.
    if (rows.size() == 1)
        return ReplaceRowInTable(tableName, rows.front());
    return WriteInTransaction(tableName, rows, "replace", false,
                              [&](const SqliteRow& row) { return ReplaceRowInTable(tableName, row) == 1; });
}

// Emptying and filling share one transaction, so the old rows are back if a new one is refused. An
// empty list fails and leaves the table as it was.
int SqliteDatabase::ReplaceTableContent(const std::string& tableName, const std::vector<SqliteRow>& rows) {
    return WriteInTransaction(tableName, rows, "replace", true,
                              [&](const SqliteRow& row) { return ReplaceRowInTable(tableName, row) == 1; });
}

int SqliteDatabase::ChangeRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& changes) {
    return WriteInTransaction(tableName, changes, "change", false, [&](const SqliteRow& change) {
        // The size of a change tells its kind: one field is the key of a row to delete, more
        // fields are a row to write. Deleting a key that is not there counts as done.
        return change.size() == 1 ? DeleteRowInTable(tableName, change.front()) >= 0
                                  : ReplaceRowInTable(tableName, change) == 1;
    });
}

// Answers the number of rows given once all are committed, or `kFailed` with none of them kept.
// `write` runs inside the transaction and must not begin one of its own.
int SqliteDatabase::WriteInTransaction(const std::string& tableName, const std::vector<SqliteRow>& rows,
                                       const char* verb, bool emptyFirst,
                                       const std::function<bool(const SqliteRow&)>& write) {
    if (!IsConnectionOpen())
        return FailWrite(
            Format("[SQLITE] tried to {0} rows in table {1} but database connection is closed", verb, tableName));
    if (rows.empty())
        return FailWrite(Format("[SQLITE] tried to {0} rows in table {1} but no data was provided", verb, tableName));

    bool committed = false;
    Log::Guard("[SQLITE]", [&] {
        // Takes the write lock at once, so that a busy database shows before any row is written
        // and not halfway.
        Run("BEGIN IMMEDIATE;");
        if (emptyFirst)
            Run("DELETE FROM " + tableName + ";");
        if (!Lists::All(rows, write))
            return;
        Run("COMMIT;");
        // Reached only if COMMIT did not throw, so the flag never claims rows that were not
        // stored.
        committed = true;
    });
    // Autocommit is off only while a transaction is open, which here means a refused row or an
    // error before the commit was done. If BEGIN failed or SQLite has already rolled back, there
    // is nothing to undo.
    if (!sqlite3_get_autocommit(_connection.get()))
        Log::Guard("[SQLITE]", [&] { Run("ROLLBACK;"); });
    return committed ? Lists::Count(rows) : kFailed;
}

// Answers 1 for a deleted row, 0 when the key was not there and `kFailed` otherwise. A field
// without a value is refused, as no row could equal it.
int SqliteDatabase::DeleteRowInTable(const std::string& tableName, const SqliteField& index) {
    if (!IsConnectionOpen() || std::holds_alternative<std::monostate>(index.value))
        return kFailed;
    if (EnableSchemaValidation && !ValidateSchemaPrimaryKey(tableName, index).empty())
        return kFailed;

    const std::string statement = "DELETE FROM " + tableName + " WHERE " + index.name + " = @" + index.name + ";";
    try {
        const int changed = Run(statement, {index});
        // More than one means that the field does not single out a row. The rows are gone by then,
        // and only a surrounding transaction brings them back when it sees the failure.
        if (changed <= 1)
            return changed;
        return FailWrite(
            Format("[SQLITE] Tried to DELETE a row in table {0} but got unexpected result={1}", tableName, changed));
    } catch (const std::exception& e) {
        return FailWrite(Concat("[SQLITE] DELETE command failed, reason='", e.what(), "', command=", statement));
    }
}

std::string SqliteDatabase::MissingTableError(const std::string& tableName) const {
    return "[SQLITE] schema validation failed: table " + tableName + " not found in database " + _schema.databaseName;
}

// An unknown table gives a message as a misfit row does, so callers need only test for an empty
// string.
std::string SqliteDatabase::ValidateSchemaTable(const std::string& tableName, const SqliteRow& row) const {
    const std::optional<SqliteTable> table = _schema.GetTable(tableName);
    return table ? table->ValidateSchema(row) : MissingTableError(tableName);
}

std::string SqliteDatabase::ValidateSchemaPrimaryKey(const std::string& tableName, const SqliteField& index) const {
    const std::optional<SqliteTable> table = _schema.GetTable(tableName);
    return table ? table->ValidatePrimaryKey(index) : MissingTableError(tableName);
}

// Takes the bare name and adds the ending: "saves" becomes saves.db in the data folder.
std::string SqliteUtilities::GetPathToDatabaseFile(const std::string& dbName) {
    return Application::DataFolder() / (dbName + ".db");
}

void SqliteUtilities::DeleteDatabaseFile(const std::string& dbName) {
    const StoreGate::BySet bySet(
        "a store of the set deleted whole, which a discard or a restore of the saves replaces");
    // A leftover journal would be played back into the next database of that name.
    StoreGate::Files::Delete(GetPathToDatabaseFile(dbName) + "-journal");
    StoreGate::Files::Delete(GetPathToDatabaseFile(dbName));
}

std::string SqliteUtilities::GetSqliteVersion() {
    // The version of the library in use at run time, which can differ from that of the header
    // compiled against.
    return sqlite3_libversion();
}
