// The card editor F1Pop: layout, load, the field behaviour while typing, and the save.
#include "app/card_editor.h"
#include "core/cards.h"

#include "core/conversions.h"
#include "core/lists.h"
#include "core/messages.h"
#include "core/settings_row_map.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/focus.h"
#include "platform/letter_fold.h"
#include "platform/twips.h"
#include "platform/ui_font.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

namespace {

// Captions for the stock frame's rows, in row order; a row past the end of the list gets an empty
// caption through QStringList::value, and Form_Load sets the free fields' captions afterwards.
const QStringList StockCaptions = {
    QStringLiteral("Stok Kodu"),         QStringLiteral("Stok Adı"),
    QStringLiteral("KDV Oranı (%)"),     QStringLiteral("Alış Fiyatı"),
    QStringLiteral("Uyarı Seviyesi"),    QStringLiteral("Satış Fiyatı"),
    QStringLiteral("Kur Sembolü"),       QStringLiteral("Birimi"),
    QStringLiteral("D.B. Stok Miktarı"), QStringLiteral("D.B. Envanter Değeri"),
    QStringLiteral("Barkod No"),         QStringLiteral("Garanti Süresi"),
};
// Same role for the account frame, looked up by the row within the frame, not by the global field
// index.
const QStringList AccountCaptions = {
    QStringLiteral("Cari Kodu"),        QStringLiteral("Cari Adı"),
    QStringLiteral("Cari Cinsi"),       QStringLiteral("Adres Satırı (1)"),
    QStringLiteral("Adres Satırı (2)"), QStringLiteral("Adres Satırı (3)"),
    QStringLiteral("E-Posta"),          QStringLiteral("Vergi Dairesi"),
    QStringLiteral("Vergi Numarası"),   QStringLiteral("D.B. Borcu"),
    QStringLiteral("D.B. Alacağı"),     QStringLiteral("İskonto (%)"),
};

// Fixed entries of the list fields; Form_Load clears each combo and fills it again from these on
// every load, so adding another card starts from the same lists.
const QStringList CurrencyEntries
    = { QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("AVRO") };
const QStringList UnitEntries
    = { QStringLiteral("Adet"),  QStringLiteral("KG"),    QStringLiteral("M2"),
        QStringLiteral("M3"),    QStringLiteral("Metre"), QStringLiteral("Litre"),
        QStringLiteral("Paket"), QStringLiteral("Koli"),  QStringLiteral("Çuval"),
        QStringLiteral("Sayfa") };
const QStringList WarrantyEntries
    = { QStringLiteral("Yok"),      QStringLiteral("1 Ay"),  QStringLiteral("2 Ay"),
        QStringLiteral("3 Ay"),     QStringLiteral("6 Ay"),  QStringLiteral("12 Ay"),
        QStringLiteral("2 Yıl"),    QStringLiteral("3 Yıl"), QStringLiteral("4 Yıl"),
        QStringLiteral("5 Yıl"),    QStringLiteral("6 Yıl"), QStringLiteral("7 Yıl"),
        QStringLiteral("8 Yıl"),    QStringLiteral("9 Yıl"), QStringLiteral("10 Yıl"),
        QStringLiteral("Ömür Boyu") };
const QStringList AccountKindEntries = { QStringLiteral("Müşteri"), QStringLiteral("Satıcı"),
                                         QStringLiteral("Banka"), QStringLiteral("Personel") };

// Indices count across both frames, stock fields first and account fields from CardFieldCount on;
// these indices get a ComboBox and every other index a QLineEdit, which is why Text1 and Combo1
// give null for the other kind.
bool isListField(int index)
{
    return index == 2 || index == 6 || index == 7 || index == 11 || index == 20;
}

// Codes and names are typed in plain upper-case letters.
bool isFoldedField(int index)
{
    return index == 0 || index == 1 || index == 18 || index == 19;
}

// How a text field is rewritten when it loses the focus: Price with the price format, Amount with
// the number format, Plain as bare number text, None left as typed.
enum class Rewrite { None, Price, Amount, Plain };

Rewrite rewriteOf(int index)
{
    switch (index) {
    case 3:
    case 5:
        return Rewrite::Price;
    case 9:
    case 27:
    case 28:
        return Rewrite::Amount;
    case 4:
    case 8:
    case 29:
        return Rewrite::Plain;
    default:
        return Rewrite::None;
    }
}

} // namespace

