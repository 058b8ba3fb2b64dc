#include "shared/Dziennik.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTime>

std::unique_ptr<QFile>& TDMDziennik::log()
{
    static std::unique_ptr<QFile> file;
    return file;
}

TDMDziennik::PokazOstrzezenie& TDMDziennik::pokaz()
{
    static PokazOstrzezenie show;
    return show;
}

void TDMDziennik::OtworzDziennik(const QString& logPath)
{
    auto file = std::make_unique<QFile>(logPath);
    if (file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        log() = std::move(file);
    else
        log().reset();
}

void TDMDziennik::ZamknijDziennik()
{
    log().reset();
}

bool TDMDziennik::DziennikOtwarty()
{
    return log() != nullptr;
}

void TDMDziennik::UstawPokazOstrzezenie(PokazOstrzezenie show)
{
    pokaz() = std::move(show);
}

QByteArray TDMDziennik::FormatujWpis(const QString& timeOfDay, const QString& code, const QString& message)
{
    // UTF-8 rather than an 8-bit code page, so no character of a message is lost.
    QString entry = QStringLiteral("-- %1 [%2]\n").arg(timeOfDay, code);
    const QString trimmed = message.trimmed();
    if (!trimmed.isEmpty()) {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        for (const QString& line : trimmed.split(lineBreak))
            entry += line + u'\n';
    }
    return entry.toUtf8();
}

void TDMDziennik::ReportError(const QString& code, const QString& message, bool showBox)
{
    {
        // Drawing may run in several threads (the command-line export);
        // their reports go to the log one whole entry at a time. The box
        // below is shown unlocked: its event loop may report again.
        static QMutex zamek;
        const QMutexLocker blokada(&zamek);
        if (const auto& file = log()) {
            file->write(FormatujWpis(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), code, message));
            file->flush();
        }
    }
    if (showBox && pokaz())
        pokaz()(code, message);
}
