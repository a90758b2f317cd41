// Throwing functions in units of their own, for the stack-trace tests: the units
// differ in what marks them as our own code.
#pragma once

namespace TraceSamples {

// PlainUnit.cpp: TPlainForm::labFbClick of a form class without our marks.
void RaiseFromPlainForm();
extern const int kPlainThrowLine;     // the line of the throw in labFbClick
extern const int kPlainFunctionLine;  // the first line of labFbClick
// PlainUnit.cpp: free functions whose names mark them.
void RaiseFromDaRoutine();      // DA_Kontrola
void RaiseFromActionRoutine();  // p_Akce
// DAsampleUnit.cpp: a unit of the framework's naming, the function Vyhod.
void RaiseFromDaUnit();
// FieldUnit.cpp: TFieldForm::Run, the class has a field "fvPocet".
void RaiseFromFieldUnit();
// MethodUnit.cpp: TMethodForm::Run, the class has a method "p_Obnov".
void RaiseFromMethodUnit();
// PropUnit.cpp: TPropForm::Run, a QObject class with the property "fvNazev".
void RaiseFromPropUnit();
// DeepUnit.cpp: throws pDepth calls deep.
void RaiseDeep(int pDepth);

}  // namespace TraceSamples
