// uDS2012PrevodCtecky: a data-standard report in the reader's work tables.
#include "uDS2012PrevodCtecky.h"
#include "DAFormatSettings.h"

#include <functional>
#include <memory>
#include <tuple>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "uCteckaHlaseni2012.h"
#include "uCteckaTypy.h"
#include "uPartneriHlaseni.h"
#include "uDS2012_av.h"
#include "uDS2012_do.h"
#include "uDS2012_el.h"
#include "uDS2012_prod.h"
#include "uDS2012_skl.h"
#include "uDS2012_zar.h"

namespace {

// Only the first character of the subject type decides, so a longer text such as "Bxx" counts as
// "B". An empty text gives a null character, which matches no letter and so ends as typFirma, like
// every letter not tested here.
TDSFirTypDbtlm typFirmy(const QString& pTypSub) {
    const QChar c = pTypSub.isEmpty() ? QChar() : pTypSub.at(0);
    if (c == QLatin1Char('B')) return typObcanObce;
    if (c == QLatin1Char('M')) return typObec;
    if (c == QLatin1Char('O')) return typObcanBezIc;
    if (c == QLatin1Char('X')) return typFirmaBezIc;
    if (c == QLatin1Char('Z')) return typZahranicniSubjekt;
    return typFirma;
}

// The digit goes to FIR_TYP, and textPartnera compares firTyp with the same digits, so the two
// must change together. typFirma leaves the switch and gets "1", as would a value that has no
// case.
QString typFirmyZnak(TDSFirTypDbtlm pTyp) {
    switch (pTyp) {
        case typObcanBezIc: return QStringLiteral("0");
        case typObec: return QStringLiteral("4");
        case typZahranicniSubjekt: return QStringLiteral("2");
        case typObcanObce: return QStringLiteral("3");
        case typFirmaBezIc: return QStringLiteral("5");
        case typFirma: break;
    }
    return QStringLiteral("1");
}

// The IČO is held as a number, so its leading zeros have to be put back: 123456 becomes
// "00123456". The firm table and the waste rows must both use this form, because rows are matched
// by the text of the code.
QString icoText(const TSubjekt& s) { return RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(s.uICO), 8); }

// The code of a subject: pRadekFirmy for a row of the firm table (foreign subjects and
// citizens of a municipality have codes of their own there).
QString kodSubjektu(const TSubjekt& s, bool pRadekFirmy) {
    const TDSFirTypDbtlm t = typFirmy(s.uTypSub);
    // A firm without an IČO is named by its country if that is a foreign one, else by its own
    // identifier: state "SK" gives "SK", while "cz" or an empty state gives uIdentifikator. This
    // holds for firm rows and for other uses alike.
    if (t == typFirmaBezIc)
        return !s.uKodStat.isEmpty() && s.uKodStat.compare(QLatin1String("CZ"), Qt::CaseInsensitive) != 0
                   ? s.uKodStat
                   : s.uIdentifikator;
    // With pRadekFirmy false neither of these two lines applies, and the same foreign subject or
    // citizens' row gets the padded IČO instead.
    if (pRadekFirmy && t == typZahranicniSubjekt) return s.uKodStat;
    if (pRadekFirmy && t == typObcanObce) return s.uNUTS5;
    return icoText(s);
}

// An amount with six decimals and the decimal comma, not grouped (the programs' one
// number format, whatever the process's locale); empty for 0.
QString mnozstvi(double v) { return v == 0 ? QString() : DAFormatSettings::FormatFloat(v, 6); }

// A prefix that contains 420, such as "+420" or "00420", is dropped and the number stands alone;
// "+421" and "900" give "+421 900". When both parts are empty the trim leaves an empty text, so
// nastav does not touch the field.
QString telefon(const QString& pPredvolba, const QString& pCislo) {
    if (pPredvolba.contains(QLatin1String("420"))) return pCislo;
    return QStringLiteral("%1 %2").arg(pPredvolba, pCislo).trimmed();
}

// A text into a field: nothing for an empty text; "." as the decimal comma of numbers.
void nastav(db::DataSet& t, const char* pPole, const QString& pText, bool pCislo = false) {
    if (pText.isEmpty()) return;
    // The replacement works in place, hence the copy of pText. With pCislo, "12.5" is stored as
    // "12,5"; without it, dots stay, as they must in names and e-mail addresses.
    t.setValue(QString::fromLatin1(pPole), pCislo ? QString(pText).replace(QLatin1Char('.'), QLatin1Char(',')) : pText);
}

// Holds what one conversion shares: the reader's tables, the imported report, the reporter and the
// warning list. The caller sets koren and parametry, then calls otevri once; only after that may
// partners be added with firma, and wastes with odpad, which looks its partners up among those
// firm rows.
class TPrevod {
  public:
    // Keeps references to the reader and the report, so both must outlive this object. Nothing is
    // read or written until otevri runs.
    TPrevod(TCteckaHlaseni2012& c, TDS2012& ds, TDS2012HlaseniType typ) : c(c), ds(ds), typ(typ) {}

