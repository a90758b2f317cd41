/* DBvargo 1.0.6: data of the version */
/* The procedure and the trigger are written under the terminator ^. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_GEN_SUBJEKT_ID
RETURNS (ID INTEGER)
AS
BEGIN
  ID = GEN_ID(GEN_SUBJEKT_ID, 1);
  SUSPEND;
END^

CREATE OR ALTER TRIGGER SUBJEKT_BI FOR SUBJEKT
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.ID IS NULL) THEN
    SELECT ID FROM SP_GEN_SUBJEKT_ID INTO :NEW.ID;
  NEW.DAT_ZMEN = CURRENT_TIMESTAMP;
END^
SET TERM ; ^

/* ",," stands for a semicolon inside a statement. */
INSERT INTO SUBJEKT (ICO, NAZEV, ZUJ, ZMENIL, POZNAMKA)
  VALUES ('70890692', 'Kraj Vysočina', 569810, 'SYSDBA', 'kontakt: podatelna,, odbor životního prostředí');
COMMIT;

/* The constraint of older versions is gone already: the update goes on. */
ALTER TABLE SUBJEKT DROP CONSTRAINT FK_SUBJEKT_ZUJ_STARY;
