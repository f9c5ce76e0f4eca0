// Reading templates: a sound one comes back whole, a damaged one is refused
// with a message that names the line and the fault.
#include "platform/report/TemplateReader.h"
#include "testing/report/ReportTestSupport.h"
#include "platform/win/tests/HostileFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using reporttest::reportErrorOf;

namespace {

// The sound template uses each keyword at least once. The band keyword and band kind are written
// in mixed case. Doubled quotes inside a quoted value stand for one quote, so the default of User
// reads 기본 "값". The header's formula refers to User as "user".
const char *kSound = R"(# a comment
page size=A4 orientation=landscape margins=600,500,400,300 font="굴림" size=10
data procedure=dbo.RPT_LINES
parameter 1 name=FROM_DATE type=date
parameter 2 name=QTY type=number default=0
parameter 3 name=COM_CODE
formula User default="기본 ""값"""
formula TODAY

BAND Page-Header height=1000
text x=0 y=0 w=5000 h=400 text="제목 줄" size=16 bold align=center
formula x=0 y=500 w=3000 h=300 name=user align=right
line x1=0 y1=900 x2=9000 y2=900 width=20
band group-header field=STYLE height=300
field x=0 y=0 w=2000 h=300 name=STYLE italic
band detail height=250
field x=0 y=0 w=2000 h=250 name=QTY format="#,##0.00" align=right
band group-footer field=STYLE height=300
sum x=0 y=0 w=2000 h=300 name=QTY format="#,##0"
box x=0 y=0 w=9000 h=300 width=0 fill=#eeeeee
band report-footer height=300
sum x=0 y=0 w=2000 h=300 name=QTY
band page-footer height=300
page-number x=0 y=0 w=9000 h=300 align=center
)";

TEST(TemplateReader, ReadsEveryPartBack)
{
    // The template's name is the file name without its extension: "RPT_LINES.RPT" gives
    // "RPT_LINES".
    const Template t = parseTemplate(QString::fromUtf8(kSound), QStringLiteral("RPT_LINES.RPT"));
    EXPECT_EQ(t.name, "RPT_LINES");
    EXPECT_TRUE(t.page.landscape);
    // Landscape swaps the A4 sides. At 20 twips per point, 16840 x 11900 twips is 842 x 595 points
    // wide by high.
    EXPECT_EQ(t.page.paperTwips(), QSize(16840, 11900)); // A4 in whole points
    EXPECT_EQ(t.page.marginLeft, 600);
    EXPECT_EQ(t.page.marginBottom, 300);
    // Objects that set no font inherit the page font, 굴림 at size 10, neither bold nor italic.
    EXPECT_EQ(t.page.font, (FontSpec{QStringLiteral("굴림"), 10, false, false}));
    EXPECT_EQ(t.procedure, "dbo.RPT_LINES");

    // Parameters are kept in position order. The third names no type, so it is read as Text.
    ASSERT_EQ(t.parameters.size(), 3u);
    EXPECT_EQ(t.parameters[0].type, ParameterType::Date);
    EXPECT_EQ(t.parameters[1].type, ParameterType::Number);
    EXPECT_EQ(t.parameters[1].defaultValue, "0");
    EXPECT_EQ(t.parameters[2].type, ParameterType::Text);
    EXPECT_EQ(t.parameters[2].position, 3);

    ASSERT_EQ(t.formulas.size(), 2u);
    EXPECT_EQ(t.formulas[0].name, "User");
    EXPECT_EQ(t.formulas[0].defaultText, "기본 \"값\"");

    ASSERT_EQ(t.bands.size(), 6u);
    // Each group band's field= is listed once in t.groups, whether it comes from the header or the
    // footer.
    EXPECT_EQ(t.groups, std::vector<QString>{QStringLiteral("STYLE")});
    const Band *header = t.band(BandKind::PageHeader);
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->objects.size(), 3u);
    const ReportObject &title = header->objects[0];
    EXPECT_EQ(title.kind, ObjectKind::Text);
    EXPECT_EQ(title.text, "제목 줄");
    EXPECT_EQ(title.rect, QRect(0, 0, 5000, 400));
    EXPECT_EQ(title.font, (FontSpec{QStringLiteral("굴림"), 16, true, false}));
    // align=center becomes Qt::AlignHCenter, and align=right becomes Qt::AlignRight.
    EXPECT_EQ(title.align, Qt::AlignHCenter);
    EXPECT_EQ(header->objects[1].kind, ObjectKind::Formula);
    EXPECT_EQ(header->objects[1].align, Qt::AlignRight);
    EXPECT_EQ(header->objects[2].kind, ObjectKind::Line);
    // A line's second point (x2, y2) is read back as the bottom-right of its rect.
    EXPECT_EQ(header->objects[2].rect.bottomRight(), QPoint(9000, 900));
    EXPECT_EQ(header->objects[2].penWidth, 20);

    // Group bands are looked up by field without regard to case, so "style" finds the STYLE band.
    EXPECT_TRUE(t.band(BandKind::GroupHeader, QStringLiteral("style"))->objects[0].font.italic);
    const ReportObject &qty = t.band(BandKind::Detail)->objects[0];
    EXPECT_EQ(qty.kind, ObjectKind::Field);
    EXPECT_EQ(qty.name, "QTY");
    EXPECT_EQ(qty.format, "#,##0.00");
    const Band *footer = t.band(BandKind::GroupFooter, QStringLiteral("STYLE"));
    EXPECT_EQ(footer->objects[0].kind, ObjectKind::Sum);
    // The hex fill #eeeeee gives each channel 0xee. width=0 is kept as a pen width of 0 rather
    // than replaced by a default.
    EXPECT_EQ(footer->objects[1].fill, QColor(0xee, 0xee, 0xee));
    EXPECT_EQ(footer->objects[1].penWidth, 0);
    // A page-number object carries the pattern "{page} / {pages}". Layout fills it in, as in the
    // PDF test's "1 / 1".
    EXPECT_EQ(t.band(BandKind::PageFooter)->objects[0].text, "{page} / {pages}");
}

