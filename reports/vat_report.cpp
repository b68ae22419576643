// The VAT report: the invoices' VAT by rate and direction, the column sums and the difference.
#include "reports/report_pages.h"

#include "core/document_values.h"
#include "core/saved_documents.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/amount_text.h"

#include <QFutureSynchronizer>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <climits>
#include <exception>
#include <memory>
#include <string>
#include <vector>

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

// The text columns of the statement below that the row is made of: series, number, note, the
// three VATs and the total.
constexpr int FirstTextField = 4;
constexpr int TextFields = 7;

// One invoice as read: what its row needs, its texts copied out of the statement into the bytes
// of its part, each as where it starts and its size (-1 for a Null).
struct ReadInvoice
{
    int kind = 0;
    qint64 id = 0;
    QString date;
    int direction = -1;
    std::array<qsizetype, TextFields> at {};
    std::array<qsizetype, TextFields> size {};
};

ReadInvoice readInvoice(const RowReader &invoice, SharedDate &date, std::string &bytes)
{
    ReadInvoice read;
    // Kinds 4 and 5, which the statement picks, are whole numbers in SQLite.
    read.kind = int(invoice.integer(1));
    read.id = invoice.integer(0);
    const ColumnValue key = invoice.read(3);
    const bool whole = key.type == ColumnValue::Type::Integer;
    if (!whole || !date.whole || key.integer != date.key) {
        date.text = DateKeyToText(key.value());
        date.whole = whole;
        date.key = key.integer;
    }
    read.date = date.text;
    const ColumnValue direction = invoice.read(2);
    if (direction.type == ColumnValue::Type::Integer && direction.integer >= INT_MIN
        && direction.integer <= INT_MAX)
        read.direction = int(direction.integer);
    else if (direction.type != ColumnValue::Type::Null)
        read.direction = direction.value().toInt();
    for (int i = 0; i < TextFields; ++i) {
        const ColumnValue text = invoice.readText(FirstTextField + i);
        read.at[i] = qsizetype(bytes.size());
        read.size[i] = text.type == ColumnValue::Type::Null ? -1 : text.bytes.size();
        bytes.append(text.bytes.data(), size_t(text.bytes.size()));
    }
    return read;
}

// The amounts of a row as its cells show them, which the column sums add.
using ShownAmounts = std::array<double, AmountCols>;

// The row of one invoice, and its amounts as shown.
ReportRow invoiceRow(const ReadInvoice &invoice, const char *bytes, const QString &format,
                     const Zero &zero, ShownAmounts &shown)
{
    const auto field = [&](int i) {
        ColumnValue value;
        if (invoice.size[i] >= 0) {
            value.type = ColumnValue::Type::Text;
            value.bytes = QByteArrayView(bytes + invoice.at[i], invoice.size[i]);
        }
        return value;
    };
    ReportRow row;
    row.cells.resize(LastAmountCol + 1);
    row.cells[0] = documentKey(invoice.kind, invoice.id);
    row.cells[1] = invoice.date;
    const ColumnValue series = field(0);
    const ColumnValue number = field(1);
    const ColumnValue note = field(2);
    QString &description = row.cells[2];
    // A character takes at least one byte.
    description.reserve(series.bytes.size() + number.bytes.size() + 3 + note.bytes.size());
    series.appendText(description);
    number.appendText(description);
    description.append(QLatin1StringView(" - "));
    note.appendText(description);
    const int gircik = invoice.direction;
    const bool incoming = gircik == 1 || gircik == 3;
    // Each column's sum adds what its cell shows: a VAT as written, the net as rounded.
    shown.fill(zero.value);
    if (incoming || gircik == 0 || gircik == 2) {
        ColumnValue vat[3];
        for (int i = 0; i < 3; ++i)
            vat[i] = field(3 + i);
        const double net = field(6).amount() - vat[0].amount() - vat[1].amount() - vat[2].amount();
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
    }
    return row;
}

// A run of invoices as read, and the rows made of them; a failure while making them is kept
// for the reading thread to throw.
struct Part
{
    std::vector<ReadInvoice> invoices;
    std::string bytes;
    QList<ReportRow> rows;
    QList<ShownAmounts> shown;
    std::exception_ptr error;

    void makeRows(const QString &format, const Zero &zero)
    {
        try {
            rows.resize(qsizetype(invoices.size()));
            shown.resize(qsizetype(invoices.size()));
            for (size_t i = 0; i < invoices.size(); ++i)
                rows[qsizetype(i)] = invoiceRow(invoices[i], bytes.data(), format, zero,
                                                shown[qsizetype(i)]);
        } catch (...) {
            error = std::current_exception();
        }
    }
};

// A year holds tens of thousands of invoices: each run of this many has its rows made on
// another core while SQLite reads the next. Short runs keep the last one, which the reading
// thread waits for, short too.
constexpr size_t InvoicesPerPart = 512;

std::unique_ptr<Part> newPart()
{
    auto part = std::make_unique<Part>();
    part->invoices.reserve(InvoicesPerPart);
    part->bytes.reserve(InvoicesPerPart * 128);
    return part;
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
    // Invoices of one date in the order they were made.
    Report report;
    const Zero shownZero { zero, zero.toUtf8(), amountOf(zero) };
    SharedDate date;
    std::vector<std::unique_ptr<Part>> parts;
    std::unique_ptr<Part> reading = newPart();
    // Declared last, so that however the reading ends, the parts outlive their making.
    QFutureSynchronizer<void> making;
    s.Conn->ReadRows(sql + QStringLiteral(" order by btarihi, id"), values,
                     [&](const RowReader &invoice) {
                         reading->invoices.push_back(readInvoice(invoice, date, reading->bytes));
                         if (reading->invoices.size() < InvoicesPerPart)
                             return;
                         Part *full = reading.get();
                         parts.push_back(std::move(reading));
                         reading = newPart();
                         making.addFuture(QtConcurrent::run(
                             [full, &format, &shownZero] { full->makeRows(format, shownZero); }));
                     });
    // The last run is made here, while the others finish.
    reading->makeRows(format, shownZero);
    parts.push_back(std::move(reading));
    making.waitForFinished();

    // The rows in their order; the sums add them in that order, as the amounts came.
    ShownAmounts sums {};
    qsizetype count = 0;
    for (const auto &part : parts)
        count += part->rows.size();
    report.rows.reserve(count + 2);
    for (const auto &part : parts) {
        if (part->error)
            std::rethrow_exception(part->error);
        for (const ShownAmounts &amounts : std::as_const(part->shown)) {
            for (int c = 0; c < AmountCols; ++c)
                sums[c] += amounts[c];
        }
        report.rows.append(std::move(part->rows));
    }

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
