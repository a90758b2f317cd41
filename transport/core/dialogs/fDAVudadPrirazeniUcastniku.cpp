/*
 * Lets a transport participant without a subject be linked to a row of SUBJEKT. p_Jeden drives one
 * participant: it loads the data, fills an in-memory candidate list weighted by Vaha, tries the
 * link at once for a sole full match and opens the dialog when that does not settle it. Both
 * routes store the link through p_Propojit, which reads the current candidate and the two
 * comparison rows, so these must be filled first. The buttons add subjects to FPridane and rebuild
 * the list. The query and its transaction stay the caller's.
 */
#include "fDAVudadPrirazeniUcastniku.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "TransactionGuard.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadPorovnaniSubjektu.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

using Por = TDAVudadPorovnaniSubjektu;
using Co = Por::TPorovnani;

// Index over VAHA, descending; p_Jeden relies on it to have the best match first when it links
// without asking.
const QString kIndex = QStringLiteral("VahaIdxD");

// Item order of the weight: IČO, identifier, ZÚJ, municipality, street, postcode, name.
const Co kPolozky[] = {Co::tpIco, Co::tpIczIcp, Co::tpZuj, Co::tpObec, Co::tpUlice, Co::tpPsc, Co::tpNazev};

QString text(const db::Query& q, const char* pSloupec) {
    const int i = q.fieldIndex(QString::fromLatin1(pSloupec));
    return i < 0 || q.isNull(i) ? QString() : q.asString(i);
}

}  // namespace

