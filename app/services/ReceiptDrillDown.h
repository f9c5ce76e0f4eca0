#pragma once
// The yarn receipt list opened from another screen with that screen's
// conditions. The list is reached by its screen code through the screen
// registry, so the screen that opens it and the list never link each other.
#include <QString>

namespace frame {
class FCFMAIN;
class InquiryScreen;
} // namespace frame

namespace services {

inline const QString kReceiptListCode = QStringLiteral("FKVQ0203");

// The conditions the opener hands over; each text goes into its condition box
// as it stands.
struct ReceiptDrillDown {
    int dyeingClassIndex = -1; // position in the 선염구분 list, -1 for none
    QString yarnKind, yarnCount, colour, melange, otherName, lotNo;
    QString poNo, styleNo, customerCode, customerName;
    QString buyerCode, buyerName, chargeManCode, chargeManName;
    QString fromDate, toDate; // "YYYY/MM/DD"
};

// What the receipt list screen offers an opener.
class ReceiptDrillDownTarget {
public:
    virtual ~ReceiptDrillDownTarget() = default;
    // Writes the conditions, marks the screen with the opener's name and
    // activates it; the activation queries once.
    virtual void takeDrillDown(frame::FCFMAIN &main, const ReceiptDrillDown &conditions, const QString &opener) = 0;
};

// Opens the list in the main window (or takes the open one) and hands it the
// conditions. The list screen, or nullptr when the code opens no screen that
// takes them.
frame::InquiryScreen *openReceiptList(frame::FCFMAIN &main, const ReceiptDrillDown &conditions, const QString &opener);

} // namespace services
