// uVudadTisk: the printed documents of the transport register.
//
// Every document is a TVudadTisk: it chooses its template of TdmVudadTisk (templates of
// this library, loaded fresh for every print object), fills it in PripravReport and is
// printed, previewed or written silently to a PDF file by Proved. Over the transports
// the user marked in the register the same document prints once per transport (the
// range dialog decides). Pictures named "imgRazitko..." receive the stamp of their
// participant's subject.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

#include "ReportData.h"
#include "ReportModel.h"

class TfrmFastTisk;
enum class TTypOdesilatele;
enum class TUcastnikPrepravy;

namespace db {
class Database;
class DataSet;
}  // namespace db

// The print objects' templates: each one loaded from the library's resources when it
// is first asked for, so that every print object starts from the stored template.
class TdmVudadTisk {
  public:
    TdmVudadTisk();
    ~TdmVudadTisk();
    TdmVudadTisk(const TdmVudadTisk&) = delete;
    TdmVudadTisk& operator=(const TdmVudadTisk&) = delete;

    // The template of that name ("frxOhlasovaciList"); a template that does not load
    // raises report::Error.
    report::Report* Report(const QString& pName);
    // Where the templates' text comes from when set (tests): the name in, the XML out.
    static std::function<QByteArray(const QString& pName)> OnNactiSablonu;

  private:
    std::map<QString, std::unique_ptr<report::Report>> m_reports;
};

// What the range dialog of a print over marked transports answered.
struct TVudadTiskRozsah {
    bool Oznacene = false;  // "označené záznamy (%d)", else "aktuální záznam"
    bool Nahled = true;     // "Zobrazovat náhled před tiskem"
};

// The range question of a print over marked transports: the count of marked transports
// in, the choice out; false when cancelled. Unset: the range dialog in print mode
// (TfrmDAVudadHO::OpenForm_HromadnyTisk).
extern std::function<bool(int pOznaceno, TVudadTiskRozsah& pVolba)> gVudadTiskRozsah;

class TVudadTisk {
  public:
    TVudadTisk();
    virtual ~TVudadTisk();
    TVudadTisk(const TVudadTisk&) = delete;
    TVudadTisk& operator=(const TVudadTisk&) = delete;

    virtual db::DataSet* SetHlavicka() const { return nullptr; }
    // The data of the current carriers row and of the current loading place, as the
    // report's data sources stand on them while a stamp picture prints.
    virtual report::DataSource* SetDopravci() const { return nullptr; }
    virtual report::DataSource* SetNakladky() const { return nullptr; }
    virtual bool Proved();
    virtual void PripravReport();
    virtual void PoTisku() {}

    // Quantities left blank: "NetiskHmOdp" on and the transport not yet cancelled,
    // confirmed or voided.
    bool SkrytMnozstvi() const;
    TTypOdesilatele TypOdesilateleTisku() const;

    // Installation settings (HKEY_LOCAL_MACHINE "\Software\TOLMARK\Vudad"), empty or
    // off when not set: "WebVyrobce", the maker's web address of the footer; "SeeId" (1),
    // the installation of the customer whose documents show the SEE-ID of the subjects.
    static QString WebVyrobce();
    // Municipality, a comma and the postcode (the municipality alone without a postcode).
    static QString ObecPsc(const QString& pObec, const QString& pPsc);
    static bool SeeId();

    static void PictureLoadFromFile(QImage& pPicture, const QString& pPath);
    // The stamp of the subject into the picture (cleared when there is none).
    void NactiRazitko(qint64 pIdSub, QImage& pPicture, bool pZeSidla);
    // Before a view of a template with stamps prints.
    void VlozRazitka(report::Object* pObject);
    // The linking dialog of a participant without a subject (the subject chosen, 0 or
    // less for none); TfrmDAVudadPrirazeniUcastniku::p_Prirazeni unless set.
    static std::function<qint64(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Database* pDB)> OnPrirazeni;

    report::Report* FReport = nullptr;  // the subclass's template of this run
    std::unique_ptr<TdmVudadTisk> FDm;
    bool FPreview = true;
    bool FVyberTiskarny = true;
    db::Database* FDB = nullptr;
    db::DataSet* FSetHlavicka = nullptr;
    bool FHromadnyTisk = false;
    QString FExportPdfPath;
    // A fixed subject whose stamp every carrier, sender and recipient picture takes
    // (the ADR document of the customer's own installation); 0: none.
    qint64 FIdSubRazitkaPevne = 0;

  protected:
    // A memo's text printed as written (data never read as expressions); a name the
    // template lacks does nothing.
    void NastavMemo(const QString& pName, const QString& pText);
    void NastavViditelnost(const QString& pName, bool pVisible);
    // One row of a table (views of one band, named from left to right) laid side by side
    // without the holes of its hidden columns, from the row's left edge to pPravyOkraj:
    // the column pPruzny takes up the difference. Names the template lacks are skipped;
    // a second call over the same row changes nothing.
    void SloupceNaSirku(std::initializer_list<const char*> pSloupce, const char* pPruzny, double pPravyOkraj);
    // The memos of the hand-over to the carrier (memDopravceDatum, memDopravceCas) and,
    // with pPrevzeti, of the take-over by the recipient (memPrijemceDatum,
    // memPrijemceCas; blank where the parameters print no date and time of it).
    void NastavPredaniPrevzeti(bool pPrevzeti);
    // The carriers of the current transport with their participants' data (calculated
    // "cIcoDopravce", "cObecPsc"), in their order.
    std::unique_ptr<report::MemTable> NactiDopravce(const QString& pUserName);
    // Loads the template of the run into FReport; false (the layer's error shown) when
    // it does not load.
    bool ZvolReport(const QString& pName);
    // Prints, previews or exports once.
    bool VystupJednou(bool pPreview, bool pVyberTiskarny, bool pExport);
    bool HromadnyTisk(bool pPreview);
    QVariant Hlavicka(const QString& pField) const;

  private:
    qint64 UcastnikRazitka(const QString& pName, TUcastnikPrepravy& pTyp, bool& pNalezen) const;
};

// The print object being run (one at a time); the templates' handlers act on it.
extern TVudadTisk* gVudadTisk;

// Makes a print the one being run for its scope.
class TVudadTiskBezi {
  public:
    explicit TVudadTiskBezi(TVudadTisk& pTisk) { gVudadTisk = &pTisk; }
    ~TVudadTiskBezi() { gVudadTisk = nullptr; }
    TVudadTiskBezi(const TVudadTiskBezi&) = delete;
    TVudadTiskBezi& operator=(const TVudadTiskBezi&) = delete;
};

// The register's grids show nothing of a print's walk: the given data sets (none and
// repeats skipped) have their controls disabled for the scope.
class TVudadTiskOdpojeni {
  public:
    TVudadTiskOdpojeni(std::initializer_list<db::DataSet*> pSety);
    ~TVudadTiskOdpojeni();
    TVudadTiskOdpojeni(const TVudadTiskOdpojeni&) = delete;
    TVudadTiskOdpojeni& operator=(const TVudadTiskOdpojeni&) = delete;

  private:
    QList<db::DataSet*> FSety;
};

// Fills the transport services' hook of the notification sheet (the PDF file for mail
// and SEPNO); the program calls it once when it starts.
void VudadDokladyInstall();
