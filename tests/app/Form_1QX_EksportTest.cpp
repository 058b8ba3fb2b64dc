// The main window's print and export actions open their windows with the
// open drawing, and those windows keep their settings with the others.
#include "app/Form_1QX.h"
#include "output/Form_Drukuj.h"
#include "output/Form_EksportPngJpg.h"
#include "shared/IniFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace {

// Writes a drawing with one layer and one filled, closed polygon 300 wide and 100 high, so its
// extent is wider than high.
QString zapiszRysunek()
{
    const QString path = taktikon::test::dataDir() + QStringLiteral("/szeroki.xqx");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<Taktikon LastId=\"2\"><Layer Id=\"1\" Name=\"W\"><Lines Id=\"2\" "
               "Points=\"0;0,300;0,300;100,0;100\" Closed=\"1\" Fill=\"000000FF\"/></Layer></Taktikon>");
    return path;
}

// Triggers the action and closes the modal window it opens, returning it.
QWidget* otworzIZamknij(TForm_1QX& form, const char* akcja)
{
    QWidget* otwarte = nullptr;
    // Queued before trigger, so it runs inside the opened window's modal loop, records that window
    // and rejects it so trigger returns.
    QTimer::singleShot(0, [&otwarte] {
        otwarte = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(otwarte))
            dialog->reject();
    });
    form.Akcja(QString::fromLatin1(akcja))->trigger();
    return otwarte;
}

TEST(Form1QXEksport, AkcjeOtwierajaOknaZRysunkiem)
{
    TForm_1QX form;
    // Export windows need an open drawing whose extent they use.
    ASSERT_TRUE(form.OpenDrawing(zapiszRysunek()));

    QWidget* pdf = otworzIZamknij(form, "aEksportPDF");
    ASSERT_EQ(pdf, form.FormDrukuj());
    EXPECT_EQ(pdf->windowTitle(), QStringLiteral("Eksport do PDF"));
    // Landscape orientation is chosen because the drawing's extent is 300 by 100.
    EXPECT_TRUE(form.FormDrukuj()->RBPoziom()->isChecked()) << "the drawing is wider than high";

    // Printing and PDF export use the same window instance, only retitled.
    QWidget* druk = otworzIZamknij(form, "aDrukuj");
    ASSERT_EQ(druk, form.FormDrukuj());
    EXPECT_EQ(druk->windowTitle(), QStringLiteral("Podgląd Wydruku"));

    QWidget* obraz = otworzIZamknij(form, "aEksportPngJpg");
    ASSERT_EQ(obraz, form.FormEksportPngJpg());
    // The height follows the drawing's 300:100 proportion, so it is one third of the width.
    EXPECT_EQ(form.FormEksportPngJpg()->SBWysokosc()->value(), form.FormEksportPngJpg()->SBSzerokosc()->value() / 3);
}

TEST(Form1QXEksport, UstawieniaOkienEksportu)
{
    TForm_1QX form;
    // Ustawienia is the window's own ini; the values written here are what LoadSettings then hands
    // to the export windows.
    TIniFile& ini = form.Ustawienia();
    ini.WriteInteger(QStringLiteral("TForm_Drukuj"), QStringLiteral("MarginLewy"), 11);
    ini.WriteInteger(QStringLiteral("TForm_EksportPngJpg"), QStringLiteral("Skala"), 70);
    form.LoadSettings();
    EXPECT_EQ(form.FormDrukuj()->Marginesy().Lewy, 11);
    EXPECT_EQ(form.FormEksportPngJpg()->SBSkala()->value(), 70);
    form.FormEksportPngJpg()->SBSkala()->setValue(60);
    form.SaveSettings();
    // Re-reads the file by name, so the check covers what SaveSettings actually stored.
    const TIniFile zapisany(ini.FileName());
    EXPECT_EQ(zapisany.ReadInteger(QStringLiteral("TForm_EksportPngJpg"), QStringLiteral("Skala"), 0), 60);
    // A value left unchanged is written back as it was loaded.
    EXPECT_EQ(zapisany.ReadInteger(QStringLiteral("TForm_Drukuj"), QStringLiteral("MarginLewy"), 0), 11);
}

} // namespace
