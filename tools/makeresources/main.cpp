// Draws the program's own pictures, movie and start-up sound into an application folder:
// Resources/ (skins, question areas, buttons, lights, title art: the files named in
// src/appearance/PictureList.h), Pictures/ (question drawings and skill sheets), Video/ (a
// question's movie), splash1.aif and the application icon tarnwick.png. Everything is painted
// by code, so the output is the same on every run.

#include "Artwork.h"
#include "Backdrops.h"
#include "Chime.h"
#include "Fonts.h"
#include "OutputFolder.h"
#include "QuestionArt.h"
#include "SkillSheets.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QTextStream>

#include <functional>

namespace {

using Scene = Backdrops::Scene;

// Four to three, as is the smaller Bluff_med.jpg below, which is exactly half of this in each
// direction.
const QSize skinSize(1024, 768);
const QSize questionAreaSize(700, 250);

// Pairs a file name with the scene painted into it. The same scene may stand in both tables, since
// the table decides which Backdrops function and size are used.
struct SceneFile
{
    const char *name;
    Scene scene;
};

// Window backgrounds. A few names have no extension; they hold PNG data, which readers
// recognise by content.
const SceneFile skins[] = {
    {"sunset", Scene::Sunset},
    {"beach1.jpg", Scene::Beach1},
    {"Bluff.jpg", Scene::Bluff},
    {"Cherry.jpg", Scene::Cherry},
    {"Beach3.jpg", Scene::Beach3},
    {"Beach22.jpg", Scene::Beach22},
    {"Beach4.jpg", Scene::Beach4},
    {"Dune2.jpg", Scene::Dune2},
    {"Gray.jpg", Scene::Gray},
    {"Apple2", Scene::Apple},
    {"Marrowdale11.jpg", Scene::MarrowdaleSpring},
    {"Marrowdale13.jpg", Scene::MarrowdaleAutumn},
    {"Dune3.jpg", Scene::Dune3},
    {"Fire.jpg", Scene::Fire},
    {"breakers", Scene::Breakers},
    {"MarrowdaleNite.jpg", Scene::MarrowdaleNight},
    {"back1.jpg", Scene::BlueLinen},
    {"Plasma.jpg", Scene::Plasma},
    {"Beach5.jpg", Scene::Beach5},
    {"popcycle.jpg", Scene::Popcycle},
};

// Backgrounds of the question area.
const SceneFile questionAreas[] = {
    {"beach1C.jpg", Scene::Beach1},
    {"Beach3c.jpg", Scene::Beach3},
    {"Beach22c.jpg", Scene::Beach22},
    {"Beach4c.jpg", Scene::Beach4},
    {"Apple2c.jpg", Scene::Apple},
    {"Dune3c.jpg", Scene::Dune3},
    {"Bluffc.jpg", Scene::Bluff},
    {"Grayc.jpg", Scene::Gray},
    {"Cherryc.jpg", Scene::Cherry},
    {"sunsetc.jpg", Scene::Sunset},
    {"FireC", Scene::Fire},
    {"BreakersC", Scene::Breakers},
    {"MarrowdaleNitec.jpg", Scene::MarrowdaleNight},
    {"Plasmac.jpg", Scene::Plasma},
    {"bluec.jpg", Scene::BlueLinen},
    {"Beach5c.jpg", Scene::Beach5},
};

using Drawing = std::function<QImage()>;

// How each of the program's own pictures is drawn, by file name.
QHash<QString, Drawing> resourceDrawings()
{
    // Only collects functions; nothing is painted until writeResources calls them. The keys are
    // case-sensitive, and inserting a name a second time silently replaces the earlier drawing, so
    // names must be unique across both tables and the single entries below.
    QHash<QString, Drawing> drawings;
    for (const SceneFile &file : skins)
        drawings.insert(QLatin1String(file.name),
                        [scene = file.scene] { return Backdrops::skin(scene, skinSize); });
    for (const SceneFile &file : questionAreas)
        drawings.insert(QLatin1String(file.name), [scene = file.scene] {
            return Backdrops::questionArea(scene, questionAreaSize);
        });

    drawings.insert(QStringLiteral("Bluff_med.jpg"),
                    [] { return Backdrops::skin(Scene::Bluff, QSize(512, 384)); });
    drawings.insert(QStringLiteral("White.jpg"), [] {
        return Artwork::plain(Qt::white, {64, 64});
    });
    drawings.insert(QStringLiteral("Whitec.jpg"),
                    [] { return Artwork::plain(Qt::white, questionAreaSize); });
    drawings.insert(QStringLiteral("radOn.jpg"), [] {
        return Artwork::optionButton(true, {40, 40});
    });
    drawings.insert(QStringLiteral("radOff.jpg"), [] {
        return Artwork::optionButton(false, {40, 40});
    });

    const std::pair<const char *, QColor> lights[] = {{"green_glass.png", QColor("#22b14c")},
                                                      {"blue_glass.png", QColor("#1f6fe0")},
                                                      {"yellow_glass.png", QColor("#f2c200")},
                                                      {"red_glass.png", QColor("#d92121")}};
    // The colour is captured by copy because the array is local and gone by the time the drawing
    // is called.
    for (const auto &[name, colour] : lights)
        drawings.insert(QLatin1String(name), [colour] { return Artwork::glassLight(colour, 64); });

    drawings.insert(QStringLiteral("MOX5_Mac1.jpg"), [] { return Artwork::titleCard({853, 516}); });
    drawings.insert(QStringLiteral("About-MOX51.jpg"), [] {
        return Artwork::titleCard({351, 197});
    });
    drawings.insert(QStringLiteral("lighthouseTerms2.jpg"), [] {
        // The library's art column.
        return Artwork::lighthouse({241, 430});
    });
    drawings.insert(QStringLiteral("Terminology.jpg"), [] {
        return Artwork::titleBanner(QStringLiteral("Terminology"), QColor("#1b6f78"),
                                    QColor("#0d3c52"), {300, 100});
    });
    drawings.insert(QStringLiteral("vocabulary.jpg"), [] {
        return Artwork::titleBanner(QStringLiteral("Vocabulary"), QColor("#7a2f5c"),
                                    QColor("#35204f"), {300, 100});
    });
    return drawings;
}

// Draws exactly the pictures that the program loads: a listed name without a drawing, or a
// drawing under a name the program never loads, is a mistake in this file.
bool writeResources(OutputFolder &out)
{
    // Serves as a checklist as well: each picture written is taken out, so what remains at the end
    // was never asked for.
    QHash<QString, Drawing> drawings = resourceDrawings();
    QStringList undrawn;
    // For an unknown name, take returns an empty function, which tests as false and sends the name
    // to undrawn. A name listed twice in PictureList.h also lands there the second time, because
    // its drawing has already been taken.
    const auto write = [&](const QString &name) {
        if (const Drawing draw = drawings.take(name))
            out.picture(QStringLiteral("Resources/") + name, draw());
        else
            undrawn << name;
    };
// The included list expands to one write call per entry, using only the file name and dropping the
// accessor. The macro must be defined before the include, and QStringLiteral requires each name to
// be a string literal.
#define TARNWICK_PICTURE(accessor, fileName) write(QStringLiteral(fileName));
#include "PictureList.h"
#undef TARNWICK_PICTURE

    QTextStream err(stderr);
    for (const QString &name : std::as_const(undrawn))
        err << "makeresources: no drawing of " << name << Qt::endl;
    // The order of a QHash is not fixed, so these lines may come in a different order from run to
    // run.
    for (auto it = drawings.cbegin(); it != drawings.cend(); ++it)
        err << "makeresources: " << it.key() << " is not in PictureList.h" << Qt::endl;
    // A mismatch in either direction makes the result false, but only after all pictures that do
    // have a drawing were handed to out.
    return undrawn.isEmpty() && drawings.isEmpty();
}

// The names are fixed here and return nothing to check; main asks out.ok() once after everything
// was handed over.
void writePictures(OutputFolder &out)
{
    const QSize size(480, 320);
    out.picture(QStringLiteral("Pictures/airway-adjuncts.png"), QuestionArt::airwayAdjuncts(size));
    out.picture(QStringLiteral("Pictures/ecg-strip.png"), QuestionArt::ecgStrip(size));
    out.picture(QStringLiteral("Pictures/traction-splint.png"), QuestionArt::tractionSplint(size));
    out.picture(QStringLiteral("Pictures/rule-of-nines.png"), QuestionArt::ruleOfNines(size));
    out.picture(QStringLiteral("Pictures/hand-position.png"), QuestionArt::handPosition(size));
    out.picture(QStringLiteral("Pictures/tourniquet.png"), QuestionArt::tourniquet(size));
    // The skill-sheet viewer's checklists, one portrait page each.
    for (const SkillSheets::Sheet &sheet : SkillSheets::all(QSize(800, 1000)))
        out.picture(QStringLiteral("Pictures/") + sheet.file, sheet.picture);
}

void writeVideo(OutputFolder &out)
{
    // Used both for drawing the frames and for playing them, because the pace is right only if the
    // two agree. At 110 compressions a minute, 10 frames a second give about 5.5 frames to each
    // compression, and 4 seconds show a little over 7.
    const int framesPerSecond = 10;
    out.movie(QStringLiteral("Video/compressions.avi"),
              QuestionArt::compressionFrames(QSize(320, 240), framesPerSecond, 4), framesPerSecond);
}

} // namespace

