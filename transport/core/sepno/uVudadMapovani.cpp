/*
 * Translates between the local transport record and the SEPNO messages in both directions.
 * Outgoing, list and GetOpravaInput create the message and hlavicka fills it, with strana adding
 * sender and recipient and castiListu reading the loading places, carriers and documents from the
 * database. Incoming, NactiZOdpovedi copies a detail answer into plain models, which the record
 * classes then load. Both directions share the tables cTypy and cDruhy, whose texts are tied to
 * enum values by position. The query for the list of transports is built separately from the
 * comparison parameters.
 */
#include "uVudadMapovani.h"

#include "DAdbtlm.h"
#include "DAerror.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uSepnoDetail.h"

namespace {

// The position is the key: typWS indexes this list with the number of the service type, and
// FromOdesilatelTyp uses the position found here as index into its own array. Reordering the texts
// would silently change the type sent and read.
const QStringList cTypy = {QStringLiteral("PuvodceStacionarni"), QStringLiteral("MobilniSber"),
                           QStringLiteral("MobilniZpracovani"), QStringLiteral("Cinnost")};
// Used by position both ways: castiListu indexes it with the value from DruhDopravyWS, and
// NactiZOdpovedi casts the found position to TDruhDopravyKod. "Vodni", for example, has to stay at
// 2 in step with both enums.
const QStringList cDruhy = {QStringLiteral("Silnicni"), QStringLiteral("Zeleznicni"), QStringLiteral("Vodni"),
                            QStringLiteral("Letecka"), QStringLiteral("Kombinovana")};

QString typWS(quint16 pKod) { return cTypy.at(int(TTypOdesilateleClass::TypOdesilateleWS(int(pKod)))); }

// The flags fit the members to the role: sender and recipient get all of them, a loading place no
// Telefon, a carrier no Icp or Icz. The setters raise an exception for a member the message type
// lacks, so a new caller must choose the flags by its type.
void ucastnik(TSepnoZprava& o, const TUcastnik& u, bool telefon, bool icpIcz) {
    o.SetText(QStringLiteral("Ico"), u.Ico8());
    if (icpIcz) {
        // SetText turns a null text into nil, so a missing ICP or ICZ is replaced by an empty
        // text, which counts as a value. The texts below are passed as they are, and a null one
        // travels as nil.
        o.SetText(QStringLiteral("Icp"), u.ICP.isNull() ? QStringLiteral("") : u.ICP);
        o.SetText(QStringLiteral("Icz"), u.ICZ.isNull() ? QStringLiteral("") : u.ICZ);
    }
    o.SetText(QStringLiteral("Nazev"), u.NAZEV);
    o.SetText(QStringLiteral("Ulice"), u.ULICE);
    o.SetText(QStringLiteral("Obec"), u.OBEC);
    o.SetText(QStringLiteral("Psc"), u.PSC);
    o.SetText(QStringLiteral("Zuj"), u.ZUJ);
    if (telefon) o.SetText(QStringLiteral("Telefon"), u.TEL);
}

// Sender or recipient: nil when the participant row cannot be read.
void strana(db::Database* pDB, TSepnoZprava& in, const QString& clen, qint64 id) {
    // No participant at all is a different case from an unreadable one: the member then stays
    // unassigned instead of nil.
    if (id <= 0) return;
    TUcastnik u;
    if (!u.Load(pDB, id)) return in.SetNil(clen);
    ucastnik(*in.NovyObjekt(clen), u, true, true);
}

QString neNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

void castiListu(db::Database* pDB, TSepnoZprava& in, qint64 idPre, const QDate& datum) {
    // Each of the three lists is assigned before its rows are read, so a transport without rows
    // still sends an empty element instead of leaving the member out.
    in.SetSeznam(QStringLiteral("MistaNakladky"));
    if (auto nakladky = TNakladkaClass::NakladkyPrepravy(pDB, idPre, false)) {
        for (const TNakladka& n : *nakladky) {
            auto m = in.PridejObjekt(QStringLiteral("MistaNakladky"));
            TUcastnik u;
            u.Load(pDB, n.ID_UCASTNIK);
            m->SetInt(QStringLiteral("PoradoveCislo"), n.PORADOVE_CISLO);
            ucastnik(*m, u, false, true);
            m->SetSeznam(QStringLiteral("Odpady"));
            if (auto odpady = TNakladkaClass::OdpadyNakladky(pDB, n.ID, false)) {
                for (const TPreOdpad& o : *odpady) {
                    auto w = m->PridejObjekt(QStringLiteral("Odpady"));
                    w->SetInt(QStringLiteral("PoradoveCislo"), o.PORADOVE_CISLO);
                    w->SetText(QStringLiteral("KatalogoveCislo"), o.KOD_ODP);
                    // The name is asked for with the handover date that hlavicka passes in, not
                    // with today's date.
                    w->SetText(QStringLiteral("Nazev"), o.NazevOdpadu(pDB, datum));
                    w->SetDecimal(QStringLiteral("Mnozstvi"), o.MNOZSTVI);
                    w->SetInt(QStringLiteral("PocetKusu"), o.POCET_KUSU);
                    // Only category O is sent; for any other value the member stays unassigned.
                    if (o.KTG == QLatin1String("O")) w->SetText(QStringLiteral("Kategorie"), o.KTG);
                }
            }
        }
    }
    in.SetSeznam(QStringLiteral("Dopravci"));
    if (auto dopravy = TDopravaClass::DopravyPrepravy(pDB, idPre)) {
        for (const TDoprava& d : *dopravy) {
            auto o = in.PridejObjekt(QStringLiteral("Dopravci"));
            TUcastnik u;
            u.Load(pDB, d.UCASTNIK_PREPRAVY);
            o->SetInt(QStringLiteral("PoradoveCislo"), d.PORADI_DOPRAVCE);
            ucastnik(*o, u, true, false);
            o->SetEnum(QStringLiteral("DruhDopravy"), cDruhy.at(int(TDopravaClass::DruhDopravyWS(d.DRUH_DOPRAVY))));
            o->SetText(QStringLiteral("RZTaznehoVozu"), neNull(d.REG_ZNAC_TAZ_VOZU));
            o->SetText(QStringLiteral("RCNavesu"), neNull(d.REG_CIS_NAVESU));
            o->SetText(QStringLiteral("RZPrivesu"), neNull(d.REG_ZNAC_PRIVESU));
            o->SetText(QStringLiteral("CisloZelezVagonu"), neNull(d.CIS_ZEL_VAGONU));
            o->SetText(QStringLiteral("CisloVodniLeteckeZasilky"), neNull(d.CIS_VOD_LET_ZASILKY));
        }
    }
    in.SetSeznam(QStringLiteral("PripojeneDoklady"));
    if (auto doklady = TPripojeneDokladyClass::Load(pDB, idPre))
        for (const TPripojenyDoklad& d : *doklady)
            in.PridejObjekt(QStringLiteral("PripojeneDoklady"))->SetText(QStringLiteral("Nazev"), d.TEXT);
}

// Fills what the announcement, the replacement sheet and the correction have in common. With
// oprava set, Ohlasovatel is left out and a missing time is replaced; everything else is the same
// for all three.
void hlavicka(db::Database* pDB, TSepnoZprava& in, const TPreprava& p, qint64 idPre, bool oprava) {
    const QString typ = typWS(p.TYP_ODESILATELE);
    in.SetEnum(QStringLiteral("OdesilatelTyp"), typ);
    // Only these two sender types carry an ORP code; for the other two the member is not assigned,
    // even if the record holds a code.
    if (typ == QLatin1String("MobilniZpracovani") || typ == QLatin1String("Cinnost"))
        in.SetText(QStringLiteral("OdesilatelOrpKod"), neNull(p.KOD_ORP));
    if (!oprava)
        in.SetEnum(QStringLiteral("Ohlasovatel"), p.OHLASOVATEL ? QStringLiteral("Odesilatel") : QStringLiteral("Prijemce"));
    in.SetBool(QStringLiteral("KyvadlovaPreprava"), p.KYVADLO);
    if (p.KYVADLO) in.SetInt(QStringLiteral("PocetPreprav"), p.KYVADLO_POCET);
    // A correction sends a missing time as 00:00 of its date.
    auto cas = [&](const QTime& t, const QDate& d) {
        return TVudadKomunikace::XSDateAndTime(oprava && !t.isValid() ? QTime(0, 0) : t, d);
    };
    // Day and time travel as two members, each a full date-time. A handover on 3 May 2024 at 14:30
    // gives 2024-05-03T00:00:00+02:00 in the first and 2024-05-03T14:30:00+02:00 in the second.
    in.SetDateTime(QStringLiteral("DatumPredaniDopravci"), TVudadKomunikace::XSDate(p.DATUM_PREDANI));
    in.SetDateTime(QStringLiteral("CasPredaniDopravci"), cas(p.CAS_PREDANI, p.DATUM_PREDANI));
    in.SetDateTime(QStringLiteral("DatumPrevzetiPrijemcem"), TVudadKomunikace::XSDate(p.DATUM_PREVZETI));
    in.SetDateTime(QStringLiteral("CasPrevzetiPrijemcem"), cas(p.CAS_PREVZETI, p.DATUM_PREVZETI));
    strana(pDB, in, QStringLiteral("Odesilatel"), p.ODESILATEL);
    strana(pDB, in, QStringLiteral("Prijemce"), p.PRIJEMCE);
    castiListu(pDB, in, idPre, p.DATUM_PREDANI);
}

// A record that cannot be loaded raises an exception, so a caller gets a filled message or none.
// The class named by trida must declare every member hlavicka sets, Ohlasovatel included.
TSepnoZpravaPtr list(db::Database* pDB, qint64 pIdPre, const QString& trida) {
    TPreprava p;
    if (!p.Load(pDB, pIdPre)) throw DAerror::Exception(QStringLiteral("Přeprava %1 nebyla nalezena.").arg(pIdPre));
    auto in = TSepnoZprava::Novy(trida);
    hlavicka(pDB, *in, p, pIdPre, false);
    return in;
}

// A part that is unassigned or nil arrives as a null pointer and is passed on as nullptr, not as a
// model with empty fields.
std::shared_ptr<UcastnikPrepravyModel8> ucastnik8(const TSepnoZpravaPtr& o) {
    if (!o) return nullptr;
    auto u = std::make_shared<UcastnikPrepravyModel8>();
    u->Ico = o->Text("Ico");
    u->Icp = o->Text("Icp");
    u->Icz = o->Text("Icz");
    u->Nazev = o->Text("Nazev");
    u->Obec = o->Text("Obec");
    u->Psc = o->Text("Psc");
    u->Telefon = o->Text("Telefon");
    u->Ulice = o->Text("Ulice");
    u->Zuj = o->Text("Zuj");
    return u;
}

}  // namespace

