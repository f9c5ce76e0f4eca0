-- procedure: FKVQ0107_4(@NOW_DATE VARCHAR(10), @COM_CODE CHAR(4), @TG_CODE CHAR(2), @GUBUN VARCHAR(2), @PO_NO VARCHAR(12), @BUY_CODE CHAR(4), @RESERVED1 VARCHAR(10), @CHIM_CNT INT, @RESERVED2 VARCHAR(10), @TF_CODE CHAR(3), @TFS_CODE CHAR(4), @YARN_GUBUN VARCHAR(30), @COMBO VARCHAR(30), @CUST_EMP VARCHAR(20), @OUT_COM CHAR(4))
-- The daily fabric-shipment requirement notice of one customer for one day:
-- one row per lot line, ordered so that customer, buyer, style, fabric, step
-- and requirement runs are adjacent (the screen breaks on them). The customer
-- code always filters, so an empty one finds nothing. ?4 is the progress
-- choice: '1' in progress (made by the day), '2' not in progress, '3' on
-- hold, anything else all. ?8 is the needle count, 0 for any; ?7 and ?9 are
-- not used. Free texts (?12 yarn kind, ?13 combo) match anywhere in the name.
SELECT COM_CODE, COM_NAME, BUY_NAME, STYLE_NO, WS_NAME, STEP, DUE_DATE, NAME_NO, GUBUN_NAME, ORDER_KG, LOT_NO,
       TODAY_KG, TOTAL_KG, REMAIN_KG, OUT_NAME, REQ_SERL, SUB_COM, OUT_COM, NEEDLE, PO_NO, WS_SERL
  FROM MK_OUT_NOTICE_VIEW
 WHERE NOTICE_DATE = ?1
   AND COM_CODE = ?2
   AND (?3 = '' OR TG_CODE = ?3)
   AND (?4 NOT IN ('1', '2', '3') OR PROGRESS = ?4 OR (?4 = '3' AND HOLD_YN = 'Y'))
   AND (?5 = '' OR PO_NO = ?5)
   AND (?6 = '' OR BUY_CODE = ?6)
   AND (CAST(?8 AS INTEGER) = 0 OR NEEDLE = CAST(?8 AS INTEGER))
   AND (?10 = '' OR TF_CODE = ?10)
   AND (?11 = '' OR TFS_CODE = ?11)
   AND (?12 = '' OR instr(YARN_GUBUN, ?12) > 0)
   AND (?13 = '' OR instr(GUBUN_NAME, ?13) > 0)
   AND (?14 = '' OR CUST_EMP = ?14)
   AND (?15 = '' OR OUT_COM = ?15)
 ORDER BY COM_CODE, BUY_NAME, STYLE_NO, WS_NAME, PO_NO, WS_SERL, STEP, NAME_NO, REQ_SERL, SUB_COM, LOT_SEQ;

