/*
 * Adds a Guide element to the guides node in steps. Step 1 waits and highlights the guide under
 * the mouse, step 2 turns the new guide, and step 3 moves it until a click. Unlike the other tools
 * it finishes without ZakonczTworzenie and checks no layer.
 */
#include "editor/StanProwadnicy.h"

#include "document/FunXML.h"
#include "document/RozmiaryObiektow.h"
#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "shared/Kodeki.h"

#include <cmath>

namespace {

constexpr float KatNowej = 90.0f;

QString PodpowiedzPunktu(TGPPointF p)
{
    return QStringLiteral("Punkt linii pomocniczej: %1")
        .arg(TDMKodeki::PointFToStrPrec(p.X, p.Y, QStringLiteral(" ; "), 2));
}

QString PodpowiedzKata(float kat)
{
    return QStringLiteral("Kąt linii pomocniczej: %1°,  <b>Ctrl</b> – co 15°").arg(TDMKodeki::FloatToStrFixed(kat, 2));
}

} // namespace

void TStanProwadnicy::Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    const TGPPointF p = z.Przyciagniety;
    if (Krok() == 1) {
        const QDomElement pod = s.Przyciaganie.ZnajdzProwadnice(s.Korzen, z.Ekran);
        // Redraws only when the guide under the mouse changes.
        if (pod != s.AktualnyElement) {
            s.AktualnyElement = pod;
            k.Przerysuj();
        }
        Podpowiedz(k, PodpowiedzPunktu(p));
        return;
    }
    QDomElement prowadnica = Tworzony(k);
    if (Krok() == 2) {
        // The angle is measured from the guide's stored position to the snapped mouse.
        float kat = TFunMATH::DirectionAngle(TFunXML::ReadPoint(prowadnica, Schemat::Pos), p);
        if (z.Ctrl())
            kat = float(TFunMATH::NajblizszyKrok15(kat));
        prowadnica.setAttribute(Schemat::Angle, TDMKodeki::FloatToStrFixed(kat, 2));
        Podpowiedz(k, PodpowiedzKata(kat));
    } else {
        TFunXML::WritePoint(prowadnica, Schemat::Pos, p);
        Podpowiedz(k, PodpowiedzPunktu(p));
    }
    k.Przerysuj();
}

void TStanProwadnicy::Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (Krok() == 2) {
        // The angle is set: from now on the guide follows the mouse.
        UstawKrok(3);
        Podpowiedz(k, PodpowiedzPunktu(z.Przyciagniety));
        return;
    }
    if (Krok() == 3) {
        // The guide ends here with no hit area and no selection change, only fresh snap points and
        // one recorded change.
        s.AktualnyElement = s.TworzonyElement = QDomNode();
        k.Przerysuj();
        s.BudujPunktyPrzyciagania();
        s.Zmiany.Zmieniono();
        UstawKrok(1);
        return;
    }
    const qint64 guides = RozmiaryObiektow::LiczbaProwadnic(TPrzyciaganie::WezelProwadnic(s.Korzen));
    // Counts the guides under the guides node; at the limit the click only warns.
    if (guides >= RozmiaryObiektow::MaksymalneProwadnice) {
        // One more would make a drawing that no longer opens.
        k.Ostrzez(RozmiaryObiektow::KomunikatProwadnic(guides + 1));
        return;
    }
    const QDomElement pod = s.Przyciaganie.ZnajdzProwadnice(s.Korzen, z.Ekran);
    QDomElement prowadnice = TPrzyciaganie::WezelProwadnicDlaNowej(s.Korzen);
    // The node that receives the new guide becomes the session's guides node.
    s.WezelProwadnic = prowadnice;
    QDomElement nowa = NowyElement(k, Schemat::Guide);
    // Over an existing guide, the copy takes its position and its angle (the schema default when
    // the angle is missing) and goes straight to step 3. Elsewhere it starts at the snapped mouse,
    // at 90 degrees, in step 2.
    TFunXML::WritePoint(nowa, Schemat::Pos, pod.isNull() ? z.Przyciagniety : TFunXML::ReadPoint(pod, Schemat::Pos));
    const float kat = pod.isNull() ? KatNowej : TFunXML::ReadFloat(pod, Schemat::Angle, Schemat::Domyslne::Angle);
    nowa.setAttribute(Schemat::Angle, TDMKodeki::FloatToStrFixed(kat, 2));
    prowadnice.appendChild(nowa);
    TFunXML::PruneNonElements(prowadnice);
    s.TworzonyElement = s.AktualnyElement = nowa;
    k.Przerysuj();
    UstawKrok(pod.isNull() ? 2 : 3);
    // The next step's hint at once, not only after the next move.
    Podpowiedz(k, pod.isNull() ? PodpowiedzKata(kat) : PodpowiedzPunktu(z.Przyciagniety));
}
