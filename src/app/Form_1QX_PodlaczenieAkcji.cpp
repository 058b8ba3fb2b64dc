// What the main window's actions do when executed.
#include "app/Form_1QX.h"

#include "app/TabelaAkcji.h"
#include "editor/FrmEdytor.h"
#include "layers/FrmWarstwy.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>

// Connects each named action's triggered signal to its handler, with the window as context.
void TForm_1QX::PodlaczAkcje()
{
    // The handler can be a member pointer or a lambda; the action is looked up by its Latin-1
    // name.
    const auto on = [this](const char* name, auto handler) {
        connect(Akcja(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    on("aNowy", &TForm_1QX::aNowyExecute);
    on("aOtworz", &TForm_1QX::aOtworzExecute);
    on("aZapisz", &TForm_1QX::aZapiszExecute);
    on("aZapiszJako", &TForm_1QX::aZapiszJakoExecute);
    on("aCofnij", &TForm_1QX::Cofnij);
    on("aPonow", &TForm_1QX::Ponow);
    // Tool actions only return focus to the editor and refresh; here they do nothing else.
    for (const QString& tool : AkcjeNarzedzi())
        connect(Akcja(tool), &QAction::triggered, this, &TForm_1QX::PoAkcji);
    on("aLPomoc", &TForm_1QX::aLPomocExecute);
    // The three options share one handler: send all options, then refocus and refresh.
    for (const char* option : { "aSkalujKontur", "aSnapPunkty", "aSnapSiatka" })
        on(option, [this] {
            SendOptions(true);
            PoAkcji();
        });
    on("aSnapLPomoc", &TForm_1QX::aSnapLPomocExecute);
    PolaczAkcjeEdycji();
    PodlaczEksport();

    // Commands the editor takes by name.
    const QList<std::pair<const char*, QString>> commands {
        { "aZaznWszystko", QStringLiteral("ZaznaczWszystko") },
        { "aUsunLP", QStringLiteral("UsunLiniePomocnicze") },
        { "aEdycja", QStringLiteral("EdycjaObiektu") },
        { "aWlasciwosci", QStringLiteral("WlasciwosciObiektu") },
    };
    // Only the select-all and remove-guides commands refresh afterwards; the other two just send
    // the command.
    for (const auto& [name, command] : commands)
        // An init-capture: clang 14 (the sanitizer build) cannot capture a
        // structured binding by name.
        on(name, [this, command = command, refresh = command == QLatin1StringView("ZaznaczWszystko")
                                             || command == QLatin1StringView("UsunLiniePomocnicze")] {
            PolecenieEdytora(command);
            if (refresh)
                PoAkcji();
        });

    on("aTaktikon", [this] { OtworzStrone(stronaProgramu_); });
    on("aKelmar", [this] { OtworzStrone(stronaProducenta_); });

    // activated fires only on a user's choice, not on setCurrentIndex. The frame selects that row,
    // and focus goes back to the editor.
    connect(cbWarstwy_, &QComboBox::activated, this, [this](int row) {
        frmWarstwy_->WybierzWiersz(row);
        edytor_->setFocus();
    });
}

// Focus returns to the editor before the refresh, so keyboard input goes to the drawing.
void TForm_1QX::PoAkcji()
{
    edytor_->setFocus();
    RefreshNow(true);
}

void TForm_1QX::aSnapLPomocExecute()
{
    // Turning guide snapping off switches to the selection tool before the options are sent.
    if (!Akcja(QStringLiteral("aSnapLPomoc"))->isChecked())
        SelectTool(Akcja(QStringLiteral("aWybor")));
    SendOptions(true);
    PoAkcji();
}

void TForm_1QX::aLPomocExecute()
{
    // Guides are drawn to be snapped to.
    QAction* snap = Akcja(QStringLiteral("aSnapLPomoc"));
    // trigger() toggles the action and emits triggered, so aSnapLPomocExecute also runs and sends
    // the options. Nothing happens when snapping is already on.
    if (!snap->isChecked())
        snap->trigger();
}

void TForm_1QX::OtworzStrone(const QString& url)
{
    // fromUserInput accepts an address without a scheme, such as a bare host name.
    QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void TForm_1QX::UstawAdresyWWW(const QString& strona, const QString& producent)
{
    stronaProgramu_ = strona;
    stronaProducenta_ = producent;
    // Only the program-page action shows its address, as the host followed by the page label; the
    // producer address is only stored.
    Akcja(QStringLiteral("aTaktikon"))->setText(QUrl::fromUserInput(strona).host() + QStringLiteral(" :: Strona programu"));
}
