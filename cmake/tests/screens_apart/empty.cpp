// This file only declares qmScreensApartCase, which takes no arguments and returns int.
int qmScreensApartCase();
