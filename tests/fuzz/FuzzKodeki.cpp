// The value codecs of attributes: colours, reals, points, point lists,
// pens, fonts and the base64 of embedded pictures. Reading never fails, and
// what is written reads back the same.
#include "Fuzz.h"

#include "document/FunCData.h"
#include "shared/Kodeki.h"

using namespace taktikon::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UruchomQt();
    const QByteArray bytes = Bajty(data, size);
    const QString text = QString::fromUtf8(bytes);

    const Colour colour = TDMKodeki::StrToColor(text);
    Wymagaj(TDMKodeki::StrToColor(TDMKodeki::ColorToStr(colour)) == colour, "colour round trip");
    TDMKodeki::StrToFloatDot(text, 0.0f);
    TDMKodeki::StrToPointF(text);
    TDMKodeki::StrToIntPair(text);
    const TVGPointF points = TDMKodeki::StrToPointList(text);
    Wymagaj(TDMKodeki::StrToPointList(TDMKodeki::PointListToStr(points)).size() == points.size(),
            "point list keeps its length");
    const TPenDesc pen = TDMKodeki::StrToPen(text);
    TDMKodeki::StrToPen(TDMKodeki::PenToStr(pen));
    const TFontDesc font = TDMKodeki::StrToFont(text);
    TDMKodeki::StrToFont(TDMKodeki::FontToStr(font));
    TDMKodeki::PropertyValue(text, QStringLiteral("Color"));

    QByteArray decoded;
    if (TFunCData::Decode(bytes, decoded)) {
        QByteArray again;
        Wymagaj(TFunCData::Decode(TFunCData::Encode(decoded), again) && again == decoded, "base64 round trip");
    }
    return 0;
}