// Builds the fields of both frames at once and lets Form_Load show only the frame of
// state().PopKind; selectedCard holds the id in column 0 and one column per field after it, and is
// empty for a new card.
F1Pop::F1Pop(const QStringList &selectedCard, QWidget *parent)
    : QDialog(parent)
    , m_selectedCard(selectedCard)
{
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    showFocusAlways(this);
    setFixedSize(twipsSize(6495, 7770));
    // The program's one face: every caption shares its size and fits its place.
    setFont(uiFont());

    m_frames[0] = new QGroupBox(QStringLiteral("Stok Bilgileri"), this);
    m_frames[1] = new QGroupBox(QStringLiteral("Cari Bilgileri"), this);
    // Both frames take the same rectangle and start hidden; Form_Load makes one of them visible.
    for (QGroupBox *frame : m_frames) {
        frame->setGeometry(twipsRect(120, 120, 6255, 6915));
        frame->hide();
    }

    // index / CardFieldCount picks the frame and index % CardFieldCount the row, and a field and
    // its caption share a 360-twip slot; e.g. index CardFieldCount + 2 lands in frame 1, row 2,
    // top 360 + 720 = 1080 twips.
    for (int index = 0; index < 2 * CardFieldCount; ++index) {
        QGroupBox *frame = m_frames[index / CardFieldCount];
        const int row = index % CardFieldCount;
        QWidget *widget = nullptr;
        if (isListField(index)) {
            widget = new ComboBox(frame);
            widget->setObjectName(QStringLiteral("Combo1_%1").arg(index));
        } else {
            auto *edit = new QLineEdit(frame);
            edit->setObjectName(QStringLiteral("Text1_%1").arg(index));
            const auto select = [this, index] { Text1_GotFocus(index); };
            // The fields written again as numbers on leaving hold the amounts, quantities and
            // percentages.
            if (rewriteOf(index) == Rewrite::None)
                selectAllOnFocus(edit, select);
            else
                selectAmountOnFocus(edit, select);
            // Pasted codes and names are stored as the typed ones are.
            if (isFoldedField(index))
                foldPastedText(edit, &UpperAsciiChar);
            widget = edit;
        }
        widget->setGeometry(twipsRect(1800, 360 + 360 * row, 4215, 315));
        // Every field is filtered by this window, so Enter, Escape, the letter folding and the
        // FocusOut rewrite are handled in eventFilter before the widget sees the event.
        widget->installEventFilter(this);
        m_fields.append(widget);

        const QStringList &captions = index < CardFieldCount ? StockCaptions : AccountCaptions;
        auto *label = new QLabel(captions.value(row), frame);
        label->setGeometry(twipsRect(120, 360 + 360 * row, 1575, 315));
        m_captions.append(label);
    }

    m_save = new QPushButton(QStringLiteral("Kaydet"), this);
    m_cancel = new QPushButton(QStringLiteral("İptal"), this);
    m_save->setGeometry(twipsRect(3780, 7155, 1215, 435));
    m_cancel->setGeometry(twipsRect(5160, 7155, 1215, 435));
    // Enter on a focused button presses that button, never another one (the window's key
    // filter does it). No button is the dialog's default, so none shows the default frame
    // while a field has the focus.
    for (QPushButton *button : { m_save, m_cancel }) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this);
    }
    connect(m_save, &QPushButton::clicked, this, &F1Pop::Btn1C_Click);
    connect(m_cancel, &QPushButton::clicked, this, &F1Pop::Btn1D_Click);

    QWidget *previous = nullptr;
    // The chain runs through the fields of both frames, then Save, then Cancel; the hidden frame's
    // widgets take no focus, so the walk stays in the visible frame.
    for (QWidget *widget : std::as_const(m_fields) + QList<QWidget *> { m_save, m_cancel }) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }

    // Form_Load fills the fields before the focus arrives, so the selection on entering already
    // covers the proposed code.
    Form_Load();
    // The code field is entered as the window opens, so that a proposed code is typed over.
    field(state().PopKind == CardKind::Stock ? 0 : CardFieldCount)->setFocus();
}

