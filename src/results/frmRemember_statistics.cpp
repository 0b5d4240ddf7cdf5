#include "frmRemember.h"

void frmRemember::cmdCalculate_Action() {}
void frmRemember::cmdWorst_Action() {}
void frmRemember::CalculateAverage() {}
void frmRemember::Average10() {}
void frmRemember::Calculate70() {}
void frmRemember::Average5() {}
void frmRemember::Calculate50() {}
void frmRemember::GetLowScore() {}
void frmRemember::DoItBaby() {}
void frmRemember::Over80() {}
void frmRemember::Over90() {}
void frmRemember::Got100() {}
void frmRemember::CallTotalResultsAll() {}
void frmRemember::CallTotalResultsChapter() {}
void frmRemember::GetTotalSessionNumber() {}
