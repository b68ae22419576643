// Connection and recordset over Qt SQL's SQLite driver.
#include "platform/adodb.h"

#include "platform/amount_text.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace kx {

namespace {
QString errorText(const QSqlError &error)
{
    return error.text().trimmed();
}

// Qt's QSQLITE driver exposes its connection as a QVariant holding a sqlite3 pointer. The
// type-name check ensures the variant holds exactly that type before its raw bytes are read as
// one. Another driver or an invalid handle yields nullptr, which callers report as a closed
// connection.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// amount(x): numbers pass, Null stays Null, text is read as a Turkish amount.
void amountFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    // Registered with exactly one argument, so arguments[0] is the only value there is.
    sqlite3_value *value = arguments[0];
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // Whole numbers come back as reals too, so amount() always yields a double: 5 gives 5.0.
        sqlite3_result_double(context, sqlite3_value_double(value));
        return;
    default: {
        // Read from the UTF-8 bytes themselves: the reports run this on every document.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        // Text and blob values both land here, and a blob's bytes are read as amount text.
        // sqlite3_value_text is called before sqlite3_value_bytes, so the byte count is that of
        // the UTF-8 form. For example, "1.234,56" gives 1234.56.
        sqlite3_result_double(context, amountCharsToNumber(text, sqlite3_value_bytes(value)));
        return;
    }
    }
}

