// The layers panel: building it, attaching a drawing, rebuilding the grid
// from the document and what it reports to its host.
#include "layers/FrmWarstwy.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "document/Warstwy.h"
#include "layers/DelegatWarstw.h"
#include "layers/RysunkiWarstw.h"
#include "shared/IniFile.h"
#include "shared/ui/TDMUI.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Used both as column width and as row height, so the picture cells are 22 by 22 pixel squares.
constexpr int szerokoscKolumny = 22;
// Key under sekcjaUstawien holding whether deleting asks first.
const QString kluczPotwUsuniecie = QStringLiteral("PotwUsuniecie");

// The object name doubles as the picture name passed to RysunkiWarstw::Ikona, so a name it does
// not know gives a null icon. The action is parented to owner, which frees it.
QAction* Akcja(QObject* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(RysunkiWarstw::Ikona(QLatin1String(name)), caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(caption);
    return action;
}

// Gives an empty string where the grid has no item. This covers row -1 from AktualnyWiersz when
// nothing is current.
QString Tekst(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// delegat_ is declared after SG1, so both exist before UtworzSiatke installs the delegate and
// connects its closeEditor signal.
TFrmWarstwy::TFrmWarstwy(QWidget* parent)
    : QWidget(parent)
    , aDodaj(Akcja(this, "aDodaj", QStringLiteral("Dodaj")))
    , aUsun(Akcja(this, "aUsun", QStringLiteral("Usuń")))
    , aWGore(Akcja(this, "aWGore", QStringLiteral("Przesuń w górę")))
    , aWDol(Akcja(this, "aWDol", QStringLiteral("Przesuń w dół")))
    , SG1(new QTableWidget(this))
    , delegat_(new TDelegatWarstw(*this))
{
    setObjectName(QStringLiteral("FrmWarstwy"));
    // Ctrl+Shift+PgUp/PgDn belong to the host's layer actions, which run
    // these; the same keys here too would make both ambiguous.
    UtworzSiatke();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(UtworzPasek());
    layout->addWidget(SG1, 1);
    // Focus given to the panel goes to the grid, which MaFokus and the delegate's colours check.
    setFocusProxy(SG1);

    connect(aDodaj, &QAction::triggered, this, &TFrmWarstwy::aDodajExecute);
    connect(aUsun, &QAction::triggered, this, &TFrmWarstwy::aUsunExecute);
    connect(aWGore, &QAction::triggered, this, &TFrmWarstwy::aWGoreExecute);
    connect(aWDol, &QAction::triggered, this, &TFrmWarstwy::aWDolExecute);
    // With no document loaded there are no rows and no current row (-1), so every action starts
    // disabled.
    AktualizujAkcje();
}

TFrmWarstwy::~TFrmWarstwy() = default;

void TFrmWarstwy::UtworzSiatke()
{
    SG1->setObjectName(QStringLiteral("SG1"));
    SG1->setColumnCount(liczbaKolumn);
    SG1->setHorizontalHeaderLabels({ QStringLiteral("Visible"), QStringLiteral("Blocked"), QStringLiteral("Name"),
                                     QStringLiteral("Id") });
    SG1->horizontalHeader()->hide();
    SG1->verticalHeader()->hide();
    SG1->horizontalHeader()->setDefaultSectionSize(szerokoscKolumny);
    SG1->horizontalHeader()->setMinimumSectionSize(szerokoscKolumny);
    SG1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SG1->horizontalHeader()->setSectionResizeMode(kolNazwa, QHeaderView::Stretch);
    SG1->verticalHeader()->setDefaultSectionSize(szerokoscKolumny);
    // The hidden Id column is how a row finds its Layer element again (WarstwaWiersza,
    // WierszWarstwy).
    SG1->setColumnHidden(kolId, true);
    SG1->setShowGrid(false);
    SG1->setWordWrap(false);
    // The current row is the selection; the delegate paints it.
    SG1->setSelectionMode(QAbstractItemView::NoSelection);
    // Editing starts only through EdytujNazwe, from a double click on a name or after adding a
    // layer.
    SG1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG1->setItemDelegate(delegat_);
    // The grid's own events carry focus changes; the viewport's carry the mouse presses on
    // pictures.
    SG1->installEventFilter(this);
    SG1->viewport()->installEventFilter(this);

    connect(SG1, &QTableWidget::currentCellChanged, this, &TFrmWarstwy::SG1_OnRowChanging);
    connect(SG1, &QTableWidget::cellDoubleClicked, this, &TFrmWarstwy::SG1_OnDblClickCell);
    // Also fires while WczytajWarstwy fills cells; SG1_OnCellsChanged ignores those through
    // wczytywanie_.
    connect(SG1, &QTableWidget::itemChanged, this, &TFrmWarstwy::SG1_OnCellsChanged);
    connect(delegat_, &QAbstractItemDelegate::closeEditor, this, &TFrmWarstwy::SG1_OnEditCellDone);
}

QToolBar* TFrmWarstwy::UtworzPasek()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PasekWarstw"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addAction(aDodaj);
    bar->addAction(aUsun);
    bar->addSeparator();
    bar->addAction(aWGore);
    bar->addAction(aWDol);
    return bar;
}

void TFrmWarstwy::UstawDokument(const QDomElement& root)
{
    // A name being typed belonged to the drawing that is going away.
    delegat_->Zakoncz(false);
    korzen_ = root;
    // Re-hidden on each attach.
    SG1->setColumnHidden(kolId, true);
    WczytajWarstwy(true);
    AktualizujAkcje();
}

void TFrmWarstwy::WczytajWarstwy(bool zaznaczAktualna)
{
    // Suppresses SG1_OnCellsChanged while items are set, so filling the grid is not written back
    // or marked modified.
    wczytywanie_ = true;
    TDMUI::ClearGrid(*SG1);
    int found = 0;
    // Layers are read from the last element back, so the document's last Layer becomes row 0.
    // Example: elements A, B, C give rows C, B, A. The second pass runs only after standard layers
    // were added to an empty drawing.
    for (int attempt = 0; attempt < 2 && found == 0 && !korzen_.isNull(); ++attempt) {
        for (QDomElement layer = korzen_.lastChildElement(Schemat::Layer); !layer.isNull();
             layer = layer.previousSiblingElement(Schemat::Layer), ++found)
            WypelnijWiersz(TDMUI::EnsureEmptyLastRow(*SG1), layer);
        // A drawing without layers gets the standard ones.
        if (found == 0)
            Warstwy::DodajStandardoweWarstwy(korzen_);
    }
    // Still nothing after both passes: the grid is left with no rows.
    if (found == 0)
        SG1->setRowCount(0);
    wczytywanie_ = false;
    // Moves any remaining current row onto the name column, the only column a row is current in.
    if (AktualnyWiersz() >= 0)
        SG1->setCurrentCell(AktualnyWiersz(), kolNazwa);
    if (zaznaczAktualna && !korzen_.isNull()) {
        // ALayer holds the Id of the current layer; an unknown or empty Id falls back to the
        // default row.
        const int row = WierszWarstwy(korzen_.attribute(Schemat::ALayer));
        Wybierz(row >= 0 ? row : WierszDomyslny());
    }
    ZglosListy();
}

void TFrmWarstwy::WypelnijWiersz(int row, const QDomElement& layer)
{
    // A missing attribute reads as visible "1", not locked "0", and an empty name and Id.
    const QString texts[liczbaKolumn] = {
        TFunXML::ReadText(layer, Schemat::Visible, QStringLiteral("1")),
        TFunXML::ReadText(layer, Schemat::Blocked, QStringLiteral("0")),
        TFunXML::ReadText(layer, Schemat::Name, QString()),
        TFunXML::ReadText(layer, Schemat::Id, QString()),
    };
    for (int column = 0; column < liczbaKolumn; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        // Only the name can be current and edited; the pictures are clicked.
        item->setFlags(column == kolNazwa ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                          : Qt::NoItemFlags);
        SG1->setItem(row, column, item);
    }
}

// Linear search by the hidden Id; an empty Id never matches, so it gives -1 rather than the first
// row without an Id.
int TFrmWarstwy::WierszWarstwy(const QString& id) const
{
    if (id.isEmpty())
        return -1;
    for (int row = 0; row < SG1->rowCount(); ++row)
        if (IdWiersza(row) == id)
            return row;
    return -1;
}

int TFrmWarstwy::WierszDomyslny() const
{
    // The top working layer, so drawing always has a target below "Tabelka".
    for (int row = 0; row < SG1->rowCount(); ++row)
        if (IdWiersza(row) != Warstwy::IdTabelki)
            return row;
    // Every row is the title-block layer: row 0; an empty grid: -1. Example: rows [Tabelka,
    // Warstwa 1] give 1.
    return SG1->rowCount() > 0 ? 0 : -1;
}

void TFrmWarstwy::Wybierz(int row)
{
    // Out-of-range rows, including -1, are ignored.
    if (row >= 0 && row < SG1->rowCount())
        SG1->setCurrentCell(row, kolNazwa);
}

void TFrmWarstwy::WybierzWiersz(int row)
{
    Wybierz(row);
    AktualizujAkcje();
}

void TFrmWarstwy::PokazWarstweElementu(const QDomNode& node)
{
    // The outermost Layer above the node, so a node deep inside groups still finds its layer; no
    // Layer gives an empty Id and no selection.
    const QDomNode layer = TFunXML::FindOutermost(node, Schemat::Layer);
    const int row = WierszWarstwy(TFunXML::ReadText(layer, Schemat::Id, QString()));
    if (row >= 0)
        WybierzWiersz(row);
}

QString TFrmWarstwy::IdWiersza(int row) const { return Tekst(*SG1, row, kolId); }

int TFrmWarstwy::LiczbaWierszy() const { return SG1->rowCount(); }

int TFrmWarstwy::AktualnyWiersz() const { return SG1->currentRow(); }

QDomElement TFrmWarstwy::WarstwaWiersza(int row) const
{
    // Looks the element up by Id in the document on each call rather than keeping element handles.
    // A row whose Id names something other than a Layer gives a null element.
    if (row < 0 || row >= SG1->rowCount() || korzen_.isNull())
        return {};
    const QDomNode node = TFunXML::FindById(korzen_, IdWiersza(row));
    return node.nodeName() == Schemat::Layer ? node.toElement() : QDomElement();
}

bool TFrmWarstwy::MaFokus() const
{
    const QWidget* focus = QApplication::focusWidget();
    // Also true when the focus is on the name editor, a child of the grid.
    return focus && (focus == SG1 || SG1->isAncestorOf(focus));
}

QStringList TFrmWarstwy::Nazwy() const
{
    QStringList names;
    for (int row = 0; row < SG1->rowCount(); ++row)
        names << Tekst(*SG1, row, kolNazwa);
    return names;
}

QList<int> TFrmWarstwy::Flagi() const
{
    QList<int> flags;
    // Visible counts as hidden only for the text "0", locked only for "1". Example: visible "0",
    // blocked "1" gives 1 + 2 = 3.
    for (int row = 0; row < SG1->rowCount(); ++row)
        flags << (Tekst(*SG1, row, kolWidoczna) == QLatin1String("0") ? flagaUkryta : 0)
                     + (Tekst(*SG1, row, kolZablokowana) == QLatin1String("1") ? flagaZablokowana : 0);
    return flags;
}

void TFrmWarstwy::ZglosListy()
{
    const int row = AktualnyWiersz();
    // Each host callback is optional; an unset one is skipped.
    if (polaczenia_.FillLayerLists)
        polaczenia_.FillLayerLists(Nazwy(), WarstwaWiersza(row), row);
    if (polaczenia_.SetLayerItemStates)
        polaczenia_.SetLayerItemStates(Flagi());
}

void TFrmWarstwy::AktualizujAkcje()
{
    const int r = AktualnyWiersz();
    const int n = LiczbaWierszy();
    // The top row is never deleted or moved, and two rows always remain.
    aUsun->setEnabled(r > 0 && n > 2);
    aWGore->setEnabled(r > 1);
    aWDol->setEnabled(r > 0 && r < n - 1);
    // The host's actions are enabled only while no name is being edited.
    if (polaczenia_.RefreshActions)
        polaczenia_.RefreshActions(!edycja_);
}

void TFrmWarstwy::Polecenie(const QString& command) const
{
    if (polaczenia_.Polecenie)
        polaczenia_.Polecenie(command);
}

void TFrmWarstwy::Zmieniono() const
{
    if (polaczenia_.MarkModified)
        polaczenia_.MarkModified();
}

void TFrmWarstwy::WczytajUstawienia(const TIniFile& ini)
{
    // Defaults to asking when the key is absent.
    potwUsuniecie_ = ini.ReadBool(sekcjaUstawien, kluczPotwUsuniecie, true);
}

void TFrmWarstwy::ZapiszUstawienia(TIniFile& ini) const
{
    ini.WriteBool(sekcjaUstawien, kluczPotwUsuniecie, potwUsuniecie_);
}