-- procedure: FKVQ0107_4_AMT(@NOW_DATE VARCHAR(10), @COM_CODE CHAR(4), @TG_CODE CHAR(2), @GUBUN VARCHAR(2), @PO_NO VARCHAR(12), @BUY_CODE CHAR(4), @RESERVED1 VARCHAR(10), @CHIM_CNT INT, @RESERVED2 VARCHAR(10), @TF_CODE CHAR(3), @TFS_CODE CHAR(4), @YARN_GUBUN VARCHAR(30), @COMBO VARCHAR(30), @CUST_EMP VARCHAR(20), @OUT_COM CHAR(4))
-- FKVQ0107_4 in dollars: the same lines with the conditions read the same
-- way, each weight (order, today, cumulative, balance) at its fabric class's
-- price per kilogram. The demo database keeps no prices of its own; the list
-- below stands in for the manufacturer's.
WITH PRICE(TG_CODE, USD_KG) AS (VALUES ('01', 6.40), ('02', 7.15), ('03', 5.80), ('04', 8.25), ('05', 6.90))
SELECT V.COM_CODE, V.COM_NAME, V.BUY_NAME, V.STYLE_NO, V.WS_NAME, V.STEP, V.DUE_DATE, V.NAME_NO, V.GUBUN_NAME,
       V.ORDER_KG * P.USD_KG, V.LOT_NO, V.TODAY_KG * P.USD_KG, V.TOTAL_KG * P.USD_KG,
       V.REMAIN_KG * P.USD_KG, V.OUT_NAME, V.REQ_SERL, V.SUB_COM, V.OUT_COM, V.NEEDLE, V.PO_NO, V.WS_SERL
  FROM MK_OUT_NOTICE_VIEW V
  JOIN PRICE P ON P.TG_CODE = V.TG_CODE
 WHERE V.NOTICE_DATE = ?1
   AND V.COM_CODE = ?2
   AND (?3 = '' OR V.TG_CODE = ?3)
   AND (?4 NOT IN ('1', '2', '3') OR V.PROGRESS = ?4 OR (?4 = '3' AND V.HOLD_YN = 'Y'))
   AND (?5 = '' OR V.PO_NO = ?5)
   AND (?6 = '' OR V.BUY_CODE = ?6)
   AND (CAST(?8 AS INTEGER) = 0 OR V.NEEDLE = CAST(?8 AS INTEGER))
   AND (?10 = '' OR V.TF_CODE = ?10)
   AND (?11 = '' OR V.TFS_CODE = ?11)
   AND (?12 = '' OR instr(V.YARN_GUBUN, ?12) > 0)
   AND (?13 = '' OR instr(V.GUBUN_NAME, ?13) > 0)
   AND (?14 = '' OR V.CUST_EMP = ?14)
   AND (?15 = '' OR V.OUT_COM = ?15)
 ORDER BY V.COM_CODE, V.BUY_NAME, V.STYLE_NO, V.WS_NAME, V.PO_NO, V.WS_SERL, V.STEP, V.NAME_NO, V.REQ_SERL,
          V.SUB_COM, V.LOT_SEQ;

-- procedure: FKVR0107_1(@NOW_DATE VARCHAR(10), @COM_CODE CHAR(4), @TG_CODE CHAR(2), @GUBUN VARCHAR(2), @PO_NO VARCHAR(12), @CHIM_CNT INT, @RESERVED1 VARCHAR(10), @RESERVED2 VARCHAR(10), @OUT_COM CHAR(4), @BUY_CODE CHAR(4), @CUST_EMP VARCHAR(20), @YARN_GUBUN VARCHAR(30), @TFS_CODE CHAR(4), @TF_CODE CHAR(3))
-- The printed daily notice: the lines of FKVQ0107_4 for the screen's
-- conditions, in the template's own argument order (no combo condition; ?7
-- and ?8 are the template's constants and not used). ORDER_SUM and
-- REMAIN_SUM carry the order and the balance only where the line's
-- requirement differs from the line before, as the screen counts them, so
-- that the printed sums equal the screen's.
WITH LINES AS (
SELECT NOTICE_DATE, COM_CODE, COM_NAME, BUY_NAME, STYLE_NO, PO_NO, DUE_DATE, WS_NAME, STEP, NAME_NO, GUBUN_NAME,
       ORDER_KG, LOT_NO, TODAY_KG, TOTAL_KG, REMAIN_KG, OUT_NAME, WS_SERL, REQ_SERL, SUB_COM, LOT_SEQ,
       COALESCE(COM_CODE, '') || char(31) || COALESCE(BUY_NAME, '') || char(31) || COALESCE(STYLE_NO, '')
           || char(31) || COALESCE(WS_NAME, '') || char(31) || COALESCE(STEP, '') || char(31)
           || COALESCE(NAME_NO, '') || char(31) || COALESCE(REQ_SERL, '') || char(31) || COALESCE(SUB_COM, '')
           AS LINE_KEY
  FROM MK_OUT_NOTICE_VIEW
 WHERE NOTICE_DATE = ?1
   AND COM_CODE = ?2
   AND (?3 = '' OR TG_CODE = ?3)
   AND (?4 NOT IN ('1', '2', '3') OR PROGRESS = ?4 OR (?4 = '3' AND HOLD_YN = 'Y'))
   AND (?5 = '' OR PO_NO = ?5)
   AND (CAST(?6 AS INTEGER) = 0 OR NEEDLE = CAST(?6 AS INTEGER))
   AND (?9 = '' OR OUT_COM = ?9)
   AND (?10 = '' OR BUY_CODE = ?10)
   AND (?11 = '' OR CUST_EMP = ?11)
   AND (?12 = '' OR instr(YARN_GUBUN, ?12) > 0)
   AND (?13 = '' OR TFS_CODE = ?13)
   AND (?14 = '' OR TF_CODE = ?14)
)
SELECT NOTICE_DATE, COM_CODE, COM_NAME, BUY_NAME, STYLE_NO, PO_NO, DUE_DATE, WS_NAME, STEP, NAME_NO, GUBUN_NAME,
       ORDER_KG, LOT_NO, TODAY_KG, TOTAL_KG, REMAIN_KG, OUT_NAME,
       CASE WHEN LINE_KEY <> LAG(LINE_KEY, 1, char(31, 31, 31, 31, 31, 31, 31)) OVER LINE_ORDER
            THEN ORDER_KG ELSE 0 END AS ORDER_SUM,
       CASE WHEN LINE_KEY <> LAG(LINE_KEY, 1, char(31, 31, 31, 31, 31, 31, 31)) OVER LINE_ORDER
            THEN REMAIN_KG ELSE 0 END AS REMAIN_SUM
  FROM LINES
