#include "uDAVudadOperaceInstall.h"

#include "fDAVudadL.h"
#include "fDAVudadSmazaniZruseni.h"
#include "uDAVudadRegistr.h"

void TVudadOperace::Instaluj() {
    gVudadRegistr.VyberPrepravu = &TfrmDAVudadL::OpenForm;
    gVudadRegistr.SmazaniZruseni = &TfrmSmazaniZruseni::p_Open;
}
