#pragma once

#include <QtTest>

#include <initializer_list>

// What a user types with a separator a whole-number field cannot take: a
// decimal comma, a group comma, and a decimal comma after a 0.
inline const char* const kSeparatorTexts[] = {"1,5", "1,000", "0,5"};

struct NamedField
{
    const char* field; // object name
    const char* named; // the name messages give it
};

// Rows "<named> <text>" of the columns field, text and named (QString each),
// each field with each of kSeparatorTexts.
inline void addSeparatorRows(std::initializer_list<NamedField> fields)
{
    for (const NamedField& f : fields)
        for (const char* text : kSeparatorTexts)
            QTest::addRow("%s %s", f.named, text)
                << QString::fromLatin1(f.field) << QString::fromLatin1(text) << QString::fromUtf8(f.named);
}