// Prague's spring gap starts at 02:00, so midnight is not lost to it.
QDateTime TVudadKomunikace::XSDate(const QDate& pDatum) { return SepnoPrazskyCas(pDatum, QTime(0, 0)); }

QDateTime TVudadKomunikace::XSDateAndTime(const QTime& pCas, const QDate& pDatum) {
    // The invalid result becomes nil in SetDateTime, so an announcement sends an unknown time as
    // nil and not as midnight.
    if (!pCas.isValid()) return QDateTime();
    // A time without a date takes the current day in Prague, not that of the machine or of UTC: at
    // 23:30 UTC on 30 June it is already 1 July there.
    const QDate den = pDatum.isValid() ? pDatum : QDateTime::currentDateTimeUtc().toTimeZone(SepnoZona()).date();
    return SepnoPrazskyCas(den, pCas);
}

quint16 TVudadKomunikace::FromOdesilatelTyp(const QString& pTyp) {
    // Parallel to cTypy, entry for entry: "MobilniZpracovani" is found at 2 and gives toMobZprac.
    // Both must be changed together. A text that cTypy lacks gives 0.
    static const TTypOdesilatele typy[] = {TTypOdesilatele::toStac, TTypOdesilatele::toMobSber,
                                           TTypOdesilatele::toMobZprac, TTypOdesilatele::toCinnostORP};
    const int i = cTypy.indexOf(pTyp);
    return i < 0 ? 0 : TTypOdesilateleClass::TypOdesilateleRec(typy[i]).Index;
}