TfrmDAVudadPrirazeniUcastniku::TfrmDAVudadPrirazeniUcastniku(QWidget* pParent)
    : QDialog(pParent), m_kandidati(std::make_unique<db::DataSet>(nullptr)) {
    setWindowTitle(QStringLiteral("Propojení subjektu s účastníkem přepravy"));
    auto* lay = new QVBoxLayout(this);
    lblRole = new QLabel(this);
    lay->addWidget(lblRole);

    auto* porovnani = new QGridLayout;
    // The captions follow the order of the edits, which differs from that of FUcastnik: the ZÚJ is
    // edit 1 but item 2 of the list, the name is edit 3 but item 6.
    const QStringList popisky{QStringLiteral("IČO"),   QStringLiteral("ZÚJ"),  QStringLiteral("Identifikátor"),
                              QStringLiteral("Název"), QStringLiteral("Ulice"), QStringLiteral("Obec"),
                              QStringLiteral("PSČ")};
    porovnani->addWidget(new QLabel(QStringLiteral("Porovnání údajů"), this), 0, 0);
    for (int i = 0; i < popisky.size(); ++i) porovnani->addWidget(new QLabel(popisky[i], this), 0, i + 1);
    porovnani->addWidget(new QLabel(QStringLiteral("Účastník přepravy"), this), 1, 0);
    porovnani->addWidget(new QLabel(QStringLiteral("Vybraný subjekt"), this), 2, 0);
    for (int r = 1; r <= 2; ++r)
        for (int i = 0; i < popisky.size(); ++i) {
            auto* e = new QLineEdit(this);
            e->setReadOnly(true);
            e->setMinimumWidth(i == 3 ? 180 : 70);
            porovnani->addWidget(e, r, i + 1);
            (r == 1 ? edtUcastnik : edtSubjekt) << e;
        }
    btnAktualizace = new QPushButton(QStringLiteral("…"), this);
    btnAktualizace->setToolTip(QStringLiteral("Aktualizovat údaje subjektu podle účastníka přepravy"));
    porovnani->addWidget(btnAktualizace, 1, popisky.size() + 1);
    lay->addLayout(porovnani);

    // The order of these fields is a contract with p_NaplnKandidaty, which appends records by
    // position: VAHA, ID_SUB, then the columns of sloupce. The first two get no grid column.
    m_kandidati->addField(QStringLiteral("VAHA"), db::FieldType::Integer);
    m_kandidati->addField(QStringLiteral("ID_SUB"), db::FieldType::BigInt);
    const struct {
        const char* pole;
        const char* titulek;
        int delka;
    } sloupce[] = {{"ICO", "IČO", 8},      {"ZUJ", "ZÚJ", 6},     {"ICZ_ICP", "Identifikátor", 12},
                   {"KOD_PRO", "Provoz", 12}, {"NAZEV", "Název", 60}, {"ULICE", "Ulice", 48},
                   {"OBEC", "Obec", 48},   {"PSC", "PSČ", 5}};
    for (const auto& s : sloupce) m_kandidati->addField(QString::fromLatin1(s.pole), db::FieldType::VarChar, s.delka);
    m_kandidati->addIndex(kIndex, QStringLiteral("VAHA"), db::DataSet::IndexDescending);
    m_kandidati->createDataSet();
    m_kandidati->setIndexName(kIndex);

    grdKandidati = new TADBGrid20(this);
    grdKandidati->setObjectName(QStringLiteral("grdKandidati"));
    grdKandidati->ReadOnly = true;
    grdKandidati->dgRowSelect = true;
    grdKandidati->ColumnsSort = true;
    grdKandidati->NastaveniSloupcuPovoleno = false;
    for (const auto& s : sloupce)
        grdKandidati->Columns().Add(QString::fromLatin1(s.pole), QString::fromUtf8(s.titulek));
    grdKandidati->Loaded();
    grdKandidati->SetDataSet(m_kandidati.get());
    // Candidates agreeing in every item are drawn in green.
    grdKandidati->OnDrawText = [](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column,
                                  TGridDrawState, bool& provedDefault) {
        if (!column || !g.DataSet()) return;
        const int row = g.rowAt(rect.center().y());
        const int fv = g.DataSet()->fieldIndex(QStringLiteral("VAHA"));
        const int fi = g.DataSet()->fieldIndex(column->FieldName());
        // 127 is 64+32+16+8+4+2+1. Other rows, and a column without a field, return with
        // provedDefault untouched; only a full match takes over the drawing.
        if (row < 0 || fv < 0 || fi < 0 || g.DataSet()->valueAt(row, fv).toInt() != 127) return;
        provedDefault = false;
        canvas.save();
        canvas.setPen(QColor(0, 128, 0));
        canvas.drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        g.DataSet()->valueAt(row, fi).toString());
        canvas.restore();
    };
    lay->addWidget(grdKandidati, 1);
    // While p_NaplnKandidaty fills the list, FNacitani mutes this handler; the edits are then
    // refreshed once, at its end.
    m_kandidati->afterScroll = [this](db::DataSet&) {
        if (!FNacitani) p_UkazVybrany();
    };

    auto* tlacitka = new QHBoxLayout;
    btnSetridit = new QPushButton(QStringLiteral("Setřídit dle míry podobnosti"), this);
    btnNovy = new QPushButton(QStringLiteral("Vytvořit nový subjekt (Ins)"), this);
    btnCiselnik = new QPushButton(QStringLiteral("Vybrat subjekt z číselníku (F9)"), this);
    btnOk = new QPushButton(QStringLiteral("Propojit se subjektem (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Strono"), this);
    tlacitka->addWidget(btnSetridit);
    tlacitka->addWidget(btnNovy);
    tlacitka->addWidget(btnCiselnik);
    tlacitka->addStretch();
    tlacitka->addWidget(btnOk);
    tlacitka->addWidget(btnStorno);
    lay->addLayout(tlacitka);

    guard::connect(DAlog::lcTransport(), btnSetridit, &QPushButton::clicked, this,
                   [this] { m_kandidati->setIndexName(kIndex); });
    guard::connect(DAlog::lcTransport(), btnNovy, &QPushButton::clicked, this, [this] {
        qint64 id = 0;
        if (Por::p_PropojeniNaSubjektNovy(QString::number(FIdUcastnik), id, false, FTyp) && id > 0)
            p_PridejAPrestav(id);
    });
    guard::connect(DAlog::lcTransport(), btnCiselnik, &QPushButton::clicked, this, [this] {
        qint64 id = p_VybranyIdSub();
        const qint64 puvodni = id;
        if (Por::p_PropojeniNaSubjektJiny(QString::number(FIdUcastnik), id, false) && id > 0 && id != puvodni)
            p_PridejAPrestav(id);
    });
    guard::connect(DAlog::lcTransport(), btnAktualizace, &QPushButton::clicked, this, [this] {
        const qint64 id = p_VybranyIdSub();
        if (id > 0 && TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(FIdPreprava, id, FIdUcastnik, FQry->database(),
                                                                    TGeh::DatabaseDunsel(false)))
            p_PridejAPrestav(id);
    });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this,
                   &TfrmDAVudadPrirazeniUcastniku::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// The grid is a child widget and is deleted by the base class after m_kandidati is gone, so it
