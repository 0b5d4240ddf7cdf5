/*
 * Keeps the text of the practice checklists and paints each as a page with a title band, numbered
 * steps with tick boxes and a foot line. A call to all walks the static table in order and has
 * draw turn each entry into an image, laid out mostly in fractions of the requested size. Before
 * painting the steps, draw has stepFont find a text size at which the whole list fits between band
 * and foot, then places them by the same measuring call, so the two must change together. Text is
 * set in fonts from Fonts, which main loads beforehand.
 */
#include "SkillSheets.h"

#include "Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace {

// The text of one sheet. The two pointers refer to string literals, which live as long as the
// program, so an entry can be copied without anyone owning or freeing them.
struct Checklist
{
    // Travels unchanged through Sheet::file to main, which puts "Pictures/" before it and writes
    // the picture there. It must therefore be unique in the table, since two entries with one name
    // would be written to the same path.
    const char *file;
    // Decoded as UTF-8 by draw and painted on a single line, with no word wrap, so a long title
    // can only be made to fit by a smaller font.
    const char *title;
    // The texts carry no numbers: draw counts them from their position, so a step inserted in the
    // middle renumbers those after it. A longer list or longer sentences can also shrink the type
    // of the whole sheet, because one font size serves all of its steps.
    QStringList steps;
};

