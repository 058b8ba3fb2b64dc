/*
 * Shows a modal list of drawings with unsaved changes, each with its name, time of last change and
 * folder, and collects the user's choice without acting on it. Each row stores its drawing's
 * position in the given list, so the indexes in the decision stay valid after rows are removed.
 * Discarding asks for confirmation, removes the row and adds its index to Odrzuc. Restoring stores
 * one index in Przywroc and closes the dialog. ZapytajOOdzyskanie shows this dialog unless a
 * replacement function has been installed.
 */
#include "app/Form_Odzyskiwanie.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Stays empty until UstawOknoOdzyskiwania installs a function. It is a function-local static, so
// it exists from its first use.
TOknoOdzyskiwania& okno()
{
    static TOknoOdzyskiwania installed;
    return installed;
}

// The decision comes back however the dialog ends, so discards confirmed before "Zdecyduj
// później", or before the window was closed, are kept.
TDecyzjaOdzyskiwania PokazOkno(QWidget* parent, const QList<TRysunekDoOdzyskania>& rysunki)
{
    TForm_Odzyskiwanie form(rysunki, parent);
    form.exec();
    return form.Decyzja();
}

// No is the default button, so pressing Enter alone never discards.
bool ZapytajCzyOdrzucic(QWidget* parent, const QString& nazwa)
{
    return QMessageBox::question(parent, QStringLiteral("Odzyskiwanie rysunków"),
                                 QStringLiteral("Odrzucić niezapisane zmiany rysunku „%1”?\n"
                                                "Tej operacji nie można cofnąć.")
                                     .arg(nazwa),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

constexpr int rolaIndeksu = Qt::UserRole;

} // namespace

// An empty std::function converts to false, so the built-in dialog is used.
TDecyzjaOdzyskiwania ZapytajOOdzyskanie(QWidget* parent, const QList<TRysunekDoOdzyskania>& rysunki)
{
    return okno() ? okno()(parent, rysunki) : PokazOkno(parent, rysunki);
}

void UstawOknoOdzyskiwania(TOknoOdzyskiwania replacement)
{
    okno() = std::move(replacement);
}

QString NazwaOdzyskiwanego(const TRysunekDoOdzyskania& rysunek)
{
    return rysunek.Opis.Plik.isEmpty() ? QStringLiteral("Nowy rysunek (niezapisany)")
                                       : QFileInfo(rysunek.Opis.Plik).fileName();
}

QString CzasOdzyskiwanego(const TRysunekDoOdzyskania& rysunek)
{
    const QString time = rysunek.Czas.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return rysunek.Wczesniejsza ? time + QStringLiteral(" (stan wcześniejszy)") : time;
}

TForm_Odzyskiwanie::TForm_Odzyskiwanie(const QList<TRysunekDoOdzyskania>& rysunki, QWidget* parent)
    : QDialog(parent)
    , lista_(new QTreeWidget(this))
    , przywroc_(new QPushButton(QStringLiteral("Przywróć"), this))
    , odrzuc_(new QPushButton(QStringLiteral("Odrzuć"), this))
    , pozniej_(new QPushButton(QStringLiteral("Zdecyduj później"), this))
{
    setObjectName(QStringLiteral("Form_Odzyskiwanie"));
    setWindowTitle(QStringLiteral("Odzyskiwanie rysunków"));
    PotwierdzOdrzucenie = [this](const QString& nazwa) { return ZapytajCzyOdrzucic(this, nazwa); };

    auto* naglowek = new QLabel(QStringLiteral("Taktikon nie został poprawnie zamknięty. Te rysunki mają "
                                               "zmiany, które nie zostały zapisane:"),
                                this);
    naglowek->setWordWrap(true);
    lista_->setHeaderLabels({ QStringLiteral("Rysunek"), QStringLiteral("Ostatnia zmiana"),
                              QStringLiteral("Folder") });
    lista_->setRootIsDecorated(false);
    // Row i stores i, not its current row number. With three drawings and row 0 discarded, the row
    // for drawing 2 still reports 2.
    for (int i = 0; i < rysunki.size(); ++i) {
        const TRysunekDoOdzyskania& r = rysunki[i];
        auto* item = new QTreeWidgetItem(lista_, { NazwaOdzyskiwanego(r), CzasOdzyskiwanego(r),
                                                   r.Opis.Plik.isEmpty() ? QString()
                                                                         : QFileInfo(r.Opis.Plik).absolutePath() });
        item->setData(0, rolaIndeksu, i);
        item->setToolTip(0, r.Opis.Plik);
    }
    lista_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With an empty list, topLevelItem(0) is null and no row is current, so UstawPrzyciski below
    // disables restore and discard.
    lista_->setCurrentItem(lista_->topLevelItem(0));

    auto* uwaga = new QLabel(QStringLiteral("Przywrócony rysunek otworzy się jako zmieniony pod swoją dawną "
                                            "nazwą; zapisz go, aby zachować zmiany. Rysunek szyfrowany poprosi "
                                            "przy zapisie o hasło. Rysunki, o których zdecydujesz później, "
                                            "zostaną zaproponowane przy następnym uruchomieniu."),
                             this);
    uwaga->setWordWrap(true);

    auto* przyciski = new QDialogButtonBox(this);
    przyciski->addButton(przywroc_, QDialogButtonBox::AcceptRole);
    przyciski->addButton(odrzuc_, QDialogButtonBox::DestructiveRole);
    przyciski->addButton(pozniej_, QDialogButtonBox::RejectRole);
    przywroc_->setDefault(true);
    connect(przywroc_, &QPushButton::clicked, this, &TForm_Odzyskiwanie::Przywroc_OnClick);
    connect(odrzuc_, &QPushButton::clicked, this, &TForm_Odzyskiwanie::Odrzuc_OnClick);
    // "Zdecyduj później" only rejects the dialog, so Decyzja then holds just the discards.
    connect(pozniej_, &QPushButton::clicked, this, &QDialog::reject);
    connect(lista_, &QTreeWidget::currentItemChanged, this, &TForm_Odzyskiwanie::UstawPrzyciski);
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, &TForm_Odzyskiwanie::Przywroc_OnClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(naglowek);
    layout->addWidget(lista_);
    layout->addWidget(uwaga);
    layout->addWidget(przyciski);
    resize(640, 320);
    UstawPrzyciski();
}

// Returns -1 when no row is current.
int TForm_Odzyskiwanie::WybranyIndeks() const
{
    const QTreeWidgetItem* item = lista_->currentItem();
    return item ? item->data(0, rolaIndeksu).toInt() : -1;
}

void TForm_Odzyskiwanie::UstawPrzyciski()
{
    const bool chosen = WybranyIndeks() >= 0;
    przywroc_->setEnabled(chosen);
    odrzuc_->setEnabled(chosen);
}

void TForm_Odzyskiwanie::Przywroc_OnClick()
{
    if (WybranyIndeks() < 0)
        return;
    // Only one drawing is restored per dialog: restoring closes it and keeps any discards made
    // earlier.
    decyzja_.Przywroc = WybranyIndeks();
    accept();
}

void TForm_Odzyskiwanie::Odrzuc_OnClick()
{
    QTreeWidgetItem* item = lista_->currentItem();
    if (!item || !PotwierdzOdrzucenie(item->text(0)))
        return;
    // The index is read before the row is deleted, because deleting the row changes the current
    // row.
    decyzja_.Odrzuc << WybranyIndeks();
    delete item;
    UstawPrzyciski();
    // Nothing left to decide.
    if (lista_->topLevelItemCount() == 0)
        accept();
}
