#pragma once
// The run log and the one way every subsystem reports a failure.

#include <QString>

#include <functional>
#include <memory>

class QFile;

class TDMDziennik {
public:
    // Shows a report to the user (beep and warning box with the code as its
    // caption). Installed by the user interface; core code never shows
    // anything itself.
    using PokazOstrzezenie = std::function<void(const QString& code, const QString& message)>;

    // Creates the log empty (truncating the previous run's), or leaves the
    // log closed when the file cannot be opened.
    static void OtworzDziennik(const QString& logPath);
    static void ZamknijDziennik();
    static bool DziennikOtwarty();

    static void UstawPokazOstrzezenie(PokazOstrzezenie show);

    // Appends "-- HH:NN:SS [code]" and the trimmed message line by line to the
    // log; with showBox also shows it to the user. Never throws.
    static void ReportError(const QString& code, const QString& message, bool showBox);

    // The entry ReportError writes, at the given time of day.
    static QByteArray FormatujWpis(const QString& timeOfDay, const QString& code, const QString& message);

private:
    static std::unique_ptr<QFile>& log();
    static PokazOstrzezenie& pokaz();
};
