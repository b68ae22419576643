// Reading Turkish amount text ("1.234,56") as a number; shared by the conversions and SQL.
#pragma once

#include <QStringView>
#include <QVarLengthArray>

#include <charconv>
#include <iterator>

namespace kx {

// The powers of ten that a double holds exactly.
inline constexpr double ExactPowersOfTen[]
    = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

// Walks the characters that make an amount: its digits, and the first comma as the decimal
// mark; a second comma ends it. step gets each ('0'..'9' or ',') and returns false to stop.
template <typename Char, typename Step>
void forEachAmountChar(const Char *text, qsizetype size, Step step)
{
    bool afterMark = false;
    for (qsizetype i = 0; i < size; ++i) {
        const Char c = text[i];
        if (c == Char(',')) {
            if (afterMark || !step(','))
                return;
            afterMark = true;
        } else if (c >= Char('0') && c <= Char('9')) {
            if (!step(char(c)))
                return;
        }
    }
}

// Keeps digits, points and commas; points are thousands separators, the comma the decimal
// mark; reading stops at the second decimal mark. A leading "-" negates. Never fails. Reads
// UTF-16 text or UTF-8 bytes alike: no byte of a multi-byte character is a digit or a comma.
template <typename Char> double amountCharsToNumber(const Char *text, qsizetype size)
{
    // An amount of up to fifteen digits is its digits as a whole number over a power of ten:
    // both exact in a double, so the one division rounds as the character conversion does.
    constexpr quint64 largestBeforeDigit = ((quint64(1) << 53) - 9) / 10;
    quint64 whole = 0;
    int decimals = 0;
    bool afterMark = false;
    bool digits = false;
    bool exact = true;
    forEachAmountChar(text, size, [&](char c) {
        if (c == ',') {
            afterMark = true;
            return true;
        }
        digits = true;
        if (whole > largestBeforeDigit) {
            exact = false;
            return false;
        }
        whole = whole * 10 + quint64(c - '0');
        decimals += afterMark ? 1 : 0;
        return true;
    });
    if (!digits)
        return 0;
    double result = 0;
    if (exact && decimals < int(std::size(ExactPowersOfTen))) {
        result = double(whole) / ExactPowersOfTen[decimals];
    } else {
        QVarLengthArray<char, 64> number;
        number.append('0'); // a leading decimal mark reads as "0,"
        forEachAmountChar(text, size, [&number](char c) {
            number.append(c == ',' ? '.' : c);
            return true;
        });
        // Out of range (hundreds of digits) leaves 0.
        std::from_chars(number.constData(), number.constData() + number.size(), result,
                        std::chars_format::fixed);
    }
    return size > 0 && text[0] == Char('-') ? -result : result;
}

inline double amountTextToNumber(QStringView text)
{
    return amountCharsToNumber(text.utf16(), text.size());
}

} // namespace kx
