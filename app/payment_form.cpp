// FOdeme, the payment form: layout, load, field behaviour and the save.
#include "app/payment_form.h"

#include "app/form_fields.h"
#include "core/conversions.h"
#include "core/document_kinds.h"
#include "core/document_panels.h"
#include "core/lists.h"
#include "core/messages.h"
#include "core/payments.h"
#include "core/rights.h"
#include "core/saved_documents.h"
#include "core/settings_row_map.h"
#include "core/sql_builders.h"
#include "core/state.h"
#include "platform/combo_box.h"
#include "platform/date_field.h"
#include "platform/focus.h"
#include "platform/letter_fold.h"
#include "platform/twips.h"
#include "platform/ui_font.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

namespace {

constexpr int CaptionLeft = 120;
constexpr int FieldLeft = 1620;
constexpr int RowStep = 405;
constexpr int RowTop = 180;

// Positions are in twips. Row r starts at RowTop + r * RowStep, so row 3 starts at 180 + 3 * 405 =
// 1395. The offset moves the field right of FieldLeft: TSirano, at offset 660, sits on the series
// row 60 twips past the 600-wide TSerino.
QRect fieldRect(int row, int width, int offset = 0)
{
    return twipsRect(FieldLeft + offset, RowTop + row * RowStep, width, 315);
}

} // namespace

FOdeme::FOdeme(QWidget *parent)
    : QDialog(parent)
{
    ModuleState &s = state();
    setModal(true);
    setWindowTitle(QStringLiteral("Ödeme"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The height takes ten rows (eight captions, the info row and the button row) plus a margin:
    // 180 + 10 * 405 + 240 = 4470 twips.
    setFixedSize(twipsSize(7320, RowTop + 10 * RowStep + 240));
    showFocusAlways(this);
    setFont(uiFont());

    const char *captions[]
        = { "Belge -----------------", "Belge No -----------",    "Cari --------------------",
            "Belge Tarihi -------",    "Nakit -----------------", "Çek -------------------",
            "Yekün ---------------",   "Açıklama -----------" };
    // Caption i sits on row i, beside the field placed on the same row below: Belge beside CBelge
    // on row 0, through Açıklama beside TAciklama on row 7.
    for (int i = 0; i < 8; ++i) {
        L[i] = new QLabel(QString::fromUtf8(captions[i]), this);
        L[i]->setGeometry(twipsRect(CaptionLeft, RowTop + i * RowStep, 1440, 315));
    }
    // The info caption takes row 8, beside LabInfo, which shows the chosen account's status.
    LabeL = new QLabel(QStringLiteral("Bilgi -------------------"), this);
    LabeL->setGeometry(twipsRect(CaptionLeft, RowTop + 8 * RowStep, 1440, 315));

    CBelge = new ComboBox(this);
    CBelge->setGeometry(fieldRect(0, 1500));
    TSerino = new QLineEdit(this);
    TSerino->setGeometry(fieldRect(1, 600));
    // A pasted series is folded as a typed one is.
    foldPastedText(TSerino, &UpperAsciiChar);
    TSirano = new QLineEdit(this);
    TSirano->setGeometry(fieldRect(1, 1200, 660));
    CCari = new ComboBox(this, true);
    CCari->setGeometry(fieldRect(2, 5520));
    // Names are stored in plain upper-case letters: typed text finds them folded.
    CCari->setTypedFold(&UpperAsciiChar);
    DBelge = new DateField(this);
    DBelge->setGeometry(fieldRect(3, 1500));
    TNakit = new QLineEdit(this);
    TNakit->setGeometry(fieldRect(4, 1860));
    TCek = new QLineEdit(this);
    TCek->setGeometry(fieldRect(5, 1860));
    TYekun = new QLineEdit(this);
    TYekun->setGeometry(fieldRect(6, 1860));
    // Shown only: the total is cash plus cheque, never typed over.
    setShownOnly(TYekun);
    for (QLineEdit *amount : { TNakit, TCek, TYekun })
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TAciklama = new QLineEdit(this);
    TAciklama->setGeometry(fieldRect(7, 5520));
    // LabInfo is filled only by CCari_Click and emptied by clearForNext.
    LabInfo = new QLabel(this);
    LabInfo->setGeometry(fieldRect(8, 5520));
    LabInfo->setStyleSheet(QStringLiteral("color: #b00000;"));

    BKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    // Both buttons sit on row 9, right-aligned, and are taller than the fields (390 against 315).
    BKaydet->setGeometry(twipsRect(4440, RowTop + 9 * RowStep, 1275, 390));
    PushButton1 = new QPushButton(QStringLiteral("İptal"), this);
    PushButton1->setGeometry(twipsRect(5865, RowTop + 9 * RowStep, 1275, 390));
    // Enter on a focused button presses that button, never another one.
    for (QPushButton *button : { BKaydet, PushButton1 }) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }
    connect(BKaydet, &QPushButton::clicked, this, &FOdeme::BKaydet_Click);
    // İptal closes without touching m_savedEdit; only a saved edit in BKaydet_Click sets it, so
    // ShowPaymentForm reports no save after İptal.
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::close);

    // TYekun is left out because it is shown only. Each field hands on to the next in this list,
    // so Enter, which moves to the next child in eventFilter, walks the same path and reaches
    // BKaydet after TAciklama.
    const QList<QWidget *> order = { CBelge, TSerino, TSirano,   CCari,   DBelge,
                                     TNakit, TCek,    TAciklama, BKaydet, PushButton1 };
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // The filter goes on the combo's line edit as well as on the combo, so Enter and focus events
    // are seen while the account name is being typed.
    for (QWidget *field : { static_cast<QWidget *>(CBelge), static_cast<QWidget *>(TSerino),
                            static_cast<QWidget *>(TSirano), static_cast<QWidget *>(CCari),
                            static_cast<QWidget *>(CCari->lineEdit()),
                            static_cast<QWidget *>(DBelge), static_cast<QWidget *>(TNakit),
                            static_cast<QWidget *>(TCek), static_cast<QWidget *>(TAciklama) })
        field->installEventFilter(this);

    for (QLineEdit *field : { TSerino, TSirano, TAciklama })
        selectAllOnFocus(field);
    for (QLineEdit *amount : { TNakit, TCek })
        selectAmountOnFocus(amount);
    // Choosing an account shows its status. An edit to either amount recomputes TYekun, including
    // edits made by setText in the load, newEntry and the reformatting.
    connect(CCari, &ComboBox::Click, this, &FOdeme::CCari_Click);
    connect(TNakit, &QLineEdit::textChanged, this, &FOdeme::amountChanged);
    connect(TCek, &QLineEdit::textChanged, this, &FOdeme::amountChanged);

    // The load.
    CBelge->AddItems({ QStringLiteral("Tahsilat"), QStringLiteral("Tediye") });
    // When CariVar is "yok", CCari stays empty, so no account can be chosen and the save passes
    // account id 0.
    if (s.CariVar != QLatin1String("yok"))
        CCari->AddItems(cardEntries(s.CariRows));
    // The series must be set before newEntry, because newEntry numbers the document against
    // TSerino's text.
    TSerino->setText(settingText(s.AyarRows, AyarGenel::Id, AyarGenel::LastPaymentSeries));
    newEntry();
}