// Each Damage entry holds a label for the trace, the template text, and a part of the expected
// error message.
struct Damage {
    const char *what;
    const char *text;
    const char *message; // a part of the message, with the line where there is one
};

// Line numbers in the messages count from 1 within the text, as "N행". The procedure cases show
// that statement text, three-part names and server or sys procedures are refused, the last without
// regard to case. Twips must be whole numbers from 0 to 40000. An object may not reach past its
// band: y=50 plus h=60 is 110, more than the band's height of 100. Formula names clash without
// regard to case, so A and a count as one.
const Damage kDamaged[] = {
    {"unknown band", "data procedure=P\nband details height=100\n", "2행: 알 수 없는 밴드 'details'"},
    {"no procedure", "band detail height=100\n", "data procedure= 줄이 없습니다"},
    {"statement as procedure", "data procedure=\"P; DELETE FROM TSL15\"\nband detail height=10\n",
     "1행: 'P; DELETE FROM TSL15'은(는) 저장 프로시저 이름이 아닙니다"},
    {"exec text as procedure", "data procedure=\"exec P\"\nband detail height=10\n", "저장 프로시저 이름이 아닙니다"},
    {"three-part name", "data procedure=master.dbo.P\nband detail height=10\n", "저장 프로시저 이름이 아닙니다"},
    {"server command procedure", "data procedure=master..xp_cmdshell\nband detail height=10\n", "이름이 아닙니다"},
    {"server procedure", "data procedure=dbo.XP_CMDSHELL\nband detail height=10\n",
     "1행: 서버의 시스템 프로시저 'dbo.XP_CMDSHELL'은(는) 보고서 자료가 될 수 없습니다"},
    {"server settings procedure", "data procedure=sp_configure\nband detail height=10\n", "시스템 프로시저"},
    {"sys owner", "data procedure=sys.P\nband detail height=10\n", "시스템 프로시저"},
    {"negative twips", "data procedure=P\nband detail height=100\ntext x=-5 y=0 w=10 h=10 text=a\n",
     "3행: x=-5: twips는 0에서 40000 사이의 정수여야 합니다"},
    {"fractional twips", "data procedure=P\nband detail height=10.5\n", "2행: height=10.5: twips는"},
    {"twips beyond any paper", "data procedure=P\nband detail height=99999\n", "height=99999"},
    {"bad margins", "page margins=10,10,10\ndata procedure=P\nband detail height=10\n", "1행: margins="},
    {"no detail band", "data procedure=P\nband page-header height=100\n", "detail 밴드가 없습니다"},
    {"object outside a band", "data procedure=P\ntext x=0 y=0 w=10 h=10 text=a\n", "2행: 개체가 밴드 밖에 있습니다"},
    {"object below its band", "data procedure=P\nband detail height=100\ntext x=0 y=50 w=10 h=60 text=a\n",
     "3행: 개체가 밴드 아래로 나갑니다"},
    {"sum in the detail", "data procedure=P\nband detail height=100\nsum x=0 y=0 w=10 h=10 name=Q\n",
     "3행: 합계는 그룹 바닥글과 보고서 바닥글에만"},
    {"undeclared formula", "data procedure=P\nband detail height=100\nformula x=0 y=0 w=10 h=10 name=F\n",
     "3행: 선언되지 않은 수식 필드 'F'"},
    {"parameter gap", "data procedure=P\nparameter 1\nparameter 3\nband detail height=1\n", "3행: 매개변수 1 다음은 2번"},
    {"unknown parameter type", "data procedure=P\nparameter 1 type=money\nband detail height=1\n", "'money'"},
    {"default not of its type", "data procedure=P\nparameter 1 type=date default=2024/02/30\nband detail height=1\n",
     "2행: 보고서 매개변수 1의 값 '2024/02/30'은(는) 날짜(YYYY/MM/DD)이(가) 아닙니다."},
    {"unclosed quote", "data procedure=P\nband detail height=100\ntext x=0 y=0 w=10 h=10 text=\"abc\n",
     "3행: 닫는 따옴표가 없습니다"},
    {"unknown attribute", "data procedure=P\nband detail height=100 colour=red\n", "2행: 알 수 없는 속성 'colour'"},
    {"unknown keyword", "data procedure=P\nimage x=0\nband detail height=1\n", "2행: 알 수 없는 키워드 'image'"},
    {"band twice", "data procedure=P\nband detail height=1\nband detail height=1\n", "3행: 밴드 detail이(가) 두 번"},
    {"group band without field", "data procedure=P\nband group-header height=1\n", "2행: field= 값이 없습니다"},
    {"formula twice", "data procedure=P\nformula A\nformula a\nband detail height=1\n", "3행: 수식 필드 'a'이(가) 두 번"},
};

