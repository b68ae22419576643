// The floors of the big reports: the plainest statements that give a report's figures.
#include "bench/bench_floors.h"

#include "platform/amount_text.h"

#include <QHash>

#include <sqlite3.h>

#include <array>
#include <cmath>

namespace kxbench {

namespace {

// What a floor leaves behind, so that no reduction is optimised away.
volatile double sink = 0;

// Owns one prepared statement and finalizes it on destruction. A failed prepare or step aborts the
// bench, so a floor either reads everything or stops the run.
class Query
{
public:
    Query(sqlite3 *db, const QString &sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement, nullptr)
            != SQLITE_OK)
            qFatal("kxbench floor: %s", sqlite3_errmsg(db));
    }
    ~Query() { sqlite3_finalize(m_statement); }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // Indices are 1-based, as SQLite numbers its parameters.
    void bind(int index, int value) { sqlite3_bind_int(m_statement, index, value); }
    // Returns true for each row and false once the statement is done; any other step result
    // aborts.
    bool next()
    {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            qFatal("kxbench floor: step failed");
        return result == SQLITE_ROW;
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    bool isNull(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    // Returns 0 for a NULL column.
    int firstByte(int column) const
    {
        const unsigned char *text = sqlite3_column_text(m_statement, column);
        return text ? text[0] : 0;
    }
    qsizetype bytes(int column) const
    {
        // The text conversion comes first so that the byte count is that of the text form: an
        // integer 12345 counts 5 bytes.
        sqlite3_column_text(m_statement, column);
        return sqlite3_column_bytes(m_statement, column);
    }
    // Amounts are stored as text and parsed with the program's own routine; NULL counts as 0.
    double amount(int column) const
    {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return text ? kx::amountCharsToNumber(text, sqlite3_column_bytes(m_statement, column)) : 0;
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

struct Movement
{
    double in = 0;
    double out = 0;
};

// Sums each card's quantity into "in" for direction 'i' and "out" for 'o'. A line with any other
// direction still creates the card's entry, with zero sums.
QHash<qint64, Movement> movements(sqlite3 *db, const QString &documents)
{
    Query q(db,
            QStringLiteral("select stokid, inout, miktar from ") + documents
                + QStringLiteral(" where stokid is not null"));
    QHash<qint64, Movement> sums;
    sums.reserve(32768);
    qint64 key = 0;
    Movement *current = nullptr;
    while (q.next()) {
        const qint64 card = q.integer(0);
        // The lines come by card: one look-up per card, not per line.
        if (!current || card != key) {
            key = card;
            current = &sums[card];
        }
        const int direction = q.firstByte(1);
        if (direction == 'i')
            current->in += q.real(2);
        else if (direction == 'o')
            current->out += q.real(2);
    }
    return sums;
}

} // namespace

Floors::Floors(const QString &path, const QString &documents)
    : m_documents(documents)
{
    // The floor never writes, and it aborts when the file cannot be opened.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        qFatal("kxbench floor: cannot open %s", qPrintable(path));
}

Floors::~Floors()
{
    sqlite3_close(m_db);
}

// Reduces invoices and payments (kinds 4 to 6) per account. The order by account lets each account
// be looked up once.
void Floors::debts()
{
    struct Sums
    {
        qint64 debit = 0;
        qint64 credit = 0;
    };
    Query q(m_db,
            QStringLiteral("select cariid, bmod, gircik, yekun from ") + m_documents
                + QStringLiteral(" where cariid>0 and bmod>=4 and bmod<=6 order by cariid"));
    QHash<qint64, Sums> sums;
    sums.reserve(8192);
    qint64 key = 0;
    Sums *current = nullptr;
    while (q.next()) {
        const int kind = int(q.integer(1));
        const qint64 account = q.integer(0);
        if (!current || account != key) {
            key = account;
            current = &sums[account];
        }
        const int direction = int(q.integer(2));
        // Amounts are kept in whole millionths so the sums stay exact integers: 12.345678 becomes
        // 12345678.
        const qint64 units = std::llround(q.amount(3) * 1e6);
        // A sale on account is debit, a purchase credit, a cash invoice both; a collection is
        // credit, a payment out debit.
        if (kind == 6) {
            if (direction == 1)
                current->debit += units;
            else if (direction == 0)
                current->credit += units;
        } else {
            // For kinds 4 and 5, direction 0 is debit only, 1 credit only, and 2 or 3 both; a
            // negative direction counts in neither.
            if (direction == 0 || direction > 1)
                current->debit += units;
            if (direction >= 1)
                current->credit += units;
        }
    }
    sink = double(sums.size());
}

void Floors::onHand()
{
    sink = double(movements(m_db, m_documents).size());
}

// Keeps each card's purchase line with the latest date, the higher id breaking a tie. The default
// date of -1 lets the first line of a card win, and the price is parsed only when a line wins.
void Floors::inventoryLast()
{
    const QHash<qint64, Movement> onHand = movements(m_db, m_documents);
    struct Newest
    {
        qint64 date = -1;
        qint64 id = 0;
        double price = 0;
    };
    Query q(m_db,
            QStringLiteral("select l.stokid, d.btarihi, l.id, l.birimfiyat from ") + m_documents
                + QStringLiteral(" l join ") + m_documents
                + QStringLiteral(" d on d.id=l.belgeid where l.inout='i' and l.stokid is not "
                                 "null"));
    QHash<qint64, Newest> newest;
    newest.reserve(32768);
    while (q.next()) {
        Newest &best = newest[q.integer(0)];
        const qint64 date = q.integer(1);
        const qint64 id = q.integer(2);
        if (date > best.date || (date == best.date && id > best.id))
            best = { date, id, q.amount(3) };
    }
    sink = double(onHand.size() + newest.size());
}

// Sums each card's bought quantity and quantity times price, from which an average price follows.
void Floors::inventoryAverage()
{
    const QHash<qint64, Movement> onHand = movements(m_db, m_documents);
    struct Bought
    {
        double quantity = 0;
        double value = 0;
    };
    Query q(m_db,
            QStringLiteral("select stokid, miktar, birimfiyat from ") + m_documents
                + QStringLiteral(" where inout='i' and stokid is not null"));
    QHash<qint64, Bought> bought;
    bought.reserve(32768);
    while (q.next()) {
        Bought &sums = bought[q.integer(0)];
        const double quantity = q.real(1);
        sums.quantity += quantity;
        sums.value += quantity * q.amount(2);
    }
    sink = double(onHand.size() + bought.size());
}

void Floors::vatYear(int from, int to)
{
    // The date bounds are inclusive, as "between" is.
    Query q(m_db,
            QStringLiteral("select id, bmod, gircik, btarihi, serino, sirano, aciklama, "
                           "kdv1, kdv2, kdv3, yekun from ")
                + m_documents
                + QStringLiteral(" where (bmod=4 or bmod=5) and btarihi between ? and ? "
                                 "order by btarihi, id"));
    q.bind(1, from);
    q.bind(2, to);
    // Input VAT by rate, output VAT by rate, the amounts before VAT in and out.
    std::array<double, 8> sums {};
    qint64 read = 0;
    while (q.next()) {
        // The id, kind, date and text columns are fetched and folded into read, so the floor reads
        // what the report shows.
        read += q.integer(0) + q.integer(1) + q.integer(3);
        read += q.bytes(4) + q.bytes(5) + q.bytes(6);
        const int direction = int(q.integer(2));
        // Directions 1 and 3 are incoming and 0 and 2 outgoing; any other direction is skipped.
        const bool incoming = direction == 1 || direction == 3;
        if (!incoming && direction != 0 && direction != 2)
            continue;
        const double vat[3] = { q.amount(7), q.amount(8), q.amount(9) };
        const int first = incoming ? 0 : 3;
        for (int i = 0; i < 3; ++i)
            sums[first + i] += vat[i];
        // The net amount is the total less its three VAT amounts: a total of 118 with 18 VAT adds
        // 100.
        sums[incoming ? 6 : 7] += q.amount(10) - vat[0] - vat[1] - vat[2];
    }
    sink = sums[0] + sums[7] + double(read);
}

} // namespace kxbench
