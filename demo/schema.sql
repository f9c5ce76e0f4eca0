-- The demo database: every table and view the system reads, as SQLite.
-- Dates the system compares as text are CHAR(10) 'YYYY/MM/DD'.

-- Catalogue -----------------------------------------------------------------

-- Stored procedures: bodies are SQL with numbered parameters ?1, ?2, …
CREATE TABLE sys_procedures (
    name VARCHAR(128) NOT NULL PRIMARY KEY COLLATE NOCASE,
    body TEXT NOT NULL
);

-- Declared parameters of the procedures ('@' + name), for the catalogue.
CREATE TABLE sys_procedure_params (
    procedure_name VARCHAR(128) NOT NULL COLLATE NOCASE,
    position INT NOT NULL,
    name VARCHAR(128) NOT NULL,
    type_name VARCHAR(40) NOT NULL,
    PRIMARY KEY (procedure_name, position)
);

-- The server's catalogue views: 'U' user tables, 'V' views, 'S' system
-- tables (sqlite_*, sys_*), 'P' procedures.
CREATE VIEW sysobjects AS
SELECT m.rowid AS id,
       m.name AS name,
       CASE WHEN m.type = 'view' THEN 'V'
            WHEN m.name LIKE 'sqlite!_%' ESCAPE '!' OR m.name LIKE 'sys!_%' ESCAPE '!' THEN 'S'
            ELSE 'U' END AS type
  FROM sqlite_schema m
 WHERE m.type IN ('table', 'view')
UNION ALL
SELECT 1000000 + p.rowid, p.name, 'P' FROM sys_procedures p;

-- length: characters for text types, storage bytes for numbers and dates, as
-- the server counts them; scale: decimals of numeric types, else NULL.
CREATE VIEW syscolumns AS
WITH cols AS (
    SELECT o.id AS id, c.name AS name, c.cid + 1 AS colid, upper(trim(c.type)) AS decl
      FROM sysobjects o JOIN pragma_table_info(o.name) c
     WHERE o.type IN ('U', 'V', 'S')
    UNION ALL
    SELECT o.id, '@' || p.name, p.position, upper(trim(p.type_name))
      FROM sysobjects o JOIN sys_procedure_params p ON p.procedure_name = o.name
     WHERE o.type = 'P'
),
parsed AS (
    SELECT id, name, colid, decl,
           CASE WHEN instr(decl, '(') > 0 THEN trim(substr(decl, 1, instr(decl, '(') - 1)) ELSE decl END AS base,
           CASE WHEN instr(decl, '(') > 0 THEN CAST(substr(decl, instr(decl, '(') + 1) AS INTEGER) END AS n,
           CASE WHEN instr(decl, ',') > 0 THEN CAST(substr(decl, instr(decl, ',') + 1) AS INTEGER) END AS s
      FROM cols
)
SELECT id, name, colid,
       CASE WHEN base IN ('CHAR', 'VARCHAR', 'CHARACTER') THEN coalesce(n, 1)
            WHEN base IN ('NCHAR', 'NVARCHAR') THEN 2 * coalesce(n, 1)
            WHEN base IN ('NUMERIC', 'DECIMAL') THEN
                 CASE WHEN coalesce(n, 18) <= 9 THEN 5 WHEN coalesce(n, 18) <= 19 THEN 9
                      WHEN coalesce(n, 18) <= 28 THEN 13 ELSE 17 END
            WHEN base = 'TINYINT' THEN 1
            WHEN base = 'SMALLINT' THEN 2
            WHEN base = 'BIGINT' THEN 8
            WHEN base LIKE '%INT%' THEN 4
            WHEN base IN ('REAL') THEN 4
            WHEN base IN ('FLOAT', 'DOUBLE', 'MONEY', 'DATETIME') THEN 8
            WHEN base = 'BIT' THEN 1
            ELSE 16 END AS length,
       CASE WHEN base IN ('NUMERIC', 'DECIMAL') THEN coalesce(s, 0) END AS scale,
       decl AS type_name
  FROM parsed;

