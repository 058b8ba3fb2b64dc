/*
 * Implements the channel table, the HSV and RGB conversions and the mapping between a channel
 * value and a strip position that the colour rows share. The conversions work in float on 0-255
 * RGB and on 0-360 hue with 0-100 saturation and value, and KolorHsv truncates their result into a
 * packed colour. WartoscZPaska and PolozenieZnacznika convert a pixel to a value and back.
 * WartoscPoKlawiszu applies a key to a channel's stored value and ends in Przytnij, so its result
 * always lies in the channel's range.
 */
#include "styling/KanalyKoloru.h"

#include "shared/Kodeki.h"

#include <qnamespace.h>

#include <algorithm>

namespace KanalyKoloru {

std::array<TKanalKoloru, 7> Tabela()
{
    // Each entry is letter, minimum, maximum, value and page step: a step of 32 on the 0-255
    // channels, 45 on hue and 10 on saturation and value, all starting at 0.
    return { {
        { QChar(u'A'), 0, 255, 0, 32 },
        { QChar(u'R'), 0, 255, 0, 32 },
        { QChar(u'G'), 0, 255, 0, 32 },
        { QChar(u'B'), 0, 255, 0, 32 },
        { QChar(u'H'), 0, 360, 0, 45 },
        { QChar(u'S'), 0, 100, 0, 10 },
        { QChar(u'V'), 0, 100, 0, 10 },
    } };
}

int Indeks(QChar litera)
{
    const auto it = std::find(Litery.begin(), Litery.end(), litera.toLatin1());
    // Only the seven upper-case ASCII letters match, because anything above 0x7F is rejected
    // whatever toLatin1 gives. For example 'H' gives 4 and 'h' gives -1.
    return it == Litery.end() || litera.unicode() > 0x7F ? -1 : int(it - Litery.begin());
}

TRgbF HsvToRgb(float h, float s, float v)
{
    // With s scaled to 0 the three channels keep v, which gives a grey.
    s /= 100.0f;
    v /= 100.0f;
    float r = v, g = v, b = v;
    if (s != 0.0f) {
        // x counts hue in 60-degree sectors, with hue 360 taken as 0. For example h 90 gives x
        // 1.5, sector i 1 and fraction f 0.5.
        const float x = (h == 360.0f ? 0.0f : h) / 60.0f;
        const int i = int(x);
        const float f = x - float(i);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // Each sector sends v, p, q or t to R, G and B. At h 90, s 100, v 100, p is 0 and q is
        // 0.5, so case 1 gives 0.5, 1 and 0, which is 127.5, 255 and 0 after scaling. Sector 5
        // falls to default.
        switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
        }
    }
    // Scaled back to 0-255 without rounding; KolorHsv truncates later.
    return { r * 255.0f, g * 255.0f, b * 255.0f };
}

THsvF RgbToHsv(float r, float g, float b)
{
    r /= 255.0f;
    g /= 255.0f;
    b /= 255.0f;
    // max is the value and d the chroma. Saturation is d/max, set to 0 for black so it never
    // divides by zero.
    const float max = std::max({ r, g, b });
    const float min = std::min({ r, g, b });
    const float d = max - min;
    const float s = max == 0.0f ? 0.0f : d / max;
    float h = 0.0f;
    if (s != 0.0f) {
        // The largest channel picks the sector, with a tie going to red first, then green. For r
        // 255, g 0, b 255: h = (0-1)/1 = -1, then -60, then +360 gives 300.
        if (r == max)
            h = (g - b) / d;
        else if (g == max)
            h = (b - r) / d + 2.0f;
        else
            h = (r - g) / d + 4.0f;
        h *= 60.0f;
        if (h < 0.0f)
            h += 360.0f;
    }
    return { h, s * 100.0f, max * 100.0f };
}

Colour KolorHsv(int alfa, int h, int s, int v)
{
    const TRgbF rgb = HsvToRgb(float(h), float(s), float(v));
    // int() truncates, so the 127.5 of the hue-90 example becomes 127.
    return TDMKodeki::MakeColor(quint8(alfa), quint8(int(rgb.R)), quint8(int(rgb.G)), quint8(int(rgb.B)));
}

int WartoscZPaska(int x, int szerokoscPaska, int maksimum)
{
    // Three pixels of the strip's width are not counted, and the max keeps a strip narrower than 4
    // pixels from dividing by zero. On a 130-wide strip over 0-255, x 1 gives 0 and x 128 gives
    // 127*255/127 = 255.
    const int mianownik = std::max(1, szerokoscPaska - 3);
    return (x - 1) * maksimum / mianownik;
}

int PolozenieZnacznika(int szerokoscPaska, int wartosc, int maksimum, int lewa)
{
    // A 130-wide strip spans 128 pixels, so value 255 of 255 puts the marker at lewa+128 and 0 at
    // lewa. The max guards a maximum of 0.
    return (szerokoscPaska - 2) * wartosc / std::max(1, maksimum) + lewa;
}

int Przytnij(const TKanalKoloru& kanal, int wartosc)
{
    return std::clamp(wartosc, kanal.Minimum, kanal.Maksimum);
}

int WartoscPoKlawiszu(const TKanalKoloru& kanal, int klawisz)
{
    // Starts from the channel's stored value, so the caller must keep Wartosc current.
    int wartosc = kanal.Wartosc;
    switch (klawisz) {
    case Qt::Key_Plus: wartosc += 1; break;
    case Qt::Key_Minus: wartosc -= 1; break;
    case Qt::Key_PageUp: wartosc += kanal.Strona; break;
    case Qt::Key_PageDown: wartosc -= kanal.Strona; break;
    case Qt::Key_Home: wartosc = kanal.Minimum; break;
    case Qt::Key_End: wartosc = kanal.Maksimum; break;
    default: break;
    }
    // Every result is clamped. For example Page Up on R at 240 gives 272 and ends at 255; an
    // unlisted key returns the stored value clamped.
    return Przytnij(kanal, wartosc);
}

} // namespace KanalyKoloru
