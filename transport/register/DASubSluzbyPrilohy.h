// DASubSluzbyPrilohy: gives the subject forms the stored attachments of subjects
// (SubSluzby::Sluzby().PrilohaExistuje and SmazPrilohu), read and deleted through
// TDAPriloha, and the hazard labels of the code-book forms (PridejZnackuDoKomba,
// NactiObrazekZnacky) from TAdrZnacky, and the waste editor its identification-sheet
// list (TfrmDANakladkaOdpU::OnVyberIlno, through the register's hook).
#pragma once

namespace DASubSluzbyPrilohy {

// The program calls it at start.
void Install();

}  // namespace DASubSluzbyPrilohy
