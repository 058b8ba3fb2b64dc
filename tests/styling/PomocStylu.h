#pragma once
// What the styling tests share: a drawing to restyle, the commands a style
// window sends through its dialog callback, and its controls by name.

#include "support/TestSupport.h"

#include "document/DrzewoXml.h"
#include "document/FunXML.h"
#include "editor/OknoStylu.h"

#include <QDomDocument>
#include <QStringList>
#include <QWidget>

namespace taktikon::test {

// The drawing and the commands sent for it ("name p1 p2", trimmed).
struct RysunekStylu {
    explicit RysunekStylu(const char* xml)
        : dokument(rysunek(xml))
    {
    }
    QDomElement E(const QString& id) const { return TFunXML::FindById(dokument.documentElement(), id).toElement(); }
    TListaWezlow Wezly(const QStringList& ids) const
    {
        TListaWezlow wezly;
        for (const QString& id : ids)
            wezly << E(id);
        return wezly;
    }
    QString Atrybut(const QString& id, const QString& nazwa) const { return E(id).attribute(nazwa, "(brak)"); }
    TOknoStylu::TWywolanie Wywolanie()
    {
        return [this](const QString& polecenie, const QString& p1, const QString& p2) {
            polecenia << (polecenie + ' ' + p1 + ' ' + p2).trimmed();
        };
    }
    int Zmiany() const { return int(polecenia.count("ZmianyNaTRUE")); }

    QDomDocument dokument;
    QStringList polecenia;
};

template <typename T>
T* Kontrolka(const QWidget& okno, const QString& nazwa)
{
    return okno.findChild<T*>(nazwa);
}

} // namespace taktikon::test
