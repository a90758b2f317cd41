// uXmlObalka: the envelope version of a file.
#include "uXmlObalka.h"

#include <QDomDocument>

#include "DAerror.h"
#include "DAlog.h"
#include "DAXmlSoubor.h"

namespace {

// The position in this array is the numeric value of TVerzeObalky, in both directions, so the
// order must follow the enum.
const char* const kVerze[] = {"MZP_ODPADY_2011_A_S", "MZP_ODPADY_2011_A_U", "MZP_ODPADY_2010_B_S",
                              "MZP_ODPADY_2010_B_U", "MZP_ODPADY_2009_A_S", "MZP_ODPADY_2009_A_U"};

}  // namespace

TVerzeObalky TXmlObalka::GetVerzeObalky(const QString& pFileName) {
    try {
        QDomDocument doc;
        if (!DAXmlSoubor::ZkusNacti(pFileName, doc)) return verUnknow;
        QDomElement root;
        // Only these exact spellings of the root element are accepted; tag names are
        // case-sensitive and a mixed form is not recognised.
        for (const char* n : {"F_ODPHLAS_S", "f_odphlas_s", "F_ODPHLAS_U", "f_odphlas_u"}) {
            const QDomElement e = doc.documentElement();
            if (!e.isNull() && e.tagName() == QLatin1String(n)) {
                root = e;
                break;
            }
        }
        if (root.isNull()) return verUnknow;
        const QDomElement popis = root.firstChildElement(QStringLiteral("popis"));
        if (popis.isNull()) return verUnknow;
        const QString v = popis.attribute(QStringLiteral("mzp_verze"));
        // The bound 6 is the length of kVerze and must change with it.
        for (int i = 0; i < 6; ++i)
            if (v == QLatin1String(kVerze[i])) return TVerzeObalky(i);
    } catch (const DAerror::Exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Verzi obálky hlášení nelze přečíst"));
        // An envelope that cannot be read is of no known version.
    }
    return verUnknow;
}

QString TXmlObalka::GetPopisVerze(TVerzeObalky pVerze) {
    // Relies on verUnknow coming after all the versions in kVerze, so that every smaller value is
    // a valid index.
    if (pVerze < verUnknow) return QString::fromLatin1(kVerze[pVerze]);
    return QStringLiteral("neznámá verze");
}
