// Animals as props: facing right, standing on their base centre (water animals
// float on y = 0 or are drawn about their centre). The rigs that move are in
// AnimalRigs.cpp and are built from the same parts.
#include "tools/artgen/kit/Animals.h"

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

namespace {
std::string P(double x, double y) { return Num(x) + " " + Num(y); }
}  // namespace

std::string Eye(double x, double y, double r) {
    // The glint sits up and to the right by 0.35 r with that same radius. Its far edge is about
    // 0.85 r from the centre, so it stays inside the ink at any size.
    return Circle(x, y, r, Pal::Ink, 0) + Circle(x + r * 0.35, y - r * 0.35, r * 0.35, Pal::White, 0);
}

// ---- the parts of four-legged animals, drawn in a 200-px-tall frame ---------------------

std::string QuadLeg(const std::string& coat) { return Rect(-13, 0, 26, 56, 12, coat) + Ellipse(0, 54, 16, 9, Darker(coat, 0.25), 5); }

std::string QuadBody(const std::string& coat, const std::string& belly) {
    // The belly sits 8 px towards the head and ends at y 36, inside the body's 44, so the coat
    // still shows as a rim below it.
    return Ellipse(0, 0, 78, 44, coat) + Ellipse(8, 16, 50, 20, belly, 0);
}

// Paint order makes the depth: what is added before the head circle is partly hidden by it. The
// eye positions are copied in the rig's sleeping lids, so change both together.
std::string QuadHead(Species kind, const std::string& coat, const std::string& belly) {
    std::string s;
    switch (kind) {
    case Species::Dog:
        s += Path("M-30 -28 Q-56 -20 -50 18 Q-40 30 -28 10 Z", Darker(coat, 0.35));  // the floppy ear behind
        s += Circle(0, 0, 40, coat) + Ellipse(30, 12, 26, 18, belly) + Ellipse(50, 4, 10, 8, Pal::Ink, 0);
        s += Path("M22 26 Q32 34 44 26", "none", 4) + Eye(12, -10, 7);
        // The near ear comes after the head circle and lies over it, while the other ear was
        // painted before it.
        s += Path("M-8 -34 Q-2 -60 20 -36 Q6 -30 -8 -34 Z", Darker(coat, 0.35));
        break;
    case Species::Cat:
        // Both ears go in before the head circle, which hides their lower edges.
        s += Path("M-32 -22 L-28 -64 L-4 -36 Z", coat) + Path("M12 -38 L34 -62 L36 -20 Z", coat);
        s += Path("M-26 -30 L-25 -52 L-12 -36 Z", Pal::Pink, 0);
        s += Circle(0, 0, 40, coat) + Ellipse(22, 14, 20, 14, belly, 0) + Path("M28 8 l6 5 l-6 5 Z", Pal::Pink, 3);
        s += Eye(12, -8, 7) + Eye(-12, -8, 6);
        // The whiskers fan out: they start at y 8, 14 and 20 and end at y 0, 10 and 20.
        for (int i = -1; i <= 1; ++i) s += Line(38, 14 + i * 6, 62, 10 + i * 10, 3);
        s += Path("M22 26 q6 6 12 0", "none", 4);
        break;
    case Species::Bear:
        s += Circle(-26, -32, 16, coat) + Circle(24, -34, 16, coat) + Circle(-26, -32, 7, belly, 0) + Circle(24, -34, 7, belly, 0);
        s += Circle(0, 0, 44, coat) + Ellipse(26, 14, 24, 18, belly) + Ellipse(42, 6, 9, 7, Pal::Ink, 0);
        s += Eye(12, -12, 7) + Path("M20 28 Q30 34 40 26", "none", 4);
        break;
    }
    return s;
}

