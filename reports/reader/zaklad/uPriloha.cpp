// uPriloha: writing an attached file in pieces, with its limits.
#include "uPriloha.h"

#include <QIODevice>
#include <atomic>

#include "DAXmlSoubor.h"

namespace DSPriloha {

namespace {

// Zapis reads the limit once at its start, so a change made during a write takes effect with the
// next one.
std::atomic<qint64> g_max{kVychoziMaxVelikost};
// A multiple of four, because four Base64 characters make three bytes: a full piece of 65536
// characters decodes to 49152 bytes with no group cut in two.
constexpr qsizetype kKus = 64 * 1024;  // characters of Base64 decoded at a time

bool base64Znak(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' ||
           c == u'/';
}

bool mezera(char16_t c) {
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t';
}

// The name as it can be shown: control characters as "?".
QString citelne(const QString& pNazev) {
    QString n = pNazev;
    for (QChar& c : n)
        if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
    return n;
}

}  // namespace

qint64 MaxVelikost() {
    return g_max.load();
}

void NastavMaxVelikost(qint64 pBajtu) {
    g_max.store(pBajtu > 0 ? pBajtu : kVychoziMaxVelikost);
}

QString VadaNazvu(const QString& pNazev) {
    for (const QChar c : pNazev)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Název přiloženého souboru '%1' obsahuje nepřípustný znak (kód %2), soubor nelze uložit.")
                .arg(citelne(pNazev))
                .arg(c.unicode());
    return {};
}

TVysledek Zapis(const QString& pNazev, const QString& pBase64, QIODevice& pCil, QString* pChyba) {
    const auto chyba = [&](TVysledek v, const QString& text) {
        if (pChyba) *pChyba = text;
        return v;
    };
    // The name is checked before the first write, so a refused name leaves the target untouched.
    const QString vada = VadaNazvu(pNazev);
    if (!vada.isEmpty()) return chyba(TVysledek::VadnyNazev, vada);
    const QString nazev = citelne(pNazev);
    const auto poskozena = [&] {
        return chyba(TVysledek::Poskozena, QStringLiteral("Přiložený soubor %1 je poškozen, nelze ho uložit.").arg(nazev));
    };
    const qint64 max = MaxVelikost();
    QByteArray kus;
    kus.reserve(kKus + 4);
    qint64 zapsano = 0;
    int rovnitek = 0;  // padding seen: nothing but padding may follow
    const auto zapis = [&](bool pKonec) {
        // Only whole groups of four can be decoded on their own; the last call takes whatever
        // remains and leaves an incomplete group to the decoder's judgement.
        const qsizetype n = pKonec ? kus.size() : kus.size() / 4 * 4;
        // Nothing is pending when the data is empty or its last piece has just been written. Empty
        // data therefore counts as stored, with nothing written.
        if (n == 0) return TVysledek::Ulozena;
        const auto d = QByteArray::fromBase64Encoding(kus.left(n), QByteArray::AbortOnBase64DecodingErrors);
        if (!d) return TVysledek::Poskozena;
        zapsano += d.decoded.size();
        // The check stands before the write, so the target never gets more than max bytes. Data of
        // exactly max bytes still passes.
        if (zapsano > max) return TVysledek::PrilisVelka;
        // A short write counts as a failure too, not only the -1 of an error.
        if (pCil.write(d.decoded) != d.decoded.size()) return TVysledek::ChybaZapisu;
        kus.remove(0, n);
        return TVysledek::Ulozena;
    };
    // Turns the result of a piece into the caller's text. The device's errorString is read here,
    // right after the failed write.
    const auto vysledek = [&](TVysledek v) {
        switch (v) {
            case TVysledek::Poskozena: return poskozena();
            case TVysledek::PrilisVelka:
                return chyba(v, QStringLiteral("Přiložený soubor %1 je větší než %2, nelze ho uložit.")
                                    .arg(nazev, DAXmlSoubor::VelikostTextem(max)));
            case TVysledek::ChybaZapisu:
                return chyba(v, QStringLiteral("Přiložený soubor %1 nelze zapsat: %2").arg(nazev, pCil.errorString()));
            default: return v;
        }
    };
    for (const QChar qc : pBase64) {
        const char16_t c = qc.unicode();
        // Blanks are dropped before they reach the buffer, so Base64 broken into lines still fills
        // it in whole groups.
        if (mezera(c)) continue;
        if (c == u'=') {
            // At most two "=" may close the data, and the branch below refuses a character that
            // follows one: "QQ==" passes, "QQ==QQ==" does not.
            if (++rovnitek > 2) return poskozena();
        } else if (!base64Znak(c) || rovnitek > 0) {
            return poskozena();
        }
        // The checks above let only ASCII through, so narrowing to char loses nothing.
        kus.append(char(c));
        if (kus.size() >= kKus) {
            const TVysledek v = zapis(false);
            if (v != TVysledek::Ulozena) return vysledek(v);
        }
    }
    const TVysledek v = zapis(true);
    if (v != TVysledek::Ulozena) return vysledek(v);
    // Clears a text the caller's string may still hold from an earlier attachment.
    if (pChyba) pChyba->clear();
    return TVysledek::Ulozena;
}

}  // namespace DSPriloha
