// Building the main window: actions, main menu, toolbar, editor area, side
// panel and status bar.
#include "app/Form_1QX.h"

#include "editor/FrmEdytor.h"

#include "app/MenuAkcji.h"
#include "app/PasekStanu.h"
#include "app/Skroty.h"
#include "app/TabelaAkcji.h"
#include "app/panel/PanelBoczny.h"
#include "app/panel/UchwytPodzialu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Marks a separator in each name list below; UtworzMenuZAkcji and UtworzPasekNarzedzi test for it
// before looking a name up, so no action can be named "-".
const QString separator = QStringLiteral("-");

// One top-level menu: its caption, where & marks the Alt key letter, and the object names of its
// entries in order, each resolved through Akcja when the menu is built.
struct TMenuGlowne {
    QString Tytul;
    QStringList Akcje;
};

// The main menu; "-" is a separator. The triangle, arc, text and measure
// tools are on the toolbar only.
const QList<TMenuGlowne>& MenuGlowne()
{
    // Built on the first call and shared after that. Every name other than "-" and
    // "mnuPrzeniesNaWarstwe" must match the objectName of an action from UtworzAkcje, since Akcja
    // returns null for an unknown name.
    static const QList<TMenuGlowne> menus {
        { QStringLiteral("&Plik"),
          { "aNowy", "aOtworz", "aZapisz", "aZapiszJako", "-", "aDrukuj", "aEksportPDF", "aEksportPngJpg" } },
        { QStringLiteral("&Edycja"),
          { "aCofnij", "aPonow", "-", "aWytnij", "aKopiuj", "aWklej", "-", "aUsun", "-", "aZaznWszystko" } },
        { QStringLiteral("&Rysunek"),
          { "aWybor", "aProstokat", "aOkrag", "aElipsa", "aLiniaLam", "aLiniaKrz", "-", "aLPomoc", "-",
            "aSkalujKontur", "aSnapPunkty", "aSnapSiatka", "aSnapLPomoc", "-", "aUsunLP" } },
        { QStringLiteral("&Obiekt"),
          { "aEdycja", "aWlasciwosci", "-", "aPrzesunNaGore", "aPrzesunWyzej", "aPrzesunNizej", "aPrzesunNaDol",
            "-", "aPrzeniesNWWyzej", "aPrzeniesNWNizej", "mnuPrzeniesNaWarstwe", "-", "aGrupuj", "aRozgrupuj", "-",
            "aSkalujDo" } },
        { QStringLiteral("&Widok"), { "aDopasujRys", "aDopasujZaz", "-", "aPowieksz", "aPomniejsz" } },
        { QStringLiteral("W&arstwa"), { "aWarstwaDodaj", "aWarstwaUsun", "-", "aWarstwaWGore", "aWarstwaWDol" } },
        { QStringLiteral("&Ustawienia"), { "aOpcje" } },
        { QStringLiteral("Po&moc"), { "aOProgramie", "aAktualizacje", "-", "aTaktikon", "aKelmar" } },
    };
    return menus;
}

// The editor's context menu holds the object entries of the Edycja and Obiekt menus in the same
// order, with its own move-to-layer submenu.
const QStringList& PopmenuEdytora()
{
    static const QStringList items { "aWytnij", "aKopiuj", "aWklej", "-", "aUsun", "aZaznWszystko", "-",
                                     "aEdycja", "aWlasciwosci", "-", "aPrzesunNaGore", "aPrzesunWyzej",
                                     "aPrzesunNizej", "aPrzesunNaDol", "-", "aPrzeniesNWWyzej",
                                     "aPrzeniesNWNizej", "mnuPrzeniesNaWarstwe", "-", "aGrupuj", "aRozgrupuj",
                                     "-", "aSkalujDo" };
    return items;
}

// The toolbar from the left; "|" marks where the layer combo box goes.
const QStringList& PasekNarzedzi()
{
    // "|" is the last entry, so the layer combo box sits after all the buttons;
    // UtworzPasekNarzedzi then adds a spring and aTaktikon to its right.
    static const QStringList buttons {
        "aNowy",       "aOtworz",     "aZapisz",      "aDrukuj",   "-",         "aCofnij",     "aPonow",
        "-",           "aWytnij",     "aKopiuj",      "aWklej",    "-",         "aWybor",      "aProstokat",
        "aOkrag",      "aElipsa",     "aTrojkat",     "aLiniaLam", "aLiniaKrz", "aLuk",        "aTekst",
        "aLPomoc",     "aMiarka",     "-",            "aSkalujKontur", "aSnapPunkty", "aSnapSiatka",
        "aSnapLPomoc", "-",           "aWlasciwosci", "-",         "aDopasujRys", "aDopasujZaz", "|",
    };
    return buttons;
}

// Caption of every submenu built from "mnuPrzeniesNaWarstwe". The Obiekt menu and the editor's
// context menu each get one, and both have that object name.
const QString przeniesNaWarstwe = QStringLiteral("Przenieś na warstwę");

} // namespace

