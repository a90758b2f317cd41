/*
 * Translates an operation of the service into its enumeration name and into its verb with a
 * relative address. The two lookups work differently: names are found by the position of the
 * enumeration value, definitions by searching the table for a matching Method.
 */
#include "uZuzu2MethodDef.h"

#include <array>

namespace uZuzu2MethodDef {

QString MethodName(TZuzu2Method pMethod) {
    // The order must follow TZuzu2Method exactly, as the value is the index: imNastenka is 10 and
    // picks the eleventh name. A new value needs its name at the same position and a larger array
    // size.
    static const std::array<const char*, 14> names = {
        "imNil",          "imHlaseniGet",          "imKomentarDel",           "imKomentarPost",
        "imHlaseniPatch", "imHlaseniGetNoRole",    "imHlaseniPatchNoRole",    "imVytvoreniDatoveSady",
        "imZneplatneniDatoveSady", "imOdeslaniDatoveSady", "imNastenka", "imVlozeniDoDatoveSady",
        "imStazeniVsechDatovychSad", "imStazeniDatoveSady"};
    const auto i = static_cast<size_t>(pMethod);
    // A value outside the enumeration gives an empty text instead of reading past the array; a
    // negative one becomes a huge size_t and fails the same test.
    return i < names.size() ? QString::fromLatin1(names[i]) : QString();
}

TZuzu2MethodDef TZuzu2MethodClass::GetMethodDef(TZuzu2Method pMethod) {
    using M = TZuzu2Method;
    using H = THttpRequestType;
    // Row order is free. The NoRole variants share verb and address with their counterparts, so
    // the table alone does not tell them apart. "DatovaSada/%s" serves both reading and
    // invalidating, which differ only by verb.
    static const TZuzu2MethodDef table[] = {
        TZuzu2MethodDef::Create(M::imHlaseniGet, H::hrGet, QStringLiteral("Hlaseni/%s")),
        TZuzu2MethodDef::Create(M::imHlaseniGetNoRole, H::hrGet, QStringLiteral("Hlaseni/%s")),
        TZuzu2MethodDef::Create(M::imHlaseniPatch, H::hrPatch, QStringLiteral("Hlaseni/%s/SchvalitList4")),
        TZuzu2MethodDef::Create(M::imHlaseniPatchNoRole, H::hrPatch, QStringLiteral("Hlaseni/%s/SchvalitList4")),
        TZuzu2MethodDef::Create(M::imKomentarDel, H::hrDelete, QStringLiteral("Komentar/%s/Zrusit")),
        TZuzu2MethodDef::Create(M::imKomentarPost, H::hrPost, QStringLiteral("Komentar")),
        TZuzu2MethodDef::Create(M::imStazeniDatoveSady, H::hrGet, QStringLiteral("DatovaSada/%s")),
        TZuzu2MethodDef::Create(M::imVytvoreniDatoveSady, H::hrPost, QStringLiteral("DatovaSada")),
        TZuzu2MethodDef::Create(M::imZneplatneniDatoveSady, H::hrDelete, QStringLiteral("DatovaSada/%s")),
        TZuzu2MethodDef::Create(M::imOdeslaniDatoveSady, H::hrPost, QStringLiteral("DatovaSada/%s/Odeslat")),
        TZuzu2MethodDef::Create(M::imNastenka, H::hrGet, QStringLiteral("Nastenka")),
        TZuzu2MethodDef::Create(M::imVlozeniDoDatoveSady, H::hrPatch,
                                QStringLiteral("Hlaseni/%s/PridatDoDatoveSady/%s")),
        TZuzu2MethodDef::Create(M::imStazeniVsechDatovychSad, H::hrGet, QStringLiteral("DatovaSada/DatovaSadaList")),
    };
    for (const auto& d : table)
        if (d.Method == pMethod) return d;
    // imNil has no row and ends here too; hrNil in the result marks that nothing was found.
    return {};
}

}  // namespace uZuzu2MethodDef