    // pOrpSouboru: the ORP code the file gives the subject, printed when the built-in
    // ZÚJ table (which holds only some rows) does not know its ZÚJ.
    void firma(const TDS2012Subjekt& s, const QString& pOrpSouboru = QString()) {
        db::DataSet& t = *c.dsvTblFirma;
        const TSubjekt& u = s.subjekt;
        const TDS2012SubParams& p = s.subParams;
        t.append();
        // Set directly and not through nastav, because it is a number and not a text. odpad later
        // finds a waste's partner by this value.
        t.setValue(QStringLiteral("FIR_PARTNERINDEX"), s.partnerIndex);
        // The code is the firm-table form, so a foreign subject is stored under its state code and
        // citizens of a municipality under their ZÚJ. odpad copies the partner's code from this
        // column, not from the subject, and thus gets the same form.
        nastav(t, "FIR_KOD", kodSubjektu(u, true));
        nastav(t, "FIR_ZUJ", u.uNUTS5);
        nastav(t, "FIR_PRO", u.uKodPro);
        nastav(t, "FIR_TYP", typFirmyZnak(typFirmy(u.uTypSub)));
        nastav(t, "FIR_NAZEV", u.uNazev1);
        nastav(t, "FIR_OKEC", u.uKodOkec);
        nastav(t, "FIR_ULICE", u.uUlice);
        nastav(t, "FIR_OBEC", u.uObec);
        nastav(t, "FIR_PSC", u.uPSC);
        const QString orp = DS_NajdiOrpZuj(u.uNUTS5);
        nastav(t, "FIR_ORP", orp.isEmpty() ? pOrpSouboru.trimmed() : orp);
        nastav(t, "FIR_OSOBA", QStringLiteral("%1 %2").arg(p.supVyplnilJmeno, p.supVyplnilPrijmeni));
        nastav(t, "FIR_TEL", telefon(p.supTelPred, p.supTelefon));
        nastav(t, "FIR_FAX", telefon(p.supFaxPred, p.supFax));
        nastav(t, "FIR_EMAIL", p.supEmail);
        nastav(t, "FIR_POCVOZ", p.supCelkovyPocetVozidelProvozovny, true);
        // The flag is written only when it is true; otherwise the field stays unset and does not
        // become "0".
        if (p.supZapojDoSystemu) nastav(t, "FIR_ZAPOJ", QStringLiteral("1"));
        nastav(t, "FIR_PROCENT", p.supProcentObyv, true);
        nastav(t, "FIR_POZN", p.supPoznamka);
        t.post();
    }

    // The partner text of a waste row (no postcode).
    QString textPartnera(const QString& pKod, const QString& pZuj, const QString& pProvoz) {
        TDSFirma f;
        // The text is built from the firm row found by code, ZÚJ and premises, so the row must
        // exist before the waste is converted. Without one the partner text is empty.
        if (!c.p_NajdiFirmu(pKod, pZuj, f, pProvoz)) return {};
        if (f.firTyp == QLatin1String("0")) return QStringLiteral("Občan bez IČO");
        // For a foreign subject firKod holds the state code, so it serves both to look up the
        // country's name and to follow it in the text. A code without a known country gives no
        // text at all.
        if (f.firTyp == QLatin1String("2")) {
            const QString zeme = DS_NajdiZemi(f.firKod);
            return zeme.isEmpty() ? QString() : QStringLiteral("%1, %2").arg(zeme, f.firKod);
        }
        // Citizens of a municipality are described by its name from the built-in table, or by the
        // row's own firObec when the table has no name for the ZÚJ.
        if (f.firTyp == QLatin1String("3")) {
            const QString obec = DS_NajdiZujNazev(f.firZuj);
            return QStringLiteral("Občané obce %1 (IČZÚJ: %2)").arg(obec.isEmpty() ? f.firObec : obec, f.firZuj);
        }
        // A firm without an IČO is shown as code and premises: "SK" with "7" gives "SK-7", and an
        // empty code gives "CZ-7". For the remaining types the first part is the code alone.
        const QString prvni = f.firTyp == QLatin1String("5")
                                  ? QStringLiteral("%1-%2").arg(f.firKod.isEmpty() ? QStringLiteral("CZ") : f.firKod,
                                                                f.firPro)
                                  : f.firKod;
        return TCteckaHlaseni2012::p_SpojNeprazdne({prvni, f.firNazev, f.firUlice, f.firObec, f.firOrp, f.firZuj});
    }

    // pNazevSouboru: the waste's name as the file gives it, printed for a code that the
    // built-in catalogue (which holds only some rows) does not know.
    void odpad(db::DataSet& t, const TDS2012Odpad& o, const QString& pNazevSouboru) {
        const TSubjekt& r = ohlasovatel.subjekt;
        QString partKod, partZuj, partPro;
        // Counted before the partner lookup, so the first line is number 1 and the number passed
        // to BezPartnera is that of the line being converted. The count runs on over all lists of
        // one report.
        ++m_odpadu;
        // An index of 0 or less means that the line names no partner, and the three partner fields
        // stay unset. For a positive index the reporter's own code, ZÚJ and premises are the
        // starting values, and they remain if no firm row has that index.
        if (o.partnerIndex > 0) {
            partKod = icoText(r);
            partZuj = r.uNUTS5;
            partPro = r.uKodPro;
            bool nalezen = false;
            // The search moves the cursor of the shared firm table and does not put it back. The
            // first row with the index wins, and its values are copied out before the cursor moves
            // on.
            db::DataSet& f = *c.dsvTblFirma;
            for (f.first(); !f.eof() && !nalezen; f.next())
                if (f.value(QStringLiteral("FIR_PARTNERINDEX")).toLongLong() == o.partnerIndex) {
                    partKod = f.asString(QStringLiteral("FIR_KOD"));
                    partZuj = f.asString(QStringLiteral("FIR_ZUJ"));
                    partPro = f.asString(QStringLiteral("FIR_PRO"));
                    nalezen = true;
                }
            if (!nalezen) partneri.BezPartnera(QString::number(m_odpadu));
        }
        t.append();
        // The reporter is written here by its padded IČO whatever its type, while the partner
        // fields below take the code from the firm row.
        nastav(t, "ODP_EVIDKOD", icoText(r));
        nastav(t, "ODP_EVIDZUJ", r.uNUTS5);
        nastav(t, "ODP_EVIDPRO", r.uKodPro);
        nastav(t, "ODP_ROK", QString::number(ds.GetRokHlaseni()));
        nastav(t, "ODP_KOD", o.kodOdp);
        nastav(t, "ODP_KTG", o.ktg);
        // A line may carry a quantity on either side; one that is zero or negative leaves its
        // column unset, so an absent amount does not show as 0. ODP_MNMINUS follows the same rule.
        if (o.mnPlus > 0) nastav(t, "ODP_MNPLUS", mnozstvi(o.mnPlus));
        nastav(t, "ODP_ZPNAKL", o.kodNakl);
        nastav(t, "ODP_VRKKTG", o.vrakDruh);
        nastav(t, "ODP_VRKPOCET", o.vrakPocet);
        // The mark depends only on the vehicle's make being given, not on the waste code.
        if (!o.znackaAuta.isEmpty()) nastav(t, "ODP_ZVRAK", QStringLiteral("X"));
        nastav(t, "ODP_ELSKUP", o.elSkupina);
        nastav(t, "ODP_UPRES", o.upres);
        nastav(t, "ODP_PARTKOD", partKod);
        nastav(t, "ODP_PARTZUJ", partZuj);
        nastav(t, "ODP_PARTPRO", partPro);
        if (o.mnMinus > 0) nastav(t, "ODP_MNMINUS", mnozstvi(o.mnMinus));
        // The catalogue entry serves twice below: as the first part of a combined text and as the
        // plain name when no special text applies.
        const TDSKtl ktl = DS_NajdiKtl(o.kodOdp);
        QString text;
        // A special text needs a filled upres. A vehicle waste with a make then shows the make; a
        // code whose fifth and sixth characters are "99", such as "200199", shows "catalogue name
        // / upres", but only if the catalogue knows the code.
        if (!o.upres.isEmpty()) {
            if (RIdiro::DA_OdpadJeVrak(o.kodOdp) && !o.znackaAuta.isEmpty())
                text = o.znackaAuta;
            else if (o.kodOdp.mid(4, 2) == QLatin1String("99") && !ktl.ktlNazev.isEmpty())
                text = QStringLiteral("%1 / %2").arg(ktl.ktlNazev, o.upres);
        }
        // Reached with an empty text when neither special case applied. The catalogue name goes
        // first and the file's name is the fallback.
        if (text.isEmpty()) text = ktl.ktlNazev.isEmpty() ? pNazevSouboru.trimmed() : ktl.ktlNazev;
        nastav(t, "ODP_TXT", text);
        nastav(t, "ODP_PARTTXT", textPartnera(partKod, partZuj, partPro));
        t.post();
    }

