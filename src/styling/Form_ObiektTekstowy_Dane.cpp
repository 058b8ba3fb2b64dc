// The text window's data: loading the edited text into the controls,
// writing the pending property back, and the history snapshot that a run
// of changes to one property shares.
#include "styling/Form_ObiektTekstowy.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "render/GDIPodglady.h"
#include "render/GDITekst.h"
#include "shared/Kodeki.h"
#include "styling/Form_Kolor.h"
#include "styling/Form_Wlasciwosci.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QMimeData>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

const QChar Podzial(0x00A6); // "¦", a line break in a stored text
const char* const AkcjeStylu[] = { "aBold", "aItalic", "aUnderline" };
const char* const AkcjeWyrownania[] = { "aDoLewej", "aDoSrodka", "aDoPrawej" };

} // namespace

QString TForm_ObiektTekstowy::DoEdycji(const QString& zapisany)
{
    QString tekst = zapisany;
    return tekst.replace(Podzial, QLatin1Char('\n'));
}

QString TForm_ObiektTekstowy::DoZapisu(const QString& edytowany)
{
    QString tekst = edytowany.trimmed();
    tekst.replace(QStringLiteral("\r\n"), QString(Podzial));
    tekst.replace(QLatin1Char('\n'), Podzial);
    tekst.replace(QChar::LineSeparator, Podzial);
    tekst.remove(QLatin1Char('\v'));
    return tekst;
}

void TForm_ObiektTekstowy::WczytajTekst()
{
    BlokujZmiany(true);
    edytowany_ = QDomElement();
    if (wezly_.size() == 1 && wezly_.front().nodeName() == Schemat::Text)
        edytowany_ = wezly_.front().toElement();
    if (!edytowany_.isNull()) {
        const TFontDesc f = TFunXML::ReadFont(edytowany_, Schemat::Font);
        czcionka_->setCurrentFont(QFont(TFunGDITekst::FontFamilyName(TGPFont(f.Name, f.Size, f.Style))));
        rozmiar_->setValue(f.Size);
        for (int i = 0; i < 3; ++i)
            Akcja(QString::fromLatin1(AkcjeStylu[i]))->setChecked(f.Style & (1 << i));
        UstawWyrownanie(TFunXML::ReadInt(edytowany_, Schemat::Align, 0));
        kolorCzcionki_ = TFunXML::ReadColor(edytowany_, Schemat::Color, QString());
        margines_->setValue(TFunXML::ReadFloat(edytowany_, Schemat::Padding, 0.0f));
        // The edit keeps its cursor while it already shows the stored text.
        const QString zapisany = TFunXML::ReadText(edytowany_, Schemat::Text, QString());
        if (zapisany != DoZapisu(tekst_->toPlainText())) {
            tekst_->setPlainText(DoEdycji(zapisany).trimmed());
            tekst_->moveCursor(QTextCursor::End);
        }
    } else {
        czcionka_->setCurrentIndex(-1);
        rozmiar_->clear();
        margines_->clear();
        tekst_->clear();
    }
    PokazKolorCzcionki();
    UstawDostepnosc();
    BlokujZmiany(false);
}

void TForm_ObiektTekstowy::UstawDostepnosc()
{
    const bool jest = !edytowany_.isNull();
    QPalette paleta = czcionka_->palette();
    paleta.setColor(QPalette::Base, jest ? QColor(Qt::white) : palette().color(QPalette::Button));
    czcionka_->setPalette(paleta);
    for (QWidget* w : std::initializer_list<QWidget*> { czcionka_, rozmiar_, margines_, tekst_ })
        w->setEnabled(jest);
    for (const char* a : { "aBold", "aItalic", "aUnderline", "aDoLewej", "aDoSrodka", "aDoPrawej", "aKolor",
                           "aWlasciw" })
        Akcja(QString::fromLatin1(a))->setEnabled(jest);
    const bool zaznaczenie = jest && tekst_->textCursor().hasSelection();
    Akcja("aWytnij")->setEnabled(zaznaczenie);
    Akcja("aKopiuj")->setEnabled(zaznaczenie);
    const QMimeData* schowek = QApplication::clipboard()->mimeData();
    Akcja("aWklej")->setEnabled(jest && schowek && schowek->hasText());
    // Without a colour window the colour button could do nothing.
    Akcja("aKolor")->setEnabled(jest && Form_Kolor());
    Akcja("aWlasciw")->setEnabled(jest && Form_Wlasciwosci());
}

void TForm_ObiektTekstowy::PokazKolorCzcionki()
{
    const QSize rozmiar = btnFontColor_->iconSize();
    TGPImage obraz(rozmiar.width(), rozmiar.height());
    TFunGDIPodglady::DrawColourSwatchPicture(obraz, kolorCzcionki_, !edytowany_.isNull());
    Akcja("aKolor")->setIcon(QIcon(QPixmap::fromImage(obraz.qt())));
}

void TForm_ObiektTekstowy::UstawWyrownanie(int wyrownanie)
{
    wyrownanie_ = wyrownanie;
    for (int i = 0; i < 3; ++i)
        Akcja(QString::fromLatin1(AkcjeWyrownania[i]))->setChecked(i == wyrownanie);
}