WINDOW LINE_ORDER AS (ORDER BY COM_CODE, BUY_NAME, STYLE_NO, WS_NAME, PO_NO, WS_SERL, STEP, NAME_NO, REQ_SERL,
                      SUB_COM, LOT_SEQ)
 ORDER BY COM_CODE, BUY_NAME, STYLE_NO, WS_NAME, PO_NO, WS_SERL, STEP, NAME_NO, REQ_SERL, SUB_COM, LOT_SEQ;

-- procedure: FKVQ0107_1(@PO_NO VARCHAR(12), @COM_CODE CHAR(4), @NAME_NO INT, @WS_SERL INT, @STEP INT, @SUB_COM CHAR(4), @OUT_COM CHAR(4), @YARN_GUBUN VARCHAR(30), @TFS_CODE CHAR(4), @TF_CODE CHAR(3), @TG_CODE CHAR(2))
-- The row report of the notice: one requirement's lot lines on every notice
-- day, oldest day first. The class and yarn-kind conditions of the screen
-- narrow it further when given.
SELECT NOTICE_DATE, COM_CODE, COM_NAME, BUY_NAME, STYLE_NO, PO_NO, DUE_DATE, WS_NAME, STEP, NAME_NO, GUBUN_NAME,
       REQ_SERL, ORDER_KG, LOT_NO, TODAY_KG, TOTAL_KG, REMAIN_KG, OUT_NAME
  FROM MK_OUT_NOTICE_VIEW
 WHERE PO_NO = ?1
   AND COM_CODE = ?2
   AND NAME_NO = CAST(?3 AS INTEGER)
   AND WS_SERL = CAST(?4 AS INTEGER)
   AND STEP = CAST(?5 AS INTEGER)
   AND SUB_COM = ?6
   AND OUT_COM = ?7
   AND (?8 = '' OR instr(YARN_GUBUN, ?8) > 0)
   AND (?9 = '' OR TFS_CODE = ?9)
   AND (?10 = '' OR TF_CODE = ?10)
   AND (?11 = '' OR TG_CODE = ?11)
 ORDER BY NOTICE_DATE, REQ_SERL, LOT_SEQ;