// One prepared statement on the connection's own SQLite handle, values bound in order. The
// rows are read straight from SQLite: the list loads read whole card tables, and Qt's
// per-value path costs several times as much.
class Statement
{
public:
    // Rejects a closed connection, a failed prepare, an empty command, a second statement and a
    // wrong value count, in that order, before binding anything.
    Statement(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
        : m_sql(sql)
    {
        m_handle = db.isOpen() ? sqliteHandle(db) : nullptr;
        if (!m_handle)
            throw DatabaseError(QStringLiteral("Veritabanı bağlantısı açık değil."));
        const QByteArray text = sql.toUtf8();
        const char *tail = nullptr;
        sqlite3_stmt *prepared = nullptr;
        const int result
            = sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &prepared, &tail);
        // The statement is owned before the result is checked, so one that prepare hands back is
        // finalised even when fail() throws.
        m_statement.reset(prepared);
        if (result != SQLITE_OK)
            fail();
        // Only whitespace or a comment prepares with SQLITE_OK but no statement.
        if (!m_statement)
            throw DatabaseError(QStringLiteral("Boş komut."));
        // One statement per call; a second one would otherwise be dropped without a word.
        if (tail && !QByteArray(tail).trimmed().isEmpty())
            throw DatabaseError(QStringLiteral("Tek komutta birden çok ifade [") + sql + u']');
        // SQLite counts the largest parameter index, not the places. "?1 + ?1" needs one value.
        if (sqlite3_bind_parameter_count(m_statement.get()) != values.size())
            throw DatabaseError(QStringLiteral("Değer sayısı komuttaki yer sayısına uymuyor [")
                                + sql + u']');
        for (int i = 0; i < values.size(); ++i)
            bind(i + 1, values.at(i));
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // True while there is a row to read.
    bool step()
    {
        // SQLITE_DONE ends the rows. Any other code throws, including SQLITE_BUSY once the busy
        // timeout has run out.
        const int result = sqlite3_step(m_statement.get());
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            fail();
        return false;
    }

    int columnCount() const { return sqlite3_column_count(m_statement.get()); }
    QString columnName(int column) const
    {
        return QString::fromUtf8(sqlite3_column_name(m_statement.get(), column));
    }

    // A temporary RowReader over the same statement, so Recordset and ReadRows convert values
    // alike.
    QVariant value(int column) const { return RowReader(m_statement.get()).value(column); }
    sqlite3_stmt *handle() const { return m_statement.get(); }

    // Both are kept per connection, so they describe the last statement run on this handle.
    int changes() const { return sqlite3_changes(m_handle); }
    qint64 lastInsertId() const { return sqlite3_last_insert_rowid(m_handle); }

private:
    void bind(int index, const QVariant &value)
    {
        int result = SQLITE_OK;
        // With Qt 6, a variant holding a null QString also counts as null. So the Null that
        // ColumnValue::value gives binds back as Null, while an empty, non-null text binds as ''.
        if (value.isNull()) {
            result = sqlite3_bind_null(m_statement.get(), index);
        } else {
            switch (value.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                result = sqlite3_bind_int64(m_statement.get(), index, value.toLongLong());
                break;
            // Unsigned 64-bit values may exceed qint64, so they go as doubles. Values above 2^53
            // lose their low digits.
            case QMetaType::ULongLong:
            case QMetaType::ULong:
            case QMetaType::Double:
            case QMetaType::Float:
                result = sqlite3_bind_double(m_statement.get(), index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                result = sqlite3_bind_blob(m_statement.get(), index, bytes.constData(),
                                           int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            // Every other type, such as QString or QDate, is bound as the UTF-8 of its toString().
            default: {
                const QByteArray text = value.toString().toUtf8();
                result = sqlite3_bind_text(m_statement.get(), index, text.constData(),
                                           int(text.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (result != SQLITE_OK)
            fail();
    }

    // The connection's last error message is followed by the statement in brackets.
    [[noreturn]] void fail() const
    {
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_handle)) + QStringLiteral(" [")
                            + m_sql + u']');
    }

    sqlite3 *m_handle = nullptr;
    // Owned here, so that a statement is finalised also when the constructor throws.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> m_statement { nullptr,
                                                                         sqlite3_finalize };
    QString m_sql;
};
} // namespace

Connection::Connection(QString name)
    : m_name(std::move(name))
{ }

Connection::~Connection()
{
    // An open transaction is rolled back before the name is dropped from Qt's connection list.
    Close();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    // The false keeps Qt from opening the database on lookup.
    return QSqlDatabase::database(m_name, false);
}

void Connection::Open(const QString &databasePath)
{
    // Reopening first rolls back and closes whatever file this name had open.
    Close();
    QSqlDatabase db = QSqlDatabase::contains(m_name)
        ? QSqlDatabase::database(m_name, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(databasePath);
    // Other computers may open the same file over a network folder: no WAL, wait when busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw DatabaseError(errorText(db.lastError()));
    m_path = databasePath;
    QSqlQuery pragma(db);
    // Uses the rollback journal (DELETE mode) rather than WAL.
    pragma.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    sqlite3 *handle = sqliteHandle(db);
    // SQL functions belong to one SQLite handle, so amount() must be registered after each open.
    // SQLITE_DETERMINISTIC lets SQLite treat equal arguments as giving equal results.
    if (!handle
        || sqlite3_create_function_v2(handle, "amount", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                      nullptr, amountFunction, nullptr, nullptr, nullptr)
            != SQLITE_OK) {
        // The file is closed again rather than left open without amount().
        db.close();
        throw DatabaseError(QStringLiteral("Veritabanı işlevleri kurulamadı."));
    }
    m_inTransaction = false;
}

void Connection::Close()
{
    // A name that was never opened has nothing to close.
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen()) {
        if (m_inTransaction)
            db.rollback();
        db.close();
    }
    m_inTransaction = false;
}

bool Connection::IsOpen() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

int Connection::Execute(const QString &sql, const QVariantList &values)
{
    Statement statement(database(), sql, values);
    // Rows a statement returns are stepped through and dropped.
    while (statement.step()) { }
    // sqlite3_last_insert_rowid keeps its value across statements that insert nothing. So after an
    // UPDATE this still holds the earlier insert's id.
    m_lastInsertId = statement.lastInsertId();
    // sqlite3_changes counts the last completed INSERT, UPDATE or DELETE. After a SELECT it still
    // reports the earlier count.
    return statement.changes();
}

void Connection::ReadRows(const QString &sql, const QVariantList &values,
                          const std::function<void(const RowReader &)> &row)
{
    Statement statement(database(), sql, values);
    // One reader serves every row because it only holds the statement. The bytes a ColumnValue
    // views turn invalid at the next step. If row throws, the statement is still finalised.
    const RowReader reader(statement.handle());
    while (statement.step())
        row(reader);
}

void Connection::ExecuteScript(const QString &script)
{
    QSqlDatabase db = database();
    sqlite3 *handle = db.isOpen() ? sqliteHandle(db) : nullptr;
    if (!handle)
        throw DatabaseError(QStringLiteral("Veritabanı bağlantısı açık değil."));
    char *error = nullptr;
    // The UTF-8 temporary lives to the end of this expression, through the whole sqlite3_exec
    // call. Execution stops at the first failing statement, and earlier ones stay applied unless a
    // transaction is open.
    if (sqlite3_exec(handle, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = QString::fromUtf8(error ? error : "");
        // SQLite allocated the message. sqlite3_free accepts nullptr.
        sqlite3_free(error);
        throw DatabaseError(text);
    }
}

void Connection::BeginTrans()
{
    // The write lock is taken here, waiting out another computer's save: taken later, at the
    // first write after a read, two saves at once would fail at once instead of waiting.
    Execute(QStringLiteral("BEGIN IMMEDIATE"));
    // Set only once BEGIN succeeded. A busy timeout throws from Execute and leaves the flag false.
    m_inTransaction = true;
}

void Connection::CommitTrans()
{
    QSqlDatabase db = database();
    // Cleared before committing, so a failed commit is rolled back here alone and not again by a
    // later Close.
    m_inTransaction = false;
    if (!db.commit()) {
        const QString text = errorText(db.lastError());
        db.rollback();
        throw DatabaseError(text);
    }
}

void Connection::RollbackTrans()
{
    m_inTransaction = false;
    database().rollback();
}

ColumnValue RowReader::read(int column) const
{
    ColumnValue read;
    // One type query, then the one getter that type needs. A NULL column keeps the default
    // Type::Null.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        read.type = ColumnValue::Type::Integer;
        read.integer = sqlite3_column_int64(m_statement, column);
        break;
    case SQLITE_FLOAT:
        read.type = ColumnValue::Type::Real;
        read.real = sqlite3_column_double(m_statement, column);
        break;
    case SQLITE_TEXT: {
        read.type = ColumnValue::Type::Text;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        // Text is fetched before its length, so the length is the UTF-8 byte count.
        read.bytes = QByteArrayView(text, sqlite3_column_bytes(m_statement, column));
        break;
    }
    case SQLITE_BLOB: {
        read.type = ColumnValue::Type::Blob;
        // An empty blob comes back as a null pointer, which makes an empty view.
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        read.bytes = QByteArrayView(blob, sqlite3_column_bytes(m_statement, column));
        break;
    }
    default:
        break;
    }
    return read;
}

ColumnValue RowReader::readText(int column) const
{
    ColumnValue read;
    // sqlite3_column_text returns null only for an SQL NULL, which leaves Type::Null. A blob is
    // handed over as its bytes.
    if (const auto *text
        = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column))) {
        read.type = ColumnValue::Type::Text;
        read.bytes = QByteArrayView(text, sqlite3_column_bytes(m_statement, column));
    }
    return read;
}

bool RowReader::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 RowReader::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double RowReader::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QVariant ColumnValue::value() const
{
    switch (type) {
    case Type::Integer:
        // Widened to qlonglong so the variant type is the same whatever qint64 is.
        return QVariant(qlonglong(integer));
    case Type::Real:
        return QVariant(real);
    case Type::Text:
        return QString::fromUtf8(bytes);
    case Type::Blob:
        return bytes.toByteArray();
    default:
        // Null stays apart from the empty text, but reads as one.
        return QVariant(QMetaType::fromType<QString>());
    }
}

QString ColumnValue::text() const
{
    switch (type) {
    case Type::Text:
        // Null gives a null QString. Numbers go through QVariant: 42 gives "42".
        return QString::fromUtf8(bytes);
    case Type::Null:
        return {};
    default:
        return value().toString();
    }
}

void ColumnValue::appendText(QString &to) const
{
    if (type != Type::Text) {
        to.append(text());
        return;
    }
    // Every byte below 0x80 means Latin-1 widening gives the same characters as UTF-8 decoding.
    // "1.234,56" takes the fast path, while "Çay" is decoded as UTF-8.
    const bool ascii
        = std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; });
    if (ascii)
        to.append(QLatin1StringView(bytes.data(), bytes.size()));
    else
        to.append(QString::fromUtf8(bytes));
}

