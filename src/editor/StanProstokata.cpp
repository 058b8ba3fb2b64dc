/*
 * Supplies the rectangle's corners, element name and hints to the shape base.
 */
#include "editor/StanProstokata.h"

#include "document/Schemat.h"

// The corners go round the box: start, then koniec's X on the start's row, koniec, then the
// start's X on koniec's row.
TVGPointF TStanProstokata::Naroza(TGPPointF s, TGPPointF e) { return { { s.X, s.Y }, { e.X, s.Y }, { e.X, e.Y }, { s.X, e.Y } }; }

const QString& TStanProstokata::Element() const { return Schemat::Lines; }

QString TStanProstokata::PodpowiedzStartu() const { return QStringLiteral("Pierwszy narożnik prostokąta"); }

QString TStanProstokata::PodpowiedzRozmiaru(TGPPointF start, TGPPointF koniec, float) const
{
    return QStringLiteral("Przeciwległy narożnik prostokąta,  Rozmiar: %1,  <b>Ctrl</b> - Kwadrat")
        .arg(Rozmiar(start, koniec));
}
