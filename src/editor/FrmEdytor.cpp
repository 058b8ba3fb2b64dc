#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "render/FunGDI.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyleHints>

namespace {

TFrmEdytor::TPokazKomunikat& PokazKomunikat()
{
    static TFrmEdytor::TPokazKomunikat pokaz = [](QWidget* rodzic, const QString& tekst) {
        QMessageBox::information(rodzic, QApplication::applicationName(), tekst);
    };
    return pokaz;
}

} // namespace

TFrmEdytor::TFrmEdytor(QWidget* parent)
    : QWidget(parent)
    , pasma_([this](TGPGraphics& g, const QDomNode& korzen, int od, int do_, const QString& pasmo) {
        return RysujPasmo(g, korzen, od, do_, pasmo);
    })
    , stan_(std::make_unique<TStanNarzedzia>())
    , koalescencja_([this](const TKoalescencjaRuchu::TRuch& ruch) { PrzetworzRuch(ruch); })
{
    setObjectName("FrmEdytor");
    setVisible(false);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        resize(ekran->availableGeometry().size());
    progPrzeciagania_ = QGuiApplication::styleHints()->startDragDistance();
    czasDwukliku_ = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    timerOnResize_.setSingleShot(true);
    timerOnResize_.setInterval(OpoznienieZmianyRozmiaruMs);
    connect(&timerOnResize_, &QTimer::timeout, this, &TFrmEdytor::TimerOnResize_OnTimer);
    ZbudujPolecenia();
    ZbudujNakladke();
}

TFrmEdytor::~TFrmEdytor() = default;

void TFrmEdytor::UstawPokazKomunikat(TPokazKomunikat pokaz) { PokazKomunikat() = std::move(pokaz); }

void TFrmEdytor::Powiadom(const QString& nazwa, const QString& parametr, const QDomNode& wezel)
{
    if (powiadom_)
        powiadom_(nazwa, parametr, wezel);
}

void TFrmEdytor::PodlaczDokument(QDomDocument* dokument, TPowiadom powiadom, bool dopasuj)
{
    if (dokument_)
        OdlaczDokument();
    mapa_.Zwolnij();
    if (!dokument || dokument->documentElement().isNull())
        return;
    dokument_ = dokument;
    korzen_ = dokument->documentElement();
    wezelProwadnic_ = TFunXML::FindChild(korzen_, "Guides");
    wezelMapy_ = TFunXML::FindChild(korzen_, "Map");
    kontener_ = korzen_;
    grupa_ = QDomNode();
    aktualnyElement_ = QDomNode();
    powiadom_ = std::move(powiadom);
    zaznaczenie_.Wyczysc();
    ramkiZaznaczenia_.clear();
    for (TGrip& uchwyt : uchwyty_)
        uchwyt.Clear();
    UtworzRastry();
    mapa_.Wczytaj(wezelMapy_);
    if (dopasuj) {
        widok_.ZresetujWidok();
        Dopasuj(false, MarginesDopasowania);
    } else {
        UstawWidok();
        RysujMape();
        OdswiezWarstwy(true);
    }
    setVisible(true);
}

void TFrmEdytor::OdlaczDokument()
{
    koalescencja_.Zatrzymaj();
    timerOnResize_.stop();
    stan_ = std::make_unique<TStanNarzedzia>();
    zaznaczenie_.Wyczysc();
    ramkiZaznaczenia_.clear();
    pasma_.Zwolnij();
    mapa_.Zwolnij();
    obrazMapy_ = QImage();
    dokument_ = nullptr;
    korzen_ = wezelProwadnic_ = wezelMapy_ = aktualnaWarstwa_ = kontener_ = grupa_ = aktualnyElement_ = QDomNode();
    powiadom_ = nullptr;
    liczbaWszystkich_ = 0;
}

void TFrmEdytor::UstawOpcje(const QString& nazwa, bool wartosc)
{
    if (opcje_.Ustaw(nazwa, wartosc))
        update();
}

bool TFrmEdytor::MoznaUsunac() const
{
    return !zaznaczenie_.Pusta() || aktualnyElement_.nodeName() == "Guide";
}

bool TFrmEdytor::Zajety() const { return stan_->Zajety(); }

bool TFrmEdytor::AktualnyToGrupa() const { return aktualnyElement_.nodeName() == "Group"; }

void TFrmEdytor::UstawStan(std::unique_ptr<TStanNarzedzia> stan)
{
    stan_ = stan ? std::move(stan) : std::make_unique<TStanNarzedzia>();
    setCursor(stan_->Kursor());
}

bool TFrmEdytor::WarstwaDostepna()
{
    const bool dostepna = !aktualnaWarstwa_.isNull() && TFunXML::ReadBool(aktualnaWarstwa_, Schemat::Visible, Schemat::Domyslne::Visible)
                          && !TFunXML::ReadBool(aktualnaWarstwa_, Schemat::Blocked, Schemat::Domyslne::Blocked);
    if (!dostepna) {
        QApplication::beep();
        PokazKomunikat()(this, KomunikatWarstwy);
    }
    return dostepna;
}

void TFrmEdytor::ZmianaZaznaczenia(bool zPrzerysowaniem)
{
    if (zPrzerysowaniem) {
        ObliczGranice();
        update();
    }
    zaznaczenie_.Sortuj();
    Powiadom("ElementAktualny", QString(), aktualnyElement_);
    Powiadom("KomponentyOnOff", QString(), QDomNode());
    UstalZakres();
    OdswiezWarstwy(!zPrzerysowaniem);
}

void TFrmEdytor::UstawZaznaczenie(const TListaWezlow& wezly, const QDomNode& aktualny)
{
    zaznaczenie_.Wyczysc();
    for (const QDomNode& wezel : wezly)
        zaznaczenie_.Dodaj(wezel);
    aktualnyElement_ = aktualny;
    ZmianaZaznaczenia(true);
}

void TFrmEdytor::ObliczGranice()
{
    ramkiZaznaczenia_.clear();
    for (const QDomNode& wezel : zaznaczenie_.Lista()) {
        const TGPRect r = TFunGDI::NodeBounds(wezel);
        const QRect ekran = widok_.RysunekNaEkran(TGPRectF { float(r.X), float(r.Y), float(r.Width), float(r.Height) });
        ramkiZaznaczenia_.push_back({ ekran.x(), ekran.y(), ekran.width(), ekran.height() });
    }
}
