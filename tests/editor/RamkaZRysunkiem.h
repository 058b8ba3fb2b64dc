#pragma once
// A small editor frame with a drawing attached, for the tests of the
// editor's operations.

#include "support/TestSupport.h"

#include "document/DrzewoXml.h"
#include "document/XmlStruktura.h"
#include "editor/FrmEdytor.h"

namespace taktikon::test {

// A frame of 400 x 300 showing a drawing at zoom 1 (canvas pixels are
// drawing units), its first layer current; the notifications, the hints
// and the messages to the user are kept.
class RamkaZRysunkiem {
public:
    explicit RamkaZRysunkiem(const QByteArray& xml)
        : dokument(rysunek(xml))
    {
        TFrmEdytor::UstawPokazKomunikat([this](QWidget*, const QString& t) { komunikaty << t; });
        TFunXMLStruktura::RenumberXIndex(dokument.documentElement());
        ramka.resize(400, 300);
        ramka.PodlaczDokument(
            &dokument,
            [this](const QString& n, const QString& p, const QDomNode&) {
                powiadomienia << n;
                if (n == "StatusBarSMS")
                    podpowiedzi << p;
            },
            false);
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
    static QStringList Ids(const QDomNode& rodzic) { return idyDzieci(rodzic); }
    QStringList Zaznaczone() const { return idy(ramka.Zaznaczone().Lista()); }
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
    QStringList podpowiedzi; // the status-bar hints, in order
    QStringList komunikaty;
};

} // namespace taktikon::test
