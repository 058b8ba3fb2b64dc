/*
 * Builds the password window once and reuses it. Przygotuj resets the label, field, mask and OK
 * button before each question, and AskFilePassword runs the modal loop. The OK handler stores the
 * trimmed text in wynik_. That field stays empty on cancel because Przygotuj cleared it.
 */
#include "document/ui/Form_HasloPliku.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An eye; crossed out while the characters are hidden.
QIcon IkonaOka(bool ukryte)
{
    // A 16x16 icon: an almond outline from two quadratic curves and a filled pupil, plus a red
    // diagonal stroke in hidden mode.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.4));
    QPainterPath lid;
    lid.moveTo(1.5, 8);
    lid.quadTo(8, 1, 14.5, 8);
    lid.quadTo(8, 15, 1.5, 8);
    painter.drawPath(lid);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    if (ukryte) {
        painter.setPen(QPen(QColor(200, 30, 30), 1.8));
        painter.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    }
    return QIcon(pixmap);
}

} // namespace

TForm_HasloPliku::TForm_HasloPliku(QWidget* parent)
    : QDialog(parent)
    , etykieta_(new QLabel(this))
    , haslo_(new QLineEdit(this))
    , pokaz_(new QAction(this))
    , ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("TForm_HasloPliku"));
    setWindowTitle(QStringLiteral("Hasło pliku"));
    setModal(true);

    etykieta_->setTextFormat(Qt::RichText);
    // The field accepts at most maksDlugosc (32) characters.
    haslo_->setMaxLength(maksDlugosc);
    // Masked with "*" rather than the style's bullet.
    haslo_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    pokaz_->setToolTip(QStringLiteral("Pokaż/Ukryj hasło"));
    // The action sits inside the field at its trailing edge, so the eye toggles the mask without a
    // separate button.
    haslo_->addAction(pokaz_, QLineEdit::TrailingPosition);

    auto* buttons = new QDialogButtonBox(this);
    ok_->setDefault(true);
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(etykieta_);
    layout->addWidget(haslo_);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    connect(haslo_, &QLineEdit::textChanged, this, &TForm_HasloPliku::Haslo_OnChange);
    connect(pokaz_, &QAction::triggered, this, &TForm_HasloPliku::Pokaz_OnClick);
    connect(ok_, &QPushButton::clicked, this, &TForm_HasloPliku::OK_OnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TForm_HasloPliku::Przygotuj(const QString& fileName)
{
    // Only the name without folders is shown. It is HTML-escaped because the label renders rich
    // text, so "<" or "&" in a name show literally.
    etykieta_->setText(QStringLiteral("Hasło pliku '<b>") + QFileInfo(fileName).fileName().toHtmlEscaped()
                       + QStringLiteral("</b>':"));
    wynik_.clear();
    haslo_->clear();
    // Each question starts hidden, whatever the previous one ended with.
    haslo_->setEchoMode(QLineEdit::Password);
    pokaz_->setIcon(IkonaOka(true));
    // Called directly, so OK's state follows the now empty field without depending on a signal.
    Haslo_OnChange(haslo_->text());
    haslo_->setFocus();
}

QString TForm_HasloPliku::AskFilePassword(const QString& fileName)
{
    Przygotuj(fileName);
    if (parentWidget())
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    exec();
    // Nothing typed stays in the window once it is answered.
    haslo_->clear();
    return wynik_;
}

void TForm_HasloPliku::Haslo_OnChange(const QString& text)
{
    // A password of spaces only keeps OK disabled, matching the trimming OK_OnClick applies.
    ok_->setEnabled(!text.trimmed().isEmpty());
}

void TForm_HasloPliku::Pokaz_OnClick()
{
    // True when the field is currently shown; the click then hides it and draws the crossed eye,
    // and the reverse otherwise.
    const bool ukryte = haslo_->echoMode() != QLineEdit::Password;
    haslo_->setEchoMode(ukryte ? QLineEdit::Password : QLineEdit::Normal);
    pokaz_->setIcon(IkonaOka(ukryte));
}

void TForm_HasloPliku::OK_OnClick()
{
    wynik_ = haslo_->text().trimmed();
    accept();
}