// Fills the form from a stored payment for editing. It returns false after a message when the
// document is missing or unreadable, or when its account is not in CCari's list; in those cases
// m_editedId is not set.
bool FOdeme::loadPayment(qint64 id)
{
    StoredPayment payment;
    try {
        if (!readPayment(id, &payment)) {
            ShowSystemMessage(missingDocumentMessage(), IconError);
            return false;
        }
    } catch (const DatabaseError &) {
        ShowSystemMessage(QStringLiteral("Belge okunamadı!"), IconError);
        return false;
    }
    // accountRecordById gives the account's record index in CCari's list, or a negative value when
    // it is not there.
    const int account = accountRecordById(payment.accountId, false);
    if (account < 0) {
        ShowSystemMessage(missingAccountMessage(), IconError);
        return false;
    }
    // A non-zero m_editedId makes the save replace this payment, excludes it from the duplicate
    // search and closes the form after saving.
    m_editedId = payment.id;
    // Direction 1 selects Tediye; every other stored value falls back to Tahsilat.
    CBelge->setListIndex(payment.direction == 1 ? 1 : 0);
    TSerino->setText(payment.series);
    TSirano->setText(payment.number);
    DBelge->setDateValue(int(payment.date));
    TNakit->setText(payment.cash);
    TCek->setText(payment.cheque);
    TAciklama->setText(payment.note);
    CCari->setListIndex(account);
    return true;
}

void FOdeme::CCari_Click()
{
    // The record index also indexes CariRows, whose column 0 holds the account id; -1 means
    // nothing is chosen.
    const int record = CCari->ListIndex();
    if (record < 0)
        return;
    try {
        // A read failure keeps the previous status text and shows a message instead.
        LabInfo->setText(AccountStatusText(state().CariRows.value(0, record).toLongLong()));
    } catch (const DatabaseError &) {
        ShowSystemMessage(QStringLiteral("Cari hesap durumu okunamadı!"), IconError);
    }
}

void FOdeme::amountChanged()
{
    TYekun->setText(paymentTotal(TNakit->text(), TCek->text()));
}

