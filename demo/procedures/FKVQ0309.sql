-- procedure: FKVQ0215_UNION(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @MPO_NO VARCHAR(12), @RESERVED1 VARCHAR(10), @RESERVED2 VARCHAR(10), @RESERVED3 VARCHAR(10))
-- Yarn receipts and returns of a representative style: FKVQ0215's lines over
-- every order the representative order ?4 stands for. In the demo database a
-- representative order of MK_MSTYLE stands for the customer's orders of the
-- same buyer. Both the lines and the representative are the customer's own,
-- so an empty customer code finds nothing.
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
   AND (?4 = '' OR H.PO_NO IN (
        SELECT S.PO_NO
          FROM MK_MSTYLE R
          JOIN MK_JSTYLE RJ ON RJ.PO_NO = R.MPO_NO AND RJ.COM_CODE = R.COM_CODE
          JOIN MK_JSTYLE S ON S.COM_CODE = R.COM_CODE AND S.BUY_CODE = RJ.BUY_CODE
         WHERE R.MPO_NO = ?4 AND R.COM_CODE = ?3))
 ORDER BY coalesce(J.STYLE_NO, ''), H.PO_NO, L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ;
