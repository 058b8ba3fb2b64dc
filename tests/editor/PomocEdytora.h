#pragma once
// Helpers of the editor tests: documents from text and the reports raised
// while a check runs.

#include "document/Rysunek.h"
#include "shared/Dziennik.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace taktikon::test {

inline QDomDocument rysunek(const QByteArray& xml)
{
    QDomDocument document;
    EXPECT_TRUE(Rysunek::ZTekstu(xml, document)) << xml.toStdString();
    return document;
}

// Codes and messages of the reports shown to the user while it lives.
class Raporty {
public:
    Raporty()
    {
        TDMDziennik::UstawPokazOstrzezenie([this](const QString& code, const QString& message) {
            kody << code;
            wiadomosci << message;
        });
    }
    ~Raporty() { TDMDziennik::UstawPokazOstrzezenie({}); }
    Raporty(const Raporty&) = delete;
    Raporty& operator=(const Raporty&) = delete;

    QStringList kody;
    QStringList wiadomosci;
};

} // namespace taktikon::test

#include "document/DrzewoXml.h"
#include "document/XmlStruktura.h"
#include "editor/FrmEdytor.h"

namespace taktikon::test {

// A frame of 400 x 300 showing a drawing at zoom 1 (canvas pixels are
// drawing units), its first layer current; the notifications and the
// messages to the user are kept.
class RamkaZRysunkiem {
public:
    explicit RamkaZRysunkiem(const QByteArray& xml)
        : dokument(rysunek(xml))
    {
        TFrmEdytor::UstawPokazKomunikat([this](QWidget*, const QString& t) { komunikaty << t; });
        TFunXMLStruktura::RenumberXIndex(dokument.documentElement());
        ramka.resize(400, 300);
        ramka.PodlaczDokument(
            &dokument, [this](const QString& n, const QString&, const QDomNode&) { powiadomienia << n; }, false);
        ramka.Sesja().Widok.Ustaw(1.0f, QPoint(0, 0));
        ramka.UstawWidok();
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
        ramka.Sesja().BudujListeObszarow();
    }
    ~RamkaZRysunkiem() { TFrmEdytor::UstawPokazKomunikat(nullptr); }
    RamkaZRysunkiem(const RamkaZRysunkiem&) = delete;
    RamkaZRysunkiem& operator=(const RamkaZRysunkiem&) = delete;

    // The element with that Id anywhere in the drawing, else null.
    QDomElement E(const QString& id) const
    {
        QDomElement znaleziony;
        PrzejdzDrzewo(dokument.documentElement(), [&](const QDomNode& w) {
            if (w.toElement().attribute("Id") != id)
                return TKrok::Wejdz;
            znaleziony = w.toElement();
            return TKrok::Stop;
        });
        return znaleziony;
    }
    // The Ids of the element's children in document order.
    static QStringList Ids(const QDomNode& rodzic)
    {
        QStringList ids;
        for (QDomElement e = rodzic.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            ids << e.attribute("Id");
        return ids;
    }
    QStringList Zaznaczone() const
    {
        QStringList ids;
        for (const QDomNode& w : ramka.Zaznaczone().Lista())
            ids << w.toElement().attribute("Id");
        return ids;
    }
    // Selects the elements by Id, the first current.
    void Zaznacz(const QStringList& ids)
    {
        TListaWezlow wezly;
        for (const QString& id : ids)
            wezly << E(id);
        ramka.UstawZaznaczenie(wezly, wezly.isEmpty() ? QDomNode() : wezly.first());
        powiadomienia.clear();
    }
    int Zmiany() const { return int(powiadomienia.count("ZmianyNaTRUE")); }

    QDomDocument dokument;
    TFrmEdytor ramka;
    QStringList powiadomienia;
    QStringList komunikaty;
};

} // namespace taktikon::test
