// Small helpers that the document routines share.
#pragma once

#include "core/conversions.h"
#include "platform/adodb.h"

#include <QString>

#include <QVariant>
#include <limits>

namespace kx {

// An amount read as a plain number; Null counts 0.
inline double amountOf(const QVariant &value)
{
    return ParseAmount(value).toDouble();
}

// Amounts are added up in whole millionths, exactly: a total that lands on half a cent then
// rounds the same whatever the order of its parts. The units of an amount are those that
// AmountUnitsSql gives in a statement (the cash report sums there), to the last unit: SQLite's
// round() adds a half and cuts, and leaves alone what is beyond 2^52; the cast holds at the ends
// of 64 bits, which only amounts past nine trillion reach.
inline qint64 amountUnits(double amount)
{
    double scaled = amount * 1000000.0;
    if (scaled >= -4503599627370496.0 && scaled <= 4503599627370496.0)
        scaled = double(qint64(scaled + (scaled < 0 ? -0.5 : 0.5)));
    if (scaled <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    if (scaled >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    return qint64(scaled);
}
// The same of a field value, whose Null counts 0.
inline qint64 amountUnits(const QVariant &value)
{
    return amountUnits(amountOf(value));
}
inline double unitsAmount(qint64 units)
{
    return double(units) / 1e6;
}
// The units of a non-Null amount column in SQL, for sum().
inline QString AmountUnitsSql(const QString &column)
{
    return QStringLiteral("cast(round(amount(") + column + QStringLiteral(")*1000000) as integer)");
}
// Adds units to a sum, as SQL's sum() does: a sum past 64 bits fails.
inline void addAmountUnits(qint64 &sum, qint64 units)
{
    if (__builtin_add_overflow(sum, units, &sum))
        throw DatabaseError(QStringLiteral("integer overflow"));
}
// Debit less credit, failing as a sum does past 64 bits.
inline qint64 balanceUnits(qint64 debit, qint64 credit)
{
    qint64 balance = 0;
    if (__builtin_sub_overflow(debit, credit, &balance))
        throw DatabaseError(QStringLiteral("integer overflow"));
    return balance;
}

} // namespace kx
