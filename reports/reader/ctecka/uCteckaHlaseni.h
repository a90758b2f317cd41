// uCteckaHlaseni: the report reader. Given an annual-report file of any edition it
// picks the reader of that edition, copies the file into a fresh work folder under
// "DSview" in the user's temporary folder, lets the edition reader fill the print
// form, exports it there as PDF or HTML, opens it and copies it to a target when one
// was asked for.
//
// The file decides its edition: the root is the document element (whatever comes
// before it), the edition its "version" attribute, the form its local name.
#pragma once

#include <QDomDocument>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "ReportModel.h"
#include "uCteckaOdhadStran.h"
#include "uCteckaTypy.h"

class TfrmPrubehPripravyDat;

class TCteckaHlaseni {
  public:
    // The edition's report builder: fills pReport with the print form (which stays the
    // edition reader's) or leaves it nil.
    using TShowFileHandler = std::function<void(report::Report*& pReport)>;

    TCteckaHlaseni(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    virtual ~TCteckaHlaseni();
    TCteckaHlaseni(const TCteckaHlaseni&) = delete;
    TCteckaHlaseni& operator=(const TCteckaHlaseni&) = delete;

    TDSMzpVerze MzpVerze() { return p_GetMzpVerze(); }
    QString ExportOhlasovatelIc() const { return GetExportOhlasovatelIc(); }
    QString ExportRok() const { return GetExportRok(); }

    virtual TDSMzpVerze p_GetMzpVerze();
    // The run's work folder ("DSview/<time stamp>_<n>/", of its own, held while the
    // program runs) and the copy of the source; false (after its box) when the run
    // cannot go on.
    virtual bool p_PripravSoubor();
    virtual QString GetExportOhlasovatelIc() const;
    virtual QString GetExportRok() const;
    // The form code by the root's local name (the fourteen forms of the data standard).
    virtual TDSMzpKod p_GetMzpKodSouboru(const QString& pFile);
    // Prepares, builds, exports and (unless only saving) opens; true when exported.
    virtual bool p_ShowFile(bool OnlySaveDontShow);

    // The entry point: shows the file as PDF or HTML through the work folder.
    static void p_SaveToTempAndShowFile(const QString& pFileName, TDSFormat pFormat, bool pShowProgress);
    // Renders the file into a folder the user picks; pDefaultDir becomes the chosen one.
    static bool p_SaveToSelectedDir(const QString& pFileName, TDSFormat pFormat, QString& pDefaultDir);

    // The reader of the file's edition, or nil (after the unsupported-format box). A file
    // that cannot be read or parsed and a version that is no whole number raise
    // DAerror::Exception naming the file.
    static std::unique_ptr<TCteckaHlaseni> GetCtecka(const QString& pSourceFile,
                                                     const QString& pVyslednySoubor,
                                                     TDSFormat pVyslednyFormat,
                                                     bool pNevarovatPredStarymFormatem);
    // "yyyy_mm_dd_hhnnss" of the current local time.
    static QString p_GetTimeStamp();
    // The temporary folder with a trailing "/", unless pRootTemp followed by "DSview/"
    // (created when asked, a private folder of the user). Empty without a temporary folder.
    static QString p_GetDirTemp(bool pCreateIfNotExists, bool pRootTemp);
    // Deletes in "DSview" the work folders of runs that no running program holds (every
    // run has a folder of its own, held until its program ends); a "DSview" that is a
    // symbolic link or no folder is removed (a link only as a link). False when such a
    // "DSview" stays. Called at the program's start and before every run.
    static bool p_ClearDirTemp();
    static bool p_IsDirectoryEmpty(const QString& pDirectory);
    // The reporter of section 1 of a report (the caller owns it), nil on any error.
    static std::unique_ptr<TOhlasovatel> p_GetOhlasovatele(const QString& pFileName);
    static std::unique_ptr<TOhlasovatel> p_GetOhlasovatele(const QDomDocument& pDokument);

    // Writes a file that a report carries (Base64 data) into the work folder under the
    // file-name part of its name and opens it when its content is a document (PDF,
    // picture, text, office document); any other file is only written.
    void p_UlozAZobrazPrilohu(const QString& pFileName, const QString& pFileData);

    // The reader of the reports of 2008 to 2014 (and of the 2015 producer forms), set
    // by its folder; unset, such files get the unsupported-format box.
    using TStarsiCteckaFactory = std::function<std::unique_ptr<TCteckaHlaseni>(
        const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat,
        bool pNevarovatPredStarymFormatem)>;
    static TStarsiCteckaFactory StarsiCtecka;
    // The folder dialog of p_SaveToSelectedDir (caption, start folder -> chosen folder,
    // empty when cancelled). Set to the system's dialog; tests put their answer here.
    using TVyberSlozkyDialog = std::function<QString(const QString& pCaption, const QString& pStart)>;
    static TVyberSlozkyDialog VyberSlozkyDialog;
    // The most pages a shown report may have (report::kMaxPreparedPages; tests lower it).
    // A report whose rows alone need more is refused before anything of it is built
    // (DS_NejmeneStranSeznamu on the rows counted while it was recognised; an envelope of
    // 2008 to 2011 by the rows of its text tables, DS_NejmeneStranRadku), else before its
    // pages are prepared, else while they are; a refused report is told in a box
    // ("Sestava má příliš mnoho stran."), p_ShowFile then gives false.
    static int MaxStran;
    // The least number of pages the rows of the report's data bands take (each row at
    // least its band's height, side by side in the band's columns, on the printable
    // height of its page less its page header and footer; a page printed per record at
    // least once per record).
    static int p_NejmeneStran(const report::Report& pReport);
    // The rows of a report file's lists as the check pass that recognises it counts them
    // (the loader's pass alone, nothing built).
    static TRadkySouboru p_RadkySouboru(const QString& pFile);

    // The fields the edition readers use.
    const QString& SourceFile() const { return FSourceFile; }
    const QString& FileTmp() const { return FFileTmp; }
    const QString& PathTmp() const { return FPathTmp; }
    const QString& VyslednyFile() const { return FVyslednyFile; }
    TDSFormat VyslednyFormat() const { return FVyslednyFormat; }
    bool ShowProgress() const { return FShowProgress; }
    void SetShowProgress(bool pOn) { FShowProgress = pOn; }

  protected:
    QString FSourceFile;
    QString FVyslednyFile;
    TDSFormat FVyslednyFormat;
    QString FFileTmp;
    QString FFileZip, FFileUnz;
    QString FPathTmp;
    bool FOnlySave = false;
    TDSMzpVerze FMzpVerze = TDSMzpVerze::mvNotLoaded;
    bool FBreak = false;
    TShowFileHandler FShowFileHandler;
    bool FDeleteVyslednySouborAfterClose = false;
    // A viewer was started for a file of the run's folder: the folder then goes when the
    // viewer has closed it, else with the reader.
    bool FViewerOpened = false;
    QString dsvDopravceCelkovyPocetVozidel;
    bool FShowProgress = true;
    // The rows the lists of the file last read by p_GetMzpKodSouboru give (its repeated
    // elements that hold no repeated element), by list.
    TRadkySouboru FRadkySouboru;
    // The "version" of that file's root.
    QString FVerzeSouboru;
    // What GetCtecka's check of the source found (its root, the rows of its lists) and the
    // source's size and time then: p_GetMzpKodSouboru takes it for the run's copy of an
    // unchanged source instead of a second pass over the whole file.
    struct TRozpoznani {
        QString koren;
        QString verze;
        bool spocteno = false;
        TRadkySouboru radky;
        qint64 velikost = -1;
        QDateTime zmena;
    };
    TRozpoznani FRozpoznaniZdroje;

    // The estimate before anything of the file is built: the rows of the file last read by
    // p_GetMzpKodSouboru, on pReport's bands of form pKod, edition pRok
    // (DS_NejmeneStranSeznamu). A file they alone make longer than MaxStran raises
    // report::TooManyPages ("Data hlášení by zabrala nejméně … stran, zobrazit lze nejvýše …").
    void p_OverStranySouboru(const report::Report& pReport, TDSMzpKod pKod, int pRok);
    // The same refusal of a file whose rows take at least pStran pages, however counted.
    static void p_OverPocetStran(int pStran);
    // The box of a report refused for its pages (as p_ShowFile shows it).
    void p_OznamMocStran(const report::TooManyPages& pChyba);

    // Opens a file through the shell (default verb, normal window).
    static void p_Otevri(const QString& pFile, const QString& pDirectory = QString());
    // Lets the run's folder go (at once, or when the viewer started for it has closed it).
    void p_UvolniSlozku();

  private:
    bool p_ExportReport(report::Report* pReport);
};

// The root of a report document with its section 1 alone (what its reporter is read
// from; nothing else of the file is built): its document element, whatever precedes it.
// Raises DAerror::Exception naming the file when it cannot be read or parsed.
TXmlElement DS_NactiKorenHlaseni(const QString& pFileName, QDomDocument& pDokument);