QLineEdit *F1Pop::Text1(int index) const
{
    // Null for a combo index or an index past the fields, since qobject_cast of a ComboBox or of a
    // null pointer gives null.
    return qobject_cast<QLineEdit *>(field(index));
}

ComboBox *F1Pop::Combo1(int index) const
{
    return qobject_cast<ComboBox *>(field(index));
}

QWidget *F1Pop::field(int index) const
{
    // QList::value gives null past the end instead of reading out of range.
    return m_fields.value(index);
}

QLabel *F1Pop::Label1(int index) const
{
    return m_captions.value(index);
}

QGroupBox *F1Pop::Frame(int index) const
{
    return index == 0 || index == 1 ? m_frames[index] : nullptr;
}

void F1Pop::Form_Load()
{
    ModuleState &s = state();
    const bool stock = s.PopKind == CardKind::Stock;
    // PopMode "e" means editing an existing card; any other value is handled as a new card here
    // and in the save.
    const bool editing = s.PopMode == QLatin1String("e");
    // PopTable is read again by isDuplicateCode and the save, so every later statement goes to the
    // table chosen here.
    PopTable = stock ? s.TblStok : s.TblCari;
    setWindowTitle(editing ? QStringLiteral("Kayıt Düzenleme") : QStringLiteral("Yeni Kayıt"));
    m_frames[0]->setVisible(stock);
    m_frames[1]->setVisible(!stock);

    const QStringList rates
        = { s.KdvOrani1.toString(), s.KdvOrani2.toString(), s.KdvOrani3.toString() };
    const QList<std::pair<int, QStringList>> lists = { { 2, rates },
                                                       { 6, CurrencyEntries },
                                                       { 7, UnitEntries },
                                                       { 11, WarrantyEntries },
                                                       { 20, AccountKindEntries } };
    for (const auto &[index, entries] : lists) {
        Combo1(index)->Clear();
        for (const QString &entry : entries)
            Combo1(index)->AddItem(entry);
    }

    // The free fields' captions, as the list rows of the settings keep them.
    for (int j = 0; j < FreeFieldCount; ++j) {
        // A free field's caption sits in the same column for both kinds; only the settings row
        // differs, the stock list's or the account list's.
        const int column = freeFieldCaptionColumn(FirstFreeField + j);
        Label1(12 + j)->setText(settingText(s.AyarRows, listColumnsRow(Page::StockList), column));
        Label1(30 + j)->setText(settingText(s.AyarRows, listColumnsRow(Page::AccountList), column));
    }

    const int first = stock ? 0 : CardFieldCount;
    if (editing) {
        for (int i = 0; i < CardFieldCount; ++i) {
            // Column 0 is the id, so field i reads column i + 1; a missing column gives an empty
            // string.
            const QString cell = m_selectedCard.value(i + 1);
            if (ComboBox *combo = Combo1(first + i)) {
                // The combo starts unselected and ends on the last entry equal to the stored text;
                // with no match it stays at -1, which the save reads as keeping the stored text.
                combo->setListIndex(-1);
                for (int entry = 0; entry < combo->ListCount(); ++entry) {
                    if (combo->List(entry) == cell)
                        combo->setListIndex(entry);
                }
            } else {
                Text1(first + i)->setText(cell);
            }
        }
        // An edited card keeps its stored values: no defaults and no proposed code.
        return;
    }

    for (int i = first; i < first + CardFieldCount; ++i) {
        if (QLineEdit *edit = Text1(i))
            edit->clear();
        else
            Combo1(i)->setListIndex(0);
    }
    if (stock) {
        // The numeric fields start at zero in the form their FocusOut rewrite gives: prices in the
        // price format, amounts in the number format, the plain fields as a bare 0.
        Text1(3)->setText(FormatNumber(0, s.PriceFormat));
        Text1(5)->setText(FormatNumber(0, s.PriceFormat));
        Text1(4)->setText(QStringLiteral("0"));
        Text1(8)->setText(QStringLiteral("0"));
        Text1(9)->setText(FormatNumber(0, s.NumberFormat));
    } else {
        Text1(27)->setText(FormatNumber(0, s.NumberFormat));
        Text1(28)->setText(FormatNumber(0, s.NumberFormat));
        Text1(29)->setText(QStringLiteral("0"));
    }

    // The proposal is the largest code that reads as a number, plus one. When the table
    // cannot be read the code stays empty for the user to type; the save checks it.
    try {
        Text1(first)->setText(plainNumberText(largestCardCode(PopTable) + 1));
    } catch (const DatabaseError &) { }
}

