/*
 * Appends XML markup straight to a QString owned by the caller. After Poczatek the start tag stays
 * open, so Atrybut calls can add to it. The next Poczatek, Znaki, CData, Komentarz or Instrukcja
 * first closes it with '>', while a Koniec right after it closes it as "/>". Attribute values and
 * character text pass through Ucieczka, which copies unchanged runs in one piece; names, comment
 * text and instruction data are appended as given.
 */
#include "document/TekstXml.h"

// Every content method calls this first, and it does nothing when no start tag is pending, so each
// of them can call it unconditionally.
void TTekstXml::ZamknijPoczatek()
{
    if (otwarty_)
        out_ += u'>';
    otwarty_ = false;
}

void TTekstXml::Poczatek(QStringView name)
{
    ZamknijPoczatek();
    out_ += u'<';
    out_ += name;
    // Later Atrybut calls land inside this tag, and Koniec can still end the element as an empty
    // tag.
    otwarty_ = true;
}

void TTekstXml::Atrybut(QStringView name, QStringView value)
{
    out_ += u' ';
    out_ += name;
    out_ += QLatin1StringView("=\"");
    // With atrybut set, tab, line feed and carriage return become character references, so XML
    // attribute-value normalisation cannot turn them into spaces.
    Ucieczka(value, true);
    out_ += u'"';
}

void TTekstXml::Znaki(QStringView text)
{
    ZamknijPoczatek();
    Ucieczka(text, false);
}

void TTekstXml::CData(QStringView text)
{
    ZamknijPoczatek();
    out_ += QLatin1StringView("<![CDATA[");
    // "]]>" would end the section: it is split over two.
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(QLatin1StringView("]]>"), from);
        if (at < 0) {
            out_ += text.mid(from);
            break;
        }
        out_ += text.mid(from, at - from);
        // The "]]" ends one section and the ">" opens the next. For example "a]]>b" becomes
        // "<![CDATA[a]]]]><![CDATA[>b]]>".
        out_ += QLatin1StringView("]]]]><![CDATA[>");
        // This skips the three characters just written across the two sections.
        from = at + 3;
    }
    out_ += QLatin1StringView("]]>");
}

void TTekstXml::Komentarz(QStringView text)
{
    ZamknijPoczatek();
    out_ += QLatin1StringView("<!--");
    out_ += text;
    out_ += QLatin1StringView("-->");
}

void TTekstXml::Instrukcja(QStringView target, QStringView data)
{
    ZamknijPoczatek();
    out_ += QLatin1StringView("<?");
    out_ += target;
    out_ += u' ';
    out_ += data;
    out_ += QLatin1StringView("?>");
}

void TTekstXml::Koniec(QStringView name)
{
    // The name is not written here: an open tag means the element has no content.
    if (otwarty_) {
        out_ += QLatin1StringView("/>");
        otwarty_ = false;
        return;
    }
    out_ += QLatin1StringView("</");
    out_ += name;
    out_ += u'>';
}

void TTekstXml::Ucieczka(QStringView text, bool atrybut)
{
    qsizetype run = 0; // start of the characters not yet copied
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An empty escape means the character is kept. In text content, tab, line feed and
        // carriage return are kept as well.
        QLatin1StringView escape;
        switch (text[i].unicode()) {
        case u'<':
            escape = QLatin1StringView("&lt;");
            break;
        case u'>':
            escape = QLatin1StringView("&gt;");
            break;
        case u'&':
            escape = QLatin1StringView("&amp;");
            break;
        case u'"':
            escape = QLatin1StringView("&quot;");
            break;
        case u'\t':
            escape = atrybut ? QLatin1StringView("&#9;") : QLatin1StringView();
            break;
        case u'\n':
            escape = atrybut ? QLatin1StringView("&#10;") : QLatin1StringView();
            break;
        case u'\r':
            escape = atrybut ? QLatin1StringView("&#13;") : QLatin1StringView();
            break;
        default:
            break;
        }
        if (escape.isEmpty())
            continue;
        // Flushes the run before the escaped character. For "a<b": at i=1 it appends "a", then
        // "&lt;", and run becomes 2.
        out_ += text.mid(run, i - run);
        out_ += escape;
        run = i + 1;
    }
    // This is the tail after the last escape, or the whole text when nothing needed escaping.
    out_ += text.mid(run);
}