-- Logins, rights, company -----------------------------------------------------

CREATE TABLE TCFUSER_CUST (
    cust_id VARCHAR(20) NOT NULL PRIMARY KEY,
    cust_pw VARCHAR(20) NOT NULL,
    com_code CHAR(4) NOT NULL,
    sale_gu CHAR(1)
);

CREATE TABLE tcfpms (
    emp_code VARCHAR(20) NOT NULL,
    prg_code VARCHAR(20) NOT NULL,
    pms_save CHAR(1),
    pms_del CHAR(1),
    pms_qry CHAR(1),
    pms_print CHAR(1),
    PRIMARY KEY (emp_code, prg_code)
);

CREATE TABLE TCF03 (
    SAUP_NO VARCHAR(12),
    SAUP_NAME VARCHAR(50),
    KSNAME VARCHAR(50),
    TEL_NO VARCHAR(20),
    FAX_NO VARCHAR(20),
    MAIL VARCHAR(50)
);

-- Codes ---------------------------------------------------------------------

CREATE TABLE TCF011 (
    UPMUGU_CODE CHAR(2) NOT NULL,
    BULRU_CODE CHAR(2) NOT NULL,
    CLASS_CODE VARCHAR(4) NOT NULL,
    CLASS_NAME VARCHAR(30),
    PRIMARY KEY (UPMUGU_CODE, BULRU_CODE, CLASS_CODE)
);

CREATE TABLE MK_TEXTILE_GROUP (
    TG_CODE CHAR(2) NOT NULL PRIMARY KEY,
    TG_NAME VARCHAR(30),
    SORT_SEQ INT
);

CREATE TABLE MK_FORMATION (
    TF_CODE CHAR(3) NOT NULL PRIMARY KEY,
    TF_NAME VARCHAR(30),
    TG_CODE CHAR(2)
);

CREATE TABLE MK_TEXTILE_FORMATION (
    TFS_CODE CHAR(4) NOT NULL PRIMARY KEY,
    TFS_NAME VARCHAR(30),
    TG_CODE CHAR(2),
    TF_CODE CHAR(3)
);

-- Customers, shipping and receiving companies.
CREATE TABLE TSL15 (
    CODE CHAR(4) NOT NULL PRIMARY KEY,
    SNAME VARCHAR(30),
    OUTGO_COM CHAR(1),
    TRANS_GUBUN CHAR(1)
);

CREATE TABLE MK_BUYER (
    BUY_CODE CHAR(4) NOT NULL PRIMARY KEY,
    BUY_NAME VARCHAR(30)
);

CREATE TABLE MK_BLOCK (
    CG_CODE CHAR(2) NOT NULL,
    BL_CODE CHAR(3) NOT NULL,
    BL_NAME VARCHAR(30),
    PRIMARY KEY (CG_CODE, BL_CODE)
);

CREATE TABLE MK_INSPECT (
    IPT_CODE CHAR(2) NOT NULL PRIMARY KEY,
    IPT_NAME VARCHAR(30)
);

CREATE TABLE MK_YARN_CODE (
    YARN_CODE CHAR(5) NOT NULL PRIMARY KEY,
    YARN_NAME VARCHAR(30),
    YARN_GROUP_NAME VARCHAR(20),
    THICK VARCHAR(10),
    COLOR VARCHAR(20),
    MILANGE VARCHAR(20),
    ETC VARCHAR(20),
    yarn_grade VARCHAR(4)
);

-- Staff, teams, buyer divisions.
CREATE TABLE TCFUSER (
    EMP_code VARCHAR(10) NOT NULL PRIMARY KEY,
    EMP_Kname VARCHAR(20),
    USE_OX CHAR(1),
    TEAM_CODE VARCHAR(4)
);