TSepnoZpravaPtr TVudadKomunikace::GetOdesilatelPrepravyInput(db::Database* pDB, qint64 pIdPre) {
    return list(pDB, pIdPre, QStringLiteral("OhlaseniPrepravyInput2"));
}

TSepnoZpravaPtr TVudadKomunikace::GetStornoPrepravyInput(db::Database* pDB, qint64 pIdPre) {
    return list(pDB, pIdPre, QStringLiteral("PrepravaDetailStorno2"));
}

// The header comes from pPreprava as the caller loaded it, while the lists are read from the
// database by pIdPre, so both must belong to the same transport.
TSepnoZpravaPtr TVudadKomunikace::GetOpravaInput(db::Database* pDB, const TPreprava& pPreprava, const QString& pIcol,
                                                 qint64 pIdPre) {
    auto in = TSepnoZprava::Novy(QStringLiteral("OpravaOhlasenePrepravyInput2"));
    in->SetText(QStringLiteral("Icol"), pIcol);
    hlavicka(pDB, *in, pPreprava, pIdPre, true);
    return in;
}

// Returns false before touching pStruct or pIcolNahradni when the answer or its Preprava part is
// missing. After that the header is cleared first, so nothing of an earlier record survives in it.
bool TVudadKomunikace::NactiZOdpovedi(const TSepnoZprava* pOdpoved, TPrepravaStruct& pStruct, QString* pIcolNahradni) {
    if (!pOdpoved) return false;
    const TSepnoZpravaPtr d = pOdpoved->Objekt(QStringLiteral("Preprava"));
    if (!d) return false;
    TPreprava& p = pStruct.PREPRAVA;
    p.Clear();
    const TSepnoObjekt identita;
    p.ID = identita.Identita();
    p.ICOL = d->Text("Icol");
    // Here and below, a flag or number that is absent or nil becomes false or 0.
    p.KYVADLO = d->Bool("KyvadlovaPreprava").value_or(false);
    p.KYVADLO_POCET = qint32(d->Int("PocetPreprav").value_or(0));
    p.STAV = TVudadStav::SepnoToVurev(int(d->Int("StavPrepravyId").value_or(0)));
    p.OHLASOVATEL = FromStranaOhlasovatele(d->Text("StranaOhlasovatele"));
    p.TYP_ODESILATELE = FromOdesilatelTyp(d->Text("OdesilatelTyp"));
    p.KOD_ORP = d->Text("OdesilatelOrpKod");
    // DateTime gives Prague time, so date() is the Prague day: 2024-05-02T22:00:00Z is midnight of
    // 3 May there and yields 3 May.
    p.DATUM_PREDANI = d->DateTime("DatumPredaniDopravci").date();
    p.DATUM_PREVZETI = d->DateTime("DatumPrevzetiPrijemcem").date();
    // A missing time leaves the field as Clear set it. Only the time of day is used; the day comes
    // from the separate date member.
    if (d->DateTime("CasPredaniDopravci").isValid()) p.CAS_PREDANI = d->DateTime("CasPredaniDopravci").time();
    if (d->DateTime("CasPrevzetiPrijemcem").isValid()) p.CAS_PREVZETI = d->DateTime("CasPrevzetiPrijemcem").time();
    p.DATCAS_ZMENA = d->DateTime("DatumCasZmena");
    p.DATCAS_OHLASENI = d->DateTime("DatumOhlaseni");
    p.DATCAS_ZRUSENI = d->DateTime("DatumZruseni");
    p.DATCAS_OPRAVY = d->DateTime("DatumPosledniOpravy");
    p.DATCAS_POTVRZENI = d->DateTime("DatumPotvrzeniPrijemcem");
    p.DATCAS_STORNOVANI = d->DateTime("DatumStornovani");
    {
        auto o = ucastnik8(d->Objekt("Odesilatel"));
        pStruct.ODESILATEL.FillFromWSResponse(o.get());
        auto r = ucastnik8(d->Objekt("Prijemce"));
        pStruct.PRIJEMCE.FillFromWSResponse(r.get());
    }
    QList<std::shared_ptr<Dopravce8>> dopravci;
    for (const auto& o : d->Objekty("Dopravci")) {
        auto x = std::make_shared<Dopravce8>();
        x->CisloVodniLeteckeZasilky = o->Text("CisloVodniLeteckeZasilky");
        x->CisloZelezVagonu = o->Text("CisloZelezVagonu");
        // An unknown or missing kind gives -1, which must not be cast to the enum, so the model
        // then keeps its initial value.
        const int druh = cDruhy.indexOf(o->Text("DruhDopravy"));
        if (druh >= 0) x->DruhDopravy = TDruhDopravyKod(druh);
        x->Ico = o->Text("Ico");
        x->Nazev = o->Text("Nazev");
        x->Obec = o->Text("Obec");
        x->PoradoveCislo = qint32(o->Int("PoradoveCislo").value_or(0));
        x->Psc = o->Text("Psc");
        x->RCNavesu = o->Text("RCNavesu");
        x->RZPrivesu = o->Text("RZPrivesu");
        x->RZTaznehoVozu = o->Text("RZTaznehoVozu");
        x->Telefon = o->Text("Telefon");
        x->Ulice = o->Text("Ulice");
        x->Zuj = o->Text("Zuj");
        dopravci.append(x);
    }
    QList<std::shared_ptr<MistoNakladky8>> mista;
    for (const auto& o : d->Objekty("MistaNakladky")) {
        auto x = std::make_shared<MistoNakladky8>();
        x->Ico = o->Text("Ico");
        x->Icp = o->Text("Icp");
        x->Icz = o->Text("Icz");
        x->Nazev = o->Text("Nazev");
        x->Obec = o->Text("Obec");
        x->Psc = o->Text("Psc");
        x->Ulice = o->Text("Ulice");
        x->Zuj = o->Text("Zuj");
        x->PoradoveCislo = qint32(o->Int("PoradoveCislo").value_or(0));
        // Keeps two cases apart: Odpady stays null when the list is absent or nil, and becomes an
        // empty list when the answer holds an empty one.
        if (o->Prirazeno("Odpady") && !o->JeNil("Odpady")) {
            x->Odpady = std::make_shared<QList<std::shared_ptr<Odpad8>>>();
            for (const auto& w : o->Objekty("Odpady")) {
                auto y = std::make_shared<Odpad8>();
                y->KatalogoveCislo = w->Text("KatalogoveCislo");
                y->Kategorie = w->Text("Kategorie");
                // The quantity is handed on as the text of the answer, without passing through a
                // double here.
                y->Mnozstvi = w->Text("Mnozstvi");
                // A missing piece count stays unset and so differs from a count of 0, unlike the
                // order number below.
                if (auto k = w->Int("PocetKusu")) y->PocetKusu = qint32(*k);
                y->PoradoveCislo = qint32(w->Int("PoradoveCislo").value_or(0));
                x->Odpady->append(y);
            }
        }
        mista.append(x);
    }
    const QStringList doklady = d->Texty("PripojeneDoklady");
    // The loaders get pointers to lists local to this method, so they must not keep them beyond
    // the call.
    pStruct.Dopravy = TDopravaClass::LoadFromWsResponse(&dopravci);
    pStruct.Nakladky = TNakladkaClass::LoadFromWsResponse(&mista);
    pStruct.Doklady = TPripojeneDokladyClass::LoadFromWSResponse(&doklady);
    if (pIcolNahradni) *pIcolNahradni = d->Text("ICOLNahradni");
    return true;
}

