/*
 * A colour editor widget with three tabs: RGB and HSV pages of channel rows, and a spectrum image
 * to pick from. Below the tabs are an alpha row shared by all pages and a hex text field. The
 * colour is kept in kolor_ and split into the ints a_, r_, g_ and b_, while kanaly_ holds the row
 * values of all seven channel letters. Row input runs Wejscie → UstawKanal → PrzeliczKolor, which
 * rebuilds kolor_ from the current page's rows. A colour set from outside or typed as text runs
 * RozlozKolor → PokazKanaly, which fills the current page's rows from the ints. Each user change
 * emits Zmieniono.
 */
#include "styling/EdytorKoloru.h"

#include "render/GDIPodglady.h"
#include "shared/Kodeki.h"
#include "styling/PaskiKoloru.h"
#include "styling/WierszKanalu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize RozmiarProbki(40, 20);

struct TOpisKanalu {
    char Litera;
    const char* Podpowiedz;
};

// Rows are stored by KanalyKoloru::Indeks of the letter, not by the order of this array.
const TOpisKanalu Opisy[] = {
    { 'A', "Przezroczystość (Alpha)" }, { 'R', "Czerwony (Red)" },        { 'G', "Zielony (Green)" },
    { 'B', "Niebieski (Blue)" },         { 'H', "Odcień (Hue) " },         { 'S', "Nasycenie (Saturation)" },
    { 'V', "Wartość (Value)" },
};

// The swatch is drawn on a TGPImage by TFunGDIPodglady and converted to a pixmap for a label.
QPixmap ObrazProbki(QSize rozmiar, Colour kolor)
{
    TGPImage obraz(rozmiar.width(), rozmiar.height());
    TFunGDIPodglady::DrawColourSwatch(obraz, kolor, true, true);
    return QPixmap::fromImage(obraz.qt());
}

} // namespace

TEdytorKoloru::TEdytorKoloru(TRodzaj rodzaj, QWidget* parent)
    : QWidget(parent)
    , rodzaj_(rodzaj)
    , kanaly_(KanalyKoloru::Tabela())
    , obrazSpektrum_(PaskiKoloru::SzerokoscSpektrum, PaskiKoloru::WysokoscSpektrum)
{
    // The Okno kind gives the labels a colon, handles keys in the rows and uses a larger preview.
    // The other kind gets the "no colour" button instead.
    const bool okno = rodzaj_ == TRodzaj::Okno;
    for (const TOpisKanalu& opis : Opisy) {
        const QChar litera(QLatin1Char(opis.Litera));
        auto* wiersz = new TWierszKanalu(litera, okno ? QString(litera) + u':' : QString(litera),
                                         QString::fromUtf8(opis.Podpowiedz), this);
        // Rows are stored by the same index that Wiersz and Kanal use, so a letter always finds
        // its row and its channel.
        wiersze_[size_t(KanalyKoloru::Indeks(litera))] = wiersz;
        PodlaczWiersz(wiersz);
    }

    strony_ = new QTabWidget(this);
    strony_->setObjectName(QStringLiteral("AdvOfficePager1"));
    strony_->addTab(UtworzStrone("RGB"), QStringLiteral("RGB"));
    strony_->addTab(UtworzStrone("HSV"), QStringLiteral("HSV"));
    strony_->addTab(UtworzSpektrum(), QStringLiteral("Spektrum"));
    if (!okno) {
        brakKoloru_ = new QToolButton(strony_);
        brakKoloru_->setObjectName(QStringLiteral("btnBrakKoloru"));
        brakKoloru_->setText(QStringLiteral("✕"));
        brakKoloru_->setToolTip(QStringLiteral("Brak koloru"));
        brakKoloru_->setAutoRaise(true);
        strony_->setCornerWidget(brakKoloru_, Qt::TopRightCorner);
        connect(brakKoloru_, &QToolButton::clicked, this, &TEdytorKoloru::BrakKoloru_OnClick);
    }
    connect(strony_, &QTabWidget::currentChanged, this, &TEdytorKoloru::Strony_OnChange);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(2);
    uklad->addWidget(strony_);
    // The alpha row is laid out under the tabs, so it shows on every page, including the spectrum.
    uklad->addWidget(Wiersz(u'A'));
    UtworzDolnyPasek();
    uklad->addLayout(dolnyPasek_);

    // The spectrum is drawn only here. Spektrum later reads the picked colours straight from its
    // pixels.
    PaskiKoloru::RysujSpektrum(obrazSpektrum_);
    spektrum_->setPixmap(QPixmap::fromImage(obrazSpektrum_.qt()));
    // Order matters: the hue bar is drawn, then the rows are filled from a_ to b_, then the swatch
    // and text are refreshed from kolor_.
    ResetObrazow();
    PokazKanaly();
    OdswiezProbke();
}

