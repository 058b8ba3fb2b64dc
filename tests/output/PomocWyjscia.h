#pragma once
// Shared pieces of the output tests: a small drawing, files and probes.

#include "document/Rysunek.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace taktikon::test {

// A black filled rectangle of w x h drawing units at (x, y), without an
// outline, on one layer.
inline QDomDocument prostokat(int w, int h, int x = 0, int y = 0)
{
    const QString punkty = QStringLiteral("%1;%2,%3;%2,%3;%4,%1;%4").arg(x).arg(y).arg(x + w).arg(y + h);
    const QString xml = QStringLiteral("<Taktikon LastId=\"2\"><Layer Id=\"1\" Name=\"W\">"
                                       "<Lines Id=\"2\" Points=\"%1\" Closed=\"1\" Fill=\"000000FF\" "
                                       "Pen=\"Color=00000000;Width=0\"/></Layer></Taktikon>")
                            .arg(punkty);
    return rysunek(xml);
}

inline QByteArray tresc(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void zapisz(const QString& plik, const QByteArray& bajty)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
}

inline bool czarny(QRgb p)
{
    return qGray(p) < 60;
}

inline bool bialy(QRgb p)
{
    return qGray(p) > 230;
}

} // namespace taktikon::test
