#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <optional>

// Spin boxes for numbers the user types, read with checkedValue. Qt's own
// spin boxes take a group separator out of the text as it is typed, on Return
// and when the field loses focus, so "0,500" became 500 before any check could
// see it (and in a field below 1000 the comma keystroke was dropped, leaving
// "0500"); in a field without negative numbers they dropped the minus of "-1",
// leaving 1. These keep such text as typed until the field is read, and the
// read refuses it. Decimal point '.', whatever the user's locale. Forms promote
// every QSpinBox and QDoubleSpinBox to these.

// What both keep: Base is QSpinBox or QDoubleSpinBox.
template<typename Base>
class TypedTextSpinBox : public Base
{
public:
    explicit TypedTextSpinBox(QWidget* parent);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    bool event(QEvent* event) override;
};

class IntegerSpinBox : public TypedTextSpinBox<QSpinBox>
{
    Q_OBJECT
public:
    explicit IntegerSpinBox(QWidget* parent = nullptr) : TypedTextSpinBox(parent) {}
};

class RealSpinBox : public TypedTextSpinBox<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit RealSpinBox(QWidget* parent = nullptr) : TypedTextSpinBox(parent) {}
};

// The number in the field, or nothing when its text is not wholly a number
// within the field's range (see parseInteger and parseReal): the caller
// refuses it and names the field.
std::optional<qint64> checkedValue(const IntegerSpinBox* field);
std::optional<double> checkedValue(const RealSpinBox* field);