// clang-format off
const QList<Checklist> &checklists()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. The order of the entries is the order in which
    // SkillSheets::all returns the sheets.
    static const QList<Checklist> lists{
        {"Med.jpg", "Patient Assessment: Medical Patient", {
            "Put on gloves and eye protection; make sure the scene is safe.",
            "Find out the nature of the illness and how many patients there are; call for more help if needed.",
            "Form a general impression and check the level of responsiveness.",
            "Find the chief complaint and any threat to life.",
            "Check the airway and breathing; give oxygen and assist ventilation as needed.",
            "Check circulation: pulse, skin colour, temperature and condition, serious bleeding.",
            "Decide on the priority and the timing of transport.",
            "Ask about the present illness: onset, what makes it better or worse, quality, spread, severity, time.",
            "Ask about allergies, medications, past history, last oral intake and the events leading up.",
            "Examine the body system that the complaint points to.",
            "Take baseline vital signs: pulse, breathing, blood pressure, skin, pupils.",
            "Give the care that the findings and local protocol call for.",
            "Reassess, state a field impression and hand over a clear verbal report.",
        }},
        {"Tra.jpg", "Patient Assessment: Trauma Patient", {
            "Put on gloves and eye protection; make sure the scene is safe.",
            "Note the mechanism of injury and the number of patients; call for more help if needed.",
            "Have a partner hold the head and neck still when the mechanism suggests it.",
            "Form a general impression and check the level of responsiveness.",
            "Open and check the airway; check breathing, give oxygen, seal any open chest wound.",
            "Control serious bleeding first; check pulse and skin; treat for shock.",
            "Decide on the priority and the timing of transport.",
            "Examine the head, face and neck; apply a cervical collar when indicated.",
            "Examine the chest, abdomen and pelvis.",
            "Examine all four limbs and the back, checking movement, feeling and circulation.",
            "Take baseline vital signs and a short history.",
            "Care for the injuries found, most serious first.",
            "Reassess on the way and hand over a clear verbal report.",
        }},
        {"Card.jpg", "Cardiac Arrest Management with an AED", {
            "Put on gloves; make sure the scene is safe.",
            "Tap and shout to check for a response; call for help and for the AED.",
            "Look for breathing and feel for a carotid pulse, for no more than 10 seconds.",
            "Start chest compressions: heel of the hand on the centre of the chest.",
            "Push at least 5 cm deep, 100 to 120 a minute, and let the chest come fully back up.",
            "Give 2 breaths after every 30 compressions, with a barrier or bag-valve mask.",
            "Switch the AED on as soon as it arrives and place the pads as pictured on them.",
            "Tell everyone to stand clear while the AED analyses the rhythm.",
            "When a shock is advised, check that no one is touching the patient, then shock.",
            "Restart compressions at once and continue for 2 minutes before the next analysis.",
            "Keep pauses in compressions under 10 seconds; change compressors every 2 minutes.",
            "Arrange transport and advanced life support.",
        }},
        {"Bag.jpg", "Bag-Valve-Mask Ventilation of a Non-Breathing Patient", {
            "Put on gloves and eye protection.",
            "Check for response, breathing and a pulse.",
            "Open the airway: head tilt and chin lift, or jaw thrust if a spinal injury is possible.",
            "Clear the mouth with suction if it holds fluid or debris.",
            "Measure and insert an oral airway: corner of the mouth to the earlobe.",
            "Choose a mask that covers the mouth and nose; seal it with a C-E grip.",
            "Give one breath every 6 seconds, each over about 1 second, just enough to raise the chest.",
            "Connect the reservoir and oxygen at 15 litres a minute as soon as possible.",
            "Avoid fast or forceful breaths; watch for a swelling stomach.",
            "Reassess chest rise, skin colour and pulse; a second rescuer can hold the mask with both hands.",
        }},
        {"Board.jpg", "Spinal Motion Restriction: Patient Lying Face Up", {
            "Put on gloves and eye protection.",
            "Have a partner hold the head still, in line with the body.",
            "Check movement, feeling and circulation in all four limbs.",
            "Measure and apply a cervical collar of the right size.",
            "Place the long board beside the patient.",
            "Roll the patient as one unit on the count of the rescuer at the head.",
            "Slide the board under the patient and roll the patient onto it.",
            "Move the patient to the centre of the board without twisting the spine.",
            "Pad the gaps between the patient and the board.",
            "Strap the body first, then the legs, then the head.",
            "Check movement, feeling and circulation in all four limbs again.",
        }},
        {"KED.jpg", "Spinal Motion Restriction: Seated Patient", {
            "Put on gloves and eye protection.",
            "Have a partner hold the head still, in line with the body.",
            "Check movement, feeling and circulation in all four limbs.",
            "Measure and apply a cervical collar of the right size.",
            "Slide the short immobilisation device behind the patient without moving the spine.",
            "Fasten the chest straps, middle and bottom first, the top one snug just before moving.",
            "Place and tighten the leg straps.",
            "Pad behind the head as needed to keep it in line, then strap the head.",
            "Turn the patient as one unit and lower onto a long board.",
            "Loosen the leg straps once the patient lies flat; secure the patient to the board.",
            "Check movement, feeling and circulation in all four limbs again.",
        }},
        {"LongBone.jpg", "Splinting a Long Bone Injury", {
            "Put on gloves and eye protection.",
            "Hold the injured limb still, above and below the injury.",
            "Check pulse, movement and feeling below the injury.",
            "Cover open wounds with a sterile dressing; do not push bone ends back.",
            "Measure the splint against the uninjured limb.",
            "Apply the splint so that it holds the joints above and below the injury.",
            "Pad the gaps and secure the limb to the splint.",
            "Keep the hand or foot in a position of function.",
            "Check pulse, movement and feeling below the injury again.",
            "Elevate and apply a cold pack where appropriate.",
        }},
        {"JointInjury.jpg", "Splinting a Joint Injury", {
            "Put on gloves and eye protection.",
            "Hold the joint still in the position in which it was found.",
            "Check pulse, movement and feeling below the injury.",
            "Choose a splint that holds the bones above and below the joint.",
            "Shape and pad the splint to the joint's position; do not straighten it.",
            "Secure the splint to the bones above and below the joint.",
            "For a shoulder or elbow, add a sling and a swathe to hold the arm against the body.",
            "Check pulse, movement and feeling below the injury again.",
            "If circulation is lost, follow protocol and transport promptly.",
        }},
        {"Traction.jpg", "Applying a Traction Splint", {
            "Put on gloves and eye protection.",
            "Have a partner hold the injured leg still.",
            "Check pulse, movement and feeling in the foot.",
            "Check that the splint is suitable: a mid-thigh injury with no injury to the knee, lower leg, ankle or pelvis.",
            "Apply gentle manual traction along the line of the leg.",
            "Adjust the splint's length against the uninjured leg.",
            "Fit the ankle hitch and position the splint under the injured leg.",
            "Fasten the upper strap, then apply mechanical traction until the pain eases.",
            "Fasten the support straps, leaving the knee and the injury uncovered.",
            "Check pulse, movement and feeling in the foot again.",
            "Secure the patient and the splint for transport.",
        }},
        {"Bleeding.jpg", "Bleeding Control and Shock Management", {
            "Put on gloves and eye protection.",
            "Expose the wound and apply firm direct pressure.",
            "Pack a deep wound with gauze and keep pressing.",
            "Apply a pressure dressing and bandage.",
            "If bleeding from a limb does not stop, apply a tourniquet 5 to 8 cm above the wound.",
            "Tighten the tourniquet until the bleeding stops; note the time it went on.",
            "Give oxygen as indicated.",
            "Lay the patient flat and keep the patient warm.",
            "Check pulse, breathing, skin and level of responsiveness often.",
            "Transport without delay.",
        }},
        {"Airway.jpg", "Airway Adjuncts and Suction", {
            "Put on gloves and eye protection.",
            "Oral airway: only for a patient with no gag reflex.",
            "Measure from the corner of the mouth to the earlobe or the angle of the jaw.",
            "Insert it tip up and turn it 180 degrees, or insert it straight with a tongue blade.",
            "Nasal airway: measure from the tip of the nose to the earlobe.",
            "Lubricate it and insert it with the bevel toward the septum.",
            "Suction: turn the unit on and check the pressure.",
            "Measure a rigid catheter from the corner of the mouth to the earlobe.",
            "Insert the catheter without suction, then suction while withdrawing it.",
            "Suction an adult for no more than 15 seconds at a time.",
            "Ventilate with oxygen between rounds of suction.",
        }},
        {"Mouth.jpg", "Mouth-to-Mask Ventilation with Oxygen", {
            "Put on gloves and eye protection.",
            "Fit the one-way valve to the pocket mask.",
            "Connect oxygen to the mask's inlet at 15 litres a minute.",
            "Open the airway with a head tilt and chin lift, or a jaw thrust.",
            "Seal the mask over the mouth and nose with both hands.",
            "Give one breath every 6 seconds, each over about 1 second.",
            "Watch the chest rise with each breath.",
            "Let the chest fall fully between breaths.",
            "Reassess breathing and pulse regularly.",
        }},
        {"O2.jpg", "Oxygen Administration", {
            "Put on gloves and eye protection.",
            "Check the cylinder label; remove the seal and crack the valve briefly.",
            "Fit the regulator to the cylinder with a good washer.",
            "Open the cylinder and check for leaks and for the pressure in it.",
            "Attach a non-rebreather mask and set the flow to 10 to 15 litres a minute.",
            "Fill the reservoir bag before putting the mask on.",
            "Place the mask on the face and adjust it for a good fit.",
            "For a nasal cannula, use 1 to 6 litres a minute.",
            "To stop: remove the mask, close the cylinder and bleed the regulator.",
        }},
        {"Edo.jpg", "Ventilation Management: Endotracheal Tube", {
            "Put on gloves and eye protection.",
            "Ventilate with a bag-valve mask and oxygen before and between attempts.",
            "Check the equipment: laryngoscope light, tube cuff, stylet, suction.",
            "Position the head, unless a spinal injury is possible.",
            "Insert the laryngoscope and lift to see the vocal cords.",
            "Pass the tube through the cords to the right depth.",
            "Inflate the cuff and remove the syringe.",
            "Ventilate and listen: nothing over the stomach, equal sounds over both lungs.",
            "Confirm placement with exhaled carbon dioxide.",
            "Secure the tube and note its depth at the teeth.",
            "Never stop ventilating for more than 30 seconds.",
        }},
        {"Dual.jpg", "Ventilation Management: Dual-Lumen Airway", {
            "Put on gloves and eye protection.",
            "Ventilate with a bag-valve mask and oxygen before insertion.",
            "Check both cuffs for leaks; lubricate the tube.",
            "Keep the head in a neutral position.",
            "Insert the tube gently along the tongue until the marks reach the teeth.",
            "Inflate the cuffs as the device's instructions direct.",
            "Ventilate through the first tube and listen over the stomach and lungs.",
            "If there are no breath sounds, ventilate through the other tube and listen again.",
            "Confirm placement with exhaled carbon dioxide.",
            "Secure the device and keep ventilating.",
        }},
        {"Eso.jpg", "Ventilation Management: Esophageal Obturator Airway", {
            "Put on gloves and eye protection.",
            "Ventilate with a bag-valve mask and oxygen before insertion.",
            "Check the cuff for leaks; attach the mask to the tube.",
            "Keep the head neutral or slightly flexed.",
            "Insert the tube along the tongue until the mask meets the face.",
            "Seal the mask and ventilate; check for chest rise and breath sounds.",
            "Only once placement is confirmed, inflate the cuff.",
            "Ventilate again and recheck breath sounds over both lungs.",
            "Have suction ready before the device is ever removed.",
            "Keep ventilating and reassess often.",
        }},
    };
    return lists;
}
// clang-format on

