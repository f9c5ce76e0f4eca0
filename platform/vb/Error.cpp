/*
 * Provides the runtime-style error object, the fixed text for each error number, the throwing
 * helper and the text shown for a trapped exception. An Error built with an empty description
 * takes standardDescription's text. describe prefers that stored text, gives error 7's text for
 * std::bad_alloc and otherwise falls back to what().
 */
#include "platform/vb/Error.h"

#include <new>

namespace vb {

// Any number not listed, including 0 and negative numbers, gets the default text of the last case.
QString standardDescription(int number)
{
    // As a Korean system shows them: the customers' systems are Korean.
    switch (number) {
    case 3: return QStringLiteral("GoSub 없이 Return을 사용했습니다.");
    case 5: return QStringLiteral("프로시저 호출 또는 인수가 잘못되었습니다.");
    case 6: return QStringLiteral("오버플로입니다.");
    case 7: return QStringLiteral("메모리가 부족합니다.");
    case 9: return QStringLiteral("아래 첨자 사용이 잘못되었습니다.");
    case 11: return QStringLiteral("0으로 나누었습니다.");
    case 13: return QStringLiteral("형식이 일치하지 않습니다.");
    case 52: return QStringLiteral("파일 이름이나 번호가 잘못되었습니다.");
    case 53: return QStringLiteral("파일이 없습니다.");
    case 55: return QStringLiteral("파일이 이미 열려 있습니다.");
    case 57: return QStringLiteral("장치 입/출력 오류입니다.");
    case 58: return QStringLiteral("파일이 이미 있습니다.");
    case 61: return QStringLiteral("디스크가 꽉 찼습니다.");
    case 70: return QStringLiteral("사용 권한이 없습니다.");
    case 75: return QStringLiteral("경로/파일 액세스 오류입니다.");
    case 76: return QStringLiteral("경로를 찾을 수 없습니다.");
    case 91: return QStringLiteral("개체 변수 또는 With 블록 변수가 설정되지 않았습니다.");
    case 94: return QStringLiteral("Null을 잘못 사용했습니다.");
    case 380: return QStringLiteral("속성 값이 잘못되었습니다.");
    case 381: return QStringLiteral("속성 배열 인덱스가 잘못되었습니다.");
    case 424: return QStringLiteral("개체가 필요합니다.");
    case 429: return QStringLiteral("ActiveX 구성 요소는 개체를 만들 수 없습니다.");
    case 438: return QStringLiteral("개체가 이 속성 또는 메서드를 지원하지 않습니다.");
    case 440: return QStringLiteral("Automation 오류입니다.");
    case 449: return QStringLiteral("인수는 선택 사항이 아닙니다.");
    case 481: return QStringLiteral("그림이 잘못되었습니다.");
    default: return QStringLiteral("응용 프로그램 정의 오류 또는 개체 정의 오류입니다.");
    }
}

// The base class is initialised first, so it reads description before m_description's initialiser
// moves from it. what() and description() therefore hold the same text.
Error::Error(int number, QString description, QString source)
    : std::runtime_error((description.isEmpty() ? standardDescription(number) : description).toStdString())
    , m_number(number)
    , m_description(description.isEmpty() ? standardDescription(number) : std::move(description))
    , m_source(std::move(source))
{
}

// Always throws; callers rely on [[noreturn]] and put no return after it, as in CInt's range
// check.
void raise(int number, const QString &description, const QString &source)
{
    throw Error(number, description, source);
}

QString describe(const std::exception &e)
{
    // A dynamic_cast on a pointer yields null instead of throwing when the dynamic type does not
    // match, so each test falls through in turn.
    if (auto *err = dynamic_cast<const Error *>(&e))
        return err->description();
    // The runtime turns a failed allocation into its error 7, never a library's raw text.
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return standardDescription(errOutOfMemory);
    // what() is read as UTF-8.
    return QString::fromUtf8(e.what());
}

} // namespace vb
