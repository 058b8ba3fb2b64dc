#include "app/IkonaProgramu.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon IkonaProgramu()
{
    // The picture lives in this static library; the call keeps it linked.
    Q_INIT_RESOURCE(IkonaProgramu);
    QSvgRenderer svg(QStringLiteral(":/ikona/taktikon.svg"));
    QIcon ikona;
    for (const int rozmiar : { 16, 24, 32, 48, 64, 128 }) {
        QPixmap obraz(rozmiar, rozmiar);
        obraz.fill(Qt::transparent);
        QPainter painter(&obraz);
        svg.render(&painter);
        painter.end();
        ikona.addPixmap(obraz);
    }
    return ikona;
}
