// fDAVudadPrirazeniUcastniku: "Propojení subjektu s účastníkem přepravy" - links a
// transport participant that has no subject to one: candidates that agree on the key
// data ranked by a weighted match, linked without asking when exactly one agrees in
// every item; otherwise the user picks a candidate, any subject of the code-book, or a
// new one.
#pragma once

#include <QDialog>
#include <memory>

#include "uDAVudad.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TADBGrid20;
namespace db {
class Database;
class DataSet;
class Query;
}  // namespace db

class TfrmDAVudadPrirazeniUcastniku : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAVudadPrirazeniUcastniku(QWidget* pParent = nullptr);
    ~TfrmDAVudadPrirazeniUcastniku() override;

    // The participant's subject after the call (its link, the automatic one, or the one
    // chosen); 0 or less when it stays unlinked; -1 at once for a key that is not positive.
    static qint64 p_Prirazeni(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Database* pDB);
    static qint64 p_Prirazeni(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Query& pQry);
    // The sender, then the recipient of the transport; true when either ends up linked.
    static bool p_Prirazeni(qint64 pIdPreprava, db::Query& pQry);

    // The weight of a candidate's match (64 IČO, 32 identifier, 16 ZÚJ, 8 municipality,
    // 4 street, 2 postcode, 1 name); a carrier is compared by its IČO alone (127 or 63).
    static int Vaha(const QStringList& pUcastnik, const QStringList& pKandidat, bool pDopravce);

    // Builds the candidate list again, pIdSub selected when it is there; the exact match:
    // the only candidate of weight 127, 0 when none, -1 when several.
    qint64 p_NaplnKandidaty(qint64 pIdSub);
    // The checks before the selected candidate is linked, and the link stored.
    bool p_Propojit();

    db::DataSet* Kandidati() const { return m_kandidati.get(); }

    QLabel* lblRole;
    QList<QLineEdit*> edtUcastnik;  // IČO, ZÚJ, identifier, name, street, municipality, postcode
    QList<QLineEdit*> edtSubjekt;
    TADBGrid20* grdKandidati;
    QPushButton* btnSetridit;
    QPushButton* btnNovy;
    QPushButton* btnCiselnik;
    QPushButton* btnAktualizace;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    qint64 p_Jeden(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Query& pQry);
    void p_UkazVybrany();
    void p_PridejAPrestav(qint64 pIdSub);
    qint64 p_VybranyIdSub() const;

    db::Query* FQry = nullptr;
    qint64 FIdUcastnik = -1;
    qint64 FIdPreprava = -1;
    TUcastnikPrepravy FTyp = TUcastnikPrepravy::upNil;
    bool FNacitani = false;
    QList<qint64> FPridane;
    QStringList FUcastnik;  // ICO, identifier, ZUJ, OBEC, ULICE, PSC, NAZEV
    std::unique_ptr<db::DataSet> m_kandidati;
};
