-- procedure: FKVQ0112_1(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @TALK_MAN VARCHAR(10), @SMP_STATUS VARCHAR(4), @STYLE_NO VARCHAR(30), @FLAG1 CHAR(1), @FLAG2 CHAR(1), @TEAM_CODE VARCHAR(4), @BUY_CODE CHAR(4), @DIV_CODE CHAR(4), @CHARGE_MAN VARCHAR(20), @TG_CODE CHAR(2), @TF_CODE CHAR(3), @TFS_CODE CHAR(4), @YARN_GUBUN VARCHAR(30))
-- The sample work orders of one customer received in a period, one row per
-- requested fabric part. The customer code always filters, so an empty one
-- finds nothing; every other empty condition lets all rows through. The file
-- number matches from its start, the yarn kind anywhere; codes and the
-- contact person match exactly. ?7 and ?8 are given by the screen and not
-- used. YEAR_KG (field 26) is the customer's knitted quantity over the whole
-- year of the period's last day, whatever the other conditions.
SELECT convert(char(10), M.INS_DATE, 111) AS INS_DATE,
       M.SMP_NO,
       M.RECEIPT_METHOD,
       M.COM_CODE,
       C.SNAME AS COM_NAME,
       M.BUY_CODE,
       M.DIV_CODE,
       coalesce(B.BUY_NAME, '') || CASE WHEN D.DIVISION IS NULL THEN '' ELSE ' / ' || D.DIVISION END AS BUYER,
       M.STYLE_NO,
       M.CHARGE_MAN,
       R.TG_CODE,
       G.TG_NAME,
       R.BODY_GUBUN,
       K.CLASS_NAME AS BODY_NAME,
       R.YARN_GUBUN,
       R.TF_CODE,
       R.TFS_CODE,
       R.WS_NAME,
       R.WEIGHT,
       (SELECT count(*) FROM SMP_PATTERN P
         WHERE P.SMP_NO = R.SMP_NO AND P.BODY_GUBUN = R.BODY_GUBUN AND P.SERL = R.SERL) AS COLOR_CNT,
       (SELECT count(DISTINCT P.NAME_NO) FROM SMP_PATTERN P
         WHERE P.SMP_NO = R.SMP_NO AND P.BODY_GUBUN = R.BODY_GUBUN AND P.SERL = R.SERL) AS COMBO_CNT,
       R.KNIT_KG,
       R.SERL AS CHASU,
       M.TALK_MAN,
       U.EMP_Kname AS TALK_NAME,
       R.SERL,
       (SELECT coalesce(sum(R2.KNIT_KG), 0) FROM SMP_MAIN M2
          JOIN SMP_REQ R2 ON R2.SMP_NO = M2.SMP_NO
         WHERE M2.COM_CODE = ?3
           AND substr(convert(char(10), M2.INS_DATE, 111), 1, 4) = substr(?2, 1, 4)) AS YEAR_KG,
       M.SMP_NO AS SMP_NO2
  FROM SMP_MAIN M
  JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO
  LEFT JOIN TSL15 C ON C.CODE = M.COM_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = M.BUY_CODE
  LEFT JOIN MK_DIVISION D ON D.DIV_CODE = M.DIV_CODE
  LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = R.TG_CODE
  LEFT JOIN TCF011 K ON K.UPMUGU_CODE = '30' AND K.BULRU_CODE = '20' AND K.CLASS_CODE = R.BODY_GUBUN
  LEFT JOIN TCFUSER U ON U.EMP_code = M.TALK_MAN
 WHERE M.COM_CODE = ?3
   AND convert(char(10), M.INS_DATE, 111) BETWEEN ?1 AND ?2
   AND (?4 = '' OR M.TALK_MAN = ?4)
   AND (?5 = '' OR M.SMP_STATUS = ?5)
   AND (?6 = '' OR M.STYLE_NO LIKE ?6 || '%')
   AND (?9 = '' OR M.TEAM_CODE = ?9)
   AND (?10 = '' OR M.BUY_CODE = ?10)
   AND (?11 = '' OR M.DIV_CODE = ?11)
   AND (?12 = '' OR M.CHARGE_MAN = ?12)
   AND (?13 = '' OR R.TG_CODE = ?13)
   AND (?14 = '' OR R.TF_CODE = ?14)
   AND (?15 = '' OR R.TFS_CODE = ?15)
   AND (?16 = '' OR R.YARN_GUBUN LIKE '%' || ?16 || '%')
 ORDER BY M.INS_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL;

-- procedure: FKVQ0112_RPT(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @TALK_MAN VARCHAR(10), @SMP_STATUS VARCHAR(4))
-- The printed list's rows: the customer's sample work orders of the period,
-- narrowed by consultant and status when given; an empty customer code
-- finds nothing.
SELECT convert(char(10), M.INS_DATE, 111) AS INS_DATE,
       M.SMP_NO,
       M.STYLE_NO,
       coalesce(B.BUY_NAME, '') AS BUY_NAME,
       M.CHARGE_MAN,
       G.TG_NAME,
       K.CLASS_NAME AS BODY_NAME,
       R.YARN_GUBUN,
       R.WS_NAME,
       R.WEIGHT,
       R.KNIT_KG,
       U.EMP_Kname AS TALK_NAME
  FROM SMP_MAIN M
  JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = M.BUY_CODE
  LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = R.TG_CODE
  LEFT JOIN TCF011 K ON K.UPMUGU_CODE = '30' AND K.BULRU_CODE = '20' AND K.CLASS_CODE = R.BODY_GUBUN
  LEFT JOIN TCFUSER U ON U.EMP_code = M.TALK_MAN
 WHERE M.COM_CODE = ?3
   AND convert(char(10), M.INS_DATE, 111) BETWEEN ?1 AND ?2
   AND (?4 = '' OR M.TALK_MAN = ?4)
   AND (?5 = '' OR M.SMP_STATUS = ?5)
 ORDER BY M.INS_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL;
