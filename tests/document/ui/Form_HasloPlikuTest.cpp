/*
 * Drives the file-password dialog TForm_HasloPliku through its widgets. Przygotuj readies it for
 * one file, and AskFilePassword shows it modally and returns the typed password. Tests type with
 * synthetic key presses so the field's input rules apply, and they answer the modal window from a
 * zero-delay timer that fires inside its event loop. The dialog is reused across questions, so
 * each question must start hidden and empty. A cancel returns an empty string even after an
 * earlier accepted answer.
 */
#include "document/ui/Form_HasloPliku.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void napisz(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // Each character goes as its own key press carrying the text, as typing does, so the line
        // edit applies its input rules, the length limit among them.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

// Answers the modal window once it runs.
QString odpowiedz(TForm_HasloPliku& form, const QString& fileName, const std::function<void()>& answer)
{
    // The timer fires only once AskFilePassword has entered its modal loop, so answer sees the
    // dialog as a user would. With form as the context object, the call is dropped if the form is
    // destroyed first.
    QTimer::singleShot(0, &form, answer);
    return form.AskFilePassword(fileName);
}

} // namespace

TEST(Form_HasloPliku, WygladOkna)
{
    TForm_HasloPliku form;
    form.Przygotuj("/home/a/<rys> 1.zqx");
    EXPECT_EQ(form.windowTitle(), "Hasło pliku");
    // Only the file name is shown, in bold, and its angle brackets are escaped so they are not
    // read as markup.
    EXPECT_EQ(form.Etykieta()->text(), "Hasło pliku '<b>&lt;rys&gt; 1.zqx</b>':");
    EXPECT_EQ(form.PoleHasla()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.PrzyciskPokaz()->toolTip(), "Pokaż/Ukryj hasło");
    EXPECT_TRUE(form.PrzyciskOK()->isDefault());
}

TEST(Form_HasloPliku, OKTylkoDlaNiepustegoHasla)
{
    TForm_HasloPliku form;
    form.Przygotuj("a.zqx");
    // OK depends on the trimmed text, so whitespace alone keeps it disabled.
    const std::pair<const char*, bool> cases[] = {
        { "", false }, { " ", false }, { "   \t", false }, { "a", true }, { "  a  ", true },
    };
    for (const auto& [text, enabled] : cases) {
        form.PoleHasla()->setText(text);
        EXPECT_EQ(form.PrzyciskOK()->isEnabled(), enabled) << '"' << text << '"';
    }
}

TEST(Form_HasloPliku, NajwyzejTrzydziesciDwaZnaki)
{
    TForm_HasloPliku form;
    form.Przygotuj("a.zqx");
    // 34 characters are typed and only the first 32 are kept.
    napisz(form.PoleHasla(), QString(32, u'x') + "yz");
    EXPECT_EQ(form.PoleHasla()->text(), QString(32, u'x'));
}

TEST(Form_HasloPliku, PrzyciskPokazujeIUkrywaZnaki)
{
    TForm_HasloPliku form;
    form.Przygotuj("a.zqx");
    form.PrzyciskPokaz()->trigger();
    EXPECT_EQ(form.PoleHasla()->echoMode(), QLineEdit::Normal);
    form.PrzyciskPokaz()->trigger();
    EXPECT_EQ(form.PoleHasla()->echoMode(), QLineEdit::Password);
    // Each question starts hidden again.
    form.PrzyciskPokaz()->trigger();
    form.Przygotuj("b.zqx");
    EXPECT_EQ(form.PoleHasla()->echoMode(), QLineEdit::Password);
}

TEST(Form_HasloPliku, ZwracaHasloBezOdstepowNaBrzegach)
{
    TForm_HasloPliku form;
    const QString password = odpowiedz(form, "a.zqx", [&] {
        napisz(form.PoleHasla(), "  tajne hasło ");
        form.PrzyciskOK()->click();
    });
    EXPECT_EQ(password, "tajne hasło");
    // The field is cleared after answering, so the password does not linger in the reused dialog.
    EXPECT_TRUE(form.PoleHasla()->text().isEmpty());
}

TEST(Form_HasloPliku, AnulowanieDajePustyTekst)
{
    TForm_HasloPliku form;
    odpowiedz(form, "a.zqx", [&] {
        form.PoleHasla()->setText("pierwsze");
        form.PrzyciskOK()->click();
    });
    // Both reject and closing the window count as a cancel, and the earlier accepted answer must
    // not come back.
    const std::function<void()> cancels[] = {
        [&] {
            form.PoleHasla()->setText("drugie");
            form.reject();
        },
        [&] {
            form.PoleHasla()->setText("trzecie");
            form.close();
        },
    };
    for (const auto& cancel : cancels)
        EXPECT_EQ(odpowiedz(form, "a.zqx", cancel), QString());
}
