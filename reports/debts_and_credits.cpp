// Debts and credits: every live account's balance, filtered, with the three totals.
#include "reports/report_pages.h"

#include "core/document_values.h"
#include "core/sql_builders.h"
#include "core/state.h"

#include <QHash>

#include <limits>

namespace kx {

namespace {

struct Sums
{
    qint64 debit = 0;
    qint64 credit = 0;
};

// Adds units to a sum as SQL's sum() does: an overflow fails the report.
void addUnits(qint64 &sum, qint64 units)
{
    if (__builtin_add_overflow(sum, units, &sum))
        throw DatabaseError(QStringLiteral("integer overflow"));
}

// The sides of an invoice or payment by the rules of the account balance: a sale on account
// is debit, a purchase credit, a cash invoice both; a collection is credit, a payment out
// debit. Kind and direction compare as SQL compares them: a kind that is not a whole number
// is none of 4 to 6, a Null direction matches nothing, and a text one is above every number.
struct Sides
{
    bool debit = false;
    bool credit = false;
};
Sides documentSides(const RowReader &row, int kindColumn, int directionColumn)
{
    using Type = ColumnValue::Type;
    const ColumnValue kind = row.read(kindColumn);
    const ColumnValue direction = row.read(directionColumn);
    if (kind.type != Type::Integer || direction.type == Type::Null)
        return {};
    double compared = std::numeric_limits<double>::infinity();
    if (direction.type == Type::Integer)
        compared = double(direction.integer);
    else if (direction.type == Type::Real)
        compared = direction.real;
    if (kind.integer == 4 || kind.integer == 5)
        return { compared == 0 || compared > 1, compared >= 1 };
    if (kind.integer == 6)
        return { compared == 1, compared == 0 };
    return {};
}

// The invoice and payment sums of every account, parsed and added here in whole millionths
// as SQL added them: one call of the amount function a row cost more than the reading.
QHash<qint64, Sums> accountSums()
{
    const ModuleState &s = state();
    QHash<qint64, Sums> sums;
    // By account, as the account index holds them: one look-up per account, not per row.
    qint64 account = 0;
    Sums *current = nullptr;
    s.Conn->ReadRows(QStringLiteral("select cariid, bmod, gircik, yekun from ")
                         + sqlTable(s.TblBelge)
                         + QStringLiteral(" where cariid>0 and bmod>=4 and bmod<=6 "
                                          "order by cariid"),
                     {}, [&](const RowReader &row) {
                         const qint64 id = row.integer(0);
                         if (!current || id != account) {
                             account = id;
                             current = &sums[id];
                         }
                         const Sides sides = documentSides(row, 1, 2);
                         if (!sides.debit && !sides.credit)
                             return;
                         // A Null total reads 0, which adds nothing, as SQL's sum skips it.
                         const qint64 units = sqlAmountUnits(row.readText(3).amount());
                         if (sides.debit)
                             addUnits(current->debit, units);
                         if (sides.credit)
                             addUnits(current->credit, units);
                     });
    return sums;
}

} // namespace

Report DebtsAndCredits(const ReportOptions &o)
{
    const ModuleState &s = state();
    const QString &format = s.NumberFormat;
    const QString zero = FormatNumber(0, format);
    Report report;
    double debtors = 0;
    double creditors = 0;
    if (s.CariVar == QLatin1String("var")) {
        const RowArray &accounts = s.CariRows;
        const QHash<qint64, Sums> sums = accountSums();
        report.rows.reserve(accounts.recordCount() + 1);
        for (int k = 0; k < accounts.recordCount(); ++k) {
            const Sums moved = sums.value(accounts.at(0, k).toLongLong());
            const qint64 debit = amountUnits(accounts.at(10, k)) + moved.debit;
            const qint64 credit = amountUnits(accounts.at(11, k)) + moved.credit;
            // The balance as shown, two decimals: what is filtered, written and added up.
            const double balance = amountOf(FormatNumber(unitsAmount(debit - credit), format));
            const bool shown = o.allAccounts || (balance > 0 && o.debtorsOnly)
                || (balance < 0 && o.creditorsOnly) || (balance != 0 && o.withBalanceOnly);
            if (!shown)
                continue;
            const QString name = accounts.text(2, k);
            const QString code = accounts.text(1, k);
            QString title;
            title.reserve(name.size() + code.size() + 3);
            title.append(name).append(QLatin1StringView(" (")).append(code).append(u')');
            ReportRow row;
            row.cells = { accounts.text(0, k), title, zero, zero };
            if (balance > 0) {
                row.cells[2] = FormatNumber(balance, format);
                debtors += balance;
            } else if (balance < 0) {
                row.cells[3] = FormatNumber(-balance, format);
                creditors += -balance;
            }
            report.rows.append(std::move(row));
        }
    }
    const double difference = debtors - creditors;
    AddReportTotalRow(report,
                      QStringLiteral("Toplam Borçlular : ") + FormatNumber(debtors, format)
                          + QStringLiteral(" / Toplam Alacaklılar : ")
                          + FormatNumber(creditors, format) + QStringLiteral(" / Fark : ")
                          + FormatNumber(difference < 0 ? -difference : difference, format));
    return report;
}

} // namespace kx
