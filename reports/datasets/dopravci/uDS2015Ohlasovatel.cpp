// uDS2015Ohlasovatel: the shared reporter steps of the 2015 forms.
#include "uDS2015Ohlasovatel.h"

#include <QApplication>
#include <memory>

#include "AEdit.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "fXmlHlavicka2012.h"

namespace ds2015 {

// Reads the company choice and the seat address of the report into one record and lets
// p_SubjektOhlasovatele turn it into a subject for the requested role. Both address slots are
// always handed over, but only the seat's is filled: the establishment's stays as Init left it. A
// caller that needs the name and address must therefore ask for subSidlo.
TSubjekt ctiOhlasovatele(TDS2012& ds, const TDSXml& root, TDS2012SubjektSidloProvoz SidloProvoz) {
    TDS2012XsdAdresaCr sidlo, provoz;
    sidlo.Init();
    provoz.Init();
    const TDSXml a = root.Najdi(kAdresaSidla);
    QString kod, nazev;
    // The address can carry a municipality as zujKod with zujNazev and as iczujKod with
    // iczujNazev; this call reduces the two pairs to the one code and name used below.
    ds.p_GetZujKodANazev(a.CeleCislo(QStringLiteral("zujKod")), a.Text(QStringLiteral("zujNazev")),
                         a.CeleCislo(QStringLiteral("iczujKod")), a.Text(QStringLiteral("iczujNazev")), QString(),
                         kod, nazev);
    const QString zujNazev = a.Text(QStringLiteral("zujNazev"));
    // The municipality is named by its code where there is one, with the report's own text passed
    // along; without a code only that text is left to use.
    const QString obec = kod.isEmpty() ? zujNazev : ds.p_ZujNazevDleKodu(ds.Db(), kod, zujNazev);
    ds.p_VyplnXsdAdresaCr(sidlo, kod, nazev, a.Text(QStringLiteral("ulice")),
                          a.CeleCislo(QStringLiteral("cisloDomovni")), a.Text(QStringLiteral("cisloOrientacni")),
                          a.Text(QStringLiteral("cisloPopisne")), obec, a.CeleCislo(QStringLiteral("psc")),
                          a.Text(QStringLiteral("krajNazev")), a.CeleCislo(QStringLiteral("krajKod")),
                          a.Text(QStringLiteral("okresNazev")), a.CeleCislo(QStringLiteral("okresKod")));

    const TDSXml v = root.Najdi(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber"));
    TDS2012XsdSubjekt h;
    // The flag in the record and the role passed to p_SubjektOhlasovatele below both come from
    // SidloProvoz, so they cannot disagree.
    h.JeSidlo = SidloProvoz == subSidlo;
    TDS2012::p_NactiVyberSubjektu(v, h);
    h.sidlo_AdresaCr = sidlo;
    h.provoz_AdresaCr = provoz;
    return ds.p_SubjektOhlasovatele(h, SidloProvoz);
}

// Loads the subject of an export and then its seat. A missing database or subject raises, but a
// missing seat does not: pSidlo then has uIdSub 0, and the caller has to test that before writing
// anything from it.
void nactiSubjektExportu(db::Database* pDb, qint64 pIdSub, TSubjekt& pSubjekt, TSubjekt& pSidlo) {
    if (!pDb) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    // The record is both the key and the result of the load: it is cleared of whatever the caller
    // held, then given the ID to look for, so the clearing has to come first.
    DAdbtlm::DA_SubjektClear(pSubjekt);
    pSubjekt.uIdSub = pIdSub;
    if (!DAdbtlm::DA_NactiSubjektRec(pDb, pSubjekt))
        throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(pIdSub));
    pSidlo = pSubjekt.GetSidlo(pDb);
}

// Works for a data set of any form with this layout: common fields are read straight from the XML,
// while the reporter comes through the virtual GetSubjektFromOhlasovatel of ds.
TfrmXmlHlavicka2012* naplnHlavicku(TDS2012& ds, const TDSXml& root, const QString& pKodHlaseni,
                                   TDS2012HlaseniType pTyp) {
    // Held by a unique_ptr while it is being filled, so that an exception from one of the readers
    // below deletes the half-filled dialog. The parent is the active window, which may be null.
    auto dlg = std::make_unique<TfrmXmlHlavicka2012_zar>(QApplication::activeWindow());
    const QString s1 = QStringLiteral("sekce1/");
    dlg->edtVerze->setText(root.Atribut(QStringLiteral("version")));
    dlg->edtKodHlaseni->setText(pKodHlaseni);
    dlg->edtPopisHlaseni->setText(TDS2012::GetHlaseniDesc(pTyp));
    dlg->edtRok->setText(QString::number(root.Int(s1 + QStringLiteral("rok"))));
    dlg->edtDatum->setText(TDS2012::FormatXmlDate(root.Text(s1 + QStringLiteral("hlaseniVyplnil/datumVyplneni"))));
    const QString evidencni = root.Text(s1 + QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"));
    // The kind of report is derived from the supplement's number alone: without one the report is
    // shown as "řádné", with one as "doplněné".
    dlg->edtOznaceni->setText(evidencni.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    dlg->edtEvidencniCislo->setText(evidencni);
    const TSubjekt provoz = ds.GetSubjektFromOhlasovatel(subProvoz);
    // The IČO is held as a number, which loses leading zeros; padding to eight digits restores
    // them, so 12345 is shown as "00012345".
    dlg->edtIc->setText(RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(provoz.uICO), 8));
    dlg->edtZeme->setText(provoz.uKodStat);
    dlg->edtProvoz->setText(provoz.uKodPro);
    // The name needs a second reading, as the seat: the establishment read above has none in these
    // forms.
    dlg->edtNazevSidla->setText(ds.GetSubjektFromOhlasovatel(subSidlo).uNazev1);
    const QString v = s1 + QStringLiteral("hlaseniVyplnil/");
    dlg->edtJmeno->setText(root.Text(v + QStringLiteral("jmeno")));
    dlg->edtPrijmeni->setText(root.Text(v + QStringLiteral("prijmeni")));
    dlg->edtTelefonPredvolba->setText(root.Text(v + QStringLiteral("kontakt/telefon/predvolba")));
    dlg->edtTelefon->setText(root.Text(v + QStringLiteral("kontakt/telefon/cislo")));
    dlg->edtEmail->setText(root.Text(v + QStringLiteral("kontakt/email")));
    // The dialog's establishment fields show the seat address, the only address this form has.
    const TDSXml a = root.Najdi(kAdresaSidla);
    dlg->edtProvozovnaUlice->setText(a.Text(QStringLiteral("ulice")));
    dlg->edtProvozovnaObec->setText(a.Text(QStringLiteral("zujNazev")));
    dlg->edtProvozovnaZuj->setText(QString::number(a.Int(QStringLiteral("zujKod"))));
    dlg->edtProvozovnaCp->setText(a.Text(QStringLiteral("cisloPopisne")));
    dlg->edtProvozovnaCo->setText(a.Text(QStringLiteral("cisloOrientacni")));
    dlg->edtProvozovnaPsc->setText(QString::number(a.Int(QStringLiteral("psc"))));
    // Ownership passes to the caller here; Qt deletes the dialog by itself only if it was given a
    // parent window.
    return dlg.release();
}

// Writes exactly one of four alternatives below v, and the order of the tests matters. Kind "X"
// with country "SK" becomes zahranicniOsoba, while "X" without a country falls to
// pravnickaOsobaBezIc, which is correct only because the first test has already taken those with
// one. Kind "F" needs the matching seat parameter as well; without it, and for every other kind,
// the subject is written as pravnickaOsoba with its IČO.
void zapisSpolecnost(TDS2012& ds, const TDSXml& v, const TSubjekt& sid, const TDS2012SubParams& ps) {
    const QString ico = RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(sid.uICO), 8);
    if (sid.uTypSub == QLatin1String("Z") || (sid.uTypSub == QLatin1String("X") && !sid.uKodStat.isEmpty())) {
        v.Zapis(QStringLiteral("zahranicniOsoba/kodZeme"), sid.uKodStat);
        v.Zapis(QStringLiteral("zahranicniOsoba/nazevZeme"), ds.p_GetNazevStatu(sid.uKodStat));
        v.Zapis(QStringLiteral("zahranicniOsoba/nazev"), sid.uNazev1);
        v.Zapis(QStringLiteral("zahranicniOsoba/identifikacniCislo"), sid.uIdentifikator);
    } else if (sid.uTypSub == QLatin1String("X")) {
        v.Zapis(QStringLiteral("pravnickaOsobaBezIc/nazev"), sid.uNazev1);
        v.Zapis(QStringLiteral("pravnickaOsobaBezIc/identifikacniCislo"), sid.uIdentifikator);
    } else if (sid.uTypSub == QLatin1String("F") && ps.supTypSubjektu == QLatin1String("FYZICKA_OSOBA_PODNIKAJICI")) {
        // The person's first name and surname exist only in the report parameters, so ps must have
        // been loaded for the same seat as sid.
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/osoba/jmeno"), ps.supFyzickaOsobaJmeno);
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/osoba/prijmeni"), ps.supFyzickaOsobaPrijmeni);
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/nazev"), sid.uNazev1);
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/ic"), ico);
    } else {
        v.Zapis(QStringLiteral("pravnickaOsoba/ic"), ico);
        v.Zapis(QStringLiteral("pravnickaOsoba/nazev"), sid.uNazev1);
    }
}

// The caller must have looked z up by the ZÚJ of sid, because the code is written from sid and its
// name from z. The returned element is already attached to s1, so street and house numbers added
// to it later land in the same address.
TDSXml zapisZacatekSekce1(TDS2012& ds, const TDSXml& s1, const TSubjekt& sid, const TDS2012SubParams& ps,
                          const TDS2012ZujOrpKraj& z) {
    if (ds.DoplneneHlaseniCislo.isEmpty())
        s1.Dite(QStringLiteral("radneDoplneneHlaseni/radne"));
    else
        s1.Zapis(QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"), ds.DoplneneHlaseniCislo);
    s1.Zapis(QStringLiteral("rok"), QString::number(gRokDS));
    zapisSpolecnost(ds, s1.Dite(QStringLiteral("ohlasovatel/spolecnostVyber")), sid, ps);

    const TDSXml a = s1.Dite(QStringLiteral("ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr"));
    const QString zuj = cisloNeboNula(sid.uNUTS5);
    a.Zapis(QStringLiteral("zujKod"), zuj);
    a.Zapis(QStringLiteral("zujNazev"), z.ZujNazev);
    a.Zapis(QStringLiteral("iczujKod"), zuj);
    a.Zapis(QStringLiteral("iczujNazev"), z.ZujNazev);
    a.Zapis(QStringLiteral("psc"), cisloNeboNula(sid.uPSC));
    return a;
}

// Only a text that is a whole number once its blanks are gone survives. "011 01" becomes "1101",
// since the conversion drops leading zeros; an empty text, one with letters or a number too large
// for 64 bits gives "0", so the element never ends up empty.
QString cisloNeboNula(const QString& pText) {
    QString t = pText;
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return QString::number(ok ? v : 0);
}

// The kind selects the element that holds the date. The four letters exclude each other, so at
// most one element is written; "p" is raised to "P" and goes to datumPreruseniProvozu.
void zapisDatumZmeny(const TDSXml& s, const QString& pTypZmeny, const QDate& pDatum) {
    const QString datum = TDS2012::p_DateToXmlText(pDatum);
    const QString typ = pTypZmeny.toUpper();
    const QString d = QStringLiteral("datumVyber/");
    if (typ == QLatin1String("Z")) s.Zapis(d + QStringLiteral("datumZahajeniProvozu/datum"), datum);
    if (typ == QLatin1String("P")) s.Zapis(d + QStringLiteral("datumPreruseniProvozu/datum"), datum);
    if (typ == QLatin1String("O")) s.Zapis(d + QStringLiteral("datumObnoveniProvozu/datum"), datum);
    if (typ == QLatin1String("U")) s.Zapis(d + QStringLiteral("datumUkonceniProvozu/datum"), datum);
}

}  // namespace ds2015
