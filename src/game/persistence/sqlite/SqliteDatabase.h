#pragma once

#include "engine/app/DamagedStore.h"

struct sqlite3;

NAMED_ENUM(SqliteFieldType, Undefined = 0, Int = 1, Float = 2, String = 3);
enum class SqliteOrderType { Ascending, Descending };

// A column, or one column's value in a row.
struct SqliteField {
    static std::string GetNativeTypeFromFieldType(SqliteFieldType type);
    static SqliteFieldType GetFieldTypeFromNativeType(const std::string& nativeType);

    std::string sqliteNativeType() const { return GetNativeTypeFromFieldType(type); }
    std::string GetStringValue() const;
    int GetIntValue() const { return std::get<int>(value); }
    float GetFloatValue() const { return std::get<float>(value); }

    std::string name;
    SqliteFieldType type = SqliteFieldType::Undefined;
    std::variant<std::monostate, int, float, std::string> value{};
};

using SqliteRow = std::vector<SqliteField>;

// A table's columns, the primary key first. The validations give an error text, or an empty one.
struct SqliteTable {
    SqliteTable(std::string tableName, std::string primaryKeyName, SqliteFieldType primaryKeyType);

    const SqliteField& primaryKey() const { return fields.front(); }
    void AddField(const std::string& fieldName, SqliteFieldType type) { fields.push_back({fieldName, type}); }
    // A column that may hold no value, which a table made before it gains as it is opened: its rows have none there.
    void AddOptionalField(const std::string& fieldName, SqliteFieldType type) {
        AddField(fieldName, type);
        optionalFields.push_back(fieldName);
    }
    bool IsOptional(const std::string& fieldName) const { return Lists::Contains(optionalFields, fieldName); }
    std::optional<SqliteField> GetField(const std::string& fieldName) const;
    std::string GetCreateCommand() const;
    std::string ValidateSchema(const SqliteRow& row) const;
    std::string ValidatePrimaryKey(const SqliteField& index) const;

    std::string name;
    std::vector<SqliteField> fields;
    std::vector<std::string> optionalFields;
};

// A database's file name, without extension, and its tables.
struct SqliteSchema {
    void AddTable(SqliteTable table) { tables.push_back(std::move(table)); }
    std::optional<SqliteTable> GetTable(const std::string& name) const;
    std::vector<std::string> GetCreateCommands() const;

    std::string databaseName;
    std::vector<SqliteTable> tables;
};

// A select statement. Its texts go into the statement as they are, so they must come from code, never from data.
struct SqliteQuery {
    std::string GetCommandText() const;

    std::string tableName;
    std::string orderByFieldName{};
    SqliteOrderType orderType = SqliteOrderType::Ascending;
    int limit = 0;
    std::string condition{};
};

struct SqliteQueryResult {
    std::vector<SqliteRow> rows;
};

// A database file in the data folder. Values always travel as bound parameters. Writes give the number of rows
// changed, or -1 when they failed.
class SqliteDatabase {
public:
    static inline bool EnableSchemaValidation = false;

    // Opens the file and creates the missing tables; throws when it cannot. A damaged file is kept aside first and the
    // database starts again from the rows that could be read. By default a file of no bytes is a new one (the save
    // store tells it from an emptied one by the balance mirror), and one that may not be read throws.
    explicit SqliteDatabase(SqliteSchema schema,
                            const DamagedStore::Options& check = {.emptyIsNew = true, .leaveUnreadable = true});

    // What was found wrong with the file as it was opened.
    const std::optional<DamagedStore::Finding>& Damage() const { return _damage; }

    void OpenConnection();
    // Runs a statement that sets the connection up, such as a pragma.
    void Configure(const std::string& statement) { Run(statement); }
    void CreateSchema(const SqliteSchema& schema);
    bool IsConnectionOpen() const { return _connection != nullptr; }
    bool TryCloseConnection();
    void CloseConnectionImmediately() { _connection.reset(); }

    std::optional<SqliteQueryResult> QueryTable(const SqliteQuery& query);
    int ReplaceRowInTable(const std::string& tableName, const SqliteRow& row);
    // All of the rows or none.
    int ReplaceRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& rows);
    // Makes the rows the table's whole content, or changes nothing.
    int ReplaceTableContent(const std::string& tableName, const std::vector<SqliteRow>& rows);
    int DeleteRowInTable(const std::string& tableName, const SqliteField& index);
    // Replaces and deletes rows in their order, all of them or none. A row that holds only its key is deleted.
    int ChangeRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& changes);

    std::string ValidateSchemaTable(const std::string& tableName, const SqliteRow& row) const;
    std::string ValidateSchemaPrimaryKey(const std::string& tableName, const SqliteField& index) const;

private:
    int Run(const std::string& statement, const SqliteRow& parameters = {});
    // Writes every row by `write` in one transaction, all or none, after emptying the table when `emptyFirst`. `verb`
    // names the write in the refusals that are logged.
    int WriteInTransaction(const std::string& tableName, const std::vector<SqliteRow>& rows, const char* verb,
                           bool emptyFirst, const std::function<bool(const SqliteRow&)>& write);
    std::string MissingTableError(const std::string& tableName) const;

    SqliteSchema _schema;
    std::shared_ptr<sqlite3> _connection;
    std::optional<DamagedStore::Finding> _damage;
};

// Places and deletes database files.
class SqliteUtilities {
public:
    static std::string GetPathToDatabaseFile(const std::string& dbName);
    static std::string GetConnectionString(const std::string& dbName) {
        return "URI=file:" + GetPathToDatabaseFile(dbName);
    }
    static void DeleteDatabaseFile(const std::string& dbName);
    static std::string GetSqliteVersion();
};
