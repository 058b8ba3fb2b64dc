// The main window's part in crash recovery: the description of its drawing
// kept beside the undo snapshots, and at start the offer to restore the
// drawings of copies that died with unsaved changes.
#include "app/Form_1QX.h"

#include "app/Form_Odzyskiwanie.h"
#include "app/PlikiPominiete.h"
#include "document/HistoriaZmian.h"
#include "document/OdzyskiwanieRysunkow.h"
#include "document/PlikRysunku.h"
#include "shared/TDM.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

// The drawing's file as the description records it: none for "Nowy01".
QString PlikDoOpisu(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.isAbsolute() || info.isFile() ? info.absoluteFilePath() : QString();
}

} // namespace

void TForm_1QX::OpiszSesje(bool zmiana)
{
    if (zmiana || !czasZmiany_.isValid())
        czasZmiany_ = QDateTime::currentDateTimeUtc();
    TOpisSesji opis;
    opis.Plik = PlikDoOpisu(plik_);
    opis.Zaszyfrowany = PlikRysunku::JestZaszyfrowany(plik_);
    opis.OstatniaZmiana = czasZmiany_;
    opis.Zapisany = !zmiany_;
    opis.Migawka = historia_->Pozycja();
    if (!opis.Plik.isEmpty() && PlikDoOpisu(znacznik_.Plik()) == opis.Plik)
        opis.StanPliku = znacznik_.Zapamietany();
    QString blad;
    // Recovery would miss this state; the drawing itself is not at risk.
    if (!historia_->Folder().isEmpty() && !OpisSesji::Zapisz(historia_->Folder(), opis, &blad))
        TDM::ReportError(QStringLiteral("U1.OD.4"), blad, false);
}

bool TForm_1QX::OdzyskajRysunki()
{
    TOdzyskiwanie odzysk(foldery_.UndoRedo, historia_->Folder());
    QList<TRysunekDoOdzyskania> rysunki = odzysk.Rysunki();
    while (!rysunki.isEmpty()) {
        const TDecyzjaOdzyskiwania decyzja = ZapytajOOdzyskanie(this, rysunki);
        for (int i : decyzja.Odrzuc) {
            QString blad;
            if (i >= 0 && i < rysunki.size() && !odzysk.Usun(rysunki[i].Folder, &blad))
                TDM::ReportError(QStringLiteral("U1.OD.5"), blad, false);
        }
        if (decyzja.Przywroc < 0 || decyzja.Przywroc >= rysunki.size())
            return false;
        if (PrzywrocRysunek(odzysk, rysunki[decyzja.Przywroc]))
            return true;
        rysunki = odzysk.Rysunki();
    }
    return false;
}

bool TForm_1QX::PrzywrocRysunek(TOdzyskiwanie& odzysk, const TRysunekDoOdzyskania& rysunek)
{
    QDomDocument loaded;
    QString blad;
    if (odzysk.Wczytaj(rysunek.Folder, loaded, &blad) != PlikRysunku::TOdczyt::Wczytany) {
        // The same message as a damaged drawing file; the state before it is
        // offered next.
        TDM::ReportError(QStringLiteral("U1.OP.592"), QStringLiteral("Błąd otwarcia pliku:\r\n") + blad, true);
        if (!odzysk.Poprzednia(rysunek.Folder)) {
            TDM::ReportError(QStringLiteral("U1.OD.6"),
                             TDM::FormatText("Folder %s nie ma wcześniejszej migawki; zostaje nietknięty.",
                                             rysunek.Folder),
                             false);
            odzysk.Zostaw(rysunek.Folder);
        }
        return false;
    }
    dokument_ = loaded;
    AttachLoaded(rysunek.Opis.Plik.isEmpty() ? plik_ : rysunek.Opis.Plik);
    if (!rysunek.Opis.Plik.isEmpty()) {
        // Saving asks first unless the file is still what the crashed copy
        // last read or wrote; one that had no file then asks if one exists.
        const TZnacznikPliku::TStan& stan = rysunek.Opis.StanPliku;
        znacznik_.Przyjmij(rysunek.Opis.Plik, stan.istnieje ? stan : TZnacznikPliku::Nieznany());
    }
    UstawZmiany(true);
    OpiszSesje(true);
    // The old folder goes only once this copy holds the drawing itself.
    QString usuwanie;
    if (historia_->Pozycja() > 0 && !odzysk.Usun(rysunek.Folder, &usuwanie))
        TDM::ReportError(QStringLiteral("U1.OD.5"), usuwanie, false);
    return true;
}

void TForm_1QX::ZglosPominietePliki(const QString& opened, bool przywrocony)
{
    // Files that could not open at all come first; the window keeps the
    // drawing it has (a new one when nothing opened).
    QStringList parts { KomunikatNieotwartych(argumenty_),
                        KomunikatPominietych(PlikiPominiete(argumenty_, opened), opened, przywrocony) };
    parts.removeAll(QString());
    const QString text = parts.join(QStringLiteral("\n\n"));
    if (!text.isEmpty())
        QMessageBox::information(this, tytulAplikacji, text);
}
