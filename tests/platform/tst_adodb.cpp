// The connection and recordset: bound values, Null, errors, ids, transactions, reads.
#include "platform/adodb.h"
#include "tests/support/kxtest.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A fresh database file in a temporary directory for each use, holding one table t with an
// auto-numbered id and one column for each stored kind: integer n, real r, text s and blob b.
struct Database
{
    // Declared before conn, so the directory exists when conn opens its file and is destroyed only
    // after conn, when the file is no longer open.
    QTemporaryDir dir;
    kx::Connection conn { QStringLiteral("adodb test") };
    Database()
    {
        conn.Open(dir.path() + QStringLiteral("/t.db"));
        conn.Execute(QStringLiteral("create table t (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "n INTEGER, r REAL, s TEXT, b BLOB)"));
    }
};
} // namespace

// Each slot and each data row builds its own Database, so no rows or transactions carry over
// between cases.
class TestAdodb : public QObject
{
    Q_OBJECT
private slots:
    // Each row binds value into column and expects read back with that exact type: integers and
    // bools come back as qlonglong, with true as 1.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("int") << "n" << QVariant(42) << QVariant(qlonglong(42));
        // 1 << 40 is 1099511627776, past 32 bits, so a value cut to int on the way in or out fails
        // here.
        QTest::newRow("large int")
            << "n" << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40);
        QTest::newRow("bool") << "n" << QVariant(true) << QVariant(qlonglong(1));
        QTest::newRow("double") << "r" << QVariant(2.5) << QVariant(2.5);
        // Digit text in an INTEGER column is stored by SQLite as a number, so it reads back as
        // qlonglong 20240131 and not as text.
        QTest::newRow("number text into number column")
            << "n" << QVariant("20240131") << QVariant(qlonglong(20240131));
        QTest::newRow("turkish text")
            << "s" << QVariant("Çağrı'nın; \"not\"") << QVariant("Çağrı'nın; \"not\"");
        QTest::newRow("empty text") << "s" << QVariant("") << QVariant("");
        QTest::newRow("bytes") << "b" << QVariant(QByteArray("\0\1\2", 3))
                               << QVariant(QByteArray("\0\1\2", 3));
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, read);
        Database db;
        // Only the column name is formatted into the statement; the value goes through the ?
        // placeholder.
        db.conn.Execute(QStringLiteral("insert into t (%1) values (?)").arg(column), { value });
        kx::Recordset rs;
        rs.Open(QStringLiteral("select %1 from t").arg(column), db.conn);
        QCOMPARE(rs.RecordCount(), 1);
        const QVariant got = rs.Fields(column);
        QVERIFY(!got.isNull());
        // Types are compared on their own because numeric QVariants of different types can still
        // compare equal.
        QCOMPARE(got.metaType(), read.metaType());
        QCOMPARE(got, read);
    }

    // A row read forward gives each value as a Recordset holds it, its text, and its amount as
    // the SQL function amount() reads it (Null as 0); a text column read without asking for
    // its type gives the same text and amount.
    void rowsReadForward_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        // A QString-typed QVariant with no value, bound as SQL Null.
        const QVariant null(QMetaType::fromType<QString>());
        QTest::newRow("int") << "n" << QVariant(42);
        QTest::newRow("real") << "r" << QVariant(-2.5);
        QTest::newRow("null number") << "n" << null;
        QTest::newRow("amount text") << "s" << QVariant("-1.234,50");
        QTest::newRow("odd amount text") << "s" << QVariant("₺ 1.234,5 Türk lirası");
        QTest::newRow("number into text column") << "s" << QVariant(12.5);
        QTest::newRow("empty text") << "s" << QVariant("");
        QTest::newRow("null text") << "s" << null;
        QTest::newRow("bytes") << "b" << QVariant(QByteArray("7,25"));
    }
    void rowsReadForward()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        Database db;
        db.conn.Execute(QStringLiteral("insert into t (%1) values (?)").arg(column), { value });
        kx::Recordset rs;
        // The Recordset read is the reference that every ReadRows result below must match, with
        // amount() from the same statement.
        rs.Open(QStringLiteral("select %1, amount(%1) from t").arg(column), db.conn);
        const QVariant held = rs.Fields(0);
        const double amount = rs.Fields(1).toDouble();
        // Only text and blob columns are also read through readText, which does not ask for the
        // column's type.
        const bool text = column == QLatin1String("s") || column == QLatin1String("b");
        int rows = 0;
        // No values are bound; the callback runs once for each row returned.
        db.conn.ReadRows(QStringLiteral("select %1 from t").arg(column), {},
                         [&](const kx::RowReader &row) {
                             ++rows;
                             const kx::ColumnValue read = row.read(0);
                             QCOMPARE(read.value().metaType(), held.metaType());
                             QCOMPARE(read.value().isNull(), held.isNull());
                             QCOMPARE(read.value(), held);
                             QCOMPARE(read.text(), held.toString());
                             // Null must give a null string and empty text an empty one, so the
                             // two stay apart here too.
                             QCOMPARE(read.text().isNull(), held.toString().isNull());
                             QString appended = QStringLiteral("x");
                             // appendText adds the text after what the string already holds; "x"
                             // shows it does not replace it.
                             read.appendText(appended);
                             QCOMPARE(appended, QStringLiteral("x") + held.toString());
                             QCOMPARE(read.amount(), amount);
                             if (text) {
                                 QCOMPARE(row.readText(0).text(), held.toString());
                                 QCOMPARE(row.readText(0).amount(), amount);
                             }
                         });
        // Exactly one call, so the checks inside the callback really ran.
        QCOMPARE(rows, 1);
    }

    void nullStaysApartFromEmptyText()
    {
        Database db;
        // The first row gets Null and the second gets empty text; order by id keeps them in that
        // order.
        db.conn.Execute("insert into t (s) values (?)",
                        { QVariant(QMetaType::fromType<QString>()) });
        db.conn.Execute("insert into t (s) values (?)", { QString("") });
        kx::Recordset rs;
        rs.Open("select s from t order by id", db.conn);
        QVERIFY(rs.Fields("S").isNull()); // names without regard to case
        // Null reads as a null QString, the same as toString() of the held value.
        QCOMPARE(rs.Fields(0).toString(), QString());
        rs.MoveNext();
        QVERIFY(!rs.Fields("s").isNull());
        rs.MoveNext();
        // Two MoveNext calls step past the second and last row.
        QVERIFY(rs.Eof());
    }

    void failuresThrow_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("values");
        QTest::newRow("bad statement") << "selec * from t" << 0;
        QTest::newRow("missing table") << "select * from yok" << 0;
        // Two placeholders but only one bound value, 0.
        QTest::newRow("too few values") << "insert into t (n, s) values (?, ?)" << 1;
        // One placeholder but two bound values, 0 and 1.
        QTest::newRow("too many values") << "insert into t (n) values (?)" << 2;
        QTest::newRow("empty") << "" << 0;
        // A second statement after a semicolon must fail too, so it is never run or left unrun
        // silently.
        QTest::newRow("second statement") << "select 1; delete from t" << 0;
    }
    void failuresThrow()
    {
        QFETCH(QString, sql);
        QFETCH(int, values);
        Database db;
        QVariantList bound;
        for (int i = 0; i < values; ++i)
            bound << i;
        // The same input must throw from both Execute and Recordset::Open.
        QVERIFY_THROWS_EXCEPTION(kx::DatabaseError, db.conn.Execute(sql, bound));
        kx::Recordset rs;
        QVERIFY_THROWS_EXCEPTION(kx::DatabaseError, rs.Open(sql, db.conn, bound));
        // A failed Open leaves the Recordset closed.
        QVERIFY(!rs.IsOpen());
        // A Connection that was never opened throws on use.
        kx::Connection closed("closed");
        QVERIFY_THROWS_EXCEPTION(kx::DatabaseError, closed.Execute("select 1"));
    }

    void idsChangesAndTransactions()
    {
        Database db;
        db.conn.Execute("insert into t (n) values (?)", { 1 });
        QCOMPARE(db.conn.LastInsertId(), 1);
        db.conn.Execute("insert into t (n) values (?)", { 2 });
        QCOMPARE(db.conn.LastInsertId(), 2);
        // Execute returns the count of changed rows: the update touches both rows, 1 and 2, giving
        // 2.
        QCOMPARE(db.conn.Execute("update t set n=n+1"), 2);

        db.conn.BeginTrans();
        db.conn.Execute("insert into t (n) values (?)", { 3 });
        db.conn.RollbackTrans();
        db.conn.BeginTrans();
        db.conn.Execute("insert into t (n) values (?)", { 4 });
        db.conn.CommitTrans();
        kx::Recordset rs;
        rs.Open("select n from t order by id", db.conn);
        // The rolled-back 3 is gone, leaving 2, 3 (after the update) and the committed 4.
        QCOMPARE(rs.RecordCount(), 3);
        rs.MoveLast();
        QCOMPARE(rs.Fields(0).toInt(), 4);
    }

    // A transaction holds the write lock from its start, so another computer's save waits
    // for it instead of failing half-way.
    void transactionTakesWriteLockAtOnce()
    {
        Database db;
        const QString name = QStringLiteral("other computer");
        {
            // A separate Qt SQLite connection to the same file; a busy timeout of 0 makes its lock
            // requests fail at once instead of waiting.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(db.conn.path());
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(other.open());
            QSqlQuery query(other);
            db.conn.BeginTrans();
            // BEGIN IMMEDIATE needs the write lock; failing before conn has written anything shows
            // that BeginTrans took the lock itself.
            QVERIFY(!query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            db.conn.Execute("insert into t (n) values (?)", { 1 });
            db.conn.CommitTrans();
            // Once conn commits, the lock is free; the rollback releases it again.
            QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
            // The query is finished, the database closed and its handle dropped at the closing
            // brace, before removeDatabase, so no handle to the connection is still in use.
            query.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
        kx::Recordset rs;
        rs.Open("select n from t", db.conn);
        QCOMPARE(rs.RecordCount(), 1);
    }

    void getRowsFromCurrentRecord()
    {
        Database db;
        for (int n : { 10, 20, 30 })
            db.conn.Execute("insert into t (n, s) values (?, ?)", { n, QString::number(n) });
        kx::Recordset rs;
        // Only n >= 20 qualifies, giving the rows 20 and 30 in that order.
        rs.Open("select n, s from t where n >= ? order by n", db.conn, { 20 });
        QCOMPARE(rs.fieldNames(), QStringList({ "n", "s" }));
        kx::RowArray all = rs.GetRows();
        QCOMPARE(all.fieldCount(), 2);
        QCOMPARE(all.recordCount(), 2);
        // Index 1 in both positions is the second row's s field, "30".
        QCOMPARE(all.text(1, 1), QStringLiteral("30"));
        // The first GetRows left the current record at 20, so one MoveNext leaves only 30 for the
        // second call.
        rs.MoveNext();
        const kx::RowArray rest = rs.GetRows();
        QCOMPARE(rest.recordCount(), 1);
        QCOMPARE(rest.value(0, 0).toInt(), 30);
        // Reopening the same Recordset on a query with no rows gives a count of 0 and Eof, and
        // reading a field then throws.
        rs.Open("select n from t where n > 99", db.conn);
        QCOMPARE(rs.RecordCount(), 0);
        QVERIFY(rs.Eof());
        QVERIFY_THROWS_EXCEPTION(kx::DatabaseError, rs.Fields(0));
    }
};

KX_TEST(TestAdodb)
#include "tst_adodb.moc"