const QColor kInk("#1f2933");
// Dark, because the caption and the title are painted over it in white.
const QColor kBand("#1d4e6f");
// Paler than kInk, so that the lines between the steps and above the foot stand back from the
// text.
const QColor kRule("#9fb3c8");

// Steps wrapped within `width`, starting at `size` pixels and made smaller until they all
// fit in `room`.
QFont stepFont(const QStringList &steps, qreal width, qreal room, qreal gap)
{
    // Tries whole sizes downwards from 20, so the first one that fits is also the largest allowed.
    // The loop has no condition of its own; the floor of 10 in the test below ends it, after
    // eleven rounds at the latest.
    for (int size = 20;; --size) {
        const QFont font = Fonts::sans(size);
        const QFontMetricsF metrics(font);
        qreal height = 0;
        // Each step is measured as a wrapped paragraph; the height of 10000 merely leaves the
        // wrapping unlimited downwards. The gap is counted after the last step too, which matches
        // how draw advances. On a page 1000 high, 13 steps use 13 * 16 = 208 pixels for gaps
        // alone, leaving 542 of the 750 available for text.
        for (const QString &step : steps)
            height
                += metrics.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, step).height()
                + gap;
        // At size 10 the font is returned whether or not the steps fit, so the caller gets a font
        // for a list of any length. An empty list has height 0 and keeps size 20 as long as the
        // room is not negative.
        if (height <= room || size <= 10)
            return font;
    }
}

