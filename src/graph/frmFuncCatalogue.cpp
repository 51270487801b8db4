// The predefined curves of the Examples menu, drawn from the catalogue's
// table: the kind selected, the texts and power fields written, the view
// prepared where the entry asks, then the ordinary plot of the kind, so the
// curve becomes a drawn function like a typed one.

#include "frmFunc.h"

#include "graph/CurveCatalogue.h"
#include "platform/picturebox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void frmFunc::DrawExample(const CurveCatalogue::Entry &entry, int kind)
{
    using CurveCatalogue::Before;
    Line1->SetVisible(false);
    optFunk(kind);
    if (entry.IsCaptionEntry()) {
        txtY->setEditText(entry.YText());
        CrtajFJU();
        return;
    }
    WriteCurve(entry.YText(), entry.XText(), static_cast<int>(entry.powerFields));
    switch (entry.before) {
    case Before::Descartes:
        ZumDec();
        MovePlotAreaBy();
        break;
    case Before::Blancmange: ZumPuding(); break;
    case Before::Gamma: ZumGama(); break;
    case Before::Stef: ZumStef(); break;
    case Before::Nothing: break;
    }
    if (kind == Polar) {
        CrtajPolar();
        return;
    }
    CrtajFJU();
    // "Fish" draws three more curves, each a function of its own.
    if (QLatin1String(entry.member) == QLatin1String("Riba")) {
        for (const CurveCatalogue::ExtraCurve &curve : CurveCatalogue::FishCurves()) {
            WriteCurve(QString::fromLatin1(curve.yText), QString::fromLatin1(curve.xText),
                       static_cast<int>(CurveCatalogue::PowerFields::Untouched));
            CrtajFJU();
        }
    }
}

void frmFunc::Paramed(int index)
{
    if (index < 1 || index > 6)
        return;
    for (const CurveCatalogue::Group &group : CurveCatalogue::Groups()) {
        if (QLatin1String(group.items) != QLatin1String("mnupf2"))
            continue;
        for (const CurveCatalogue::Entry &entry : group.entries)
            if (entry.index == 16 + index) {
                WriteCurve(entry.YText(), entry.XText(), static_cast<int>(entry.powerFields));
                CrtajFJU();
            }
    }
}

void frmFunc::WriteCurve(const QString &yText, const QString &xText, int powerFields)
{
    using CurveCatalogue::PowerFields;
    txtY->setEditText(yText);
    txtX->setEditText(xText);
    switch (static_cast<PowerFields>(powerFields)) {
    case PowerFields::Reset:
        txtY2->setText(QString());
        txtY3->setText(QStringLiteral("1"));
        txtImenilac->setText(QStringLiteral("1"));
        lblY3->setText(QStringLiteral("OK"));
        break;
    case PowerFields::XText:
        txtY2->setText(xText);
        txtY3->setText(xText);
        txtImenilac->setText(xText);
        lblY3->setText(QStringLiteral("OK"));
        break;
    case PowerFields::Untouched: break;
    }
}
