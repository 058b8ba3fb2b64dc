// The drawing the main window holds: a new one, one opened from a file, a
// save, and the question about unsaved changes.
#include "app/Form_1QX.h"

#include "document/HistoriaZmian.h"
#include "app/PanelMapy.h"
#include "app/PasekStanu.h"
#include "document/FunXML.h"
#include "document/PlikRysunku.h"
#include "document/PlikZQX.h"
#include "document/Rysunek.h"
#include "document/ui/Form_HasloPliku.h"
#include "shared/TDM.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString filtrRysunkow = QStringLiteral("Pliki XQX/ZQX (*.xqx *.zqx);;Pliki XQX (*.xqx);;"
                                             "Pliki ZQX (szyfrowane) (*.zqx);;Wszystkie pliki (*)");

QFileDialog* DialogRysunku(QWidget* parent, const QString& name, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent, mode == QFileDialog::AcceptOpen ? QStringLiteral("Otwórz rysunek")
                                                                           : QStringLiteral("Zapisz rysunek jako"));
    dialog->setObjectName(name);
    dialog->setNameFilter(filtrRysunkow);
    dialog->setDefaultSuffix(QStringLiteral("xqx"));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::ReadOnly, false);
    return dialog;
}

// Names given relative to the working folder would mean another file once
// the program starts elsewhere; the drawing keeps the full path.
QString SciezkaBezwzgledna(const QString& fileName)
{
    return fileName.isEmpty() ? fileName : QFileInfo(fileName).absoluteFilePath();
}

QString Wybierz(QFileDialog* dialog)
{
    const std::unique_ptr<QFileDialog> owned(dialog);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

} // namespace

TForm_HasloPliku& TForm_1QX::FormHasloPliku()
{
    if (!formHaslo_)
        formHaslo_ = new TForm_HasloPliku(this);
    return *formHaslo_;
}

QString TForm_1QX::WybierzPlikDoOtwarcia()
{
    return Wybierz(DialogRysunku(this, QStringLiteral("OpenDialog1"), QFileDialog::AcceptOpen));
}

QString TForm_1QX::WybierzPlikDoZapisu()
{
    QFileDialog* dialog = DialogRysunku(this, QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave);
    // A drawing never saved proposes its "Nowy" name and no folder.
    const QFileInfo current(plik_);
    if (current.isAbsolute())
        dialog->setDirectory(current.absolutePath());
    dialog->selectFile(current.fileName());
    return Wybierz(dialog);
}

bool TForm_1QX::UzyskajHaslo(const QString& fileName)
{
    if (haslo_.isEmpty())
        haslo_ = FormHasloPliku().AskFilePassword(fileName);
    return !haslo_.isEmpty();
}

void TForm_1QX::NewDrawing()
{
    dokument_ = Rysunek::Nowy(stronaProducenta_);
    TFunXML::PruneNonElements(dokument_.documentElement());
    PodlaczDokument(true);
    ++licznikNowych_;
    plik_ = QString::asprintf("Nowy%02d", licznikNowych_);
    haslo_.clear();
    znacznik_.Wyczysc();
    ZacznijOdNowa();
}

void TForm_1QX::ZacznijOdNowa()
{
    UstawZmiany(false);
    SelectTool(Akcja(QStringLiteral("aWybor")));
    UpdateMapControls();
    historia_->ResetHistory();
    TakeSnapshot();
    // The last mouse position belonged to the drawing and view just left.
    pasekStanu_->UstawTekst(TPasekStanu::panelPozycji, QString());
}

