#include "frmBuild.h"

// The test and terms print-outs: "Build Test " with its four kinds, the questions with
// their pictures, the custom and random terms tests and the glossary. Each does nothing yet.

void frmBuild::cmdBuild_Action() {}

void frmBuild::cmdPrintPictures_Action() {}

void frmBuild::cmCustomTest_Action() {}

void frmBuild::cmdCustomJeopardy_Action() {}

void frmBuild::cmdGlossary_Action() {}

void frmBuild::cmdTermTest_Action() {}

void frmBuild::cmdRanJep_Action() {}

void frmBuild::PushButton1_Action() {}

void frmBuild::PrintAnswersAndNotes() {}

void frmBuild::PrintNotesNoAnswers() {}

void frmBuild::PrintAnswers() {}

void frmBuild::PrintQuestions() {}
