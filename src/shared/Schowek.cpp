/*
 * Writes text to the system clipboard and reads it back through QGuiApplication. A plain-text
 * format goes through setText. Any other format is stored as UTF-8 bytes under that MIME type.
 */
#include "shared/Schowek.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void TDMSchowek::SetClipboardText(const QString& format, const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (format.isEmpty() || format == QLatin1String("text/plain")) {
        clipboard->setText(text);
        return;
    }
    // setMimeData gives the clipboard ownership of data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(format, text.toUtf8());
    clipboard->setMimeData(data);
}

QString TDMSchowek::GetClipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // hasText looks for plain text only, so text stored under a custom format reads back empty
    // here.
    return data && data->hasText() ? data->text() : QString();
}
