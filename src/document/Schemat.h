#pragma once
// The one shape of a drawing document: element and attribute names, the
// element kinds that count as shapes, what a reader assumes when an
// attribute is absent and the style a new object gets out of the box. The
// document itself is a QDomDocument; these names are all that code needs
// to find its way around it.

#include <QLatin1StringView>
#include <QString>

namespace Schemat {

// Names are shared strings made once: every attribute read and write takes
// a QString, so none of them has to build its own.

// Elements.
inline const QString Taktikon = QStringLiteral("Taktikon");
inline const QString Guides = QStringLiteral("Guides");
inline const QString Guide = QStringLiteral("Guide");
inline const QString Layer = QStringLiteral("Layer");
inline const QString Map = QStringLiteral("Map");
inline const QString Lines = QStringLiteral("Lines");
inline const QString Curve = QStringLiteral("Curve");
inline const QString Arc = QStringLiteral("Arc");
inline const QString Text = QStringLiteral("Text");
inline const QString Group = QStringLiteral("Group");
inline const QString QXClipboard = QStringLiteral("QXClipboard");

// Attributes. "Text" is also the text object's own attribute.
inline const QString LastId = QStringLiteral("LastId");
inline const QString ALayer = QStringLiteral("ALayer");
inline const QString Id = QStringLiteral("Id");
inline const QString Name = QStringLiteral("Name");
inline const QString Visible = QStringLiteral("Visible");
inline const QString Blocked = QStringLiteral("Blocked");
inline const QString XIndex = QStringLiteral("XIndex");
inline const QString Pos = QStringLiteral("Pos");
inline const QString Angle = QStringLiteral("Angle");
inline const QString Source = QStringLiteral("Source");
inline const QString Opacity = QStringLiteral("Opacity");
inline const QString Points = QStringLiteral("Points");
inline const QString Closed = QStringLiteral("Closed");
inline const QString Fill = QStringLiteral("Fill");
inline const QString Pen = QStringLiteral("Pen");
inline const QString HatchStyle = QStringLiteral("HatchStyle");
inline const QString HatchColor = QStringLiteral("HatchColor");
inline const QString HeightRatio = QStringLiteral("HeightRatio");
inline const QString Rotare = QStringLiteral("Rotare");
inline const QString Font = QStringLiteral("Font");
inline const QString Color = QStringLiteral("Color");
inline const QString Align = QStringLiteral("Align");
inline const QString Padding = QStringLiteral("Padding");

// The order attributes are written in: as objects are made, the id first
// and the stacking number last; other attributes follow by name.
inline const QString KolejnoscAtrybutow[] = {
    LastId, ALayer, Id,     Name,        Pos,    Angle,      Rotare,     Text,   Font,    Color,   Align,   Fill,
    Pen,    Points, HeightRatio, Closed, Padding, HatchStyle, HatchColor, Source, Visible, Blocked, Opacity, XIndex,
};

// Keys of the pen and font property lists.
inline constexpr QLatin1StringView PenColor{ "Color" };
inline constexpr QLatin1StringView PenWidth{ "Width" };
inline constexpr QLatin1StringView PenDashStyle{ "DashStyle" };
inline constexpr QLatin1StringView FontName{ "Name" };
inline constexpr QLatin1StringView FontSize{ "Size" };
inline constexpr QLatin1StringView FontStyle{ "Style" };

// Element kinds: the names that are drawn and picked, and with ",Group"
// the names that may also be a group.
inline constexpr QLatin1StringView ListaKsztaltow{ "Text,Curve,Lines,Arc" };
inline constexpr QLatin1StringView DopiskGrupy{ ",Group" };
bool JestKsztaltem(const QString& elementName);
bool JestKsztaltemLubGrupa(const QString& elementName);

// Standard layers of a new drawing.
inline constexpr QLatin1StringView NazwaWarstwyFormat{ "Warstwa %d" };
inline constexpr QLatin1StringView NazwaWarstwyTabelki{ "Tabelka" };

// A text's line break is stored as this character.
inline constexpr char16_t ZnakNowejLinii = u'\u00A6';

// The producer comment that opens every document. The main window may
// replace the address with the one from its settings.
inline constexpr QLatin1StringView AdresProducenta{ "https://www.kelmar.pl" };
QString KomentarzProducenta(const QString& adresProducenta = AdresProducenta);

// What a reader assumes when an attribute is absent.
namespace Domyslne {
inline constexpr int LastId = -1;
inline constexpr int XIndex = 0;
inline constexpr bool Visible = true;
inline constexpr bool Blocked = false;
inline constexpr bool MapVisible = false;
inline constexpr int MapOpacity = 0;
inline constexpr bool Closed = false;
inline constexpr QLatin1StringView Fill{ "" }; // transparent white
inline constexpr int HatchStyle = -1;
inline constexpr QLatin1StringView HatchColor{ "000000FF" };
inline constexpr float HeightRatio = 0.0f;
inline constexpr float Angle = 0.0f;
inline constexpr int Rotare = 0;
inline constexpr int Align = 0;
inline constexpr float Padding = 0.0f;
} // namespace Domyslne

// The style a new object gets until the user changes the defaults.
namespace Fabryczne {
inline constexpr QLatin1StringView Fill{ "FFFFFF" };
inline constexpr QLatin1StringView PenColor{ "000000" };
inline constexpr QLatin1StringView PenWidth{ "1.0" };
inline constexpr QLatin1StringView PenDashStyle{ "0" };
inline constexpr QLatin1StringView TextFont{ "Verdana" };
inline constexpr QLatin1StringView TextFontSize{ "100.0" };
inline constexpr QLatin1StringView TextFontStyle{ "0" };
inline constexpr QLatin1StringView TextFontColor{ "000000FF" };
inline constexpr QLatin1StringView TextAlign{ "0" };
inline constexpr QLatin1StringView TextPadding{ "0.0" };
inline constexpr QLatin1StringView TextFill{ "FFFFFFFF" };
inline constexpr QLatin1StringView TextPenColor{ "00000000" };
inline constexpr QLatin1StringView TextPenWidth{ "1.0" };
inline constexpr QLatin1StringView TextPenDashStyle{ "0" };
} // namespace Fabryczne

} // namespace Schemat
