/*
 * Checks the photo pages' widget-free rules: which file names are accepted, and by which
 * extension; how the file dialog's filter and first name are chosen; and how PhotoPrompt drives
 * its prompt text, one cross per point and the blink through a placing session. The prompt test
 * builds a three-point reference set and calls CurrentPoint in order, mixed with tick and refresh.
 * A positive number announces that point, zero means all are placed, and negative numbers reset.
 */
#include "wizard/PhotoPageRules.h"

#include <gtest/gtest.h>

using stoupe::PhotoPrompt;
using stoupe::ReferenceFeaturePoint;
namespace PhotoFiles = stoupe::PhotoFiles;
using Kind = PhotoFiles::Kind;
using Cross = PhotoPrompt::Cross;

namespace {

// Each row pairs a name with the kind it must give. Case is ignored in the extension. ".jpg"
// inside a folder name, a longer extension such as "xjpg", or a bare word with no dot all give
// Unsupported.
TEST(PhotoFiles, KindsByExtensionInAnyCase) {
    struct Row {
        const char* name;
        Kind kind;
    };
    const Row rows[] = {
        {"/home/a/face.jpg", Kind::Jpeg},
        {"/home/a/FACE.JPG", Kind::Jpeg},
        {"/home/a/face.jpeg", Kind::Jpeg},
        {"/home/a/IMG_1.JPEG", Kind::Jpeg},
        {"face.Jpe", Kind::Jpeg},
        {"face.jfif", Kind::Jpeg},
        {"face.bmp", Kind::Bitmap},
        {"FACE.BMP", Kind::Bitmap},
        {"face.png", Kind::Unsupported},
        {"face.xjpg", Kind::Unsupported},
        {"/home/a.jpg/face", Kind::Unsupported},
        {"jpeg", Kind::Unsupported},
    };
    for (const Row& row : rows) {
        // Names the row in any failure message, since all rows share one loop.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PhotoFiles::kindOf(QString::fromUtf8(row.name)), row.kind);
    }
}

TEST(PhotoFiles, DialogSettings) {
    // Only a name that ends in a bitmap extension gives filter 2. An empty name, the bare word
    // "bmp" and a JPEG name give 1.
    EXPECT_EQ(PhotoFiles::filterIndexFor(""), 1);
    EXPECT_EQ(PhotoFiles::filterIndexFor("bmp"), 1); // three characters only
    EXPECT_EQ(PhotoFiles::filterIndexFor("/a/b.BMP"), 2);
    EXPECT_EQ(PhotoFiles::filterIndexFor("/a/b.jpg"), 1);
    EXPECT_TRUE(PhotoFiles::dialogFilters().at(0).contains("*.jpeg"));
    EXPECT_TRUE(PhotoFiles::dialogFilters().at(0).startsWith("JPEG - JFIF ("));
    // With no earlier name and the flag set, "*.jpg" is joined to the folder, or used alone when
    // the folder is empty. A cleared flag gives an empty name, and an earlier name is returned
    // unchanged.
    EXPECT_EQ(PhotoFiles::initialName("", true, "/home/a/Documents"), "/home/a/Documents/*.jpg");
    EXPECT_EQ(PhotoFiles::initialName("", true, ""), "*.jpg");
    EXPECT_EQ(PhotoFiles::initialName("", false, "/home/a/Documents"), "");
    EXPECT_EQ(PhotoFiles::initialName("/x/y.bmp", true, "/home/a/Documents"), "/x/y.bmp");
}

// Three reference points with ids 13300 to 13302 and prompts "Point 1" to "Point 3". The prompt
// shows the announced point's text.
QVector<ReferenceFeaturePoint> threePoints() {
    QVector<ReferenceFeaturePoint> set(3);
    for (int i = 0; i < 3; ++i) {
        set[i].uidID = 13300 + i;
        set[i].strPrompt = QString("Point %1").arg(i + 1);
    }
    return set;
}

TEST(PhotoPrompt, AnnouncedPointsBlinkAndTheRestShowWhatIsReached) {
    auto set = threePoints();
    PhotoPrompt prompt;
    // Starts a session of three points. Until a point is announced the prompt asks for a
    // photograph.
    prompt.newExample(3);
    EXPECT_EQ(prompt.prompt(), PhotoPrompt::LoadPhotograph);

    // Announcing point 1 shows its text, makes its cross white while the other two stay black, and
    // starts the blink.
    prompt.CurrentPoint(set, 1, false);
    EXPECT_EQ(prompt.prompt(), "Point 1");
    EXPECT_EQ(prompt.crosses(), QVector<Cross>({Cross::White, Cross::Black, Cross::Black}));
    EXPECT_TRUE(prompt.blinking());
    // The cross blinks; the prompt vanishes and returns twice, then stays.
    struct Tick {
        Cross cross;
        bool black;
    };
    // Over six ticks the first cross alternates between black and white. promptBlack is false on
    // ticks 1 and 3 and true from tick 4 on, so the text hides twice and then stays.
    const Tick ticks[] = {{Cross::Black, false}, {Cross::White, true}, {Cross::Black, false},
                          {Cross::White, true},  {Cross::Black, true}, {Cross::White, true}};
    for (const Tick& t : ticks) {
        prompt.tick();
        EXPECT_EQ(prompt.crosses()[0], t.cross);
        EXPECT_EQ(prompt.promptBlack(), t.black);
    }
    prompt.CurrentPoint(set, 2, false);
    // Announcing point 2 leaves point 1 white as reached, and the prompt is shown without hiding.
    EXPECT_EQ(prompt.crosses(), QVector<Cross>({Cross::White, Cross::White, Cross::Black}));
    EXPECT_TRUE(prompt.promptBlack());

    // Reset with a photograph: all unreached, the first keeps its cross.
    prompt.CurrentPoint(set, -1, false);
    EXPECT_EQ(prompt.prompt(), "");
    EXPECT_FALSE(set[0].bVisible);
    EXPECT_EQ(prompt.crosses(), QVector<Cross>({Cross::White, Cross::Black, Cross::Black}));
    EXPECT_FALSE(prompt.blinking());

    for (int n : {1, 2, 3})
        prompt.CurrentPoint(set, n, false);
    prompt.CurrentPoint(set, 0, false); // all placed
    // Once all are placed, the live and saved prompts both say points may be dragged.
    EXPECT_EQ(prompt.prompt(), PhotoPrompt::MayDrag);
    EXPECT_EQ(prompt.savedPrompt(), PhotoPrompt::MayDrag);
    // refresh(false) switches to the drag-image text, and refresh(true) brings back the saved
    // prompt.
    prompt.refresh(false);
    EXPECT_EQ(prompt.prompt(), PhotoPrompt::DragImage);
    prompt.refresh(true);
    EXPECT_EQ(prompt.prompt(), PhotoPrompt::MayDrag);

    prompt.CurrentPoint(set, 2, true); // from a loaded file: reached, nothing drawn
    EXPECT_EQ(prompt.prompt(), PhotoPrompt::MayDrag);
    // -2 with the loaded-file flag resets to asking for a photograph and clears the visibility of
    // the reached point 3.
    prompt.CurrentPoint(set, -2, true);
    EXPECT_EQ(prompt.prompt(), PhotoPrompt::LoadPhotograph);
    EXPECT_FALSE(set[2].bVisible);
}

} // namespace
