// The warranty lookup "Garanti Takibi": a sold item found by its serial number, its sale,
// warranty and service log, and a dated service note added to it.
#include "reports/warranty.h"

#include "core/conversions.h"
#include "core/messages.h"
#include "core/sql_builders.h"
#include "core/state.h"

#include <QStringList>

namespace kx {

namespace {

// Both input boxes of the lookup carry this title.
const QString Title = QStringLiteral("Garanti Takibi");
// CRLF joins every line of the shown text and starts each appended service line.
const QString NewLine = QStringLiteral("\r\n");

// Field a<column> of the card at the list record `record`; empty when there is none.
QString cardField(const RowArray &cards, const QVariant &record, int column)
{
    // record is a list index returned by FindListIndex. A null one means the id is in no list row,
    // and gives empty text.
    return record.isNull() ? QString() : cards.text(column, record.toInt());
}

} // namespace

WarrantyRecord FindSerial(const QString &serial)
{
    WarrantyRecord record;
    // A blank or whitespace-only serial returns the empty record without a query. Other serials
    // are searched as given, untrimmed.
    if (serial.trimmed().isEmpty())
        return record;

    ModuleState &s = state();
    const QString table = sqlTable(s.TblBelge);
    // The serial column's own comparison: the case of A to Z aside, the text as stored.
    Recordset &rs = *s.Rs;
    // The left join keeps a line whose document row is absent; its h columns then read Null.
    // Ordering by l.id puts the lowest id in row 0.
    rs.Open(QStringLiteral("select l.id, l.birimfiyat, l.kdvoran, l.stokid, l.islem,"
                           " h.id, h.cariid, h.btarihi, h.kdvdh from ")
                + table + QStringLiteral(" l left join ") + table
                + QStringLiteral(" h on h.id = l.belgeid where l.serial = ? order by l.id"),
            *s.Conn, { serial });
    // The rows are copied out before the shared recordset is closed, so later calls may reopen it.
    const RowArray rows = rs.rows();
    rs.Close();

    if (rows.recordCount() == 0)
        return record;
    // Every line of the serial takes the note; the one with the lowest id is shown.
    for (int r = 0; r < rows.recordCount(); ++r)
        record.lineIds.append(rows.value(0, r).toLongLong());
    constexpr int first = 0;

    record.price = rows.text(1, first);
    record.vatRate = rows.text(2, first);
    record.log = rows.text(4, first);
    // A Null h.id means the line matched no document. Account, date and VAT mode then stay at the
    // record's defaults.
    const bool hasDocument = !rows.value(5, first).isNull();
    if (hasDocument) {
        const QVariant kdvdh = rows.value(8, first);
        // A Null kdvdh counts as VAT excluded. Only a value reading as 0 marks the price as VAT
        // included.
        record.vatIncluded = !kdvdh.isNull() && numberValue(kdvdh.toString()) == 0;
        const QVariant date = rows.value(7, first);
        // A Null or empty date leaves record.date empty, and the text then shows an empty date.
        if (!date.isNull() && !date.toString().isEmpty())
            record.date = DateKeyToText(date);
        record.account
            = cardField(s.CariAllRows, FindListIndex(QStringLiteral("C"), rows.value(6, first)), 2);
    }
    const QVariant card = FindListIndex(QStringLiteral("S"), rows.value(3, first));
    record.stock = cardField(s.StokAllRows, card, 2);
    record.warranty = cardField(s.StokAllRows, card, 12);
    return record;
}

QString WarrantyText(const WarrantyRecord &record)
{
    QString text = QStringLiteral("Cari : ") + record.account + NewLine + NewLine
        + QStringLiteral("İşlem Tarihi : ") + record.date + NewLine + NewLine
        + QStringLiteral("Ürün : ") + record.stock + NewLine + QStringLiteral("Ürün Fiyatı : ")
        + record.price + QStringLiteral("(%") + record.vatRate
        + (record.vatIncluded ? QStringLiteral(" Kdv Dahil)") : QStringLiteral(" Kdv Hariç)"))
        + NewLine + QStringLiteral("Stok Kartı Garanti Süresi : ") + record.warranty;
    // The log section appears only when the line has a log.
    if (!record.log.isEmpty())
        text += NewLine + NewLine + QStringLiteral("Yapılan İşlemler: ") + NewLine + NewLine
            + record.log;
    return text;
}

QString ServiceLogLine(const QString &note, const QDateTime &time)
{
    // The leading NewLine puts each note on its own line once it is appended to the log.
    return NewLine + time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral(" - ")
        + note;
}

int AddServiceNote(const WarrantyRecord &record, const QString &note, const QDateTime &time)
{
    // A record that was not found returns 0 without touching the database.
    if (!record.found())
        return 0;
    ModuleState &s = state();
    QStringList marks;
    QVariantList values { ServiceLogLine(note, time) };
    // values holds the log line first, then one id per mark. For two lines this gives "in (?,?)"
    // with {line, id1, id2}.
    for (const qint64 id : record.lineIds) {
        marks << QStringLiteral("?");
        values << id;
    }
    // Each line keeps its own log: the note goes at the end of what that line holds.
    return s.Conn->Execute(QStringLiteral("update ") + sqlTable(s.TblBelge)
                               + QStringLiteral(" set islem = coalesce(islem, '') || ?"
                                                " where id in (")
                               + marks.join(QLatin1Char(',')) + QStringLiteral(")"),
                           values);
}

void WarrantyLookup()
{
    ModuleState &s = state();
    ShowInputBox(Title,
                 QStringLiteral("Garanti durumunu sorgulamak istediğiniz ürünün seri numarasını "
                                "giriniz..."),
                 QString());
    // "CancelX" in InputResult marks a cancelled box.
    if (s.InputResult == QLatin1String("CancelX"))
        return;
    const QString serial = s.InputResult;

    WarrantyRecord record;
    try {
        // A read failure shows its own message and ends the lookup.
        record = FindSerial(serial);
    } catch (const DatabaseError &) {
        ShowSystemMessage(QStringLiteral("Garanti bilgisi okunamadı!"), IconError);
        return;
    }
    if (!record.found()) {
        ShowSystemMessage(QStringLiteral("Aranan kayıt bulunamadı!"), IconError);
        return;
    }

    // Declining the question ends the lookup without writing.
    if (!AskYesNo(WarrantyText(record) + NewLine + NewLine + NewLine + NewLine
                  + QStringLiteral("Yeni bir işlem açıklaması girmek istiyor musunuz?")))
        return;
    ShowInputBox(Title, QStringLiteral("İşlem açıklamasını giriniz..."), QString());
    if (s.InputResult == QLatin1String("CancelX"))
        return;
    try {
        // The count returned is not used. Only a thrown DatabaseError is reported.
        AddServiceNote(record, s.InputResult);
    } catch (const DatabaseError &) {
        ShowSystemMessage(QStringLiteral("İşlem açıklaması kaydedilemedi!"), IconError);
    }
}

} // namespace kx
