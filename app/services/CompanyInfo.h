#pragma once
namespace services {

// Loads the company header texts the reports print (gSaupNo … gMail) from
// TCF03; the last row wins, and the texts stay empty when the statement fails.
void sbCompanyInfo();

} // namespace services