CREATE TABLE THU02 (
    TEAM_CODE VARCHAR(4) NOT NULL PRIMARY KEY,
    TEAM_NAME VARCHAR(30),
    EMP_CODE VARCHAR(10),
    buseo_level CHAR(1)
);

CREATE TABLE MK_DIVISION (
    DIV_CODE CHAR(4) NOT NULL PRIMARY KEY,
    DIVISION VARCHAR(30),
    BUY_CODE CHAR(4),
    EMP_CODE VARCHAR(10)
);

-- Orders ----------------------------------------------------------------------

-- Orders (styles). STYLE_NO '샘플' marks a sample order. No USE_YN column:
-- the representative-style statements name USE_YN unqualified.
CREATE TABLE MK_JSTYLE (
    PO_NO VARCHAR(12) NOT NULL PRIMARY KEY,
    STYLE_NO VARCHAR(30),
    COM_CODE CHAR(4) NOT NULL,
    BUY_CODE CHAR(4),
    CUST_EMP VARCHAR(20),
    ORDER_DATE CHAR(10),
    DUE_DATE CHAR(10),
    ORDER_QTY NUMERIC(12,2),
    IS_OVER CHAR(1),
    IS_MAKE CHAR(1),
    MAKE_DATE CHAR(10)
);
CREATE INDEX MK_JSTYLE_COM ON MK_JSTYLE (COM_CODE, STYLE_NO);

CREATE TABLE MK_MSTYLE (
    MPO_NO VARCHAR(12) NOT NULL,
    COM_CODE CHAR(4) NOT NULL,
    USE_YN CHAR(1),
    PRIMARY KEY (MPO_NO, COM_CODE)
);

CREATE VIEW MK_CHARGE_MAN_VIEW AS
SELECT COM_CODE, PO_NO, CUST_EMP AS CHARGE_MAN FROM MK_JSTYLE WHERE CUST_EMP IS NOT NULL;

-- Fabric worksheets of an order (one per fabric).
CREATE TABLE MK_WORKSHEET (
    PO_NO VARCHAR(12) NOT NULL,
    COM_CODE CHAR(4) NOT NULL,
    WS_SERL INT NOT NULL,
    TG_CODE CHAR(2),
    TF_CODE CHAR(3),
    TFS_CODE CHAR(4),
    YARN_GUBUN VARCHAR(30),
    WS_NAME VARCHAR(40),
    NEEDLE INT,
    WIDTH VARCHAR(10),
    WEIGHT VARCHAR(10),
    PRIMARY KEY (PO_NO, COM_CODE, WS_SERL)
);

-- Combos of a worksheet and the fabric ordered per combo.
CREATE TABLE MK_WS_PATTERN (
    PO_NO VARCHAR(12) NOT NULL,
    COM_CODE CHAR(4) NOT NULL,
    WS_SERL INT NOT NULL,
    NAME_NO INT NOT NULL,
    GUBUN_NAME VARCHAR(30),
    PRIMARY KEY (PO_NO, COM_CODE, WS_SERL, NAME_NO)
);

CREATE TABLE MK_WS_STYLE_SUB (
    COM_CODE CHAR(4) NOT NULL,
    PO_NO VARCHAR(12) NOT NULL,
    WS_SERL INT NOT NULL,
    NAME_NO INT NOT NULL,
    ALLOC_KG NUMERIC(12,2),
    PRIMARY KEY (COM_CODE, PO_NO, WS_SERL, NAME_NO)
);

-- Yarns an order needs.
CREATE TABLE MK_SYARN (
    PO_NO VARCHAR(12) NOT NULL,
    COM_CODE CHAR(4) NOT NULL,
    YARN_CODE CHAR(5) NOT NULL,
    YARN_GUBUN VARCHAR(10),
    ORDER_KG NUMERIC(12,2),
    LOSS_RATE NUMERIC(5,2),
    NEED_KG NUMERIC(12,2),
    PRIMARY KEY (PO_NO, COM_CODE, YARN_CODE)
);

-- Yarn receipts and returns -------------------------------------------------------

