#pragma once
// Web addresses of the product and its maker, shown in the help menu.

#include <QString>

namespace AdresyWWW {
inline const QString strona = QStringLiteral("www.taktikon.pl");
inline const QString stronaUrl = QStringLiteral("https://www.taktikon.pl/");
inline const QString producent = QStringLiteral("www.kelmar.pl");
inline const QString producentUrl = QStringLiteral("https://www.kelmar.pl/");
} // namespace AdresyWWW
