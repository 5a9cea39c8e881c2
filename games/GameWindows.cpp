/*
 * Lays out the seven game windows in twips and, for six of them, handles the close button. Each
 * constructor builds its control arrays in the initializer list, places everything, and calls
 * setUpClose last so that the button ends up on top. The close handlers hide the window instead of
 * destroying it, so whatever they do not put back is still there at the next showing.
 */
#include "GameWindows.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

namespace {
template <typename T>
auto onForm(Form* form) {
    return [form](int) { return std::make_unique<T>(form); };
}
const FontSpec kScoreFont{QStringLiteral("Times New Roman"), 14.25};
}  // namespace

FeedFrm::FeedFrm(Program& program) : GameForm(program, 3825, 3825) {
    Timer1.setInterval(50);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Pet.setBounds(0, 0, 690, 690);
    Food.setBounds(1725, 1650, 315, 315);
    Food.setVisible(false);
    Label1.setBounds(3480, 0, 360, 375);
    Label1.setCaption(QStringLiteral("0"));
    Label1.setBackColor(Qt::white);
    Label1.setBorder(true);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setFont(kScoreFont);
    setUpClose(3130, 0);
}

PacFrm::PacFrm(Program& program)
    : GameForm(program, 3390, 3390), Food(0, 2, [this](int) { return std::make_unique<Image>(this); }) {
    Timer1.setInterval(500);
    struct Wall {
        Line& line;
        int x1, y1, x2, y2;
    };
    // The gaps fit the 690 square Pet exactly: Line1 and Line2 leave 690 free at both ends (3390 -
    // 2700 = 690 at the bottom), Line3 is open only at the bottom and Line4 only at the top.
    for (Wall w : {Wall{Line1, 675, 690, 675, 2700}, Wall{Line2, 2700, 690, 2700, 2700},
                   Wall{Line3, 1350, 0, 1350, 2700}, Wall{Line4, 2025, 3375, 2025, 690}}) {
        w.line.setPoints(w.x1, w.y1, w.x2, w.y2);
        w.line.setLineWidth(2);
    }
    Pet.setBounds(0, 0, 690, 690);
    for (int i = 0; i <= 2; ++i) Food(i).setBounds(0, 0, 690, 690);
    setUpClose(3030, 0);
}

void PacFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(QStringLiteral("0"));
    hide();
}

WhackFrm::WhackFrm(Program& program)
    : GameForm(program, 4065, 2640), Pop(0, 5, [this](int) { return std::make_unique<Image>(this); }) {
    Timer1.setInterval(600);
    const int pops[6][2] = {{300, 225}, {300, 1350}, {1575, 450}, {1575, 1575}, {2850, 75}, {2850, 1200}};
    for (int i = 0; i <= 5; ++i) {
        Shape& hole = Hole(i);
        // Each hole is derived from its pop, so moving a pop moves both. The pop at (300, 225)
        // gets a hole at (75, 975), which overlaps the lowest 150 of the 900 high image.
        hole.setBounds(pops[i][0] - 225, pops[i][1] + 750, 1290, 240);
        hole.setBorderWidth(0);
        Pop(i).setBounds(pops[i][0], pops[i][1], 900, 900);
        Pop(i).setVisible(false);
    }
    Label1.setBounds(3690, 2265, 390, 390);
    Label1.setCaption(QStringLiteral("0"));
    Label1.setBackColor(Qt::white);
    Label1.setBorder(true);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setFont({QStringLiteral("Times New Roman"), 14.25, true});
    setUpClose(3700, 0);
}

// Lets the six separately named shapes be used by index, in step with Pop. The index must be 0 to
// 5; it is not checked.
Shape& WhackFrm::Hole(int i) {
    Shape* holes[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6};
    return *holes[i];
}

void WhackFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(QStringLiteral("0"));
    for (int i = 0; i <= 5; ++i) Pop(i).setVisible(false);
    Label1.setCaption(QStringLiteral("0"));
    hide();
}

MazeFrm::MazeFrm(Program& program)
    : GameForm(program, 2985, 2985),
      H(0, 89, [this](int) { return std::make_unique<Line>(this); }),
      V(0, 89, [this](int) { return std::make_unique<Line>(this); }) {
    for (int i = 0; i <= 89; ++i) {
        // Ninety segments make the inner walls of a 10 by 10 grid of 300 wide cells. V is numbered
        // along a row and H down a column: i = 23 gives a = 2, k = 5, so V runs from (1800, 600)
        // to (1800, 900) and H from (600, 1800) to (900, 1800).
        const int a = i / 9, k = i % 9;
        V(i).setPoints(300 * (k + 1), 300 * a, 300 * (k + 1), 300 * (a + 1));
        H(i).setPoints(300 * a, 300 * (k + 1), 300 * (a + 1), 300 * (k + 1));
        V(i).setLineWidth(2);
        H(i).setLineWidth(2);
    }
    Pet.setBounds(0, 0, 315, 315);
    setUpClose(2625, 2625);
}

