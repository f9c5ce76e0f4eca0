-- procedure: FKVQ0107_7(@NOTICE_DATE VARCHAR(10), @COM_CODE CHAR(4), @GUBUN VARCHAR(10), @PO_NO VARCHAR(12), @CLASS_CODE VARCHAR(4), @YARN_GROUP VARCHAR(20), @THICK VARCHAR(10), @COLOR VARCHAR(20), @BUY_CODE CHAR(4), @RESERVED1 VARCHAR(10), @RESERVED2 VARCHAR(10), @MILANGE VARCHAR(20), @ETC VARCHAR(20), @CUST_EMP VARCHAR(20))
-- The daily yarn receipt notice of one customer: one line per open order,
-- yarn it needs and lot received for it up to the notice day (a yarn with no
-- receipt yet has one line without a lot), 19 fields. Field 16 is the yarn's
-- balance for the sums, field 17 the balance shown on the line; both are the
-- requirement less what has arrived of the yarn. Lines come ordered by
-- customer, buyer, style and yarn, as the notice's subtotals need. An empty
-- condition does not filter; the customer code always does.
WITH LOTS AS (
  SELECT H.PO_NO, L.YARN_CODE, L.LOT_NO, MAX(L.BRAND) AS BRAND,
         SUM(CASE WHEN L.IPHA_DATE = ?1 AND L.IO_GUBUN = '1' THEN L.KG_QTY ELSE 0 END) AS TODAY_IN,
         SUM(CASE WHEN L.IPHA_DATE = ?1 AND L.IO_GUBUN = '2' THEN L.KG_QTY ELSE 0 END) AS TODAY_OUT,
         SUM(CASE WHEN L.IO_GUBUN = '1' OR typeof(L.KG_QTY) = 'text' THEN L.KG_QTY ELSE -L.KG_QTY END) AS TO_DATE
    FROM MK_YARN_IPHA_MAIN H
    JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO
   WHERE H.COM_CODE = ?2 AND H.IPHA_DATE <= ?1
   GROUP BY H.PO_NO, L.YARN_CODE, L.LOT_NO
),
YARNS AS (
  SELECT PO_NO, YARN_CODE, SUM(TO_DATE) AS TO_DATE FROM LOTS GROUP BY PO_NO, YARN_CODE
)
SELECT J.COM_CODE,
       C.SNAME,
       COALESCE(B.BUY_NAME, J.BUY_CODE) AS BUY_NAME,
       J.STYLE_NO,
       J.DUE_DATE,
       J.ORDER_QTY,
       S.YARN_GUBUN,
       S.YARN_CODE,
       Y.YARN_NAME,
       printf('%.2f', S.LOSS_RATE),
       S.NEED_KG,
       COALESCE(T.LOT_NO, ''),
       COALESCE(T.BRAND, ''),
       COALESCE(T.TODAY_IN, 0),
       COALESCE(T.TODAY_OUT, 0),
       COALESCE(T.TO_DATE, 0),
       S.NEED_KG - COALESCE(Q.TO_DATE, 0),
       S.NEED_KG - COALESCE(Q.TO_DATE, 0),
       J.PO_NO
  FROM MK_JSTYLE J
  JOIN MK_SYARN S ON S.PO_NO = J.PO_NO AND S.COM_CODE = J.COM_CODE
  JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN TSL15 C ON C.CODE = J.COM_CODE
  LEFT JOIN LOTS T ON T.PO_NO = J.PO_NO AND T.YARN_CODE = S.YARN_CODE
  LEFT JOIN YARNS Q ON Q.PO_NO = J.PO_NO AND Q.YARN_CODE = S.YARN_CODE
 WHERE J.COM_CODE = ?2
   AND J.ORDER_DATE <= ?1
   AND J.IS_OVER = 'N'
   AND J.STYLE_NO <> '샘플'
   AND (?3 = '' OR (?3 = '진행' AND J.IS_MAKE = 'Y' AND (J.MAKE_DATE <= ?1 OR J.MAKE_DATE IS NULL))
        OR (?3 = '미진행' AND (J.IS_MAKE = 'N' OR (J.IS_MAKE = 'Y' AND J.MAKE_DATE > ?1))))
   AND (?4 = '' OR J.PO_NO = ?4)
   AND Y.yarn_grade LIKE ?5 || '%'
   AND (?6 = '' OR Y.YARN_GROUP_NAME = ?6)
   AND (?7 = '' OR Y.THICK = ?7)
   AND (?8 = '' OR Y.COLOR = ?8)
   AND (?9 = '' OR J.BUY_CODE = ?9)
   AND (?12 = '' OR Y.MILANGE = ?12)
   AND (?13 = '' OR Y.ETC = ?13)
   AND (?14 = '' OR J.CUST_EMP = ?14)
 ORDER BY J.COM_CODE, 3, J.STYLE_NO, S.YARN_CODE, 12;