// Returns 2 for a wrong command line, 1 when fonts, folders, pictures or output fail, and 0
// otherwise, so a build step can stop on the result.
int main(int argc, char **argv)
{
    // Painting needs no display; this also runs on build machines without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set before it.
    // The object must also exist before fonts are loaded or text is painted.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: makeresources <application folder>" << Qt::endl;
        return 2;
    }
    // Checked before any folder is made, so a machine without the fonts leaves no half-filled
    // output.
    if (!Fonts::load()) {
        QTextStream(stderr) << "makeresources: the DejaVu fonts (fonts-dejavu-core) are missing"
                            << Qt::endl;
        return 1;
    }
    const QString folder = args.first();
    for (const char *sub : {"Resources", "Pictures", "Video"}) {
        // mkpath also creates missing parents, the application folder included, and succeeds when
        // the folder already exists, so the tool can run again over earlier output.
        if (!QDir().mkpath(folder + u'/' + QLatin1String(sub))) {
            QTextStream(stderr) << "makeresources: cannot create folders in " << folder << Qt::endl;
            return 1;
        }
    }

    OutputFolder out(folder);
    // Kept for the exit code instead of stopping here, so the other pictures, the movie and the
    // sound are still produced after a mismatch.
    const bool complete = writeResources(out);
    writePictures(out);
    writeVideo(out);
    out.sound(QStringLiteral("splash1.aif"), Chime::samples(), Chime::sampleRate);
    out.picture(QStringLiteral("tarnwick.png"), Artwork::icon(256));
    // Both must hold: complete covers the comparison of names with drawings, out.ok() the output
    // itself.
    return complete && out.ok() ? 0 : 1;
}
