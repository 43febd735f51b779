// One connection to a MariaDB server through MariaDB Connector/C, with prepared statements only:
// every value travels as a bound parameter, never as SQL text. Statements are prepared once per
// connection and kept. Autocommit is off: work is committed or rolled back explicitly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "office/OfficeUrl.h"
#include "platform/Status.h"

typedef struct st_mysql MYSQL;
typedef struct st_mysql_stmt MYSQL_STMT;

namespace zel::office::mariadb {

struct ConnectOptions {
    OfficeAddress address;
    std::string password;
    // Refuse a link that is not encrypted. Without it, TLS is used when the server offers it.
    bool requireTls = false;
    // Connect without choosing the database (to create it).
    bool withoutDatabase = false;
    int connectTimeoutSeconds = 10;
    int readWriteTimeoutSeconds = 300;
};

// A parameter of one execution.
struct Value {
    enum class Type { Null, Int, Double, Text, Blob } type = Type::Null;
    std::int64_t i = 0;
    double d = 0;
    std::string_view s;

    static Value null() { return {}; }
    static Value integer(std::int64_t v) { return {Type::Int, v, 0, {}}; }
    static Value real(double v) { return {Type::Double, 0, v, {}}; }
    static Value text(std::string_view v) { return {Type::Text, 0, 0, v}; }
    static Value blob(std::string_view v) { return {Type::Blob, 0, 0, v}; }
    static Value blob(const std::vector<std::uint8_t>& v) {
        return blob(std::string_view(reinterpret_cast<const char*>(v.data()), v.size()));
    }
};

// Column-wise arrays of parameters for one execution of many rows (Connector/C's array binding).
class ParamArrays {
  public:
    enum class Type { Int, Float, Text, Blob };
    explicit ParamArrays(std::vector<Type> types);

    // Starts the next row; its values follow in column order.
    ParamArrays& row();
    ParamArrays& add(std::int64_t v);
    ParamArrays& addFloat(float v);
    ParamArrays& addText(std::string_view v);
    ParamArrays& addBlob(std::string_view v);
    ParamArrays& addBlob(const std::vector<std::uint8_t>& v) {
        return addBlob(std::string_view(reinterpret_cast<const char*>(v.data()), v.size()));
    }
    ParamArrays& addNull();
    std::size_t rows() const { return rows_; }
    void clear();

  private:
    friend class Connection;
    struct Column {
        Type type;
        std::vector<long long> ints;
        std::vector<float> floats;
        std::string arena;
        std::vector<std::size_t> offsets;
        std::vector<unsigned long> lengths;
        std::vector<char*> pointers;
        std::vector<char> indicators;
    };
    Column& next();
    std::vector<Column> columns_;
    std::size_t rows_ = 0, filled_ = 0;
};

// One row of a result, valid during the callback.
class Row {
  public:
    bool isNull(std::size_t i) const;
    std::int64_t integer(std::size_t i) const;
    double real(std::size_t i) const;
    std::string_view bytes(std::size_t i) const;
    std::string text(std::size_t i) const { return std::string(bytes(i)); }
    std::vector<std::uint8_t> blob(std::size_t i) const {
        auto b = bytes(i);
        return std::vector<std::uint8_t>(b.begin(), b.end());
    }

  private:
    friend class Connection;
    struct Cell;
    const std::vector<Cell>* cells_ = nullptr;
};

enum class ColumnType { Int, Double, Bytes };

class Connection {
  public:
    static Status open(const ConnectOptions& options, std::unique_ptr<Connection>& out);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "user@host:port/database" as messages name the server.
    const std::string& where() const { return where_; }
    // The cipher of the link; empty when it is not encrypted.
    std::string cipher() const;

    Status execute(std::string_view sql, const std::vector<Value>& params = {},
                   std::uint64_t* affected = nullptr);
    // Runs the statement once for every row of the arrays.
    Status executeMany(std::string_view sql, const ParamArrays& rows);
    using RowHandler = std::function<Status(const Row&)>;
    Status query(std::string_view sql, const std::vector<Value>& params,
                 const std::vector<ColumnType>& columns, const RowHandler& onRow);

    Status commit();
    Status rollback();
    // Makes the database the connection's default (after creating it).
    Status selectDatabase(const std::string& name);

    // Whether the last failed statement or commit lost a lock conflict with another client
    // (a deadlock or a lock wait timeout). The server has rolled back, and the same
    // transaction may simply be run again.
    bool lostLockConflict() const;
    void forgetLastError() { lastError_ = 0; }

  private:
    Connection(MYSQL* m, std::string where) : mysql_(m), where_(std::move(where)) {}
    Status prepared(std::string_view sql, bool many, MYSQL_STMT*& out);
    Status statementError(MYSQL_STMT* stmt, std::string_view sql);
    Status bindParams(MYSQL_STMT* stmt, const std::vector<Value>& params, std::string_view sql);

    MYSQL* mysql_;
    std::string where_;
    std::unordered_map<std::string, MYSQL_STMT*> single_, many_;
    unsigned lastError_ = 0;
};

// The message of a failed call, naming the server: a lost link, a refused login, a missing
// database and the server's own refusals read differently.
Status serverError(const std::string& where, unsigned errorNumber, const std::string& text,
                   const std::string& doing);

} // namespace zel::office::mariadb
