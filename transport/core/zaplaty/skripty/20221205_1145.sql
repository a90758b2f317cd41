-- Category of a transported waste.
ALTER TABLE ELP_ODPADY ADD ELO_KTG T_KTGODP;
EXECUTE PROCEDURE SPVERSIONUPDATE('20221205_1145', 1, 'BRASA', 'Kategorie přepravovaného odpadu');
