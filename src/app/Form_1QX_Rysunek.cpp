// The drawing the main window holds: a new one, one opened from a file, and
// the question about unsaved changes. Editor, layers, map and undo history
// take part here as they come to exist.
#include "app/Form_1QX.h"

#include "app/AdresyWWW.h"
#include "shared/TDM.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>

namespace {

QDomDocument NowyDokument()
{
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    document.appendChild(document.createComment(
        QStringLiteral("Created by: Taktikon, Producer: Kelmar - Programy na zamówienie (%1)").arg(AdresyWWW::producent)));
    QDomElement root = document.createElement(QStringLiteral("Taktikon"));
    document.appendChild(root);
    root.appendChild(document.createElement(QStringLiteral("Guides")));
    return document;
}

} // namespace

void TForm_1QX::NewDrawing()
{
    dokument_ = NowyDokument();
    // Attach to the editor (fitting the view) and to the layers frame, which
    // adds the standard layers, once they exist.
    ++licznikNowych_;
    plik_ = QString::asprintf("Nowy%02d", licznikNowych_);
    UstawZmiany(false);
    SelectTool(Akcja(QStringLiteral("aWybor")));
    // Map controls and a fresh undo history (first snapshot) follow here.
}

bool TForm_1QX::OpenDrawing(const QString& fileName)
{
    QDomDocument loaded;
    QString error;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        int line = 0;
        int column = 0;
        if (!loaded.setContent(&file, &error, &line, &column))
            error = QStringLiteral("%1 (wiersz %2, kolumna %3)").arg(error).arg(line).arg(column);
    }
    if (!error.isEmpty()) {
        TDM::ReportError(QStringLiteral("U1.OP.592"), QStringLiteral("Błąd otwarcia pliku:\r\n") + error, true);
        NewDrawing();
        return false;
    }
    dokument_ = loaded;
    // Attach to the editor and the layers frame, and sync the map controls.
    plik_ = fileName;
    UstawZmiany(false);
    SelectTool(Akcja(QStringLiteral("aWybor")));
    // Map controls and a fresh undo history follow here.
    return true;
}

bool TForm_1QX::AskToSave()
{
    if (!zmiany_)
        return true;
    const auto answer = QMessageBox::question(this, tytulAplikacji, QStringLiteral("Czy zapisać zmiany?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        Akcja(QStringLiteral("aZapisz"))->trigger();
    return answer != QMessageBox::Cancel;
}