    // The reporter, its seat, the year and the date of filling in.
    void otevri(const QString& pDatumVyplneni) {
        // Work table 0 has to be there before the first firma call below, which appends to the
        // firm table.
        c.p_VytvorTabulku(0);
        ohlasovatel.Clear();
        // The subject must be set before parametry runs, because the production form's function
        // takes this very object as its argument.
        ohlasovatel.subjekt = ds.GetSubjektFromOhlasovatel(subProvoz);
        // A reporter of type "X" on the production form takes its identifier as the premises code.
        // Since that is normally not "0", such a reporter is treated below as an establishment and
        // gets a seat row too.
        if (typ == hlasProd && ohlasovatel.subjekt.uTypSub == QLatin1String("X") &&
            !ohlasovatel.subjekt.uIdentifikator.isEmpty())
            ohlasovatel.subjekt.uKodPro = ohlasovatel.subjekt.uIdentifikator;
        ohlasovatel.subParams = parametry();
        // The total number of vehicles is handed to the reader itself, for the transporter form
        // only.
        if (typ == hlasDo) c.SetDopravceCelkovyPocetVozidel(ohlasovatel.subParams.supCelkovyPocetVozidel);
        const QString orpSidla = koren().Text(QStringLiteral("sekce1/ohlasovatelOstatni/orp"));
        // Premises "0" mean the seat. Any other value, even an empty one, counts as an
        // establishment, so two firm rows are written: the establishment first, then its seat.
        const bool zaProvozovnu = ohlasovatel.subjekt.uKodPro != QLatin1String("0");
        // The producers' forms give the establishment's ORP under provozovna, the landfill,
        // facility and transporter forms under the place away from the seat.
        const bool mimoSidlo = typ == hlasSkl || typ == hlasZar || typ == hlasDo;
        const QString orpProvozovny =
            koren().Text(mimoSidlo ? QStringLiteral("sekce1/provozovna/umisteni/neniVSidle/orpSop/orpSopKod")
                                   : QStringLiteral("sekce1/provozovna/orp"));
        // The reporter's row gets the ORP of the place it stands for: the establishment's when it
        // is one, else that of the seat.
        firma(ohlasovatel, zaProvozovnu ? orpProvozovny : orpSidla);
        if (zaProvozovnu) {
            TDS2012Subjekt sidlo;
            sidlo.Clear();
            // The three producers' forms carry the seat's own data, so the seat row is read from
            // the file. It repeats the establishment's contact parameters.
            if (typ == hlasProd || typ == hlasProdAv || typ == hlasProdEl) {
                sidlo.subjekt = ds.GetSubjektFromOhlasovatel(subSidlo);
                TDS2012::SubParams_Copy(ohlasovatel.subParams, sidlo.subParams);
            } else {
                // These forms give no seat data, so the row is made up of the reporter's IČO and
                // type with premises "0", and the user is told. The row is still needed: majitel
                // looks up a landfill's or facility's owner by IČO and premises "0".
                DAdbtlm::DA_SubjektClear(sidlo.subjekt);
                sidlo.subjekt.uICO = ohlasovatel.subjekt.uICO;
                sidlo.subjekt.uKodPro = QStringLiteral("0");
                sidlo.subjekt.uTypSub = ohlasovatel.subjekt.uTypSub;
                RIdiro::DA_BoxInfo(QStringLiteral("Datový standard od roku 2012 pro hlášení typu '%1' neobsahuje "
                                                  "informace o sídle subjektu!")
                                       .arg(TDS2012::GetHlaseniDesc(typ)));
                // What else the made-up seat row gets depends on the form: a facility passes on
                // all parameters, and a transporter only its total vehicle count. That count goes
                // into the establishment's field because firma fills FIR_POCVOZ from there. A
                // landfill's row keeps the cleared parameters.
                if (typ == hlasZar) TDS2012::SubParams_Copy(ohlasovatel.subParams, sidlo.subParams);
                if (typ == hlasDo)
                    sidlo.subParams.supCelkovyPocetVozidelProvozovny = ohlasovatel.subParams.supCelkovyPocetVozidel;
            }
            firma(sidlo, orpSidla);
        } else if (typ == hlasSkl || typ == hlasZar) {
            // For a landfill or facility that reports as the seat, the user is told when the
            // address carries neither of the two ZÚJ elements. The firm row has already been
            // written and stays.
            const TDSXml a = koren().Najdi(QStringLiteral(
                "sekce1/provozovna/umisteni/neniVSidle/adresaProvozovna/adresa/adresaVyber/adresaNonIszr/adresaCr"));
            if (a.Text(QStringLiteral("zujKod")).isEmpty() && a.Text(QStringLiteral("iczujKod")).isEmpty())
                RIdiro::DA_BoxInfo(QStringLiteral("Datový standard od roku 2012 pro hlášení typu '%1' neobsahuje "
                                                  "informace o subjektu!")
                                       .arg(TDS2012::GetHlaseniDesc(typ)));
        }
        // Runs after the subject is complete, including the premises code replaced above, because
        // it copies those values into the reader.
        nastavOhlasovatele(koren().Int(QStringLiteral("sekce1/rok")));
        c.FPrijemce.Datum = DAFormatSettings::DateToStr(TDS2012::XmlTextToDate(pDatumVyplneni));
    }

