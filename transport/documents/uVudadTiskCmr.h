// The document accompanying a shipment of green-listed waste abroad (annex VII of the
// waste shipment regulation) for one waste of one transport, in Czech, English or
// German. Its data come from the stored transport, not from the register's data sets.
#pragma once

#include "uVudadTisk.h"

enum class TVurevTiskLang;

class TVudadTisk_PreshranicniPreprava : public TVudadTisk {
  public:
    TVudadTisk_PreshranicniPreprava();
    ~TVudadTisk_PreshranicniPreprava() override;

    // Prints (previews) the document; a transport that does not exist prints the
    // empty form. With a PDF path the file is written silently.
    static bool Tisk(db::Database* pDB, qint64 pIdPre, qint64 pIdOdpadu, TVurevTiskLang pLang,
                     const QString& pExportPdfPath = QString());

    bool Proved() override;
    void PripravReport() override;

    // The template of the language.
    static QString NazevSestavy(TVurevTiskLang pLang);

    qint64 pIdPre = 0;
    qint64 pIdOdpadu = 0;
    TVurevTiskLang pLang;
};
