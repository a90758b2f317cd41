/* DBvargo 1.0.3 -> 1.0.4: waste-handling codes, e-mail of subjects */
SET SQL DIALECT 3;
SET NAMES WIN1250;

CREATE TABLE NAKLODP (
  KOD_NAKL VARCHAR(5) NOT NULL PRIMARY KEY,
  NAZEV    VARCHAR(100),
  PLUS     SMALLINT DEFAULT 0 NOT NULL,
  PARTNER  SMALLINT DEFAULT 0 NOT NULL);

INSERT INTO NAKLODP VALUES ('R1', 'Využití odpadu způsobem obdobným jako paliva', 0, 0);
INSERT INTO NAKLODP VALUES ('D1', 'Ukládání v úrovni nebo pod úrovní terénu', 0, 0);
INSERT INTO NAKLODP VALUES ('AN3', 'Předání odpadu jiné oprávněné osobě',
  1, 1);

ALTER TABLE SUBJEKT ADD EMAIL VARCHAR(100);
