// Debts and credits: every live account's balance, filtered, with the three totals.
#include "reports/report_pages.h"

#include "core/document_values.h"
#include "core/sql_builders.h"
#include "core/state.h"

#include <QHash>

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

// The invoice and payment sums of every account, by the rules of the account balance: a sale
// on account is debit, a purchase credit, a cash invoice both; a collection is credit, a
// payment out debit. The sides are told in SQL, the totals parsed and added here in whole
// millionths, as SQL would add them: one amount() call per row costs more than the reading.
QHash<qint64, Sums> accountSums()
{
    const ModuleState &s = state();
    QHash<qint64, Sums> sums;
    // By account, as the account index holds them: one look-up per account, not per row.
    qint64 account = 0;
    Sums *current = nullptr;
    s.Conn->ReadRows(
        QStringLiteral("select cariid, case when ((bmod=4 or bmod=5) and (gircik=0 or "
                       "gircik>1)) or (bmod=6 and gircik=1) then 1 else 0 end, case when "
                       "((bmod=4 or bmod=5) and gircik>=1) or (bmod=6 and gircik=0) then 1 "
                       "else 0 end, yekun from ")
            + sqlTable(s.TblBelge)
            + QStringLiteral(" where cariid>0 and bmod>=4 and bmod<=6 order by cariid"),
        {}, [&](const RowReader &row) {
            const qint64 id = row.integer(0);
            if (!current || id != account) {
                account = id;
                current = &sums[id];
            }
            if (row.isNull(3))
                return;
            const qint64 units = sqlAmountUnits(row.amount(3));
            if (row.integer(1))
                addUnits(current->debit, units);
            if (row.integer(2))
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
        for (int k = 0; k < accounts.recordCount(); ++k) {
            const Sums moved = sums.value(accounts.value(0, k).toLongLong());
            const qint64 debit = amountUnits(accounts.value(10, k)) + moved.debit;
            const qint64 credit = amountUnits(accounts.value(11, k)) + moved.credit;
            // The balance as shown, two decimals: what is filtered, written and added up.
            const double balance = amountOf(FormatNumber(unitsAmount(debit - credit), format));
            const bool shown = o.allAccounts || (balance > 0 && o.debtorsOnly)
                || (balance < 0 && o.creditorsOnly) || (balance != 0 && o.withBalanceOnly);
            if (!shown)
                continue;
            ReportRow row;
            row.cells = { accounts.text(0, k),
                          accounts.text(2, k) + QStringLiteral(" (") + accounts.text(1, k)
                              + QLatin1Char(')'),
                          zero, zero };
            if (balance > 0) {
                row.cells[2] = FormatNumber(balance, format);
                debtors += balance;
            } else if (balance < 0) {
                row.cells[3] = FormatNumber(-balance, format);
                creditors += -balance;
            }
            report.rows.append(row);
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
