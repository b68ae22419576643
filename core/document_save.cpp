// Writing and deleting a document's rows: the header, its lines and the delivery-note links.
#include "core/document_save.h"

#include "core/document_kinds.h"
#include "core/document_values.h"
#include "core/messages.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/adodb.h"

#include <QHash>

namespace kx {

namespace {

QString documentNumber(const QVariant &series, const QVariant &number)
{
    // Plain concatenation: series "S" and number "12" give "S12".
    return series.toString() + number.toString();
}

// The rows of one document go, without a transaction of their own.
void deleteRows(Connection &conn, const QString &table, qint64 id, int kind)
{
    // The header row goes first, by its own id.
    conn.Execute(QStringLiteral("delete from ") + sqlTable(table) + QStringLiteral(" where id=?"),
                 { id });
    // Notes and invoices with lines own line rows through belgeid. Any other kind instead sets
    // ftrdrm back to 0 on the notes pointing at it, so they become free to link again.
    if (kind == DocumentKind::DeliveryNote || kind == DocumentKind::InvoiceWithLines)
        conn.Execute(QStringLiteral("delete from ") + sqlTable(table)
                         + QStringLiteral(" where belgeid=?"),
                     { id });
    else
        conn.Execute(QStringLiteral("update ") + sqlTable(table)
                         + QStringLiteral(" set ftrdrm=0 where ftrdrm=?"),
                     { id });
}

// A chosen delivery note may be linked only while it is free and goes the invoice's way.
QString linkRefusal(Connection &conn, const QString &table, qint64 noteId,
                    const DocumentInput &input)
{
    Recordset rs;
    rs.Open(QStringLiteral("select bmod, gircik, cariid, ftrdrm, serino, sirano from ")
                + sqlTable(table) + QStringLiteral(" where id=?"),
            conn, { noteId });
    // A note that is gone, or a row of another kind, is refused.
    if (rs.Eof() || rs.Fields(0).toInt() != DocumentKind::DeliveryNote)
        return QStringLiteral("Seçilen irsaliye bulunamadı! Listeyi yenileyip tekrar deneyiniz.");
    const QString name = documentNumber(rs.Fields(4), rs.Fields(5));
    // A non-zero ftrdrm means the note already points at an invoice. Null and 0 both count as
    // free.
    if (!rs.Fields(3).isNull() && rs.Fields(3).toLongLong() != 0)
        return name
            + QStringLiteral(" numaralı irsaliye başka bir faturaya aktarılmış! "
                             "Listeyi yenileyip tekrar deneyiniz.");
    // The note's gircik must equal the invoice direction modulo 2: invoice direction 3 needs an
    // incoming note (1), direction 2 an outgoing one (0). The note must also belong to the same
    // account.
    if (rs.Fields(1).toInt() != input.direction % 2 || rs.Fields(2).toLongLong() != input.accountId)
        return name + QStringLiteral(" numaralı irsaliye bu faturanın cari ve yönüyle uyuşmuyor!");
    return {};
}

// The service logs of a replaced document's lines by serial, the lowest id's where several
// lines share one. A re-saved line takes the log of the first line with exactly its serial, so
// a serial retyped in other letter case starts without one; an empty serial takes none.
QHash<QString, QVariant> serviceLogs(Connection &conn, const QString &table, qint64 id)
{
    Recordset rs;
    // Ordering by id lets the lowest id win for a repeated serial, since later duplicates are
    // skipped below.
    rs.Open(QStringLiteral("select serial, islem from ") + sqlTable(table)
                + QStringLiteral(" where belgeid=? order by id"),
            conn, { id });
    // The rows are copied out before the recordset closes.
    const RowArray rows = rs.GetRows();
    rs.Close();
    QHash<QString, QVariant> logs;
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QString serial = rows.text(0, r);
        if (!serial.isEmpty() && !logs.contains(serial))
            logs.insert(serial, rows.value(1, r));
    }
    return logs;
}

void insertHeader(Connection &conn, const QString &table, const DocumentInput &input)
{
    // A delivery note is written with kind 3 and ftrdrm 0 fixed in the statement, and without VAT,
    // discount or total.
    if (input.kind == DocumentKind::DeliveryNote) {
        conn.Execute(QStringLiteral("insert into ") + sqlTable(table)
                         + QStringLiteral(" (cariid,bmod,gircik,serino,sirano,btarihi,fstarihi,"
                                          "aciklama,ftrdrm) values (?,3,?,?,?,?,?,?,0)"),
                     { input.accountId, input.direction, input.series, input.number,
                       input.documentDate, input.dispatchDate, input.note });
        return;
    }
    // Other kinds take their kind from the input, along with the VAT mode, the three VAT values,
    // the discount and the grand total.
    conn.Execute(QStringLiteral("insert into ") + sqlTable(table)
                     + QStringLiteral(" (cariid,bmod,gircik,serino,sirano,btarihi,fstarihi,"
                                      "aciklama,kdvdh,kdv1,kdv2,kdv3,iskonto,yekun) values "
                                      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                 { input.accountId, input.kind, input.direction, input.series, input.number,
                   input.documentDate, input.dispatchDate, input.note, input.vatMode, input.kdv1,
                   input.kdv2, input.kdv3, input.discount, input.grandTotal });
}

} // namespace

QString stockDirection(const DocumentInput &input)
{
    // A delivery note comes in only at direction 1; the other kinds come in at 1 or 3. Invoice
    // direction 2 therefore gives "o".
    const bool incoming = input.kind == DocumentKind::DeliveryNote
        ? input.direction == 1
        : (input.direction == 1 || input.direction == 3);
    return incoming ? QStringLiteral("i") : QStringLiteral("o");
}

qint64 findDuplicateDocument(Connection &conn, const QString &table, int kind,
                             const QString &series, const QString &number)
{
    Recordset rs;
    rs.Open(QStringLiteral("select id from ") + sqlTable(table)
                + QStringLiteral(" where bmod=? and serino=? and sirano=? order by id"),
            conn, { kind, series, number });
    // The lowest id among documents of the same kind, series and number, or 0 when none exists.
    return rs.Eof() ? 0 : rs.Fields(0).toLongLong();
}

QString deleteRefusal(Connection &conn, const QString &table, qint64 id, int kind)
{
    // Only delivery notes can be refused; other kinds always pass.
    if (kind != DocumentKind::DeliveryNote)
        return {};
    Recordset rs;
    // Deleting a taken-over note would strip its lines from the invoice that holds them.
    rs.Open(QStringLiteral("select f.serino, f.sirano from ") + sqlTable(table)
                + QStringLiteral(" n, ") + sqlTable(table)
                + QStringLiteral(" f where n.id=? and n.ftrdrm<>0 and f.id=n.ftrdrm"),
            conn, { id });
    if (rs.Eof())
        return {};
    return QStringLiteral("Bu irsaliye ") + documentNumber(rs.Fields(0), rs.Fields(1))
        + QStringLiteral(" numaralı faturaya aktarılmış! Önce faturayı siliniz.");
}

SaveOutcome writeDocument(Connection &conn, const QString &table, const DocumentInput &input,
                          qint64 replaceId)
{
    SaveOutcome outcome;
    QHash<QString, QVariant> logs;
    // Deleting the old document, inserting the new rows and linking notes all happen in this one
    // transaction. Any refusal rolls all of it back.
    conn.BeginTrans();
    try {
        if (replaceId > 0) {
            // The check runs before anything is deleted.
            outcome.refusal = deleteRefusal(conn, table, replaceId, input.kind);
            if (!outcome.refusal.isEmpty()) {
                conn.RollbackTrans();
                return outcome;
            }
            // Re-saving a document must not lose the service logs kept on its serials.
            if (input.kind == DocumentKind::DeliveryNote
                || input.kind == DocumentKind::InvoiceWithLines)
                logs = serviceLogs(conn, table, replaceId);
            // The old rows are deleted and the header is inserted again, so a replaced document is
            // saved under a new id, returned in documentId.
            deleteRows(conn, table, replaceId, input.kind);
        }
        insertHeader(conn, table, input);
        // The new header id becomes the belgeid of inserted lines, and the ftrdrm of linked notes.
        const qint64 id = conn.LastInsertId();

        // An invoice over delivery notes inserts no lines of its own; its goods stay in the linked
        // notes.
        if (input.kind == DocumentKind::Invoice) {
            // Notes freed by deleting the replaced invoice can be linked again here under the new
            // id.
            for (const qint64 noteId : input.deliveryNotes) {
                outcome.refusal = linkRefusal(conn, table, noteId, input);
                if (!outcome.refusal.isEmpty()) {
                    conn.RollbackTrans();
                    return outcome;
                }
                // The update only takes a note that is still free. Any count other than 1 is
                // thrown as a DatabaseError, and the catch below rolls everything back.
                const int linked
                    = conn.Execute(QStringLiteral("update ") + sqlTable(table)
                                       + QStringLiteral(" set ftrdrm=? where id=? and bmod=3 and "
                                                        "(ftrdrm=0 or ftrdrm is null)"),
                                   { id, noteId });
                if (linked != 1)
                    throw DatabaseError(QStringLiteral("note not linked"));
            }
            // Edits made on the invoice page go back into the notes' own lines.
            for (const DocumentLine &line : input.lines) {
                // Only lines from notes linked to this invoice are written back. stokinftr
                // receives the invoice id.
                if (!input.deliveryNotes.contains(line.noteId))
                    continue;
                // Matching on both the line id and the note id keeps an edit inside its own note.
                conn.Execute(QStringLiteral("update ") + sqlTable(table)
                                 + QStringLiteral(" set stokadi=?, miktar=?, birimfiyat=?, "
                                                  "kdvoran=?, serial=?, stokinftr=? "
                                                  "where id=? and belgeid=?"),
                             { line.stockName, line.quantity, line.price, line.vatRate, line.serial,
                               id, line.lineId, line.noteId });
            }
        } else {
            // One direction applies to every line of the document.
            const QString inout = stockDirection(input);
            for (const DocumentLine &line : input.lines) {
                // A serial with no saved log, or an empty one, gives a Null islem.
                const QVariant log = logs.value(line.serial);
                // Note lines are stored without a price or VAT rate.
                if (input.kind == DocumentKind::DeliveryNote)
                    conn.Execute(QStringLiteral("insert into ") + sqlTable(table)
                                     + QStringLiteral(" (belgeid,stokid,stokadi,miktar,serial,"
                                                      "inout,islem) values (?,?,?,?,?,?,?)"),
                                 { id, line.stockId, line.stockName, line.quantity, line.serial,
                                   inout, log });
                else
                    conn.Execute(QStringLiteral("insert into ") + sqlTable(table)
                                     + QStringLiteral(" (belgeid,stokid,stokadi,miktar,"
                                                      "birimfiyat,kdvoran,serial,inout,islem) "
                                                      "values (?,?,?,?,?,?,?,?,?)"),
                                 { id, line.stockId, line.stockName, line.quantity, line.price,
                                   line.vatRate, line.serial, inout, log });
            }
        }
        conn.CommitTrans();
        // The outcome is marked saved only after the commit succeeds.
        outcome.saved = true;
        outcome.documentId = id;
    } catch (const DatabaseError &) {
        // Only database errors are caught here; any other exception passes to the caller. The
        // rollback runs only while a transaction is still open.
        if (conn.InTransaction())
            conn.RollbackTrans();
        outcome.refusal = QStringLiteral("Belge kaydedilemedi!");
    }
    return outcome;
}

QString deleteDocumentRows(Connection &conn, const QString &table, qint64 id, int kind)
{
    // The refusal check and the delete share one transaction, so a refused delete changes nothing.
    conn.BeginTrans();
    try {
        const QString refusal = deleteRefusal(conn, table, id, kind);
        if (!refusal.isEmpty()) {
            conn.RollbackTrans();
            return refusal;
        }
        deleteRows(conn, table, id, kind);
        conn.CommitTrans();
    } catch (const DatabaseError &) {
        if (conn.InTransaction())
            conn.RollbackTrans();
        return QStringLiteral("Belge silinemedi!");
    }
    // An empty text means the rows were deleted.
    return {};
}

bool DeleteDocument(const QVariant &id, const QVariant &kind)
{
    ModuleState &s = state();
    // The id and kind are taken from the variants as whole numbers.
    const QString refusal = deleteDocumentRows(*s.Conn, s.TblBelge, id.toLongLong(), kind.toInt());
    if (refusal.isEmpty())
        return true;
    // A refusal is shown to the user as an error message, and the document stays.
    ShowSystemMessage(refusal, IconError);
    return false;
}

} // namespace kx
