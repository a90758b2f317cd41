// uDSHlaseniDokumentu: the document of a report, its loading and the year.
#include "uDSHlaseniDokumentu.h"

TDSHlaseniDokumentu::TDSHlaseniDokumentu(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                                         TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDSHlaseniDokumentu::~TDSHlaseniDokumentu() = default;

bool TDSHlaseniDokumentu::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    FDokument = DS_NactiXmlDokument(FXmlFile);
    return true;
}

int TDSHlaseniDokumentu::GetRokHlaseni() { return Koren().Int(QStringLiteral("sekce1/rok")); }