TSepnoZpravaPtr TVudadKomunikace::GetSeznamPrepravInput(const THromadnePorovnaniParams& pParams) {
    auto in = TSepnoZprava::Novy(QStringLiteral("SeznamPrepravInput2"));
    // One page holds at most 50 records, so 210 transports take five calls, the last with 10.
    in->SetInt(QStringLiteral("PocetZaznamuNaStrance"), 50);
    // The names double as a switch: "Z" selects the handover dates and "U" the receipt dates, in
    // either letter case. Any other DatumTyp leaves them empty, and DatumOd and DatumDo are then
    // ignored even when valid.
    QString od, d0;
    if (pParams.DatumTyp.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0) {
        od = QStringLiteral("DatumPredaniDopravciOd");
        d0 = QStringLiteral("DatumPredaniDopravciDo");
    } else if (pParams.DatumTyp.compare(QLatin1String("U"), Qt::CaseInsensitive) == 0) {
        od = QStringLiteral("DatumPrevzetiPrijemcemOd");
        d0 = QStringLiteral("DatumPrevzetiPrijemcemDo");
    }
    if (!od.isEmpty()) {
        // Each bound is optional by itself, so a period may be open at either end.
        if (pParams.DatumOd.isValid()) in->SetDateTime(od, XSDate(pParams.DatumOd));
        if (pParams.DatumDo.isValid()) in->SetDateTime(d0, XSDate(pParams.DatumDo));
    }
    // Assigned before the loop, so a state that maps to no SEPNO state still sends the list, as an
    // empty element.
    in->SetSeznam(QStringLiteral("StavPrepravy"));
    for (int s : TVudadStav::VurevToSepnoStavy(pParams.Stav)) in->PridejInt(QStringLiteral("StavPrepravy"), s);
    // kdo is the ending of the member names: "Odesilatele" gives IcoOdesilatele, IcpOdesilatele
    // and IczOdesilatele. Without an id, a database or a loadable subject none of the three is
    // assigned.
    auto strana = [&](qint64 id, const QString& kdo) {
        DAdbtlm::TSubjekt sub;
        if (id <= 0 || !pParams.DB || !DAdbtlm::DA_NactiSubjekt(pParams.DB, sub, id)) return;
        // The number is padded with zeros to eight digits, as leading zeros are lost in an
        // integer: 1234567 becomes "01234567".
        in->SetText(QStringLiteral("Ico") + kdo, QStringLiteral("%1").arg(sub.uICO, 8, 10, QLatin1Char('0')));
        // Shared by both calls below; its content is used only after the call that filled it has
        // returned true.
        QString c;
        if (TDAVudad::SubjektMaICP(sub, c)) in->SetText(QStringLiteral("Icp") + kdo, c);
        if (TDAVudad::SubjektMaICZ(sub, c)) in->SetText(QStringLiteral("Icz") + kdo, c);
    };
    strana(pParams.Odesilatel, QStringLiteral("Odesilatele"));
    strana(pParams.Prijemce, QStringLiteral("Prijemce"));
    return in;
}