// must let go of the data set here.
TfrmDAVudadPrirazeniUcastniku::~TfrmDAVudadPrirazeniUcastniku() { grdKandidati->SetDataSet(nullptr); }

// Item i is worth 64 >> i, so each item outweighs all those after it together: the IČO gives 64,
// the other six at most 63. Example: a candidate that agrees in everything but municipality and
// name gets 64+32+16+4+2 = 118. Both lists must follow the order of kPolozky; a list that is too
// short counts as having empty items.
int TfrmDAVudadPrirazeniUcastniku::Vaha(const QStringList& pUcastnik, const QStringList& pKandidat, bool pDopravce) {
    int vaha = 0;
    for (int i = 0; i < 7; ++i) {
        const int bod = 64 >> i;
        if (pDopravce && i > 0) {
            vaha += bod;
            continue;
        }
        if (Por::p_Porovnej(pUcastnik.value(i), pKandidat.value(i), kPolozky[i], false) == Por::TPorovnaniStav::tsShoda)
            vaha += bod;
    }
    return vaha;
}

qint64 TfrmDAVudadPrirazeniUcastniku::p_VybranyIdSub() const {
    if (!m_kandidati->active() || m_kandidati->isEmpty() || m_kandidati->eof()) return 0;
    return m_kandidati->asInt64(QStringLiteral("ID_SUB"));
}

void TfrmDAVudadPrirazeniUcastniku::p_UkazVybrany() {
    const bool prazdny = !m_kandidati->active() || m_kandidati->isEmpty();
    const char* pole[] = {"ICO", "ZUJ", "ICZ_ICP", "NAZEV", "ULICE", "OBEC", "PSC"};
    for (int i = 0; i < 7; ++i) {
        QString t = prazdny ? QString() : m_kandidati->asString(QString::fromLatin1(pole[i]));
        if (i == 2 && t.isEmpty() && !prazdny) t = m_kandidati->asString(QStringLiteral("KOD_PRO"));
        edtSubjekt[i]->setText(t);
    }
}