// A tail starts at (0, 0), where it joins the body and where the rig turns it.
std::string QuadTail(Species kind, const std::string& coat) {
    switch (kind) {
    case Species::Dog: return Path("M0 0 Q-30 -10 -36 -50 Q-22 -40 4 -14 Z", coat);
    case Species::Cat:
        // One curve is stroked twice, 18 px wide and then 8 px wide in the coat colour, which
        // leaves a 5 px outline on each side. The two path strings must stay identical.
        return Path("M0 0 Q-50 0 -50 -50 Q-50 -80 -24 -80", "none", 18) +
               "<path d=\"M0 0 Q-50 0 -50 -50 Q-50 -80 -24 -80\" fill=\"none\" stroke=\"" + coat +
               "\" stroke-width=\"8\" stroke-linecap=\"round\"/>";
    case Species::Bear: return Circle(0, 0, 14, coat);
    }
    return "";
}

// The same layout the rig uses: body centre 90 px up, legs from the body's underside.
std::string Quadruped(Species kind, double height, const std::string& coat, const std::string& belly) {
    // The height is nominal. A cat's ear tips lie at -150 - 64 = -214, so a cat of height 100
    // really reaches 107.
    const double s = height / 200;
    std::string t;
    const std::string back = Darker(coat, 0.18);
    // The far legs go behind the body, 4 px higher than the near pair added after it.
    t += At(-50, -70, 1, QuadLeg(back)) + At(46, -70, 1, QuadLeg(back));
    // The tail's root lies 4 px inside the body's left edge at -78, so painting the body next
    // hides the joint.
    t += At(-74, -100, 1, QuadTail(kind, coat));
    t += At(0, -100, 1, QuadBody(coat, belly));
    t += At(-34, -66, 1, QuadLeg(coat)) + At(62, -66, 1, QuadLeg(coat));
    t += At(76, -150, 1, QuadHead(kind, coat, belly));
    // The parts are laid out at full size and scaled once, which keeps their joints aligned at
    // every height.
    return At(0, 0, s, t);
}

std::string BirdBody(const std::string& feathers) {
    // The tail wedge comes first so that the body covers its front end.
    return Path("M-34 -6 L-70 -20 L-62 10 Z", Darker(feathers, 0.2)) + Ellipse(0, 0, 44, 38, feathers) +
           Ellipse(8, 12, 28, 20, Lighter(feathers, 0.55), 0);
}
std::string BirdHead() {
    // There is no skull: eye, beak and cheek lie straight on the body, so turning the rig's head
    // bone moves just the face.
    return Eye(4, -4, 6) + Path("M18 -6 L40 2 L18 10 Z", Pal::Orange, 4) + Ellipse(-6, 8, 6, 4, "#F4A0A0", 0);
}
std::string BirdWing(const std::string& feathers) {
    return Path("M0 0 Q-30 -6 -44 18 Q-20 30 6 14 Z", Darker(feathers, 0.25));
}

}  // namespace Art::Kit