bool F1Pop::isDuplicateCode(const QString &code) const
{
    const bool editing = state().PopMode == QLatin1String("e");
    // In edit mode the card's own id is passed so that its own code does not count as taken; a new
    // card passes 0.
    return cardCodeTaken(PopTable, code, editing ? m_selectedCard.value(0).toLongLong() : 0);
}

void F1Pop::refuse(const QString &text, int fieldIndex)
{
    ShowSystemMessage(text, IconError);
    // The message comes first, then the focus goes back to the field at fault.
    field(fieldIndex)->setFocus(Qt::OtherFocusReason);
}

void F1Pop::Btn1C_Click()
{
    ModuleState &s = state();
    const int kind = s.PopKind;
    const bool stock = kind == CardKind::Stock;
    const bool editing = s.PopMode == QLatin1String("e");
    const int first = stock ? 0 : CardFieldCount;
    const int codeField = first;
    const int nameField = first + 1;

    // The name is checked before the code, so with both empty the name is asked for first;
    // whitespace alone counts as empty.
    if (Text1(nameField)->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Kayıt adını giriniz!"), nameField);
        return;
    }
    if (Text1(codeField)->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Kayıt kodunu giriniz!"), codeField);
        return;
    }

    // A database that refuses the statements (locked by another computer, read-only folder)
    // must not take the program down; the entered values stay in the window.
    try {
        if (isDuplicateCode(Text1(codeField)->text())) {
            refuse(QStringLiteral("Kod değeri daha eski bir kayıtta kullanımda!"), codeField);
            return;
        }
        // FieldValues is indexed from 1, slot k taking the visible frame's k-th field, the same
        // numbering as the card's columns.
        for (int k = 1; k <= CardFieldCount; ++k) {
            const int index = first + k - 1;
            if (QLineEdit *edit = Text1(index))
                s.FieldValues[k] = edit->text();
            else if (Combo1(index)->ListIndex() >= 0 || !editing)
                s.FieldValues[k] = Combo1(index)->Text();
            else // a stored text that is no longer an entry is kept, not wiped
                s.FieldValues[k] = m_selectedCard.value(k);
        }
        // An edit updates the row with the id from column 0; a new card is inserted from the
        // values just collected.
        if (editing)
            ExecUpdate(PopTable, m_selectedCard.value(0).toLongLong());
        else
            ExecInsert(PopTable);
    } catch (const DatabaseError &) {
        // After a refused statement every slot is set to SkipSlot, so none keeps this card's
        // values.
        for (int k = 1; k <= CardFieldCount; ++k)
            s.FieldValues[k] = SkipSlot;
        ShowSystemMessage(QStringLiteral("Kayıt yapılamadı!"), IconError);
        return;
    }
    ShowSystemMessage(editing ? QStringLiteral("Değişiklikler kaydedildi...")
                              : QStringLiteral("Kayıt oluşturuldu..."),
                      IconSuccess);
    try {
        // Only the saved kind's list is reloaded; a failure here is reported, but the card is
        // already stored and the flow goes on.
        LoadLists(false, stock, !stock);
    } catch (const DatabaseError &) {
        ShowSystemMessage(QStringLiteral("Listeler yenilenemedi!"), IconError);
    }
    // Emitted after the reload, so the handler connected in ShowCardEditor sees the new rows; the
    // second argument is true only for a new card.
    emit cardSaved(kind, !editing);

    // An edit always closes after saving; a new card asks whether to add another and closes on No.
    if (editing || !AskYesNo(QStringLiteral("Başka kayıt eklemek istiyor musunuz?"))) {
        Btn1D_Click();
        return;
    }
    // Form_Load clears the fields and proposes the next code, so the focus goes to the name
    // instead of the code.
    Form_Load();
    field(nameField)->setFocus(Qt::OtherFocusReason);
}

