// Debts and credits: every live account's balance, filtered, with the three totals.
#include "reports/report_pages.h"

#include "core/document_kinds.h"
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

// The invoice and payment sums of every account, parsed and added here in whole millionths,
// by the rules and readings of the account balance: one call of the amount function a row
// cost more than the reading.
QHash<qint64, Sums> accountSums()
{
    const ModuleState &s = state();
    QHash<qint64, Sums> sums;
    // By account, as the account index holds them: one look-up per account, not per row.
    qint64 account = 0;
    Sums *current = nullptr;
    s.Conn->ReadRows(
        QStringLiteral("select cariid, bmod, gircik, yekun from ") + sqlTable(s.TblBelge)
            + QStringLiteral(" where cariid>0 and bmod>=4 and bmod<=6 "
                             "order by cariid"),
        {}, [&](const RowReader &row) {
            // An account's own statement finds its documents by cariid=id: a cariid that is no
            // whole number belongs to no account.
            const ColumnValue id = row.read(0);
            if (id.type != ColumnValue::Type::Integer)
                return;
            if (!current || id.integer != account) {
                account = id.integer;
                current = &sums[account];
            }
            const AccountSides sides = accountSides(row.read(1).toInt(), row.read(2).toInt());
            if (!sides.debit && !sides.credit)
                return;
            // A Null total reads 0, which adds nothing, as SQL's sum skips it.
            const qint64 units = amountUnits(row.readText(3).amount());
            if (sides.debit)
                addAmountUnits(current->debit, units);
            if (sides.credit)
                addAmountUnits(current->credit, units);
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
            qint64 debit = amountUnits(accounts.at(10, k));
            qint64 credit = amountUnits(accounts.at(11, k));
            addAmountUnits(debit, moved.debit);
            addAmountUnits(credit, moved.credit);
            // The balance as shown, two decimals: what is filtered, written and added up.
            const double balance
                = amountOf(FormatNumber(unitsAmount(balanceUnits(debit, credit)), format));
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