QWidget* TEdytorKoloru::UtworzStrone(const char* litery)
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(1);
    // A widget has a single parent, so each channel row appears on the one page that adds it.
    for (const char* l = litery; *l; ++l)
        uklad->addWidget(Wiersz(QLatin1Char(*l)));
    uklad->addStretch();
    return strona;
}

QWidget* TEdytorKoloru::UtworzSpektrum()
{
    auto* strona = new QWidget;
    auto* uklad = new QHBoxLayout(strona);
    uklad->setContentsMargins(2, 2, 2, 2);
    spektrum_ = new QLabel(strona);
    spektrum_->setObjectName(QStringLiteral("Image2"));
    // The label has the image's exact size, so mouse coordinates map one to one onto pixels of
    // obrazSpektrum_.
    spektrum_->setFixedSize(PaskiKoloru::SzerokoscSpektrum, PaskiKoloru::WysokoscSpektrum);
    // Tracking sends moves without a pressed button, so hovering updates the preview.
    spektrum_->setMouseTracking(true);
    spektrum_->setCursor(Qt::CrossCursor);
    // Mouse events on the spectrum go to eventFilter.
    spektrum_->installEventFilter(this);
    podglad_ = new QLabel(strona);
    podglad_->setObjectName(QStringLiteral("Image3"));
    podglad_->setFixedSize(rodzaj_ == TRodzaj::Okno ? QSize(41, 41) : QSize(32, 32));
    uklad->addWidget(spektrum_);
    uklad->addWidget(podglad_, 0, Qt::AlignTop);
    uklad->addStretch();
    return strona;
}

void TEdytorKoloru::UtworzDolnyPasek()
{
    dolnyPasek_ = new QHBoxLayout;
    dolnyPasek_->setSpacing(4);
    probka_ = new QLabel(this);
    probka_->setObjectName(QStringLiteral("Image1"));
    probka_->setFixedSize(RozmiarProbki);
    edycja_ = new QLineEdit(this);
    edycja_->setObjectName(QStringLiteral("AdvEdit1"));
    edycja_->setMaxLength(8);
    // Accepts up to 8 hex digits in either case. Edycja_OnChange turns them into upper case.
    edycja_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,8}")), edycja_));
    edycja_->setFixedWidth(edycja_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWW")));
    // The filter catches FocusOut to rewrite the text.
    edycja_->installEventFilter(this);
    // textEdited fires only for user edits, so setText calls made from code do not trigger a new
    // parse.
    connect(edycja_, &QLineEdit::textEdited, this, &TEdytorKoloru::Edycja_OnChange);
    auto* etykieta = new QLabel(QStringLiteral("RGBA:"), this);
    etykieta->setBuddy(edycja_);
    dolnyPasek_->addWidget(probka_);
    dolnyPasek_->addWidget(etykieta);
    dolnyPasek_->addWidget(edycja_);
    dolnyPasek_->addStretch();
}

void TEdytorKoloru::PodlaczWiersz(TWierszKanalu* wiersz)
{
    const QChar l = wiersz->Litera();
    connect(wiersz, &TWierszKanalu::Paskiem, this, [this, l](int x) {
        // A click on the bar at pixel x is scaled by WartoscZPaska over the bar width to a value
        // between 0 and the channel's maximum.
        Wejscie(l, KanalyKoloru::WartoscZPaska(x, TWierszKanalu::SzerokoscPaska, Kanal(l).Maksimum));
    });
    connect(wiersz, &TWierszKanalu::Znacznikiem, this, [this, l](int x) { Wejscie(l, Kanal(l).Wartosc + x - 1); });
    connect(wiersz, &TWierszKanalu::Krokiem, this, [this, l](int krok) { Wejscie(l, Kanal(l).Wartosc + krok); });
    // Key handling is connected only for the Okno kind.
    if (rodzaj_ == TRodzaj::Okno)
        connect(wiersz, &TWierszKanalu::Klawiszem, this,
                [this, l](int klawisz) { Wejscie(l, KanalyKoloru::WartoscPoKlawiszu(Kanal(l), klawisz)); });
}

TWierszKanalu* TEdytorKoloru::Wiersz(QChar litera) const
{
    return wiersze_[size_t(KanalyKoloru::Indeks(litera))];
}

const TKanalKoloru& TEdytorKoloru::Kanal(QChar litera) const
{
    return kanaly_[size_t(KanalyKoloru::Indeks(litera))];
}

void TEdytorKoloru::UstawKanal(QChar litera, int wartosc)
{
    TKanalKoloru& kanal = kanaly_[size_t(KanalyKoloru::Indeks(litera))];
    // The value is clamped to the channel's range before it is stored, and the row always shows
    // the stored value.
    kanal.Wartosc = KanalyKoloru::Przytnij(kanal, wartosc);
    Wiersz(litera)->PokazWartosc(kanal.Wartosc, kanal.Maksimum);
}

