// The display of the register: the calculated fields of its data sets, the icons and
// the fonts of the header grid and the hints of its state and warning columns.
#include <QPainter>

#include "ADBGrid20.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAVudad.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uDAVudadTerminy.h"
#include "uDAVudadTridy.h"

namespace {

bool prazdne(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString text(const db::DataSet& pSet, const char* pPole) {
    return prazdne(pSet.value(QLatin1String(pPole))) ? QString() : pSet.value(QLatin1String(pPole)).toString();
}

QString ico8(const QString& pIco) { return pIco.isEmpty() ? QString() : RIdiro::DA_PadLeft(u'0', pIco, 8); }

void nastav(db::DataSet& pSet, const char* pPole, const QVariant& pHodnota) { pSet.setValue(QLatin1String(pPole), pHodnota); }

void ikona(QPainter& pCanvas, const QRect& pRect, int pIndex) {
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    if (!img || !img->ValidIndex(pIndex)) return;
    const QPixmap p = img->GetIcon(pIndex).pixmap(16, 16);
    pCanvas.drawPixmap(pRect.left() + 1, pRect.top() + (pRect.height() - 16) / 2, p);
}

}  // namespace

QString TfrmDAVudad::OznaceniDopravy(const QVariant& pDruh, const QString& pTaz, const QString& pNaves,
                                     const QString& pPrives, const QString& pVagon, const QString& pVodLet) {
    if (prazdne(pDruh)) return QString();
    QStringList casti;
    auto pridej = [&](const QString& pHodnota, const char* pPripona) {
        if (pHodnota.trimmed().isEmpty()) return;
        casti << pHodnota + u' ' + QString::fromUtf8(pPripona);
    };
    switch (pDruh.toInt()) {
        case 1:
            pridej(pTaz, "");
            pridej(pNaves, "(návěs)");
            pridej(pPrives, "(přívěs)");
            break;
        case 2: pridej(pVagon, ""); break;
        case 3:
        case 4: pridej(pVodLet, ""); break;
        case 5:
            pridej(pTaz, "(tažný vůz)");
            pridej(pNaves, "(návěs)");
            pridej(pPrives, "(přívěs)");
            pridej(pVagon, "(vagón)");
            pridej(pVodLet, "(vodní/letecká)");
            break;
        default: break;
    }
    return casti.join(QStringLiteral(", "));
}

QString TfrmDAVudad::VystrahaText(bool pBliziSe, bool pVyprsel) {
    return QString(pBliziSe ? u'1' : u'0') + QString(pVyprsel ? u'1' : u'0');
}

bool TfrmDAVudad::IcolTucne(const QString& pOhlasovatel, const QString& pOdesIco, const QString& pPrijIco,
                            const QString& pIcoEvidenta) {
    if (pOhlasovatel.trimmed() == QLatin1String("1")) return pOdesIco != pIcoEvidenta;
    return pPrijIco != pIcoEvidenta;
}

QString TfrmDAVudad::HintVystrahy(const QString& pVystraha) {
    if (pVystraha.mid(1, 1) == QLatin1String("1")) return QStringLiteral("Překročen termín zákonné lhůty");
    if (pVystraha.left(1) == QLatin1String("1")) return QStringLiteral("Blíží se termín zákonné lhůty");
    return QString();
}

void TfrmDAVudad::pripravPole() {
    using db::FieldType;
    db::DataSet* h = FData->setHlavicka();
    for (const char* p : {"cOdesIco", "cOdesIczIcp", "cPrijIco", "cPrijIczIcp", "cStav", "cVystraha", "cIspop",
                          "cICOLDetail", "cOhlasTyp"})
        h->addCalculatedField(QString::fromLatin1(p), FieldType::VarChar, 200);
    h->addCalculatedField(QStringLiteral("cDatumPotvrzeniZruseni"), FieldType::Timestamp);
    h->addCalculatedField(QStringLiteral("c_Prilohy"), FieldType::BigInt);
    h->onCalcFields = [this](db::DataSet& s) {
        nastav(s, "cOdesIco", ico8(text(s, "ODES_ICO")));
        nastav(s, "cOdesIczIcp", TDAVudad::ShowIczNeboIcp(text(s, "ODES_ICZ"), text(s, "ODES_ICP")));
        nastav(s, "cPrijIco", ico8(text(s, "PRIJ_ICO")));
        nastav(s, "cPrijIczIcp", TDAVudad::ShowIczNeboIcp(text(s, "PRIJ_ICZ"), text(s, "PRIJ_ICP")));
        QVariant datum;
        for (const char* p : {"ELP_DATCAS_POTVRZENI", "ELP_DATCAS_ZRUSENI", "ELP_DATCAS_STORNOVANI"})
            if (prazdne(datum) && !prazdne(s.value(QLatin1String(p)))) datum = s.value(QLatin1String(p));
        nastav(s, "cDatumPotvrzeniZruseni", datum);
        const QVariant stav = s.value(QStringLiteral("ELP_STAV")), sablona = s.value(QStringLiteral("ELP_SABLONA")),
                       sepnoNe = s.value(QStringLiteral("ELP_SEPNO_NE")),
                       kSync = s.value(QStringLiteral("ELP_K_SYNCHRONIZACI")), spec = s.value(QStringLiteral("ELP_SPEC"));
        nastav(s, "cStav", TVudadStav::StavVurevZobrazeni(&stav, &sablona, &sepnoNe, &kSync, &spec).Text);
        const TStavyTerminu st = FTerminy->StavyTerminu(s.value(QStringLiteral("ELP_ID")).toLongLong());
        nastav(s, "cVystraha", VystrahaText(st.contains(TStavTerminu::stBliziSe), st.contains(TStavTerminu::stVyprsel)));
        const bool sepnoNeAno = text(s, "ELP_SEPNO_NE") == QLatin1String("1");
        nastav(s, "cIspop", sepnoNeAno ? QStringLiteral("Ne") : QStringLiteral("Ano"));
        QString icol = text(s, "ELP_ICOL");
        if (sepnoNeAno) icol = QStringLiteral("ispop ne");
        if (text(s, "ELP_SABLONA") == QLatin1String("1")) icol = QStringLiteral("šablona");
        nastav(s, "cICOLDetail", icol);
        const QVariant ohl = s.value(QStringLiteral("ELP_OHLASOVATEL"));
        nastav(s, "cOhlasTyp", prazdne(ohl) ? QString() : ohl.toInt() != 0 ? QStringLiteral("Odesílatel") : QStringLiteral("Příjemce"));
        nastav(s, "c_Prilohy", s.value(QStringLiteral("PRILOHY")));
    };

    auto ucastnik = [](db::DataSet& s, const char* pIco, const char* pIczIcp) {
        nastav(s, pIco, ico8(text(s, "ELU_ICO")));
        nastav(s, pIczIcp, TDAVudad::ShowIczNeboIcp(text(s, "ELU_ICZ"), text(s, "ELU_ICP")));
    };
    for (db::DataSet* o : {FData->setOdpNakl(), FData->setOdpady()}) {
        for (const char* p : {"cIcoNakladka", "cIczIcp", "cKtg"})
            o->addCalculatedField(QString::fromLatin1(p), FieldType::VarChar, 100);
        db::Database* dbs = FData->DB();
        o->onCalcFields = [ucastnik, dbs](db::DataSet& s) {
            ucastnik(s, "cIcoNakladka", "cIczIcp");
            nastav(s, "cKtg",
                   TPreOdpadClass::Ktg(dbs, s.value(QStringLiteral("ELO_KOD_ODP")), s.value(QStringLiteral("KTL_KTG")),
                                       s.value(QStringLiteral("ELO_KTG")), s.value(QStringLiteral("ELP_SEPNO_NE")),
                                       s.value(QStringLiteral("ELP_DATUM_PREDANI"))));
        };
    }
    db::DataSet* n = FData->setNakladka();
    for (const char* p : {"cIcoNakladka", "cIczIcpNakladka"}) n->addCalculatedField(QString::fromLatin1(p), FieldType::VarChar, 100);
    n->onCalcFields = [ucastnik](db::DataSet& s) { ucastnik(s, "cIcoNakladka", "cIczIcpNakladka"); };
    db::DataSet* d = FData->setDopravci();
    for (const char* p : {"cIcoDopravce", "cIczIcpDopravce", "cDruhDopravy", "cOznaceniDopravyDetail", "cZpusobPrepravy"})
        d->addCalculatedField(QString::fromLatin1(p), FieldType::VarChar, 200);
    d->onCalcFields = [ucastnik](db::DataSet& s) {
        ucastnik(s, "cIcoDopravce", "cIczIcpDopravce");
        const QVariant druh = s.value(QStringLiteral("ELD_DRUH_DOPRAVY"));
        nastav(s, "cDruhDopravy", prazdne(druh) ? QString() : TDopravaClass::DruhDopravy(druh.toInt(), TVurevTiskLang::lngCz));
        nastav(s, "cOznaceniDopravyDetail",
               OznaceniDopravy(druh, text(s, "ELD_REG_ZNAC_TAZ_VOZU"), text(s, "ELD_REG_CIS_NAVESU"),
                               text(s, "ELD_REG_ZNAC_PRIVESU"), text(s, "ELD_CIS_ZEL_VAGONU"),
                               text(s, "ELD_CIS_VOD_LET_ZASILKY")));
        const QString zp = text(s, "ELD_ZPUSOB_PREPRAVY").trimmed().toUpper();
        nastav(s, "cZpusobPrepravy", zp == QLatin1String("K")   ? QStringLiteral("kusová")
                                     : zp == QLatin1String("V") ? QStringLiteral("volně ložená")
                                                                : QString());
    };

    // The header grid draws icons for the state, the warnings, the links and the attachments.
    grdHlavicka->OnDrawText = [this](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column,
                                     TGridDrawState state, bool& provedDefault) {
        if (!column || !g.DataSet()) return;
        db::DataSet* ds = g.DataSet();
        const QString pole = column->FieldName();
        const int row = g.rowAt(rect.center().y());
        auto hodnota = [&](const char* p) {
            const int fi = ds->fieldIndex(QLatin1String(p));
            return (row < 0 || fi < 0) ? QVariant() : ds->valueAt(row, fi);
        };
        if (pole == QLatin1String("cVystraha")) {
            provedDefault = false;
            const QString v = hodnota("cVystraha").toString();
            dTlmImgList::p_Calc(&g, canvas, rect, column, state, v.left(1) == QLatin1String("1") ? 50 : -1,
                                v.mid(1, 1) == QLatin1String("1") ? 51 : -1);
        } else if (pole == QLatin1String("c_Prilohy")) {
            provedDefault = false;
            if (hodnota("PRILOHY").toLongLong() > 0) ikona(canvas, rect, 13);
        } else if (pole == QLatin1String("OLM")) {
            provedDefault = false;
            if (hodnota("OLM").toLongLong() == 1) ikona(canvas, rect, 272);
        } else if (pole == QLatin1String("BRASA")) {
            provedDefault = false;
            const QVariant b = hodnota("BRASA"), id = hodnota("ELP_ID");
            dTlmImgList::p_Dcc16_VudadStatus(&g, canvas, rect, column, state, QStringLiteral("BRASA"), &b, &id, &id);
        } else if (pole == QLatin1String("ELP_ICOL")) {
            const QVariant ohl = hodnota("ELP_OHLASOVATEL");
            if (IcolTucne(prazdne(ohl) ? QString() : ohl.toString(), hodnota("ODES_ICO").toString(),
                          hodnota("PRIJ_ICO").toString(), FIcoEvidenta)) {
                provedDefault = false;
                canvas.save();
                QFont f = canvas.font();
                f.setBold(true);
                canvas.setFont(f);
                g.p_DrawText(canvas, hodnota("ELP_ICOL").toString(), rect, column);
                canvas.restore();
            }
        } else if (pole == QLatin1String("cStav")) {
            provedDefault = false;
            TVudadStav::IkonaStavu(canvas, column, &g, rect, false, false, true, row);
        }
    };
    grdHlavicka->OnCustomHint = [](TATlmDbGrid& g, const QString& pPole, QString& pHint) {
        db::DataSet* ds = g.DataSet();
        if (!ds || !ds->active() || ds->isEmpty()) return;
        if (pPole == QLatin1String("cStav")) pHint = ds->value(QStringLiteral("cStav")).toString();
        if (pPole == QLatin1String("cVystraha")) pHint = HintVystrahy(ds->value(QStringLiteral("cVystraha")).toString());
    };
    // The state, the warnings and the batch link show as icons only.
    h->afterOpen = [](db::DataSet& s) {
        for (const char* p : {"cStav", "cVystraha", "OLM"})
            if (int i = s.fieldIndex(QLatin1String(p)); i >= 0)
                s.field(i).onGetText = [](const db::DataSet&, int, int, const QVariant&) { return QString(); };
    };
}
