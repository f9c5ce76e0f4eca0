-- procedure: FKVQ0215(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @PO_NO VARCHAR(12), @RESERVED1 VARCHAR(10), @RESERVED2 VARCHAR(10), @RESERVED3 VARCHAR(10))
-- The style report's rows: yarn receipt (IO_GUBUN '1') and return ('2') lines
-- of one customer over a period, for one order (PO) or, with an empty one, for
-- all its orders; ordered by style and order so that the report groups them.
-- The customer code always filters, so an empty one finds nothing. ?5 to ?7
-- are given by the screen and not used. A line's receipt or return columns
-- are empty on the other kind of line.
SELECT H.COM_CODE,
       C.SNAME AS COM_NAME,
       H.PO_NO,
       coalesce(J.STYLE_NO, '') AS STYLE_NO,
       coalesce(B.BUY_NAME, '') AS BUY_NAME,
       L.IPHA_DATE,
       CASE WHEN L.IO_GUBUN = '1' THEN '입고' ELSE '반품' END AS GUBUN,
       L.YARN_CODE,
       Y.YARN_NAME,
       L.LOT_NO,
       M.SNAME AS IPGO_NAME,
       CASE WHEN L.IO_GUBUN = '1' THEN L.BOX_QTY END AS IPGO_BOX,
       CASE WHEN L.IO_GUBUN = '1' THEN L.KG_QTY END AS IPGO_KG,
       CASE WHEN L.IO_GUBUN = '2' THEN L.BOX_QTY END AS BANPUM_BOX,
       CASE WHEN L.IO_GUBUN = '2' THEN L.KG_QTY END AS BANPUM_KG
  FROM MK_YARN_IPHA_MAIN H
  JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO
  LEFT JOIN MK_JSTYLE J ON J.PO_NO = H.PO_NO AND J.COM_CODE = H.COM_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE
  LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE
  LEFT JOIN TSL15 C ON C.CODE = H.COM_CODE
  LEFT JOIN TSL15 M ON M.CODE = L.IPGO_COM
 WHERE H.COM_CODE = ?3
   AND H.IPHA_DATE BETWEEN ?1 AND ?2
   AND (?4 = '' OR H.PO_NO = ?4)
 ORDER BY coalesce(J.STYLE_NO, ''), H.PO_NO, L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ;