void TEdytorKoloru::Wejscie(QChar litera, int wartosc)
{
    // While disabled, the editor ignores input from every row.
    if (!wlaczony_)
        return;
    UstawKanal(litera, wartosc);
    PrzeliczKolor();
    Wiersz(litera)->setFocus();
    emit Zmieniono();
}

void TEdytorKoloru::RozlozKolor()
{
    a_ = TDMKodeki::ColorA(kolor_);
    r_ = TDMKodeki::ColorR(kolor_);
    g_ = TDMKodeki::ColorG(kolor_);
    b_ = TDMKodeki::ColorB(kolor_);
}

void TEdytorKoloru::UstawKolor(Colour kolor)
{
    kolor_ = kolor;
    RozlozKolor();
    PokazKanaly();
    OdswiezProbke();
}

void TEdytorKoloru::PrzeliczKolor()
{
    // Alpha always comes from its row, whatever page is shown.
    a_ = Kanal(u'A').Wartosc;
    switch (Strona()) {
    case stronaRGB:
        r_ = Kanal(u'R').Wartosc;
        g_ = Kanal(u'G').Wartosc;
        b_ = Kanal(u'B').Wartosc;
        // On the RGB page only the R, G and B bars are redrawn. On the HSV page the hue bar stays
        // as ResetObrazow drew it, so only S and V are redrawn.
        RysujPaski("RGB");
        break;
    case stronaHSV: {
        const TRgbF rgb = KanalyKoloru::HsvToRgb(float(Kanal(u'H').Wartosc), float(Kanal(u'S').Wartosc),
                                                 float(Kanal(u'V').Wartosc));
        // The cast truncates rather than rounds: 254.9 becomes 254.
        r_ = int(rgb.R);
        g_ = int(rgb.G);
        b_ = int(rgb.B);
        RysujPaski("SV");
        break;
    }
    // On the spectrum page r_, g_ and b_ keep their values, and only alpha is taken from its row.
    default: break;
    }
    kolor_ = TDMKodeki::MakeColor(quint8(a_), quint8(r_), quint8(g_), quint8(b_));
    // On the spectrum page the preview follows the alpha row.
    if (Strona() == stronaSpektrum)
        PokazPodglad(kolor_);
    RysujPaski("A");
    OdswiezProbke();
}

void TEdytorKoloru::PokazKanaly()
{
    switch (Strona()) {
    case stronaRGB:
        UstawKanal(u'R', r_);
        UstawKanal(u'G', g_);
        UstawKanal(u'B', b_);
        RysujPaski("RGB");
        break;
    case stronaHSV: {
        // HSV is computed from the int RGB values each time the page is filled. Values are
        // truncated to ints in both directions, so a colour edited on the HSV page can come back
        // slightly changed.
        const THsvF hsv = KanalyKoloru::RgbToHsv(float(r_), float(g_), float(b_));
        UstawKanal(u'H', int(hsv.H));
        UstawKanal(u'S', int(hsv.S));
        UstawKanal(u'V', int(hsv.V));
        RysujPaski("SV");
        break;
    }
    // The spectrum page has no channel rows, so only the preview is refreshed.
    default: PokazPodglad(kolor_); break;
    }
    UstawKanal(u'A', a_);
    RysujPaski("A");
}

void TEdytorKoloru::RysujPaski(const char* litery)
{
    // H, S and V are read from the stored rows, so on the RGB page they hold the values last shown
    // on the HSV page.
    const PaskiKoloru::TSkladowe skladowe { r_, g_, b_, Kanal(u'H').Wartosc, Kanal(u'S').Wartosc,
                                           Kanal(u'V').Wartosc };
    for (const char* l = litery; *l; ++l) {
        TWierszKanalu* wiersz = Wiersz(QLatin1Char(*l));
        PaskiKoloru::RysujPasek(wiersz->Obraz(), PaskiKoloru::KonceGradientu(QLatin1Char(*l), skladowe), *l == 'A');
        wiersz->PokazObraz();
    }
}

void TEdytorKoloru::ResetObrazow()
{
    // After a page change the colour-dependent bars are cleared and redrawn later. The hue bar is
    // drawn at once, since it does not depend on the colour.
    for (const char l : { 'R', 'G', 'B', 'S', 'V', 'A' })
        Wiersz(QLatin1Char(l))->WyczyscObraz();
    TWierszKanalu* barwa = Wiersz(u'H');
    PaskiKoloru::RysujPasekBarwy(barwa->Obraz());
    barwa->PokazObraz();
}

