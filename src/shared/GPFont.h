#pragma once
// A font of the graphics layer: a family by name, an em size and the style
// bits 1 bold, 2 italic, 4 underline, 8 strikeout. A family that is not
// installed is replaced by the generic sans-serif family.

#include <QFont>
#include <QString>

enum TGPFontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

class TGPFont {
public:
    TGPFont(const QString& family, float emSize, int style);

    // The family actually used (the fallback's name when the asked one is
    // missing).
    QString FamilyName() const { return family_; }
    float Size() const { return emSize_; }
    int Style() const { return style_; }
    bool IsFallback() const { return fallback_; }

    // The font at a given pixel size, unhinted so outlines scale exactly.
    QFont toQFont(int pixelSize) const;

    static QString GenericSansSerif();

private:
    QString family_;
    float emSize_;
    int style_;
    bool fallback_;
};
