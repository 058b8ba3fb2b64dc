#include "document/Rysunek.h"

#include "shared/TDM.h"

#include <QFile>

namespace Rysunek {

namespace {

const QString Deklaracja = QStringLiteral("version=\"1.0\" encoding=\"utf-8\"");

} // namespace

QDomDocument Nowy(const QString& adresProducenta)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), Deklaracja));
    document.appendChild(document.createComment(Schemat::KomentarzProducenta(adresProducenta)));
    QDomElement root = document.createElement(Schemat::Taktikon);
    document.appendChild(root);
    root.appendChild(document.createElement(Schemat::Guides));
    return document;
}

QByteArray DoTekstu(const QDomDocument& document)
{
    // The text is always UTF-8, so the declaration says so whatever the
    // loaded file declared.
    const QByteArray deklaracja = "<?xml " + Deklaracja.toUtf8() + "?>";
    QByteArray text = document.toByteArray(2);
    if (text.startsWith("<?xml "))
        text.replace(0, text.indexOf("?>") + 2, deklaracja);
    else
        text.prepend(deklaracja + '\n');
    return text;
}

bool ZTekstu(const QByteArray& text, QDomDocument& document, QString* blad)
{
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(text, false, &message, &line, &column)) {
        if (blad)
            *blad = TDM::FormatText("Niepoprawny XML (wiersz %d, kolumna %d): %s", line, column, message);
        return false;
    }
    document = parsed;
    return true;
}

bool ZPliku(const QString& fileName, QDomDocument& document, QString* blad)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = TDM::FormatText("Nie można otworzyć pliku %s: %s", fileName, file.errorString());
        return false;
    }
    return ZTekstu(file.readAll(), document, blad);
}

} // namespace Rysunek
