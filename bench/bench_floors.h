// The floors of the big reports: the plainest statements that give a report's figures.
#pragma once

#include <QString>

struct sqlite3;

namespace kxbench {

// Each floor reads the columns its report needs through the SQLite C API on a connection of
// its own to the bench file, parses the amounts and reduces the figures in C++; it shares no
// code with the program but the reading of amount text. A report figure is read beside the
// floor of the same run, on the same file.
class Floors
{
public:
    // Opens the file read-only; documents is the quoted documents table.
    Floors(const QString &path, const QString &documents);
    ~Floors();
    Floors(const Floors &) = delete;
    Floors &operator=(const Floors &) = delete;

    // Every invoice and payment's account, kind, direction and total: each account's debit
    // and credit in whole millionths.
    void debts();
    // Every goods line's card, direction and quantity: each card's quantity in and out.
    void onHand();
    // On hand, and every purchase line's card, date, id and price: each card's newest price.
    void inventoryLast();
    // On hand, and every purchase line's card, quantity and price: each card's summed
    // quantity and value.
    void inventoryAverage();
    // Every invoice of the dates, in date order, with every column the VAT report shows; the
    // eight amount columns summed.
    void vatYear(int from, int to);

private:
    sqlite3 *m_db = nullptr;
    QString m_documents;
};

} // namespace kxbench
