// Envelopes of the older reports for the tests: fixed-column text files written from
// the reader's layouts in Windows-1250, zipped, Base64-coded into "obsah" of an
// envelope of 2009, 2010 or 2011.
#pragma once

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "Cp1250.h"
#include "uCteckaHlaseni2012.h"

namespace obalka {

using Radek = QMap<QString, QString>;

// One line of a file kind: each value at its column, cut or padded to its length;
// trailing blanks dropped (the state's files end a line after its last value).
inline QByteArray radek(int pDruh, const Radek& pHodnoty) {
    QString line;
    for (const TDSTxtDef& d : TCteckaHlaseni2012::p_Rozlozeni(pDruh)) {
        const QString name = QLatin1String(d.DataField);
        if (!pHodnoty.contains(name)) continue;
        if (line.size() < d.Position - 1 + d.Length) line = line.leftJustified(d.Position - 1 + d.Length, QLatin1Char(' '));
        line.replace(d.Position - 1, d.Length, pHodnoty.value(name).left(d.Length).leftJustified(d.Length, QLatin1Char(' ')));
    }
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return cp1250::encode(line);
}

// The files of an archive: name and lines.
using Soubory = std::vector<std::pair<QString, std::vector<QByteArray>>>;

// A ZIP archive of the files (lines ended by CR LF).
inline QByteArray zip(const Soubory& pSoubory) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) return {};
    std::vector<QByteArray> keep;
    keep.reserve(pSoubory.size());  // the buffers stay where libzip reads them
    for (const auto& [name, lines] : pSoubory) {
        QByteArray data;
        for (const QByteArray& l : lines) data += l + "\r\n";
        keep.push_back(data);
        zip_source_t* src = zip_source_buffer(za, keep.back().constData(), keep.back().size(), 0);
        zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(za) != 0) return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Ohlasovatel {
    QString kod, ic, zuj, provoz, nazev, rok;
};

// An envelope. Styl 2009: root without "version"; 2010: version "2010"; 2011: the 2011
// layout (odesilatel, obsah with mzp_soubor and mzp_data), read by the 2011 reader
// when mzp_verze is "DS2012".
struct Obalka {
    int styl = 2009;
    QString koren = QStringLiteral("f_odphlas_s");
    QString verze = QStringLiteral("MZP_ODPADY_2009_A_S");
    QString datum = QStringLiteral("2010-02-15");
    QString orp = QStringLiteral("2102");
    QString jmeno = QStringLiteral("Jana Nová");
    QString radneDoplnene = QStringLiteral("<radne/>");
    std::vector<Ohlasovatel> ohlasovatele;
    QString nazevSouboru = QStringLiteral("hlaseni.zip");
    QByteArray archiv;
    QString base64;  // given: this text instead of the archive's Base64
    bool bezObsahu = false;
};

inline QString esc(const QString& s) {
    return s.toHtmlEscaped();
}

inline QByteArray xml(const Obalka& o) {
    const QString data = o.base64.isNull() ? QString::fromLatin1(o.archiv.toBase64()) : o.base64;
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<%1").arg(o.koren);
    if (o.styl == 2010) x += QStringLiteral(" version=\"2010\" revision=\"1\"");
    if (o.styl == 2011) x += QStringLiteral(" version=\"2011\" revision=\"1\"");
    x += QStringLiteral(">\n  <radneDoplneneHlaseni>%1</radneDoplneneHlaseni>\n").arg(o.radneDoplnene);
    x += QStringLiteral("  <popis mzp_datum=\"%1\" mzp_verze=\"%2\" mzp_orp=\"%3\" mzp_zdroj=\"%3\" mzp_res=\"RES\" "
                        "mzp_jmeno=\"%4\" mzp_prijmeni=\"Nová\" mzp_tel=\"601222333\" mzp_email=\"jana@firma.cz\">\n")
             .arg(o.datum, o.verze, o.orp, esc(o.jmeno));
    if (o.styl == 2011) {
        const Ohlasovatel& h = o.ohlasovatele.front();
        x += QStringLiteral("    <odesilatel><mzp_kod>%1</mzp_kod><mzp_typ>PRAVNICKA_OSOBA</mzp_typ><mzp_ic>%2</mzp_ic>"
                            "<mzp_provoz>%3</mzp_provoz><mzp_rok>%4</mzp_rok><mzp_pozn/>"
                            "<mzp_provozovna><mzp_nazev>%5</mzp_nazev><mzp_iczuj>%6</mzp_iczuj></mzp_provozovna>"
                            "</odesilatel>\n")
                 .arg(h.kod, h.ic, h.provoz, h.rok, esc(h.nazev), h.zuj);
    } else {
        for (const Ohlasovatel& h : o.ohlasovatele)
            x += QStringLiteral("    <ohlasovatel><MZP_KOD>%1</MZP_KOD><mzp_ic>%2</mzp_ic><mzp_iczuj>%3</mzp_iczuj>"
                                "<mzp_provoz>%4</mzp_provoz><mzp_nazev>%5</mzp_nazev><mzp_rok>%6</mzp_rok></ohlasovatel>\n")
                     .arg(h.kod, h.ic, h.zuj, h.provoz, esc(h.nazev), h.rok);
    }
    x += QStringLiteral("  </popis>\n");
    if (!o.bezObsahu) {
        if (o.styl == 2011)
            x += QStringLiteral("  <obsah><mzp_soubor>%1</mzp_soubor><mzp_data>%2</mzp_data></obsah>\n").arg(esc(o.nazevSouboru), data);
        else
            x += QStringLiteral("  <obsah>\n<soubor>%1</soubor><data>%2</data></obsah>\n").arg(esc(o.nazevSouboru), data);
    }
    x += QStringLiteral("</%1>\n").arg(o.koren);
    return x.toUtf8();
}

}  // namespace obalka
