/*
 * Arming sets the session's scale-to flag and shows the hand cursor, and disarming clears both.
 * Applying finds the object under the click and scales every selected object so that its width
 * plus height matches the target's, as one change, then disarms and repaints.
 */
#include "editor/SkalowanieDo.h"

#include "editor/KontekstEdytora.h"
#include "editor/TransformacjeElementow.h"

void TSkalowanieDo::Uzbroj(TKontekstEdytora& k)
{
    k.Sesja().TrybSkalujDo = true;
    k.UstawKursor(Qt::PointingHandCursor);
}

bool TSkalowanieDo::Zakoncz(TKontekstEdytora& k)
{
    if (!k.Sesja().TrybSkalujDo)
        return false;
    k.Sesja().TrybSkalujDo = false;
    k.UstawKursor(Qt::ArrowCursor);
    return true;
}

bool TSkalowanieDo::Zastosuj(TKontekstEdytora& k, QPoint punkt)
{
    TSesjaEdycji& s = k.Sesja();
    // A click on empty canvas clears the selection and current element, and the mode still ends
    // below.
    const QDomNode cel = s.Obszary.ZnajdzObiekt(punkt);
    bool zmiana = false;
    if (cel.isNull()) {
        s.Zaznaczenie.Wyczysc();
        s.AktualnyElement = QDomNode();
        k.ZmianaZaznaczenia(false);
    } else {
        TZmiana z(s.Zmiany);
        const TGPRectF t = s.Obszary.GraniceElementu(cel);
        for (const QDomNode& e : s.Zaznaczenie.Lista()) {
            const TGPRectF o = s.Obszary.GraniceElementu(e);
            // Objects with no size are skipped, since the ratio below would divide by zero.
            if (o.Width + o.Height <= 0)
                continue;
            // For a target of 40 × 20 (sum 60) and an object of 10 × 20 (sum 30), sc = 2. The
            // offsets are 10·(1−2)/2 = −5 and 20·(1−2)/2 = −10, which keeps the centre in place. A
            // selected target gets sc = 1.
            const float sc = (t.Width + t.Height) / (o.Width + o.Height);
            // About the centre of its own bounds.
            const Transformacje::TSkala skala { sc, sc, sc, o.Width * (1 - sc) / 2, o.Height * (1 - sc) / 2 };
            TTransformacjeElementow::Skaluj({ e }, o, skala, false);
            zmiana = true;
        }
        s.Obszary.GenerujAktualne();
        s.ObliczGranice();
        // Nothing is committed when no selected object had a size.
        if (zmiana)
            z.Zatwierdz();
    }
    Zakoncz(k);
    k.Przerysuj();
    return zmiana;
}
