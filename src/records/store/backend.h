#pragma once
// Below the store: the database engine that keeps the books. The store speaks SQL through this
// interface and knows no engine's own types; SqliteBackend keeps the books in one file of the data
// directory, PgBackend on a PostgreSQL server. Where the two engines' SQL differs, the store asks
// the backend's Dialect (dialect.h) for the text; every other statement is the same on both.
//
// Statements take their parameters as ?1, ?2 ... (or ? in order); a backend whose engine writes
// them otherwise ($1) translates the text when it prepares it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/store/store_code.h"

namespace pramo {

class Dialect;
struct TableDef;

// What a result column holds in the current row.
enum class ValueKind : std::uint8_t { Null, Integer, Text, Blob, Other };

// A prepared statement. Parameters are numbered from 1, result columns from 0. The first step()
// runs the statement with the parameters bound so far; reset() ends the run and clears them, so
// that a statement kept for the life of the connection holds nothing open between uses.
class BackendStatement {
public:
    enum class Step : std::uint8_t { Row, Done, Failed };  // Failed: Backend::failure() says why

    virtual ~BackendStatement() = default;
    virtual void bindInt(int index, std::int64_t value) = 0;
    virtual void bindText(int index, std::string_view value) = 0;
    virtual void bindBlob(int index, std::string_view value) = 0;
    virtual void bindNull(int index) = 0;
    virtual Step step() = 0;
    // The current row's column `col`; the views hold until the next step() or reset().
    virtual ValueKind kind(int col) const = 0;
    virtual std::int64_t integer(int col) const = 0;
    virtual std::string_view text(int col) const = 0;  // the bytes as stored (not checked as UTF-8)
    virtual std::string_view blob(int col) const = 0;
    virtual void reset() = 0;

    // Reads the current row, whose columns are those of a record of `t` as the store selects them
    // (_id, _ver, then every field in its order), into the record `rec`: its row reference and every
    // field that can hold its column's value. Answers the index in t.fields of the first field that
    // cannot (a text in a number, a number beyond its field, a text longer than its width; the
    // fields after it are not read), or -1 when every field was read. An engine may read the row
    // in fewer calls than one per value and column; the default reads it through the calls above.
    virtual int readRecord(const TableDef& t, void* rec) const;
};

// The last failure of the engine in the program's terms: the store's code, the engine's own
// result code (kept for the file-system part of messages), what it means for the user in lower-case
// Croatian, and the table or column it missed when that is what the engine said ("nema tablice X").
struct BackendFailure {
    StoreCode code = StoreCode::Ok;
    int engineCode = 0;
    std::string words;
    std::string detail;
};

// Who holds the books while this program waits, and how the books were found when opened.
enum class Ownership : std::uint8_t { Empty, Ours, Foreign };

class Backend {
public:
    virtual ~Backend() = default;

    // Which engine and where, for the status bar and messages: "SQLite: /home/ana/pramo-podaci/pramo.db",
    // "PostgreSQL: pramo na /run/postgresql". Never a password.
    virtual std::string describe() const = 0;
    virtual const Dialect& dialect() const = 0;

    // The connection. open() fails with the store code and failure() set (90 when the file or the
    // server cannot be reached, in words that name it).
    virtual StoreCode open(int waitMs) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Statements. prepare() answers null when the text cannot be prepared (a table or column the
    // books lack, failure() says which).
    virtual std::unique_ptr<BackendStatement> prepare(const std::string& sql) = 0;
    virtual bool exec(const std::string& sql) = 0;       // a statement without rows or parameters
    virtual std::int64_t changes() const = 0;            // rows the last INSERT/UPDATE/DELETE changed
    virtual BackendFailure failure() const = 0;

    // The books as this program finds them, and marking empty books as this program's (inside
    // the write transaction of the first open).
    virtual StoreCode ownership(Ownership& found) = 0;
    virtual StoreCode claim() = 0;

    // Transactions. A write transaction is one writer at a time over the whole books, waiting up to
    // `waitMs` for another program's (32 when the wait is used up; lockHolder() names it). A read
    // transaction reads one state of the books. Savepoints, COMMIT and ROLLBACK are plain SQL.
    virtual bool beginWrite(int waitMs) = 0;
    virtual bool beginRead() = 0;
    // Called while a write transaction or an open waits for another program, with how long it has
    // waited so far; empty to stop. It must not use the backend.
    virtual void setWaitObserver(std::function<void(std::int64_t waitedMs)> observer) = 0;
    // Who holds the lock this program waited for, in words ("pramo, proces 4711"); empty if unknown.
    virtual std::string lockHolder() = 0;

    // A whole-books read (a document, the check) or a list's paging: the engine may size its
    // caches for each. Nothing to do where the engine has no such choice.
    virtual void wholeBooks(bool on) = 0;

    // What the books hold, as the store compares it with its declarations: a table's columns as
    // "NAME TYPE" in their order, with TYPE one of INTEGER, TEXT, BLOB; the names of its indexes;
    // whether a table, index or trigger of that name exists.
    virtual StoreCode columnsOf(std::string_view table, std::vector<std::string>& columns) = 0;
    virtual StoreCode indexesOf(std::string_view table, std::vector<std::string>& names) = 0;
    enum class Object : std::uint8_t { Table, Index, Trigger };
    virtual StoreCode exists(Object type, std::string_view name, bool& found) = 0;

    // The engine's own check of the whole books: the problems found, none when sound.
    virtual StoreCode selfCheck(std::vector<std::string>& problems) = 0;

    // A consistent copy of the whole books into the new file `path`, for the copy kept before an
    // upgrade; a backend that cannot make one answers 90 with words saying so.
    virtual StoreCode copyInto(const std::string& path) = 0;

    // Whether another program committed a change to the books since the last call (cheap: no table
    // is read). Lists of the desktop ask it every few seconds.
    virtual bool changedElsewhere() = 0;

    // For tests of what a procedure reads: statements prepared from now on that read a table
    // `readable` refuses fail to prepare. Empty to read everything. A backend without the means
    // answers false and tests that need it skip on it.
    virtual bool setReadFilter(std::function<bool(std::string_view table)> readable) = 0;
};

// The backend for `where`: a PostgreSQL connection URI (postgresql://... or postgres://...), or
// the path of a database file. `empty` is whether a file that holds nothing (0 bytes) may become
// the books.
std::unique_ptr<Backend> makeBackend(const std::string& where, bool makeEmptyFile);

// Whether `where` names a server rather than a file.
bool isServerUri(std::string_view where);

// The URI as it may be shown: without a password (postgresql://ana:tajna@host/pramo ->
// postgresql://ana@host/pramo, and password=... in the query left out).
std::string shownUri(std::string_view uri);

}  // namespace pramo
