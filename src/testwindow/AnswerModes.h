#pragma once

#include <QString>

// The answer modes as the settings row stores them and `txtOption` shows them.
namespace AnswerMode {
inline const QString UseAnswerButton = QStringLiteral("Use Answer Button");
inline const QString BypassAnswerButton = QStringLiteral("Bypass Answer Button");
inline const QString TurboAnswer = QStringLiteral("Turbo-Answer");
inline const QString DontTell = QStringLiteral("Don't Tell Me How I'm Doing");
inline const QString ShowCorrect = QStringLiteral("Show Only Correct Answer");
} // namespace AnswerMode
