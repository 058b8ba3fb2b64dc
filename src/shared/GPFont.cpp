#include "shared/GPFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMutex>

namespace {

// Asking the font database lists every installed family, which costs more
// than laying out a short text; the answer for a name is kept for the run.
bool rodzinaZainstalowana(const QString& family)
{
    static QMutex zamek;
    static QHash<QString, bool> znane;
    const QMutexLocker blokada(&zamek);
    auto it = znane.constFind(family);
    if (it != znane.cend())
        return *it;
    // Names come from files: a run that meets endless distinct ones (a
    // fuzzer, hostile drawings) starts over rather than growing for ever.
    if (znane.size() >= 1024)
        znane.clear();
    return *znane.insert(family, QFontDatabase::hasFamily(family));
}

} // namespace

TGPFont::TGPFont(const QString& family, float emSize, int style)
    : emSize_(emSize)
    , style_(style)
    , fallback_(family.trimmed().isEmpty() || !rodzinaZainstalowana(family))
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
