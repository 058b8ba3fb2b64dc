// Pasting a clipboard fragment and inserting a component file into a small
// drawing. The first byte chooses which; whatever happens, the drawing still
// saves and stays within the nesting limit.
#include "Fuzz.h"

#include "document/FunXML.h"
#include "document/Rysunek.h"
#include "document/ZagniezdzenieXml.h"

#include <QFile>
#include <QTemporaryDir>

using namespace taktikon::fuzz;

namespace {

const char* const Cel = R"(<Taktikon LastId="4"><Guides/><Layer Id="Layer0"><Group Id="Group1">)"
                        R"(<Lines Id="Lines2" Points="0;0,10;10"/></Group></Layer></Taktikon>)";

QString plikKomponentu()
{
    static QTemporaryDir dir;
    return dir.path() + "/komponent.xqx";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UruchomQt();
    if (size == 0)
        return 0;
    QDomDocument document;
    Wymagaj(Rysunek::ZTekstu(Cel, document), "the target drawing opens");
    const QDomNode group = document.documentElement().lastChildElement().firstChild();
    const QByteArray text = Bajty(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        TListaWezlow pasted;
        TFunXML::ImportFragment(text, document, group, pasted);
    } else {
        QFile file(plikKomponentu());
        Wymagaj(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the component file is written");
        file.write(text);
        file.close();
        TFunXML::InsertComponentFile(document, group, file.fileName());
    }
    QByteArray saved;
    Wymagaj(Rysunek::DoTekstu(document, saved), "the drawing still saves");
    Wymagaj(ZagniezdzenieXml::GlebokoscPoddrzewa(document) <= ZagniezdzenieXml::Limit, "nesting stays bounded");
    return 0;
}
