#pragma once
// A stand-in for the graph window's hidden power fields and colour members,
// registered as the active source for its lifetime.

#include "plot/PowerFieldSource.h"

class FakePowerFields : public PowerFieldSource {
public:
    // The graph window's design values.
    QString numerator = QStringLiteral("1");
    QString denominator = QStringLiteral("1");
    QString secondDenominator;
    QString caption = QStringLiteral("OK");
    int boje2Calls = 0;
    int boje3Calls = 0;

    FakePowerFields() { SetActive(this); }

    QString txtImenilacText() const override { return numerator; }
    QString txtY3Text() const override { return denominator; }
    QString txtY2Text() const override { return secondDenominator; }
    QString lblY3Caption() const override { return caption; }
    void Boje2() override { ++boje2Calls; }
    void Boje3() override { ++boje3Calls; }
};