// Linear search of akcje_ by objectName. The first match wins, and null comes back when nothing
// matches, which includes any call before UtworzUklad has filled akcje_.
QAction* TForm_1QX::Akcja(const QString& name) const
{
    for (QAction* action : akcje_)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// The menu is a TMenuAkcji owned by parent. The same QAction goes into every menu and the toolbar,
// so enabling or checking it shows everywhere at once.
QMenu* TForm_1QX::UtworzMenuZAkcji(const QString& title, const QStringList& names, QWidget* parent)
{
    auto* menu = new TMenuAkcji(title, parent);
    for (const QString& name : names) {
        if (name == separator) {
            menu->addSeparator();
        } else if (name == QLatin1String("mnuPrzeniesNaWarstwe")) {
            // Filled with the layers by the layers frame.
            QMenu* layers = menu->addMenu(przeniesNaWarstwe);
            layers->setObjectName(name);
            layers->setEnabled(false);
        } else {
            menu->addAction(Akcja(name));
        }
    }
    return menu;
}

void TForm_1QX::UtworzMenu()
{
    for (const TMenuGlowne& entry : MenuGlowne())
        menuBar()->addMenu(UtworzMenuZAkcji(entry.Tytul, entry.Akcje, menuBar()));
    // Both context menus are owned by the window rather than the menu bar. The editor's menu shows
    // aEdycja as its default entry, and popmenuWezel_ holds only delete and properties.
    popmenuEdytor_ = UtworzMenuZAkcji(QString(), PopmenuEdytora(), this);
    popmenuEdytor_->setObjectName(QStringLiteral("popmenuEdytor"));
    popmenuEdytor_->setDefaultAction(Akcja(QStringLiteral("aEdycja")));
    popmenuWezel_ = UtworzMenuZAkcji(QString(), { "aUsun", "-", "aWlasciwosci" }, this);
    popmenuWezel_->setObjectName(QStringLiteral("popmenuWezel"));
}

void TForm_1QX::UtworzPasekNarzedzi()
{
    auto* toolbar = addToolBar(QStringLiteral("Narzędzia"));
    toolbar->setObjectName(QStringLiteral("PasekNarzedzi"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(20, 20));
    for (const QString& name : PasekNarzedzi()) {
        if (name == separator) {
            toolbar->addSeparator();
        } else if (name == QLatin1String("|")) {
            cbWarstwy_ = new QComboBox(toolbar);
            cbWarstwy_->setObjectName(QStringLiteral("CBWarstwy"));
            cbWarstwy_->setFixedWidth(150);
            cbWarstwy_->setToolTip(QStringLiteral("Aktualna warstwa"));
            toolbar->addWidget(cbWarstwy_);
        } else {
            toolbar->addAction(Akcja(name));
        }
    }
    // Guide snapping carries a drop-down with "Usuń linie pomocnicze".
    auto* guides = qobject_cast<QToolButton*>(toolbar->widgetForAction(Akcja(QStringLiteral("aSnapLPomoc"))));
    auto* guidesMenu = new QMenu(guides);
    guidesMenu->addAction(Akcja(QStringLiteral("aUsunLP")));
    guides->setMenu(guidesMenu);
    // A click on the button still triggers aSnapLPomoc, and only the arrow opens the menu with
    // aUsunLP. widgetForAction finds this button because aSnapLPomoc is in PasekNarzedzi.
    guides->setPopupMode(QToolButton::MenuButtonPopup);

    // An expanding empty widget takes the spare width and pushes aTaktikon to the right end.
    auto* spring = new QWidget(toolbar);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spring);
    toolbar->addAction(Akcja(QStringLiteral("aTaktikon")));
}

void TForm_1QX::UtworzUklad()
{
    // Actions must exist first, because the menus and the toolbar look up every entry through
    // Akcja. Adding the actions to the window makes their shortcuts active here and lets
    // TKlawiszeNumeryczne find them through actions().
    akcje_ = UtworzAkcje(this);
    addActions(akcje_);
    UtworzMenu();
    UtworzPasekNarzedzi();

    auto* centre = new QWidget(this);
    edytor_ = new TFrmEdytor(centre);
    panelPrawy_ = new TPanelBoczny(centre);
    auto* layout = new QHBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The editor has stretch 1, so it takes all the width that the panel and its handle leave. The
    // handle sits between the editor and the panel.
    layout->addWidget(edytor_, 1);
    layout->addWidget(panelPrawy_->Uchwyt());
    layout->addWidget(panelPrawy_);
    setCentralWidget(centre);

    pasekStanu_ = new TPasekStanu(this);
    setStatusBar(pasekStanu_);

    // Each tool action selects itself as the current tool. For aOkrag and aElipsa, aOkragExecute
    // is connected afterwards, and Qt calls slots in connection order, so it runs after
    // SelectTool.
    for (const QString& name : AkcjeNarzedzi()) {
        QAction* tool = Akcja(name);
        connect(tool, &QAction::triggered, this, [this, tool] { SelectTool(tool); });
    }
    for (const char* name : { "aOkrag", "aElipsa" })
        connect(Akcja(QString::fromLatin1(name)), &QAction::triggered, this, &TForm_1QX::aOkragExecute);
    // Every focus change in the application recomputes the shortcuts for whether the editor has
    // focus. The call below sets the start state before any focus change happens.
    connect(qApp, &QApplication::focusChanged, this, [this] { UstawSkroty(akcje_, EdytorMaFokus()); });
    // Paste follows what the clipboard holds, whoever changed it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { RefreshActions(fokusDlaAkcji_); });
    UstawSkroty(akcje_, false);
    PolaczEdytor();
    resize(1180, 760);
}