void MazeFrm::Clos_Click() {
    SetCompletion(QStringLiteral("0"));
    hide();
}

ZapFrm::ZapFrm(Program& program)
    : GameForm(program, 3405, 5115), Monster(0, 2, [this](int) { return std::make_unique<Image>(this); }) {
    const int at[3][2] = {{0, 0}, {3000, 390}, {1500, 780}};
    const char* dir[3] = {"Right", "Left", "Right"};
    for (int i = 0; i <= 2; ++i) {
        Monster(i).setBounds(at[i][0], at[i][1], 390, 390);
        Monster(i).setEnabled(false);
        // headsRight and headsLeft compare this text exactly; a tag matching neither leaves the
        // monster standing still.
        Monster(i).setTag(QString::fromLatin1(dir[i]));
        MonsterTimer(i).setInterval(1000);
    }
    Pet.setBounds(1650, 4500, 615, 615);
    Pet.setEnabled(false);
    // 6000 is below the 5115 high window and also past the 5000 that Form_Click requires, so the
    // first click can fire.
    Bullet.setBounds(1725, 6000, 240, 240);
    MBullet.setBounds(0, -495, 240, 240);
    Timer1.setInterval(25);
    Timer3.setInterval(1000);
    setUpClose(3040, 0);
    // Window Load: the monsters' speeds.
    One = 300;
    Two = 200;
    Three = 100;
}

void ZapFrm::Clos_Click() {
    SetCompletion(QStringLiteral("0"));
    for (int i = 0; i <= 2; ++i) {
        Monster(i).setVisible(true);
        // A monster may be hidden or showing the blast at this moment; the copies in Retrieve undo
        // both.
        Monster(i).setPicture(Retrieve(i).picture());
    }
    if (Bullet.top() < -300) Bullet.setTop(6000);
    if (MBullet.top() > -500) MBullet.setTop(MBullet.top() + 250);
    Pet.setPicture(Retrieve(3).picture());
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    for (int i = 0; i <= 2; ++i) MonsterTimer(i).setEnabled(false);
    hide();
}

FlyFrm::FlyFrm(Program& program)
    : GameForm(program, 3240, 4890), Block(1, 5, [this](int) { return std::make_unique<Image>(this); }) {
    // Blocks are numbered from 1, so the first entry is only filler. Four columns lie 825 apart,
    // and blocks 4 and 5 share the last.
    const int lefts[6] = {0, 0, 825, 1650, 2475, 2475};
    for (int i = 1; i <= 5; ++i) Block(i).setBounds(lefts[i], -765, 765, 765);
    Dragon.setBounds(825, 4125, 690, 690);
    Clicks.setBounds(0, 0, 3240, 4890);
    Timer1.setInterval(25);
    // Clicks covers the whole window, so the button has to be raised after it or the sheet would
    // take its clicks.
    setUpClose(2880, 0);
}

void FlyFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(QStringLiteral("0"));
    // At -765 a block is just out of sight, and the tick moves only blocks with a greater top, so
    // it rests there until started.
    for (int i = 1; i <= 5; ++i) Block(i).setTop(-765);
    // Closing can catch Dragon between columns, for instance at 990 after one step of 165.
    Dragon.setLeft(825);
    Dragon.setTag(QString());
    hide();
}

HuntFrm::HuntFrm(Program& program)
    : GameForm(program, 3765, 3765),
      Food(0, 8, [this](int) { return std::make_unique<Image>(this, true); }),
      Foo(0, 8, [this](int) { return std::make_unique<Image>(this); }) {
    const int faceLeft[3] = {135, 1410, 2680};
    const int faceTop[3] = {120, 1395, 2670};
    for (int i = 0; i <= 8; ++i) {
        // Both arrays run row by row: i = 5 gives c = 2, r = 1, so Food is at (2550, 1275) and its
        // smaller Foo lies inside it at (2680, 1395).
        const int c = i % 3, r = i / 3;
        Food(i).setBounds(1275 * c, 1275 * r, 1215, 1215);
        Foo(i).setBounds(faceLeft[c], faceTop[r], 900, 900);
        Foo(i).setVisible(false);
    }
    TmrDelay.setInterval(500);
    setUpClose(3405, 0);
}

void HuntFrm::Clos_Click() {
    SetCompletion(QStringLiteral("0"));
    // Brings back any Food hidden during play, so the next game opens with all nine.
    for (int i = 0; i <= 8; ++i) Food(i).setVisible(true);
    hide();
}

}  // namespace nb
