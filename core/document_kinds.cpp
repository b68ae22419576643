// Document kind labels and directions, the document key check, the account balance and the
// month names.
#include "core/document_kinds.h"

#include "core/document_values.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/grid.h"

#include <array>

namespace kx {

QString DocumentKindName(const QVariant &bmod, const QVariant &gircik)
{
    // A Null in either value gives an empty label.
    if (bmod.isNull() || gircik.isNull())
        return {};
    // numberValue reads the leading number of the text, so 5, "5" and "5.0" all give 5, and text
    // without digits gives 0. Both values are compared as doubles, so a fractional value such as
    // 4.5 matches no label.
    const double kind = numberValue(bmod.toString());
    const double direction = numberValue(gircik.toString());
    struct Label
    {
        int kind;
        int direction;
        const char *text;
    };
    // Delivery notes and payments have only directions 0 and 1; the two invoice kinds have 0 to 3.
    // For example, bmod 5 with gircik 2 gives "K. İrs. Fatura (Çıkış)".
    static const Label labels[] = {
        { DocumentKind::DeliveryNote, 0, "İrsaliye (Çıkış)" },
        { DocumentKind::DeliveryNote, 1, "İrsaliye (Giriş)" },
        { DocumentKind::Invoice, 0, "A. Fatura (Çıkış)" },
        { DocumentKind::Invoice, 1, "A. Fatura (Giriş)" },
        { DocumentKind::Invoice, 2, "K. Fatura (Çıkış)" },
        { DocumentKind::Invoice, 3, "K. Fatura (Giriş)" },
        { DocumentKind::InvoiceWithLines, 0, "A. İrs. Fatura (Çıkış)" },
        { DocumentKind::InvoiceWithLines, 1, "A. İrs. Fatura (Giriş)" },
        { DocumentKind::InvoiceWithLines, 2, "K. İrs. Fatura (Çıkış)" },
        { DocumentKind::InvoiceWithLines, 3, "K. İrs. Fatura (Giriş)" },
        { DocumentKind::Payment, 0, "Tahsilat" },
        { DocumentKind::Payment, 1, "Tediye" },
    };
    for (const Label &label : labels) {
        if (label.kind == kind && label.direction == direction)
            return QString::fromUtf8(label.text);
    }
    return {};
}

// Kind and direction are read the same way as in DocumentKindName. A payment, or any kind not
// listed, is never out.
bool DocumentGoesOut(const QVariant &bmod, const QVariant &gircik)
{
    if (bmod.isNull() || gircik.isNull())
        return false;
    const double kind = numberValue(bmod.toString());
    const double direction = numberValue(gircik.toString());
    const auto isKind = [kind](int documentKind) { return kind == documentKind; };
    if (isKind(DocumentKind::DeliveryNote))
        return direction == 0;
    return (isKind(DocumentKind::Invoice) || isKind(DocumentKind::InvoiceWithLines))
        && (direction == 0 || direction == 2);
}

bool isDocumentKey(const QString &key)
{
    // The key needs the kind digit plus at least one more character. "4" and "7125" are refused.
    if (key.size() < 2 || key.at(0) < u'3' || key.at(0) > u'6')
        return false;
    bool nonZero = false;
    for (qsizetype i = 1; i < key.size(); ++i) {
        if (key.at(i) < u'0' || key.at(i) > u'9')
            return false;
        // A key of zeros only, such as "400", has no document id and is refused.
        nonZero = nonZero || key.at(i) != u'0';
    }
    // At most 19 characters leaves at most 18 id digits, which always fits in a qint64.
    return nonZero && key.size() <= 19;
}

AccountSides accountSides(int kind, int direction)
{
    // Invoice directions 2 and 3 count on both sides at once. Direction 1 counts only as credit.
    if (kind == DocumentKind::Invoice || kind == DocumentKind::InvoiceWithLines)
        return { direction == 0 || direction > 1, direction >= 1 };
    if (kind == DocumentKind::Payment)
        return { direction == 1, direction == 0 };
    return {};
}

QString ComputeAccountBalance(qint64 accountId, bool ownConnection, qint64 dateBound)
{
    ModuleState &s = state();
    qint64 debit = 0;
    qint64 credit = 0;
    // The opening debit and credit come from columns 10 and 11 of the account's row in the loaded
    // account list. An account missing from that list starts from 0 on both sides.
    const QVariant row = FindListIndex(QStringLiteral("C"), accountId);
    if (row.isValid()) {
        debit = amountUnits(s.CariAllRows.value(10, row.toInt()));
        credit = amountUnits(s.CariAllRows.value(11, row.toInt()));
    }

    // Conn2 is opened here only with ownConnection, and is closed again on both the normal and the
    // throwing path below.
    if (ownConnection)
        s.Conn2->Open(s.Conn->path());

    // One read of the account's invoice and payment headers; the amounts are text, so they
    // are added up here rather than in the statement.
    QString sql = QStringLiteral("select bmod, gircik, yekun from ") + sqlTable(s.TblBelge)
        + QStringLiteral(" where cariid=? and bmod>=4 and bmod<=6");
    QVariantList values { accountId };
    // The bound is exclusive: a bound of 20240301 reads dates 0 to 20240300, so documents dated on
    // the bound are left out.
    if (dateBound != 0) {
        sql += QStringLiteral(" and btarihi between 0 and ?");
        values << dateBound - 1;
    }
    sql += QStringLiteral(" order by id");
    // Rs2 is shared module state, so it is closed on every exit, including a throw.
    Recordset &rs = *s.Rs2;
    qint64 netUnits = 0;
    try {
        rs.Open(sql, *s.Conn, values);
        const RowArray &rows = rs.rows();
        // Each row adds its amount, as whole units, to the debit, the credit, or both sides as
        // accountSides decides. Rows with unknown kinds or directions add nothing.
        for (int r = 0; r < rows.recordCount(); ++r) {
            const AccountSides sides
                = accountSides(rows.value(0, r).toInt(), rows.value(1, r).toInt());
            const qint64 amount = amountUnits(rows.value(2, r));
            if (sides.debit)
                addAmountUnits(debit, amount);
            if (sides.credit)
                addAmountUnits(credit, amount);
        }
        netUnits = balanceUnits(debit, credit);
    } catch (...) {
        rs.Close();
        if (ownConnection)
            s.Conn2->Close();
        throw;
    }
    rs.Close();
    if (ownConnection)
        s.Conn2->Close();

    // The two sums are kept in state, next to the status line, for callers to read.
    s.AccountDebtSum = unitsAmount(debit);
    s.AccountCreditSum = unitsAmount(credit);
    const QString balance = FormatNumber(unitsAmount(netUnits), s.NumberFormat);
    // The sign is read from the two-decimal text, so a balance that rounds to zero reads zero.
    const double shown = amountOf(balance);
    const QString head = QStringLiteral("Cari Hesap Durumu : ");
    if (shown > 0)
        s.HesapDurumu = head + balance + QStringLiteral(" borçludur");
    else if (shown < 0)
        s.HesapDurumu
            = head + FormatNumber(-shown, s.NumberFormat) + QStringLiteral(" alacaklıdır");
    else
        s.HesapDurumu = head + QStringLiteral("0,00");
    return balance;
}

QString AccountStatusText(qint64 accountId)
{
    // An id below 1 reads nothing and leaves HesapDurumu as it was.
    if (accountId < 1)
        return {};
    // The whole history counts (no date bound), read through Conn; the returned balance text is
    // dropped in favour of the status line.
    ComputeAccountBalance(accountId, false, 0);
    return state().HesapDurumu;
}

namespace {
const std::array<const char *, 12> monthNames
    = { "Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
        "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık" };
}

QVariant MonthName(const QVariant &month)
{
    // Read through numberValue, so 3, "3", "03" and " 3" all give "Mart"; a fractional value
    // matches no month.
    const double number = numberValue(month.toString());
    for (int m = 1; m <= 12; ++m) {
        if (number == m)
            return QString::fromUtf8(monthNames[m - 1]);
    }
    return {};
}

QVariant MonthNumber(const QVariant &name)
{
    const QString text = name.toString();
    for (int m = 1; m <= 12; ++m) {
        // The match is exact and case-sensitive, and the result is padded to two digits: "Mart"
        // gives "03".
        if (text == QString::fromUtf8(monthNames[m - 1]))
            return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    }
    return {};
}

double SumGridColumn(Grid *grid, int col, int firstRow, int lastRow)
{
    double sum = 0;
    // A null grid ends the loop at once, so the sum is 0.
    for (int r = firstRow; grid && r <= lastRow; ++r)
        sum += amountOf(grid->Cell(r, col).Text());
    return sum;
}

} // namespace kx