qint64 TfrmDAVudadPrirazeniUcastniku::p_NaplnKandidaty(qint64 pIdSub) {
    const qint64 vybrat = pIdSub > 0 ? pIdSub : 0;
    FNacitani = true;
    m_kandidati->emptyDataSet();
    qint64 presny = 0;
    QList<qint64> videne;
    auto pridej = [&](const db::Query& q) {
        const qint64 id = q.asInt64(q.fieldIndex(QStringLiteral("ID_SUB")));
        // A subject found by the search and also added by hand is listed once; a second entry
        // could turn presny into -1.
        if (videne.contains(id)) return;
        videne << id;
        const QString ico = text(q, "ICO").isEmpty() ? QString() : text(q, "ICO").trimmed().rightJustified(8, QLatin1Char('0'));
        const QString zuj = QString::number(text(q, "NUTS5").toLongLong());
        QString iczIcp = text(q, "ICZ");
        // Takes the first of ICZ, ICP and INTERNI_ICP that has a value. KOD_PRO is the last
        // resort, used for the comparison even when it is "0", while the list shows that value as
        // empty.
        if (iczIcp.isEmpty()) iczIcp = text(q, "ICP");
        if (iczIcp.isEmpty()) iczIcp = text(q, "INTERNI_ICP");
        const QString kodPro = text(q, "KOD_PRO") == QLatin1String("0") ? QString() : text(q, "KOD_PRO");
        const QStringList kandidat{ico, iczIcp.isEmpty() ? text(q, "KOD_PRO") : iczIcp, text(q, "NUTS5"),
                                   text(q, "OBEC"), text(q, "ULICE"), text(q, "PSC"), text(q, "NAZEV1")};
        const int vaha = Vaha(FUcastnik, kandidat, FTyp == TUcastnikPrepravy::upDopravce);
        // The first full match stores its id and a further one sets -1: with full matches 15 and
        // 22, presny goes 0, 15, -1 and stays there.
        if (vaha == 127) presny = presny == 0 ? id : -1;
        m_kandidati->appendRecord({vaha, id, ico, zuj, iczIcp, kodPro, text(q, "NAZEV1"), text(q, "ULICE"),
                                   text(q, "OBEC"), text(q, "PSC")});
    };
    db::Transaction* t = FQry->transaction();
    // Left open: a reader leaves the transaction to its owner.
    if (t && !t->active()) t->start();
    db::Query q(t);
    const QString ico = FUcastnik.value(0);
    if (FTyp == TUcastnikPrepravy::upDopravce) {
        q.setSql(QStringLiteral("select * from SUBJEKT where (ICO = :ICO) and (KOD_PRO = '0') "));
        q.setParam(QStringLiteral("ICO"), ico.trimmed().toLongLong());
    } else if (ico.compare(QLatin1String("90000000"), Qt::CaseInsensitive) == 0) {
        // For the IČO 90000000 the number is no search key: subjects of type B in the
        // participant's ZÚJ are offered.
        q.setSql(QStringLiteral("select * from SUBJEKT where TYPSUB = 'B' and NUTS5 = :ZUJ"));
        q.setParam(QStringLiteral("ZUJ"), FUcastnik.value(2));
    } else {
        // The ordinary search already requires IČO, ZÚJ and identifier to agree, so the weight
        // mainly ranks by municipality, street, postcode and name. A subject with all four columns
        // of the coalesce null is not found.
        q.setSql(QStringLiteral("select * from SUBJEKT where ICO = :ICO and NUTS5 = :ZUJ and "
                                "coalesce(ICZ,ICP,INTERNI_ICP,KOD_PRO) = :ICZ_ICP"));
        q.setParam(QStringLiteral("ICO"), ico.trimmed().toLongLong());
        q.setParam(QStringLiteral("ZUJ"), FUcastnik.value(2));
        q.setParam(QStringLiteral("ICZ_ICP"), FUcastnik.value(1));
    }
    for (q.execQuery(); !q.eof(); q.next()) pridej(q);
    q.close();
    // Subjects added by hand need not meet the search conditions, so they are read by key at each
    // rebuild; one that no longer exists is passed over.
    for (qint64 id : FPridane) {
        if (videne.contains(id)) continue;
        q.setSql(QStringLiteral("select * from SUBJEKT where ID_SUB = :ID_SUB"));
        q.setParam(QStringLiteral("ID_SUB"), id);
        q.execQuery();
        if (!q.eof()) pridej(q);
        q.close();
    }
    // The order matters: the index puts the best match first, first() makes it current, and a
    // requested subject then takes over through locate. The edits are refreshed explicitly because
    // the scroll handler was muted.
    m_kandidati->setIndexName(kIndex);
    m_kandidati->first();
    if (vybrat > 0) m_kandidati->locate(QStringLiteral("ID_SUB"), vybrat);
    FNacitani = false;
    p_UkazVybrany();
    const bool neprazdny = !m_kandidati->isEmpty();
    if (!neprazdny)
        RIdiro::DA_BoxWarn(QStringLiteral("Nebyl nalezen žádný podobný subjekt vhodný k propojení. Můžete jej vybrat z "
                                          "číselníku nebo založit jako nový."));
    btnOk->setEnabled(neprazdny);
    btnAktualizace->setEnabled(neprazdny);
    btnNovy->setEnabled(TGeh::IsSubjektFormParams());
    return presny;
}

// Remembering the id first is what makes the rebuild include it, since the search alone may not
// return it. The exact match that comes back is ignored: after a manual choice the user confirms
// with OK.
void TfrmDAVudadPrirazeniUcastniku::p_PridejAPrestav(qint64 pIdSub) {
    if (!FPridane.contains(pIdSub)) FPridane << pIdSub;
    p_NaplnKandidaty(pIdSub);
}