void TForm_ObiektTekstowy::Zmiana(const QString& wlasciwosc)
{
    if (edytowany_.isNull())
        return;
    // Another property's change first writes the one still waiting.
    if (timerZapiszDane_->isActive() && wlasciwosc != oczekujaca_)
        ZapiszDane();
    oczekujaca_ = wlasciwosc;
    timerZapiszDane_->start();
}

void TForm_ObiektTekstowy::ZapiszZalegle()
{
    // A change still waiting belongs to the text it was made on.
    if (timerZapiszDane_->isActive())
        ZapiszDane();
}

void TForm_ObiektTekstowy::ZapiszDane()
{
    timerZapiszDane_->stop();
    if (edytowany_.isNull() || oczekujaca_.isEmpty())
        return;
    ZapiszHistorie(oczekujaca_);
    wezelHistorii_ = edytowany_;
    const QString wartosc = ZapiszWlasciwosc();
    // The text itself is no default for new texts.
    if (oczekujaca_ != Text)
        Wyslij(Kanal::UstawDefWartosc, oczekujaca_, wartosc);
    Wyslij(Kanal::GenerujAktualne);
    Wyslij(Kanal::Repaint);
}

QString TForm_ObiektTekstowy::ZapiszWlasciwosc()
{
    if (oczekujaca_ == FontColor) {
        const QString kolor = TDMKodeki::ColorToStr(kolorCzcionki_, true);
        edytowany_.setAttribute(Schemat::Color, kolor);
        return kolor;
    }
    if (oczekujaca_.startsWith(QLatin1String("Font"))) {
        int styl = 0;
        for (int i = 0; i < 3; ++i)
            styl |= Akcja(QString::fromLatin1(AkcjeStylu[i]))->isChecked() ? 1 << i : 0;
        // The stored family stays unless the user picked another: a font
        // not installed here shows as a stand-in the text must not get.
        const QString rodzina = oczekujaca_ == FontName ? czcionka_->currentFont().family()
                                                        : TFunXML::ReadFont(edytowany_, Schemat::Font).Name;
        const TFontDesc f { rodzina, float(rozmiar_->value()), styl };
        TFunXML::WriteFont(edytowany_, Schemat::Font, f);
        if (oczekujaca_ == FontName)
            return f.Name;
        if (oczekujaca_ == FontSize)
            return TDMKodeki::FloatToStrFixed(f.Size, 1);
        return QString::number(styl);
    }
    if (oczekujaca_ == TextAlign) {
        edytowany_.setAttribute(Schemat::Align, QString::number(wyrownanie_));
        return QString::number(wyrownanie_);
    }
    if (oczekujaca_ == TextPadding) {
        const QString margines = TDMKodeki::FloatToStrFixed(margines_->value(), 1);
        edytowany_.setAttribute(Schemat::Padding, margines);
        return margines;
    }
    edytowany_.setAttribute(Schemat::Text, DoZapisu(tekst_->toPlainText()));
    return {};
}

void TForm_ObiektTekstowy::ZapiszHistorie(const QString& wlasciwosc)
{
    if (wlasciwosc != wlasciwoscHistorii_ && timerZapiszDoHistorii_->isActive()) {
        timerZapiszDoHistorii_->stop();
        ZglosZmiany();
    }
    // The new property's change waits for a snapshot of its own, or it
    // would reach the history only with some later change.
    if (wlasciwosc.isEmpty())
        timerZapiszDoHistorii_->stop();
    else if (!timerZapiszDoHistorii_->isActive())
        timerZapiszDoHistorii_->start();
    wlasciwoscHistorii_ = wlasciwosc;
}

void TForm_ObiektTekstowy::ZglosZmiany()
{
    // A text without letters is no change to record: it shows nothing and
    // the text tool drops it when the user moves on.
    if (wezelHistorii_.attribute(Schemat::Text).isEmpty())
        return;
    Wyslij(Kanal::ZmianyNaTRUE);
}

void TForm_ObiektTekstowy::aKolorExecute()
{
    TForm_Kolor* okno = Form_Kolor();
    if (!okno || edytowany_.isNull())
        return;
    const QRect kotwica(btnFontColor_->mapToGlobal(QPoint(0, 0)), btnFontColor_->size());
    // The colour window may report after this window is gone.
    okno->PokazKolor(kotwica, kolorCzcionki_, this,
                     [okno = QPointer<TForm_ObiektTekstowy>(this)](Colour kolor, const QString& nazwa) {
                         if (okno)
                             okno->KolorZOkna(kolor, nazwa);
                     },
                     FontColor);
}

void TForm_ObiektTekstowy::KolorZOkna(Colour kolor, const QString& nazwa)
{
    if (nazwa != FontColor || edytowany_.isNull())
        return;
    kolorCzcionki_ = kolor;
    PokazKolorCzcionki();
    Zmiana(FontColor);
}

void TForm_ObiektTekstowy::aWlasciwExecute()
{
    TForm_Wlasciwosci* okno = Form_Wlasciwosci();
    if (!okno)
        return;
    okno->Pokaz(wezly_, [ten = QPointer<TForm_ObiektTekstowy>(this)](const QString& polecenie, const QString& p1,
                                                                      const QString& p2) {
        if (ten)
            ten->Wyslij(polecenie, p1, p2);
    });
}
