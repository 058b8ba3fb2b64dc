#include "shared/GPFont.h"

#include <QFontDatabase>
#include <QFontInfo>

TGPFont::TGPFont(const QString& family, float emSize, int style)
    : emSize_(emSize)
    , style_(style)
    , fallback_(family.trimmed().isEmpty() || !QFontDatabase::hasFamily(family))
{
    family_ = fallback_ ? GenericSansSerif() : family;
}

QString TGPFont::GenericSansSerif()
{
    QFont probe(QStringLiteral("Sans Serif"));
    probe.setStyleHint(QFont::SansSerif);
    return QFontInfo(probe).family();
}

QFont TGPFont::toQFont(int pixelSize) const
{
    QFont font(family_);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold((style_ & FontStyleBold) != 0);
    font.setItalic((style_ & FontStyleItalic) != 0);
    font.setUnderline((style_ & FontStyleUnderline) != 0);
    font.setStrikeOut((style_ & FontStyleStrikeout) != 0);
    return font;
}
