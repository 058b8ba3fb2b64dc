#pragma once
// The text object window ("Obiekt Tekstowy"): a stay-on-top tool window
// that edits the one text object an editor hands it — its text, font,
// size, style, alignment, font colour and inner margin. Each change is
// written 100 ms after the user stops; the drawing is marked changed
// through a slower history timer, so typing makes one undo step, not one a
// key. One instance; it follows the selection while open.

#include "editor/OknoStylu.h"
#include "shared/Typy.h"
#include "styling/JednaInstancja.h"

#include <QWidget>

class QAction;
class QDoubleSpinBox;
class QFontComboBox;
class QTextEdit;
class QTimer;
class QToolButton;
class TIniFile;

class TForm_ObiektTekstowy : public QWidget, public TOknoStylu, public TJednaInstancja<TForm_ObiektTekstowy> {
    Q_OBJECT
public:
    // The names a change travels under (also the editor's default-value names).
    static inline const QString FontName = QStringLiteral("FontName");
    static inline const QString FontSize = QStringLiteral("FontSize");
    static inline const QString FontStyle = QStringLiteral("FontStyle");
    static inline const QString FontColor = QStringLiteral("FontColor");
    static inline const QString TextAlign = QStringLiteral("TextAlign");
    static inline const QString TextPadding = QStringLiteral("TextPadding");
    static inline const QString Text = QStringLiteral("Text");

    // The first one made is the application's, Form_ObiektTekstowy().
    explicit TForm_ObiektTekstowy(QWidget* parent = nullptr);
    ~TForm_ObiektTekstowy() override;

    void Pokaz(const TListaWezlow& wezly, TWywolanie wywolanie) override;
    void Aktualizuj(const TListaWezlow& wezly) override;
    bool Widoczne() const override { return isVisible(); }
    void NaWierzch() override;

    void WczytajUstawienia(const TIniFile& ini);
    void ZapiszUstawienia(TIniFile& ini) const;

    // A stored text ("¦" between lines) as the edit shows it, and the
    // edit's text as it is stored: trimmed of blank lines and spaces at
    // both ends, soft breaks (vertical tabs) gone.
    static QString DoEdycji(const QString& zapisany);
    static QString DoZapisu(const QString& edytowany);

    // The text being edited, or null when the selection is not exactly one text.
    QDomElement Edytowany() const { return edytowany_; }
    int Wyrownanie() const { return wyrownanie_; }
    Colour KolorCzcionki() const { return kolorCzcionki_; }
    QAction* Akcja(const QString& nazwa) const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* event) override;

private:
    void UtworzAkcje();
    QWidget* UtworzPasek();
    QAction* NowaAkcja(const QString& nazwa, const QString& tekst, const QKeySequence& skrot, bool zaznaczana);
    void PolaczZmiany();
    void BlokujZmiany(bool blokuj);
    void WczytajTekst();
    void UstawDostepnosc();
    void PokazKolorCzcionki();
    void UstawWyrownanie(int wyrownanie);
    void Zmiana(const QString& wlasciwosc);
    void ZapiszDane();
    void ZapiszZalegle();
    // Writes the pending property into the text; its value text for the
    // editor's defaults, or nothing for the text itself.
    QString ZapiszWlasciwosc();
    void ZapiszHistorie(const QString& wlasciwosc);
    void ZglosZmiany();
    void aKolorExecute();
    void aWlasciwExecute();
    void KolorZOkna(Colour kolor, const QString& nazwa);
    void Wyslij(const QString& polecenie, const QString& p1 = {}, const QString& p2 = {}) const;

    TListaWezlow wezly_;
    QDomElement edytowany_;
    TWywolanie wywolanie_;
    int wyrownanie_ = 0;
    Colour kolorCzcionki_ = 0;
    QString oczekujaca_;
    QString wlasciwoscHistorii_;
    QDomElement wezelHistorii_; // the text whose change waits for its snapshot
    bool pokazane_ = false;

    QFontComboBox* czcionka_ = nullptr;
    QDoubleSpinBox* rozmiar_ = nullptr;
    QDoubleSpinBox* margines_ = nullptr;
    QToolButton* btnFontColor_ = nullptr;
    QTextEdit* tekst_ = nullptr;
    QTimer* timerZapiszDane_;
    QTimer* timerZapiszDoHistorii_;
};

inline TForm_ObiektTekstowy* Form_ObiektTekstowy()
{
    return TForm_ObiektTekstowy::Instance();
}