    // Publishes the reporter as the reader's only one and selects it for export. It throws when
    // the recognised type is none of the six, which can happen after firm rows have been written.
    void nastavOhlasovatele(int pRok) {
        const TSubjekt& s = ohlasovatel.subjekt;
        TDSOhlasovatel o;
        // With false, a foreign reporter or citizens of a municipality get the padded IČO here,
        // although the firm row has another code for them.
        o.Ic = kodSubjektu(s, false);
        o.Zuj = s.uNUTS5;
        o.Provoz = s.uKodPro;
        o.Nazev = s.uNazev1;
        o.KodZeme = s.uKodStat;
        o.Rok = QString::number(pRok);
        // The form code is the one of the type the reader recognised for its file.
        switch (c.FDS2012HlaseniType) {
            case hlasProd: o.MzpKod = TDSMzpKod::F_ODP_PROD; break;
            case hlasProdAv: o.MzpKod = TDSMzpKod::F_ODP_PROD_AV; break;
            case hlasProdEl: o.MzpKod = TDSMzpKod::F_ODP_PROD_EL; break;
            case hlasSkl: o.MzpKod = TDSMzpKod::F_ODP_SKL; break;
            case hlasZar: o.MzpKod = TDSMzpKod::F_ODP_ZAR; break;
            case hlasDo: o.MzpKod = TDSMzpKod::F_ODP_DO; break;
            default: throw DAerror::Exception(QStringLiteral("Chyba detekce typu hlášení!"));
        }
        // The list is replaced first and the pointer taken afterwards, because it points into the
        // list. Code that replaces the list later has to set the pointer again.
        c.FOhlasovatele = {o};
        c.FExportOhlasovatel = &c.FOhlasovatele.front();
    }

    // Returns the root element of the form being converted. It has to be set before otevri, since
    // calling an empty std::function throws.
    std::function<TDSXml()> koren;
    // Returns the reporter's parameters. It is called once, in otevri, after ohlasovatel.subjekt
    // is filled.
    std::function<TDS2012SubParams()> parametry;
    // Filled by otevri and read afterwards by odpad and the conversions of the forms; it has to
    // stay unchanged once wastes are being written.
    TDS2012Subjekt ohlasovatel;
    // The partner list's entries whose index cannot be read and the waste lines that then
    // lose their partner, for the one warning.
    TTextyPartneruHlaseni partneri{nullptr};

  private:
    TCteckaHlaseni2012& c;
    TDS2012& ds;
    TDS2012HlaseniType typ;
    int m_odpadu = 0;  // the waste lines converted so far
};

// The owner's IČO as the report gives it, for the print of an owner without a firm row;
// empty when the report gives none.
QString icoMajitele(const TSubjekt& pMajitel) { return pMajitel.uICO > 0 ? icoText(pMajitel) : QString(); }

// The owner's seat row of a landfill or facility: its code, ZÚJ and premises.
void majitel(TCteckaHlaseni2012& c, const TSubjekt& pMajitel, QString& pKod, QString& pZuj, QString& pPro) {
    TDSFirma f;
    // Searches the firm table for the padded IČO with premises "0" and no ZÚJ given. When nothing
    // is found the three outputs keep their values, so callers pass empty strings and the owner
    // columns then stay unset; the owner's IČO is written separately.
    if (!c.p_NajdiFirmu(icoText(pMajitel), QString(), f, QStringLiteral("0"))) return;
    pKod = f.firKod;
    pZuj = f.firZuj;
    pPro = f.firPro;
}

// The three group codes written with an underscore become the dashed form, "S_IO" to "S-IO". Only
// an exact match is changed; any other code, including one already dashed, is returned as it is.
QString skupina(const QString& pKod) {
    QString k = pKod;
    for (const char* s : {"S_IO", "S_OO", "S_NO"})
        if (k == QLatin1String(s)) k.replace(QLatin1Char('_'), QLatin1Char('-'));
    return k;
}

// The partners of section 2 as firm rows (they come before the wastes that name them),
// by the print forms' one rule of the partner list: an entry whose index cannot be read
// is passed over, the entries after it still count, and the conversion warns once.
void prevedPartnery(TDS2012& ds, const TDSXml& pKoren, TPrevod& p) {
    for (TDSXml s = pKoren.Prvni(QStringLiteral("sekce2/partnerSeq")); !s.isNull(); s = s.Dalsi()) {
        int index = 0;
        // Index both decides whether the entry counts and supplies the number, under which firma
        // stores the row for odpad to find.
        if (p.partneri.Index(TXmlElement(s.dom()), index))
            p.firma(ds.GetSubjektFromPartner(s.Najdi(QStringLiteral("partner")), index));
    }
}

