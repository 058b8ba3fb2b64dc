#pragma once
// Helpers of the editor tests: documents from text and the reports raised
// while a check runs.

#include "document/Rysunek.h"
#include "shared/Dziennik.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace taktikon::test {

inline QDomDocument rysunek(const QByteArray& xml)
{
    QDomDocument document;
    EXPECT_TRUE(Rysunek::ZTekstu(xml, document)) << xml.toStdString();
    return document;
}

// Codes and messages of the reports shown to the user while it lives.
class Raporty {
public:
    Raporty()
    {
        TDMDziennik::UstawPokazOstrzezenie([this](const QString& code, const QString& message) {
            kody << code;
            wiadomosci << message;
        });
    }
    ~Raporty() { TDMDziennik::UstawPokazOstrzezenie({}); }
    Raporty(const Raporty&) = delete;
    Raporty& operator=(const Raporty&) = delete;

    QStringList kody;
    QStringList wiadomosci;
};

} // namespace taktikon::test