CREATE TABLE MK_YARN_IPHA_MAIN (
    IPHA_DATE CHAR(10) NOT NULL,
    IPHA_NO VARCHAR(12) NOT NULL,
    PO_NO VARCHAR(12),
    COM_CODE CHAR(4),
    PRIMARY KEY (IPHA_DATE, IPHA_NO)
);
CREATE INDEX MK_YARN_IPHA_MAIN_COM ON MK_YARN_IPHA_MAIN (COM_CODE, PO_NO);

-- IO_GUBUN '1' receipt, '2' return; IPGO_COM the company the yarn came in at
-- (for a return, the company it went back from).
CREATE TABLE MK_YARN_IPHA (
    IPHA_DATE CHAR(10) NOT NULL,
    IPHA_NO VARCHAR(12) NOT NULL,
    IPHA_SEQ INT NOT NULL,
    IO_GUBUN CHAR(1) NOT NULL,
    YARN_CODE CHAR(5),
    IPGO_COM CHAR(4),
    LOT_NO VARCHAR(30),
    BRAND VARCHAR(30),
    CG_CODE CHAR(2),
    BL_CODE CHAR(3),
    BOX_QTY INT,
    KG_QTY NUMERIC(12,2),
    PRIMARY KEY (IPHA_DATE, IPHA_NO, IPHA_SEQ)
);
CREATE INDEX MK_YARN_IPHA_YARN ON MK_YARN_IPHA (YARN_CODE);

-- Fabric shipments ------------------------------------------------------------------

CREATE TABLE MK_CHULHA_LOT (
    CHULHA_DATE CHAR(10) NOT NULL,
    COM_CODE CHAR(4) NOT NULL,
    PO_NO VARCHAR(12),
    WS_SERL INT,
    NAME_NO INT,
    SMP_NO VARCHAR(12),
    BODY_GUBUN VARCHAR(4),
    CHULHA_COM CHAR(4),
    TG_CODE CHAR(2),
    IPT_CODE CHAR(2),
    LOT_NO VARCHAR(30),
    BOOK_NO VARCHAR(10),
    PAPER_NO VARCHAR(10),
    TOT_ROLLS INT,
    TOT_KG NUMERIC(12,2),
    CUT_LEFT INT,
    CUT_RIGHT INT
);
CREATE INDEX MK_CHULHA_LOT_COM ON MK_CHULHA_LOT (COM_CODE, CHULHA_DATE);
-- The lots of one combo in a period, with the figures their sums need: a
-- detail that adds up each combo's rolls and weight, or lists one combo's
-- lots, reads those lots alone and from the index alone, rather than every
-- lot the customer shipped in the period once for each combo.
CREATE INDEX MK_CHULHA_LOT_COMBO ON MK_CHULHA_LOT (COM_CODE, PO_NO, WS_SERL, NAME_NO, CHULHA_DATE, TOT_ROLLS, TOT_KG);

-- Daily fabric-shipment requirement notices: per notice day, what each
-- combo of an order's fabric still has to ship at a production step and what
-- it has shipped, one line per lot. A requirement (REQ_SERL) carries its
-- order quantity and balance on each of its lot lines; a lot not shipped on
-- the day has no TODAY_KG. HOLD_YN 'Y': the requirement is on hold.
CREATE TABLE MK_OUT_NOTICE (
    NOTICE_DATE CHAR(10) NOT NULL,
    COM_CODE CHAR(4) NOT NULL,
    PO_NO VARCHAR(12) NOT NULL,
    WS_SERL INT NOT NULL,
    STEP INT NOT NULL,
    NAME_NO INT NOT NULL,
    REQ_SERL INT NOT NULL,
    LOT_SEQ INT NOT NULL,
    SUB_COM CHAR(4),
    OUT_COM CHAR(4),
    LOT_NO VARCHAR(30),
    ORDER_KG NUMERIC(12,2),
    TODAY_KG NUMERIC(12,2),
    TOTAL_KG NUMERIC(12,2),
    REMAIN_KG NUMERIC(12,2),
    HOLD_YN CHAR(1),
    PRIMARY KEY (NOTICE_DATE, COM_CODE, PO_NO, WS_SERL, STEP, NAME_NO, REQ_SERL, LOT_SEQ)
);