void F1Pop::Btn1D_Click()
{
    // Closing ends exec(); ShowCardEditor sets WA_DeleteOnClose, so the dialog is then deleted.
    close();
}

void F1Pop::Text1_GotFocus(int index)
{
    QLineEdit *edit = Text1(index);
    // An empty field gets no selection; otherwise the whole text is selected, so typing replaces
    // it.
    if (!edit->text().isEmpty())
        edit->setSelection(0, int(edit->text().size()));
}

void F1Pop::Text1_LostFocus(int index)
{
    QLineEdit *edit = Text1(index);
    const ModuleState &s = state();
    // Reached from the FocusOut branch of eventFilter, for line edits only.
    switch (rewriteOf(index)) {
    case Rewrite::Price:
        edit->setText(reformattedAmount(edit->text(), s.PriceFormat));
        break;
    case Rewrite::Amount:
        edit->setText(reformattedAmount(edit->text(), s.NumberFormat));
        break;
    case Rewrite::Plain:
        // The typed text is read as an amount and written back as plain number text.
        edit->setText(plainNumberText(ParseAmount(edit->text()).toDouble()));
        break;
    case Rewrite::None:
        break;
    }
}

bool F1Pop::eventFilter(QObject *watched, QEvent *event)
{
    // Buttons are handled before the field lookup, so Enter clicks the focused button, because
    // neither button is the default.
    if ((watched == m_save || watched == m_cancel) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<QPushButton *>(watched)->click();
            return true;
        }
    }
    // An object that is not one of the fields gives -1 and goes to the base filter unchanged.
    const int index = int(m_fields.indexOf(static_cast<QWidget *>(watched)));
    if (index < 0)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The window sees keys first: Enter in a card field goes on to the next field.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextPrevChild(true);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // Escape closes without saving, the same as Cancel.
            Btn1D_Click();
            return true;
        }
        QLineEdit *edit = Text1(index);
        const QString typed = key->text();
        // Only printable text typed without Ctrl or Alt is folded, so shortcuts such as Ctrl+C
        // still reach the edit.
        if (edit && isFoldedField(index) && !typed.isEmpty() && typed.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QString folded = UpperAsciiText(typed);
            // When folding changes nothing the key goes on as usual; otherwise the folded text is
            // inserted at the cursor and the original key is dropped.
            if (folded != typed) {
                edit->insert(folded);
                return true;
            }
        }
        break;
    }
    case QEvent::FocusOut:
        // Combos have no rewrite; only text fields are reformatted on leaving.
        if (Text1(index))
            Text1_LostFocus(index);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowCardEditor(QWidget *parent, const QStringList &selectedCard,
                    const std::function<void(int popKind, bool isNew)> &afterSave)
{
    // Editing needs the card's id; without a selected row there is nothing to edit.
    if (state().PopMode == QLatin1String("e") && selectedCard.value(0).toLongLong() <= 0)
        return;
    auto *window = new F1Pop(selectedCard, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The open dialog is recorded in the state for as long as it exists.
    state().F1Pop = window;
    // The window is the connection's context, so the connection goes when the dialog is deleted; a
    // null callback connects nothing.
    if (afterSave)
        QObject::connect(window, &F1Pop::cardSaved, window, afterSave);
    // exec() blocks until the dialog closes, and every save made in it has already called the
    // callback.
    window->exec();
}

} // namespace kx
