// Opening a drawing and drawing it into a small image. A text that opens
// must save, reopen and save again to the same text.
#include "Fuzz.h"

#include "document/Rysunek.h"
#include "render/FunGDI.h"
#include "shared/GPGraphics.h"
#include "shared/GPImage.h"

using namespace taktikon::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UruchomQt();
    QDomDocument document;
    if (!Rysunek::ZTekstu(Bajty(data, size), document))
        return 0;
    QByteArray saved;
    Wymagaj(Rysunek::DoTekstu(document, saved), "a drawing that opened saves");
    QDomDocument reopened;
    Wymagaj(Rysunek::ZTekstu(saved, reopened), "a saved drawing reopens");
    QByteArray again;
    Wymagaj(Rysunek::DoTekstu(reopened, again) && again == saved, "saving is stable");

    TGPImage image(64, 48);
    TGPGraphics g(image);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    TFunGDI::DrawTree(g, document.documentElement());
    return 0;
}