// Each balance line of each item of a waste list through pOdpad (item, its category,
// balance line), category "O_N" written as "O/N".
template <typename F>
void prevedSeznam(db::DataSet& t, const TDSXml& pKoren, const QString& pSeznam, TPrevod& p, F pOdpad) {
    for (TDSXml o = pKoren.Prvni(pSeznam); !o.isNull(); o = o.Dalsi()) {
        const QString ktg = o.Text(QStringLiteral("kategorieOdpaduVyberVycet"));
        // Each balance line makes a row of its own, so an item with three lines gives three rows
        // with the same code and category. An item without balance lines gives none.
        for (TDSXml b = o.Prvni(QStringLiteral("bilanceSeq")); !b.isNull(); b = b.Dalsi()) {
            TDS2012Odpad odpad = pOdpad(o, ktg, b);
            // pOdpad gets the category as the file writes it, and the record is corrected
            // afterwards. Other categories stay as pOdpad set them.
            if (ktg == QLatin1String("O_N")) odpad.ktg = QStringLiteral("O/N");
            p.odpad(t, odpad, o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev")));
        }
    }
}

// Vehicles: list 2 (the selected vehicles with make and count) into the vehicle table,
// list 3 into the waste table.
void prevedAutovraky(TCteckaHlaseni2012& c, TDS2012_av& ds, TPrevod& p) {
    const TDSXml root = ds.Xml_F_ODP_PROD_AV();
    // Partners come first, because both lists below look up their partner rows by index.
    prevedPartnery(ds, root, p);
    db::DataSet& odpady = *c.p_VytvorTabulku(1);
    db::DataSet& vraky = *c.p_VytvorTabulku(4);
    const qint64 id = p.ohlasovatel.subjekt.uIdSub;
    // Both lists go through the same TPrevod, so their lines are counted together: after two lines
    // in list 2 the first line of list 3 is number 3.
    prevedSeznam(vraky, root, QStringLiteral("sekce2/odpadList2Seq"), p,
                 [&](const TDSXml& o, const QString& ktg, const TDSXml& b) {
                     return ds.GetOdpadFromOdpad2Seq(id, o.Text(QStringLiteral("katalogoveCisloOdpadu/kod")),
                                                     o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev")), ktg,
                                                     o.Text(QStringLiteral("tovarniZnackaAutovraku")), b);
                 });
    prevedSeznam(odpady, root, QStringLiteral("sekce2/odpadList3Seq"), p,
                 [&](const TDSXml& o, const QString& ktg, const TDSXml& b) {
                     return TDS2012_av::GetOdpadFromOdpad3Seq(id, o.Text(QStringLiteral("katalogoveCisloOdpadu/kod")),
                                                              o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev")),
                                                              ktg, b);
                 });
    // Called for each table only after all its rows are in.
    c.p_OdpadyPoradi(vraky);
    c.p_OdpadyPoradi(odpady);
}

// Electrical equipment: one waste list whose wastes carry the equipment group.
void prevedElektro(TCteckaHlaseni2012& c, TDS2012_el& ds, TPrevod& p) {
    const TDSXml root = ds.Xml_F_ODP_PROD_EL();
    prevedPartnery(ds, root, p);
    db::DataSet& odpady = *c.p_VytvorTabulku(1);
    const qint64 id = p.ohlasovatel.subjekt.uIdSub;
    prevedSeznam(odpady, root, QStringLiteral("sekce2/odpadSeq"), p,
                 [&](const TDSXml& o, const QString& ktg, const TDSXml& b) {
                     return TDS2012_el::GetOdpadFromOdpadSeq(id, o.Text(QStringLiteral("katalogoveCisloOdpadu/kod")),
                                                             o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev")), ktg,
                                                             o.Text(QStringLiteral("oznaceniSkupiny")), b);
                 });
    c.p_OdpadyPoradi(odpady);
}

// One landfill row of the reporter pR and report year pRok.
void radekSkladky(TCteckaHlaseni2012& c, db::DataSet& t, const TSubjekt& r, const TDS2012Skladka& s, int pRok) {
    QString mKod, mZuj, mPro;
    // Done before the new row is appended. The strings stay empty when the owner has no firm row,
    // and then only SKA_MAJICO tells who the owner is.
    majitel(c, s.majitel, mKod, mZuj, mPro);
    // Brings a year to a plain whole number: " 2030 " becomes "2030", and a text that is not a
    // number becomes "0". The callers test for an empty text first, so a missing year leaves the
    // column unset instead of giving "0".
    const auto cele = [](const QString& v) {
        bool ok = false;
        const int i = v.trimmed().toInt(&ok);
        return QString::number(ok ? i : 0);
    };
    t.append();
    nastav(t, "SKA_MAJKOD", mKod);
    nastav(t, "SKA_MAJZUJ", mZuj);
    nastav(t, "SKA_MAJPRO", mPro);
    nastav(t, "SKA_MAJICO", icoMajitele(s.majitel));
    nastav(t, "SKA_IDENT", s.identifikacniKodSkladky);
    nastav(t, "SKA_FIRKOD", icoText(r));
    nastav(t, "SKA_FIRZUJ", r.uNUTS5);
    nastav(t, "SKA_FIRPRO", r.uKodPro);
    nastav(t, "SKA_ROK", QString::number(pRok));
    nastav(t, "SKA_ZUJ", s.mistoZuj);
    nastav(t, "SKA_OBEC", s.mistoObec);
    nastav(t, "SKA_KOD", s.kodSkladky);
    if (!s.rokPredpokladanehoZahajeniProvozu.isEmpty())
        nastav(t, "SKA_ROKZAHAJ", cele(s.rokPredpokladanehoZahajeniProvozu));
    if (!s.ukonceniProvozu.isEmpty()) nastav(t, "SKA_ROKUKONC", cele(s.ukonceniProvozu));
    nastav(t, "SKA_NAZEV", s.mistniNazevSkladky);
    if (s.plynJeOdcerpavan) nastav(t, "SKA_PLYNCERP", QStringLiteral("1"));
    // The use the report chooses; for another use ("JINY", or no choice) the text it gives.
    const bool jiny = s.plynJeVyuzivanPopis.isEmpty() || s.plynJeVyuzivanPopis == QLatin1String("JINY");
    nastav(t, "SKA_PLYNVYUZ",
           jiny && !s.plynJeVyuzivanPopisJiny.trimmed().isEmpty() ? s.plynJeVyuzivanPopisJiny : s.plynJeVyuzivanPopis);
    // The term of reclamation also sets the flag: SKA_REKPROB is "1" just when the report gives a
    // date, and unset otherwise.
    if (!s.rekultivaceTerminUkonceni.isEmpty()) {
        nastav(t, "SKA_REKPROB", QStringLiteral("1"));
        t.setValue(QStringLiteral("SKA_DATUKONCREK"), TDS2012::XmlTextToDate(s.rekultivaceTerminUkonceni));
    }
    if (!s.uzavrenaOpetovneZahajeni.isEmpty())
        t.setValue(QStringLiteral("SKA_DATZNOVA"), TDS2012::XmlTextToDate(s.uzavrenaOpetovneZahajeni));
    // Writes one group into the columns with the given suffix, for example "2" into SKA_SKUP2 and
    // SKA_KAPVOLN2. The Latin-1 temporary lives until the call ends, and nastav makes its own
    // string of the name, so the pointer is not used too late.
    const auto zapisSkupinu = [&t](const QString& pPrip, const TDS2012SkladkaSkupina& g) {
        nastav(t, QStringLiteral("SKA_SKUP%1").arg(pPrip).toLatin1().constData(), skupina(g.kodSkupiny));
        nastav(t, QStringLiteral("SKA_KAPPROJ%1").arg(pPrip).toLatin1().constData(), g.provozovanaKapacitaM3, true);
        nastav(t, QStringLiteral("SKA_KAPVOLN%1").arg(pPrip).toLatin1().constData(), g.volnaKapacitaM3, true);
        nastav(t, QStringLiteral("SKA_KAPPLAN%1").arg(pPrip).toLatin1().constData(), g.planovanaKapacitaM3, true);
    };
    // A standard code means a landfill with one group, kept in columns "1" alone. Otherwise the
    // row is marked as having more groups, and each group has a fixed place: S-IO in 1, S-OO in 2,
    // S-NO in 3 and the rest in O. A missing group leaves its columns unset; the others do not
    // move up.
    if (!s.skupinaStandard.kodSkupiny.isEmpty()) {
        zapisSkupinu(QStringLiteral("1"), s.skupinaStandard);
    } else {
        nastav(t, "SKA_SKUPVICE", QStringLiteral("1"));
        zapisSkupinu(QStringLiteral("1"), s.skupinaSIO);
        zapisSkupinu(QStringLiteral("2"), s.skupinaSOO);
        zapisSkupinu(QStringLiteral("3"), s.skupinaSNO);
        zapisSkupinu(QStringLiteral("O"), s.skupinaOstatni);
    }
    nastav(t, "SKA_FINREZ", s.financniRezerva, true);
    t.post();
}

void prevedSkladku(TCteckaHlaseni2012& c, TDS2012_skl& ds, TPrevod& p) {
    db::DataSet& t = *c.p_VytvorTabulku(3);
    radekSkladky(c, t, p.ohlasovatel.subjekt, ds.GetSkladkaFromSekce4(p.ohlasovatel.subjekt), ds.GetRokHlaseni());
    const TDSXml v = ds.Xml_F_ODP_SKL().Najdi(QStringLiteral("sekce4/vypisZBankovnihoUctu"));
    const QString nazev = v.Text(QStringLiteral("fileName")), data = v.Text(QStringLiteral("data"));
    // The bank statement is passed on only when both its name and its content are there.
    if (!nazev.isEmpty() && !data.isEmpty()) c.p_UlozAZobrazPrilohu(nazev, data);
}

// The landfill of a production report: the import object's record, with the reserve
// and the free capacities of section 4's table where the record lacks them.
TDS2012Skladka skladkaProdukce(const TDS2012_prod& ds, const TDSXml& pKoren) {
    // Works on a copy, so the import object's own record is not changed by the values added below.
    TDS2012Skladka s = ds.Skladka();
    const TDSXml tab = pKoren.Najdi(QStringLiteral("sekce4/tabulka1"));
    if (tab.isNull()) return s;
    // The record's value goes first; the table only fills a gap. This is done before the test of
    // the groups, so the reserve is completed even when the groups are already known.
    if (s.financniRezerva.isEmpty()) s.financniRezerva = tab.Text(QStringLiteral("stavFinancniRezervy"));
    const bool prazdne = s.skupinaStandard.kodSkupiny.isEmpty() && s.skupinaSIO.kodSkupiny.isEmpty() &&
                         s.skupinaSOO.kodSkupiny.isEmpty() && s.skupinaSNO.kodSkupiny.isEmpty();
    // One known group code is enough to keep the record's groups as they are, so data from the
    // record and the table are not mixed.
    if (!prazdne) return s;
    const QString vyber = QStringLiteral("skladky/skladkaOdpVyber/");
    // The presence of the element "viceskupinova" decides between several groups and one standard
    // group.
    if (!tab.Najdi(vyber + QStringLiteral("viceskupinova")).isNull()) {
        for (const auto& [prvek, kod, g] :
             {std::tuple{"sio", "S-IO", &s.skupinaSIO}, {"soo", "S-OO", &s.skupinaSOO}, {"sno", "S-NO", &s.skupinaSNO}}) {
            const QString je = vyber + QStringLiteral("viceskupinova/") + QLatin1String(prvek) + QStringLiteral("/je");
            // A group counts only if its "je" element exists. The codes are written with a dash at
            // once, so skupina later passes them unchanged.
            if (tab.Najdi(je).isNull()) continue;
            g->kodSkupiny = QLatin1String(kod);
            g->volnaKapacitaM3 = tab.Text(je + QStringLiteral("/kapacita/volnaKapacitaM3"));
        }
    } else {
        s.skupinaStandard.kodSkupiny = tab.Text(vyber + QStringLiteral("standardni/skladkaStandardniVyberVycet"));
        s.skupinaStandard.volnaKapacitaM3 =
            tab.Text(vyber + QStringLiteral("standardni/skladkaOdpKapacita/volnaKapacitaM3"));
    }
    return s;
}

void prevedProdukci(TCteckaHlaseni2012& c, TDS2012_prod& ds, TPrevod& p) {
    const TDSXml root = ds.Xml_F_ODP_PROD();
    prevedPartnery(ds, root, p);
    db::DataSet& odpady = *c.p_VytvorTabulku(1);
    const qint64 id = p.ohlasovatel.subjekt.uIdSub;
    prevedSeznam(odpady, root, QStringLiteral("sekce2/odpadSeq"), p,
                 [id](const TDSXml& o, const QString& ktg, const TDSXml& b) {
                     return TDS2012_prod::GetOdpadFromOdpadSeq(id, o.Text(QStringLiteral("katalogoveCisloOdpadu/kod")),
                                                               o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev")),
                                                               ktg, b);
                 });
    c.p_OdpadyPoradi(odpady);
    // The sludge table is created even when the report has no sludge, and is then left empty.
    db::DataSet& kaly = *c.p_VytvorTabulku(2);
    const TDSXml kal = root.Najdi(QStringLiteral("sekce3/tabulkySekce3/tabulkaSekce3Seq"));
    // At most one row is written, from the first table of section 3, and only when the section has
    // content.
    if (root.HasChildNodes(QStringLiteral("sekce3")) && !kal.isNull()) {
        const TSubjekt& r = p.ohlasovatel.subjekt;
        kaly.append();
        // A reporter of type "X" has no IČO to show, so it is given by its state code or
        // identifier; the others by the padded IČO.
        nastav(kaly, "KAL_FIRKOD", r.uTypSub == QLatin1String("X") ? kodSubjektu(r, false) : icoText(r));
        nastav(kaly, "KAL_FIRZUJ", r.uNUTS5);
        nastav(kaly, "KAL_FIRPRO", r.uKodPro);
        nastav(kaly, "KAL_ROK", QString::number(ds.GetRokHlaseni()));
        for (const auto& [prvek, pole] :
             {std::pair{"susina", "KAL_SUSINA"}, {"ph", "KAL_PH"}, {"cd", "KAL_CD"}, {"cu", "KAL_CU"},
              {"hg", "KAL_HG"}, {"pb", "KAL_PB"}, {"zn", "KAL_ZN"}, {"as", "KAL_AS"}, {"cr", "KAL_CR"},
              {"ni", "KAL_NI"}, {"aox", "KAL_AOX"}, {"pcb", "KAL_PCB"}})
            TDS2012::SetValueIfNotEmpty(kaly, QString::fromLatin1(pole), kal.Text(QString::fromLatin1(prvek)),
                                        db::FieldType::Double);
        const QString m = QStringLiteral("mikrobiologickeUkazateleKalu/");
        for (const auto& [cesta, pole] :
             {std::pair{"enterokoky/minHodnota", "KAL_ENTMIN"}, {"enterokoky/maxHodnota", "KAL_ENTMAX"},
              {"termotolerantniKoliformnBakterie/minHodnota", "KAL_TKBMIN"},
              {"termotolerantniKoliformnBakterie/maxHodnota", "KAL_TKBMAX"},
              {"salmonellaSP/pozitivni", "KAL_SALPOZITIV"}, {"salmonellaSP/negativni", "KAL_SALNEGATIV"}}) {
            int v = 0;
            // The field is set only if a whole number can be read, so a reported 0 is stored while
            // a missing value leaves the column unset.
            if (kal.TryInt(m + QString::fromLatin1(cesta), v)) kaly.setValue(QString::fromLatin1(pole), v);
        }
        kaly.post();
    }
    db::DataSet& skladky = *c.p_VytvorTabulku(3);
    // Table 3 exists in either case, but it gets a row only when section 4 has content.
    if (root.HasChildNodes(QStringLiteral("sekce4")))
        radekSkladky(c, skladky, p.ohlasovatel.subjekt, skladkaProdukce(ds, root), ds.GetRokHlaseni());
}

void prevedZarizeni(TCteckaHlaseni2012& c, TDS2012_zar& ds, TPrevod& p) {
    db::DataSet& t = *c.p_VytvorTabulku(5);
    const TSubjekt& r = p.ohlasovatel.subjekt;
    const TDS2012Zarizeni z = ds.GetZarizeniFromSekce4(r);
    QString mKod, mZuj, mPro;
    // Relies on the firm rows written by otevri, as the landfill's owner does.
    majitel(c, z.majitel, mKod, mZuj, mPro);
    t.append();
    nastav(t, "ZAR_MAJKOD", mKod);
    nastav(t, "ZAR_MAJZUJ", mZuj);
    nastav(t, "ZAR_MAJPRO", mPro);
    nastav(t, "ZAR_MAJICO", icoMajitele(z.majitel));
    nastav(t, "ZAR_IDENT", z.identifikacniKodZarizeni);
    nastav(t, "ZAR_FIRKOD", icoText(r));
    nastav(t, "ZAR_FIRZUJ", r.uNUTS5);
    nastav(t, "ZAR_FIRPRO", r.uKodPro);
    nastav(t, "ZAR_ROK", QString::number(ds.GetRokHlaseni()));
    nastav(t, "ZAR_ZUJ", z.mistoZuj);
    nastav(t, "ZAR_OBEC", z.mistoObec);
    nastav(t, "ZAR_KOD", z.druhZarizeni);
    // Both states are written here, "1" or "0", so the column is set for every facility.
    nastav(t, "ZAR_MOBILNI", z.mobilniZarizeni ? QStringLiteral("1") : QStringLiteral("0"));
    nastav(t, "ZAR_TECHPOP", z.popisTechnologie);
    nastav(t, "ZAR_TECHVYR", z.nazevVyrobceTechnologie);
    // The dates are converted only when given; without a text the column stays unset.
    if (!z.datumPovoleniProvozu.isEmpty())
        t.setValue(QStringLiteral("ZAR_DATPOVOL"), TDS2012::XmlTextToDate(z.datumPovoleniProvozu));
    if (!z.datumZahajeniProvozu.isEmpty())
        t.setValue(QStringLiteral("ZAR_DATZAHAJ"), TDS2012::XmlTextToDate(z.datumZahajeniProvozu));
    // The year is copied as text, without the conversion to a whole number that the landfill's
    // years go through.
    nastav(t, "ZAR_ROKUKONC", z.rokPredpokladanehoUkonceniProvozu);
    // A text column: the report's number as it stands.
    nastav(t, "ZAR_KAPACITA", z.projektovaKapacitaTunyZaRok);
    if (!z.docasneOdstDatumPredpZahajeni.isEmpty())
        t.setValue(QStringLiteral("ZAR_DATZNOVA"), TDS2012::XmlTextToDate(z.docasneOdstDatumPredpZahajeni));
    t.post();
    // A second table lists the wastes of the facility's catalogue, one row for each odpadSeq
    // element.
    db::DataSet& pov = *c.p_VytvorTabulku(6);
    for (TDSXml o = ds.Xml_F_ODP_ZAR().Prvni(QStringLiteral("sekce4/katalogOdpadu/odpadSeq")); !o.isNull();
         o = o.Dalsi()) {
        const QString kod = o.Text(QStringLiteral("katalogoveCisloOdpadu/kod"));
        const QString ktg = o.Text(QStringLiteral("kategorieOdpaduVyberVycet"));
        const QString nazev = o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev"));
        pov.append();
        nastav(pov, "POZ_KOD", kod);
        nastav(pov, "POZ_KTG", ktg);
        nastav(pov, "POZ_UPRES", nazev);
        // POZ_KTG keeps the category as the file writes it, and this column holds the printed
        // form: "O_N" becomes "O/N". The replacement works on a copy, so ktg itself is not
        // changed.
        nastav(pov, "POZ_KTGTXT", QString(ktg).replace(QLatin1Char('_'), QLatin1Char('/')));
        nastav(pov, "POZ_TXT", nazev);
        pov.post();
    }
}

}  // namespace

