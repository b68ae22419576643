// Small helpers that the document routines share.
#pragma once

#include "core/conversions.h"

#include <QString>

#include <QVariant>
#include <cmath>
#include <limits>

namespace kx {

// An amount read as a plain number; Null counts 0.
inline double amountOf(const QVariant &value)
{
    return ParseAmount(value).toDouble();
}

// Amounts are added up in whole millionths, exactly: a total that lands on half a cent then
// rounds the same whatever the order of its parts. Statements sum the same units with
// AmountUnitsSql.
inline qint64 amountUnits(const QVariant &value)
{
    // Nine trillion is far beyond any amount; past it the count would overflow.
    return std::llround(qBound(-9.0e18, amountOf(value) * 1e6, 9.0e18));
}
inline double unitsAmount(qint64 units)
{
    return double(units) / 1e6;
}
// amountUnits of column in SQL, for sum().
inline QString AmountUnitsSql(const QString &column)
{
    return QStringLiteral("cast(round(amount(") + column + QStringLiteral(")*1000000) as integer)");
}
// What AmountUnitsSql gives for a non-Null amount, to the last unit, for sums made in C++ that
// must equal the ones SQL made: SQLite's round() adds a half and cuts, and leaves alone what is
// beyond 2^52; the cast saturates at the ends of 64 bits.
inline qint64 sqlAmountUnits(double amount)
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

} // namespace kx
