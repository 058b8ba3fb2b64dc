/*
 * Moves drawing objects through the system clipboard as XML text. FragmentOf deep-copies the nodes
 * under a QXClipboard root and serialises them. CopyNodesToClipboard stores that text under the
 * registered format and as plain text. ClipboardText prefers the registered format, and
 * ImportFragment parses the text, checks nesting depth and imports the root's children with fresh
 * ids.
 */
#include "document/XmlSchowek.h"

#include "document/Rysunek.h"
#include "document/Schemat.h"
#include "document/XmlImport.h"
#include "document/XmlStruktura.h"
#include "document/ZagniezdzenieXml.h"
#include "shared/TDM.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace {

QClipboard* schowek()
{
    // Without a QGuiApplication instance, for example in a QCoreApplication-only run, there is no
    // clipboard; callers get nullptr and report false.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

bool TFunXMLSchowek::ClipboardHasDrawing()
{
    const QClipboard* clipboard = schowek();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // Plain text alone does not count as a drawing here.
    return data && data->hasFormat(FormatSchowka);
}

bool TFunXMLSchowek::FragmentOf(const TListaWezlow& list, QByteArray& text, QString* blad)
{
    QDomDocument fragment;
    QDomElement root = fragment.createElement(Schemat::QXClipboard);
    fragment.appendChild(root);
    for (const QDomNode& node : list)
        root.appendChild(fragment.importNode(node, true));
    TFunXMLStruktura::PruneNonElements(root);
    return Rysunek::WezelDoTekstu(root, false, text, blad);
}

bool TFunXMLSchowek::CopyNodesToClipboard(const TListaWezlow& list)
{
    QClipboard* clipboard = schowek();
    if (!clipboard)
        return false;
    QByteArray text;
    QString blad;
    if (!FragmentOf(list, text, &blad)) {
        TDM::ReportError(QStringLiteral("FXML.KOPIUJ"), QStringLiteral("Nie można skopiować obiektów.\r\n") + blad,
                         true);
        return false;
    }
    // The unique_ptr owns the data until setMimeData, which hands ownership to the clipboard.
    auto data = std::make_unique<QMimeData>();
    data->setData(FormatSchowka, text);
    // The same UTF-8 text is also offered as plain text, so other programs can paste it.
    data->setText(QString::fromUtf8(text));
    clipboard->setMimeData(data.release());
    return true;
}

bool TFunXMLSchowek::ImportFragment(const QByteArray& text, QDomDocument& document, const QDomNode& parent,
                                    TListaWezlow& outList)
{
    QDomDocument fragment;
    QString blad;
    // On a parse failure the error is reported and nothing is imported.
    if (!Rysunek::ZTekstu(text, fragment, &blad)) {
        TDM::ReportError(QStringLiteral("FXML.WKLEJ"), QStringLiteral("Schowek nie zawiera rysunku.\r\n") + blad, true);
        return false;
    }
    // The fragment's root is not pasted, only what it holds.
    const int depth = ZagniezdzenieXml::GlebokoscPoddrzewa(fragment.documentElement()) - 1;
    if (!ZagniezdzenieXml::Miesci(parent, depth, &blad)) {
        TDM::ReportError(QStringLiteral("FXML.WKLEJ"), QStringLiteral("Nie można wkleić obiektów.\r\n") + blad, true);
        return false;
    }
    TListaWezlow sources;
    for (QDomNode child = fragment.documentElement().firstChild(); !child.isNull(); child = child.nextSibling())
        sources.append(child);
    TFunXMLImport::ImportNodesWithNewIds(document, parent, sources, outList);
    return true;
}

bool TFunXMLSchowek::PasteNodesFromClipboard(QDomDocument& document, const QDomNode& parent, TListaWezlow& outList)
{
    QByteArray text;
    // When the clipboard holds nothing, ImportFragment is not called and nothing is reported.
    return ClipboardText(text) && ImportFragment(text, document, parent, outList);
}

bool TFunXMLSchowek::ClipboardText(QByteArray& text)
{
    const QClipboard* clipboard = schowek();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // With no mime data, text is left unchanged.
    if (!data)
        return false;
    // Both formats hold the same text; the registered one cannot have been
    // replaced by another program's plain text.
    text = data->hasFormat(FormatSchowka) ? data->data(FormatSchowka) : data->text().toUtf8();
    return true;
}