bool TfrmDAVudadPrirazeniUcastniku::p_Propojit() {
    const qint64 idSub = p_VybranyIdSub();
    if (idSub <= 0) return false;
    db::Database* d = FQry->database();
    // Sender and recipient of one transport must not share a subject. With participant 10 as
    // sender and recipient 11 already linked to subject 5, linking 10 to 5 finds a row and is
    // refused. Carriers are not tested.
    if (FTyp == TUcastnikPrepravy::upOdesilatel || FTyp == TUcastnikPrepravy::upPrijemce) {
        const bool odes = FTyp == TUcastnikPrepravy::upOdesilatel;
        const QString sql =
            odes ? QStringLiteral("select first 1 1 from ELP_PREPRAVA P inner join ELP_UCASTNIK U on U.ELU_ID = "
                                  "P.ELP_PRIJEMCE where P.ELP_ODESILATEL = :ID and U.ELU_IDSUB = :SUB")
                 : QStringLiteral("select first 1 1 from ELP_PREPRAVA P inner join ELP_UCASTNIK U on U.ELU_ID = "
                                  "P.ELP_ODESILATEL where P.ELP_PRIJEMCE = :ID and U.ELU_IDSUB = :SUB");
        if (DIdedi::DA_SqlExists(sql, d, {{QStringLiteral("ID"), FIdUcastnik}, {QStringLiteral("SUB"), idSub}})) {
            RIdiro::DA_BoxError(QStringLiteral("Vybraný subjekt nelze s %1 propojit, protože je již propojen s %2.")
                                    .arg(odes ? QStringLiteral("odesílatelem") : QStringLiteral("příjemcem"),
                                         odes ? QStringLiteral("příjemcem") : QStringLiteral("odesílatelem")));
            return false;
        }
    }
    // The participant's IČO is shown as a plain number and the subject's padded to eight digits,
    // so these two go through p_Porovnej; as strings, 123456 and 00123456 would differ.
    const QString icoU = edtUcastnik[0]->text(), icoS = edtSubjekt[0]->text();
    const bool stejneIco = Por::p_Porovnej(icoU, icoS, Co::tpIco, false) == Por::TPorovnaniStav::tsShoda;
    const bool stejnaZuj = edtUcastnik[1]->text() == edtSubjekt[1]->text();
    const bool stejnyIdent = edtUcastnik[2]->text() == edtSubjekt[2]->text();
    // Which differences call for the question depends on the participant: for IČO 90000000 the ZÚJ
    // decides, for a carrier IČO and ZÚJ, for the others the identifier as well. The weight of a
    // carrier ignores the ZÚJ, so even a sole candidate of 127 tried from p_Jeden can lead to the
    // question.
    bool bezDotazu;
    if (FUcastnik.value(0) == QLatin1String("90000000")) bezDotazu = stejnaZuj;
    else if (FTyp == TUcastnikPrepravy::upDopravce) bezDotazu = stejneIco && stejnaZuj;
    else bezDotazu = stejneIco && stejnaZuj && stejnyIdent;
    if (!bezDotazu &&
        RIdiro::DA_BoxQuestYesNoWarn(
            QStringLiteral("U vybraného subjektu neodpovídají důležité údaje, uvedené na ohlašovacím listu přepravy "
                           "(IČO%1 nebo ZÚJ). Evidence odpadů popř. skladových pohybů nebude odpovídat evidenci "
                           "přepravy ohlášené v SEPNO.\r\n\r\nPřejete si i přesto tento subjekt propojit s "
                           "účastníkem přepravy?")
                .arg(FTyp == TUcastnikPrepravy::upDopravce ? QString() : QStringLiteral(", Identifikátor"))) !=
            RIdiro::IDYES)
        return false;
    try {
        // FQry is the caller's query: its open result is closed and its statement replaced here,
        // so the caller cannot go on reading from it afterwards.
        FQry->close();
        db::TransactionGuard guard(FQry->transaction());
        FQry->setSql(QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = :SUB where ELU_ID = :ID"));
        FQry->setParam(QStringLiteral("SUB"), idSub);
        FQry->setParam(QStringLiteral("ID"), FIdUcastnik);
        FQry->execQuery();
        // The retaining commit, like the retaining rollback below, leaves the transaction usable
        // for the caller, for instance for the recipient that follows the sender.
        guard.commitRetaining();
        return true;
    } catch (const std::exception& e) {
        if (FQry->transaction() && FQry->transaction()->active()) FQry->transaction()->rollbackRetaining();
        RIdiro::DA_BoxError(QStringLiteral("Chyba při propojení subjektu s účastníkem přepravy!\r\n\r\n") +
                            DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

void TfrmDAVudadPrirazeniUcastniku::accept() {
    if (p_Propojit()) QDialog::accept();
}

void TfrmDAVudadPrirazeniUcastniku::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier) {
        if (pEvent->key() == Qt::Key_F12) {
            if (btnOk->isEnabled()) btnOk->click();
            return;
        }
        if (pEvent->key() == Qt::Key_F9) {
            btnCiselnik->click();
            return;
        }
        if (pEvent->key() == Qt::Key_Insert) {
            if (btnNovy->isEnabled()) btnNovy->click();
            return;
        }
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmDAVudadPrirazeniUcastniku::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    grdKandidati->horizontalHeader()->setStretchLastSection(true);
}

// FPridane is cleared because the same object may have served another participant before, whose
// hand-picked subjects must not show up among this one's candidates.
qint64 TfrmDAVudadPrirazeniUcastniku::p_Jeden(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Query& pQry) {
    FPridane.clear();
    FQry = &pQry;
    FIdUcastnik = pIdUcastnik;
    FTyp = pTyp;
    if (pIdUcastnik <= 0) return -1;
    db::Database* d = pQry.database();
    const qint64 stavajici = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select coalesce(ELU_IDSUB, -1) from ELP_UCASTNIK where ELU_ID = :ID"), d, nullptr, -1,
        {{QStringLiteral("ID"), pIdUcastnik}});
    if (stavajici > 0) return stavajici;
    TUcastnik u;
    u.Load(d, pIdUcastnik);
    const QString ident = u.ICZ.isEmpty() ? u.ICP : u.ICZ;
    FUcastnik = QStringList{u.ICO, ident, u.ZUJ, u.OBEC, u.ULICE, u.PSC, u.NAZEV};
    // The same seven values in the order of the edits. They must be set before p_Propojit runs, as
    // it compares the texts of the edits.
    const QStringList zobrazeni{u.ICO.isEmpty() ? QString() : QString::number(u.IcoAsInt()),
                                u.ZUJ, ident, u.NAZEV, u.ULICE, u.OBEC, u.PSC};
    for (int i = 0; i < 7; ++i) edtUcastnik[i]->setText(zobrazeni[i]);
    const qint64 presny = p_NaplnKandidaty(0);
    // p_Propojit links the current record, not presny. The two are the same here: the list is
    // sorted by descending weight and a single candidate has 127, so it stands first. If the link
    // is refused, the dialog opens as for any other list.
    if (presny > 0 && p_Propojit()) return presny;
    FIdPreprava = TDAVudad::GetIdPrepravyZUcastnika(pIdUcastnik, d);
    lblRole->setText(QStringLiteral("Role účastníka přepravy: ") + TDAVudad::PopisUcastnika(pTyp));
    // accept() has stored the link by now, so the selected candidate is the linked subject; a
    // cancelled dialog returns the 0 or less read at the start.
    if (exec() == QDialog::Accepted) return p_VybranyIdSub();
    return stavajici;
}

qint64 TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Query& pQry) {
    if (pIdUcastnik <= 0) return -1;
    TfrmDAVudadPrirazeniUcastniku f;
    return f.p_Jeden(pIdUcastnik, pTyp, pQry);
}

qint64 TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Database* pDB) {
    if (pIdUcastnik <= 0) return -1;
    db::Transaction* t = pDB->defaultTransaction();
    // Left open: the caller ends it.
    if (!t->active()) t->start();
    db::Query q(t);
    return p_Prirazeni(pIdUcastnik, pTyp, q);
}

bool TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(qint64 pIdPreprava, db::Query& pQry) {
    TPreprava p;
    p.Load(pQry.database(), pIdPreprava);
    TfrmDAVudadPrirazeniUcastniku f;
    // One dialog object handles both ends. The sender comes first, so a link stored for it is seen
    // by the check in p_Propojit when the recipient's turn comes. An end without a positive key
    // yields -1.
    const qint64 odes = f.p_Jeden(p.ODESILATEL, TUcastnikPrepravy::upOdesilatel, pQry);
    const qint64 prij = f.p_Jeden(p.PRIJEMCE, TUcastnikPrepravy::upPrijemce, pQry);
    return odes > 0 || prij > 0;
}
