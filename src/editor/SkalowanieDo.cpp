#include "editor/SkalowanieDo.h"

#include "editor/KontekstEdytora.h"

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