// Imports the file, opens the reader's tables and runs the conversion of the form's type. Failure
// is reported by exceptions, not by the result: an unsupported type throws before anything is
// created, and the function otherwise returns true.
bool DS2012_PrevedProCtecku(TCteckaHlaseni2012& c, const QString& pSoubor, TDS2012HlaseniType pTyp) {
    std::unique_ptr<TDS2012> ds;
    switch (pTyp) {
        case hlasProd: ds = std::make_unique<TDS2012_prod>(pSoubor, nullptr, QString(), nullptr); break;
        case hlasProdAv:
            ds = std::make_unique<TDS2012_av>(pSoubor, nullptr, QString(), TVrakyList4Udaje(), TVrakyList5Udaje(),
                                              nullptr);
            break;
        case hlasProdEl: ds = std::make_unique<TDS2012_el>(pSoubor, nullptr, QString(), nullptr); break;
        case hlasSkl: ds = std::make_unique<TDS2012_skl>(pSoubor, nullptr, QString(), nullptr); break;
        case hlasZar: ds = std::make_unique<TDS2012_zar>(pSoubor, nullptr, QString(), nullptr); break;
        case hlasDo: ds = std::make_unique<TDS2012_do>(pSoubor, nullptr, QString(), nullptr); break;
        default: throw DAerror::Exception(QStringLiteral("Nepodporovaný typ hlášení!"));
    }
    // The import fills the object that the conversions read, such as the landfill record of a
    // production report, so it precedes them all.
    ds->Import2Object();
    // Declared after ds, and therefore destroyed before the report it refers to.
    TPrevod p(c, *ds, pTyp);
    // The form's root, its parameters and its conversion (the transporter has none).
    std::function<void()> preved = [] {};
    if (auto* prod = dynamic_cast<TDS2012_prod*>(ds.get())) {
        // The functions set in these branches hold plain pointers into ds and references to p and
        // c. They are used only within this call, while all of these exist.
        p.koren = [prod] { return prod->Xml_F_ODP_PROD(); };
        // Takes the reporter by reference to p, so it sees the subject that otevri has stored by
        // the time it is called, not the empty one of this moment.
        p.parametry = [prod, &p] { return prod->GetSubParamsFromOhlasovatel(p.ohlasovatel); };
        preved = [&c, prod, &p] { prevedProdukci(c, *prod, p); };
    } else if (auto* av = dynamic_cast<TDS2012_av*>(ds.get())) {
        p.koren = [av] { return av->Xml_F_ODP_PROD_AV(); };
        p.parametry = [av] { return av->GetSubParamsFromOhlasovatel(); };
        preved = [&c, av, &p] { prevedAutovraky(c, *av, p); };
    } else if (auto* el = dynamic_cast<TDS2012_el*>(ds.get())) {
        p.koren = [el] { return el->Xml_F_ODP_PROD_EL(); };
        p.parametry = [el] { return el->GetSubParamsFromOhlasovatel(); };
        preved = [&c, el, &p] { prevedElektro(c, *el, p); };
    } else if (auto* skl = dynamic_cast<TDS2012_skl*>(ds.get())) {
        p.koren = [skl] { return skl->Xml_F_ODP_SKL(); };
        p.parametry = [skl] { return skl->GetSubParamsFromOhlasovatel(); };
        preved = [&c, skl, &p] { prevedSkladku(c, *skl, p); };
    } else if (auto* zar = dynamic_cast<TDS2012_zar*>(ds.get())) {
        p.koren = [zar] { return zar->Xml_F_ODP_ZAR(); };
        p.parametry = [zar] { return zar->GetSubParamsFromOhlasovatel(); };
        preved = [&c, zar, &p] { prevedZarizeni(c, *zar, p); };
    } else if (auto* dop = dynamic_cast<TDS2012_do*>(ds.get())) {
        p.koren = [dop] { return dop->Xml_F_ODP_DO(); };
        p.parametry = [dop] { return dop->GetSubParamsFromOhlasovatel(); };
    }
    // The date of filling in has the same path in all forms. otevri must finish before preved,
    // which needs the reporter and the firm table.
    p.otevri(p.koren().Text(QStringLiteral("sekce1/hlaseniVyplnil/datumVyplneni")));
    // For a transporter this calls the empty function set at the start, so its report gives firm
    // rows and the reporter but no waste, landfill or facility tables.
    preved();
    // Comes last, since unreadable partner entries and waste lines without a partner are collected
    // during the whole conversion and reported together.
    p.partneri.Upozorni();
    return true;
}

// Puts the conversion into the handler pointer. It has to be called before a report is to be
// converted through that pointer; calling it again only sets the same value.
void DS2012_InstallPrevodCtecky() { DS2012_PrevedHandler = &DS2012_PrevedProCtecku; }
