/*
 * Runs SQL on a MariaDB server through Connector/C prepared statements and turns failures into
 * Status messages that name the server. open sets up and connects one MYSQL handle with autocommit
 * off. execute, executeMany and query then take a statement handle from a per-connection cache
 * keyed by SQL text, bind values and run it. Errors go through statementError, which also records
 * the error number that lostLockConflict reads. ParamArrays collects a many-row batch column by
 * column for executeMany; query fetches each result row into Row::Cell buffers and passes it to
 * the caller as a Row that points at them.
 */
#include "office/mariadb/Connection.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <cctype>
#include <cstring>

namespace zel::office::mariadb {

// One result column's fetch target. query binds i, d or buf according to the column's declared
// type, and the library writes the value's full length, its null flag and its truncation flag into
// length, isNull and error.
struct Row::Cell {
    long long i = 0;
    double d = 0;
    std::vector<char> buf;
    unsigned long length = 0;
    my_bool isNull = 0;
    my_bool error = 0;
};

// The accessors index the cells with no bounds check, so i must be below the number of columns the
// query declared. integer and real return whatever the bound field holds, which stays 0 for a
// column of another type.
bool Row::isNull(std::size_t i) const {
    return (*cells_)[i].isNull != 0;
}
std::int64_t Row::integer(std::size_t i) const {
    return (*cells_)[i].i;
}
double Row::real(std::size_t i) const {
    return (*cells_)[i].d;
}
// A NULL yields an empty view, the same as an empty string, so isNull is what tells them apart.
// The view points into buf and is valid only until the next row is fetched.
std::string_view Row::bytes(std::size_t i) const {
    const Cell& c = (*cells_)[i];
    if (c.isNull)
        return {};
    return std::string_view(c.buf.data(), c.length);
}

// ---- Parameter arrays ----

ParamArrays::ParamArrays(std::vector<Type> types) {
    // Every column starts with only its type; the braces leave its seven storage vectors empty.
    for (Type t : types)
        columns_.push_back(Column{t, {}, {}, {}, {}, {}, {}, {}});
}

// Starting a row only resets the column cursor; the add calls that follow store its values.
// executeMany later rejects the batch if any column did not get exactly one value per row.
ParamArrays& ParamArrays::row() {
    ++rows_;
    filled_ = 0;
    return *this;
}

// Every add goes through here. It takes the next column in order and records a not-null indicator
// for it; at throws std::out_of_range when a row is given more values than there are columns.
ParamArrays::Column& ParamArrays::next() {
    Column& c = columns_.at(filled_++);
    c.indicators.push_back(STMT_INDICATOR_NONE);
    return c;
}

ParamArrays& ParamArrays::add(std::int64_t v) {
    next().ints.push_back(v);
    return *this;
}

ParamArrays& ParamArrays::addFloat(float v) {
    next().floats.push_back(v);
    return *this;
}

// Text is appended to one string per column, and each row keeps an offset and a length rather than
// a pointer, because the arena may reallocate as it grows. executeMany turns the offsets into
// pointers only once the arena is final. Example: adding "ab" then "cde" gives arena "abcde",
// offsets 0 and 2, lengths 2 and 3.
ParamArrays& ParamArrays::addText(std::string_view v) {
    Column& c = next();
    c.offsets.push_back(c.arena.size());
    c.lengths.push_back(static_cast<unsigned long>(v.size()));
    c.arena.append(v);
    return *this;
}

// Blobs are stored exactly like text; only the column type chosen at construction makes
// executeMany bind them as a blob.
ParamArrays& ParamArrays::addBlob(std::string_view v) {
    return addText(v);
}

// A null still pushes a placeholder of the column's type, so every storage vector keeps one entry
// per row and row r stays at index r. The indicator alone marks the value as null.
ParamArrays& ParamArrays::addNull() {
    Column& c = next();
    c.indicators.back() = STMT_INDICATOR_NULL;
    switch (c.type) {
    case Type::Int:
        c.ints.push_back(0);
        break;
    case Type::Float:
        c.floats.push_back(0);
        break;
    default:
        c.offsets.push_back(c.arena.size());
        c.lengths.push_back(0);
    }
    return *this;
}

// Empties the values but keeps the column types, so the same object can collect the next batch, as
// the file-chunk loop of MariaDbStore does.
void ParamArrays::clear() {
    for (Column& c : columns_)
        c = Column{c.type, {}, {}, {}, {}, {}, {}, {}};
    rows_ = filled_ = 0;
}

// ---- Errors ----

Status serverError(const std::string& where, unsigned number, const std::string& text,
                   const std::string& doing) {
    // Maps the client or server error number to a Status category and wording. Every message ends
    // with the server's own text and the error number in parentheses.
    const std::string detail = " (" + text + ", error " + std::to_string(number) + ")";
    switch (number) {
    // These errors are raised before any server answers, so they read as nothing listening at the
    // address.
    case CR_CONNECTION_ERROR:
    case CR_CONN_HOST_ERROR:
    case CR_UNKNOWN_HOST:
        return Status::ioError("No office server answers at " + where + detail + ".");
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
    case CR_SERVER_LOST_EXTENDED:
        return Status::ioError("The connection to the office server " + where + " was lost while " + doing +
                               detail + ".");
    case ER_ACCESS_DENIED_ERROR:
    case ER_DBACCESS_DENIED_ERROR:
        return Status::invalidArgument("The office server " + where +
                                       " refused the login: the password is wrong, or the user may not use "
                                       "this database from here" +
                                       detail + ".");
    case ER_BAD_DB_ERROR:
        return Status::notFound("The office server " + where +
                                " has no such database; an office creates it with zelcli server-init" +
                                detail + ".");
    case ER_OPTION_PREVENTS_STATEMENT:
        return Status::invalidArgument("The office server " + where +
                                       " takes no changes (it is read-only, as a replica is); publish to the "
                                       "primary server" +
                                       detail + ".");
    case CR_SSL_CONNECTION_ERROR:
        return Status::ioError("The office server " + where + " could not set up an encrypted link" + detail +
                               ".");
    // Any other number, lock conflicts included, reads as a failure during the given activity.
    // Callers learn whether to retry from lostLockConflict, not from this message.
    default:
        return Status::ioError("The office server " + where + " failed while " + doing + detail + ".");
    }
}

// ---- Connection ----

Status Connection::open(const ConnectOptions& o, std::unique_ptr<Connection>& out) {
    // out is cleared first, so a failed open never leaves an older connection in it.
    out.reset();
    const std::string where = o.address.describe();
    MYSQL* m = mysql_init(nullptr);
    if (!m)
        return Status::ioError("Out of memory while connecting to " + where);
    // The options take unsigned values, so the int timeouts are converted here; the read and write
    // timeouts share one value.
    const unsigned connectTimeout = static_cast<unsigned>(o.connectTimeoutSeconds);
    const unsigned ioTimeout = static_cast<unsigned>(o.readWriteTimeoutSeconds);
    mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_optionsv(m, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
    mysql_optionsv(m, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
    mysql_optionsv(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // A dropped link must show as an error, never be papered over by a silent reconnect that would
    // lose the open transaction.
    my_bool no = 0;
    mysql_optionsv(m, MYSQL_OPT_RECONNECT, &no);
    // A zero turns off LOAD DATA LOCAL INFILE for this connection.
    unsigned noInfile = 0;
    mysql_optionsv(m, MYSQL_OPT_LOCAL_INFILE, &noInfile);
    // TLS whenever the server offers it.
    my_bool yes = 1;
    mysql_optionsv(m, MYSQL_OPT_SSL_ENFORCE, &yes);

    const OfficeAddress& a = o.address;
    // An empty socket path is passed as null, which leaves the choice of socket to the library.
    const char* socket = a.socket.empty() ? nullptr : a.socket.c_str();
    // withoutDatabase passes a null database, so server-init can connect before the database
    // exists.
    if (!mysql_real_connect(m, a.host.c_str(), a.user.c_str(), o.password.c_str(),
                            o.withoutDatabase ? nullptr : a.database.c_str(), a.port, socket, 0)) {
        Status s = serverError(where, mysql_errno(m), mysql_error(m), "connecting");
        mysql_close(m);
        return s;
    }
    // mysql_get_ssl_cipher returns null on an unencrypted link. With requireTls the handle is then
    // closed here, after the login but before any statement runs.
    if (o.requireTls && !mysql_get_ssl_cipher(m)) {
        mysql_close(m);
        return Status::ioError("The link to the office server " + where +
                               " is not encrypted, and TLS was required; nothing was sent.");
    }
    // With autocommit off, every statement from here on joins an open transaction until commit or
    // rollback. This is why the store commits even after pure reads.
    if (mysql_autocommit(m, 0)) {
        Status s = serverError(where, mysql_errno(m), mysql_error(m), "setting up the connection");
        mysql_close(m);
        return s;
    }
    // The constructor is private, so open is the only way to get a Connection, and the Connection
    // takes ownership of m.
    out.reset(new Connection(m, where));
    return Status::success();
}

// Cached statement handles are closed before the connection handle they belong to.
Connection::~Connection() {
    for (auto& [sql, st] : single_)
        mysql_stmt_close(st);
    for (auto& [sql, st] : many_)
        mysql_stmt_close(st);
    mysql_close(mysql_);
}

std::string Connection::cipher() const {
    const char* c = mysql_get_ssl_cipher(mysql_);
    return c ? c : "";
}

Status Connection::statementError(MYSQL_STMT* stmt, std::string_view sql) {
    // The activity named in the message is the statement's first word, lowercased. Example:
    // "INSERT INTO Steps (WellId..." gives "running insert", and "DELETE FROM ..." gives "running
    // delete".
    std::string doing = std::string(sql.substr(0, sql.find_first_of(" (")));
    for (char& c : doing)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The number is kept so that lostLockConflict can still answer after this Status has been
    // returned.
    lastError_ = mysql_stmt_errno(stmt);
    return serverError(where_, lastError_, mysql_stmt_error(stmt), "running " + doing);
}

bool Connection::lostLockConflict() const {
    return lastError_ == ER_LOCK_DEADLOCK || lastError_ == ER_LOCK_WAIT_TIMEOUT;
}

// Returns the cached handle for this exact SQL text, or prepares and caches a new one; handles
// live until the connection is destroyed. Array executions use a separate cache, so a handle whose
// array size executeMany has set is never the one that execute or query gets.
Status Connection::prepared(std::string_view sql, bool many, MYSQL_STMT*& out) {
    auto& cache = many ? many_ : single_;
    const std::string key(sql);
    auto it = cache.find(key);
    if (it != cache.end()) {
        out = it->second;
        return Status::success();
    }
    MYSQL_STMT* st = mysql_stmt_init(mysql_);
    if (!st)
        return serverError(where_, mysql_errno(mysql_), mysql_error(mysql_), "preparing a statement");
    // A handle that fails to prepare is closed and not cached, so the next call with the same SQL
    // prepares it again.
    if (mysql_stmt_prepare(st, key.c_str(), key.size())) {
        Status s = statementError(st, sql);
        mysql_stmt_close(st);
        return s;
    }
    cache.emplace(key, st);
    out = st;
    return Status::success();
}

namespace {

// The bound parameters of one execution; the storage outlives the execution.
struct Bound {
    // All four vectors are sized once in the constructor and never resized, so the addresses taken
    // into ints, doubles and lengths stay valid while the statement runs.
    std::vector<MYSQL_BIND> binds;
    std::vector<long long> ints;
    std::vector<double> doubles;
    std::vector<unsigned long> lengths;

    explicit Bound(const std::vector<Value>& params)
        : binds(params.size()), ints(params.size()), doubles(params.size()), lengths(params.size()) {
        // Zeroing every bind leaves the length pointers and flags unset for the cases that do not
        // set them.
        std::memset(binds.data(), 0, binds.size() * sizeof(MYSQL_BIND));
        for (std::size_t i = 0; i < params.size(); ++i) {
            const Value& v = params[i];
            MYSQL_BIND& b = binds[i];
            switch (v.type) {
            case Value::Type::Null:
                b.buffer_type = MYSQL_TYPE_NULL;
                break;
            case Value::Type::Int:
                ints[i] = v.i;
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &ints[i];
                break;
            case Value::Type::Double:
                doubles[i] = v.d;
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &doubles[i];
                break;
            // Text and blob buffers point straight at the caller's string_view data, which must
            // therefore outlive the execution; nothing is copied here.
            case Value::Type::Text:
            case Value::Type::Blob:
                lengths[i] = static_cast<unsigned long>(v.s.size());
                b.buffer_type = v.type == Value::Type::Text ? MYSQL_TYPE_STRING : MYSQL_TYPE_BLOB;
                b.buffer = const_cast<char*>(v.s.data());
                b.buffer_length = lengths[i];
                b.length = &lengths[i];
                break;
            }
        }
    }
};

} // namespace

// Only checks that the number of values matches the statement's placeholders; the binding itself
// happens through Bound in execute and query.
Status Connection::bindParams(MYSQL_STMT* stmt, const std::vector<Value>& params, std::string_view sql) {
    if (mysql_stmt_param_count(stmt) != params.size())
        return Status::invalidArgument("The statement takes " + std::to_string(mysql_stmt_param_count(stmt)) +
                                       " values, " + std::to_string(params.size()) +
                                       " were given: " + std::string(sql));
    return Status::success();
}

Status Connection::execute(std::string_view sql, const std::vector<Value>& params, std::uint64_t* affected) {
    MYSQL_STMT* st = nullptr;
    if (Status s = prepared(sql, false, st); !s)
        return s;
    if (Status s = bindParams(st, params, sql); !s)
        return s;
    Bound bound(params);
    // A statement without placeholders is executed without binding. A failure of either call is
    // reported through statementError.
    if ((!params.empty() && mysql_stmt_bind_param(st, bound.binds.data())) || mysql_stmt_execute(st))
        return statementError(st, sql);
    // Read before any result set is drained, as the count of rows the statement changed.
    if (affected)
        *affected = mysql_stmt_affected_rows(st);
    // A statement that returns rows, such as a SELECT sent through execute, would otherwise leave
    // an unread result on the connection ahead of the next command, so that result is stored and
    // dropped.
    if (mysql_stmt_field_count(st) > 0) {
        mysql_stmt_store_result(st);
        mysql_stmt_free_result(st);
    }
    return Status::success();
}

Status Connection::executeMany(std::string_view sql, const ParamArrays& rows) {
    // An empty batch succeeds without preparing or sending anything, so callers may pass arrays
    // that ended up with no rows.
    if (rows.rows() == 0)
        return Status::success();
    MYSQL_STMT* st = nullptr;
    if (Status s = prepared(sql, true, st); !s)
        return s;
    if (mysql_stmt_param_count(st) != rows.columns_.size())
        return Status::invalidArgument("The statement takes " + std::to_string(mysql_stmt_param_count(st)) +
                                       " values a row, " + std::to_string(rows.columns_.size()) +
                                       " were given: " + std::string(sql));
    // Each column must hold exactly one indicator per row. A row started without all its values,
    // or values added before the first row(), makes the counts differ.
    for (const auto& c : rows.columns_)
        if (c.indicators.size() != rows.rows())
            return Status::invalidArgument("A row of values is incomplete for: " + std::string(sql));
    std::vector<MYSQL_BIND> binds(rows.columns_.size());
    std::memset(binds.data(), 0, binds.size() * sizeof(MYSQL_BIND));
    // Text columns are bound as arrays of per-row pointers, built here from the arena offsets.
    // These vectors must live until mysql_stmt_execute returns.
    std::vector<std::vector<char*>> pointers(rows.columns_.size());
    for (std::size_t i = 0; i < rows.columns_.size(); ++i) {
        const auto& c = rows.columns_[i];
        MYSQL_BIND& b = binds[i];
        // The indicator array gives each row's null mark, set by addNull; the value arrays still
        // hold a placeholder for those rows.
        b.u.indicator = const_cast<char*>(c.indicators.data());
        switch (c.type) {
        case ParamArrays::Type::Int:
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = const_cast<long long*>(c.ints.data());
            break;
        case ParamArrays::Type::Float:
            b.buffer_type = MYSQL_TYPE_FLOAT;
            b.buffer = const_cast<float*>(c.floats.data());
            break;
        case ParamArrays::Type::Text:
        case ParamArrays::Type::Blob:
            for (std::size_t r = 0; r < c.offsets.size(); ++r)
                pointers[i].push_back(const_cast<char*>(c.arena.data()) + c.offsets[r]);
            b.buffer_type = c.type == ParamArrays::Type::Text ? MYSQL_TYPE_STRING : MYSQL_TYPE_BLOB;
            b.buffer = pointers[i].data();
            b.length = const_cast<unsigned long*>(c.lengths.data());
            break;
        }
    }
    // The array size tells the library that each bound buffer holds rows() values, one per row, so
    // a single execution covers the whole batch.
    unsigned int size = static_cast<unsigned int>(rows.rows());
    if (mysql_stmt_attr_set(st, STMT_ATTR_ARRAY_SIZE, &size) || mysql_stmt_bind_param(st, binds.data()) ||
        mysql_stmt_execute(st))
        return statementError(st, sql);
    return Status::success();
}

Status Connection::query(std::string_view sql, const std::vector<Value>& params,
                         const std::vector<ColumnType>& columns, const RowHandler& onRow) {
    MYSQL_STMT* st = nullptr;
    if (Status s = prepared(sql, false, st); !s)
        return s;
    if (Status s = bindParams(st, params, sql); !s)
        return s;
    // Checked before executing, so a mismatch between the SQL and the declared column types fails
    // without running the statement.
    if (mysql_stmt_field_count(st) != columns.size())
        return Status::invalidArgument("The query gives " + std::to_string(mysql_stmt_field_count(st)) +
                                       " columns, " + std::to_string(columns.size()) +
                                       " were expected: " + std::string(sql));
    Bound bound(params);
    if ((!params.empty() && mysql_stmt_bind_param(st, bound.binds.data())) || mysql_stmt_execute(st))
        return statementError(st, sql);

    std::vector<Row::Cell> cells(columns.size());
    std::vector<MYSQL_BIND> binds(columns.size());
    std::memset(binds.data(), 0, binds.size() * sizeof(MYSQL_BIND));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Row::Cell& c = cells[i];
        MYSQL_BIND& b = binds[i];
        b.is_null = &c.isNull;
        b.length = &c.length;
        b.error = &c.error;
        switch (columns[i]) {
        case ColumnType::Int:
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &c.i;
            break;
        case ColumnType::Double:
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &c.d;
            break;
        case ColumnType::Bytes:
            // Byte columns start with 256 bytes; longer values are fetched again below into a
            // grown buffer.
            c.buf.resize(256);
            b.buffer_type = MYSQL_TYPE_STRING;
            b.buffer = c.buf.data();
            b.buffer_length = static_cast<unsigned long>(c.buf.size());
            break;
        }
    }
    // Any failure after execute frees the pending result and resets the handle, so the cached
    // statement can run again next time.
    auto fail = [&](Status s) {
        mysql_stmt_free_result(st);
        mysql_stmt_reset(st);
        return s;
    };
    if (mysql_stmt_bind_result(st, binds.data()))
        return fail(statementError(st, sql));
    Row row;
    row.cells_ = &cells;
    while (true) {
        // mysql_stmt_fetch returns 0 for a row, 1 for an error, MYSQL_NO_DATA at the end and
        // MYSQL_DATA_TRUNCATED when some column did not fit.
        const int r = mysql_stmt_fetch(st);
        if (r == MYSQL_NO_DATA)
            break;
        if (r == 1)
            return fail(statementError(st, sql));
        // Only Bytes columns are grown. Each one flagged in error whose full length exceeds its
        // buffer is enlarged to that length and fetched again from offset 0. Example: a 1000-byte
        // value reports length 1000 against 256 bytes, so the buffer becomes 1000 bytes and
        // fetch_column fills it. Rebinding makes later rows use the larger buffers.
        if (r == MYSQL_DATA_TRUNCATED) {
            bool rebind = false;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                Row::Cell& c = cells[i];
                if (columns[i] != ColumnType::Bytes || !c.error || c.length <= c.buf.size())
                    continue;
                c.buf.resize(c.length);
                binds[i].buffer = c.buf.data();
                binds[i].buffer_length = static_cast<unsigned long>(c.buf.size());
                if (mysql_stmt_fetch_column(st, &binds[i], static_cast<unsigned>(i), 0))
                    return fail(statementError(st, sql));
                rebind = true;
            }
            if (rebind && mysql_stmt_bind_result(st, binds.data()))
                return fail(statementError(st, sql));
        }
        // A string column's length may exceed its buffer only when it was truncated above.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == ColumnType::Bytes && cells[i].length > cells[i].buf.size())
                cells[i].length = static_cast<unsigned long>(cells[i].buf.size());
        // A failure from the handler stops the fetch loop and is returned as it stands. The row,
        // and any views taken from it, are valid only inside the call.
        if (Status s = onRow(row); !s)
            return fail(s);
    }
    // Freeing the result after the last row leaves the connection ready for the next statement.
    mysql_stmt_free_result(st);
    return Status::success();
}

Status Connection::commit() {
    // A failed commit records its error number like a failed statement does, so a deadlock found
    // at commit also counts as a lost lock conflict.
    if (mysql_commit(mysql_)) {
        lastError_ = mysql_errno(mysql_);
        return serverError(where_, lastError_, mysql_error(mysql_), "committing");
    }
    return Status::success();
}

Status Connection::selectDatabase(const std::string& name) {
    if (mysql_select_db(mysql_, name.c_str()))
        return serverError(where_, mysql_errno(mysql_), mysql_error(mysql_), "choosing the database");
    return Status::success();
}

// Unlike commit, rollback and selectDatabase leave lastError_ alone. A rollback after a failed
// statement therefore keeps that statement's conflict visible to lostLockConflict.
Status Connection::rollback() {
    if (mysql_rollback(mysql_))
        return serverError(where_, mysql_errno(mysql_), mysql_error(mysql_), "rolling back");
    return Status::success();
}

} // namespace zel::office::mariadb
