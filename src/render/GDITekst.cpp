#include "render/GDITekst.h"

#include "document/FunXML.h"
#include "document/Schemat.h"

#include <QTransform>

#include <cmath>
#include <limits>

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

// An empty text is measured as the letter x, so it keeps a box.
QString mierzonyTekst(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("x") : text;
}

TGPPath ulozWPunkcie(const QString& text, const QString& family, int style, float size, TGPPointF at, int align)
{
    TGPPath path;
    path.AddString(text, family, style, size, at, align);
    return path;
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

// A rotation by degrees (clockwise on screen) about the centre of box.
QTransform obrotWokolSrodka(const QRectF& box, int degrees)
{
    const QPointF c = box.center();
    return QTransform::fromTranslate(c.x(), c.y()).rotate(degrees).translate(-c.x(), -c.y());
}

} // namespace

TGPPointF TFunGDITekst::TextOrigin(const QDomNode& node, const QString& text, const QString& family, int style,
                                   float size, int align)
{
    const TGPPointF p = TFunXML::ReadPoint(node, Schemat::Pos);
    const TGPPath probe = ulozWPunkcie(mierzonyTekst(text), family, style, size, p, align);
    const TGPRectF b = probe.GetBounds();
    const QPointF origin = poczatekZGranic(p, b, align);
    if (probe.PointCount() == 0 || !skonczony(b) || !skonczony(origin))
        return p;
    return TGPPointF::fromQPointF(origin);
}

TUlozonyNapis TFunGDITekst::UlozNapis(const QDomNode& node)
{
    const TOpisNapisu opis = czytajOpis(node);
    // Laid out once at "Pos", then moved to the origin: the same outline as
    // laying it out again at the origin.
    TGPPath glyphs = ulozWPunkcie(mierzonyTekst(opis.Text), opis.Font.Name, opis.Font.Style, opis.Font.Size,
                                  opis.Pos, opis.Align);
    const TGPRectF measured = glyphs.GetBounds();
    const QPointF origin = poczatekZGranic(opis.Pos, measured, opis.Align);
    if (glyphs.PointCount() == 0 || !skonczony(measured) || !skonczony(origin))
        return {};
    const QTransform toOrigin = QTransform::fromTranslate(origin.x() - opis.Pos.X, origin.y() - opis.Pos.Y);
    const QRectF box = toOrigin.mapRect(measured.toQRectF());

    const float padding = TFunXML::ReadFloat(node, Schemat::Padding, Schemat::Domyslne::Padding);
    TUlozonyNapis napis;
    napis.Frame.AddRectangle(TGPRectF::fromQRectF(box.adjusted(-padding, -padding, padding, padding)));
    if (!opis.Text.isEmpty()) {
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
