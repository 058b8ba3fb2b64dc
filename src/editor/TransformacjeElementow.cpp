/*
 * Writes a finished rotation or scale into document nodes. KazdyElement walks the tree under each
 * given node and calls ObrocJeden or SkalujJeden on every element node it reaches. Texts are
 * handled through their Pos point and their own attributes. Other elements are handled through
 * their Points list, which is read, transformed and written back. Elements that have neither are
 * left unmoved, although scaling can still change their pen.
 */
#include "editor/TransformacjeElementow.h"

#include "document/DrzewoXml.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "shared/Kodeki.h"
#include "shared/Punkty.h"

#include <cmath>

namespace {

constexpr int MiejscaDopelnienia = 1;

template <class F>
void KazdyElement(const QList<QDomNode>& elementy, F&& f)
{
    for (const QDomNode& element : elementy)
        PrzejdzDrzewo(element, [&](const QDomNode& wezel) {
            // Non-element nodes return Pomin while elements return Wejdz, so the walk goes on into
            // the children of groups.
            if (!wezel.isElement())
                return TKrok::Pomin;
            f(wezel);
            return TKrok::Wejdz;
        });
}

void ObrocJeden(const QDomNode& wezel, TGPPointF srodek, int kat)
{
    if (wezel.nodeName() == Schemat::Text) {
        const int rotare = TFunXML::ReadInt(wezel, Schemat::Rotare, Schemat::Domyslne::Rotare);
        // The angle is normalised into 0..359 even for negative turns. For example, rotare 10 with
        // kat -30 gives -20 % 360 = -20, then +360 gives 340.
        wezel.toElement().setAttribute(Schemat::Rotare, QString::number(((rotare + kat) % 360 + 360) % 360));
        const TGPPointF pos = TFunXML::ReadPoint(wezel, Schemat::Pos);
        // The text's anchor also orbits srodek, so a text inside a rotated group keeps its place
        // in the group.
        TFunXML::WritePoint(wezel, Schemat::Pos, TFunMATH::RotatePoint(pos, srodek, float(kat)));
        return;
    }
    if (!TFunXML::HasAttributeNamed(wezel, Schemat::Points))
        return;
    TPunkty punkty(wezel, Schemat::Points);
    punkty.Rotate(srodek, float(kat));
    punkty.WriteTo(wezel, Schemat::Points);
}

TGPPointF SkalujPunkt(TGPPointF p, const TGPRectF& o, const Transformacje::TSkala& s)
{
    // The point is scaled about the corner (o.X, o.Y) and then shifted, the same order SkalujJeden
    // uses for Points. For example, o.X = 10, Sx = 2, p.X = 15 and Dx = -5 give 10 + 10 - 5 = 15.
    return { o.X + s.Sx * (p.X - o.X) + s.Dx, o.Y + s.Sy * (p.Y - o.Y) + s.Dy };
}

void SkalujTekst(const QDomNode& wezel, const TGPRectF& o, const Transformacje::TSkala& s)
{
    TFunXML::WritePoint(wezel, Schemat::Pos, SkalujPunkt(TFunXML::ReadPoint(wezel, Schemat::Pos), o, s));
    // A mirrored text keeps a readable, positive size.
    const float m = std::fabs(s.S);
    TFontDesc czcionka = TFunXML::ReadFont(wezel, Schemat::Font);
    // The floor keeps a squeezed text at NajmniejszaCzcionka or above.
    czcionka.Size = std::max(TTransformacjeElementow::NajmniejszaCzcionka, czcionka.Size * m);
    TFunXML::WriteFont(wezel, Schemat::Font, czcionka);
    const float dopelnienie = TFunXML::ReadFloat(wezel, Schemat::Padding, Schemat::Domyslne::Padding) * m;
    // Padding is stored with MiejscaDopelnienia decimals.
    wezel.toElement().setAttribute(Schemat::Padding, TDMKodeki::FloatToStrFixed(dopelnienie, MiejscaDopelnienia));
}

void SkalujJeden(const QDomNode& wezel, const TGPRectF& o, const Transformacje::TSkala& s, bool skalujKontur)
{
    // The pen is scaled before the text branch, so the outlines of texts scale too, but only when
    // the element already has a Pen attribute.
    if (skalujKontur && TFunXML::HasAttributeNamed(wezel, Schemat::Pen)) {
        TPenDesc pioro = TFunXML::ReadPen(wezel, Schemat::Pen);
        pioro.Width *= std::fabs(s.S);
        TFunXML::WritePen(wezel, Schemat::Pen, pioro);
    }
    if (wezel.nodeName() == Schemat::Text) {
        SkalujTekst(wezel, o, s);
        return;
    }
    if (!TFunXML::HasAttributeNamed(wezel, Schemat::Points))
        return;
    TPunkty punkty(wezel, Schemat::Points);
    // Scaling runs before translation, matching SkalujPunkt; swapping the order would scale the
    // shift as well.
    punkty.Scale(s.Sx, s.Sy, o.X, o.Y);
    punkty.Translate(s.Dx, s.Dy);
    punkty.WriteTo(wezel, Schemat::Points);
}

} // namespace

void TTransformacjeElementow::Obroc(const QList<QDomNode>& elementy, TGPPointF srodek, int kat)
{
    KazdyElement(elementy, [&](const QDomNode& w) { ObrocJeden(w, srodek, kat); });
}

void TTransformacjeElementow::Skaluj(const QList<QDomNode>& elementy, const TGPRectF& o,
                                     const Transformacje::TSkala& skala, bool skalujKontur)
{
    KazdyElement(elementy, [&](const QDomNode& w) { SkalujJeden(w, o, skala, skalujKontur); });
}