void TEdytorKoloru::OdswiezProbke()
{
    probka_->setPixmap(ObrazProbki(probka_->size(), kolor_));
    // The text is left alone while the user types, whether in Edycja_OnChange or while the field
    // has focus. eventFilter rewrites it when the field loses focus.
    if (!edycjaTekstu_ && !edycja_->hasFocus())
        edycja_->setText(TDMKodeki::ColorToStr(kolor_, true));
}

void TEdytorKoloru::PokazPodglad(Colour kolor)
{
    podglad_->setPixmap(ObrazProbki(podglad_->size(), kolor));
}

void TEdytorKoloru::Edycja_OnChange(const QString& tekst)
{
    // setText moves the cursor to the end, so the position is saved and put back.
    const QString duze = tekst.toUpper();
    if (duze != tekst) {
        const int kursor = edycja_->cursorPosition();
        edycja_->setText(duze);
        edycja_->setCursorPosition(kursor);
    }
    edycjaTekstu_ = true;
    // Each keystroke parses the text as it stands, partial input included.
    kolor_ = TDMKodeki::StrToColor(duze);
    RozlozKolor();
    PokazKanaly();
    OdswiezProbke();
    edycjaTekstu_ = false;
    emit Zmieniono();
}

void TEdytorKoloru::Spektrum(const QPoint& punkt, bool wybrany)
{
    const QImage& piksele = obrazSpektrum_.qt();
    // A drag past the image's edge sends points outside it, and these are ignored.
    if (!piksele.rect().contains(punkt))
        return;
    const QRgb piksel = piksele.pixel(punkt);
    // Only red, green and blue are picked; the current alpha is kept.
    const Colour kolor = TDMKodeki::MakeColor(quint8(a_), quint8(qRed(piksel)), quint8(qGreen(piksel)),
                                              quint8(qBlue(piksel)));
    PokazPodglad(kolor);
    // Hovering, or any state while disabled, only updates the preview. A press or a drag with the
    // left button picks the colour.
    if (!wybrany || !wlaczony_)
        return;
    kolor_ = kolor;
    RozlozKolor();
    // Only the alpha row shows on the spectrum page, so it is the only bar redrawn.
    RysujPaski("A");
    OdswiezProbke();
    emit Zmieniono();
}

void TEdytorKoloru::BrakKoloru_OnClick()
{
    // Colour 0 is transparent black: all four ARGB bytes are zero.
    kolor_ = 0;
    RozlozKolor();
    PokazKanaly();
    OdswiezProbke();
    emit Zmieniono();
}

void TEdytorKoloru::Strony_OnChange()
{
    ResetObrazow();
    PokazKanaly();
    emit ZmienionoStrone();
}

int TEdytorKoloru::Strona() const
{
    // Before the tab widget exists, the current page reads as RGB.
    return strony_ ? strony_->currentIndex() : stronaRGB;
}

void TEdytorKoloru::UstawStrone(int strona)
{
    // An index outside the pages is clamped to the nearest page.
    strony_->setCurrentIndex(std::clamp(strona, int(stronaRGB), int(stronaSpektrum)));
}

void TEdytorKoloru::UstawWlaczony(bool wlaczony)
{
    wlaczony_ = wlaczony;
    // wlaczony_ also gates Wejscie, Spektrum picks and the double-click signal.
    for (TWierszKanalu* wiersz : wiersze_)
        wiersz->UstawWlaczony(wlaczony);
    edycja_->setEnabled(wlaczony);
    spektrum_->setEnabled(wlaczony);
    if (brakKoloru_)
        brakKoloru_->setVisible(wlaczony);
}

bool TEdytorKoloru::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // When the field loses focus, partial input is replaced by the full text of kolor_. The event
    // still goes on to the base filter.
    if (obiekt == edycja_ && zdarzenie->type() == QEvent::FocusOut)
        edycja_->setText(TDMKodeki::ColorToStr(kolor_, true));
    if (obiekt != spektrum_)
        return QWidget::eventFilter(obiekt, zdarzenie);
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        const auto& mysz = static_cast<const QMouseEvent&>(*zdarzenie);
        // For a press, button() names the pressed button. For a move, button() is NoButton, so
        // buttons() tells whether the left button is held.
        const bool lewy = mysz.button() == Qt::LeftButton || (mysz.buttons() & Qt::LeftButton);
        Spektrum(mysz.position().toPoint(), lewy);
        return true;
    }
    // Leaving the spectrum puts the preview back to the current colour. false lets the label
    // handle Leave as well.
    case QEvent::Leave: PokazPodglad(kolor_); return false;
    case QEvent::MouseButtonDblClick:
        if (wlaczony_)
            emit PodwojnieKliknietoSpektrum();
        return true;
    default: return QWidget::eventFilter(obiekt, zdarzenie);
    }
}
