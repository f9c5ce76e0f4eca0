-- procedure: FKVQ0303_cust(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @PO_NO VARCHAR(12), @RESERVED1 VARCHAR(10), @RESERVED2 VARCHAR(10), @RESERVED3 VARCHAR(10))
-- Fabric shipments and returns of one customer's style per combo over a
-- period: one line per shipped lot, a lot with a negative weight being a
-- return. A sample order's lots take the combo of their sample's pattern, not
-- the order's own worksheet. An empty order (PO) takes all the customer's orders; the customer
-- code always filters, so an empty one finds nothing. ?5 to ?7 are not used.
SELECT L.COM_CODE,
       C.SNAME AS COM_NAME,
       L.PO_NO,
       coalesce(J.STYLE_NO, '') AS STYLE_NO,
       coalesce(B.BUY_NAME, '') AS BUY_NAME,
       coalesce(CASE WHEN J.STYLE_NO = '샘플' THEN SP.GUBUN_NAME ELSE P.GUBUN_NAME END, '') AS COMBO,
       L.CHULHA_DATE,
       CASE WHEN L.TOT_KG < 0 THEN '반입' ELSE '출고' END AS GUBUN,
       L.LOT_NO,
       M.SNAME AS CHULHA_NAME,
       CASE WHEN L.TOT_KG >= 0 THEN L.TOT_ROLLS END AS CHULHA_ROLLS,
       CASE WHEN L.TOT_KG >= 0 THEN L.TOT_KG END AS CHULHA_KG,
       CASE WHEN L.TOT_KG < 0 THEN abs(L.TOT_ROLLS) END AS BANIP_ROLLS,
       CASE WHEN L.TOT_KG < 0 THEN abs(L.TOT_KG) END AS BANIP_KG
  FROM MK_CHULHA_LOT L
  LEFT JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE
                           AND P.WS_SERL = L.WS_SERL AND P.NAME_NO = L.NAME_NO
  LEFT JOIN SMP_PATTERN SP ON SP.SMP_NO = L.SMP_NO AND SP.BODY_GUBUN = L.BODY_GUBUN
                           AND SP.SERL = L.WS_SERL AND SP.NAME_NO = L.NAME_NO
  LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE
  LEFT JOIN TSL15 M ON M.CODE = L.CHULHA_COM
 WHERE L.COM_CODE = ?3
   AND L.CHULHA_DATE BETWEEN ?1 AND ?2
   AND (?4 = '' OR L.PO_NO = ?4)
 ORDER BY coalesce(J.STYLE_NO, ''), L.PO_NO, COMBO, L.CHULHA_DATE, L.LOT_NO;

-- procedure: FKVQ0303_cust_UNION(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @MPO_NO VARCHAR(12), @RESERVED1 VARCHAR(10), @RESERVED2 VARCHAR(10), @RESERVED3 VARCHAR(10))
-- FKVQ0303_cust over every order the representative order ?4 stands for (in
-- the demo database: the customer's orders of the representative's buyer).
SELECT L.COM_CODE,
       C.SNAME AS COM_NAME,
       L.PO_NO,
       coalesce(J.STYLE_NO, '') AS STYLE_NO,
       coalesce(B.BUY_NAME, '') AS BUY_NAME,
       coalesce(CASE WHEN J.STYLE_NO = '샘플' THEN SP.GUBUN_NAME ELSE P.GUBUN_NAME END, '') AS COMBO,
       L.CHULHA_DATE,
       CASE WHEN L.TOT_KG < 0 THEN '반입' ELSE '출고' END AS GUBUN,
       L.LOT_NO,
       M.SNAME AS CHULHA_NAME,
       CASE WHEN L.TOT_KG >= 0 THEN L.TOT_ROLLS END AS CHULHA_ROLLS,
       CASE WHEN L.TOT_KG >= 0 THEN L.TOT_KG END AS CHULHA_KG,
       CASE WHEN L.TOT_KG < 0 THEN abs(L.TOT_ROLLS) END AS BANIP_ROLLS,
       CASE WHEN L.TOT_KG < 0 THEN abs(L.TOT_KG) END AS BANIP_KG
  FROM MK_CHULHA_LOT L
  LEFT JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE
                           AND P.WS_SERL = L.WS_SERL AND P.NAME_NO = L.NAME_NO
  LEFT JOIN SMP_PATTERN SP ON SP.SMP_NO = L.SMP_NO AND SP.BODY_GUBUN = L.BODY_GUBUN
                           AND SP.SERL = L.WS_SERL AND SP.NAME_NO = L.NAME_NO
  LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE
  LEFT JOIN TSL15 M ON M.CODE = L.CHULHA_COM
 WHERE L.COM_CODE = ?3
   AND L.CHULHA_DATE BETWEEN ?1 AND ?2
   AND (?4 = '' OR L.PO_NO IN (
        SELECT S.PO_NO
          FROM MK_MSTYLE R
          JOIN MK_JSTYLE RJ ON RJ.PO_NO = R.MPO_NO AND RJ.COM_CODE = R.COM_CODE
          JOIN MK_JSTYLE S ON S.COM_CODE = R.COM_CODE AND S.BUY_CODE = RJ.BUY_CODE
         WHERE R.MPO_NO = ?4 AND R.COM_CODE = ?3))
 ORDER BY coalesce(J.STYLE_NO, ''), L.PO_NO, COMBO, L.CHULHA_DATE, L.LOT_NO;
