// The VAT report: the invoices' VAT by rate and direction, the column sums and the difference.
#include "reports/report_pages.h"

#include "core/document_values.h"
#include "core/saved_documents.h"
#include "core/sql_builders.h"
#include "core/state.h"

#include <array>

namespace kx {

namespace {

// Columns 3 to 10: input VAT by rate, output VAT by rate, the amounts before VAT in and out.
constexpr int FirstAmountCol = 3;
constexpr int LastAmountCol = 10;
constexpr int AmountCols = LastAmountCol - FirstAmountCol + 1;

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
    std::array<double, AmountCols> sums {};
    const double zeroValue = amountOf(zero);
    s.Conn->ReadRows(
        sql + QStringLiteral(" order by btarihi, id"), values, [&](const RowReader &rs) {
            ReportRow row;
            row.cells.resize(LastAmountCol + 1);
            row.cells[0] = documentKey(rs.value(1).toInt(), rs.integer(0));
            row.cells[1] = DateKeyToText(rs.value(3));
            QString &description = row.cells[2];
            const QString series = rs.text(4);
            const QString number = rs.text(5);
            const QString note = rs.text(6);
            description.reserve(series.size() + number.size() + 3 + note.size());
            description.append(series).append(number).append(QLatin1String(" - ")).append(note);
            const QVariant direction = rs.value(2);
            const int gircik = direction.isNull() ? -1 : direction.toInt();
            const bool incoming = gircik == 1 || gircik == 3;
            // Each column's sum adds what its cell shows: a VAT as written, the net as rounded.
            std::array<double, AmountCols> shown;
            shown.fill(zeroValue);
            if (incoming || gircik == 0 || gircik == 2) {
                double vat[3];
                for (int i = 0; i < 3; ++i)
                    vat[i] = rs.amount(7 + i);
                const double net = rs.amount(10) - vat[0] - vat[1] - vat[2];
                const int vatCol = incoming ? 3 : 6;
                for (int i = 0; i < 3; ++i) {
                    QString text = rs.text(7 + i);
                    if (!text.isEmpty()) {
                        shown[vatCol + i - FirstAmountCol] = amountOf(text);
                        row.cells[vatCol + i] = std::move(text);
                    }
                }
                const int netCol = incoming ? 9 : 10;
                row.cells[netCol] = FormatNumber(net, format);
                shown[netCol - FirstAmountCol] = amountOf(row.cells.at(netCol));
            }
            for (int c = FirstAmountCol; c <= LastAmountCol; ++c) {
                if (row.cells.at(c).isEmpty())
                    row.cells[c] = zero;
                sums[c - FirstAmountCol] += shown[c - FirstAmountCol];
            }
            report.rows.append(std::move(row));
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
