#pragma once
// The layers panel: one row per Layer element of the drawing, top layer
// first, with its visibility and lock pictures and its name. It keeps no
// data of its own: every change goes straight into the Layer element and
// the grid is rebuilt from the document. One layer is always current; the
// panel reports it, the layer list and the layer states to its host.

#include <QColor>
#include <QDomElement>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;
class TIniFile;
class TDelegatWarstw;

class TFrmWarstwy : public QWidget {
    Q_OBJECT
public:
    static inline const QString sekcjaUstawien = QStringLiteral("TFrmWarstwy");
    static inline const QString tytulUsuniecia = QStringLiteral("Usunięcie warstwy");
    static inline const QString pytanieUsuniecia
        = QStringLiteral("Na pewno usunąć aktualną warstwę i znajdujące się na niej obiekty?");
    static inline const QString niePytajPonownie = QStringLiteral("Nie pytaj ponownie");

    // The grid's columns.
    enum TKolumna : int { kolWidoczna = 0, kolZablokowana = 1, kolNazwa = 2, kolId = 3, liczbaKolumn = 4 };
    // Layer state flags reported per row.
    enum TFlaga : int { flagaUkryta = 1, flagaZablokowana = 2 };

    static inline const QColor kolorZaznaczeniaFokus { 205, 232, 255 };
    static inline const QColor kolorZaznaczenia { 227, 227, 227 };

    // What the panel tells its host (the main window) and the editor.
    struct TPolaczenia {
        // Names in row order, the current row's layer and index.
        std::function<void(const QStringList& names, const QDomElement& layer, int row)> FillLayerLists;
        std::function<void(const QDomElement& layer, int row)> SetCurrentLayerId;
        // One flag per row: 0 normal, +1 hidden, +2 locked.
        std::function<void(const QList<int>& flags)> SetLayerItemStates;
        std::function<void()> MarkModified;
        std::function<void(bool fromFocus)> RefreshActions;
        // An editor command with empty parameters.
        std::function<void(const QString& command)> Polecenie;
    };

    // The answer of the delete question: yes or no, and the state of the
    // "Nie pytaj ponownie" box.
    struct TOdpowiedzUsuniecia {
        bool Tak = false;
        bool NiePytaj = false;
    };
    // Asks whether to delete the current layer; replaceable so tests answer it.
    using TPytanieUsuniecia = std::function<TOdpowiedzUsuniecia(QWidget* rodzic)>;
    static void UstawPytanieUsuniecia(TPytanieUsuniecia pytanie);

    explicit TFrmWarstwy(QWidget* parent = nullptr);
    ~TFrmWarstwy() override;

    void Polacz(TPolaczenia polaczenia) { polaczenia_ = std::move(polaczenia); }

    // Attaches a drawing: a document without layers gets "Tabelka" and
    // "Warstwa 1"; the layer named by ALayer (or the top working layer)
    // becomes current.
    void UstawDokument(const QDomElement& root);
    // Selects a row by index (the indexes of the host's layer lists).
    void WybierzWiersz(int row);
    // Selects the row of the layer that holds node; nothing when none does.
    void PokazWarstweElementu(const QDomNode& node);
    void WczytajUstawienia(const TIniFile& ini);
    void ZapiszUstawienia(TIniFile& ini) const;
    // Closes the name editor, keeping what was typed.
    void ZakonczEdycje();

    // Whether deleting asks first (setting "PotwUsuniecie").
    bool PotwUsuniecie() const { return potwUsuniecie_; }
    void UstawPotwUsuniecie(bool ask) { potwUsuniecie_ = ask; }

    int LiczbaWierszy() const;
    int AktualnyWiersz() const;
    // The Layer element of a row, or a null element.
    QDomElement WarstwaWiersza(int row) const;
    // The Id held by a row (hidden column); empty for no row.
    QString IdWiersza(int row) const;
    bool Edytuje() const { return edycja_; }
    // Whether the grid or its name editor has the keyboard focus; the
    // current row's colour follows it.
    bool MaFokus() const;

    QAction* aDodaj;
    QAction* aUsun;
    QAction* aWGore;
    QAction* aWDol;
    QTableWidget* SG1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UtworzSiatke();
    QToolBar* UtworzPasek();
    void WczytajWarstwy(bool zaznaczAktualna);
    void WypelnijWiersz(int row, const QDomElement& layer);
    int WierszWarstwy(const QString& id) const;
    int WierszDomyslny() const;
    void Wybierz(int row);
    QStringList Nazwy() const;
    QList<int> Flagi() const;
    void ZglosListy();
    void AktualizujAkcje();
    void Polecenie(const QString& command) const;
    void Zmieniono() const;

    // Actions (FrmWarstwy_Akcje.cpp).
    void aDodajExecute();
    void aUsunExecute();
    void aWGoreExecute();
    void aWDolExecute();
    void Przesun(bool wGore);
    bool PotwierdzUsuniecie();

    // Grid events (FrmWarstwy_Siatka.cpp).
    void SG1_OnCanClickCell(int row, int column);
    void SG1_OnDblClickCell(int row, int column);
    void SG1_OnRowChanging(int row, int column, int previousRow, int previousColumn);
    void SG1_OnCellsChanged(QTableWidgetItem* item);
    void SG1_OnEditCellDone();
    void EdytujNazwe(int row);
    void ZapiszWiersz(int row, bool przeladuj);

    TPolaczenia polaczenia_;
    TDelegatWarstw* delegat_;
    QDomElement korzen_;
    bool potwUsuniecie_ = true;
    bool edycja_ = false;
    bool wczytywanie_ = false;
};
