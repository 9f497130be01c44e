/*
 * Version 2: the company's tax number, the record of imported
 * bank-statement lines and the index of document numbers. Applied in one transaction together with the new
 * version number; the whole step is kept or none of it.
 */

/* The company's tax number (NIP): ten digits without separators, optional. */
ALTER TABLE FIRMY ADD NIP VARCHAR(10);

/*
 * The lines of bank statements already imported, each with the document or
 * settlement it produced, so that a statement read twice enters nothing twice.
 * A reference is the bank's own, or a digest of the line (64 hex digits) where
 * the bank gives none.
 */
CREATE TABLE WYCIAGI_POZ (
  FIRMA_ID     INTEGER NOT NULL,
  KOD_WAL      VARCHAR(3) NOT NULL,
  REF_WYCIAGU  VARCHAR(64) NOT NULL,
  REF_POZYCJI  VARCHAR(64) NOT NULL,
  TRANS_ID     INTEGER,
  ROZLICZ_ID   INTEGER,
  DATA_WPR     DATE DEFAULT CURRENT_DATE,
  CONSTRAINT PK_WYCIAGI_POZ PRIMARY KEY (FIRMA_ID, KOD_WAL, REF_WYCIAGU, REF_POZYCJI)
);
CREATE INDEX WYCIAGI_POZ_TRANS ON WYCIAGI_POZ (TRANS_ID);

/*
 * A document looked up by its number, as typed: the check for a document
 * entered twice, and the statement lines naming the invoices they pay.
 */
CREATE INDEX TRANS_NR_DOKUM ON TRANS COMPUTED BY (UPPER(TRIM(NR_DOKUM)));

SET TERM ^ ;

/* The imported lines go with their company, as its other data does. */
CREATE OR ALTER TRIGGER FIRMY_AD FOR FIRMY AFTER DELETE AS
BEGIN
  DELETE FROM RACH_WAL WHERE FIRMA_ID = OLD.FIRMA_ID;
  DELETE FROM ROZLICZ WHERE FIRMA_ID = OLD.FIRMA_ID;
  DELETE FROM TRANS WHERE FIRMA_ID = OLD.FIRMA_ID;
  DELETE FROM RR WHERE FIRMA_ID = OLD.FIRMA_ID;
  DELETE FROM SP WHERE FIRMA_ID = OLD.FIRMA_ID;
  DELETE FROM KONTO WHERE FIRMA_ID = OLD.FIRMA_ID;
  DELETE FROM WYCIAGI_POZ WHERE FIRMA_ID = OLD.FIRMA_ID;
END^

SET TERM ; ^
