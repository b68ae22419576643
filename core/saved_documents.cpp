// An account's saved documents: the document key, the list, and the search by series and number.
#include "core/saved_documents.h"

#include "core/conversions.h"
#include "core/document_kinds.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/adodb.h"

#include <charconv>

namespace kx {

// Kind digits followed by id digits, with no separator: kind 3 and id 145 give "3145". The kind
// may use at most 24 characters and the id the rest, which is room enough for any qint64.
QString documentKey(int kind, qint64 id)
{
    // Written in one go: the reports make one key a row.
    char text[48];
    char *end = std::to_chars(text, text + 24, kind).ptr;
    end = std::to_chars(end, text + sizeof text, id).ptr;
    return QString::fromLatin1(text, end - text);
}

DocumentKey parseDocumentKey(const QString &key)
{
    DocumentKey parsed;
    if (key.isEmpty())
        return parsed;
    // Only the first character is read as the kind, so this parse matches documentKey only for
    // single-digit kinds. "3145" gives kind 3 and id 145.
    parsed.kind = int(numberValue(key.left(1)));
    bool whole = false;
    const qint64 id = key.mid(1).toLongLong(&whole);
    // An id that is not a whole number, or is not positive, becomes 0. An empty key returns the
    // default DocumentKey.
    parsed.id = whole && id > 0 ? id : 0;
    return parsed;
}

RowArray accountDocuments(qint64 accountId)
{
    ModuleState &s = state();
    Recordset &rs = *s.Rs;
    rs.Open(QStringLiteral("select id, bmod, gircik, serino, sirano, btarihi, aciklama, yekun "
                           "from ")
                + sqlTable(s.TblBelge) + QStringLiteral(" where bmod>0 and cariid=? order by id"),
            *s.Conn, { accountId });
    // Columns follow the select list: 0 id, 1 kind, 2 direction, 3 series, 4 number, 5 date, 6
    // description, 7 total.
    const RowArray &stored = rs.rows();
    const int count = stored.recordCount();
    RowArray list(SavedListFields, count);
    for (int i = 0; i < count; ++i) {
        const QVariant kind = stored.value(1, i);
        const QString label = DocumentKindName(kind, stored.value(2, i)) + QStringLiteral(" - ")
            + stored.text(6, i);
        list(ListKey, i) = documentKey(kind.toInt(), stored.value(0, i).toLongLong());
        list(ListDate, i) = DateKeyToText(stored.value(5, i));
        list(ListText, i) = stored.text(3, i) + stored.text(4, i) + QStringLiteral(" - ") + label;
        // Delivery notes show dashes in place of a total.
        list(ListValue, i) = kind.toInt() == DocumentKind::DeliveryNote ? QStringLiteral("-----")
                                                                        : stored.text(7, i);
    }
    rs.Close();
    return list;
}

qint64 documentAccount(qint64 id)
{
    ModuleState &s = state();
    Recordset &rs = *s.Rs;
    rs.Open(QStringLiteral("select cariid from ") + sqlTable(s.TblBelge)
                + QStringLiteral(" where id=? and bmod>0"),
            *s.Conn, { id });
    // -1 means no document with that id and a positive bmod, so a caller can tell a missing
    // document from a stored account id of 0.
    const qint64 account = rs.Eof() ? -1 : rs.Fields(0).toLongLong();
    rs.Close();
    return account;
}

FoundDocument findDocumentByNumber(const QString &series, const QString &number)
{
    ModuleState &s = state();
    const QString documents = sqlTable(s.TblBelge);
    Recordset &rs = *s.Rs;
    // Documents of different kinds may share a number: the one saved last is meant.
    rs.Open(QStringLiteral("select d.id, d.bmod, d.btarihi, d.yekun, c.id, c.a1, c.a2 from ")
                + documents + QStringLiteral(" d left join ") + sqlTable(s.TblCari)
                + QStringLiteral(" c on c.id=d.cariid where d.id=(select max(id) from ") + documents
                + QStringLiteral(" where bmod in (3,4,5,6) and serino=? and sirano=?)"),
            *s.Conn, { series, number });
    FoundDocument found;
    const QString none = QStringLiteral("Bulunamadı");
    // With no match, the key stays as FoundDocument leaves it, and the other three fields show the
    // not-found text.
    found.account = found.date = found.total = none;
    if (!rs.Eof()) {
        found.key = documentKey(rs.Fields(1).toInt(), rs.Fields(0).toLongLong());
        found.date = DateKeyToText(rs.Fields(2));
        // A Null total is shown as "0,00".
        found.total = rs.Fields(3).isNull() ? QStringLiteral("0,00") : rs.Fields(3).toString();
        if (!rs.Fields(4).isNull())
            found.account = rs.Fields(6).toString() + QStringLiteral(" (") + rs.Fields(5).toString()
                + QLatin1Char(')');
    }
    rs.Close();
    return found;
}

QString missingDocumentMessage()
{
    return QStringLiteral("Seçilen belge bulunamadı! Listeyi yenileyip tekrar deneyiniz.");
}

QString missingAccountMessage()
{
    return QStringLiteral("Belgenin cari kartı bulunamadı! Listeyi yenileyip tekrar deneyiniz.");
}

} // namespace kx