-- The notice lines with the names the notice shows and the order's progress
-- on the notice day, for the screen's query and its two reports alike.
CREATE VIEW MK_OUT_NOTICE_VIEW AS
SELECT N.NOTICE_DATE, N.COM_CODE, C.SNAME AS COM_NAME, J.BUY_CODE, B.BUY_NAME, J.STYLE_NO, W.WS_NAME,
       N.STEP, J.DUE_DATE, N.NAME_NO, P.GUBUN_NAME, N.ORDER_KG, N.LOT_NO, N.TODAY_KG, N.TOTAL_KG,
       N.REMAIN_KG, O.SNAME AS OUT_NAME, N.REQ_SERL, N.SUB_COM, N.OUT_COM, W.NEEDLE, N.PO_NO, N.WS_SERL,
       N.LOT_SEQ, N.HOLD_YN, J.CUST_EMP, W.TG_CODE, W.TF_CODE, W.TFS_CODE, W.YARN_GUBUN,
       -- '1' the order is made by the notice day (in progress), '2' not yet
       CASE WHEN J.IS_MAKE = 'Y' AND (J.MAKE_DATE IS NULL OR J.MAKE_DATE <= N.NOTICE_DATE) THEN '1' ELSE '2' END
           AS PROGRESS
  FROM MK_OUT_NOTICE N
  JOIN MK_JSTYLE J ON J.PO_NO = N.PO_NO AND J.COM_CODE = N.COM_CODE
  JOIN MK_WORKSHEET W ON W.PO_NO = N.PO_NO AND W.COM_CODE = N.COM_CODE AND W.WS_SERL = N.WS_SERL
  LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = N.PO_NO AND P.COM_CODE = N.COM_CODE AND P.WS_SERL = N.WS_SERL
                           AND P.NAME_NO = N.NAME_NO
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN TSL15 C ON C.CODE = N.COM_CODE
  LEFT JOIN TSL15 O ON O.CODE = N.OUT_COM;

-- Samples -----------------------------------------------------------------------------

CREATE TABLE SMP_MAIN (
    SMP_NO VARCHAR(12) NOT NULL PRIMARY KEY,
    COM_CODE CHAR(4) NOT NULL,
    STYLE_NO VARCHAR(30),
    BUY_CODE CHAR(4),
    DIV_CODE CHAR(4),
    CHARGE_MAN VARCHAR(20),
    TALK_MAN VARCHAR(10),
    TEAM_CODE VARCHAR(4),
    RECEIPT_METHOD VARCHAR(10),
    SMP_STATUS VARCHAR(4),
    INS_DATE DATETIME
);

CREATE TABLE SMP_REQ (
    SMP_NO VARCHAR(12) NOT NULL,
    BODY_GUBUN VARCHAR(4) NOT NULL,
    SERL INT NOT NULL,
    TG_CODE CHAR(2),
    TF_CODE CHAR(3),
    TFS_CODE CHAR(4),
    YARN_GUBUN VARCHAR(30),
    WS_NAME VARCHAR(40),
    WEIGHT VARCHAR(10),
    KNIT_KG NUMERIC(10,1),
    PRIMARY KEY (SMP_NO, BODY_GUBUN, SERL)
);

CREATE TABLE SMP_PATTERN (
    SMP_NO VARCHAR(12) NOT NULL,
    BODY_GUBUN VARCHAR(4) NOT NULL,
    SERL INT NOT NULL,
    NAME_NO INT NOT NULL,
    GUBUN_NAME VARCHAR(30),
    PRIMARY KEY (SMP_NO, BODY_GUBUN, SERL, NAME_NO)
);