-- procedure: FKVQ0107_9(@NOTICE_DATE VARCHAR(10), @COM_CODE CHAR(4), @CLASS_CODE VARCHAR(4), @GUBUN VARCHAR(10), @PO_NO VARCHAR(12), @YARN_GROUP VARCHAR(20), @THICK VARCHAR(10), @FLAG1 CHAR(1), @FLAG2 CHAR(1), @RESERVED1 VARCHAR(10), @BUY_CODE CHAR(4), @RESERVED2 VARCHAR(10), @COLOR VARCHAR(20), @CUST_EMP VARCHAR(20), @MILANGE VARCHAR(20), @ETC VARCHAR(20))
-- The printed notice: one row per open order and yarn it needs, with what
-- arrived of it on the notice day and up to it, and what is still missing.
-- The notice day comes back on every row for the page header. ORDER_SUM is
-- the order quantity on a style's first row only, as the screen counts it
-- once per style, so that the printed sums equal the screen's.
WITH YARNS AS (
  SELECT H.PO_NO, L.YARN_CODE,
         SUM(CASE WHEN L.IPHA_DATE = ?1 AND L.IO_GUBUN = '1' THEN L.KG_QTY ELSE 0 END) AS TODAY_IN,
         SUM(CASE WHEN L.IPHA_DATE = ?1 AND L.IO_GUBUN = '2' THEN L.KG_QTY ELSE 0 END) AS TODAY_OUT,
         SUM(CASE WHEN L.IO_GUBUN = '1' OR typeof(L.KG_QTY) = 'text' THEN L.KG_QTY ELSE -L.KG_QTY END) AS TO_DATE
    FROM MK_YARN_IPHA_MAIN H
    JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO
   WHERE H.COM_CODE = ?2 AND H.IPHA_DATE <= ?1
   GROUP BY H.PO_NO, L.YARN_CODE
)
SELECT ?1 AS NOTICE_DATE, COALESCE(B.BUY_NAME, J.BUY_CODE) AS BUY_NAME, J.STYLE_NO, J.PO_NO, J.DUE_DATE, J.ORDER_QTY,
       CASE WHEN row_number() OVER (PARTITION BY COALESCE(B.BUY_NAME, J.BUY_CODE), J.STYLE_NO
                                    ORDER BY S.YARN_CODE, J.PO_NO) = 1
            THEN J.ORDER_QTY ELSE 0 END AS ORDER_SUM,
       Y.YARN_NAME, S.LOSS_RATE, S.NEED_KG,
       COALESCE(Q.TODAY_IN, 0) AS TODAY_IN, COALESCE(Q.TODAY_OUT, 0) AS TODAY_OUT,
       COALESCE(Q.TO_DATE, 0) AS TO_DATE, S.NEED_KG - COALESCE(Q.TO_DATE, 0) AS BALANCE
  FROM MK_JSTYLE J
  JOIN MK_SYARN S ON S.PO_NO = J.PO_NO AND S.COM_CODE = J.COM_CODE
  JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN YARNS Q ON Q.PO_NO = J.PO_NO AND Q.YARN_CODE = S.YARN_CODE
 WHERE J.COM_CODE = ?2
   AND J.ORDER_DATE <= ?1
   AND J.IS_OVER = 'N'
   AND J.STYLE_NO <> '샘플'
   AND (?4 = '' OR (?4 = '진행' AND J.IS_MAKE = 'Y' AND (J.MAKE_DATE <= ?1 OR J.MAKE_DATE IS NULL))
        OR (?4 = '미진행' AND (J.IS_MAKE = 'N' OR (J.IS_MAKE = 'Y' AND J.MAKE_DATE > ?1))))
   AND (?5 = '' OR J.PO_NO = ?5)
   AND Y.yarn_grade LIKE ?3 || '%'
   AND (?6 = '' OR Y.YARN_GROUP_NAME = ?6)
   AND (?7 = '' OR Y.THICK = ?7)
   AND (?13 = '' OR Y.COLOR = ?13)
   AND (?11 = '' OR J.BUY_CODE = ?11)
   AND (?15 = '' OR Y.MILANGE = ?15)
   AND (?16 = '' OR Y.ETC = ?16)
   AND (?14 = '' OR J.CUST_EMP = ?14)
 ORDER BY 2, J.STYLE_NO, S.YARN_CODE, J.PO_NO;

-- procedure: FKVQ0107_8(@PO_NO VARCHAR(12), @COM_CODE CHAR(4), @YARN_CODE CHAR(5))
-- A notice row's report: every receipt and return of the order's yarn (of
-- every yarn of the order when the row names none), oldest first.
SELECT L.YARN_CODE, Y.YARN_NAME, S.NEED_KG, L.IPHA_DATE,
       CASE WHEN L.IO_GUBUN = '1' THEN '입고' ELSE '반품' END AS IO_NAME,
       L.LOT_NO, L.BRAND, M.SNAME AS MILL_NAME,
       CASE WHEN L.IO_GUBUN = '1' OR typeof(L.KG_QTY) = 'text' THEN L.KG_QTY ELSE -L.KG_QTY END AS KG_QTY,
       CASE WHEN L.IO_GUBUN = '1' OR typeof(L.BOX_QTY) = 'text' THEN L.BOX_QTY ELSE -L.BOX_QTY END AS BOX_QTY
  FROM MK_YARN_IPHA_MAIN H
  JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO
  LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE
  LEFT JOIN MK_SYARN S ON S.PO_NO = H.PO_NO AND S.COM_CODE = H.COM_CODE AND S.YARN_CODE = L.YARN_CODE
  LEFT JOIN TSL15 M ON M.CODE = L.IPGO_COM
 WHERE H.COM_CODE = ?2
   AND H.PO_NO = ?1
   AND (?3 = '' OR L.YARN_CODE = ?3)
 ORDER BY L.YARN_CODE, L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ;