namespace Art::Kit {

std::string Dog(double height, const std::string& coat) { return Quadruped(Species::Dog, height, coat, Pal::Cream); }
std::string Cat(double height, const std::string& coat) { return Quadruped(Species::Cat, height, coat, Pal::Cream); }
// The bear has its own belly colour where dog and cat share the cream one; the rig repeats these
// choices.
std::string Bear(double height, const std::string& fur) { return Quadruped(Species::Bear, height, fur, "#E2B98A"); }

std::string Rabbit(double height, const std::string& fur) {
    const double s = height / 200;
    // The ears are painted before the head and reach down to about y -132, well below the head's
    // top at -160, so no gap opens when they tilt.
    std::string t = At(-10, -176, 1, Ellipse(0, 0, 14, 44, fur), -12) + At(24, -176, 1, Ellipse(0, 0, 14, 44, fur), 14);
    // The pink inner ears repeat the position and angle of the outer ones, so each pair has to be
    // edited together.
    t += At(-10, -176, 1, Ellipse(0, 4, 6, 30, Pal::Pink, 0), -12) + At(24, -176, 1, Ellipse(0, 4, 6, 30, Pal::Pink, 0), 14);
    t += Circle(-56, -44, 18, fur) + Ellipse(-10, -50, 56, 50, fur) + Ellipse(34, -14, 24, 14, fur);
    t += Circle(10, -120, 40, fur) + Eye(24, -126, 6) + Path("M40 -112 l6 4 l-6 4 Z", Pal::Pink, 3) +
         Ellipse(22, -104, 8, 5, "#F4A0A0", 0);
    return At(0, 0, s, t);
}

std::string Bird(double height, const std::string& feathers) {
    // Birds use a 100 px frame: the body's centre at 58 plus its 38 px radius puts the top at 96.
    const double s = height / 100;
    std::string t = Line(-8, -4, -10, -22, 4, Pal::Orange) + Line(8, -4, 8, -22, 4, Pal::Orange);
    t += At(0, -58, 1, BirdBody(feathers)) + At(14, -70, 1, BirdHead()) + At(-4, -56, 1, BirdWing(feathers));
    return At(0, 0, s, t);
}

std::string Duck(double height) {
    // The head's top is at -160 and the body starts at -10, so the drawn duck is clearly shorter
    // than the height asked for.
    const double s = height / 200;
    std::string t = Path("M-90 -80 Q-100 -20 -40 -10 L60 -10 Q100 -20 90 -80 Q40 -50 -30 -70 Q-60 -110 -90 -80 Z", Pal::Yellow);
    t += Path("M-40 -60 Q-10 -20 30 -50", "none", 5);
    t += Circle(40, -120, 40, Pal::Yellow) + Path("M70 -120 Q110 -118 104 -104 Q90 -96 68 -104 Z", Pal::Orange) + Eye(44, -132, 6);
    return At(0, 0, s, t);
}

std::string Owl(double height) {
    const double s = height / 200;
    std::string t = Path("M-60 -20 Q-80 -120 -50 -170 L-40 -196 L-18 -174 L18 -174 L40 -196 L50 -170 Q80 -120 60 -20 Q0 10 -60 -20 Z", "#9A6B43");
    t += Ellipse(0, -60, 40, 40, "#E2C49A", 0);
    // Three feather marks, each 12 px wide, starting at x -20, 0 and 20.
    for (int i = 0; i < 3; ++i) t += Path("M" + P(-20 + i * 20, -70) + " q6 8 12 0", "none", 3);
    // The pupils sit 2 px to the right of their rings, -22 against -24 and 26 against 24, so the
    // owl looks the way it faces.
    t += Circle(-24, -130, 24, Pal::Cream) + Circle(24, -130, 24, Pal::Cream) + Eye(-22, -130, 11) + Eye(26, -130, 11);
    t += Path("M-8 -108 L8 -108 L0 -94 Z", Pal::Orange, 4) + Line(-20, -20, -20, -6, 5, Pal::Orange) + Line(20, -20, 20, -6, 5, Pal::Orange);
    return At(0, 0, s, t);
}

std::string Frog(double height) {
    const double s = height / 160;
    std::string t = Ellipse(-50, -20, 36, 20, "#4DAF5A") + Ellipse(50, -20, 36, 20, "#4DAF5A");
    t += Path("M-70 -20 Q-80 -110 0 -110 Q80 -110 70 -20 Z", Pal::Green) + Ellipse(0, -40, 44, 22, "#BCE6A4", 0);
    // Each eye is stacked from green bulb to white to pupil, and the pupil is again 2 px right of
    // centre.
    t += Circle(-34, -112, 22, Pal::Green) + Circle(34, -112, 22, Pal::Green) + Circle(-34, -112, 13, Pal::White, 0) +
         Circle(34, -112, 13, Pal::White, 0) + Eye(-32, -112, 7) + Eye(36, -112, 7);
    t += Path("M-30 -76 Q0 -56 30 -76", "none", 5) + Ellipse(-46, -80, 8, 5, "#F4A0A0", 0) + Ellipse(46, -80, 8, 5, "#F4A0A0", 0);
    return At(0, 0, s, t);
}

std::string Fish(double width, const std::string& scales) {
    // The tail reaches -100 but the nose just 70, so a fish covers 170 of the 200 px frame its
    // width is measured by.
    const double s = width / 200;
    std::string t = Path("M-60 0 L-100 -36 L-96 36 Z", Darker(scales, 0.2));
    t += Ellipse(0, 0, 70, 44, scales) + Path("M-10 -40 Q10 -70 40 -36 Z", Darker(scales, 0.2));
    t += Path("M10 -34 Q-6 0 10 34", "none", 4) + Path("M-20 -30 Q-36 0 -20 30", "none", 4);
    t += Eye(40, -8, 8) + Path("M60 12 q-6 6 -14 4", "none", 4);
    return At(0, 0, s, t);
}

std::string Shark(double width) {
    const double s = width / 400;
    const std::string grey = "#8FA3B8";
    std::string t = Path("M-150 -10 L-200 -70 L-186 0 L-200 60 Z", grey);
    // Tail and back fin come before the body, whose outline then closes over their bases; the
    // lower fin is added later and lies on top.
    t += Path("M-20 -60 L10 -130 L50 -56 Z", grey);
    t += Path("M-170 0 Q-100 -80 60 -70 Q170 -60 200 0 Q170 50 60 56 Q-100 64 -170 0 Z", grey);
    t += Path("M-110 20 Q0 60 170 20 Q150 48 60 54 Q-60 60 -110 20 Z", Pal::White, 0);
    t += Path("M20 40 L0 90 L60 44 Z", grey);
    t += Eye(130, -18, 8) + Path("M150 20 L190 8", "none", 5);
    for (int i = 0; i < 3; ++i) t += Path("M" + P(156 + i * 10, 14) + " l4 8 l4 -8", Pal::White, 3);
    // Three gill slits, 14 px apart, each leaning 4 px back towards the tail at its lower end.
    for (int i = 0; i < 3; ++i) t += Line(70 + i * 14, -20, 66 + i * 14, 10, 4);
    return At(0, 0, s, t);
}

std::string Crocodile(double width) {
    const double s = width / 400;
    const std::string g = "#5DAA5F";
    std::string t = Path("M-200 -20 Q-160 -40 -120 -30 L-120 0 Q-160 0 -200 -20 Z", g);  // tail tip
    // The far legs are darker and painted before the body, the near ones at the end. Both pairs
    // reach y 14, a little below the base line.
    t += Rect(-90, -20, 30, 34, 10, Darker(g, 0.2)) + Rect(60, -20, 30, 34, 10, Darker(g, 0.2));
    t += Path("M-130 -30 Q-40 -80 100 -60 L190 -50 Q204 -36 190 -24 L100 -20 Q-40 10 -130 0 Z", g);
    t += Path("M-110 -10 Q-20 10 100 -20 L190 -24 Q180 -12 100 -10 Q-20 16 -110 -10 Z", "#BCE6A4", 0);
    // Six ridges along the back from x -100 to 70. The last two start 6 px lower, at y -50,
    // because the back slopes down towards the head.
    for (int i = 0; i < 6; ++i) t += Path("M" + P(-100 + i * 34, -56 + (i > 3 ? 6 : 0)) + " l12 -16 l12 16", Darker(g, 0.25), 4);
    t += Circle(96, -66, 16, g) + Circle(98, -68, 9, Pal::White, 0) + Eye(100, -68, 5);
    for (int i = 0; i < 4; ++i) t += Path("M" + P(120 + i * 16, -24) + " l6 8 l6 -8", Pal::White, 3);
    t += Rect(-50, -16, 30, 30, 10, g) + Rect(100, -16, 30, 30, 10, g);
    return At(0, 0, s, t);
}

}  // namespace Art::Kit
