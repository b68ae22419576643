// The database connection and recordset the program reads and writes through, over Qt SQL.
// Every connection knows the SQL function amount(x): Turkish amount text as a number, so that
// statements can sum and compare the amount columns.
#pragma once

#include "platform/row_array.h"

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <stdexcept>

struct sqlite3_stmt;

namespace kx {

// A failing open, statement or read; carries the driver's text.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// One value of a row as SQLite holds it, read with the fewest calls its type needs; the bytes
// of a text or blob stay valid until the reader moves on.
struct ColumnValue
{
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView bytes;

    // As a Recordset holds it, and that value's text.
    QVariant value() const;
    QString text() const;
    // Appends text() to to, with no text of its own made on the way for plain ASCII.
    void appendText(QString &to) const;
    // Read as an amount, as ParseAmount reads value() and as the SQL function amount() reads
    // the value: Null 0, a number itself, a text (or a blob's bytes) as Turkish amount text.
    double amount() const;
    // value().toInt(), with no QVariant made for a whole number that fits.
    int toInt() const;
};

// The current row of a statement read forward only; valid inside the reading call alone. Reads
// the values straight from SQLite, so that a report over a million lines keeps no copy of them.
class RowReader
{
public:
    explicit RowReader(sqlite3_stmt *statement)
        : m_statement(statement)
    { }

    ColumnValue read(int column) const;
    // The same for a column of text affinity, which SQLite keeps as Null, text or blob, with one
    // call less: a blob comes as text of its bytes, which is what its text and amount read.
    ColumnValue readText(int column) const;
    bool isNull(int column) const;
    // SQLite's own conversions: a Null reads 0, a text its leading number.
    qint64 integer(int column) const;
    double real(int column) const;
    QVariant value(int column) const { return read(column).value(); }
    QString text(int column) const { return read(column).text(); }

private:
    sqlite3_stmt *m_statement;
};

class Connection
{
public:
    // name is the Qt SQL connection name; two Connections never share one.
    explicit Connection(QString name);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the SQLite file; throws DatabaseError.
    void Open(const QString &databasePath);
    void Close();
    bool IsOpen() const;
    QString path() const { return m_path; }

    // Runs one statement with its values bound in order; returns the rows it changed.
    int Execute(const QString &sql, const QVariantList &values = {});
    // Runs one statement with its values bound and hands each row to row as it is read.
    void ReadRows(const QString &sql, const QVariantList &values,
                  const std::function<void(const RowReader &)> &row);
    // Runs a script of several statements, no values bound; for the delivered database.
    void ExecuteScript(const QString &script);
    // The id the last insert on this connection made.
    qint64 LastInsertId() const { return m_lastInsertId; }

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const { return m_inTransaction; }

    QSqlDatabase database() const;

private:
    QString m_name;
    QString m_path;
    qint64 m_lastInsertId = 0;
    bool m_inTransaction = false;
};

// Reads all rows of a query at open, so that the record count is known before reading.
class Recordset
{
public:
    void Open(const QString &sql, Connection &connection, const QVariantList &values = {});
    void Close();
    bool IsOpen() const { return m_open; }

    int RecordCount() const { return m_rows.recordCount(); }
    bool Eof() const { return m_position >= RecordCount(); }
    bool Bof() const { return m_position < 0 || RecordCount() == 0; }
    void MoveFirst() { m_position = 0; }
    void MoveLast() { m_position = RecordCount() - 1; }
    void MoveNext() { ++m_position; }

    // The current record's value of a field by name (case-insensitive) or by position.
    QVariant Fields(const QString &name) const;
    QVariant Fields(int index) const;
    QStringList fieldNames() const { return m_names; }

    // All rows from the current record on, field first.
    RowArray GetRows() const;
    const RowArray &rows() const { return m_rows; }

private:
    RowArray m_rows;
    QStringList m_names;
    int m_position = 0;
    bool m_open = false;
};

} // namespace kx