double ColumnValue::amount() const
{
    switch (type) {
    case Type::Null:
        return 0;
    case Type::Integer:
        return double(integer);
    case Type::Real:
        return real;
    default:
        // Text and blob bytes go here: "-12,5" gives -12.5.
        return amountCharsToNumber(bytes.data(), bytes.size());
    }
}

int ColumnValue::toInt() const
{
    // A whole number outside int's range, a real or a text falls back to QVariant's conversion.
    if (type == Type::Integer && integer >= INT_MIN && integer <= INT_MAX)
        return int(integer);
    return value().toInt();
}

void Recordset::Open(const QString &sql, Connection &connection, const QVariantList &values)
{
    // The previous rows and names go first, so a failed open leaves nothing from before.
    Close();
    Statement statement(connection.database(), sql, values);
    const int fields = statement.columnCount();
    for (int i = 0; i < fields; ++i)
        m_names << statement.columnName(i);
    // RowArray keeps one list per field. It starts with this many fields and no rows, and each
    // step appends one value to every field.
    m_rows.resize(fields, 0);
    try {
        while (statement.step()) {
            for (int i = 0; i < fields; ++i)
                m_rows.field(i).append(statement.value(i));
        }
    } catch (...) {
        // A failed read mid-way empties the recordset and leaves it closed before the error moves
        // on.
        Close();
        throw;
    }
    m_position = 0;
    m_open = true;
}

void Recordset::Close()
{
    m_rows.clear();
    m_names.clear();
    m_position = 0;
    m_open = false;
}

QVariant Recordset::Fields(const QString &name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        // The first match wins. With two columns named "id", the earlier one is read.
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return Fields(i);
    }
    throw DatabaseError(QStringLiteral("Alan bulunamadı: ") + name);
}

QVariant Recordset::Fields(int index) const
{
    // MoveLast on an empty set leaves -1, and MoveNext past the last row leaves RecordCount().
    // Both throw here.
    if (Eof() || m_position < 0)
        throw DatabaseError(QStringLiteral("Geçerli kayıt yok."));
    return m_rows.value(index, m_position);
}

RowArray Recordset::GetRows() const
{
    // At or before the first row the whole set is returned.
    if (m_position <= 0)
        return m_rows;
    RowArray rest(m_rows.fieldCount(), 0);
    for (int f = 0; f < m_rows.fieldCount(); ++f)
        rest.field(f) = m_rows.field(f).mid(m_position);
    return rest;
}

} // namespace kx