// Reformats the amounts, gathers the fields, runs the checks, asks before replacing a duplicate
// number, then writes. Every refusal returns with the fields as they were, except the cleared
// series.
void FOdeme::BKaydet_Click()
{
    // A payment is a document: refused, the form stays as the user left it.
    if (!CheckRight(RightSaveDocument))
        return;
    ModuleState &s = state();
    // As leaving the fields would: the amounts are stored as they are shown.
    TNakit->setText(reformattedAmount(TNakit->text(), s.NumberFormat));
    TCek->setText(reformattedAmount(TCek->text(), s.NumberFormat));

    PaymentInput input;
    const int account = CCari->ListIndex();
    // With no account chosen, the id passed is 0.
    input.accountId = account >= 0 ? s.CariRows.value(0, account).toLongLong() : 0;
    // An unchosen direction (-1) is clamped to 0, Tahsilat.
    input.direction = qMax(0, CBelge->ListIndex());
    input.series = TSerino->text();
    input.number = TSirano->text();
    input.date = DBelge->DateValue();
    input.note = TAciklama->text();
    input.cash = TNakit->text();
    input.cheque = TCek->text();

    const PaymentCheck check = checkPayment(input);
    if (check.field != PaymentField::None) {
        ShowSystemMessage(check.message, IconError);
        // Only Account, Series and Number have a field of their own here; every other faulty field
        // sends the focus to TNakit.
        QWidget *focus = TNakit;
        if (check.field == PaymentField::Account) {
            focus = CCari;
        } else if (check.field == PaymentField::Series) {
            // The series is cleared so that it is typed again, folded by the filter.
            TSerino->clear();
            focus = TSerino;
        } else if (check.field == PaymentField::Number) {
            focus = TSirano;
        }
        focus->setFocus(Qt::OtherFocusReason);
        return;
    }

    // findOtherPayment gives the id of another payment with the same series and number, leaving
    // m_editedId out, or 0 when there is none.
    qint64 replaced = 0;
    try {
        replaced = findOtherPayment(input.series, input.number, m_editedId);
    } catch (const DatabaseError &) {
        ShowSystemMessage(QStringLiteral("Belge kaydedilemedi!"), IconError);
        return;
    }
    // A "No" returns before anything is written.
    if (replaced != 0
        && !AskYesNo(QStringLiteral("Aynı belge numaralı daha eski bir kayıt tespit edildi!\n"
                                    "Devam ederek eski kaydı silip yerine bu belgeyi kaydetmek "
                                    "istiyor musunuz?")))
        return;
    // replaced is passed so that the older record is removed as part of this write; a refusal
    // shows its own message.
    const SaveOutcome outcome = writePayment(input, m_editedId, replaced);
    if (!outcome.saved) {
        ShowSystemMessage(outcome.refusal, IconError);
        return;
    }
    // The next payment proposes this series.
    try {
        // A failed reload is ignored because the payment is already written.
        LoadLists(true, false, false);
    } catch (const DatabaseError &) { }

    // The form is cleared even when it is about to close after an edit.
    clearForNext();
    ShowSystemMessage(QStringLiteral("Belge kaydedildi..."), IconSuccess);
    // An edit closes the form with m_savedEdit set; a new entry keeps the form open for the next
    // one.
    if (m_editedId != 0) {
        m_savedEdit = true;
        close();
    }
}

// Keeps the series and the account and resets the rest. The number is the next one for the current
// series, or empty when the database cannot be read.
void FOdeme::newEntry()
{
    CBelge->setListIndex(0);
    try {
        TSirano->setText(NextSiraNo(6, TSerino->text()));
    } catch (const DatabaseError &) {
        TSirano->clear();
    }
    DBelge->setDate(QDate::currentDate());
    // The zero amounts use a decimal comma, in the form the reformatting gives.
    TNakit->setText(QStringLiteral("0,00"));
    TCek->setText(QStringLiteral("0,00"));
    TAciklama->clear();
}

void FOdeme::clearForNext()
{
    // Both the list index and the typed text are cleared, so no half-typed name stays behind.
    CCari->setListIndex(-1);
    CCari->setText(QString());
    LabInfo->clear();
    newEntry();
    // The focus returns to the first field in tab order.
    CBelge->setFocus(Qt::OtherFocusReason);
}

bool FOdeme::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The form sees keys first: Enter walks on through the fields, a completed account
        // chosen first.
        if (isEnterKey(key)) {
            // When the watched widget belongs to a combo box, its typed text is turned into a
            // chosen entry before focus moves.
            if (ComboBox *combo = ComboBox::of(static_cast<QWidget *>(watched)))
                combo->chooseTypedEntry();
            focusNextPrevChild(true);
            // Enter is consumed, so it never presses a button from a field.
            return true;
        }
        // Series letters are stored upper-case, Turkish letters folded.
        if (watched == TSerino && typeFolded(TSerino, key))
            return true;
        break;
    }
    case QEvent::FocusOut:
        // Leaving an amount rewrites it in the number format; the new text fires amountChanged.
        if (watched == TNakit || watched == TCek) {
            auto *amount = static_cast<QLineEdit *>(watched);
            amount->setText(reformattedAmount(amount->text(), state().NumberFormat));
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// With editId 0 it opens a new entry, otherwise it loads that payment first. It runs modally and
// returns true only when an edited payment was saved.
bool ShowPaymentForm(QWidget *parent, qint64 editId)
{
    auto *window = new FOdeme(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (editId != 0 && !window->loadPayment(editId)) {
        // A failed load deletes the form before it is shown.
        delete window;
        return false;
    }
    state().FOdeme = window;
    bool saved = false;
    // finished is emitted while the window still exists, so savedEdit is read before the
    // delete-on-close runs; saved outlives the call because exec blocks until then.
    QObject::connect(window, &QDialog::finished, window,
                     [&saved, window] { saved = window->savedEdit(); });
    window->exec();
    return saved;
}

} // namespace kx