// Paints from top to bottom: band, steps, foot. The vertical measures and most type sizes follow
// the height, the side margins and text column follow the width, so another page shape moves the
// two independently. The numbers in the comments below are for the 800 by 1000 page that main asks
// for.
QImage draw(const Checklist &list, QSize size)
{
    // The size must not be empty, or the image is null and the painter has nothing to paint on.
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the page must be filled before anything is painted;
    // the areas between the texts are never painted again.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width(), h = size.height();
    // 48 pixels on a page 800 wide. The same margin bounds the title, the tick boxes, the dividing
    // lines and the foot, which keeps their edges aligned.
    const qreal margin = 0.06 * w;

    // The title band.
    const QRectF band(0, 0, w, 0.13 * h);
    p.fillRect(band, kBand);
    // An alpha of 190 out of 255 lets about a quarter of the band show through, so the caption
    // looks fainter than the fully white title.
    p.setPen(QColor(255, 255, 255, 190));
    p.setFont(Fonts::sans(int(0.018 * h)));
    // The caption hangs from 15 pixels below the top edge, while the title's area starts at 40. A
    // larger caption font needs that second offset moved as well, or the two lines run into each
    // other.
    p.drawText(band.adjusted(margin, 0.015 * h, -margin, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("SKILL CHECKLIST"));
    const QString title = QString::fromUtf8(list.title);
    p.setPen(Qt::white);
    // The width given here, 800 - 2 * 48 = 704 pixels, is that of the rectangle the title is drawn
    // in below. If one margin changes, the other has to follow, or the font is chosen for a space
    // the title does not have.
    p.setFont(Fonts::fitted(Fonts::serif(int(0.036 * h), true), title, w - 2 * margin));
    // Centred in what remains of the band below the caption: between 40 and 130, so the middle of
    // the title lies at 85 and not at the band's own middle of 65.
    p.drawText(band.adjusted(margin, 0.04 * h, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter,
               title);

    // The steps, each with its number and a box to tick.
    const qreal box = 0.024 * h;
    // Leaves a column for the number between the box and the text: 48 + 24 + 60 = 132. Wrapped
    // lines start here too, so the numbers stand clear in the margin.
    const qreal textLeft = margin + box + 0.075 * w;
    // What is left up to the right margin, 800 - 48 - 132 = 620 pixels. Measuring and painting
    // must both use this width, since another one would break the lines at other words and change
    // the heights.
    const qreal textWidth = w - margin - textLeft;
    const qreal top = band.bottom() + 0.04 * h;
    // Keeps the lowest 80 pixels free. The steps may reach down to 920, and the line of the foot
    // follows at 940.
    const qreal bottom = h - 0.08 * h;
    const qreal gap = 0.016 * h;
    // The room is 920 - 170 = 750 pixels. When the chosen font fits, the y that the loop below
    // ends with is no greater than bottom, because it adds up the same heights and gaps as
    // stepFont.
    const QFont font = stepFont(list.steps, textWidth, bottom - top, gap);
    const QFontMetricsF metrics(font);
    qreal y = top;
    for (int i = 0; i < list.steps.size(); ++i) {
        // Measured again because only the total was checked before; the height of this one step
        // decides where the next begins.
        const QRectF text = metrics.boundingRect(QRectF(textLeft, y, textWidth, 10000),
                                                 Qt::TextWordWrap, list.steps.at(i));
        // Has to be set anew in each round: the dividing line at the end of the previous round
        // left the pale pen behind, and the number and the text use this pen as well as the box.
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(Qt::NoBrush);
        // Centres the box on the first line of the step and not on the whole paragraph. With a
        // line height of 20 the box of 24 starts 2 pixels above y.
        p.drawRect(QRectF(margin, y + (metrics.height() - box) / 2, box, box));
        // The metrics were taken from this very font. Without this call the first step would be
        // painted in the title's font, which is still set on the painter.
        p.setFont(font);
        const qreal numberLeft = margin + box;
        // Right-aligned, ending 9.6 pixels before the text, so the full stops of "9." and "10."
        // stand below each other. The rectangle is one line high, which puts the number beside the
        // first line of a wrapped step.
        p.drawText(QRectF(numberLeft, y, textLeft - 0.012 * w - numberLeft, metrics.height()),
                   Qt::AlignRight | Qt::AlignTop, QString::number(i + 1) + u'.');
        p.drawText(QRectF(textLeft, y, textWidth, text.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, list.steps.at(i));
        // Moves on before the line is drawn, so y already is the top of the next step there.
        y += text.height() + gap;
        p.setPen(QPen(kRule, 0.8));
        // Half a gap back from the next step, in the middle of the space. A step at 170 with one
        // line of 20 moves y to 206, and the line falls at 198, 8 pixels below the text. The last
        // step gets one too.
        p.drawLine(QPointF(textLeft, y - gap / 2), QPointF(w - margin, y - gap / 2));
    }

    // The foot of the sheet.
    p.setPen(QPen(kRule, 1.2));
    // Placed from the bottom edge and not from y, so the foot sits at the same height on each
    // sheet of one size, however short the list is.
    p.drawLine(QPointF(margin, h - 0.06 * h), QPointF(w - margin, h - 0.06 * h));
    p.setPen(kInk);
    p.setFont(Fonts::sans(int(0.014 * h)));
    p.drawText(QRectF(margin, h - 0.055 * h, w - 2 * margin, 0.04 * h),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A practice aid: follow your own protocols and your instructor."));
    return image;
}

} // namespace

// Paints the complete set anew on each call and keeps no copy, so a caller that needs the sheets
// twice should hold on to the result. All pictures are in memory together until that list is
// released.
QList<SkillSheets::Sheet> SkillSheets::all(QSize size)
{
    QList<Sheet> sheets;
    for (const Checklist &list : checklists())
        sheets.append({QString::fromUtf8(list.file), draw(list, size)});
    return sheets;
}
