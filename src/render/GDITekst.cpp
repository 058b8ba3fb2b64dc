#include "render/GDITekst.h"

#include "document/FunXML.h"
#include "document/Schemat.h"

#include <QCache>
#include <QDomElement>
#include <QMutex>
#include <QTransform>

#include <algorithm>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// What the layout of a "Text" element reads from it.
struct TOpisNapisu {
    QString Text;
    TFontDesc Font;
    int Align = 0;
    TGPPointF Pos;
};

TOpisNapisu czytajOpis(const QDomNode& node)
{
    TOpisNapisu opis;
    opis.Text = TFunXML::ReadText(node, Schemat::Text, QString());
    opis.Text.replace(QChar(Schemat::ZnakNowejLinii), QStringLiteral("\r\n"));
    opis.Font = TFunXML::ReadFont(node, Schemat::Font);
    opis.Align = TFunXML::ReadInt(node, Schemat::Align, Schemat::Domyslne::Align);
    opis.Pos = TFunXML::ReadPoint(node, Schemat::Pos);
    return opis;
}

bool skonczony(const TGPRectF& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

TGPPath ulozWPunkcie(const QString& text, const QString& family, int style, float size, TGPPointF at, int align)
{
    TGPPath path;
    path.AddString(text, family, style, size, at, align);
    return path;
}

// The text laid out at a point for measuring. A text without any outline
// (empty, or only spaces and line breaks) is measured as the letter x, so
// it keeps a box; zGlifami says whether the text itself had an outline.
TGPPath ulozDoPomiaru(const QString& text, const QString& family, int style, float size, TGPPointF at, int align,
                      bool& zGlifami)
{
    TGPPath path = ulozWPunkcie(text, family, style, size, at, align);
    zGlifami = path.PointCount() > 0;
    return zGlifami ? path : ulozWPunkcie(QStringLiteral("x"), family, style, size, at, align);
}

// The layout origin for a box b measured with the text laid out at p.
QPointF poczatekZGranic(TGPPointF p, const TGPRectF& b, int align)
{
    const double dx = double(b.X) - p.X;
    const double dy = double(b.Y) - p.Y;
    const double y = p.Y - dy - b.Height / 2.0;
    switch (align) {
    case 0:
        return { p.X - dx - b.Width / 2.0, y };
    case 1:
        return { b.X - dx, y };
    default:
        return { b.X + b.Width / 2.0, y };
    }
}

bool skonczony(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) <= std::numeric_limits<float>::max()
        && std::abs(p.y()) <= std::numeric_limits<float>::max();
}

// The layout origin for text that gave probe when laid out at p; none when
// probe has no outline or its box lies beyond the float range.
std::optional<QPointF> poczatekUkladu(const TGPPath& probe, TGPPointF p, int align)
{
    const TGPRectF b = probe.GetBounds();
    const QPointF origin = poczatekZGranic(p, b, align);
    if (probe.PointCount() == 0 || !skonczony(b) || !skonczony(origin))
        return std::nullopt;
    return origin;
}

// A rotation by degrees (clockwise on screen) about the centre of box.
QTransform obrotWokolSrodka(const QRectF& box, int degrees)
{
    const QPointF c = box.center();
    return QTransform::fromTranslate(c.x(), c.y()).rotate(degrees).translate(-c.x(), -c.y());
}

// Layouts kept by the attribute text they come from: one paint draws,
// measures and hit-tests a text several times, and a change to any of its
// attributes gives a new key. Bounded by the points the layouts hold.
constexpr int MaksymalnyKoszt = 4'000'000;

QCache<QString, TUlozonyNapis>& pamiecNapisow()
{
    static QCache<QString, TUlozonyNapis> cache(MaksymalnyKoszt);
    return cache;
}

QMutex& zamekPamieci()
{
    static QMutex mutex;
    return mutex;
}

qsizetype kosztNapisu(const TUlozonyNapis& napis)
{
    return napis.Glyphs.PointCount() + napis.Frame.PointCount() + 1;
}

QString kluczNapisu(const QDomNode& node)
{
    const QDomElement element = node.toElement();
    QString key;
    for (const QString& name :
         { Schemat::Text, Schemat::Font, Schemat::Align, Schemat::Pos, Schemat::Padding, Schemat::Rotare }) {
        // An absent attribute and an empty one may read differently.
        key += element.hasAttribute(name) ? u'+' + element.attribute(name) : QStringLiteral("-");
        key += QChar(0);
    }
    return key;
}

TUlozonyNapis ulozNapis(const QDomNode& node);

} // namespace

TGPPointF TFunGDITekst::TextOrigin(const QDomNode& node, const QString& text, const QString& family, int style,
                                   float size, int align)
{
    const TGPPointF p = TFunXML::ReadPoint(node, Schemat::Pos);
    bool zGlifami = false;
    const std::optional<QPointF> origin
        = poczatekUkladu(ulozDoPomiaru(text, family, style, size, p, align, zGlifami), p, align);
    return origin ? TGPPointF::fromQPointF(*origin) : p;
}

TUlozonyNapis TFunGDITekst::UlozNapis(const QDomNode& node)
{
    const QString key = kluczNapisu(node);
    {
        const QMutexLocker lock(&zamekPamieci());
        if (const TUlozonyNapis* known = pamiecNapisow().object(key))
            return *known;
    }
    TUlozonyNapis napis = ulozNapis(node);
    const QMutexLocker lock(&zamekPamieci());
    pamiecNapisow().insert(key, new TUlozonyNapis(napis), int(std::min<qsizetype>(kosztNapisu(napis), MaksymalnyKoszt)));
    return napis;
}

namespace {

TUlozonyNapis ulozNapis(const QDomNode& node)
{
    const TOpisNapisu opis = czytajOpis(node);
    // Laid out once at "Pos", then moved to the origin: the same outline as
    // laying it out again at the origin.
    bool zGlifami = false;
    TGPPath glyphs = ulozDoPomiaru(opis.Text, opis.Font.Name, opis.Font.Style, opis.Font.Size, opis.Pos, opis.Align,
                                   zGlifami);
    const std::optional<QPointF> origin = poczatekUkladu(glyphs, opis.Pos, opis.Align);
    if (!origin)
        return {};
    const QTransform toOrigin = QTransform::fromTranslate(origin->x() - opis.Pos.X, origin->y() - opis.Pos.Y);
    const QRectF box = toOrigin.mapRect(glyphs.GetBounds().toQRectF());

    const float padding = TFunXML::ReadFloat(node, Schemat::Padding, Schemat::Domyslne::Padding);
    TUlozonyNapis napis;
    napis.Frame.AddRectangle(TGPRectF::fromQRectF(box.adjusted(-padding, -padding, padding, padding)));
    if (zGlifami) {
        napis.Glyphs = std::move(glyphs);
        napis.Glyphs.Transform(toOrigin);
    }
    const int rotare = TFunXML::ReadInt(node, Schemat::Rotare, Schemat::Domyslne::Rotare);
    if (rotare != 0) {
        const QTransform obrot = obrotWokolSrodka(box, rotare);
        napis.Frame.Transform(obrot);
        napis.Glyphs.Transform(obrot);
    }
    return napis;
}

} // namespace

void TFunGDITekst::AddTextGlyphs(const QDomNode& node, TGPPath& path)
{
    path.AddPath(UlozNapis(node).Glyphs, false);
}

TGPPath TFunGDITekst::BuildTextFramePath(const QDomNode& node)
{
    return UlozNapis(node).Frame;
}

QString TFunGDITekst::FontFamilyName(const TGPFont& font)
{
    return font.FamilyName().trimmed();
}
