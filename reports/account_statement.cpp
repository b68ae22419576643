// The account statement: one account's invoices and payments with running balances.
#include "reports/report_pages.h"

#include "core/document_kinds.h"
#include "core/document_values.h"
#include "core/saved_documents.h"
#include "core/sql_builders.h"
#include "core/state.h"

#include <QHash>

#include <cmath>

namespace kx {

namespace {

// Fills the debit, credit and balance cells of a goods line, which carries no amounts.
const QString Dashes = QStringLiteral("------");

// Whole cents of a two-decimal amount text, so that the running sums compare exactly.
qint64 cents(const QString &amount)
{
    // Rounds to whole cents, so an amount of 12.34 gives 1234.
    return std::llround(amountOf(amount) * 100);
}

QString centsText(qint64 value)
{
    // Turns cents back into a formatted amount, so 1234 gives 12.34 in the module's number format.
    return FormatNumber(double(value) / 100, state().NumberFormat);
}

struct GoodsLine
{
    QVariant quantity;
    QString name;
    QString price;
};

// The goods lines of the account's invoices in the statement, by invoice id, each invoice's
// lines in their stored order: the priced lines of the delivery notes that an invoice over
// notes took over, and the own lines of an invoice with lines.
QHash<qint64, QList<GoodsLine>> goodsLines(qint64 account, const ReportOptions &o)
{
    const ModuleState &s = state();
    const QString table = sqlTable(s.TblBelge);
    const QString range
        = o.statementRange ? QStringLiteral(" and h.btarihi between ? and ?") : QString();
    QVariantList values { account };
    if (o.statementRange)
        values << o.statementFrom << o.statementTo;
    // Both halves of the union take the same placeholders, so the list is doubled. With a range,
    // {account, from, to} becomes {account, from, to, account, from, to}.
    values += values;
    const QString select = QStringLiteral("select h.id, l.id, l.miktar, l.stokadi, l.birimfiyat "
                                          "from ")
        + table + QStringLiteral(" h join ") + table;
    Recordset rs;
    // Kind 4 headers reach their lines through l.stokinftr, and kind 5 headers through l.belgeid.
    // Ordering by header id and then line id keeps each invoice's lines in stored order.
    rs.Open(select + QStringLiteral(" l on l.stokinftr=h.id where h.bmod=4 and h.cariid=?") + range
                + QStringLiteral(" union all ") + select
                + QStringLiteral(" l on l.belgeid=h.id where h.bmod=5 and h.cariid=?") + range
                + QStringLiteral(" order by 1, 2"),
            *s.Conn, values);
    const RowArray &rows = rs.rows();
    QHash<qint64, QList<GoodsLine>> lines;
    // Column 0, the header id, is the key; columns 2 to 4 give quantity, name and price.
    for (int r = 0; r < rows.recordCount(); ++r)
        lines[rows.value(0, r).toLongLong()].append(
            { rows.value(2, r), rows.text(3, r), rows.text(4, r) });
    return lines;
}

ReportRow goodsLineRow(const GoodsLine &line)
{
    ReportRow row;
    row.kind = ReportRowKind::GoodsLine;
    const QString quantity
        = line.quantity.isNull() ? QString() : plainNumberText(line.quantity.toDouble());
    row.cells
        = { QString(), quantity + QStringLiteral(" X "), line.name, line.price, Dashes, Dashes,
            Dashes };
    row.backColor = ReportLightYellow;
    row.height = 17;
    row.styles = { ReportCellStyle { 1, 14, -1, false } };
    return row;
}

} // namespace

Report AccountStatement(const ReportOptions &o)
{
    ModuleState &s = state();
    Report report;
    const int k = o.account;
    // An index out of range, or a CariVar other than "var", gives no rows; only a message and the
    // field to focus are returned.
    if (k < 0 || s.CariVar != QLatin1String("var") || k >= s.CariRows.recordCount()) {
        report.missing = QStringLiteral("Görüntülemek istediğiniz cariyi seçiniz!");
        report.missingField = "XCCari";
        return report;
    }
    // Column 0 of the account row is its id, and columns 10 and 11 hold its opening debit and
    // credit.
    const qint64 account = s.CariRows.value(0, k).toLongLong();
    const QString &format = s.NumberFormat;

    ReportRow opening;
    opening.kind = ReportRowKind::Opening;
    opening.cells = { QString(), Dashes,   QStringLiteral("(Dönem Açılışı)"), QString(), QString(),
                      QString(), QString() };
    const double openingDebit = amountOf(s.CariRows.value(10, k));
    const double openingCredit = amountOf(s.CariRows.value(11, k));
    // A zero or negative opening amount leaves its cell empty, and the balance loop later shows it
    // as zero.
    if (openingDebit > 0)
        opening.cells[3] = FormatNumber(openingDebit, format);
    if (openingCredit > 0)
        opening.cells[4] = FormatNumber(openingCredit, format);
    report.rows.append(opening);

    // Only documents of kind above 3 are read, ordered by date and then id so that the running
    // balances follow time.
    QString sql = QStringLiteral("select id, bmod, gircik, serino, sirano, btarihi, aciklama, "
                                 "yekun from ")
        + sqlTable(s.TblBelge) + QStringLiteral(" where bmod>3 and cariid=?");
    QVariantList values { account };
    if (o.statementRange) {
        sql += QStringLiteral(" and btarihi between ? and ?");
        values << o.statementFrom << o.statementTo;
    }
    sql += QStringLiteral(" order by btarihi, id");
    Recordset headers;
    headers.Open(sql, *s.Conn, values);
    // Goods lines for all invoices come from one query, and only when stock detail is asked for.
    const QHash<qint64, QList<GoodsLine>> lines
        = o.stockDetail ? goodsLines(account, o) : QHash<qint64, QList<GoodsLine>>();

    const RowArray &rows = headers.rows();
    for (int r = 0; r < rows.recordCount(); ++r) {
        const qint64 id = rows.value(0, r).toLongLong();
        const int kind = rows.value(1, r).toInt();
        const int direction = rows.value(2, r).toInt();
        ReportRow row;
        row.cells = QStringList(7);
        row.cells[0] = documentKey(kind, id);
        row.cells[1] = DateKeyToText(rows.value(5, r));
        row.cells[2] = rows.text(3, r) + rows.text(4, r) + QStringLiteral(" - ")
            + DocumentKindName(rows.value(1, r), rows.value(2, r)) + QStringLiteral(" - ")
            + rows.text(6, r);
        const QString amount = FormatNumber(amountOf(rows.value(7, r)), format);
        const bool invoice
            = kind == DocumentKind::Invoice || kind == DocumentKind::InvoiceWithLines;
        if (invoice) {
            // For invoices, direction 0 fills debit, 1 fills credit, and 2 or more fills both
            // columns with the same amount.
            if (direction == 0 || direction > 1)
                row.cells[3] = amount;
            if (direction >= 1)
                row.cells[4] = amount;
        } else if (kind == DocumentKind::Payment) {
            // Any direction but 0 is debit, unlike accountSides; running sums: cents of the texts.
            row.cells[direction == 0 ? 4 : 3] = amount;
        }
        // Other kinds keep both amounts empty, so they count as zero below.
        report.rows.append(row);
        // Goods lines follow their invoice directly; an invoice without lines adds none.
        if (invoice) {
            for (const GoodsLine &line : lines.value(id))
                report.rows.append(goodsLineRow(line));
        }
    }

    if (o.statementRange) {
        // With a range, the opening row becomes the balance carried to the start date.
        // ComputeAccountBalance fills s.AccountDebtSum and s.AccountCreditSum, which are read only
        // after the call.
        ComputeAccountBalance(account, true, o.statementFrom);
        ReportRow &carried = report.rows.first();
        carried.cells[2] = QStringLiteral("Devir");
        carried.cells[3] = FormatNumber(s.AccountDebtSum.toDouble(), format);
        carried.cells[4] = FormatNumber(s.AccountCreditSum.toDouble(), format);
    }

    // Running balances over the shown amounts; goods lines neither count nor show one.
    qint64 debit = 0;
    qint64 credit = 0;
    const QString zero = FormatNumber(0, format);
    for (ReportRow &row : report.rows) {
        if (row.kind == ReportRowKind::GoodsLine)
            continue;
        for (int c : { 3, 4 }) {
            // Empty amount cells become zero, so every counted row shows both columns.
            if (row.cells.at(c).isEmpty())
                row.cells[c] = zero;
        }
        // The sums use the shown texts in cents, so the balances agree with the rounded amounts.
        // For example, debits of 150.00 and a credit of 40.00 give 110.00 in column 5 and zero in
        // column 6.
        debit += cents(row.cells.at(3));
        credit += cents(row.cells.at(4));
        // Only the larger side shows the difference; equal sums give zero on both sides.
        row.cells[5] = debit > credit ? centsText(debit - credit) : zero;
        row.cells[6] = credit > debit ? centsText(credit - debit) : zero;
    }

    ReportRow total;
    total.kind = ReportRowKind::Total;
    total.cells = QStringList(7);
    total.cells[3] = centsText(debit);
    total.cells[4] = centsText(credit);
    // The net balance goes in column 5 with a side word. For example, a debit of 150.00 against a
    // credit of 40.00 gives "110.00 Borçlu".
    if (debit == credit)
        total.cells[5] = zero;
    else if (debit > credit)
        total.cells[5] = centsText(debit - credit) + QStringLiteral(" Borçlu");
    else
        total.cells[5] = centsText(credit - debit) + QStringLiteral(" Alacaklı");
    total.backColor = ReportYellow;
    total.merges = { ReportMerge { 1, 2 }, ReportMerge { 5, 6 } };
    total.styles = { ReportCellStyle { 1, -1, 0, false }, ReportCellStyle { 5, 10, -1, true } };
    report.rows.append(total);
    return report;
}

} // namespace kx
