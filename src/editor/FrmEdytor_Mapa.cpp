// The background map of the editor frame: adding, removing and styling the
// drawing's "Map" element.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
#include "shared/Dziennik.h"

#include <QFile>

void TFrmEdytor::DodajMape(const QString& plik)
{
    if (!dokument_)
        return;
    QFile zrodlo(plik);
    if (!zrodlo.open(QIODevice::ReadOnly)) {
        TDMDziennik::ReportError("UFE.DM.1", "Nie można odczytać pliku mapy '" + plik + "'", true);
        return;
    }
    const QByteArray bajty = zrodlo.readAll();
    if (wezelMapy_.isNull())
        wezelMapy_ = korzen_.appendChild(dokument_->createElement("Map"));
    QDomElement mapa = wezelMapy_.toElement();
    mapa.setAttribute("Source", plik);
    mapa.setAttribute("Visible", "1");
    mapa.setAttribute("Opacity", "255");
    TFunXML::WriteCDataStream(*dokument_, wezelMapy_, bajty);
    mapa_.Wczytaj(wezelMapy_);
    RysujMape();
    update();
}

void TFrmEdytor::UsunMape()
{
    if (!wezelMapy_.isNull())
        TFunXML::DeleteNode(wezelMapy_);
    wezelMapy_ = QDomNode();
    mapa_.Zwolnij();
    RysujMape();
    update();
}

void TFrmEdytor::UstawMape(bool widoczna, int krycie)
{
    if (wezelMapy_.isNull())
        return;
    mapa_.Ustaw(widoczna, krycie);
    QDomElement mapa = wezelMapy_.toElement();
    mapa.setAttribute("Visible", widoczna ? "1" : "0");
    mapa.setAttribute("Opacity", QString::number(mapa_.Krycie()));
    RysujMape();
    update();
}
