// uZuzu2MethodDef: the operations of the waste-facility system's REST service, each
// with its HTTP verb and its address relative to the service's base address.
#pragma once

#include <QString>

namespace uZuzu2MethodDef {

// The kind of an HTTP request.
enum class THttpRequestType { hrNil, hrGet, hrPost, hrDelete, hrPatch };

enum class TZuzu2Method {
    imNil,
    imHlaseniGet,
    imKomentarDel,
    imKomentarPost,
    imHlaseniPatch,
    imHlaseniGetNoRole,
    imHlaseniPatchNoRole,
    imVytvoreniDatoveSady,
    imZneplatneniDatoveSady,
    imOdeslaniDatoveSady,
    imNastenka,
    imVlozeniDoDatoveSady,
    imStazeniVsechDatovychSad,
    imStazeniDatoveSady,
};

// The enumeration name of a method ("imHlaseniGet").
QString MethodName(TZuzu2Method pMethod);

struct TZuzu2MethodDef {
    TZuzu2Method Method = TZuzu2Method::imNil;
    THttpRequestType HttpRequest = THttpRequestType::hrNil;
    QString UrlPostfix;  // relative address with "%s" placeholders

    static TZuzu2MethodDef Create(TZuzu2Method pMethod, THttpRequestType pHttpRequest, const QString& pUrlPostfix) {
        return {pMethod, pHttpRequest, pUrlPostfix};
    }
    QString MethodEnumAsString() const { return MethodName(Method); }
};

class TZuzu2MethodClass {
  public:
    TZuzu2MethodClass() = delete;
    // The entry of the method; the empty entry (imNil, hrNil, no postfix) when none.
    static TZuzu2MethodDef GetMethodDef(TZuzu2Method pMethod);
};

}  // namespace uZuzu2MethodDef
