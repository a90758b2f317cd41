// The record sections of the occurrences window: for each its place in the tree, its
// statement, the columns of its grid and its calculated columns; the product groups of the
// take-back records and the code tables of the calculated columns.
#include <QComboBox>

#include "fVyskyt.h"

namespace {

// Builds the catalogue that drives the occurrences window and turns the codes its statements fetch
// into Czech text. The catalogue is put together once, on the first call of TfrmVyskyt::Katalog(),
// from helpers that join SQL pieces and column lists, and is then handed out read-only. A
// section's field names are plain strings repeated in its statement, its columns and its
// calculated list, and nothing here checks that they agree. Take-back groups depend on the year,
// the other code tables are fixed. The transport state goes through a handler kept in one function
// static for the whole program; until it is set, the raw state is shown.
TVyskytStavPrepravy& stavPrepravy() {
    // A function static is built on first use, so the handler can be set even from another unit's
    // static initialiser, with no dependence on the order in which units are initialised.
    static TVyskytStavPrepravy h;
    return h;
}

// The evident's columns most sections share.
const char* const cPartner =
    "SUB.ID_SUB, SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO, SUB.ICZ, SUB.ICP, SUB.INTERNI_ICP";

using S = TfrmVyskyt::TSloupec;

// The two arguments are the third value of the name and IČO columns, which differs by section:
// partnerBlok(40, 10) for waste, partnerBlok(25, 10) for used parts. A section using this block
// must select the fields of cPartner and also declare cIczIcp as calculated, because no statement
// returns it. The last four entries have no caption and carry the final flag; they are listed so
// that the raw fields stay available beside the captioned ones.
std::vector<S> partnerBlok(int pNazev, int pIco) {
    return {{"NAZEV1", "název subjektu", pNazev, false, nullptr, false},
            {"ICO", "IČO", pIco, true, nullptr, false},
            {"cIczIcp", "IČZ/IČP", 15, true, nullptr, false},
            {"KOD_PRO", "provoz", 12, true, nullptr, false},
            {"ICZ", nullptr, 8, false, nullptr, true},
            {"ICP", nullptr, 10, false, nullptr, true},
            {"INTERNI_ICP", nullptr, 12, false, nullptr, true},
            {"ID_SUB", nullptr, 0, false, nullptr, true}};
}

// Takes the first list by value, so the caller's list stays as it was and can be reused: obalSub
// serves two sections this way. Order is kept, first list then second. For the waste section the 8
// entries of partnerBlok are followed by 7 of its own, 15 in total.
std::vector<S> plus(std::vector<S> a, const std::vector<S>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives a QString to start a concatenation with, since two plain literals cannot be added with +.
// Neighbouring literals inside one call are joined by the compiler, so each piece needs its own
// leading or trailing space, or two SQL words would run together.
QString q(const char* pText) { return QString::fromUtf8(pText); }

// Section 21 and 22: the transport records in which the subject is a participant.
QString vurevSql(bool pSablony) {
    // The joins to ELP_NAKLADKA and ELP_DOPRAVA multiply rows: a record with two loads and three
    // carriers gives 2 x 3 = 6 joined rows. They are equal in the selected columns, so distinct
    // folds them into one; selecting a column of N or D would bring the repeats back. The
    // participants are left-joined, so a record without a carrier is still found through its
    // sender, recipient or loading place. SUBJEKT is joined with inner join, so a record whose
    // ELP_EVIDENT has no subject row drops out.
    return q("select distinct S.ID_SUB, S.NAZEV1 as EVID_NAZEV, S.ICO as EVID_ICO, S.KOD_PRO as EVID_PRO,"
             " P.ELP_ICOL, P.ELP_INTERNI_CISLO, P.ELP_STAV, P.ELP_DATUM_PREDANI, P.ELP_DATUM_PREVZETI,"
             " P.ELP_SABLONA, P.ELP_SEPNO_NE, P.ELP_K_SYNCHRONIZACI, P.ELP_SPEC") +
           (pSablony ? q(", P.ELP_SABLONA_NAZEV") : QString()) +
           q(" from ELP_PREPRAVA P"
             " left join ELP_NAKLADKA N on N.ELN_ID_PREPRAVA = P.ELP_ID"
             " left join ELP_DOPRAVA D on D.ELD_PREPRAVA = P.ELP_ID"
             " left join ELP_UCASTNIK UO on UO.ELU_ID = P.ELP_ODESILATEL"
             " left join ELP_UCASTNIK UP on UP.ELU_ID = P.ELP_PRIJEMCE"
             " left join ELP_UCASTNIK UN on UN.ELU_ID = N.ELN_ID_UCASTNIK"
             " left join ELP_UCASTNIK UD on UD.ELU_ID = D.ELD_UCASTNIK_PREPRAVY"
             " inner join SUBJEKT S on S.ID_SUB = P.ELP_EVIDENT"
             " where ") +
           (pSablony ? q("P.ELP_SABLONA = 1")
                     : q("((P.ELP_DATUM_PREDANI >= :pDatumOd and P.ELP_DATUM_PREDANI <= :pDatumDo)"
                         " or (P.ELP_DATUM_PREVZETI >= :pDatumOd and P.ELP_DATUM_PREVZETI <= :pDatumDo))")) +
           q(" and (UO.ELU_IDSUB = :pIdSub or UP.ELU_IDSUB = :pIdSub or UN.ELU_IDSUB = :pIdSub"
             " or UD.ELU_IDSUB = :pIdSub)");
}

// Must get the same pSablony as vurevSql, because ELP_SABLONA_NAZEV is selected just for
// templates. cEvidIco and cStav come from no statement; the section has to name them in its
// calculated list.
std::vector<S> vurevSloupce(bool pSablony) {
    std::vector<S> s{{"EVID_NAZEV", "Název evidenta", 0, false, nullptr, false},
                     {"cEvidIco", "IČO evidenta", 0, true, nullptr, false},
                     {"EVID_PRO", "Provoz evidenta", 0, true, nullptr, false}};
    // A template is recognised by its name, a real record by its IČOL and internal number, so the
    // list gets one column here or two there.
    if (pSablony) {
        s.push_back({"ELP_SABLONA_NAZEV", "Název šablony", 0, false, nullptr, false});
    } else {
        s.push_back({"ELP_ICOL", "IČOL", 0, false, nullptr, false});
        s.push_back({"ELP_INTERNI_CISLO", "Interní číslo", 0, false, nullptr, false});
    }
    // The entries without a caption bring along the raw values. ELP_STAV, ELP_SABLONA,
    // ELP_SEPNO_NE, ELP_K_SYNCHRONIZACI and ELP_SPEC match, in this order, the five arguments of
    // VyskytStavPrepravy, so dropping one would leave the state text without its input.
    return plus(s, {{"cStav", "Stav přepravy", 0, false, nullptr, false},
                    {"ELP_DATUM_PREDANI", "Zahájení", 0, true, nullptr, false},
                    {"ELP_DATUM_PREVZETI", "Ukončení", 0, true, nullptr, false},
                    {"EVID_ICO", nullptr, 0, false, nullptr, true},
                    {"ELP_STAV", nullptr, 0, false, nullptr, true},
                    {"ELP_SABLONA", nullptr, 0, false, nullptr, true},
                    {"ELP_SEPNO_NE", nullptr, 0, false, nullptr, true},
                    {"ELP_K_SYNCHRONIZACI", nullptr, 0, false, nullptr, true},
                    {"ELP_SPEC", nullptr, 0, false, nullptr, true},
                    {"ID_SUB", nullptr, 0, false, nullptr, true}});
}

// Entries are filled by position, so a new member of TSekce or TSloupec has to go where these
// lists expect it. The statements do not share one set of parameters. :pIdSub is in each of them,
// but facilities, route stops, vehicles, waste descriptions, mobile sites and transport templates
// have no period, IRZ takes the years :pRokOd and :pRokDo, and invoices add :pKodProg. Whoever
// binds values must therefore go by the statement at hand.
std::vector<TfrmVyskyt::TSekce> katalog() {
    // This text goes into the select list and, where a section groups its rows, once more into
    // group by. It may thus hold plain column names but no "as" aliases, which group by would
    // reject. The statements that use it must join SUBJEKT under the alias SUB.
    const QString partner = QString::fromLatin1(cPartner);
    // Sections stay in the order they are pushed, which is not the order of the numbers in the
    // comments: the second invoice node comes after number 12. Several OLM statements contain a
    // condition such as ID_SUBP <> ID_SUB, which leaves out what a subject recorded about itself.
    // For subject 7 a row with ID_SUB = 3 and ID_SUBP = 7 is listed, a row with 7 in both is not.
    std::vector<TfrmVyskyt::TSekce> k;
    // Goes with partnerBlok: a section that takes the block needs cIczIcp here as well. The two
    // take-back sections have further calculated columns, so they write their own list and repeat
    // this pair in it. A name in such a list has to equal the name in the section's columns, as
    // with cSkup or cPuvod.
    const std::vector<std::pair<const char*, int>> icz{{"cIczIcp", 15}};
    // 1 case files
    k.push_back({"VARG", nullptr, "Spis", "setSpis", nullptr, nullptr,
                 q("select s.DATUM, s.CISJED, s.VEC, s.ODDELENI, s.PLATNOST from SPIS s"
                   " left join SUBSPIS ss on ss.ID_SPIS = s.ID_SPIS and ss.ZDROJ = s.ZDROJ"
                   " where ss.ID_SUB = :pIdSub and s.DATUM >= :pDatumOd and s.DATUM <= :pDatumDo"),
                 {{"DATUM", "datum", 10, false, "dd.mm.yyyy", false},
                  {"CISJED", "číslo jednací", 15, false, nullptr, false},
                  {"VEC", "věc", 40, false, nullptr, false},
                  {"ODDELENI", "číslo oddělení", 20, false, nullptr, false},
                  {"PLATNOST", "platnost", 0, false, "dd.mm.yyyy", false}},
                 {}});
    // 2 waste records
    k.push_back({"OLM", nullptr, "Odpady", "setOdpad", nullptr, nullptr,
                 q("select ODP.DATUM, ODP.KOD_NAKL, ODP.KOD_ODP, k.NAZEV as KTL_NAZEV,"
                   " case when k.KTG <> ODP.KTG then k.KTG || '/' || ODP.KTG else ODP.KTG end as KTG,"
                   " sum(ODP.MN_PLUS) as MN_P, sum(ODP.MN_MINUS) as MN_M, ") +
                     partner +
                     q(" from ODPEVI ODP inner join KATALOG k on k.KOD_ODP = ODP.KOD_ODP"
                       " inner join SUBJEKT SUB on SUB.ID_SUB = ODP.ID_SUB"
                       " where (ODP.ID_SUBP = :pIdSub or ODP.ID_SUBMA = :pIdSub) and ODP.ID_SUBP <> ODP.ID_SUB"
                       " and ODP.DATUM >= :pDatumOd and ODP.DATUM <= :pDatumDo"
                       " group by ODP.DATUM, ODP.KOD_NAKL, ODP.KOD_ODP, k.NAZEV, ODP.KTG, k.KTG, ") +
                     partner + q(" order by SUB.ICO, SUB.ICZ, ODP.KOD_ODP, ODP.DATUM"),
                 plus(partnerBlok(40, 10), {{"DATUM", "datum", 10, false, "dd.mm.yyyy", false},
                                            {"KOD_ODP", "kód odp.", 12, true, nullptr, false},
                                            {"KTL_NAZEV", "název", 0, false, nullptr, false},
                                            {"KTG", "ktg.", 5, true, nullptr, false},
                                            {"KOD_NAKL", "nakl.", 6, true, nullptr, false},
                                            {"MN_P", "množ. [t] +", 20, false, "#,##0.000000", false},
                                            {"MN_M", "množ. [t] -", 20, false, "#,##0.000000", false}}),
                 icz});
    // 3 transport sheets
    k.push_back({"OLM", nullptr, "Přeprava", "setPreprava", nullptr, nullptr,
                 q("select PRE.DATUM, PRE.CISDOKL, ") + partner +
                     q(" from PRELIST PRE inner join SUBJEKT SUB on SUB.ID_SUB = PRE.ID_SUB"
                       " left join SPEDO on SPEDO.ID_SUB = PRE.ID_SUB and SPEDO.CISDOKL = PRE.CISDOKL"
                       " where ((PRE.ID_SUBDO1 = :pIdSub and PRE.ID_SUBDO1 <> PRE.ID_SUB)"
                       " or (PRE.ID_SUBDO2 = :pIdSub and PRE.ID_SUBDO2 <> PRE.ID_SUB)"
                       " or (PRE.ID_SUBKAM = :pIdSub and PRE.ID_SUBKAM <> PRE.ID_SUB)"
                       " or (PRE.ID_SUBKDO = :pIdSub and PRE.ID_SUBKDO <> PRE.ID_SUB)"
                       " or (PRE.ID_SUBNAK = :pIdSub and PRE.ID_SUBNAK <> PRE.ID_SUB)"
                       " or (PRE.ID_SUBVYK = :pIdSub and PRE.ID_SUBVYK <> PRE.ID_SUB)"
                       " or SPEDO.ID_SUBNAK = :pIdSub)"
                       " and PRE.DATUM >= :pDatumOd and PRE.DATUM <= :pDatumDo"
                       " group by PRE.DATUM, PRE.CISDOKL, ") +
                     partner,
                 plus(partnerBlok(50, 10), {{"DATUM", "datum", 0, false, "dd.mm.yyyy", false},
                                            {"CISDOKL", "číslo dokladu", 12, false, nullptr, false}}),
                 icz});
    // 4 facilities: one template, three tables
    const QString zarizeni =
        q("select ZAR.KOD_ZARIZ as KOD, SUB.ID_SUB, SUB.TYPZAR, SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO, SUB.ICZ, SUB.ICP,"
          " SUB.INTERNI_ICP from ZARIZENI ZAR left join SUBJEKT SUB on SUB.ID_SUB = ZAR.ID_SUB"
          " where ZAR.ID_SUBMAJ = :pIdSub and ZAR.ID_SUBMAJ <> ZAR.ID_SUB");
    // One list for the three facility nodes, so their grids cannot drift apart. KOD is the alias
    // the statement gives to KOD_ZARIZ, while TYPZAR is read from the joined subject and is null
    // when the facility's ID_SUB finds no subject.
    const std::vector<S> zarSloupce = plus(partnerBlok(50, 10), {{"KOD", "kód zařízení", 15, false, nullptr, false},
                                                                 {"TYPZAR", "typ", 10, false, nullptr, false}});
    // The statement text names ZARIZENI, and the sixth value says which table the node is about.
    // The table name occurs in the statement once and the other references go through the alias
    // ZAR, so exchanging that one word is enough to point it at another table. A table used this
    // way must have KOD_ZARIZ, ID_SUB and ID_SUBMAJ.
    k.push_back({"OLM", "Zařízení", "Zařízení", "setZarizeni", nullptr, "ZARIZENI", zarizeni, zarSloupce, icz});
    // Same parent caption, data set, statement and columns as the node above; just the node's
    // caption and the table differ. The data set name alone therefore does not tell the three
    // nodes apart.
    k.push_back({"OLM", "Zařízení", "Skládka", "setZarizeni", nullptr, "ZARSKLADKA", zarizeni, zarSloupce, icz});
    // The third node under the same parent caption. Changing the parent text in one of the three
    // entries would break the match between them.
    k.push_back({"OLM", "Zařízení", "Sklad", "setZarizeni", nullptr, "ZARSKLAD", zarizeni, zarSloupce, icz});
    // 5 car wrecks
    k.push_back({"OLM", nullptr, "Autovraky", "setVrak", nullptr, nullptr,
                 q("select VRA.DATUM, VRA.DOKLCIS as CISDOKL, VRA.ZNACKA, VRA.BARVA, VRA.TYP, VRA.ROKVYR, ") +
                     partner +
                     q(" from VRAK VRA left join SUBJEKT SUB on SUB.ID_SUB = VRA.ID_SUB"
                       " where VRA.ID_SUBP = :pIdSub and VRA.ID_SUBP <> VRA.ID_SUB"
                       " and VRA.DATUM >= :pDatumOd and VRA.DATUM <= :pDatumDo"
                       " group by VRA.DATUM, VRA.DOKLCIS, VRA.ZNACKA, VRA.BARVA, VRA.TYP, VRA.ROKVYR, ") +
                     partner,
                 plus(partnerBlok(40, 10), {{"DATUM", "datum", 0, false, "dd.mm.yyyy", false},
                                            {"CISDOKL", "č. dokladu", 0, false, nullptr, false},
                                            {"ZNACKA", "značka", 12, false, nullptr, false},
                                            {"TYP", "typ", 10, false, nullptr, false},
                                            {"ROKVYR", "rok výroby", 9, false, nullptr, false},
                                            {"BARVA", "barva", 0, false, nullptr, false}}),
                 icz});
    // 6 take-back of used products
    k.push_back({"OLM", nullptr, "Použité výrobky", "setOdber", nullptr, nullptr,
                 q("select ODB.DATUM, ODB.SKUPINA, ODB.PUVOD, ODB.NAKL, sum(ODB.MNOZ) as MN_P, ") + partner +
                     q(" from ODBER ODB left join SUBJEKT SUB on SUB.ID_SUB = ODB.ID_SUB"
                       " where ODB.ELEKTRO = 0 and ODB.ID_SUBP = :pIdSub and ODB.ID_SUBP <> ODB.ID_SUB"
                       " and ODB.DATUM >= :pDatumOd and ODB.DATUM <= :pDatumDo"
                       " group by ODB.DATUM, ODB.SKUPINA, ODB.PUVOD, ODB.NAKL, ") +
                     partner,
                 plus(partnerBlok(35, 10), {{"DATUM", "datum", 10, false, "dd.mm.yyyy", false},
                                            {"cSkup", "skupina", 15, false, nullptr, false},
                                            {"cNakl", "nakládání", 15, false, nullptr, false},
                                            {"cPuvod", "původ", 15, false, nullptr, false},
                                            {"MN_P", "množství", 20, false, "#,##0.000000", false},
                                            {"SKUPINA", nullptr, 1, false, nullptr, true},
                                            {"PUVOD", nullptr, 4, false, nullptr, true},
                                            {"NAKL", nullptr, 4, false, nullptr, true}}),
                 {{"cIczIcp", 15}, {"cSkup", 50}, {"cNakl", 30}, {"cPuvod", 12}}});
    // 7 take-back of electrical equipment
    k.push_back({"OLM", nullptr, "Elektrozařízení", "setElOdber", nullptr, nullptr,
                 q("select ODB.DATUM, ODB.KOD_ELEK, ODB.PUVOD, ODB.POHYB, ODB.NAKL, sum(ODB.MNOZ) as MN_P, ") +
                     partner +
                     q(" from ODBER ODB left join SUBJEKT SUB on SUB.ID_SUB = ODB.ID_SUB"
                       " where ODB.ELEKTRO = 1 and ODB.ID_SUBP = :pIdSub and ODB.ID_SUBP <> ODB.ID_SUB"
                       " and ODB.DATUM >= :pDatumOd and ODB.DATUM <= :pDatumDo"
                       " group by ODB.DATUM, ODB.KOD_ELEK, ODB.PUVOD, ODB.POHYB, ODB.NAKL, ") +
                     partner,
                 plus(partnerBlok(40, 10), {{"DATUM", "datum", 10, false, "dd.mm.yyyy", false},
                                            {"KOD_ELEK", "kód elek.", 8, false, nullptr, false},
                                            {"cNakl", "nakládání", 12, false, nullptr, false},
                                            {"cPuvod", "původ", 12, false, nullptr, false},
                                            {"MN_P", "množství", 20, false, "#,##0.000000", false},
                                            {"cPohyb", nullptr, 0, false, nullptr, true},
                                            {"PUVOD", nullptr, 0, false, nullptr, true},
                                            {"NAKL", nullptr, 0, false, nullptr, true},
                                            {"POHYB", nullptr, 0, false, nullptr, true}}),
                 {{"cIczIcp", 15}, {"cPuvod", 30}, {"cPohyb", 30}, {"cNakl", 80}}});
    // 8 invoices (two nodes, one data set)
    const QString faktury =
        q("select FAK.CIS_FAK, FAK.CIS_FAKZUCT, FAK.DRUH, FAK.POPIS, FAK.DATVYST, FAK.DATSPLAT, FAK.DATPLNENI,"
          " FAK.CENAZAOKR, ") +
        partner +
        q(" from FAKTURA FAK left join SUBJEKT SUB on SUB.ID_SUB = FAK.ID_SUB"
          " where FAK.O_IDODB = :pIdSub and FAK.KOD_PROG = :pKodProg"
          " and FAK.DATVYST >= :pDatumOd and FAK.DATVYST <= :pDatumDo");
    // Shared by both invoice nodes. The display formats here and in the other sections write the
    // month as mm and minutes as nn, as in "dd.mm.yyyy hh:nn" of the stock movements. Qt's own
    // date formats use MM for months and mm for minutes, so these strings cannot be given to
    // QDateTime::toString as they are.
    const std::vector<S> fakSloupce =
        plus(partnerBlok(30, 12), {{"CIS_FAK", "čislo", 15, false, nullptr, false},
                                   {"POPIS", "popis", 30, false, nullptr, false},
                                   {"DATVYST", "vystavení", 15, false, "dd.mm.yyyy", false},
                                   {"DATSPLAT", "splatnost", 15, false, "dd.mm.yyyy", false},
                                   {"DATPLNENI", "plnění", 15, false, "dd.mm.yyyy", false},
                                   {"CENAZAOKR", "celková cena", 0, false, "#,##0.00", false},
                                   {"CIS_FAKZUCT", nullptr, 0, false, nullptr, true},
                                   {"DRUH", nullptr, 0, false, nullptr, true}});
    // The fifth value is filled in for the two invoice nodes alone, whose statement is the one
    // that asks for :pKodProg. Here it is OLM, in the later node BRASA, and the rest of the data
    // set is the same. Without it the two nodes could not show different invoices.
    k.push_back({"OLM", nullptr, "Faktury", "setFak", "OLM", nullptr, faktury, fakSloupce, icz});
    // 9 used parts
    k.push_back({"OLM", nullptr, "Použité díly", "setNahrDil", nullptr, nullptr,
                 q("select DIL.DATUM, DIL.POPIS, DIL.ZNACKA, sum(DIL.MNOZ) as MNOZ, sum(DIL.MN_KUS) as MN_KUS,"
                   " DIL.KOD_NAKL, ") +
                     partner +
                     q(" from NAHRDIL DIL left join SUBJEKT SUB on SUB.ID_SUB = DIL.ID_SUB"
                       " where DIL.ID_SUBP = :pIdSub and DIL.ID_SUBP <> DIL.ID_SUB"
                       " and DIL.DATUM >= :pDatumOd and DIL.DATUM <= :pDatumDo"
                       " group by DIL.DATUM, DIL.POPIS, DIL.ZNACKA, DIL.KOD_NAKL, ") +
                     partner,
                 plus(partnerBlok(25, 10), {{"DATUM", "datum", 10, true, "dd.mm.yyyy", false},
                                            {"POPIS", "popis", 20, false, nullptr, false},
                                            {"ZNACKA", "tovární značka", 14, false, nullptr, false},
                                            {"MNOZ", "množství [t]", 12, false, "#,##0.000000", false},
                                            {"MN_KUS", "kusy", 12, true, "0.######", false},
                                            {"KOD_NAKL", "kód nakl.", 0, true, nullptr, false}}),
                 icz});
    // 10 integrated pollution register
    k.push_back({"OLM", nullptr, "IRZ", "setIRZ", nullptr, nullptr,
                 q("select P.IC, P.ICP, P.NAZEV_PROVOZ from IRZ_ODPADY O"
                   " left join IRZ_PROVOZ P on P.ID_IRZ_PROVOZ = O.ID_IRZ_PROVOZ"
                   " where O.ID_SUB_PARTNER = :pIdSub and O.ROK between :pRokOd and :pRokDo"),
                 {{"IC", "IČO", 0, true, nullptr, false},
                  {"ICP", "IČP", 0, true, nullptr, false},
                  {"NAZEV_PROVOZ", "Název provozovny", 0, false, nullptr, false}},
                 {}});
    // 11, 12 packaging
    const std::vector<S> obalSub{{"NAZEV1", "název subjektu", 40, false, nullptr, false},
                                 {"ICO", "IČO", 12, true, nullptr, false},
                                 {"KOD_PRO", "provoz", 10, true, nullptr, false},
                                 {"DATUM", "datum", 0, false, "dd.mm.yyyy", false},
                                 {"DOKLAD", "číslo dokladu", 0, false, nullptr, false}};
    // The subject may be customer or supplier of the packaging. Both roles are tested in one where
    // with "or", so a document naming it in both still comes back once. The name and IČO shown
    // belong to ot.ID_SUB, the keeper of the record, and not to the subject searched for.
    k.push_back({"KIMO", nullptr, "Obaly na trh", "setObalTam", nullptr, nullptr,
                 q("select SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO, SUB.ID_SUB, ot.DATUM, ot.DOKLAD, ot.MN_SUMTRH,"
                   " ot.MN_SUMOBEH from OBALTAM ot left join SUBJEKT SUB on SUB.ID_SUB = ot.ID_SUB"
                   " where (ot.ID_ODBERAT = :pIdSub or ot.ID_DODAVAT = :pIdSub)"
                   " and ot.DATUM >= :pDatumOd and ot.DATUM <= :pDatumDo"),
                 plus(obalSub, {{"MN_SUMTRH", "na trh v ČR", 15, false, "#,##0.000000", false},
                                {"MN_SUMOBEH", "celkem do oběhu", 15, false, "#,##0.000000", false},
                                {"ID_SUB", nullptr, 0, false, nullptr, true}}),
                 {}});
    // Same leading columns as the section above, but the subject is looked for in three roles,
    // ID_VYOREC, ID_VYENER and ID_ODJIN, and one match is enough. ID_SUB is listed without a
    // caption, so the row keeps the key of the subject it shows.
    k.push_back({"KIMO", nullptr, "Zpětný odběr", "setObalZpet", nullptr, nullptr,
                 q("select SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO, SUB.ID_SUB, ot.DATUM, ot.DOKLAD, ot.MN_SUMZPET,"
                   " ot.MN_SUMVY from OBALZPET ot left join SUBJEKT SUB on SUB.ID_SUB = ot.ID_SUB"
                   " where (ot.ID_VYOREC = :pIdSub or ot.ID_VYENER = :pIdSub or ot.ID_ODJIN = :pIdSub)"
                   " and ot.DATUM >= :pDatumOd and ot.DATUM <= :pDatumDo"),
                 plus(obalSub, {{"MN_SUMZPET", "odebráno zpět", 15, false, "#,##0.000000", false},
                                {"MN_SUMVY", "celkem využito", 15, false, "#,##0.000000", false},
                                {"ID_SUB", nullptr, 0, false, nullptr, true}}),
                 {}});
    // 8 again: the warehouse program's invoices
    k.push_back({"BRASA", nullptr, "Faktury", "setFak", "BRASA", nullptr, faktury, fakSloupce, icz});
    // NAZEV1 is captioned as a warehouse place here because SUB is joined over the row's own
    // ID_SUB, while the searched subject sits in ID_SUBP. In the stock movements below, the join
    // to ZME_SVO can repeat a movement: with three such rows it would appear three times, and
    // group by brings it back to one. A column added to that select must be added to its group by
    // too. Its PODKLAD is the cash document number, or the invoice number when the first is null.
    const std::vector<S> skladSub{{"NAZEV1", "skladové místo", 30, false, nullptr, false},
                                  {"ICO", "IČO", 10, true, nullptr, false},
                                  {"KOD_PRO", "provoz", 12, true, nullptr, false}};
    // 13 cash desk
    k.push_back({"BRASA", nullptr, "Pokladna", "setPokladna", nullptr, nullptr,
                 q("select POKLADNA.CIS_POK, POKLADNA.DATUM, POKLADNA.POPIS, POKLADNA.CENAZAOKR, SUB.NAZEV1, SUB.ICO,"
                   " SUB.KOD_PRO, SUB.ID_SUB from POKLADNA left join SUBJEKT SUB on SUB.ID_SUB = POKLADNA.ID_SUB"
                   " where POKLADNA.ID_SUBP = :pIdSub and POKLADNA.DATUM >= :pDatumOd and POKLADNA.DATUM <= :pDatumDo"),
                 plus(skladSub, {{"CIS_POK", "číslo", 15, false, nullptr, false},
                                 {"DATUM", "datum", 10, false, "dd.mm.yyyy", false},
                                 {"POPIS", "popis", 30, false, nullptr, false},
                                 {"CENAZAOKR", "celková cena", 20, false, "#,##0.00 Kč", false},
                                 {"ID_SUB", nullptr, 0, false, nullptr, true}}),
                 {}});
    // 14 stock movements
    k.push_back({"BRASA", nullptr, "Skladové pohyby", "setZmena", nullptr, nullptr,
                 q("select z.CISLO, z.TYP, z.FAZE, z.DATUMCAS, z.CENAZAOKR, coalesce(z.CIS_POK, z.CIS_FAK) as PODKLAD,"
                   " SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO from ZMENA z left join SUBJEKT SUB on SUB.ID_SUB = z.ID_SUB"
                   " left join ZME_SVO SVO on SVO.ID_ZME = z.ID_ZME"
                   " where (z.ID_SUBP = :pIdSub or z.ID_SUBM = :pIdSub or z.ID_SUBF = :pIdSub"
                   " or SVO.ID_SUBP = :pIdSub or SVO.ID_SUBM = :pIdSub) and z.TYP <> 'X'"
                   " and z.DATUMCAS >= :pDatumOd and z.DATUMCAS <= :pDatumDo"
                   " group by z.CISLO, z.TYP, z.FAZE, z.DATUMCAS, z.CENAZAOKR, z.CIS_POK, z.CIS_FAK,"
                   " SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO"),
                 {{"NAZEV1", "skladové místo", 40, false, nullptr, false},
                  {"ICO", "IČO", 10, true, nullptr, false},
                  {"KOD_PRO", "provoz", 12, true, nullptr, false},
                  {"CISLO", "číslo", 15, false, nullptr, false},
                  {"TYP", "typ", 0, true, nullptr, false},
                  {"FAZE", "fáze", 0, true, nullptr, false},
                  {"PODKLAD", "platba", 10, false, nullptr, false},
                  {"DATUMCAS", "datum a čas", 15, false, "dd.mm.yyyy hh:nn", false},
                  {"CENAZAOKR", "celková cena", 25, false, "#,##0.00 Kč", false}},
                 {}});
    // 15 services
    k.push_back({"BRASA", nullptr, "Služby", "setSluzba", nullptr, nullptr,
                 q("select SLUZBA.CISLO, SLUZBA.KOD_SLUSKL, SLUZBA.POPIS, SLUZBA.FAZE,"
                   " coalesce(SLUZBA.CIS_POK, SLUZBA.CIS_FAK) as PODKLAD, SLUZBA.CENAZAOKR, SUB.NAZEV1, SUB.ICO,"
                   " SUB.KOD_PRO, SUB.ID_SUB from SLUZBA left join SUBJEKT SUB on SUB.ID_SUB = SLUZBA.ID_SUB"
                   " where SLUZBA.ID_SUBP = :pIdSub and SLUZBA.DATUMCAS >= :pDatumOd and SLUZBA.DATUMCAS <= :pDatumDo"),
                 {{"NAZEV1", "skladové místo", 30, false, nullptr, false},
                  {"ICO", "IČO", 10, true, nullptr, false},
                  {"KOD_PRO", "provoz", 12, true, nullptr, false},
                  {"CISLO", "číslo", 15, false, nullptr, false},
                  {"KOD_SLUSKL", "kód služby", 10, false, nullptr, false},
                  {"POPIS", "popis", 30, false, nullptr, false},
                  {"FAZE", "fáze", 0, true, nullptr, false},
                  {"PODKLAD", "platba", 15, false, nullptr, false},
                  {"CENAZAOKR", "celková cena", 20, false, "#,##0.00 Kč", false},
                  {"ID_SUB", nullptr, 0, false, nullptr, true}},
                 {}});
    // 16 contracts
    k.push_back({"BRASA", nullptr, "Smlouvy", "setSmlouva", nullptr, nullptr,
                 q("select SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO, SUB.ID_SUB, S.CIS_SML, S.DATUM, S.GSLEVAO, S.GSLEVAS,"
                   " SKUP.NAZEV from SMLOUVA S left join SML_SKUPINA SKUP on SKUP.ID_SKUP = S.ID_SKUP"
                   " left join SUBJEKT SUB on SUB.ID_SUB = S.ID_SUB"
                   " where S.ID_SUBP = :pIdSub and S.DATUM >= :pDatumOd and S.DATUM <= :pDatumDo"),
                 {{"NAZEV1", "skladové místo", 40, false, nullptr, false},
                  {"ICO", "IČO", 13, true, nullptr, false},
                  {"KOD_PRO", "provoz", 12, true, nullptr, false},
                  {"CIS_SML", "číslo smlouvy", 18, false, nullptr, false},
                  {"DATUM", "datum", 10, false, "dd.mm.yyyy", false},
                  {"GSLEVAO", "% sleva odp.", 0, false, nullptr, false},
                  {"GSLEVAS", "% sleva sl.", 0, false, nullptr, false},
                  {"NAZEV", "skupina", 0, false, nullptr, false},
                  {"ID_SUB", nullptr, 0, false, nullptr, true}},
                 {}});
    // 17 collection route stops
    k.push_back({"BRASA", nullptr, "Stanoviště svozových tras", "setSvoz", nullptr, nullptr,
                 q("select t.KOD_TRASA, t.POPIS, t.DELKA, SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO from TRASA t"
                   " left join SVOZ sv on sv.KOD_TRASA = t.KOD_TRASA and sv.ID_SUB = t.ID_SUB"
                   " left join SUBJEKT SUB on SUB.ID_SUB = t.ID_SUB"
                   " where sv.ID_SUBP = :pIdSub or sv.ID_SUBM = :pIdSub"
                   " group by t.KOD_TRASA, t.POPIS, t.DELKA, SUB.NAZEV1, SUB.ICO, SUB.KOD_PRO"),
                 {{"NAZEV1", "skladové místo", 0, false, nullptr, false},
                  {"ICO", "IČO", 0, true, nullptr, false},
                  {"KOD_PRO", "provoz", 0, true, nullptr, false},
                  {"KOD_TRASA", "trasa", 0, false, nullptr, false},
                  {"POPIS", "popis", 0, false, nullptr, false},
                  {"DELKA", "délka", 0, false, "#,##0.0", false}},
                 {}});
    // 18 vehicles
    k.push_back({"BRASA", nullptr, "Vozy", "setVuz", nullptr, nullptr,
                 q("select VUZ.KOD_SPZ, VUZ.POPIS, VUZ.TARA from VUZ where VUZ.ID_SUB = :pIdSub"),
                 {{"KOD_SPZ", "RZ", 0, false, nullptr, false},
                  {"POPIS", "popis", 50, false, nullptr, false},
                  {"TARA", nullptr, 0, false, nullptr, false}},
                 {}});
    // 19 basic waste descriptions
    k.push_back({"BRASA", nullptr, "Základní popisy odpadů", "setZPO", nullptr, nullptr,
                 q("select Z.KOD_ODPSKL, Z.KOD_VERZE, Z.POPIS_VERZE, Z.DAT_VYSTAV, Z.DAT_PLAT, Z.POZN from ZPODP Z"
                   " where Z.ID_SUBP = :pIdSub"),
                 {{"KOD_ODPSKL", "kód odpadu", 11, false, nullptr, false},
                  {"KOD_VERZE", "verze", 0, false, nullptr, false},
                  {"POPIS_VERZE", "popis verze", 0, false, nullptr, false},
                  {"DAT_VYSTAV", "datum vystavení", 15, true, "dd.mm.yyyy", false},
                  {"DAT_PLAT", "datum platnosti", 15, true, "dd.mm.yyyy", false},
                  {"POZN", "poznámka", 96, false, nullptr, false}},
                 {}});
    // 20 sites of mobile facilities
    k.push_back({"BRASA", nullptr, "Stanoviště mob. zařízení", "setStanovisteMZ", nullptr, nullptr,
                 q("select MZ.POPIS, MZ.NUTS5, Z.NAZEV as ZUJ_NAZEV, O.KOD_ORP, O.NAZEV as ORP_NAZEV"
                   " from MOBILNI_ZARIZENI MZ left join ZUJ Z on Z.NUTS5 = MZ.NUTS5"
                   " left join OBECRP O on O.KOD_ORP = Z.KOD_ORP where MZ.ID_SUB = :pIdSub"),
                 {{"POPIS", "popis", 35, false, nullptr, false},
                  {"NUTS5", "ZÚJ", 10, false, nullptr, false},
                  {"ZUJ_NAZEV", "název ZÚJ", 35, false, nullptr, false},
                  {"KOD_ORP", "kód ORP", 10, false, nullptr, false},
                  {"ORP_NAZEV", "název ORP", 35, false, nullptr, false}},
                 {}});
    // 21, 22 hazardous-waste transport records and templates
    k.push_back({"VUREV", nullptr, "Evidence VUREV", "setVUREV", nullptr, nullptr, vurevSql(false),
                 vurevSloupce(false), {{"cEvidIco", 8}, {"cStav", 60}}});
    // Both helpers get true, which keeps the selected fields and the columns in step. The
    // statement then filters by ELP_SABLONA = 1 in place of the dates, so it holds no :pDatumOd or
    // :pDatumDo. The calculated columns are those of the transport records.
    k.push_back({"VUREV", nullptr, "Šablony VUREV", "setOLPNOsablony", nullptr, nullptr, vurevSql(true),
                 vurevSloupce(true), {{"cEvidIco", 8}, {"cStav", 60}}});
    // The print band of each section's data set; the waste section chooses among three.
    static const std::pair<const char*, const char*> pasy[] = {
        {"setSpis", "Varg Spis"},     {"setOdpad", "Odpad"},          {"setPreprava", "Preprava"},
        {"setZarizeni", "Zarizeni"},  {"setVrak", "Vrak"},            {"setOdber", "Odber"},
        {"setElOdber", "ElOdber"},    {"setFak", "Faktura"},          {"setNahrDil", "NahrDil"},
        {"setIRZ", "IRZ"},            {"setObalTam", "Obal tam"},     {"setObalZpet", "Obal Zpet"},
        {"setPokladna", "Pokladna"},  {"setZmena", "Zmena"},          {"setSluzba", "Sluzba"},
        {"setSmlouva", "Smlouva"},    {"setSvoz", "Svoz"},            {"setVuz", "Vuz"},
        {"setZPO", "ZPO"},            {"setStanovisteMZ", "Stanoviště mob. zař."},
        {"setVUREV", "VUREV"},        {"setOLPNOsablony", "OLPNOsablony"}};
    // Matches by data set name, so nodes sharing a data set get the same band: the three facility
    // nodes "Zarizeni", both invoice nodes "Faktura". That is why 22 pairs are enough for 25
    // sections. qstrcmp compares the characters; == on these pointers would compare addresses. A
    // section whose data set is not in the table keeps the Pas it was created with, so a new data
    // set needs a pair here.
    for (TfrmVyskyt::TSekce& s : k)
        for (const auto& [ds, pas] : pasy)
            if (qstrcmp(s.DataSet, ds) == 0) s.Pas = pas;
    return k;
}

}  // namespace

const std::vector<TfrmVyskyt::TSekce>& TfrmVyskyt::Katalog() {
    // The initialiser runs once, on the first call, and later calls return the same object. As the
    // vector is const and lives until the program ends, callers may hold references or pointers to
    // its sections.
    static const std::vector<TSekce> k = katalog();
    return k;
}

// Replaces the handler used before; an empty one brings back the plain text of the state. The
// assignment takes no lock, so it belongs before the time when other threads might ask for a
// state.
void SetVyskytStavPrepravy(TVyskytStavPrepravy pHandler) { stavPrepravy() = std::move(pHandler); }

// Only the first argument matters when no handler is set: state 3 then gives "3", whatever the
// other four hold. With a handler the whole decision is left to it.
QString VyskytStavPrepravy(const QVariant& pStav, const QVariant& pSablona, const QVariant& pSepnoNe,
                           const QVariant& pKSynchronizaci, const QVariant& pSpec) {
    // The values are passed on as they came, nulls included, so the handler has to cope with a
    // null state itself. The null test below applies just to the fallback.
    if (stavPrepravy()) return stavPrepravy()(pStav, pSablona, pSepnoNe, pKSynchronizaci, pSpec);
    return pStav.isNull() ? QString() : pStav.toString();
}

// --- product groups ----------------------------------------------------------------------

QStringList TOdberSkup::VratPoleSkupin(int pRok) {
    // Year 0 stands for no year and gives an empty list, so a combo filled from it stays empty and
    // a search by letter finds nothing. Without this test 0 would fall into the oldest group of
    // years.
    if (pRok == 0) return {};
    // These four texts are common to the years up to 2013. The last list does not use them,
    // because from 2014 the letters move: lamps go from d) to b) and tyres from e) to c).
    const QString b = QStringLiteral("b) elektrické akumulátory");
    const QString c = QStringLiteral("c) galvanické články a baterie");
    const QString d = QStringLiteral("d) výbojky a zářivky");
    const QString e = QStringLiteral("e) pneumatiky");
    // Despite its name this text is valid for 2004 to 2013; the two middle branches share it.
    const QString a2004 = QStringLiteral(
        "a) oleje jiné než surové minerální oleje a surové oleje z živičných nerostů ...");
    // The tests run from the oldest year up and each relies on the ones before it having returned.
    // This branch takes 2003 and anything earlier.
    if (pRok <= 2003)
        return {QStringLiteral("a) minerální oleje a oleje ze živičných nerostů ..."), b, c, d, e,
                QStringLiteral("f) chladničky používané v domácnostech")};
    // 2004 stands alone because of its item f), which speaks of refrigerators and freezers; a year
    // later f) is electrical equipment from households.
    if (pRok == 2004)
        return {a2004, b, c, d, e,
                QStringLiteral("f) chladničky, mrazící zařízení a jejich kombinace, určené pro použití v domácnostech")};
    // Reached for 2005 to 2013 only, as earlier years have already returned. Moved above the test
    // for 2004, it would take that year too.
    if (pRok <= 2013)
        return {a2004, b, c, d, e, QStringLiteral("f) elektrozařízení pocházející z domácností [§ 37g písm. f)]")};
    // Holds for 2014 and later with no upper limit. The last item has no letter with a bracket,
    // but the functions below take the first character of the text, so it answers to E from
    // "elektrické". The same letter meant tyres until 2013, which is why a stored letter can be
    // read just together with its year.
    return {QStringLiteral("a) oleje jiné než surové minerální oleje a surové oleje z živičných nerostů, přípravky "
                           "jinde neuvedené ani nezahrnuté obsahující nejméně 70 % hmotnostních olejů, jsou-li tyto "
                           "oleje podstatnou složkou těchto přípravků"),
            QStringLiteral("b) výbojky a zářivky"), QStringLiteral("c) pneumatiky"),
            QStringLiteral("d) elektrozařízení pocházející z domácností [§ 37g písm. f)]"),
            QStringLiteral("elektrické akumulátory a baterie [§ 31]")};
}

// Compares the first character of each group text with pZnak, regardless of case, and returns the
// first match. pZnak must be the single letter: "D" works, "D)" does not. For D the year 2010
// gives "d) výbojky a zářivky", while 2015 gives the item for electrical equipment. An unknown
// letter or year 0 gives an empty string.
QString TOdberSkup::SkupinaPodleZnaku(const QString& pZnak, int pRok) {
    for (const QString& s : VratPoleSkupin(pRok))
        if (s.left(1).toUpper().compare(pZnak, Qt::CaseInsensitive) == 0) return s;
    return {};
}

// Clearing the combo loses the selection, so NastavSkupinuVCombuPodleZnaku has to be called after
// this and not before. Signals are not blocked, so slots connected to the combo's index run during
// the refill.
void TOdberSkup::FillComboSkupinami(int pRok, QComboBox* pCombo) {
    if (!pCombo) return;
    pCombo->clear();
    pCombo->addItems(VratPoleSkupin(pRok));
}

// The result tells whether pZnak can be used. With no combo or no selected item pZnak keeps its
// former value; with an item that is empty or begins with a space it is set to empty, and the
// answer is false as well.
bool TOdberSkup::ZnakVybraneSkupiny(QComboBox* pCombo, QString& pZnak) {
    if (!pCombo || pCombo->currentIndex() < 0) return false;
    // "d) výbojky a zářivky" gives "D". The letter is returned in upper case; the two searches by
    // letter ignore case, so it can be passed back to them unchanged.
    pZnak = pCombo->currentText().left(1).toUpper().trimmed();
    return !pZnak.isEmpty();
}

// Searches the items the combo holds now, so it must first be filled for the right year, otherwise
// the letter picks another group. When nothing matches, the current selection stays, which the
// caller is not told.
void TOdberSkup::NastavSkupinuVCombuPodleZnaku(QComboBox* pCombo, const QString& pZnak) {
    if (!pCombo) return;
    for (int i = 0; i < pCombo->count(); ++i) {
        // An item that is empty or begins with a space yields an empty character here, so an empty
        // pZnak selects it if the combo has one. The group lists themselves contain no such item.
        if (pCombo->itemText(i).left(1).trimmed().compare(pZnak, Qt::CaseInsensitive) == 0) {
            pCombo->setCurrentIndex(i);
            return;
        }
    }
}

// --- code tables ---------------------------------------------------------------------------

namespace VyskytKody {

// Text codes of origin, as opposed to the numbers taken by PuvodElektro. The comparison is exact,
// including case, so "obec" is not recognised. An unknown code gives an empty string and the code
// itself is not shown.
QString PuvodVyrobku(const QString& pKod) {
    if (pKod == QLatin1String("OBEC")) return QStringLiteral("od obcí");
    if (pKod == QLatin1String("PRUM")) return QStringLiteral("z průmyslu (CZ-NACE 15-37)");
    if (pKod == QLatin1String("OBCH")) return QStringLiteral("z obchodu (CZ-NACE 50-52)");
    return {};
}

// Works like PuvodVyrobku, with exact codes and an empty result for others. Incineration (D10) has
// the code SPAL of its own and is not part of ODST, which covers D1, D5 and D12.
QString NakladaniVyrobku(const QString& pKod) {
    if (pKod == QLatin1String("OPAK")) return QStringLiteral("opakované použití (N8)");
    if (pKod == QLatin1String("MATE")) return QStringLiteral("materiálové využití (R3, R4, R5, R6, R9, N11, N16)");
    if (pKod == QLatin1String("ENER")) return QStringLiteral("energetické využití (R1)");
    if (pKod == QLatin1String("ODST")) return QStringLiteral("odstranění (D1, D5, D12)");
    if (pKod == QLatin1String("SPAL")) return QStringLiteral("odstranění spalováním (D10)");
    return {};
}

namespace {
// Uses the number as an index into the list, so the position of a text is its code. Null, text
// that is not a number, a negative number or one past the end gives an empty string. With the
// three texts of PuvodElektro, 2 returns the last one and 3 returns nothing.
QString zTabulky(const QVariant& pCislo, const QStringList& pTexty) {
    // A null integer converts to 0 and reports success, so without this test a null handling code
    // would appear as "Zůstatek na skladu", the text at position 0 in NakladaniElektro.
    if (pCislo.isNull() || !pCislo.isValid()) return {};
    bool ok = false;
    const int i = pCislo.toInt(&ok);
    // Both limits are checked before indexing, and since && stops at the first failure, pTexty[i]
    // is not touched with a bad index.
    return ok && i >= 0 && i < pTexty.size() ? pTexty[i] : QString();
}
}  // namespace

// Codes start at 1. The empty string in front fills position 0; without it 1 would return the text
// for 2.
QString PuvodElektro(const QVariant& pCislo) {
    return zTabulky(pCislo, {QString(), QStringLiteral("Občan - spotřebitel"), QStringLiteral("Firma - konečný uživatel")});
}

// Valid codes are 1 to 7, with position 0 again left empty. New texts can go only at the end,
// since one put in the middle would shift the meaning of the codes after it.
QString PohybElektro(const QVariant& pCislo) {
    return zTabulky(pCislo, {QString(), QStringLiteral("Příjem"), QStringLiteral("Výdej"), QStringLiteral("Produkce"),
                             QStringLiteral("Odstranění"), QStringLiteral("Dovoz"), QStringLiteral("Vývoz"),
                             QStringLiteral("Počáteční stav")});
}

// Unlike the two tables above, 0 is a real code here, so there is no empty text in front and the
// nine texts answer to 0 to 8. The order is therefore part of the data's meaning: 4 is
// incineration, 8 is export outside the European Union.
QString NakladaniElektro(const QVariant& pCislo) {
    return zTabulky(pCislo, {QStringLiteral("Zůstatek na skladu"),
                             QStringLiteral("materiálové využití (R3, R4, R5, R6, R9, N11, N10)"),
                             QStringLiteral("energetické využití (R1)"), QStringLiteral("odstranění (D1, D5, D12)"),
                             QStringLiteral("odstranění spalováním (D10)"), QStringLiteral("jiný způsob nakládání"),
                             QStringLiteral("zůstatek na skladu k 31.12. vykazovaného roku (N5, R13, D15)"),
                             QStringLiteral("vývoz do zemí Evropské unie"),
                             QStringLiteral("vývoz mimo země Evropské unie")});
}

// Replaces the select list with count(*) and keeps the statement from its "from" onward, so
// "select A from T where B = :p" becomes "select count(*) from T where B = :p". Parameters in the
// kept part must be bound as in the original statement. The search is by plain text regardless of
// case, so a column name containing "from" would count as a match. Text with no "from" gives an
// empty string, which the caller has to expect.
QString PocetSql(const QString& pSql) {
    const qsizetype first = pSql.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
    if (first < 0) return {};
    // A second "from" takes precedence, which serves a statement with one subselect among its
    // columns: in "select A, (select max(B) from U) from T" the first belongs to U and the second
    // to T, and the result is "select count(*) from T". Starting at first + 5 skips the four
    // letters already found and the character after them. The statements of the catalogue contain
    // one "from" each, so for them the first is used.
    const qsizetype second = pSql.indexOf(QLatin1String("from"), first + 5, Qt::CaseInsensitive);
    return QStringLiteral("select count(*) ") + pSql.mid(second >= 0 ? second : first);
}

}  // namespace VyskytKody