bool TForm_1QX::OpenDrawing(const QString& fileName)
{
    // The open drawing keeps its password until another one has loaded:
    // a mistyped or cancelled password must not re-key the file on screen.
    const QString path = SciezkaBezwzgledna(fileName);
    QString password;
    if (PlikRysunku::JestZaszyfrowany(path)) {
        password = FormHasloPliku().AskFilePassword(path);
        if (password.isEmpty())
            return false;
    }
    QDomDocument loaded;
    QString blad;
    switch (PlikRysunku::Wczytaj(path, password, loaded, &blad)) {
    case PlikRysunku::TOdczyt::Wczytany:
        dokument_ = loaded;
        haslo_ = password;
        AttachLoaded(path);
        return true;
    case PlikRysunku::TOdczyt::BledneHaslo:
        // The drawing on screen stays.
        QMessageBox::information(this, tytulAplikacji, PlikZQX::KomunikatBlednegoHasla);
        return false;
    case PlikRysunku::TOdczyt::Blad:
        break;
    }
    TDM::ReportError(QStringLiteral("U1.OP.592"), QStringLiteral("Błąd otwarcia pliku:\r\n") + blad, true);
    NewDrawing();
    return false;
}

void TForm_1QX::AttachLoaded(const QString& fileName)
{
    PodlaczDokument(true);
    SyncMapControls();
    plik_ = fileName;
    znacznik_.Zapamietaj(fileName);
    ZacznijOdNowa();
    ZapamietajOstatni(fileName);
}

bool TForm_1QX::SaveDrawing(const QString& name)
{
    const QString fileName = SciezkaBezwzgledna(name);
    const bool scrambled = PlikRysunku::JestZaszyfrowany(fileName);
    const QString previousPassword = haslo_;
    bool saved = false;
    if (!scrambled || UzyskajHaslo(fileName)) {
        QString blad;
        saved = PlikRysunku::Zapisz(fileName, dokument_, scrambled ? haslo_ : QString(), &blad);
        if (!saved)
            TDM::ReportError(QStringLiteral("U1.SD.1"), QStringLiteral("Błąd zapisu pliku:\r\n") + blad, true);
    }
    if (saved) {
        plik_ = fileName;
        znacznik_.Zapamietaj(fileName);
        zmiany_ = false;
        OpiszSesje(false);
        ZapamietajOstatni(fileName);
    } else {
        // Nothing was written under the password just typed.
        haslo_ = previousPassword;
    }
    UpdateCaption();
    return saved;
}

bool TForm_1QX::AskToSave()
{
    if (!zmiany_)
        return true;
    const auto answer = QMessageBox::question(this, tytulAplikacji, QStringLiteral("Czy zapisać zmiany?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        aZapiszExecute();
    // A save that did not happen (dialog cancelled, no password, write
    // failure) must not let the caller throw the changes away.
    return answer == QMessageBox::No || !zmiany_;
}

void TForm_1QX::aNowyExecute()
{
    if (AskToSave())
        NewDrawing();
    PoAkcji();
}

void TForm_1QX::aOtworzExecute()
{
    if (AskToSave()) {
        const QString file = WybierzPlikDoOtwarcia();
        if (!file.isEmpty())
            OpenDrawing(file);
    }
    PoAkcji();
}

void TForm_1QX::aZapiszExecute()
{
    // "Nowy01" is no path even when the working folder holds such a file.
    const QFileInfo current(plik_);
    if (!current.isAbsolute() || !current.isFile()) {
        aZapiszJakoExecute();
        return;
    }
    switch (ZapytajONadpisanie()) {
    case TNadpisanie::Nadpisz:
        SaveDrawing(plik_);
        break;
    case TNadpisanie::ZapiszJako:
        aZapiszJakoExecute();
        return;
    case TNadpisanie::Anuluj:
        break;
    }
    PoAkcji();
}

void TForm_1QX::aZapiszJakoExecute()
{
    const QString file = WybierzPlikDoZapisu();
    if (!file.isEmpty()) {
        // A new name asks for its own password; when nothing is written the
        // open file keeps the one it has.
        const QString previousPassword = haslo_;
        haslo_.clear();
        if (!SaveDrawing(file))
            haslo_ = previousPassword;
    }
    PoAkcji();
}