// Every refusal starts with the file name the parser was given and contains the table's fragment.
TEST(TemplateReader, RefusesDamagedTemplatesNamingTheLine)
{
    for (const Damage &d : kDamaged) {
        SCOPED_TRACE(d.what);
        const QString message =
            reportErrorOf([&] { parseTemplate(QString::fromUtf8(d.text), QStringLiteral("BAD.RPT")); });
        EXPECT_TRUE(message.startsWith(u"BAD.RPT")) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(d.message))) << message.toStdString();
    }
}

TEST(TemplateReader, FileThatIsMissingOrNotUtf8IsRefused)
{
    QTemporaryDir dir;
    // A file that does not exist is refused with ReportError.
    EXPECT_THROW(readTemplateFile(dir.filePath("NONE.RPT")), ReportError);

    QFile latin(dir.filePath("LATIN.RPT"));
    ASSERT_TRUE(latin.open(QIODevice::WriteOnly));
    // These bytes are not valid UTF-8, so the whole file is refused. The message names the file
    // but no line.
    latin.write("data procedure=P\nband detail height=1\ntext x=0 y=0 w=1 h=1 text=\"\xC7\xD1\xB1\xDB\xFF\"\n");
    latin.close();
    EXPECT_EQ(reportErrorOf([&] { readTemplateFile(latin.fileName()); }),
              "보고서 양식 LATIN.RPT은(는) UTF-8 문서가 아닙니다");

    QFile bom(dir.filePath("BOM.RPT"));
    ASSERT_TRUE(bom.open(QIODevice::WriteOnly));
    // A leading UTF-8 byte order mark and CRLF line ends are accepted, and the procedure still
    // reads as plain P.
    bom.write("\xEF\xBB\xBF" "data procedure=P\r\nband detail height=1\r\n");
    bom.close();
    EXPECT_EQ(readTemplateFile(bom.fileName()).procedure, "P");
}

TEST(TemplateReader, FileThatIsNoTemplateIsRefusedUnread)
{
    // For each kind in the wintest list, makeHostile writes that kind of file at the path. Each
    // must be refused with the "cannot open" message, not a parse error.
    for (const wintest::Hostile kind : wintest::kHostileFiles) {
        SCOPED_TRACE(wintest::hostileName(kind));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("HOSTILE.RPT"));
        ASSERT_TRUE(wintest::makeHostile(kind, path));
        EXPECT_TRUE(reportErrorOf([&] { readTemplateFile(path); })
                        .startsWith(u"보고서 양식 HOSTILE.RPT을(를) 열 수 없습니다: "));
    }
    QTemporaryDir dir;
    QFile justOver(dir.filePath(QStringLiteral("BIG.RPT")));
    // The file is made one byte over kMaxTemplateBytes. It must be refused for its size, with the
    // limit stated in the message.
    ASSERT_TRUE(justOver.open(QIODevice::WriteOnly) && justOver.resize(kMaxTemplateBytes + 1));
    justOver.close();
    EXPECT_EQ(reportErrorOf([&] { readTemplateFile(justOver.fileName()); }),
              QStringLiteral("보고서 양식 BIG.RPT을(를) 열 수 없습니다: 파일이 너무 큽니다 (최대 %1 바이트)")
                  .arg(kMaxTemplateBytes));
}

TEST(TemplateReader, DemoTemplateIsSound)
{
    // The shipped demo template must parse, with its seven parameters and four formulas.
    const Template t = readTemplateFile(QStringLiteral(QM_TEST_SOURCE_DIR "/demo/web/SORPT_OSTA/FKVQ0215.RPT"));
    EXPECT_EQ(t.procedure, "FKVQ0215");
    EXPECT_EQ(t.parameters.size(), 7u);
    EXPECT_EQ(t.formulas.size(), 4u);
}

} // namespace
