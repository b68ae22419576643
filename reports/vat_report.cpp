// The VAT report: the invoices' VAT by rate and direction, the column sums and the difference.
#include "reports/report_pages.h"

#include "core/document_values.h"
#include "core/saved_documents.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/amount_text.h"

#include <array>

namespace kx {

namespace {

// Columns 3 to 10: input VAT by rate, output VAT by rate, the amounts before VAT in and out.
constexpr int FirstAmountCol = 3;
constexpr int LastAmountCol = 10;
constexpr int AmountCols = LastAmountCol - FirstAmountCol + 1;

// The zero text of the number format, its bytes and its value.
struct Zero
{
    QString text;
    QByteArray utf8;
    double value = 0;
};

// The date key of the row before, when a whole number, whose text the rows of that date share.
struct SharedDate
{
    bool whole = false;
    qint64 key = 0;
    QString text;
};

// The amounts of a row as its cells show them, which the column sums add.
using ShownAmounts = std::array<double, AmountCols>;

// The row of one invoice of the statement below; adds its amounts as shown to sums.
ReportRow invoiceRow(const RowReader &invoice, const QString &format, const Zero &zero,
                     SharedDate &date, ShownAmounts &sums)
{
    ReportRow row;
    row.cells.resize(LastAmountCol + 1);
    // Kinds 4 and 5, which the statement picks, are whole numbers in SQLite.
    row.cells[0] = documentKey(int(invoice.integer(1)), invoice.integer(0));
    const ColumnValue key = invoice.read(3);
    const bool whole = key.type == ColumnValue::Type::Integer;
    if (!whole || !date.whole || key.integer != date.key) {
        date.text = DateKeyToText(key.value());
        date.whole = whole;
        date.key = key.integer;
    }
    row.cells[1] = date.text;
    const ColumnValue series = invoice.readText(4);
    const ColumnValue number = invoice.readText(5);
    const ColumnValue note = invoice.readText(6);
    QString &description = row.cells[2];
    // A character takes at least one byte.
    description.reserve(series.bytes.size() + number.bytes.size() + 3 + note.bytes.size());
    series.appendText(description);
    number.appendText(description);
    description.append(QLatin1StringView(" - "));
    note.appendText(description);
    // A Null direction is none of the four.
    const ColumnValue direction = invoice.read(2);
    const int gircik = direction.type == ColumnValue::Type::Null ? -1 : direction.toInt();
    const bool incoming = gircik == 1 || gircik == 3;
    // Each column's sum adds what its cell shows: a VAT as written, the net as rounded.
    ShownAmounts shown;
    shown.fill(zero.value);
    if (incoming || gircik == 0 || gircik == 2) {
        ColumnValue vat[3];
        for (int i = 0; i < 3; ++i)
            vat[i] = invoice.readText(7 + i);
        const double net
            = invoice.readText(10).amount() - vat[0].amount() - vat[1].amount() - vat[2].amount();
        const int vatCol = incoming ? 3 : 6;
        for (int i = 0; i < 3; ++i) {
            // A VAT of zero shares the one zero text.
            if (vat[i].type == ColumnValue::Type::Text && vat[i].bytes == zero.utf8)
                continue;
            QString text = vat[i].text();
            if (!text.isEmpty()) {
                shown[vatCol + i - FirstAmountCol] = amountTextToNumber(text);
                row.cells[vatCol + i] = std::move(text);
            }
        }
        const int netCol = incoming ? 9 : 10;
        row.cells[netCol] = FormatNumber(net, format);
        shown[netCol - FirstAmountCol] = amountTextToNumber(row.cells.at(netCol));
    }
    for (int c = FirstAmountCol; c <= LastAmountCol; ++c) {
        if (row.cells.at(c).isEmpty())
            row.cells[c] = zero.text;
        sums[c - FirstAmountCol] += shown[c - FirstAmountCol];
    }
    return row;
}

} // namespace

Report VatReport(const ReportOptions &o)
{
    const ModuleState &s = state();
    const QString &format = s.NumberFormat;
    const QString zero = FormatNumber(0, format);

    QString sql = QStringLiteral("select id, bmod, gircik, btarihi, serino, sirano, aciklama, "
                                 "kdv1, kdv2, kdv3, yekun from ")
        + sqlTable(s.TblBelge) + QStringLiteral(" where (bmod=4 or bmod=5)");
    if (!o.vatAll && o.vatOutgoing)
        sql += QStringLiteral(" and (gircik=0 or gircik=2)");
    else if (!o.vatAll && o.vatIncoming)
        sql += QStringLiteral(" and (gircik=1 or gircik=3)");
    QVariantList values;
    if (o.vatRange) {
        sql += QStringLiteral(" and btarihi between ? and ?");
        values << o.vatFrom << o.vatTo;
    }
    // Invoices of one date in the order they were made. The rows are made as they are read:
    // a year holds tens of thousands of invoices.
    Report report;
    ShownAmounts sums {};
    const Zero shownZero { zero, zero.toUtf8(), amountOf(zero) };
    SharedDate date;
    s.Conn->ReadRows(sql + QStringLiteral(" order by btarihi, id"), values,
                     [&](const RowReader &invoice) {
                         report.rows.append(invoiceRow(invoice, format, shownZero, date, sums));
                     });

    ReportRow columnSums;
    columnSums.kind = ReportRowKind::Total;
    columnSums.backColor = ReportYellow;
    columnSums.cells.resize(LastAmountCol + 1);
    for (int c = FirstAmountCol; c <= LastAmountCol; ++c)
        columnSums.cells[c] = FormatNumber(sums.at(c - FirstAmountCol), format);
    report.rows.append(columnSums);

    // The summary adds the VAT sums as shown in the row above.
    double input = 0;
    double output = 0;
    for (int i = 0; i < 3; ++i) {
        input += amountOf(columnSums.cells.at(3 + i));
        output += amountOf(columnSums.cells.at(6 + i));
    }
    double difference = input - output;
    if (difference < 0)
        difference *= -1;
    ReportRow summary;
    summary.kind = ReportRowKind::Footer;
    summary.backColor = ReportYellow;
    summary.bold = true;
    summary.merges = { ReportMerge { 1, 9 } };
    summary.styles = { ReportCellStyle { 1, 10, -1, false } };
    summary.cells = { QString(),
                      QStringLiteral("Toplam Giriş : ") + FormatNumber(input, format)
                          + QStringLiteral(" / Toplam Çıkış : ") + FormatNumber(output, format)
                          + QStringLiteral(" / Fark : ") + FormatNumber(difference, format) };
    report.rows.append(summary);
    return report;
}

} // namespace kx
